"""What each contact sheet shows, as driver commands. `screenshot NAME` takes the picture called NAME."""

import json
from pathlib import Path

SALE = Path(__file__).resolve().parents[2] / "assets/services/sale.json"

WORLD_STARTS = [0, 16, 32, 48, 64, 80, 96, 128, 176, 230, 257, 300, 395, 495]
OTHER_MAP_STARTS = [2000, 3000, 3100, 3200, 5000, 6000, 7000]
ANIMAL_COUNT = 12
LAUNCH_TIME = 1768478400
MENU, CHARACTERS, MAP, WHEEL, PRE_GAME, HUT = 1000, 1001, 1002, 1003, 1004, 1010
OTHER_MAPS = {"vip": 1006, "halloween": 1007, "christmas": 1008, "valentine": 1009}

# A player some way in, whom no tutorial interrupts.
PLAYER = (
    "set nCurLevel 21 nMaxLevel 21 magicCount 1240 liveCount 3 secSaleActive 0 tutorialLevelSel1 1 "
    "tutorialLevelSel2 1 tutorialDailySpin 1 tutorialSelBoost 1 tutorialSelBoost1 1 isPassSpinTuto 1 "
    "isPassLoseLifeTuto 1 tutoMushroom1 1 tutoMushroomUnlocked 1 nBMTutoState 2 boostCount_2 3 boostCount_6 2"
)


def shot(name, *commands, wait=1):
    return [*commands, f"wait {wait}", f"screenshot {name}"]


def on_map(name, *commands):
    return shot(name, f"open {MAP}", *commands)


def screens():
    yield from shot("menu", f"open {MENU}")
    yield from shot("characters", f"open {CHARACTERS}")
    yield from shot("locked-character", "tap btnChaSelectRight", "wait 1", "tap btnChaSelectRight")
    yield from on_map("map")
    yield from shot("pre-game", "tap btn_21", f"await scene == {PRE_GAME}", wait=3)
    yield from shot("tier", "tap btnChara0")
    yield from shot("champions", "tap btnClose", "tap btnChallenge")
    yield from shot("connect-gift", "tap btnClose", "tap btnLogin")
    yield from shot("wheel", "set spinCount 2", f"open {WHEEL}")
    yield from shot("wheel-prize", "pull imgSpinBall 0 -400", wait=10)
    chest = "MushroomChestInfo0"
    yield f"set {chest}_type 1 {chest}_status 2 {chest}_secRemainTime 600 vipLevel 3 tutoMushroom3 1"
    yield from shot("hut", f"open {HUT}", wait=2)
    yield from shot("hut-chest", "tap btnChestCoinOpen_0", "wait 1", "tap btnChestOpen_0", wait=3)
    for name, scene in OTHER_MAPS.items():
        yield from shot(name, f"open {scene}")


def shops():
    for dialog in ["coins", "outOfCoins", "lives", "tickets", "spins 0", "spins 1", "powerup 1", "powerup 8",
                   "gate 24", "puzzle 1 4"]:
        yield from on_map(dialog.replace(" ", "-"), f"show {dialog}")
    for theme in "12":
        sale = json.loads(SALE.read_text()) | {"theme": theme}
        yield from on_map(f"sale-{theme}", f"answer 308 1 {json.dumps(sale)}", "show sale")
    yield from on_map("store", "show coins", "tap btnBuy1_2")
    yield from ["tap messageButton1", "wait 1", "tap messageButton0"]
    yield from [f"set specialSaleStartedSec {LAUNCH_TIME}", "wait 2"]
    yield from on_map("coin-sale-notice", "show saleNotice")
    yield from on_map("coin-sale", "show coins")


def dialogs():
    for dialog in ["settings", "vip", "characterGuide", "busy", "video 0", "video 1"]:
        yield from on_map(dialog.replace(" ", "-"), f"show {dialog}")
    yield from on_map("vip-benefits", "show vip", "tap btn_benefit")
    yield from on_map("invite", "show coins", "tap btnClose")
    yield from on_map("quests", "tap button_quest")
    yield from shot("quest-exchange", "tap quest1_refresh")
    yield from on_map("chest-early", "tap btnMagicChest")
    yield from shot("chest", "tap #504", f"open {MAP}", "tap btnMagicChest")
    yield from shot("chest-open", "tap imgviewChestbox", wait=2)
    standings = "standings 1| |Ann|12000|1|1|20^2| |Bo|50|1|2|20^"
    yield from on_map("jackpot", standings, "answer 297 1", "await buttons has btnJackpot", "tap btnJackpot")
    yield from on_map("connect", "tap btn_msg_box")
    yield from shot("connected", "tap btn_fb", "await buttons has #151")
    yield from shot("gift", "tap #151", "await scene == 0", "await buttons has giftbtn")
    yield from on_map("mailbox", "tap btn_msg_box")
    yield from shot("friends-bar", f"open {PRE_GAME}", wait=3)
    yield from shot("friends-scores", "tap btnChallenge")


def messages():
    for row in range(11):
        yield from on_map(f"message-{row}", f"show message {row}")


def tutorials():
    for row in range(1, 58):
        yield from shot(f"tutorial-{row}", f"open {MENU}", f"show tutorial {row}")


def spotlights():
    """The tutorials that point at something, on the screens that hold it."""
    yield from on_map("daily-spin", "set tutorialDailySpin 0 nCurLevel 1 nMaxLevel 1", f"open {MAP}")
    yield from shot("lever", "set isPassSpinTuto 0", f"open {WHEEL}", wait=2)
    yield "set tutorialDailySpin 1 tutorialLevelSel2 0 nCurLevel 2 nMaxLevel 2"
    yield from on_map("next-level")
    yield from shot("first-tier", "set tutorialSelBoost 0", f"open {PRE_GAME}", "await popups has 311")
    yield from shot("second-tier", "tap btnTutorialNext", wait=2)
    yield from shot("play", "tap btnTutorialNext", "await popups has 313")
    yield from on_map("boss", "set nBMTutoState 1 bBattleModeActive 1", f"open {MAP}", "await popups has 346")
    yield from on_map("hut", "set tutoMushroom1 0 cntMushroomPlay 1", f"open {MAP}", "await popups has 349")
    yield from shot("bronze-hut", "tap tutorialPopup", "await popups has 351")


def worlds():
    yield "set nMaxLevel 594"
    for turn, start in enumerate(WORLD_STARTS + OTHER_MAP_STARTS):
        level = start + 9
        yield from shot(f"level-{level}", f"set curChara {turn % ANIMAL_COUNT}", f"level {level} 1")


def play():
    yield "# options: --level 5:6C:9:boards/one_shot.txt --level 6:7C:4:boards/tower.txt"
    yield "# options: --level 19:20C:4:boards/one_shot.txt --level 8001:1C:1:boards/boss_in_one.txt"
    yield from shot("aiming", "level 20 1", "touch down 584 600")
    yield from shot("boost-shop", "touch up 584 600", "ready", "tap btnBoost4")
    yield from shot("pause", "level 20 1", "tap btnPause")
    yield from shot("leave", "tap btnExit")
    yield from shot("won", "level 5", "shoot 90", "await texts has labelScore", wait=4)
    yield from shot("share", "tap btnShareWon")
    lose = ["level 6", *["shoot 90"] * 4, "ready", "wait 4"]
    yield from shot("out-of-shots", *lose)
    yield from shot("lost", "tap btnClose", "await buttons has btnRetry", wait=2)
    yield from shot("good-effort", "set nFailedGameLifeTime 5", *lose)
    yield from shot("golden-pass", "set nFailedGameLifeTime 0 levelPlayedCount 0|0|0|0|0|0|5", *lose)
    yield "set nCurLevel 19 nMaxLevel 19"
    yield from shot("new-character", "level 19", "shoot 90", "await texts has new character")
    yield from shot("boss", "level 8002 1")
    yield from shot("boss-won", "level 8001", "load 1 6", "shoot 90", "await popups.size > 0", wait=2)


SHEETS = {sheet.__name__: sheet
          for sheet in (screens, shops, dialogs, messages, tutorials, spotlights, worlds, play)}

#include "state/TutorialTable.h"

const std::array<const char*, 57> TUTORIAL_KEYS{
"Welcome to the magical world of Fizzle Frolic!",
"You can choose different avatars for your journey, but know that every animal holds a unique skill.",
"Let's begin our quest with me....Kali!",
"The first step is always important. Win fast and don't look back!",
"Match 3 bubbles. Aim carefully!",
"Clear all bubbles to win the level.",
"You're doing great! Keep this pace and you will discover all the wonders of the world in no time!",
"Let's not keep the next challenges waiting. Go!",
"Certain levels can be a lot easier if you use the unique skills of the other animal avatars.",
"This time take Piggles for extra accuracy!",
"Use the walls to reach higher bubbles!",
"Free the bee by bursting the bubbles around her!",
"You have a limited number of shots to complete the level.",
"Switch bubbles by tapping the shooter",
"Please tell us what you think",
"Use the Rainbow bubble to combine the match with any color!",
"Tap & Hold to cast a helpful AIMING LINE!",
"My friends are trapped in color bubbles! Match the colors to save all of them and win the level!",
"Watch out! This fireball will destroy everything in its way!",
"Diffusion allows one color to propagate to most bubbles in a level.",
"Yeti will take the color of any bubble popped next to them.",
"Did you know that you can aim by tapping under the character ?",
"Destroy Mow's shields using the right bubble colors",
"Use renew to change the order of your remaining bubbles",
"Will pop 6 bubbles of the same color as the bubble you hit with candy bubble with.",
"When you hit them with any bubble they pop the entire row horizontally.",
"You must be careful throwing around magnet bubbles, they will attract your bubble and make it hard to aim around them.",
"These bubbles make aiming difficult unless you use a Space Bomb or a Sniper.",
"You can only blast these bubbles with bombs or drop them, there is no other way to defeat these bubbles!",
"They are obstacles that block your shooting path. You must go around these bubbles.",
"These bubbles must be dropped, Meaning you must pop around these bubbles so they fall.",
"If you pop one of these bubbles, you lose 3 shots in bubble reserve",
"Welcome to the daily spin. You get a free spin everyday! You win rewards that help you on your journey,  let’s try it now!",
"Welcome back!  Now it's time to collect your  daily spin.",
"My friends are trapped in colored bubbles sleeping, you must match color bubbles until they are awake then free them to win the level.",
"These bubbles will rotate back and forth and you must avoid shooting them, be careful, they instantly pop your bubble if you hit them.",
"These obstacles shoot out laser beams, be careful, they pop your bubble if you hit the beam.",
"Instead of attracting your bubble these magnets will repel your shot and push it off course from your target.",
"Oh no, my friend Bianca the butterfly is trapped by bubbles, we need to free her and we also save my friends to pass the level, I hope you are up for the challenge!",
"Bianca is trapped again, we need to free her but also wake my friends up and free them to beat the level!",
"Congratulations you unlocked Boss Battle!",
"Boss Battles unlock as you beat levels in the game and by defeating the boss you can win priceless rewards for your journey.",
"You must complete all the goals to win the level, be careful some bosses are harder than others but the rewards are worth it!",
"Congratulations! You have unlocked Daily Jackpots",
"Here are the Daily Jackpots. The coin rewards grow bigger and bigger every hour.",
"After 24 hours the 3 highest scores get a percentage of the total pot. You win the jackpot by getting the highest score you can on every level you win.",
"You can replay levels as much as you want for higher scores. Your highest score will always be used for your jackpot ranking.",
"Congratulations! You unlocked the Mushroom Hut",
"Hey, you won a free spin on the Ticket Machine",
"Levels in the Mushroom Hut are different than regular levels. Here you can earn power ups, lives and coins inside the levels that will help you along the way. Remember, You must successfully complete the level to collect your rewards",
"You won a Bronze Mushroom Chest. Tap to open it!",
"Oh it's locked, you must wait to open it or you can use coins to unlock it early. Mushroom chests have the biggest and best prizes for your journey!",
"You can have up to 3 unopened chests at anytime. Gold and Silver levels are more challenging than the Bronze levels but the rewards you earn from the chests are so worth it. So, if you are up for a real challenge Go for the Gold!",
"These bubbles switch to a random color after every shot.",
"Drag down the spin.",
"Click Start button to start game.",
"You lost a life, but don't worry! You will always get more lives, they'll replenish automatically every 30 minutes.",
};

namespace {

/// A panel picture, the rectangle that it leaves for text, and a font size at which a text fits there.
struct Panel {
    const char* image;
    int x, y, width, height;
    int fontSize;
};

constexpr Panel SMALL{"popup_1", 190, 680, 420, 120, 32};
constexpr Panel MEDIUM{"popup_2", 190, 640, 420, 230, 32};
constexpr Panel LARGE{"popup_3", 150, 570, 500, 340, 32};
constexpr Panel LARGE_DENSE{"popup_3", 150, 570, 500, 340, 26};
constexpr Panel LARGE_FINE{"popup_3", 150, 570, 500, 340, 22};

constexpr int BUTTON_Y = -60;
constexpr const char* ROUND_FOCUS = "tuto_focus1";
constexpr const char* WIDE_FOCUS = "tuto_focus2";

/// The key of a line of the language files, counted from 1.
const char* key(int line) {
    return TUTORIAL_KEYS.at(line - 1);
}

tagTUTORIAL_POPUP_INFO spotlight(int id, const char* focus = "") {
    tagTUTORIAL_POPUP_INFO row;
    row.tag = TUTORIAL_TAG_BASE + id;
    row.focusImage = focus;
    return row;
}

tagTUTORIAL_POPUP_INFO popup(int id, const Panel& panel, const char* textKey, const char* focus = "") {
    tagTUTORIAL_POPUP_INFO row = spotlight(id, focus);
    row.popupImage = panel.image;
    row.textX = panel.x;
    row.textY = panel.y;
    row.textWidth = panel.width;
    row.textHeight = panel.height;
    row.fontSize = panel.fontSize;
    row.textKey = textKey;
    row.buttonY = BUTTON_Y;
    return row;
}

tagTUTORIAL_POPUP_INFO withoutButton(tagTUTORIAL_POPUP_INFO row) {
    row.tag = TUTORIAL_TAG_BASE;
    return row;
}

} // namespace

const std::array<tagTUTORIAL_POPUP_INFO, 58> tuto_popup_info_list{
tagTUTORIAL_POPUP_INFO{},
popup(1, MEDIUM, key(1)),
popup(2, LARGE_FINE, "Fizzle Frolic is designed for the serious bubble match enthusiast. It has more levels and more variety than any similar game on the market. As you progress and the game gets harder, you will unlock new more powerful animal avatars to help you on your journey. They will give you more bubbles and additional other abilities that will make the game even more fun!"),
popup(3, LARGE, key(2)),
popup(4, SMALL, key(3), ROUND_FOCUS),
spotlight(5, WIDE_FOCUS),
popup(6, MEDIUM, key(4)),
popup(7, SMALL, key(5)),
popup(8, SMALL, key(6)),
popup(9, LARGE, key(7), ROUND_FOCUS),
withoutButton(popup(10, MEDIUM, key(8), ROUND_FOCUS)),
popup(11, LARGE_DENSE, "Kali is a Tier 0 Avatar. Higher tier avatars have additional skills, and more chances to enter the mushroom hut (more on that later in the tutorial).", ROUND_FOCUS),
popup(12, MEDIUM, "Piggles is a Tier 2 avatar, try her out and see if you like her : )", ROUND_FOCUS),
spotlight(13, WIDE_FOCUS),
popup(14, SMALL, key(11)),
popup(15, MEDIUM, key(12)),
popup(16, MEDIUM, key(13), ROUND_FOCUS),
popup(17, SMALL, key(14), ROUND_FOCUS),
popup(18, MEDIUM, key(15)),
popup(19, MEDIUM, key(16)),
popup(20, MEDIUM, key(17)),
popup(21, LARGE, key(18)),
popup(22, MEDIUM, key(19)),
popup(23, MEDIUM, key(20)),
popup(24, MEDIUM, key(21)),
popup(25, MEDIUM, key(22)),
popup(26, MEDIUM, key(23)),
popup(27, MEDIUM, key(24)),
popup(28, MEDIUM, key(25)),
popup(29, MEDIUM, key(26)),
popup(30, LARGE, key(27)),
popup(31, MEDIUM, key(28)),
popup(32, LARGE, key(29)),
popup(33, MEDIUM, key(30)),
popup(34, MEDIUM, key(31)),
popup(35, MEDIUM, key(32), ROUND_FOCUS),
popup(36, LARGE, key(33), ROUND_FOCUS),
popup(37, MEDIUM, key(34)),
popup(38, LARGE, key(35)),
popup(39, LARGE, key(36)),
popup(40, LARGE, key(37)),
popup(41, LARGE, key(38)),
popup(42, LARGE_DENSE, key(39)),
popup(43, LARGE, key(40)),
popup(44, MEDIUM, key(54)),
popup(45, MEDIUM, key(41)),
popup(46, LARGE, key(42), ROUND_FOCUS),
popup(47, LARGE, key(43)),
popup(48, MEDIUM, key(48)),
spotlight(49, ROUND_FOCUS),
popup(50, MEDIUM, key(49)),
spotlight(51, WIDE_FOCUS),
popup(52, LARGE_DENSE, "Levels in the Mushroom Hut are different than regular levels. Here you can earn power ups, lives and coins inside the levels that will help you along the way. Remember, you must successfully complete the level to collect your rewards"),
popup(53, MEDIUM, key(51)),
spotlight(54, WIDE_FOCUS),
popup(55, LARGE_DENSE, "Kali lets you play a mushroom hut every 6 levels. As you advance and unlock more powerful avatars, you will get to do a new mushroom hut adventure every 4 new map completes, or even more often with the top avatars!"),
popup(56, LARGE_DENSE, key(53)),
spotlight(57),
};

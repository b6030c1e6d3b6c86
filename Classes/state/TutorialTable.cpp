/*
 * Builds the fixed table of tutorial popups and the list of English texts that it draws on. The
 * helpers build on one another: spotlight() sets the tag and focus, popup() adds a panel and text,
 * and lesson() adds an illustration. A row's place in the table is its id, which the helper call
 * repeats, so the two are kept in step by hand. The rows hold strings and are filled during static
 * initialization, so static initializers elsewhere can't count on finding them ready.
 */
#include "state/TutorialTable.h"

// The position of a text matters, because key() and the language files both count by it; a new
// text belongs at the end, with the array size raised. Long texts are adjacent literals that the
// language joins, so a comma lost between two entries would merge them, move every later text up
// by one and leave a null pointer in the last place.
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
    "You must be careful throwing around magnet bubbles, they will attract your bubble and make it hard to "
    "aim around them.",
    "These bubbles make aiming difficult unless you use a Space Bomb or a Sniper.",
    "You can only blast these bubbles with bombs or drop them, there is no other way to defeat these "
    "bubbles!",
    "They are obstacles that block your shooting path. You must go around these bubbles.",
    "These bubbles must be dropped, Meaning you must pop around these bubbles so they fall.",
    "If you pop one of these bubbles, you lose 3 shots in bubble reserve",
    "Welcome to the daily spin. You get a free spin everyday! You win rewards that help you on your journey, "
    " let’s try it now!",
    "Welcome back!  Now it's time to collect your  daily spin.",
    "My friends are trapped in colored bubbles sleeping, you must match color bubbles until they are awake "
    "then free them to win the level.",
    "These bubbles will rotate back and forth and you must avoid shooting them, be careful, they instantly "
    "pop your bubble if you hit them.",
    "These obstacles shoot out laser beams, be careful, they pop your bubble if you hit the beam.",
    "Instead of attracting your bubble these magnets will repel your shot and push it off course from your "
    "target.",
    "Oh no, my friend Bianca the butterfly is trapped by bubbles, we need to free her and we also save my "
    "friends to pass the level, I hope you are up for the challenge!",
    "Bianca is trapped again, we need to free her but also wake my friends up and free them to beat the "
    "level!",
    "Congratulations you unlocked Boss Battle!",
    "Boss Battles unlock as you beat levels in the game and by defeating the boss you can win priceless "
    "rewards for your journey.",
    "You must complete all the goals to win the level, be careful some bosses are harder than others but the "
    "rewards are worth it!",
    "Congratulations! You have unlocked Daily Jackpots",
    "Here are the Daily Jackpots. The coin rewards grow bigger and bigger every hour.",
    "After 24 hours the 3 highest scores get a percentage of the total pot. You win the jackpot by getting "
    "the highest score you can on every level you win.",
    "You can replay levels as much as you want for higher scores. Your highest score will always be used for "
    "your jackpot ranking.",
    "Congratulations! You unlocked the Mushroom Hut",
    "Hey, you won a free spin on the Ticket Machine",
    "Levels in the Mushroom Hut are different than regular levels. Here you can earn power ups, lives and "
    "coins inside the levels that will help you along the way. Remember, You must successfully complete the "
    "level to collect your rewards",
    "You won a Bronze Mushroom Chest. Tap to open it!",
    "Oh it's locked, you must wait to open it or you can use coins to unlock it early. Mushroom chests have "
    "the biggest and best prizes for your journey!",
    "You can have up to 3 unopened chests at anytime. Gold and Silver levels are more challenging than the "
    "Bronze levels but the rewards you earn from the chests are so worth it. So, if you are up for a real "
    "challenge Go for the Gold!",
    "These bubbles switch to a random color after every shot.",
    "Drag down the spin.",
    "Click Start button to start game.",
    "You lost a life, but don't worry! You will always get more lives, they'll replenish automatically every "
    "30 minutes.",
};

namespace {

/// A panel picture, the rectangle that it leaves for text, and its button's place from its centre.
struct Panel {
    // The constants below fill these by position, so a member moved or inserted here would shift
    // the meaning of their numbers.
    const char* image;
    int x, y, width, height;
    int buttonX, buttonY;
};

// The first two have a well for an illustration. The last two keep out of the way of a spotlight.
constexpr Panel SHORT{"panel_short", 164, 686, 440, 132, 0, -60};
// Same left edge, bottom and width as SHORT but 90 taller, so the text can reach up to 686 + 222 =
// 908 instead of 818.
constexpr Panel LONG{"panel_long", 164, 686, 440, 222, 0, -60};
// The top stays at 584 + 324 = 908 as in LONG, while the rectangle starts 102 lower and is 22
// wider on either side. It is still centred on the picture: 142 + 484 / 2 = 384.
constexpr Panel ESSAY{"panel_essay", 142, 584, 484, 324, 0, -60};
// The text is centred on 284 + 330 / 2 = 449, right of the picture's middle at 384, and buttonX
// makes up those 65. Counted from the centre at 512, a buttonY of 156 is height 668, which is 62
// below the text rectangle.
constexpr Panel HIGH{"panel_high", 284, 730, 330, 188, 65, 156};
// This is HIGH lowered by 520: the text goes from 730 to 210 and the button from 156 to -364. Both
// have to move together to keep the gap of 62.
constexpr Panel LOW{"panel_low", 284, 210, 330, 188, 65, -364};

/// A text that is too long for this size is set smaller.
constexpr int FONT_SIZE = 32;
constexpr const char* ROUND_FOCUS = "tuto_focus1";
constexpr const char* WIDE_FOCUS = "tuto_focus2";

/// The key of a line of the language files, counted from 1.
const char* key(int line) {
    // at() throws for 0 or for a number above 57. The table calls this during static
    // initialization, where nothing can catch the exception, so a wrong number ends the program.
    return TUTORIAL_KEYS.at(line - 1);
}

// The default focus is an empty string and not a null pointer, which a std::string can't be
// assigned from. Whatever isn't set here keeps its default, so the row has no panel, and
// spotlight(57) carries nothing but its tag.
tagTUTORIAL_POPUP_INFO spotlight(int id, const char* focus = "") {
    tagTUTORIAL_POPUP_INFO row;
    // Id 1 gives 301. Id 0 would give the bare base, the mark of a row without a button, so ids
    // start at 1.
    row.tag = TUTORIAL_TAG_BASE + id;
    row.focusImage = focus;
    return row;
}

// Starts from spotlight() so that the tag and focus are set in one place. The text may come from
// key() or be written out in the row, as for id 2; textKey holds either.
tagTUTORIAL_POPUP_INFO popup(int id, const Panel& panel, const char* textKey, const char* focus = "") {
    tagTUTORIAL_POPUP_INFO row = spotlight(id, focus);
    row.popupImage = panel.image;
    row.textX = panel.x;
    row.textY = panel.y;
    row.textWidth = panel.width;
    row.textHeight = panel.height;
    row.fontSize = FONT_SIZE;
    row.textKey = textKey;
    row.buttonX = panel.buttonX;
    row.buttonY = panel.buttonY;
    return row;
}

// Needs a panel with a well for the picture, and every call below passes SHORT or LONG. The focus
// is independent of it, so a row can have both, as id 16 does.
tagTUTORIAL_POPUP_INFO lesson(int id, const Panel& panel, const char* textKey, const char* illustration,
                              const char* focus = "") {
    tagTUTORIAL_POPUP_INFO row = popup(id, panel, textKey, focus);
    row.illustration = illustration;
    return row;
}

// Changes its own copy of a finished row, so it has to wrap popup(), which would otherwise set the
// tag again. Id 10 gets tag 300 in place of 310, and its id can then be told only from its place
// in the table.
tagTUTORIAL_POPUP_INFO withoutButton(tagTUTORIAL_POPUP_INFO row) {
    row.tag = TUTORIAL_TAG_BASE;
    return row;
}

} // namespace

// Row n has to be built with id n, since rows are looked up by id and nothing here checks that the
// two agree. The empty row 0 lets ids start at 1 without an offset. A row inserted in the middle
// would displace all that follow, so a new one goes at the end, with the size raised here and in
// the header. Text numbers run separately from ids: id 44 takes key(54).
const std::array<tagTUTORIAL_POPUP_INFO, 58> tuto_popup_info_list{
    tagTUTORIAL_POPUP_INFO{},
    lesson(1, SHORT, key(1), "welcome"),
    popup(2, ESSAY,
          "Fizzle Frolic is designed for the serious bubble match enthusiast. It has more levels and more "
          "variety than any similar game on the market. As you progress and the game gets harder, you will "
          "unlock new more powerful animal avatars to help you on your journey. They will give you more "
          "bubbles and additional other abilities that will make the game even more fun!"),
    lesson(3, LONG, key(2), "avatars"),
    popup(4, HIGH, key(3), ROUND_FOCUS),
    spotlight(5, WIDE_FOCUS),
    lesson(6, SHORT, key(4), "first_step"),
    lesson(7, SHORT, key(5), "match_three"),
    lesson(8, SHORT, key(6), "clear_board"),
    popup(9, HIGH, key(7), ROUND_FOCUS),
    withoutButton(popup(10, HIGH, key(8), ROUND_FOCUS)),
    popup(11, HIGH,
          "Kali is a Tier 0 Avatar. Higher tier avatars have additional skills, and more chances to enter "
          "the mushroom hut (more on that later in the tutorial).",
          ROUND_FOCUS),
    popup(12, HIGH, "Piggles is a Tier 2 avatar, try her out and see if you like her : )", ROUND_FOCUS),
    spotlight(13, WIDE_FOCUS),
    lesson(14, SHORT, key(11), "bank_shot"),
    lesson(15, SHORT, key(12), "bee"),
    lesson(16, SHORT, key(13), "shots", ROUND_FOCUS),
    lesson(17, SHORT, key(14), "switch", ROUND_FOCUS),
    lesson(18, LONG, key(15), "rate"),
    lesson(19, SHORT, key(16), "rainbow"),
    lesson(20, SHORT, key(17), "aiming_line"),
    lesson(21, LONG, key(18), "friends"),
    lesson(22, SHORT, key(19), "fireball"),
    lesson(23, SHORT, key(20), "diffusion"),
    lesson(24, SHORT, key(21), "yeti"),
    lesson(25, SHORT, key(22), "aim_from_below"),
    lesson(26, SHORT, key(23), "mow"),
    lesson(27, SHORT, key(24), "renew"),
    lesson(28, LONG, key(25), "candy"),
    lesson(29, SHORT, key(26), "dynamite"),
    lesson(30, LONG, key(27), "magnet"),
    lesson(31, LONG, key(28), "magnet_advice"),
    lesson(32, LONG, key(29), "stone"),
    lesson(33, LONG, key(30), "stone_advice"),
    lesson(34, LONG, key(31), "zombie"),
    lesson(35, SHORT, key(32), "zombie_penalty", ROUND_FOCUS),
    popup(36, HIGH, key(33), ROUND_FOCUS),
    lesson(37, SHORT, key(34), "wheel"),
    lesson(38, LONG, key(35), "sleepers"),
    lesson(39, LONG, key(36), "spikes"),
    lesson(40, LONG, key(37), "laser"),
    lesson(41, LONG, key(38), "reverse_magnet"),
    lesson(42, LONG, key(39), "butterfly"),
    lesson(43, LONG, key(40), "butterfly_sleepers"),
    lesson(44, SHORT, key(54), "colour_changer"),
    lesson(45, SHORT, key(41), "boss"),
    popup(46, LOW, key(42), ROUND_FOCUS),
    lesson(47, LONG, key(43), "boss"),
    lesson(48, SHORT, key(48), "hut"),
    spotlight(49, ROUND_FOCUS),
    lesson(50, SHORT, key(49), "ticket_spin"),
    spotlight(51, WIDE_FOCUS),
    popup(52, ESSAY,
          "Levels in the Mushroom Hut are different than regular levels. Here you can earn power ups, lives "
          "and coins inside the levels that will help you along the way. Remember, you must successfully "
          "complete the level to collect your rewards"),
    lesson(53, SHORT, key(51), "chest"),
    spotlight(54, WIDE_FOCUS),
    popup(55, ESSAY,
          "Kali lets you play a mushroom hut every 6 levels. As you advance and unlock more powerful "
          "avatars, you will get to do a new mushroom hut adventure every 4 new map completes, or even more "
          "often with the top avatars!"),
    popup(56, ESSAY, key(53)),
    spotlight(57),
};

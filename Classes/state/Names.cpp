/*
 * Holds constant tables of names, goal words, image paths and prize texts that are looked up by
 * index. An entry's position is its meaning, so inserting or reordering one shifts what the later
 * indexes show. The sizes are part of the types: a row too many fails to compile, while rows left
 * out at the end silently become empty strings. The strings are built at start-up, so a static
 * initializer in another source file must not rely on them.
 */
#include "state/Names.h"

namespace {

std::string spinImage(const std::string& name) {
    return "Image/spin_new/spin_items/" + name + ".png";
}

} // namespace

const std::array<std::string, CHARA_COUNT> CHARA_NAME{"Kali",    "Pingu",  "Jack",    "Roo",
                                                      "Momo",    "Ryanca", "Pearl",   "Flash",
                                                      "Piggles", "Sugar",  "Patrick", "Cupid"};

const std::array<std::string, 10> CHARA_ANIM_NAME{"breath",    "combo",   "happy",   "loose", "loose_loop",
                                                  "throwside", "throwup", "victory", "worry", "idle"};

const std::array<std::string, 10> BOOST_NAME{"",          "Sniper",  "Overload", "Director", "Recall",
                                             "Foresight", "Rainbow", "Fireball", "Renew",    "Diffusion"};

const std::array<std::string, 6> LEVEL_TYPE_LABELS{"Save the animals",   "Clear the board",
                                                   "Defeat the mows",    "Free the bee",
                                                   "Free the butterfly", "Defeat mows / Save bee"};

// The order differs from CHARA_NAME, so an index here is no character index: Piggles is 2 here and
// 8 there.
const std::array<std::string, 6> LOCAL_FRIEND{"Kali", "Pingu", "Piggles", "Roo", "Jack", "Momo"};

const std::array<std::string, 5> GAME_ANIM_MSG_POP{"Awesome", "BigPop", "Bubblicious", "GreatShot", "Wow"};

const std::array<std::string, 8> STR_COLORS{"none",   "purple", "blue", "green",
                                            "yellow", "orange", "red",  "any"};

const std::array<std::string, 12> STR_TYPES{"none",  "normal", "candy",  "dynamite", "magnet",  "ice",
                                            "stone", "zombie", "friend", "nuke",     "rainbow", "repellent"};

const std::array<std::string, 6> STR_ACTIONS{"none", "save", "pop", "drop", "touch", "don't"};

// The rows after the fifteen listed consist of empty strings, which a loop over the whole array
// will meet. The number in a spin_item image is the boost's index in BOOST_NAME, such as 9 for
// Diffusion, and not the row here.
const std::array<tagSpinItemDescription, 27> SPIN_ALL_ITEMS{{
    {"Gold Pass", "X 1", spinImage("spin_gold_pass"),
     "Golden Pass allows you to pass a hard level - To Activate lose level 3 times then pass"},
    {"Queen Kali", "24h", spinImage("spin_kali_queen"),
     "Play as Kali and you get unlimited sniper and foresight power ups for 24 hours"},
    {"King Jack", "24h", spinImage("spin_king_jack"),
     "Play as Jack and you get unlimited recall and overload power ups for 24 hours"},
    {"Diffusion", "", spinImage("spin_item9"), ""},
    {"Renew", "", spinImage("spin_item8"), ""},
    {"Fireball", "", spinImage("spin_item7"), ""},
    {"Rainbow", "", spinImage("spin_item6"), ""},
    {"Overload", "", spinImage("spin_item2"), ""},
    {"Director", "", spinImage("spin_item3"), ""},
    {"Recall", "", spinImage("spin_item4"), ""},
    {"Foresight", "", spinImage("spin_item5"), ""},
    {"Sniper", "", spinImage("spin_item1"), ""},
    {"Coins", "", spinImage("spin_coin"), ""},
    {"Lives", "", spinImage("spin_live"), ""},
    {"Tickets", "", TICKET_IMAGE, ""},
}};

// The boosts start at index 8, each at its BOOST_NAME index plus 7: Fireball is 7 there and 14
// here. Indexes 0 and 7 are blank.
const std::array<std::string, 17> ITEM_NAMES{
    "",         "Lives",    "Coins",  "Queen Kali", "King Jack", "Gold Pass", "Tickets", "",         "Sniper",
    "Overload", "Director", "Recall", "Foresight",  "Rainbow",   "Fireball",  "Renew",   "Diffusion"};

// Follows the order of ITEM_NAMES but ends at index 6, the tickets. A boost, at 8 or above, lies
// past the end and must not be used as an index here.
const std::array<std::string, 7> ITEM_IMAGES{"",
                                             spinImage("spin_live"),
                                             spinImage("spin_coin"),
                                             spinImage("spin_kali_queen"),
                                             spinImage("spin_king_jack"),
                                             spinImage("spin_gold_pass"),
                                             TICKET_IMAGE};

const std::array<std::string, 16> ITEM_ACTION_NAMES{};

/*
 * Stores the last uploaded save beside the device's own file and sends it back through the bridge
 * in two cases: the device's save cannot be parsed, or the copy has VIP points or a level to gain.
 * Points from purchases build up as a debt in the user defaults until a copy identical to the
 * device's file can carry them. Both hand-backs read the files afresh, so they depend on what the
 * game has written by then.
 */
#include "services/CloudSave.h"

#include "app/Host.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/io/UserDefaults.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

using namespace engine;

namespace {

constexpr char CLOUD_FILE[] = "cloud_copy.plist";
constexpr char DEVICE_FILE[] = "qelsavedata.plist";
/// VIP points that purchases earned and that no save handed back holds yet.
constexpr char OWED_VIP_POINTS_KEY[] = "services.owedVipPoints";

// The index is the level. The leading 0 counts as reached too, which is why `earnedVipLevel`
// subtracts one.
constexpr std::array VIP_LEVEL_POINTS{0, 250, 600, 1500, 3000, 6000};
/// From this level on, golden passes accrue weekly, counted from the promotion.
constexpr int SILVER_LEVEL = 3;

// Text that starts with no number, or with one too large for an int, gives 0, because `from_chars`
// then leaves the result untouched.
int integerOf(const Dictionary& save, std::string_view key) {
    const std::string text = save.text(key);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Each character of `allLevelVipPoints` is one digit of points for a level. With 590 additional
// points and "334" the total is 600, which reaches 0, 250 and 600: three thresholds, so level 2.
int earnedVipLevel(const Dictionary& save) {
    std::int64_t points = integerOf(save, "additionalVipPoint");
    for (const char levelPoints : save.text("allLevelVipPoints"))
        points += static_cast<std::uint8_t>(levelPoints - '0');
    const auto reached =
        std::ranges::count_if(VIP_LEVEL_POINTS, [&](int needed) { return points >= needed; });
    return static_cast<int>(reached) - 1;
}

/// Adds the points owed. False when there are none and the save already holds the level it has earned.
bool promote(Dictionary& save, std::int64_t owedPoints) {
    if (owedPoints > 0) {
        // Added in 64 bits and capped, since `integerOf` would read a larger number back as 0.
        const std::int64_t points = std::int64_t{integerOf(save, "additionalVipPoint")} + owedPoints;
        save.set("additionalVipPoint",
                 std::to_string(std::min<std::int64_t>(points, std::numeric_limits<int>::max())));
    }
    const int level = earnedVipLevel(save);
    // A level is never lowered, but added points alone still make the save worth handing back.
    if (level <= integerOf(save, "vipLevel"))
        return owedPoints > 0;
    save.set("vipLevel", std::to_string(level));
    if (level >= SILVER_LEVEL && integerOf(save, "vipSilverUpgradedTime") <= 0)
        save.set("vipSilverUpgradedTime", std::to_string(clock::nowSeconds()));
    return true;
}

/// The copy, unless it is damaged or empty.
std::optional<std::string> wholeCopy() {
    auto copy = files::read(files::writablePath(CLOUD_FILE));
    const auto save = copy ? Dictionary::parse(*copy) : std::nullopt;
    return save && !save->entries().empty() ? copy : std::nullopt;
}

} // namespace

void cloudsave::keep(const std::string& save) {
    // A failed write is logged, and the next upload tries again.
    std::ignore = files::write(files::writablePath(CLOUD_FILE), save);
}

void cloudsave::creditVipPoints(int points) {
    UserDefaults& defaults = UserDefaults::instance();
    defaults.setInteger(OWED_VIP_POINTS_KEY, defaults.getInteger(OWED_VIP_POINTS_KEY) + points);
    defaults.flush();
}

void cloudsave::handBackIfPromoted() {
    const auto copy = files::read(files::writablePath(CLOUD_FILE));
    // A missing device file compares unequal as well, so nothing is promoted then.
    if (!copy || copy != files::read(files::writablePath(DEVICE_FILE)))
        return;
    auto save = Dictionary::parse(*copy);
    UserDefaults& defaults = UserDefaults::instance();
    if (!save || !promote(*save, defaults.getInteger(OWED_VIP_POINTS_KEY)))
        return;
    const std::string promoted = save->serialize();
    // The debt is cleared only after this. If the run ended in between, the points would still be
    // owed.
    keep(promoted);
    defaults.remove(OWED_VIP_POINTS_KEY);
    defaults.flush();
    bridge::answer(Answer::RestoredSave, promoted);
}

bool cloudsave::deviceHasSave() {
    return files::exists(files::writablePath(DEVICE_FILE));
}

std::string cloudsave::handBackLost(bool deviceHadSave) {
    const auto save = files::read(files::writablePath(DEVICE_FILE));
    // Any save that parses is left alone, even one without entries.
    if (save && Dictionary::parse(*save))
        return {};
    if (const auto copy = wholeCopy()) {
        bridge::answer(Answer::RestoredSave, *copy);
        if (!deviceHadSave)
            return "Your saved game was not on this device, so it has been brought back from its cloud copy.";
        return "Your saved game could not be read, so it has been brought back from its cloud copy.";
    }
    // The game has set the damaged save aside, unless it could not.
    if (deviceHadSave)
        return format("Your saved game was damaged and has no cloud copy, so the game starts afresh. The "
                      "damaged file is kept in %s.",
                      files::writableFolder());
    return {};
}

/*
 * Splits each request's text into fields, picks a handler by the kind of request, and queues the
 * answer in the outbox. The info handlers turn a map position into a level id and a file name; the
 * data handlers take an id and deliver the bytes under a name built the same way. Single levels
 * are looked up through `find`, which puts the replacements first. Progress in the huts is kept in
 * the user defaults, so an info request for a hut can change stored state.
 */
#include "services/LevelServer.h"

#include "engine/core/Format.h"
#include "engine/io/UserDefaults.h"
#include "services/Fields.h"

using namespace engine;

namespace {

/// The map modes, as requests carry them.
enum Mode { REGULAR_MAP, BOSS_BATTLE, VIP_MAP, MUSHROOM_HUT, HALLOWEEN_MAP, CHRISTMAS_MAP, VALENTINE_MAP };

constexpr int HUT_COUNT = 3;
constexpr int LEVELS_PER_HUT = catalogue::HUT.count / HUT_COUNT;
constexpr int BEFORE_PLAY = -1;

// A mode without a case counts as the regular map. `serveInfo` deals with boss battles before it
// calls this.
catalogue::IdRange idsOfMap(int mode) {
    switch (mode) {
    case VIP_MAP:
        return catalogue::VIP;
    case HALLOWEEN_MAP:
        return catalogue::HALLOWEEN;
    case CHRISTMAS_MAP:
        return catalogue::CHRISTMAS;
    case VALENTINE_MAP:
        return catalogue::VALENTINE;
    default:
        return catalogue::REGULAR;
    }
}

/// The game serves its cached copy for as long as the file name stays, so the name follows the contents.
std::string fileNameOf(int levelId, const CatalogueLevel& level) {
    std::string contents(level.bytes.begin(), level.bytes.end());
    // The name is hashed with the bytes, so a new goal or number changes the file name even when
    // the bytes stay the same.
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string>{}(level.name + contents));
    return engine::format("level_%d_%08x.bin", levelId, hash);
}

/// The server counts each hut's progress itself: the game's save holds one last level for all three.
int nextHutLevel(int hut, bool isTutorial, bool isNewLevelDue) {
    // Without either flag the same level is served again. For hut 2 at index 5 the id is 3000 + 2
    // * 100 + 5 = 3205; a new level due at index 99 wraps round to 0.
    UserDefaults& defaults = UserDefaults::instance();
    const std::string key = engine::format("services.hut_%d_level", hut);
    std::int64_t index = defaults.getInteger(key, -1);
    // The default of -1 marks a hut not yet visited. It starts at 0 even when a new level is due,
    // so its first level is not skipped.
    if (isTutorial || index < 0 || index >= LEVELS_PER_HUT)
        index = 0;
    else if (isNewLevelDue)
        index = (index + 1) % LEVELS_PER_HUT;
    defaults.setInteger(key, index);
    defaults.flush();
    return catalogue::HUT.first + hut * LEVELS_PER_HUT + static_cast<int>(index);
}

} // namespace

void LevelServer::serve(Request request, const std::string& text, int value) {
    switch (request) {
    case Request::LevelInfo:
        return serveInfo(splitFields(text), value);
    case Request::LevelData:
        return serveData(splitFields(text), value);
    case Request::HutLevelInfo:
        return serveHutInfo(splitFields(text), value);
    case Request::HutLevelData:
        return serveHutData(splitFields(text), value);
    case Request::LevelShots:
        return serveShots(splitFields(text));
    case Request::LevelInitInfo:
        return serveHardLevels();
    default:
        return;
    }
}

std::optional<CatalogueLevel> LevelServer::find(int levelId) const {
    const auto replacement = overrides.find(levelId);
    return replacement != overrides.end() ? replacement->second : catalogue::find(levelId);
}

void LevelServer::serveInfo(const Fields& fields, int level) {
    const int mode = numberField(fields, 0);
    const bool isBoss = mode == BOSS_BATTLE;
    const catalogue::IdRange ids = isBoss ? catalogue::BOSS : idsOfMap(mode);
    // The value may be a level id or an index: on the VIP map both 2005 and 5 mean index 5. For a
    // boss the index is the second field, and the value is only the slot to answer with.
    const int index = isBoss ? numberField(fields, 1) : ids.contains(level) ? level - ids.first : level;
    if (index < 0 || index >= ids.count)
        return outbox.answer(Answer::LevelData, "", 0);

    const int levelId = ids.first + index;
    const auto found = find(levelId);
    if (!found)
        return outbox.answer(Answer::LevelData, "", 0);

    const std::string info = engine::format("%s|%s", fileNameOf(levelId, *found), found->name);
    if (isBoss) // A battle keeps the slot it was asked for, and is known by its number from here on.
        outbox.answer(Answer::LevelInfo, engine::format("%s|%d", info, levelId + 1), level);
    else
        outbox.answer(Answer::LevelInfo, info, levelId);
}

void LevelServer::serveData(const Fields& fields, int levelId) {
    const bool isBoss = numberField(fields, 0) == BOSS_BATTLE;
    // Undoes the one added in `serveInfo`: number 8003 is level 8002. A missing or negative number
    // becomes -1, which lies in no range of the catalogue.
    const int sourceId = isBoss ? std::max(numberField(fields, 3), 0) - 1 : levelId;
    // The level is looked up now and travels with the delivery. It is reported under the requested
    // slot, but its file name uses the source id, to match the name given in `serveInfo`.
    outbox.post([levelId, sourceId, level = find(sourceId).value_or(CatalogueLevel{})] {
        bridge::deliverLevel(Answer::LevelData,
                             {levelId, level.name, fileNameOf(sourceId, level), level.bytes},
                             level.bytes.empty() ? 0 : 1);
    });
}

void LevelServer::serveHutInfo(const Fields& fields, int hut) {
    // Checked first, because `nextHutLevel` would store progress under any number.
    if (hut < 0 || hut >= HUT_COUNT)
        return outbox.answer(Answer::LevelData, "", 0);
    const int levelId = nextHutLevel(hut, numberField(fields, 1) != 0, numberField(fields, 2) != 0);
    const CatalogueLevel level = find(levelId).value_or(CatalogueLevel{});
    outbox.answer(Answer::HutLevelInfo,
                  engine::format("%s|%s|%d|%d", fileNameOf(levelId, level), level.name, levelId, hut),
                  levelId);
}

void LevelServer::serveHutData(const Fields& fields, int hut) {
    const int levelId = numberField(fields, 2);
    outbox.post([levelId, hut, level = find(levelId).value_or(CatalogueLevel{})] {
        bridge::deliverHutLevel(Answer::LevelData,
                                {levelId, level.name, fileNameOf(levelId, level), level.bytes}, hut);
    });
}

void LevelServer::serveShots(const Fields& fields) {
    if (numberField(fields, 0) != BEFORE_PLAY)
        return;
    // The shifted range below covers 2999 to 3298, so 2999 becomes 3000 and 3298 becomes 3299.
    // Other ids are used as they are.
    int levelId = numberField(fields, 1);
    // A hut level is asked for by its id minus one.
    if (catalogue::IdRange{catalogue::HUT.first - 1, catalogue::HUT.count}.contains(levelId))
        ++levelId;
    const auto level = find(levelId);
    outbox.answer(Answer::LevelShots, "", level ? level->shots : 0);
}

void LevelServer::serveHardLevels() {
    std::string entries;
    for (const int levelId : catalogue::hardLevelIds()) {
        entries += entries.empty() ? "" : ",";
        // Numbers here count from one, so id 57 is listed as "58". With no hard levels the answer
        // is "[]".
        entries += engine::format(R"({"level_num":"%d","hard_level":"1"})", levelId + 1);
    }
    outbox.answer(Answer::LevelInitInfo, "[" + entries + "]", 1);
}

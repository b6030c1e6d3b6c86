/*
 * Reads and changes the saved game by key, as text. `saved` shows what the save holds, `state` has
 * the game write its present state there first, and `set` takes the state out, changes it and
 * loads it back.
 */
#include "state/CSaveUtil.h"
#include "state/LCommon.h"
#include "tools/drive/Commands.h"

using namespace engine;

namespace {

Dictionary readSaveFile() {
    // A save that cannot be parsed counts as empty, so `set` then refuses every key.
    return Dictionary::parse(CSaveUtil::sharedInstance()->getSavedData()).value_or(Dictionary{});
}

Value saved(Session&, Arguments& arguments) {
    const Dictionary file = readSaveFile();
    Value values;
    do {
        const std::string key = arguments.word();
        values.add(key, file.text(key));
    } while (!arguments.isEmpty());
    return values;
}

Value state(Session& session, Arguments& arguments) {
    LCommon::sharedInstance()->saveState();
    return saved(session, arguments);
}

Value set(Session& session, Arguments& arguments) {
    session.settle();
    LCommon& game = *LCommon::sharedInstance();
    CSaveUtil& save = *CSaveUtil::sharedInstance();
    // Without this, loadState() below would put older values back for the keys that are not being
    // set.
    game.saveState();
    const Dictionary file = readSaveFile();
    do {
        const std::string key = arguments.word();
        if (!file.findText(key))
            throw CommandError("the save has no key " + key);
        save.setStringForKey(key, arguments.word());
    } while (!arguments.isEmpty());
    if (!save.flush())
        throw CommandError("cannot write the save");
    game.loadState();
    return {};
}

} // namespace

void addSaveCommands(CommandTable& table) {
    table.insert({{"saved", saved}, {"state", state}, {"set", set}});
}

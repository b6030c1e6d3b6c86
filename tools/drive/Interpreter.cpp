/*
 * Turns a line of script into a call of the command named by its first word, and the outcome into
 * an answer. The words `expect` and `await` are handled here and not in the table, because they
 * work on the answer kept from before. Only a CommandError becomes an answer with "ok" false;
 * other exceptions go through to the caller.
 */
#include "tools/drive/Interpreter.h"

#include "tools/drive/Condition.h"

Interpreter::Interpreter(Session& driven) : session(driven) {
    addHostCommands(commands);
    addScreenCommands(commands);
    addDialogCommands(commands);
    addSaveCommands(commands);
    addGameCommands(commands);
    addMonkeyCommands(commands);
}

Value Interpreter::execute(std::string_view line) {
    try {
        Arguments arguments(line);
        const Value additions = dispatch(arguments);
        Value answer = Value::object({{"ok", true}});
        for (const auto& [key, value] : *additions.asObject())
            answer.add(key, value);
        return answer;
    } catch (const CommandError& error) {
        return Value::object({{"ok", false}, {"error", error.what()}});
    }
}

Value Interpreter::dispatch(Arguments& arguments) {
    const std::string name = arguments.word();
    if (name == "expect") {
        // The kept answer stays as it is, so several `expect` lines in a row test the same one.
        if (const Condition condition(arguments); !condition.holdsFor(lastAnswer))
            throw CommandError(condition.describeFailure(lastAnswer));
        return {};
    }
    if (name == "await") {
        await(arguments);
        return {};
    }
    const auto command = commands.find(name);
    if (command == commands.end())
        throw CommandError("there is no command " + name);
    // Cleared first, so that after a command that throws, `expect` does not test the answer of an
    // earlier one.
    lastAnswer = {};
    return lastAnswer = command->second(session, arguments);
}

void Interpreter::await(Arguments& arguments) {
    constexpr int FRAMES_BETWEEN_LOOKS = 3;
    const Condition condition(arguments);
    int frame = 0;
    // Describes the screen at calls 0, 3, 6 and so on, and never accepts it during a scene change.
    // The last description stays behind for a following `expect`, and on a timeout the failure
    // message tells of it, though it can be two frames old.
    const auto holds = [&] {
        if (frame++ % FRAMES_BETWEEN_LOOKS != 0)
            return false;
        lastAnswer = describeScreen();
        return lastAnswer.member("changing")->toText() == "false" && condition.holdsFor(lastAnswer);
    };
    if (!session.runUntil(holds))
        throw CommandError(condition.describeFailure(lastAnswer));
}

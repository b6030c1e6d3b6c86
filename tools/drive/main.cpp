/*
 * Runs the game from a script on standard input, answering commands with a line of JSON. The
 * options set up one session, and an interpreter executes the lines against it in order. A restart
 * replaces the process with the same arguments plus the current time and any earlier failure,
 * while the input stays open for the new process. The exit status tells whether a command failed
 * or an asset was missing.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "levelformat/LevelBytes.h"
#include "levelformat/LevelText.h"
#include "tools/drive/Interpreter.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <unistd.h>

using namespace engine;

namespace {

struct CommandLine {
    Session::Options session;
    bool stopsOnFailure = false;
    /// Carried over a `restart`.
    bool hasFailed = false;
};

/// Reads "ID:NAME:SHOTS:FILE". A file that ends in ".txt" holds a level's text form, any other its bytes.
std::pair<int, CatalogueLevel> readLevelOption(const std::string& option) {
    std::string words = option;
    // Only the first three colons become spaces, so the file's path may hold more of them:
    // "7:Test:30:a:b.txt" is read as 7, Test, 30 and "a:b.txt".
    for (int i = 0; i < 3 && words.find(':') != std::string::npos; ++i)
        words[words.find(':')] = ' ';
    Arguments fields(words);
    const int id = fields.integer();
    // Braced initializers are evaluated from left to right, so the name is read before the shots,
    // as the option has them.
    CatalogueLevel level{.name = fields.word(), .shots = fields.integer()};
    const std::string file = fields.rest();
    const auto contents = files::read(file);
    if (!contents)
        throw std::runtime_error("cannot read " + file);
    levelformat::Settings unused;
    if (file.ends_with(".txt"))
        level.bytes = levelformat::encodeLevel(levelformat::parseLevelText(*contents, &unused));
    else
        level.bytes.assign(contents->begin(), contents->end());
    return {id, level};
}

void declareOptions(CLI::App& parser, CommandLine& line) {
    Session::Options& options = line.session;
    // Must come before the options are added, as they copy these defaults. Taking the last value
    // lets a restart append a second `--clock` that overrides the first. The repeatable options
    // below ask for all their values instead.
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser.add_option("--data-dir", options.dataFolder, "The writable folder")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& folder) { return folder.empty() ? "needs the name of a folder" : ""; }, ""))
        ->type_name("FOLDER");
    parser.add_option_function<std::string>(
        "--size",
        [&](const std::string& text) {
            const auto size = parseSize(text);
            if (!size)
                throw CLI::ValidationError("--size needs " + sizeRule());
            options.size = *size;
        },
        "The screen in pixels (default 1080x1920)");
    parser.add_option("--seed", options.seed, "The random seed");
    parser.add_option("--clock", options.clock, "The time at launch, in seconds since the epoch");
    // The exclamation mark negates the flag, so giving it sets `renders` to false.
    parser.add_flag("!--no-render", options.renders, "Draw nothing");
    parser.add_option("--draw-every", options.drawEvery, "Draw only every Nth frame")
        ->check(CLI::PositiveNumber);
    parser.add_flag("--stop-on-failure", line.stopsOnFailure, "End at the first command that fails");
    // Passed by a restart to itself; the empty group keeps it out of the help text.
    parser.add_flag("--failed-before-restart", line.hasFailed)->group("");
    parser
        .add_option_function<std::vector<int>>(
            "--silent",
            [&](const std::vector<int>& ids) {
                for (const int id : ids)
                    options.host.silentRequests.insert(static_cast<Request>(id));
            },
            "Leave the request with this id unanswered")
        ->take_all();
    parser
        .add_option_function<std::vector<std::string>>(
            "--level",
            [&](const std::vector<std::string>& levels) {
                for (const std::string& level : levels)
                    options.host.levelOverrides.insert(readLevelOption(level));
            },
            "Serve a level of your own")
        ->type_name("ID:NAME:SHOTS:FILE")
        ->take_all();
}

/// Reads no further than the line's end, so that a restarted driver goes on with the next one.
std::optional<std::string> readLine() {
    std::string line;
    char letter = 0;
    // One byte at a time and past stdio, because input buffered in this process would be lost when
    // it is replaced.
    while (::read(STDIN_FILENO, &letter, 1) == 1) {
        if (letter == '\n')
            return line;
        line += letter;
    }
    // A last line without a line break still counts. An empty line in the middle is returned as
    // empty text, so it does not end the script.
    return line.empty() ? std::nullopt : std::optional(line);
}

void print(const Value& answer) {
    std::puts(answer.toJson().c_str());
    // Output to a pipe is buffered, and a reader waiting for the answer would otherwise get
    // nothing. Replacing the process would also discard what is still in the buffer.
    std::fflush(stdout);
}

/// Replaces the process, so that nothing but the data folder and the time of day carries over.
[[noreturn]] void restart(std::vector<std::string> words, bool hasFailed) {
    words.insert(words.end(), {"--clock", std::to_string(clock::nowSeconds())});
    if (hasFailed)
        words.emplace_back("--failed-before-restart");
    // These point into the strings of `words`, which must not change from here on. The list ends
    // with a null pointer, as `execv` requires.
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    ::execv("/proc/self/exe", pointers.data());
    // Reached only if `execv` fails, since on success it does not return.
    throw std::runtime_error("cannot restart");
}

bool runScript(CommandLine& line, const std::vector<std::string>& words) {
    Session session(line.session);
    Interpreter interpreter(session);
    while (const auto command = readLine()) {
        const std::string text = Arguments(*command).rest();
        if (text.empty() || text.starts_with('#'))
            continue;
        if (text == "restart") {
            // Answered beforehand, as no code here runs after a successful restart.
            print(Value::object({{"ok", true}}));
            // The new process knows nothing of assets missed so far, so they are handed on as a
            // failure.
            restart(words, line.hasFailed || !missingAssets().empty());
        }
        const Value answer = interpreter.execute(text);
        print(answer);
        if (const Value* error = answer.member("error")) {
            logError("%s: %s", text, error->toText());
            line.hasFailed = true;
            if (line.stopsOnFailure)
                break;
        }
    }
    // Missing assets fail the run even if all commands succeeded.
    return !line.hasFailed && missingAssets().empty();
}

} // namespace

// The try block spans the whole function, so an unreadable level file or a failed restart also
// ends in a message and a failure status. Faulty options are reported by the parsing macro, which
// returns from here itself.
int main(int argc, char** argv) try {
    CommandLine line;
    CLI::App parser(
        "Plays Fizzle Frolic without a window, by the commands on standard input. See docs/testing.md.");
    declareOptions(parser, line);
    CLI11_PARSE(parser, argc, argv);
    return runScript(line, {argv, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "drive: %s\n", error.what());
    return EXIT_FAILURE;
}

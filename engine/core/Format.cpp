/*
 * Gives each type-erased argument to fmt's printf under its real type, so that the pattern is
 * checked against it.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace engine {

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) {
        switch (argument.kind) {
        case FormatArgument::Kind::Integer:
            store.push_back(argument.integer);
            break;
        case FormatArgument::Kind::Real:
            store.push_back(argument.real);
            break;
        case FormatArgument::Kind::Text:
            // The argument only views its text, which therefore has to live until this function
            // returns.
            store.push_back(fmt::string_view(argument.text));
            break;
        }
    }
    try {
        return fmt::vsprintf(fmt::string_view(pattern), fmt::basic_format_args<fmt::printf_context>(store));
    } catch (const fmt::format_error& error) {
        // Calls writeLog directly, since logError would format again through this very function.
        writeLog(LogLevel::Error, "cannot format \"" + std::string(pattern) + "\": " + error.what());
        return std::string(pattern);
    }
}

} // namespace engine

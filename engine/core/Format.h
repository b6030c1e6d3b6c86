#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One argument of `format`, with its type erased so that this header stays cheap to include.
struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T value)
        : kind(Kind::Integer), integer(static_cast<long long>(value)) {}
    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Type-safe printf: "%d" takes any integer or enum, "%s" any kind of string. A pattern that does not
/// fit its arguments is logged and returned as it stands.
template <class... Args>
std::string format(std::string_view pattern, const Args&... arguments) {
    return formatList(pattern, {FormatArgument(arguments)...});
}

} // namespace engine

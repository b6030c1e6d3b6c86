#pragma once

#include <stdexcept>
#include <string>

/// Fails a command, with the reason for its answer.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a command line, taken one by one. Taking one that is absent or malformed fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return left.empty(); }
    std::string word();
    int integer();
    double number();
    /// All that is left, perhaps nothing.
    std::string rest();

private:
    void skipBlanks();

    std::string left;
};

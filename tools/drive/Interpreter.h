#pragma once

#include "tools/drive/Commands.h"

/// Carries out the lines of a script on a session, and holds the answer that `expect` tests.
class Interpreter {
public:
    explicit Interpreter(Session& driven);

    /// The line's answer, with "ok" and, when that is false, "error".
    Value execute(std::string_view line);

private:
    Value dispatch(Arguments& arguments);
    void await(Arguments& arguments);

    Session& session;
    CommandTable commands;
    Value lastAnswer;
};

#pragma once

#include "tools/drive/Arguments.h"
#include "tools/drive/Value.h"

/// A test of an answer, written `PATH OPERATOR WANTED`; docs/testing.md has the details.
class Condition {
public:
    explicit Condition(Arguments& arguments);

    bool holdsFor(const Value& answer) const;
    /// Says what was wanted and what is there.
    std::string describeFailure(const Value& answer) const;

private:
    /// Null when the path leads nowhere. `count` holds the result if the path ends in "size".
    const Value* follow(const Value& answer, Value& count) const;
    bool isIn(const Value& whole) const;

    std::string path;
    std::string relation;
    std::string wanted;
};

#pragma once

#include "tools/levels/play/Table.h"
#include "tools/levels/play/Trial.h"

#include <set>
#include <string>

/// The game, launched once in a new working directory that is thrown away, for playing many levels side by
/// side. Both operations print what they find and return the ids of the levels that failed.
class Playtest {
public:
    explicit Playtest(int processCount);
    ~Playtest();

    /// Plays each level with its row's seed and shots. A level fails unless it is won.
    std::vector<int> prove(const std::vector<int>& ids, const Table& table, bool listsPlays);
    /// Measures each level anew and replaces its row.
    std::vector<int> recalibrate(const std::vector<int>& ids, Table& table);
    /// Looks for a play with the row's shots that meets each extra goal of the levels, on its own and in the
    /// manner that it asks for. A level fails when one of its goals is met by none of the first seeds. Goals
    /// with a description in `leftOut`, which some other test meets, are not played for.
    std::vector<int> searchGoals(const std::vector<int>& ids, const Table& table,
                                 const std::set<std::string>& leftOut);

private:
    const int processes;
    const std::string dataFolder;
    Session session;
};

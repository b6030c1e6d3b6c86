#pragma once

#include "services/LevelCatalogue.h"
#include "services/Outbox.h"

#include <map>

/// Answers the requests for levels from the catalogue: which file a level is, its bytes, its shot count,
/// and which levels are hard. A level that does not exist is reported as a failed download.
class LevelServer {
public:
    /// `replacements` are served in place of the catalogue's levels, and must outlive the server.
    LevelServer(Outbox& answers, const std::map<int, CatalogueLevel>& replacements)
        : outbox(answers), overrides(replacements) {}

    void serve(Request request, const std::string& text, int value);

private:
    using Fields = std::vector<std::string>;

    std::optional<CatalogueLevel> find(int levelId) const;
    void serveInfo(const Fields& fields, int level);
    void serveData(const Fields& fields, int levelId);
    void serveHutInfo(const Fields& fields, int hut);
    void serveHutData(const Fields& fields, int hut);
    void serveShots(const Fields& fields);
    void serveHardLevels();

    Outbox& outbox;
    const std::map<int, CatalogueLevel>& overrides;
};

#pragma once

#include "engine/ui/TableView.h"
#include "state/Social.h"

/// The column that lists the best five friends of a level. It keeps copies of their records, since the host
/// may replace the list of friends at any time.
class RankingColumn : public engine::TableView, private engine::TableViewDataSource {
public:
    explicit RankingColumn(engine::Size size);

    /// Best first.
    void setRanking(std::vector<tagFriendInfo> friends);

private:
    int numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size tableCellSizeForIndex(engine::TableView& table, int index) override;
    engine::Ref<engine::Node> tableCellAtIndex(engine::TableView& table, int index) override;

    std::vector<tagFriendInfo> rankingList;
};

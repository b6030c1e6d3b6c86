#pragma once

#include "engine/ui/ScrollView.h"

#include <map>

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual int numberOfCellsInTableView(TableView& table) = 0;
    virtual Size tableCellSizeForIndex(TableView& table, int index) = 0;
    /// Fills and returns a cell: one from `TableView::dequeueCell`, or a new one. The table places the
    /// cell's bottom left.
    virtual Ref<Node> tableCellAtIndex(TableView& table, int index) = 0;

protected:
    ~TableViewDataSource() = default;
};

/// A scroll view whose cells, counted from the top or the left, exist only while they are in view.
class TableView : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// The source must outlive the table, as a screen does its children.
    void setDataSource(TableViewDataSource* cellSource) { source = cellSource; }
    /// Asks the source for everything again, and keeps the scroll position where it can.
    void reloadData();
    /// A cell that went out of view, for use again; null when there is none.
    Ref<Node> dequeueCell();

protected:
    void onScrolled() override;

private:
    void recycle(int index);

    TableViewDataSource* source = nullptr;
    std::vector<Rect> slots;
    std::map<int, Ref<Node>> shown;
    std::vector<Ref<Node>> spare;
};

} // namespace engine

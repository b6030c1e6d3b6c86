/*
 * Keeps cells only for the slots in view. reloadData asks the source for all sizes and lays out
 * one slot per cell; when the offset changes, onScrolled takes back the cells that left and asks
 * for those that came in. Until reloadData has run there are no slots, so no cells show.
 */
#include "engine/ui/TableView.h"

namespace engine {

void TableView::reloadData() {
    // Must come before slots.clear(), because recycle keeps a cell only while there are fewer
    // spares than slots.
    while (!shown.empty())
        recycle(shown.begin()->first);
    slots.clear();

    std::vector<Size> sizes;
    float length = 0;
    for (int i = 0, count = source ? source->numberOfCellsInTableView(*this) : 0; i < count; ++i) {
        sizes.push_back(source->tableCellSizeForIndex(*this, i));
        length += along({sizes.back().width, sizes.back().height});
    }
    setInnerSize({onAxis(length).x, onAxis(length).y});

    const bool isVertical = getDirection() == Direction::Vertical;
    float edge = isVertical ? container().getContentSize().height : 0;
    for (const Size size : sizes) {
        slots.emplace_back(isVertical ? Vec2{0, edge - size.height} : Vec2{edge, 0}, size);
        edge += isVertical ? -size.height : size.width;
    }
    // setInnerSize may have scrolled already, but while there were no slots, so the cells are
    // filled in here.
    onScrolled();
}

Ref<Node> TableView::dequeueCell() {
    if (spare.empty())
        return nullptr;
    Ref<Node> cell = std::move(spare.back());
    spare.pop_back();
    return cell;
}

void TableView::onScrolled() {
    const auto isInView = [this](int index) { return !slots[index].intersection(visibleArea()).isEmpty(); };
    // All leaving cells are recycled first, so that the source can dequeue them in the loop below.
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (!isInView(i))
            recycle(i);
    }
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (!isInView(i) || shown.contains(i))
            continue;
        if (const Ref<Node> cell = source->tableCellAtIndex(*this, i)) {
            cell->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
            cell->setPosition(slots[i].origin());
            shown[i] = addChild(cell);
        }
    }
}

void TableView::recycle(int index) {
    if (auto entry = shown.extract(index)) {
        entry.mapped()->removeFromParent();
        // A source that never dequeues must not make them pile up.
        if (spare.size() < slots.size())
            spare.push_back(std::move(entry.mapped()));
    }
}

} // namespace engine

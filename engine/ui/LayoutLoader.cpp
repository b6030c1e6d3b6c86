/*
 * Turns a parsed JSON layout into a tree of widgets. Styles are gathered first, since any widget
 * may name one; then build makes a widget, applies the keys that all types share, and has
 * addCopies build its children one level deeper. A child is thus complete, with its own children,
 * before its parent receives it. A JsonError from any depth ends in loadLayout, which reports it
 * and returns an empty layout.
 */
#include "engine/ui/LayoutLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetDescription.h"

#include <algorithm>

namespace engine {
namespace {

// Bounds both the chain of included files and the nesting of widgets, so a file or style that
// contains itself ends in a JsonError instead of endless recursion.
constexpr int MAX_DEPTH = 32;
constexpr int MAX_WIDGETS = 20000;
constexpr float DEFAULT_FONT_SIZE = 24;
constexpr float DEFAULT_OUTLINE_WIDTH = 2;

/// Parsed once, since the shared style sheet is part of every layout.
Json layoutFile(std::string_view path) {
    static std::map<std::string, Json, std::less<>> parsed;
    const auto known = parsed.find(path);
    // An entry that tests false counts as absent and is loaded again on the next request.
    return known != parsed.end() && known->second ? known->second
                                                  : parsed[std::string(path)] = Json::loadAsset(path);
}

void collectStyles(const Json& file, StyleSheet& styles, int depth) {
    if (depth > MAX_DEPTH)
        throw JsonError("the file includes itself");
    // Included files go first, so that a file's own style replaces an included one of the same
    // name, and a later include replaces an earlier one.
    for (const Json& included : file["include"].items())
        collectStyles(layoutFile(included.text()), styles, depth + 1);
    for (const auto& [name, style] : file["styles"].members())
        styles[name] = style;
}

Align readAlign(const Json& value, std::string_view start, std::string_view end) {
    // A missing value means center. The outer words depend on the axis: for valign they are top
    // and bottom, so "left" throws there.
    const std::string word = value.text("center");
    if (word != start && word != end && word != "center")
        throw JsonError("\"" + word + "\" is not an alignment");
    return word == start ? Align::Start : word == end ? Align::End : Align::Center;
}

Insets readInsets(const Json& value) {
    if (value.isNumber())
        return {value.number(), value.number(), value.number(), value.number()};
    const std::vector<Json>& sides = value.items();
    if (sides.size() != 4)
        throw JsonError("slices needs one number or four");
    return {sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()};
}

Ref<Widget> withPicture(const Ref<ImageView>& view, const WidgetDescription& keys, Size size) {
    // Without a size key the view keeps the size it already has, and the argument goes unused.
    if (keys["size"])
        view->setContentSize(size);
    if (keys["slices"])
        view->setSlices(readInsets(keys["slices"]));
    view->setFlippedX(keys["flipX"].flag());
    return view;
}

Ref<Widget> withBackground(const Ref<Layout>& layout, const WidgetDescription& keys) {
    if (keys["background"])
        layout->setBackground(keys["background"].color(), keys["backgroundOpacity"].integer(OPAQUE));
    if (keys["clip"])
        layout->setClipping(keys["clip"].flag());
    return layout;
}

Ref<Widget> withScrolling(const Ref<ScrollView>& view, const WidgetDescription& keys) {
    // Without the key the view keeps its own axis, which is horizontal for a PageView. Any word
    // but horizontal means vertical.
    if (keys["direction"])
        view->setDirection(keys["direction"].text() == "horizontal" ? Direction::Horizontal
                                                                    : Direction::Vertical);
    const Vec2 inner = keys.measure("innerSize", view->getContentSize());
    view->setInnerSize({inner.x, inner.y});
    // Spacing has to be set before build adds the children, because setSpacing does not move items
    // that are already there. The cast also matches a PageView.
    if (auto* list = dynamic_cast<ListView*>(view.get()))
        list->setSpacing(keys["spacing"].number());
    return withBackground(view, keys);
}

Ref<Widget> makeLabel(const WidgetDescription& keys, Size size) {
    const auto label = make<Label>();
    label->setDimensions(size);
    label->setAlignment(readAlign(keys["align"], "left", "right"),
                        readAlign(keys["valign"], "top", "bottom"));
    label->setString(keys["text"].text());
    // An atlas wins over a font. Only the first character of first counts, '0' by default.
    if (const Vec2 cell = keys["cell"].pair(); keys["atlas"])
        label->setAtlasFont(keys["atlas"].text(), {cell.x, cell.y}, keys["first"].text("0")[0]);
    else if (const std::string font = keys["font"].text(); font.ends_with(".fnt"))
        label->setBitmapFont(font);
    else
        label->setTrueTypeFont(font, keys["fontSize"].number(DEFAULT_FONT_SIZE));
    if (keys["outline"])
        label->setOutline(keys["outline"].color(), keys["outlineWidth"].number(DEFAULT_OUTLINE_WIDTH));
    return label;
}

Ref<Widget> makeWidget(const WidgetDescription& keys, Size size) {
    const std::string type = keys["type"].text("Layout");
    const std::string image = keys["image"].text();
    if (type == "Layout")
        return withBackground(make<Layout>(size), keys);
    if (type == "Label")
        return makeLabel(keys, size);
    if (type == "ImageView")
        return withPicture(make<ImageView>(image), keys, size);
    if (type == "Button")
        return withPicture(make<Button>(image, keys["pressed"].text(), keys["disabled"].text()), keys, size);
    if (type == "CheckBox") {
        const auto box = make<CheckBox>(image, keys["tick"].text());
        box->setSelected(keys["selected"].flag());
        return withPicture(box, keys, size);
    }
    if (type == "LoadingBar") {
        const auto bar = make<LoadingBar>(image);
        bar->setPercent(keys["percent"].number(bar->getPercent()));
        return withPicture(bar, keys, size);
    }
    if (type == "TextField")
        return make<TextField>(keys["placeholder"].text(), size, keys["font"].text(),
                               keys["fontSize"].number(DEFAULT_FONT_SIZE), keys["color"].color(BLACK));
    if (type == "ScrollView")
        return withScrolling(make<ScrollView>(size), keys);
    if (type == "ListView")
        return withScrolling(make<ListView>(size), keys);
    if (type == "PageView")
        return withScrolling(make<PageView>(size), keys);
    if (type == "TableView")
        return withScrolling(make<TableView>(size), keys);
    throw JsonError("no widget type is called " + type);
}

// Anchor and touch fall back to what the widget already has, so a ScrollView, whose constructor
// turns touch on, keeps it unless the key says otherwise.
void applyCommonKeys(Widget& widget, const WidgetDescription& keys, Size parentSize) {
    widget.setName(keys["name"].text());
    widget.setTag(keys["tag"].integer(Node::NO_TAG));
    widget.setPosition(keys.measure("pos", parentSize));
    widget.setAnchorPoint(keys["anchor"].pair(widget.getAnchorPoint()));
    const Vec2 scale = keys["scale"].pair({1, 1});
    widget.setScale(scale.x, scale.y);
    widget.setRotation(keys["rotation"].number());
    widget.setZOrder(keys["z"].integer());
    widget.setVisible(keys["visible"].flag(true));
    widget.setOpacity(keys["opacity"].integer(OPAQUE));
    widget.setColor(keys["color"].color());
    widget.setAdditive(keys["additive"].flag());
    widget.setTouchEnabled(keys["touch"].flag(widget.isTouchEnabled()));
}

/// Builds the widgets of one file.
class Builder {
public:
    explicit Builder(const Json& file) { collectStyles(file, styles, 0); }

    Ref<Widget> build(const Json& source, const LayoutVariables& variables, Size parentSize, int depth) {
        // The count runs over the whole tree, copies included: 200 copies with 200 children each
        // would make over 40,000 widgets and stop at MAX_WIDGETS.
        if (depth > MAX_DEPTH || ++widgetCount > MAX_WIDGETS)
            throw JsonError("too many widgets, or nested too deeply");
        const WidgetDescription keys(source, styles, variables);
        const Vec2 size = keys.measure("size", parentSize);
        Ref<Widget> widget = makeWidget(keys, {size.x, size.y});
        applyCommonKeys(*widget, keys, parentSize);
        for (const Json& child : keys.children())
            addCopies(*widget, child, keys.variables(), depth + 1);
        return widget;
    }

private:
    // The variables come by value, so that the i set for these copies does not reach the siblings
    // that follow. In nested repeats the inner i hides the outer one.
    void addCopies(Widget& parent, const Json& source, LayoutVariables variables, int depth) {
        const auto* scrolling = dynamic_cast<ScrollView*>(&parent);
        // Children of a scroll view sit in its container: with an inner height of 1200 in a view
        // of 600, "50%" is 600. The size is read once, so all copies measure against the same one
        // even while a list grows.
        const Size parentSize = scrolling ? scrolling->container().getContentSize() : parent.getContentSize();
        const Json& repeat = source["repeat"];
        const int count = repeat["count"].integer(1);
        // By default all copies form one row, and the lower bound of 1 prevents a division by
        // zero. With count 5 and columns 3, copy 4 is in row 1, column 1, and moves by one step
        // and one rowStep.
        const int columns = std::max(1, repeat["columns"].integer(count));
        for (int i = 0; i < count; ++i) {
            if (repeat)
                variables["i"] = Json(static_cast<float>(repeat["from"].integer() + i));
            const Ref<Widget> child = build(source, variables, parentSize, depth);
            const int row = i / columns;
            child->setPosition(child->getPosition() +
                               repeat["step"].pair() * static_cast<float>(i % columns) +
                               repeat["rowStep"].pair() * static_cast<float>(row));
            // addItem lays the whole list out afresh, which overrides the position computed above.
            if (auto* list = dynamic_cast<ListView*>(&parent))
                list->addItem(child);
            else
                parent.addChild(child);
        }
    }

    StyleSheet styles;
    int widgetCount = 0;
};

} // namespace

Ref<Widget> loadLayout(std::string_view path) {
    try {
        const Json file = layoutFile(path);
        return Builder(file).build(file, {}, Director::instance().getDesignSize(), 0);
    } catch (const JsonError& error) {
        // The widgets built so far are released as the exception unwinds, and the caller gets an
        // empty Layout rather than null.
        reportMissing(path, error.what());
        return make<Layout>();
    }
}

} // namespace engine

/*
 * Drives widgets with simulated taps, drags and wheel turns, and checks which one reacts and where
 * things come to rest. Buttons note their names in taps in the order of their clicks, so one list
 * shows both what was hit and what was wrongly passed over. Layout, table, label and text field
 * tests check sizes, positions and contents instead.
 */
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Claims every touch that reaches it and keeps the location, so a touch that a widget should have
// taken shows up here.
class Board : public Layer {
public:
    bool onTouchBegan(const Touch& touch) override {
        touches.push_back(touch.location);
        return true;
    }

    std::vector<Vec2> touches;
};

class WidgetTest : public EngineTest {
protected:
    Layout* addButton(Node& parent, const char* name, Rect area, int z = 0) {
        Layout* button = parent.addChild(make<Layout>(area.size()), z);
        button->setPosition(area.origin());
        // Keeps the bare pointer to the name, so the text must outlive the button. String literals
        // do.
        button->onClick([this, name] { taps.emplace_back(name); });
        return button;
    }

    void drag(Vec2 from, Vec2 to) {
        director.touchDown(from);
        // Moves in four steps with a frame after each, so that widgets see a movement spread over
        // time and not one jump.
        for (const float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
            director.touchMove(mix(from, to, t));
            frame();
        }
        director.touchUp(to);
    }

    std::vector<std::string> taps;
};

TEST_F(WidgetTest, TheTopmostEnabledWidgetTakesATouchBeforeAnyLayer) {
    addButton(*scene, "high", {0, 0, 50, 50}, 1);
    addButton(*scene, "low", {0, 0, 80, 80});
    addButton(*scene, "hidden", {0, 0, 100, 100}, 2)->setVisible(false);
    addButton(*scene, "disabled", {0, 0, 100, 100}, 2)->setTouchEnabled(false);
    Board* board = scene->addChild(make<Board>(), 9);
    board->setTouchEnabled(true);
    board->setPosition({10, 20});

    for (const Vec2 point : {Vec2{10, 10}, Vec2{70, 70}, Vec2{90, 90}})
        tap(point);
    // Starts on "high" and ends outside it, so it is no click. The layer does not get it either,
    // because the widget took the touch when it began.
    drag({10, 10}, {90, 90});
    EXPECT_THAT(taps, ElementsAre("high", "low"));
    // Only the tap at (90, 90) misses the usable buttons, although the layer has the highest z.
    // Less the layer's position it reads (80, 70).
    EXPECT_THAT(board->touches, ElementsAre(Vec2{80, 70}));
}

TEST_F(WidgetTest, AScrollViewTakesOverADragAndGlidesToItsEnd) {
    ScrollView* view = scene->addChild(make<ScrollView>(Size{100, 80}));
    view->setInnerSize({100, 160});
    view->setOffset({0, 0});
    addButton(*view, "item", {0, 0, 100, 160});

    // The item reaches up to 160, but the view ends at 80, so this tap is outside and does
    // nothing.
    tap({50, 90});
    tap({50, 70});
    drag({50, 78}, {50, 2});
    EXPECT_THAT(taps, ElementsAre("item"));
    // The finger moves 76 in steps of 19. The first step only turns the touch into a scroll, so
    // the offset follows the remaining 57.
    EXPECT_NEAR(view->getOffset().y, -57, 1);
    director.runFor(2);
    // The glide stops where the content ends, at 80 - 160 = -80.
    EXPECT_EQ(view->getOffset().y, -80);
    director.turnWheel({50, 40}, -1);
    director.runFor(2);
    EXPECT_EQ(view->getOffset().y, 0);
}

TEST_F(WidgetTest, APageViewRestsOnAWholePage) {
    PageView* pages = scene->addChild(make<PageView>(Size{100, 100}));
    for (int i = 0; i < 3; ++i)
        pages->addItem(make<Layout>(Size{100, 100}));
    drag({90, 50}, {20, 50});
    director.runFor(1);
    // A drag of 70 is let go between two pages and settles on the next one, a full page width of
    // 100 along.
    EXPECT_EQ(pages->getOffset().x, -100);
}

TEST_F(WidgetTest, ATableKeepsOnlyTheCellsInViewAndReusesThem) {
    struct Rows final : TableViewDataSource {
        int numberOfCellsInTableView(TableView&) override { return 1000; }
        Size tableCellSizeForIndex(TableView&, int) override { return {100, 40}; }
        Ref<Node> tableCellAtIndex(TableView& table, int index) override {
            Ref<Node> cell = table.dequeueCell();
            // Counts the times no used cell was on offer. This must come before the next line,
            // which fills the empty reference.
            made += cell ? 0 : 1;
            cell = cell ? cell : make<Node>();
            cell->setTag(index);
            return cell;
        }
        int made = 0;
    } rows;
    TableView* table = scene->addChild(make<TableView>(Size{100, 100}));
    table->setDataSource(&rows);
    table->reloadData();
    // Row 0 is at the top: the view is 100 high and the cell 40, so its lower corner is at 60.
    EXPECT_EQ(table->container().getChildByTag(0)->convertToWorldSpace({}), Vec2(0, 60));
    table->setOffset({0, 0});
    EXPECT_TRUE(table->container().getChildByTag(999));
    // Three rows of 40 are enough to cover 100, and the jump to the end needs three again. These
    // must be the same cells, given new tags.
    EXPECT_EQ(rows.made, 3);
}

TEST_F(WidgetTest, LayoutsApplyStylesVariablesRepeatsAndPercentages) {
    const Ref<Widget> root = loadLayout(writeFile("l.json", R"({"size": ["100%", "50%"],
        "styles": {"row": {"size": [40, 10], "tag": 1, "vars": {"unit": "coins"},
                           "children": [{"type": "Label", "name": "text{i}", "text": "{i} {unit}"}]}},
        "children": [{"style": "row", "name": "row{i}", "tag": 7, "pos": ["50%", "100%-10"],
                      "repeat": {"from": 1, "count": 3, "step": [0, -10]}}]})"));
    // The root is half the scene high, 50. The first row is at 50 - 10 = 40, and the third is two
    // steps of -10 lower.
    EXPECT_EQ(root->seek("row3")->getPosition(), Vec2(50, 20));
    // A value in the item itself wins over the one from its style, which is 1.
    EXPECT_EQ(root->seek("row3")->getTag(), 7);
    EXPECT_EQ(root->seek<Label>("text2")->getString(), "2 coins");

    // The name exists but is not a Button. The mismatch is reported, and the result must still
    // accept a call.
    root->seek<Button>("row1")->setVisible(false);
    expectReported("row1");
}

TEST_F(WidgetTest, LabelsWrapAtBlanksAndKeepToTheirBox) {
    const auto label = make<Label>("one two three", "system", 20);
    const Size line = label->getContentSize();
    label->setDimensions({line.width * 0.7f, 0});
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * line.height);
    label->setString("unbreakablewordwiderthanthebox");
    // A word without blanks cannot wrap, so it is shrunk to the box width, which leaves it lower
    // than one normal line.
    EXPECT_LT(label->getContentSize().height, line.height);
}

TEST_F(WidgetTest, ATappedTextFieldTakesAndErasesWholeCharacters) {
    scene->addChild(make<TextField>("Code", Size{100, 100}, "system", 20, BLACK));
    tap({10, 10});
    ASSERT_TRUE(TextField::focused());
    TextField::focused()->type("aé");
    // The last character takes two bytes in UTF-8, and both must go, or a broken half would stay
    // behind the "a".
    TextField::focused()->eraseLast();
    EXPECT_EQ(TextField::focused()->getString(), "a");
}

TEST_F(WidgetTest, MessageBoxesAreModalAndComeOneByOne) {
    director.setDesignSize({768, 1024});
    addButton(*scene, "below", {0, 0, 768, 1024});
    // Both boxes are requested at once, but the second must wait until the first is answered.
    for (const char* title : {"first", "second"})
        showMessageBox(title, "", {"Yes", "No"},
                       [=, this](int choice) { taps.push_back(format("%s %d", title, choice)); });
    for (const char* name : {"messageButton1", "messageButton0"}) {
        // Taps beside the panel, over the button below. Nothing may be noted while a box is open.
        tap({5, 5});
        const Widget* button = director.overlay().seek(name);
        tap(button->convertToWorldSpace(button->getContentSize().center()));
    }
    // With both boxes answered the same tap gets through.
    tap({5, 5});
    EXPECT_THAT(taps, ElementsAre("first 1", "second 0", "below"));
}

TEST_F(WidgetTest, AMessageBoxShownBeforeTheScreenGrowsCoversAllOfIt) {
    director.setDesignSize({768, 1024});
    showMessageBox("title", "text");
    const Size tall{768, 1365};
    director.setDesignSize(tall);
    addButton(*scene, "below", {{}, tall});

    const Widget* panel = director.overlay().seek("messagePanel");
    const Vec2 centre = panel->convertToWorldSpace(panel->getContentSize().center());
    EXPECT_FLOAT_EQ(centre.y, tall.height / 2);
    EXPECT_EQ(director.overlay().getChildren().front()->getContentSize(), tall);
    // This point is in the strip that appeared when the height grew from 1024 to 1365. It reaches
    // the button below unless the box has grown as well.
    tap({5, tall.height - 5});
    EXPECT_THAT(taps, ElementsAre());
}

} // namespace

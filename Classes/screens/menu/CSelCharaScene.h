#pragma once

#include "engine/ui/TableView.h"
#include "framework/CBaseLayer.h"

/// The twelve animals as pages, with the chosen one's power-up and its stars in every world. An animal whose
/// puzzle is complete moves and can be taken; for the others the puzzle can be looked at or bought.
class CSelCharaScene : public CBaseLayer, public engine::TableViewDataSource {
public:
    static engine::Ref<engine::Scene> scene();
    CSelCharaScene();

    void onEnter() override;
    bool onProcAfterClose(int buttonTag, int actionTag) override;
    void refreshSelectChara() override;

    int numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size tableCellSizeForIndex(engine::TableView& table, int index) override;
    engine::Ref<engine::Node> tableCellAtIndex(engine::TableView& table, int world) override;

private:
    void initUI();
    void refreshPages();
    void refreshState();
    void onSelCharaLeft() { stepCharacter(-1); }
    void onSelCharaRight() { stepCharacter(1); }
    void stepCharacter(int step);
    void pageViewEvent();
    void onInfoLeft();
    void onInfoRight();
    void onHome();
    void onUnlocknow();
    void onDone();
    void moveToMap();

    Widget* const layout;
    engine::PageView* const pages;
    engine::TableView* const infoTable;
    int chosenChara;
};

/*
 * Drives the paper look's menu rows, switches and the list that stacks them, with simulated
 * touches and measured positions. The fixture loads the texts and the modern theme before a test
 * builds its controls into the harness scene. Callbacks write into local variables or into the
 * fixture's report list, which a test empties and compares. The last test puts a whole menu
 * together, saves a screenshot and looks for blue ink in it.
 */
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/ScrollView.h"
#include "PaperUI/Controls/MenuListCtl.h"
#include "PaperUI/Controls/PaperMenuRows.h"
#include "PaperUI/Controls/PaperSwitch.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Icon = "btn-sound.png";

/// A row of a given height that reacts to nothing.
class PlainRow : public IMenuItem {
public:
    explicit PlainRow(float height) { setContentSize({600, height}); }
    void enableTouch(bool /*enable*/) override {}
    void updateAppearance() override {}
    void highLightItem(bool /*highlight*/) override {}
    void setExtentText(const std::string& /*text*/) override {}
    // Runs the stored callback directly, so a test can check which callback the list attached
    // without simulating a touch.
    void click() { runClickCallback(); }
};

class PaperMenus : public testing::Test, public engine::test::Harness {
protected:
    // Members are constructed before this body runs, so the installation already exists when the
    // texts are loaded. The theme follows, still ahead of the first control a test creates.
    PaperMenus() {
        test::Installation::loadTexts();
        ThemeMgr::setupLookResources(AppTheme::Modern);
        stage().setClearColor({250, 250, 250});
    }

    // The returned callback holds the fixture's address and appends to its list, so it must not
    // outlive the fixture.
    NodeCallback report(std::string name) {
        return [this, name = std::move(name)](Node*) { _reports.push_back(name); };
    }
    // Leaves the list empty, so the next check sees only what was reported since this call.
    std::vector<std::string> takeReports() { return std::exchange(_reports, {}); }

private:
    test::Installation _installation;
    std::vector<std::string> _reports;
};

TEST_F(PaperMenus, AListHangsItsRowsFromItsTopInTheOrderAdded) {
    auto* list = scene().add<MenuListCtl>();
    list->setMenuListSize({600, 800});
    std::vector<PlainRow*> rows;
    Node* clicked = nullptr;
    for (const float height : {100.F, 120.F, 100.F}) {
        rows.push_back(make<PlainRow>(height));
        list->addItem(rows.back(), [&clicked](Node* row) { clicked = row; });
    }
    // Positions count upwards from the bottom of the content, which is 100 + 120 + 100 = 320 high.
    // The first row sits at 320 - 100 = 220, the second at 220 - 120 = 100 and the last at 0.
    EXPECT_EQ(rows[0]->getPosition(), Vec2(0, 220));
    EXPECT_EQ(rows[1]->getPosition(), Vec2(0, 100));
    EXPECT_EQ(rows[2]->getPosition(), Vec2(0, 0));
    EXPECT_EQ(list->getListContentSize(), Size(600, 320));
    // Content shorter than the area is lifted to its top: 800 - 320 = 480.
    EXPECT_EQ(list->getItemLayer().getPosition(), Vec2(0, 480));
    rows[1]->click();
    EXPECT_EQ(clicked, rows[1]) << "the row's callback is the one given to the list";

    // Rows beyond the area hang from the top of what scrolls, and the rest scroll into view.
    for (int row = 0; row < 8; ++row)
        list->addItem(make<PlainRow>(100), {});
    // The eight further rows bring the content to 320 + 8 * 100 = 1120, more than the 800 of the
    // area.
    const float content = list->getListContentSize().height;
    EXPECT_EQ(content, 1120);
    // The layer's top edge must meet the top of the scrollable space, so that a scroll offset of 0
    // shows the first row.
    EXPECT_EQ(list->getItemLayer().getPosition().y + content, list->getScrollView().getInnerSize().height);
    EXPECT_EQ(list->getScrollView().getScrollOffset(), 0);
}

TEST_F(PaperMenus, ARowTellsATapFromADrag) {
    IXMenuItem* row = IXMenuItem::createMenuItem(Icon, "Row");
    scene().addChild(row);
    row->setPosition({0, 300});
    EXPECT_EQ(row->getContentSize(), Size(stage().getVisibleSize().width, 112));
    row->setClickCallback(report("row"));

    // A touch that moves 9.9 points still counts as a tap, while one that moves 10 is a drag,
    // although both end on the row.
    drag({300, 350}, {300, 359.9});
    EXPECT_THAT(takeReports(), ElementsAre("row"));
    drag({300, 350}, {300, 360});
    // The row covers y from 300 to 412, so this tap falls below it. The reports were emptied after
    // the first drag, so the last check covers the longer drag, this tap and the tap on the
    // disabled row together.
    tap(Vec2{300, 250});
    row->enableTouch(false);
    tap(row);
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(PaperMenus, ASwitchFlipsOnATapThatEndsOnIt) {
    IXSwitch* control = IXSwitch::createSwitch();
    scene().addChild(control);
    control->setPosition({300, 600});
    EXPECT_EQ(control->getContentSize(), Size(100, 60));
    std::vector<bool> changes;
    control->setChangeCallback([&](Node* sender, bool open) {
        EXPECT_EQ(sender, control);
        changes.push_back(open);
    });

    // The touch starts on the switch but ends at x = 450, beyond its right edge at 300 + 100 =
    // 400.
    drag({330, 630}, {450, 630});
    EXPECT_THAT(changes, IsEmpty()) << "it ended outside";
    tap(Vec2{320, 620});
    EXPECT_THAT(changes, ElementsAre(true));
    EXPECT_TRUE(control->isSwitchOpened());
    // Lets the flip's animation end, so that any action found running later must come from
    // setSwitchState.
    advance(0.4);
    EXPECT_FALSE(control->hasRunningActions());
    // The result is the state asked for, not whether something changed: it is true here although
    // the switch was already open.
    EXPECT_TRUE(control->setSwitchState(true));
    for (Node* part : control->getChildren())
        EXPECT_FALSE(part->hasRunningActions()) << "no change, no animation";
    EXPECT_FALSE(control->setSwitchState(false));
    EXPECT_THAT(changes, ElementsAre(true)) << "only the player's flips are reported";

    const SwitchCtl* other = SwitchCtl::createSwitchType1();
    EXPECT_EQ(other->getContentSize(), Size(100, 60));
    EXPECT_FALSE(other->isSwitchOpened());
}

TEST_F(PaperMenus, OnlyTheSwitchOfASwitchRowTakesTouches) {
    IXMenuSwitchItem* row = IXMenuSwitchItem::create(Icon, "Sound");
    scene().addChild(row);
    row->setPosition({0, 500});
    std::vector<bool> states;
    row->setClickCallback([&](Node* sender) {
        EXPECT_EQ(sender, row);
        states.push_back(row->getSwitch().isSwitchOpened());
    });
    // The switch's centre lies 32 points of margin plus half its width of 100 from the right edge,
    // and at half the row's height: 500 + 112 / 2 = 556.
    const Vec2 knob = centerOf(row->getSwitch());
    EXPECT_NEAR(knob.x, stage().getVisibleSize().width - 32 - 50, 0.01);
    EXPECT_NEAR(knob.y, 556, 0.01);

    // Both taps are level with the switch but to its left, on the rest of the row.
    tap(Vec2{200, 556});
    tap(Vec2{60, 556});
    EXPECT_THAT(states, IsEmpty());
    tap(knob);
    tap(knob);
    // The states are read inside the row's callback, so this order also shows that the switch has
    // flipped before the callback runs.
    EXPECT_THAT(states, ElementsAre(true, false));
    row->enableTouch(false);
    tap(knob);
    EXPECT_EQ(states.size(), 2U);
}

TEST_F(PaperMenus, ASwitchRowKeepsItsInkBeforeAndAfterAVisitToTheClassicLook) {
    IXMenuSwitchItem* row = IXMenuSwitchItem::create(Icon, "Sound");
    scene().addChild(row);
    const auto* text = dynamic_cast<const Label*>(findByText("Sound"));
    ASSERT_TRUE(text);
    const Color ink = text->getTextColor();
    // The first pass checks a fresh row, then goes to the classic look and back; the second pass
    // checks the same row after that visit. Each pass ends in the paper look.
    for (const char* when : {"before", "after"}) {
        row->updateAppearance();
        EXPECT_EQ(text->getTextColor(), ink) << when;
        ThemeMgr::getInstance()->setLook(Look::Classic);
        ThemeMgr::getInstance()->setLook(Look::Paper);
    }
}

TEST_F(PaperMenus, LookLikeAPaperMenu) {
    auto* list = scene().add<MenuListCtl>();
    list->setMenuListSize({stage().getVisibleSize().width, 1000});
    list->setPosition({0, 200});
    list->addItem(IXMenuItem::createMenuItem("btn-restart.png", "Restart"), {});
    for (const char* icon : {"btn-sound.png", "btn-vibrate.png", "highlight-area.png"}) {
        IXMenuSwitchItem* row = IXMenuSwitchItem::create(icon, icon);
        // Index 4 is the character after "btn-", so only btn-sound.png opens its switch; the
        // others have 'v' and 'l' there.
        row->setSwitchState(icon[4] == 's');
        list->addItem(row, {});
    }
    IXMenuSwitchItem* noted = IXMenuSwitchItem::create("auto-remove-candidates.png", "Remove notes automatically");
    noted->setExtentText("For the keypad with a row for notes");
    list->addItem(noted, {});
    list->addItem(IXMenuItem::createMenuItem("btn-tutorial-2.png", "How to play"), {});
    advance(0.5);
    saveScreenshot("paper-menu");
    const Image screen = screenshot();
    // The near-white background has a red value of 250 and fails the limit of 120, so it adds
    // nothing to the count.
    EXPECT_GT(std::ranges::count_if(screen.pixels(), [](Color pixel) { return pixel.b > 150 && pixel.r < 120; }), 500)
        << "the open switch shows blue ink";
}

} // namespace
} // namespace tilvaro

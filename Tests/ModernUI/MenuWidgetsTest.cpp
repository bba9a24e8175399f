/*
 * Puts single widgets of the modern look on an otherwise empty scene, without starting the game,
 * and checks their layout and their answer to touches. The fixture loads the texts and the theme
 * before a test builds its first widget. Callbacks made by report write names into one shared
 * list, and takeReports empties it, so each check sees only what happened since the last one.
 * Animations move only as a test advances the time, which lets it touch a widget halfway through a
 * slide.
 */
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Widgets/ListViewModern.h"
#include "ModernUI/Widgets/MenuListModern.h"
#include "ModernUI/Widgets/MenuRows.h"
#include "ModernUI/Widgets/OptionItems.h"
#include "ModernUI/Widgets/OptionModern.h"
#include "ModernUI/Widgets/PopMenuLayer.h"
#include "ModernUI/Widgets/SwitchModern.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Icon = "btn-sound.png";

class MenuWidgets : public testing::Test, public engine::test::Harness {
protected:
    MenuWidgets() {
        test::Installation::loadTexts();
        ThemeMgr::setupLookResources(AppTheme::Modern);
        stage().setClearColor(colors::White);
    }

    // The callback owns its copy of the name but points to the fixture, so it must not run after
    // the test has ended.
    NodeCallback report(std::string name) {
        return [this, name = std::move(name)](Node*) { _reports.push_back(name); };
    }
    std::vector<std::string> takeReports() { return std::exchange(_reports, {}); }

    // Builds a list 88 high when closed, with up to 300 for its open rows. Its head starts at y
    // 1000, so the open rows reach down to 700. Every row reports its own number.
    ListViewModern& addDropDown(int rows) {
        auto* list = scene().add<ListViewModern>(Size{340, 88}, Size{340, 300});
        list->setPosition({100, 1000});
        for (int row = 0; row < rows; ++row)
            list->addItem(std::to_string(row), report(std::to_string(row)));
        return *list;
    }

    PopMenuLayer& openPopMenu(int rows) {
        auto* menu = scene().add<PopMenuLayer>();
        for (int row = 0; row < rows; ++row)
            menu->addMenuItem(Icon, std::to_string(row), report(std::to_string(row)));
        // Lets the sheet finish sliding in, so that the taps of a test meet the rows at their
        // final places.
        advance(0.4);
        return *menu;
    }

private:
    test::Installation _installation;
    std::vector<std::string> _reports;
};

TEST_F(MenuWidgets, AMenuRowTellsATapFromADrag) {
    auto* row = scene().add<MenuItemModern>(Icon, "Row");
    row->setClickCallback(report("row"));

    // The row is 112 high. A way of 9.9 is still a tap, even though it ends above the row at
    // 117.9.
    drag({300, 108}, {300, 117.9});
    EXPECT_THAT(takeReports(), ElementsAre("row")) << "also when it ends outside";
    // Three touches that must stay silent: a way of 10 is a drag even inside the row, 113 lies
    // just above it, and a disabled row takes no tap.
    drag({300, 50}, {300, 60});
    tap(Vec2{300, 113});
    row->enableTouch(false);
    tap(row);
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(MenuWidgets, ASwitchRowReportsOnlyThePlayersFlips) {
    auto* row = scene().add<MenuSwitchItemModern>(Icon, "Row");
    std::vector<bool> states;
    row->setClickCallback([&](Node*) { states.push_back(row->isSwitchOpened()); });
    const Vec2 middle = centerOf(row->getSwitch());
    const Vec2 leftEnd = middle - Vec2{30, 0};

    // Setting the state from code must not call the callback. The colour at the left end shows
    // that the switch did turn on.
    row->setSwitchState(true);
    advance(0.2);
    EXPECT_EQ(pixelAt(leftEnd), Color(27, 145, 255));

    // Neither a tap on the row beside the switch nor a drag that runs far out to the left flips
    // it.
    tap(row);
    drag(middle, middle - Vec2{200, 0});
    EXPECT_THAT(states, IsEmpty());

    // The switch is on, so the tap turns it off, and the drag of 60 to the right turns it on
    // again.
    tap(middle);
    drag(leftEnd, middle + Vec2{30, 0});
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(MenuWidgets, ASwitchRowKeepsItsInkBeforeAndAfterAVisitToTheClassicLook) {
    auto* row = scene().add<MenuSwitchItemModern>(Icon, "Row");
    const auto* text = dynamic_cast<const Label*>(findByText("Row"));
    ASSERT_TRUE(text);
    const Color ink = text->getTextColor();
    // The first round checks the ink before the look has ever changed, the second after one trip
    // to the classic look and back.
    for (const char* when : {"before", "after"}) {
        row->updateAppearance();
        EXPECT_EQ(text->getTextColor(), ink) << when;
        ThemeMgr::getInstance()->setLook(Look::Classic);
        ThemeMgr::getInstance()->setLook(Look::Modern);
    }
}

TEST_F(MenuWidgets, AnOptionGroupKeepsOneChoiceSelected) {
    auto* group = scene().add<OptionModern>(Size{690, 400});
    group->setOptionCountInRow(3);
    std::vector<MarkedOptionItem*> items;
    for (const char* name : {"a", "b", "c", "d"}) {
        items.push_back(OptionItemModern2::createOptionItem("base-ring.png", "base-circle.png"));
        group->addOption(items.back(), report(name));
    }
    const auto selection = [&] {
        std::string marks;
        for (const MarkedOptionItem* item : items)
            marks += item->isSelected() ? 'x' : '-';
        return marks;
    };

    // Three columns share the width of 690, so they are 230 apart: the second option is at 305 and
    // the fourth, back in the first column, at 75. Rows fill from the top, 80 apart, which gives
    // 320 and then 240.
    EXPECT_EQ(items[1]->getPosition(), Vec2(305, 320));
    EXPECT_EQ(items[3]->getPosition(), Vec2(75, 240));
    EXPECT_EQ(selection(), "x---");
    tap(items[2]);
    // A tap on the chosen option keeps it chosen and still reports, hence the two entries for "c"
    // at the end.
    tap(items[2]);
    EXPECT_EQ(selection(), "--x-");
    // There are four options, so index 4 is one past the last and clears the selection. A choice
    // made from code is not reported.
    group->selectOption(4);
    EXPECT_EQ(selection(), "----");
    EXPECT_THAT(takeReports(), ElementsAre("c", "c"));
}

TEST_F(MenuWidgets, ADropDownScrollsToARowAndShowsItInItsHead) {
    ListViewModern& list = addDropDown(10);
    EXPECT_THAT(shownTexts(), ElementsAre("0"));

    tap(&list);
    // This point lies just under the head, where the rows come out. A tap must do nothing until
    // the slide is over.
    tap(Vec2{200, 990});
    EXPECT_THAT(takeReports(), IsEmpty()) << "while it slides open";
    advance(0.2);

    // Ten rows of 88 make 880, of which 300 show, so 580 are left to scroll. One drag covers 370,
    // and therefore two are needed.
    drag({200, 710}, {200, 1080});
    drag({200, 710}, {200, 1080});
    advance(1);
    EXPECT_TRUE(list.isOpen());
    // The last row now lies at the bottom of the open part, from 700 to 788, with its middle at
    // 744.
    tap(Vec2{200, 744});
    advance(0.2);
    EXPECT_THAT(takeReports(), ElementsAre("9"));
    EXPECT_THAT(shownTexts(), ElementsAre("9"));
}

TEST_F(MenuWidgets, AnOpenDropDownClosesOnATapElsewhereAndKeepsThatTap) {
    auto* behind = scene().add<MenuItemModern>(Icon, "Behind");
    behind->setPositionY(500);
    behind->setClickCallback(report("behind"));
    ListViewModern& list = addDropDown(10);

    // The first point lies over rows that are scrolled out of sight.
    for (const Vec2 point : {Vec2{200, 550}, Vec2{600, 550}, centerOf(list)}) {
        tap(&list);
        advance(0.2);
        ASSERT_TRUE(list.isOpen());
        tap(point);
        EXPECT_FALSE(list.isOpen());
    }
    EXPECT_THAT(takeReports(), IsEmpty());
    advance(0.2);
    // The same point reaches the row behind once the list has closed, so the earlier silence came
    // from the open list and not from a bad position.
    tap(Vec2{200, 550});
    EXPECT_THAT(takeReports(), ElementsAre("behind"));
}

TEST_F(MenuWidgets, AMenuListGrowsToItsLimitAndThenScrolls) {
    auto* list = scene().add<MenuListModern>();
    list->setMaxSize({750, 500});
    const Node* first = list->addItem(Icon, "first", report("first"));
    list->addItem(Icon, "second", {});
    EXPECT_TRUE(list->addSwitchItem(Icon, "third", true, {})->isSwitchOpened());
    // Three rows of 112 make 336. The first row is at the top, and as y grows upwards it starts at
    // 336 - 112 = 224.
    EXPECT_EQ(list->getContentSize(), Size(750, 336));
    EXPECT_EQ(first->getPosition().y, 224);

    list->addItem(Icon, "fourth", {});
    list->addItem(Icon, "fifth", {});
    const Node* last = list->addItem(Icon, "last", report("last"));
    // Six rows would need 672, so the height stops at the limit of 500 and 172 are left to scroll.
    EXPECT_EQ(list->getContentSize(), Size(750, 500));

    tap(first);
    drag({300, 50}, {300, 400});
    // After scrolling to the end, the middle of the first row is at 672 - 56 = 616, above the
    // visible 500, while the last row has come into view.
    tap(first);
    tap(last);
    EXPECT_THAT(takeReports(), ElementsAre("first", "last")) << "a row out of sight takes no tap";
}

TEST_F(MenuWidgets, APopUpMenuFitsItsRowsAndClosesOnATapAbove) {
    PopMenuLayer& menu = openPopMenu(2);
    menu.addSwitchItem(Icon, "switch", true, report("switch"));
    // With 94 and 32 around three rows of 112, the sheet is 462 high, so the later tap at 900
    // falls above it.
    EXPECT_EQ(menu.getSheetHeight(), 94 + 3 * 112 + 32);
    saveScreenshot("pop-menu");
    tap(findByText("1"));
    tap(find<SwitchModern>());

    tap(Vec2{300, 900});
    // The menu is already closing, so its rows are still there to be found but must not report any
    // more.
    tap(findByText("0"));
    advance(0.4);
    EXPECT_THAT(takeReports(), ElementsAre("1", "switch"));
    EXPECT_THAT(scene().getChildren(), IsEmpty());
}

TEST_F(MenuWidgets, ALongPopUpMenuFillsTheScreenAndScrolls) {
    const PopMenuLayer& menu = openPopMenu(20);
    // Twenty rows of 112 alone take 2240, so the height of the screen becomes the limit.
    EXPECT_FLOAT_EQ(menu.getSheetHeight(), stage().getVisibleSize().height);
    // The search finds only what is in view, so the last row has no result until the list has been
    // dragged up.
    EXPECT_EQ(findByText("19"), nullptr);
    drag({300, 100}, {300, 1200});
    tap(findByText("19"));
    EXPECT_THAT(takeReports(), ElementsAre("19"));
}

} // namespace
} // namespace tilvaro

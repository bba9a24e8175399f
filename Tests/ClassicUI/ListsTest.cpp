/*
 * Drives drop-down lists and menu lists with taps, drags, wheel turns and stepped time, and checks
 * what they report and where their rows come to rest. The fixture puts a list into the scene with
 * each row wired to report its own number. A test then acts on the screen and compares
 * takeReports(), which also empties the record, so a check sees only what came since the last one.
 * Scrolling is read from the y of the item container, which grows as the rows move up. Opening,
 * settling and sliding take time, so advance() must run before their end state is checked.
 */
#include "ClassicUI/Widgets/ListViewEx.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "ClassicUI/Widgets/SwitchEx.h"
#include "Engine/Scene/Layer.h"
#include "Tests/ClassicUI/ClassicLook.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class ClassicLists : public testing::Test, public test::ClassicLook {
protected:
    /// Rows of 400 x 60 under a head at y = 900, in a panel that shows five.
    ListViewEx& addDropDown(int rows) {
        ListViewEx* list = ListViewEx::createListView({400, 60}, {400, 300});
        // The head covers x from 120 to 520 and y from 900 to 960; the panel hangs below it, from
        // 900 down to 600. The points tapped in the tests rest on these numbers.
        list->setPosition({120, 900});
        for (int row = 0; row < rows; ++row)
            list->addItem(std::to_string(row), report(std::to_string(row)));
        scene().addChild(list);
        return *list;
    }
    void openList(ListViewEx& list) {
        tap(list.getHead());
        advance(0.2);
    }
    /// The middle of row k while the panel shows the first rows.
    static Vec2 rowPoint(int k) { return {320, 900 - 30 - 60 * static_cast<float>(k)}; }

    /// A list of 500 x 600 with rows of 100 at the bottom left of the screen.
    MenuListEx& addMenu(int rows) {
        MenuListEx* menu = MenuListEx::create({500, 600}, 100);
        for (int row = 0; row < rows; ++row)
            menu->addMenuItem("", std::to_string(row), report(std::to_string(row)));
        scene().addChild(menu);
        return *menu;
    }
    // For a menu this is 0 while the first row is at the top, and positive once the rows have been
    // pulled up.
    static float scrolled(const MenuListEx& menu) { return menu.getItemContainer()->getPosition().y; }
};

TEST_F(ClassicLists, ADropDownThatFitsOpensBelowItsHeadAndNeverScrolls) {
    ListViewEx* empty = ListViewEx::createListView({400, 60}, {400, 300});
    EXPECT_EQ(empty->getHead()->getTitle(), "NULL");

    ListViewEx& list = addDropDown(3);
    // The first row added gives the head its title; nothing has to be chosen for that.
    EXPECT_EQ(list.getHead()->getTitle(), "0");
    tap(rowPoint(2));
    EXPECT_THAT(takeReports(), IsEmpty()) << "the rows are hidden while the list is closed";

    openList(list);
    EXPECT_TRUE(list.isOpen());
    drag(rowPoint(2), rowPoint(0));
    EXPECT_EQ(list.getItemContainer()->getPosition().y, 0) << "three rows fill 180 of the 300 and stay put";
    EXPECT_THAT(takeReports(), IsEmpty()) << "a drag is no tap";

    // This takes the place of the row's click callback and hands the tap on to
    // onItemClickCallback() itself. When that returns, the head must already read "2" and the list
    // must count as closed, while the report given to addItem() still arrives.
    std::string headWhenCalled;
    bool closingWhenCalled = false;
    list.getItems()[2]->setClickCallback([&](Node* row) {
        list.onItemClickCallback(row);
        headWhenCalled = list.getHead()->getTitle();
        closingWhenCalled = !list.isOpen();
    });
    tap(rowPoint(2));
    EXPECT_EQ(headWhenCalled, "2");
    EXPECT_TRUE(closingWhenCalled);
    EXPECT_THAT(takeReports(), ElementsAre("2"));
}

TEST_F(ClassicLists, ALongDropDownScrollsAndSettlesWithinItsRows) {
    ListViewEx& list = addDropDown(10);
    openList(list);
    const Node& rows = *list.getItemContainer();
    // Ten rows of 60 are 600 high in a panel of 300, so y runs from -300, the first rows in view,
    // to 0, the last ones.
    EXPECT_EQ(rows.getPosition().y, 300 - 600) << "the first rows at the top of the panel";

    // From the panel's bottom to the head's top, which is still the list.
    drag({320, 610}, {320, 955});
    // The finger lifts at y = 955, on the head, which must not count as a tap that closes the
    // list.
    EXPECT_TRUE(list.isOpen());
    // A drag of 345 from -300 would end at 45, beyond the limit of 0, so the rows need time to
    // come back.
    advance(0.2);
    EXPECT_EQ(rows.getPosition().y, 0) << "back to the last row at the panel's bottom";
    // The list is scrolled by five rows, so the point of row 4 now lies over row 9.
    tap(rowPoint(4));
    EXPECT_THAT(takeReports(), ElementsAre("9"));
    EXPECT_EQ(list.getHead()->getTitle(), "9");

    openList(list);
    // This drag ends at y = 370, well below the panel, and pulls the rows past their other limit;
    // they must settle at -300 again.
    drag(rowPoint(0), rowPoint(0) - Vec2{0, 500});
    advance(0.2);
    EXPECT_EQ(rows.getPosition().y, -300);

    // A tap far off closes the list and reaches nothing.
    tap(Vec2{600, 200});
    EXPECT_FALSE(list.isOpen());
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(ClassicLists, ADropDownRowTakesOnlyTapsAndOnlyOnceTheListHasReopened) {
    ListViewEx& list = addDropDown(2);
    openList(list);
    // Eight points sideways leave the finger on the same row, yet that is already too far for a
    // tap, and the row must drop its highlight too.
    drag(rowPoint(1), rowPoint(1) + Vec2{8, 0}, 1);
    EXPECT_THAT(takeReports(), IsEmpty());
    EXPECT_FALSE(list.getItems()[1]->isHighlighted());

    list.addItem("late", report("late"));
    tap(rowPoint(2));
    EXPECT_THAT(takeReports(), IsEmpty()) << "a row added while open";
    // The list is still open after the tap that did nothing, so this one closes it and the one
    // inside openList() opens it again.
    tap(list.getHead());
    openList(list);
    tap(rowPoint(2));
    EXPECT_THAT(takeReports(), ElementsAre("late"));
}

TEST_F(ClassicLists, AShortMenuSpringsBackAndShowsNoScrollBlock) {
    MenuListEx& menu = addMenu(3);
    EXPECT_FALSE(menu.getScrollBlock()->isVisible());
    // A row's position is its lower left corner, counted upwards: 600 - 100 = 500 for the first
    // one, even though three rows don't fill the list.
    EXPECT_EQ(menu.getItems()[0]->getPosition().y, 500);

    // Pressed and moved by hand, since the overscroll has to be read while the finger is still
    // down. The finger travels 1000 but the rows stop at 4 x 100.
    press({250, 350});
    for (int step = 1; step <= 10; ++step)
        moveTo({250, 350 + 100.F * static_cast<float>(step)});
    EXPECT_EQ(scrolled(menu), 400) << "four rows of overscroll";
    release();
    advance(0.25);
    EXPECT_EQ(scrolled(menu), 0);
    EXPECT_THAT(takeReports(), IsEmpty());

    tap(Vec2{250, 350});
    EXPECT_THAT(takeReports(), ElementsAre("2"));
    drag({250, 350}, {250, 370});
    EXPECT_THAT(takeReports(), IsEmpty()) << "a drag of 10 or more is no tap";
}

TEST_F(ClassicLists, ATallMenuScrollsToItsLastRowWithABlockOfItsShare) {
    MenuListEx& menu = addMenu(12);
    EXPECT_TRUE(menu.getScrollBlock()->isVisible());
    EXPECT_FLOAT_EQ(menu.getScrollBlock()->getContentSize().height, 600.F * 600 / 1200);

    // One drag moves the rows by at most 540 and the end lies at 1200 - 600 = 600, so it takes
    // two.
    drag({250, 50}, {250, 590});
    drag({250, 50}, {250, 590});
    advance(0.25);
    EXPECT_EQ(scrolled(menu), 600) << "the last row's lower edge on the list's";
    EXPECT_EQ(menu.getScrollBlock()->getPosition().y, 0);
    tap(Vec2{250, 50});
    EXPECT_THAT(takeReports(), ElementsAre("11"));

    // Twenty steps of the wheel are more than enough to go back, and the rows must stop exactly at
    // the top.
    menu.onWheel({250, 300}, 20);
    EXPECT_EQ(scrolled(menu), 0);

    ASSERT_EQ(menu.addMenuItem("", "full", {}) != nullptr, true);
    // Rows 0 to 11 and "full" make 13; the 86 heads added here bring it to 99. Heads count towards
    // that limit as rows do, and past it addMenuItem() returns null, which a caller has to expect.
    for (int row = 13; row < 99; ++row)
        menu.addMenuHead(std::to_string(row));
    EXPECT_EQ(menu.addMenuItem("", "more", {}), nullptr);
    EXPECT_EQ(menu.getItems().size(), 99);
}

TEST_F(ClassicLists, AMenuMovesItsHighlightToTheTappedRowBeforeItsCallback) {
    MenuListEx* menu = MenuListEx::create({500, 600}, 100);
    menu->highLightSelectItem(true);
    std::vector<bool> highlightedWhenCalled;
    std::vector<MenuItemEx*> rows;
    rows.reserve(3);
    for (int row = 0; row < 3; ++row)
        rows.push_back(menu->addMenuItem("", std::to_string(row), [&](Node* node) {
            highlightedWhenCalled.push_back(dynamic_cast<MenuItemEx*>(node)->isHighlighted());
        }));
    scene().addChild(menu);
    EXPECT_TRUE(rows[0]->isHighlighted());

    tap(rows[2]);
    EXPECT_FALSE(rows[0]->isHighlighted());
    EXPECT_TRUE(rows[2]->isHighlighted());
    // One entry only: the highlight that the first row got on being added did not run its
    // callback.
    EXPECT_THAT(highlightedWhenCalled, ElementsAre(true));
}

TEST_F(ClassicLists, MenuRowsSlideInFirstToLastAndOutLastToFirst) {
    MenuListEx& menu = addMenu(4);
    std::vector<std::string> done;
    menu.moveIn([&](Node*) { done.emplace_back("in"); }, ITEM_MOVE_DIRECTION::Right);
    const auto& rows = menu.getItems();
    EXPECT_EQ(rows[0]->getPosition().x, -500) << "from the left";
    // The rows start one after another, so at 0.2 s the first has arrived while the last is still
    // on its way. The callback comes once for the whole list, after the last row, by 0.3 s.
    advance(0.2);
    EXPECT_EQ(rows[0]->getPosition().x, 0);
    EXPECT_LT(rows[3]->getPosition().x, 0);
    EXPECT_THAT(done, IsEmpty());
    advance(0.1);
    EXPECT_THAT(done, ElementsAre("in"));

    menu.moveOut([&](Node*) { done.emplace_back("out"); }, ITEM_MOVE_DIRECTION::Left);
    // On the way out the order is reversed: the last row is gone first, and the first row is the
    // one that the callback waits for.
    advance(0.2);
    EXPECT_EQ(rows[3]->getPosition().x, -500);
    EXPECT_GT(rows[0]->getPosition().x, -500);
    advance(0.1);
    EXPECT_THAT(done, ElementsAre("in", "out"));

    MenuListEx* empty = MenuListEx::create({500, 600}, 100);
    empty->moveIn([&](Node*) { done.emplace_back("never"); }, ITEM_MOVE_DIRECTION::Left);
    advance(0.5);
    EXPECT_EQ(done.size(), 2);
}

TEST_F(ClassicLists, AMenuWithoutTouchTakesNoneAndATapBesideItReportsWhenAsked) {
    MenuListEx& menu = addMenu(3);
    menu.enableTouch(false, false);
    // This point lies on row 1, which covers y from 400 to 500.
    tap(Vec2{250, 450});
    EXPECT_THAT(takeReports(), IsEmpty());
    menu.enableTouch(true, true);
    tap(Vec2{250, 450});
    EXPECT_THAT(takeReports(), ElementsAre("1"));

    tap(Vec2{600, 300});
    EXPECT_THAT(takeReports(), IsEmpty()) << "nobody asked";
    menu._outsideClickCallback = report("outside");
    tap(Vec2{600, 300});
    EXPECT_THAT(takeReports(), ElementsAre("outside"));
}

TEST_F(ClassicLists, ASwitchRowReportsEachFlipOfItsSwitch) {
    MenuListEx& menu = addMenu(0);
    std::vector<bool> states;
    // Declared before the call because the callback captures it by reference and reads it on a
    // tap, when it has been assigned.
    MenuSwitchItem* row = nullptr;
    row = menu.addSwitchMenuItem("", "Random colours", [&](Node*) { states.push_back(row->isSwitchOpened()); });
    // Setting the state from code does not call back; otherwise states would begin with an extra
    // true.
    row->setSwitchState(true);
    tap(&row->getSwitch());
    tap(&row->getSwitch());
    EXPECT_THAT(states, ElementsAre(false, true));

    MenuItemHeadAndContent* big = menu.addHeadAndContentItem("", "Head", "Content", report("big"));
    // The big row is 600 wide in a list of 500, so centring puts it at (500 - 600) / 2 = -50. Its
    // lower edge lies below the switch row's 100 and its own 200, at 300.
    EXPECT_EQ(big->getPosition(), Vec2(-50, 600 - 100 - 200)) << "centred across the list";
    tap(big);
    EXPECT_THAT(takeReports(), ElementsAre("big"));
}

} // namespace
} // namespace tilvaro

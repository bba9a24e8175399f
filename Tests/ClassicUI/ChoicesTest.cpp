/*
 * Tests the switch and the option group, the widgets by which a player chooses a setting. The
 * helpers add them to the scene with callbacks that record what is reported, and the tests compare
 * taps with changes made from code, which must alter the look without reporting. Colours are read
 * from the drawn pixels, after a short wait where the switch slides. Some tests change the theme's
 * accent or mode and then call updateAppearance, which is how a widget takes over the new colours.
 */
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/OptionEx.h"
#include "ClassicUI/Widgets/SwitchEx.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Tests/ClassicUI/ClassicLook.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds the states reported by a switch, while the options report by name through the shared
// fixture.
class ClassicChoices : public testing::Test, public test::ClassicLook {
protected:
    SwitchEx& addSwitch() {
        SwitchEx* toggle = SwitchEx::createSwitch({120, 50});
        toggle->setPosition({200, 600});
        // Records the new state in order, so a test can tell a missing report from a doubled one.
        toggle->_stateChangedCallback = [this](Node*, bool on) { _states.push_back(on); };
        scene().addChild(toggle);
        return *toggle;
    }
    /// The colour of the base in the margin below the knob.
    Color baseColor(const SwitchEx& toggle) { return pixelAt(toggle.getPosition() + Vec2{60, 1}); }

    OptionEx& addGroup(int perRow, int options) {
        OptionEx* group = OptionEx::createOption({600, 200}, {180, 50});
        group->setOptionCountInRow(perRow);
        for (int option = 0; option < options; ++option)
            group->addOption(std::to_string(option), report(std::to_string(option)));
        scene().addChild(group);
        return *group;
    }
    // One mark for each option in order, x for a selected one. The whole string is compared, so a
    // second selected option would be noticed too.
    static std::string selection(const OptionEx& group) {
        std::string marks;
        for (const IOptionItem* item : group.getOptions())
            marks += dynamic_cast<const OptionItem&>(*item).isSelected() ? 'x' : '-';
        return marks;
    }

    std::vector<bool> _states;
};

TEST_F(ClassicChoices, ASwitchFlipsOnATapAndReportsOnlyThat) {
    SwitchEx& toggle = addSwitch();
    EXPECT_TRUE(near(baseColor(toggle), SwitchEx::OffColor));
    EXPECT_TRUE(toggle.setSwitchState(true));
    // The knob slides for a moment, and 0.15 seconds are enough for the base to reach its final
    // colour.
    advance(0.15);
    EXPECT_TRUE(near(baseColor(toggle), classic::accentColor()));
    // Setting the state that it already has must not start the slide again.
    toggle.setSwitchState(true);
    EXPECT_FALSE(toggle.hasRunningActions()) << "already on";
    EXPECT_THAT(_states, IsEmpty());

    // The switch was turned on from code, so the tap turns it off. The drag then ends 100 above
    // the middle of a switch only 50 high.
    tap(&toggle);
    drag(centerOf(toggle), centerOf(toggle) + Vec2{0, 100});
    EXPECT_THAT(_states, ElementsAre(false)) << "a release beside it changes nothing";

    // A second tap while the knob slides sends it back from where it is.
    tap(&toggle);
    tap(&toggle);
    advance(0.15);
    EXPECT_THAT(_states, ElementsAre(false, true, false));
    EXPECT_TRUE(near(baseColor(toggle), SwitchEx::OffColor));

    toggle.enableSwitch(false);
    tap(&toggle);
    EXPECT_EQ(_states.size(), 3);
}

TEST_F(ClassicChoices, ASwitchTakesANewAccentWhenItIsNextOn) {
    SwitchEx& toggle = addSwitch();
    // The switch is off, so the new accent must not show yet; it appears with the next tap.
    // Further down the switch is on and has to change without one.
    ThemeMgr::getInstance()->setDefaultColorIndex(2);
    toggle.updateAppearance();
    EXPECT_TRUE(near(baseColor(toggle), SwitchEx::OffColor));
    tap(&toggle);
    advance(0.15);
    EXPECT_TRUE(near(baseColor(toggle), ColorMgr::getInstance()->getColorByIndex(2)));

    ThemeMgr::getInstance()->setDefaultColorIndex(3);
    toggle.updateAppearance();
    EXPECT_TRUE(near(baseColor(toggle), ColorMgr::getInstance()->getColorByIndex(3))) << "at once";
}

TEST_F(ClassicChoices, OptionsFillTheirRowsFromTheTopAndKeepOneSelected) {
    OptionEx& single = addGroup(1, 2);
    const IOptionItem& first = *single.getOptions()[0];
    // Centred in the whole width by the box and the text.
    EXPECT_FLOAT_EQ(first.getPosition().x, 300 - first.getRenderSize().width / 2);
    // Rows fill from the top of a group 200 high: the first row of 50 lies at 150 and the second
    // at 100.
    EXPECT_EQ(single.getOptions()[1]->getPosition().y, 100);

    // With three in a row the fourth option opens the second row, in the first column, which is
    // 600 / 3 = 200 wide.
    OptionEx& grid = addGroup(3, 4);
    // Moves the grid clear of the first group, which would otherwise lie in the same place and
    // share its taps.
    grid.setPositionY(600);
    EXPECT_EQ(grid.getOptions()[3]->getPosition().y, 100);
    EXPECT_LT(grid.getOptions()[3]->getPosition().x, 200);
    EXPECT_EQ(selection(grid), "x---");
    takeReports();

    tap(grid.getOptions()[2]);
    // A tap on the option that is already selected leaves the selection alone but is reported
    // again.
    tap(grid.getOptions()[2]);
    EXPECT_EQ(selection(grid), "--x-");
    EXPECT_THAT(takeReports(), ElementsAre("2", "2"));
    grid.selectOption(1);
    EXPECT_EQ(selection(grid), "-x--");
    // An index beyond the options leaves none selected instead of keeping the old choice.
    grid.selectOption(7);
    EXPECT_EQ(selection(grid), "----");
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(ClassicChoices, AnOptionWithoutTextIsItsBoxAlone) {
    OptionItem* boxOnly = OptionItem::createOptionItem("", {45, 45});
    EXPECT_EQ(boxOnly->getRenderSize(), Size(45, 45));
    OptionItem* withText = OptionItem::createOptionItem("Dark", {200, 45});
    // Wider than 60, the box of 45 and the gap of 15, so the text takes up room of its own.
    EXPECT_GT(withText->getRenderSize().width, 45 + 15);
}

TEST_F(ClassicChoices, AColourOptionShowsItsPaletteColourAndAFrameWhenChosen) {
    OptionEx* colours = OptionEx::createOption({300, 50}, {50, 50});
    colours->setOptionCountInRow(3);
    for (int index = 0; index < 3; ++index)
        colours->addColorOption(index, report(std::to_string(index)));
    colours->setPosition({100, 400});
    scene().addChild(colours);

    // The group stands at 100, 400, so this point lies 2 inside the option's lower left corner, on
    // the frame. The swatch is read 25 inside, in the middle of a box of 50.
    const auto frameOf = [&](int index) {
        return pixelAt(colours->getOptions()[index]->getPosition() + Vec2{102, 402});
    };
    const auto swatchOf = [&](int index) {
        return pixelAt(colours->getOptions()[index]->getPosition() + Vec2{125, 425});
    };
    const Color background = ThemeMgr::getInstance()->getColorOfBackground();
    EXPECT_TRUE(near(swatchOf(1), ColorMgr::getInstance()->getColorByIndex(1)));
    EXPECT_TRUE(near(frameOf(0), ColorMgr::getInstance()->getColorByIndex(0)));
    EXPECT_TRUE(near(frameOf(1), background));

    tap(colours->getOptions()[1]);
    EXPECT_TRUE(near(frameOf(0), background));
    EXPECT_TRUE(near(frameOf(1), ColorMgr::getInstance()->getColorByIndex(1)));
    // Only the tap is reported; the first option was selected when it was added, without a call.
    EXPECT_THAT(takeReports(), ElementsAre("1"));

    // Switches to whichever mode is not current, so the test does not depend on the mode it starts
    // in.
    ThemeMgr::getInstance()->setCurThemeMode(
        ThemeMgr::getInstance()->getCurThemeMode() == ThemeMode::Dark ? ThemeMode::Light : ThemeMode::Dark);
    colours->updateAppearance();
    EXPECT_TRUE(near(swatchOf(1), ColorMgr::getInstance()->getColorByIndex(1))) << "the other mode's shade";
}

} // namespace
} // namespace tilvaro

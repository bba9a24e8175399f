// The classic settings page by taps on the real program: each row and the choice of key panels change the setting
// at once, and what was chosen is there after a relaunch.

#include "ClassicUI/Pages/Settings/SettingLayer.h"
#include "ClassicUI/SudokuUI/Controls/SudokuKeyboard.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/OptionEx.h"
#include "ClassicUI/Widgets/SwitchEx.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Engine/Scene/Layer.h"
#include "Tests/ClassicUI/ClassicPages.h"
#include "XUI/Interface/SettingSwitch.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using Id = SettingSwitch::Id;

// Changes the settings by taps on the classic settings page and compares the page with the
// settings themselves. settings() reads the values and switches() reads what the rows show, both
// in the order of Rows, so the two lists can be compared directly. The test flips the switches one
// by one, picks the other key panel, relaunches, and looks for the same choices in the settings,
// on the page and in a game.
class ClassicSettings : public test::ClassicPages {
protected:
    // The order has to be that of the page's rows, because the test matches the two by index.
    static constexpr std::array Rows{
        Id::Sound, Id::Vibration, Id::HighlightArea, Id::HighlightSameNumbers, Id::HighlightNotes, Id::ShowNumberCount};

    SettingLayer& openSettings() {
        tapTile(texts().getTextOfSetting());
        auto* page = classicPage<SettingLayer>();
        require(page != nullptr, "looking for the settings");
        return *page;
    }

    // New switch objects read the values here, so the result does not depend on what the page
    // shows.
    static std::vector<bool> settings() {
        std::vector<bool> on;
        for (const Id id : Rows)
            on.push_back(SettingSwitch(id).isOn());
        return on;
    }

    static std::vector<bool> switches(const SettingLayer& page) {
        std::vector<bool> on;
        for (const MenuSwitchItem* row : page.getRows())
            on.push_back(row->isSwitchOpened());
        return on;
    }

    // The index of the first selected option, or -1 when none is selected.
    static int selectedOption(const SettingLayer& page) {
        const std::vector<IOptionItem*>& options = page.getKeyboardOption()->getOptions();
        for (std::size_t index = 0; index < options.size(); ++index)
            if (dynamic_cast<const OptionItem*>(options[index])->isSelected())
                return static_cast<int>(index);
        return -1;
    }

    static bool isAccent(const ColorLayer& underline) { return underline.getColor() == classic::accentColor(); }
};

TEST_F(ClassicSettings, EachChangeIsMadeAtOnceAndSurvivesARelaunch) {
    launchClassic();
    SettingLayer& page = openSettings();
    // The loop below uses the indices of Rows on the page's rows, so the sizes have to agree
    // before it starts.
    ASSERT_EQ(page.getRows().size(), Rows.size());
    for (const Id id : Rows)
        EXPECT_TRUE(showsText(SettingSwitch(id).getText()));
    const std::vector<bool> before = settings();
    EXPECT_EQ(switches(page), before);
    EXPECT_EQ(selectedOption(page), 1) << "two key panels at first";
    // The accent marks one of two sections, at first the one with the switches.
    EXPECT_TRUE(isAccent(*page.getAppUnderline()));
    EXPECT_FALSE(isAccent(*page.getKeyboardUnderline()));

    // The list of expected values changes by one entry per tap. Comparing the whole list also
    // shows that a switch leaves the other settings alone.
    std::vector<bool> flipped = before;
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        tap(&page.getRows()[row]->getSwitch());
        settle();
        flipped[row] = !flipped[row];
        EXPECT_EQ(settings(), flipped) << row;
    }
    // Option 0 is the single panel. Choosing it moves the accent to the keyboard section.
    tap(page.getKeyboardOption()->getOptions().at(0));
    settle();
    EXPECT_EQ(SettingMgr::getInstance()->getKeyboardType(), KeyboardType::Single);
    EXPECT_FALSE(isAccent(*page.getAppUnderline()));
    EXPECT_TRUE(isAccent(*page.getKeyboardUnderline()));
    // The first switch is flipped a second time and so ends where it began, and the accent returns
    // to the switches' section.
    tap(&page.getRows().front()->getSwitch());
    settle();
    flipped.front() = !flipped.front();
    EXPECT_TRUE(isAccent(*page.getAppUnderline()));
    saveScreenshot("classic-settings-changed");

    tapButton(page.getBackButton());
    expectMainMenuOnTop();
    relaunch();
    EXPECT_EQ(settings(), flipped);
    EXPECT_EQ(SettingMgr::getInstance()->getKeyboardType(), KeyboardType::Single);
    // The page has to be opened and looked up anew, since the earlier one belongs to the run
    // before the relaunch.
    SettingLayer& again = openSettings();
    EXPECT_EQ(switches(again), flipped);
    EXPECT_EQ(selectedOption(again), 0);

    // A game takes them up.
    tapTopButton();
    startClassicGame();
    // KeyItem is the key of the single panel and KeyItem2 that of the double one, so the kinds of
    // key found tell which keyboard the game built.
    EXPECT_NE(find<KeyItem>(), nullptr);
    EXPECT_EQ(find<KeyItem2>(), nullptr);
}

} // namespace
} // namespace tilvaro

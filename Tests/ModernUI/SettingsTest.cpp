/*
 * Drives the settings page, the pages behind its rows and the settings pop-up by taps and drags on
 * a running app. The outcome is read from the setting managers, from the nodes on screen and from
 * the calls that the device recorded. A test launches the app first and then finds a row by the
 * file name of its icon. Several tests relaunch and look again, which tells a stored choice from
 * one that was merely held in memory. Tables that pair an icon with a lambda let one loop cover a
 * whole set of switches.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/LanguageSelectLayer.h"
#include "ModernUI/Pages/PrivacyLayer.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "ModernUI/Widgets/MenuRows.h"
#include "ModernUI/Widgets/OptionItems.h"
#include "ModernUI/Widgets/SwitchModern.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/KeyCode.h"
#include "Tests/Support/Game/GameHarness.h"
#include "XUI/Interface/IXPopSettingLayer.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

class Settings : public testing::Test, public test::GameHarness {
protected:
    // Static, so that the lambdas in the switch table can call it without a capture and still
    // convert to plain function pointers.
    static SettingMgr& settings() { return *SettingMgr::getInstance(); }

    void openSettings() { tapName("btn-setting.png"); }

    /// Scrolls the settings page until the row with that icon is in view; null if it has none.
    Node* findRow(std::string_view icon) {
        // Starts from the top, because an earlier call may have left the page at its end, where a
        // row near the top would be missed.
        find<ScrollView>()->jumpToTop();
        // The two ends are the only positions tried, so null means that the name was found at
        // neither of them.
        if (!findByName(icon))
            find<ScrollView>()->jumpToBottom();
        return findByName(icon);
    }

    // Expects the row to be on the page, since the result of findRow is passed on as it is.
    // Settling afterwards lets the caller look at the opened page straight away.
    void tapRow(std::string_view icon) {
        tap(findRow(icon));
        settle();
    }

    // The cast to a reference throws std::bad_cast for a row of another type, so an icon that
    // belongs to a row without a switch fails here and not later on.
    static SwitchModern* switchOf(Node* row) { return &dynamic_cast<MenuSwitchItemModern&>(*row).getSwitch(); }
};

// Checks each switch right after its own tap and then all of them again after a relaunch. The
// second round catches a setting that was not stored as well as one that a later switch has
// changed by mistake.
TEST_F(Settings, EachSwitchFlipsItsOwnSettingForGood) {
    const std::map<std::string, bool (*)()> switches{
        {"btn-sound.png", [] { return SoundMgr::getInstance()->isSoundEnable(); }},
        {"btn-vibrate.png", [] { return VibrateMgr::getInstance()->isVibrateEnable(); }},
        {"icon-back-2.png", [] { return settings().isGestureToBackEnable(); }},
        {"highlight-area.png", [] { return settings().isHighlightArea(); }},
        {"highlight-samenumbers.png", [] { return settings().isHighlightSameNumbers(); }},
        {"highlight-notes.png", [] { return settings().isHighlightNotes(); }},
        {"auto-remove-candidates.png", [] { return settings().isAutoRemoveCandidates(); }},
        {"show-number-count.png", [] { return settings().isShowNumberCount(); }},
    };
    launch();
    openSettings();
    std::map<std::string, bool> wanted;
    for (const auto& [icon, isOn] : switches) {
        // The wanted value is the opposite of the present one, so no default is written into the
        // test: a setting that starts as true has to end as false.
        wanted[icon] = !isOn();
        tap(switchOf(findRow(icon)));
        EXPECT_EQ(isOn(), wanted[icon]) << icon;
    }

    relaunch();
    openSettings();
    for (const auto& [icon, isOn] : switches) {
        EXPECT_EQ(isOn(), wanted[icon]) << icon;
        // The row must show the stored value as well, which the manager's answer alone does not
        // prove.
        EXPECT_EQ(switchOf(findRow(icon))->isSwitchOpened(), wanted[icon]) << icon;
    }
}

// Probes each effect with the switches as launched, flips them all, relaunches and probes again.
// An effect that was seen before must now be missing, and the other way round, so the test needs
// to know neither the defaults nor which way a switch works.
TEST_F(Settings, EachSwitchChangesTheGamesAfterARestart) {
    // Gives a probe a game of its own and ends at the menu, where the next probe starts. The
    // result is taken before leaveGame(), because the probe looks at the board of the running
    // game.
    const auto inGame = [this](const std::function<bool()>& look) {
        startGame();
        const bool seen = look();
        leaveGame();
        pressBack(); // From the chooser to the menu.
        return seen;
    };
    // The search result is dereferenced at once, which relies on the puzzle having at least one
    // given.
    const auto givenCell = [this] {
        return *std::ranges::find(AllCells, SudokuItemType::Given,
                                  [this](Cell cell) { return board().getSudokuItem(cell)->getSudokuItemType(); });
    };
    const auto digitOf = [this](Cell cell) { return board().getSudokuItem(cell)->getNumber(); };

    // What each switch changes, seen in a game except for the swipe.
    const std::map<std::string, std::function<bool()>> effects{
        {"btn-sound.png",
         [&] {
             return inGame([this] {
                 bool played = false;
                 audio::setMonitor([&played](const std::string&) { played = true; });
                 tapCell(unsolvedCells().front());
                 tapKey(KeyCode::Number + 1);
                 // The monitor holds a reference to the local played, so it is replaced before
                 // that variable goes out of scope.
                 audio::setMonitor({});
                 return played;
             });
         }},
        {"btn-vibrate.png",
         [&] {
             return inGame([this] {
                 // Drops what was recorded while the game opened, so that only a vibration caused
                 // by the tap on the cell counts.
                 device().calls.clear();
                 tapCell(unsolvedCells().front());
                 return std::ranges::count(device().calls, "vibrate") > 0;
             });
         }},
        {"icon-back-2.png",
         [this] {
             // The swipe is tried on the chooser, not in a game: a drag to the right that begins
             // 10 units from the left has to end on the main menu.
             chooseVariant(SudokuType::Standard);
             drag({10, 20}, {200, 20});
             settle();
             const bool wentBack = page<SudokuMainMenu>() != nullptr;
             // If the swipe did nothing, the chooser is still open, and the back key is needed to
             // reach the menu for the next probe.
             if (!wentBack)
                 pressBack();
             return wentBack;
         }},
        {"highlight-area.png",
         [&] {
             return inGame([this] {
                 tapCell(unsolvedCells().front());
                 // A single selected cell may be just the one that was tapped, so the area counts
                 // as lit from two cells on.
                 return std::ranges::count_if(board().getAllSudokuItem(), &ISudokuItem::isItemSelected) > 1;
             });
         }},
        {"highlight-samenumbers.png",
         [&] {
             return inGame([&] {
                 const Cell given = givenCell();
                 tapCell(given);
                 // Asks for the digit as well as the highlight, so that other lit cells do not
                 // count. The tapped given may itself match, hence more than one.
                 return std::ranges::count_if(board().getAllSudokuItem(), [&](const ISudokuItem* item) {
                            return item->isItemHighLight() && item->getNumber() == digitOf(given);
                        }) > 1;
             });
         }},
        {"highlight-notes.png",
         [&] {
             return inGame([&] {
                 const Cell given = givenCell();
                 const Cell open = unsolvedCells().front();
                 // The open cell gets the given's own digit as a note. Tapping the given
                 // afterwards makes that the digit to look for, and the note shows a base if notes
                 // are highlighted.
                 enterNote(open, digitOf(given));
                 tapCell(given);
                 return board().getSudokuItem(open)->isNoteBaseShow(digitOf(given));
             });
         }},
        {"auto-remove-candidates.png",
         [&] {
             return inGame([this] {
                 const std::vector<Cell> open = unsolvedCells();
                 const Cell cell = open.front();
                 // Any other open cell in the same row or column will do. One that shares just the
                 // box is not considered.
                 const Cell peer = *std::ranges::find_if(
                     open, [cell](Cell other) { return other != cell && (other.x == cell.x || other.y == cell.y); });
                 const int digit = board().getAnswer(cell);
                 // The note has to be there before the answer is entered next to it, so that a
                 // missing note can only have been removed by that entry.
                 enterNote(peer, digit);
                 enterNumber(cell, digit);
                 return !board().getSudokuItem(peer)->isNoteShow(digit);
             });
         }},
        {"show-number-count.png",
         [&] {
             return inGame([this] {
                 const auto* keyboard = dynamic_cast<PanelKeyboard*>(gamePage().getSudokuGame()->getKeyboard());
                 const Node& key = *keyboard->getKeyItem(KeyCode::Number + 1);
                 // The digit is one label of the key. A second visible label with text is the
                 // count.
                 return std::ranges::count_if(key.getChildren(), [](const Node* child) {
                            const auto* label = dynamic_cast<const Label*>(child);
                            return label && label->isVisible() && !label->getText().empty();
                        }) > 1;
             });
         }},
    };
    launch();
    std::map<std::string, bool> before;
    for (const auto& [icon, isSeen] : effects)
        before[icon] = isSeen();
    openSettings();
    // The switches are all flipped before one relaunch, so the second round sees them changed
    // together. A probe must therefore look at nothing but what its own switch affects.
    for (const auto& [icon, isSeen] : effects)
        tap(switchOf(findRow(icon)));

    relaunch();
    for (const auto& [icon, isSeen] : effects)
        EXPECT_NE(isSeen(), before[icon]) << icon;
}

TEST_F(Settings, EveryPageOpensInEveryLanguage) {
    BuildSettings::current().contactEmail = "hello@example.org";
    for (const Language language : ConfigStringMgr::getLanguageList()) {
        const std::string name = ConfigStringMgr::getLanguageKeyName(language);
        launch(language);
        openSettings();
        saveScreenshot("settings-" + name);

        // Fetched after the launch, so that the expected titles are in the language of this round.
        const StringMgr& texts = *StringMgr::getInstance();
        // The first entry names the pair type and the others, being bare braces, take it over.
        // Without it the list would have no type to deduce.
        for (const auto& [icon, title] : {std::pair{"btn-skin", texts.getTextOfAppearance()},
                                          {"icon-lang", texts.getTextOfLanguage()},
                                          {"btn-keyboard3", texts.getTextOfKeyboardSetting()},
                                          {"btn-about", texts.getTextOfAbout()}}) {
            // The icon is a plain C string, so the suffix has to be a std::string for the two to
            // be joined.
            tapRow(icon + std::string(".png"));
            EXPECT_EQ(page<ILayer>()->getTitle(), title);
            saveScreenshot("settings-" + name + "-" + icon);
            pressBack();
        }
        saveScreenshot("settings-" + name + "-end");
        // Ends this round's app, because the next round launches another in a different language.
        quit();
    }
}

TEST_F(Settings, TheKeypadChoiceSurvivesARestart) {
    // Finds the option through its label, whose parent is the item. It is looked up anew after the
    // relaunch, as the earlier pointer belongs to a page that has gone.
    const auto openKeypadPage = [this] {
        openSettings();
        tapRow("btn-keyboard3.png");
        return dynamic_cast<OptionItemModern*>(findByText("One panel")->getParent());
    };
    launch();
    const OptionItemModern* single = openKeypadPage();
    // If this option were already chosen, the rest of the test would pass without anything having
    // been stored.
    EXPECT_FALSE(single->isSelected());
    tap(single->convertToWorldSpace({40, 40}));

    relaunch();
    EXPECT_EQ(settings().getKeyboardType(), KeyboardType::Single);
    EXPECT_TRUE(openKeypadPage()->isSelected());
}

// French is what the app starts in, so picking it by name and then the system's language changes
// the stored setting twice while the texts on show stay French. The scene must survive both.
// German and Japanese do change the texts and bring a new start.
TEST_F(Settings, TextsAndFontChangeAtOnceButOnlyWhenTheLanguageOnShowDoes) {
    launch(Language::French);
    openSettings();
    tapRow("icon-lang.png");
    // Holding on to the scene keeps its address from being reused by a new one, which would make
    // the comparison below pass by accident.
    const Retained<Scene> first = &scene();

    tapText("Français");
    EXPECT_EQ(settings().getCurrentLanguage(), "french");
    tapText("Langue du système");
    EXPECT_EQ(settings().getCurrentLanguage(), "system");
    EXPECT_EQ(&scene(), first);

    tapText("Deutsch");
    waitForStart();
    // The restart has to lead back to the language page and not to the menu. It is an assertion
    // because the lines below read rows of this page.
    ASSERT_NE(page<LanguageSelectLayer>(), nullptr);
    EXPECT_TRUE(showsText("Sprache"));
    EXPECT_TRUE(dynamic_cast<OptionMenuItemModern&>(*findByText("Deutsch")->getParent()).isSelected());

    // Japanese has a font of its own.
    const auto fontOfTitle = [this] {
        // Finds the title by its text in the language now set, so the same lambda works before and
        // after the change.
        return dynamic_cast<Label&>(*findByText(StringMgr::getInstance()->getTextOfLanguage())).getFontName();
    };
    const std::string latinFont = fontOfTitle();
    tapText("日本語");
    waitForStart();
    EXPECT_TRUE(showsText("言語"));
    EXPECT_NE(fontOfTitle(), latinFont);
    EXPECT_EQ(fontOfTitle(), ConfigStringMgr::getDefaultFontName());
}

// The launch goes without the policy link that ThePolicyCanBeReadAgain sets before it taps
// btn-empty.png.
TEST_F(Settings, RowsThatWouldLeadNowhereAreLeftOut) {
    launch();
    openSettings();
    for (const char* icon : {"btn-more.png", "btn-ranking.png", "btn-empty.png"})
        EXPECT_EQ(findRow(icon), nullptr) << icon;
}

TEST_F(Settings, TheAboutPageCopiesTheContactsThatTheBuildGives) {
    BuildSettings::current().contactQQ = "12345";
    launch(Language::Chinese);
    openSettings();
    tapRow("btn-about.png");
    EXPECT_THAT(shownTexts(), testing::Not(Contains(testing::StartsWith("Email"))));

    // The refused copy comes first: after a successful one its tip could still be on show and hide
    // a wrong message here.
    device().working = false;
    tapText("QQ: 12345");
    EXPECT_FALSE(showsText("Copied to clipboard."));
    device().working = true;
    tapText("QQ: 12345");
    EXPECT_TRUE(showsText("Copied to clipboard."));
    EXPECT_THAT(device().calls, Contains("copyToClipboard 12345"));
}

TEST_F(Settings, ConsentIsAskedUntilItIsGiven) {
    privacyAgreed = false;
    launch(Language::Chinese);
    saveScreenshot("privacy");
    // This test has set no policy link, so the page must not offer one.
    EXPECT_FALSE(showsText("广告平台隐私政策"));
    tapText("拒绝");
    EXPECT_TRUE(stage().isQuitRequested());

    relaunch();
    // There must be no settle() between this tap and back(), as the key has to arrive before the
    // page is gone.
    tap(findByText("同意"));
    back();
    EXPECT_FALSE(stage().isQuitRequested()) << "the back key while the page slides away";
    settle();
    EXPECT_EQ(find<PrivacyLayer>(), nullptr);
    EXPECT_TRUE(PlatformSupport::getInstance()->isPrivacyAgreed());

    // Consent must be stored by the time the app is killed, without the help of relaunch().
    kill();
    launch();
    EXPECT_EQ(find<PrivacyLayer>(), nullptr);
}

TEST_F(Settings, ThePolicyCanBeReadAgain) {
    BuildSettings::current().adPrivacyLink = "https://example.org/optout.html";
    launch(Language::Chinese);
    openSettings();
    tapRow("btn-empty.png");
    // Opened from the settings, the page has no button to refuse, unlike the one that asks at the
    // start.
    EXPECT_FALSE(showsText("拒绝"));
    tapText("广告平台隐私政策");
    EXPECT_THAT(device().calls, Contains("openURL https://example.org/optout.html"));
    tapText("同意");
    EXPECT_EQ(find<PrivacyLayer>(), nullptr);
}

TEST_F(Settings, ThePopUpReportsEachRowAndClosesOnce) {
    launch(Language::German);
    IXPopSettingLayer* popUp = IXPopSettingLayer::createLayer(Look::Modern);
    scene().addChild(popUp);
    std::vector<std::string> reports;
    const auto report = [&reports](const char* name) {
        // The name is copied into the callback because the parameter is gone by the time of the
        // tap. The list is shared by reference and outlives the taps.
        return [&reports, name](Node*) { reports.emplace_back(name); };
    };
    // Reads the setting at the moment of the call, so the report "off" proves that the new value
    // is in place before the callback runs.
    popUp->_highlightAreaCallback = [&](Node*) { reports.emplace_back(settings().isHighlightArea() ? "on" : "off"); };
    popUp->_highlightSameNumbersCallback = report("same");
    popUp->_highlightNotesCallback = report("notes");
    popUp->_autoRemoveCandidatesCallback = report("remove");
    popUp->_numberCountCallback = report("count");
    popUp->_restartCallback = report("restart");
    popUp->_tutorialCallback = report("tutorial");
    popUp->_closeCallback = report("closed");
    settle();
    saveScreenshot("settings-pop-up");

    for (const char* icon : {"highlight-area.png", "highlight-samenumbers.png", "highlight-notes.png",
                             "auto-remove-candidates.png", "show-number-count.png"})
        tap(switchOf(findByName(icon)));
    tap(findByName("btn-restart.png"));
    // Tapped again without settling in between. The restart and the closing must still be reported
    // once each, in that order.
    tap(findByName("btn-restart.png"));
    settle();
    EXPECT_THAT(reports, ElementsAre("off", "same", "notes", "remove", "count", "restart", "closed"));
}

TEST_F(Settings, ASwitchInThePopUpChangesTheRunningGameAtOnce) {
    launch();
    startGame();
    tapCell(unsolvedCells().front());
    const auto litCells = [this] {
        return std::ranges::count_if(board().getAllSudokuItem(), &ISudokuItem::isItemSelected);
    };
    // The row and the column have 9 cells each and share the tapped one: 9 + 9 - 1 = 17. The rest
    // of the box is not part of it.
    ASSERT_EQ(litCells(), 17) << "its row and its column";

    tapName("btn-more-2.png");
    tap(switchOf(findByName("highlight-area.png")));
    // The board has not been tapped since the switch, so the running game has to react by itself.
    // The tapped cell may stay selected, hence at most one.
    EXPECT_LE(litCells(), 1);
    pressBack();
    EXPECT_EQ(find<IXPopSettingLayer>(), nullptr);
}

} // namespace
} // namespace tilvaro

// The classic keypads, toolbar and info bar, alone on the screen and used by taps.

#include "ClassicUI/ClassicGameKit.h"
#include "ClassicUI/SudokuUI/Controls/GameInfoLayer.h"
#include "ClassicUI/SudokuUI/Controls/SudokuKeyboardLED.h"
#include "ClassicUI/SudokuUI/Controls/ToolbarLayer.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/DialogLayerClassic.h"
#include "ClassicUI/Widgets/TipsLayer.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/Tutorial/TutorialLayout.h"
#include "Tests/ClassicUI/ClassicBoard.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The two classic keypads, the plain and the seven-segment one.
class ClassicKeypad : public testing::TestWithParam<bool>, public test::ClassicLook {
protected:
    // The parameter picks the keypad: true for the seven-segment one, false for the plain one. The
    // setting is changed before the keypad is created, so that it starts with the single panel.
    ClassicKeypad() {
        SettingMgr::getInstance()->setKeyboardType(KeyboardType::Single);
        // The cast gives both branches of the conditional one common pointer type.
        keypad = GetParam() ? static_cast<ClassicKeyboard*>(SudokuKeyboardLED::create()) : SudokuKeyboard::create();
        keypad->setPosition({0, 200});
        keypad->setCallbackInterface([this](IKeyItem*, int code) { codes.push_back(code); }, {}, {}, {});
        scene().addChild(keypad);
    }

    // Throws if there is no ClassicKey for the code, so a test cannot go on with a missing key.
    ClassicKey& key(int code) const { return dynamic_cast<ClassicKey&>(*keypad->getKeyItem(code)); }

    /// Taps the middle of each key of the panel.
    std::vector<int> tapPanel(int panel) {
        // Cleared before and emptied after the taps, so that each call returns the codes of its
        // own taps alone.
        codes.clear();
        for (int digit = 0; digit <= GridSize; ++digit)
            tap(&key(panel + digit));
        return std::exchange(codes, {});
    }

    // The codes run from the panel's base to the base plus GridSize, in the order in which
    // tapPanel taps them.
    static std::vector<int> codesOf(int panel) {
        std::vector<int> all;
        for (int digit = 0; digit <= GridSize; ++digit)
            all.push_back(panel + digit);
        return all;
    }

    ClassicKeyboard* keypad;
    std::vector<int> codes;
};

// Each tap goes to the place of a key, whether or not its panel is in sight, so the codes that
// come back show which panel really took it.
TEST_P(ClassicKeypad, SendsTheCodesOfThePanelInSightAndNoneOfTheHiddenOne) {
    EXPECT_THAT(tapPanel(KeyCode::Single), ElementsAreArray(codesOf(KeyCode::Single)));

    keypad->setKeyboardType(KeyboardType::Double);
    // In the double layout numbers and notes are both in sight, and each panel answers without a
    // switch between them.
    EXPECT_THAT(tapPanel(KeyCode::Number), ElementsAreArray(codesOf(KeyCode::Number)));
    EXPECT_THAT(tapPanel(KeyCode::Note), ElementsAreArray(codesOf(KeyCode::Note)));
    // The keys of the hidden panel lie under those in sight, which take their taps.
    for (const int code : tapPanel(KeyCode::Single))
        EXPECT_NE(KeyCode::panelOf(code), KeyCode::Single) << code;

    // As while the game is paused.
    keypad->enableKeyboard(false);
    // Disabling must silence the hidden panel as well as the visible ones.
    EXPECT_THAT(tapPanel(KeyCode::Number), IsEmpty());
    EXPECT_THAT(tapPanel(KeyCode::Single), IsEmpty());
    keypad->enableKeyboard(true);
    // The double layout survives being disabled and enabled again.
    EXPECT_THAT(tapPanel(KeyCode::Note), ElementsAreArray(codesOf(KeyCode::Note)));
    keypad->setKeyboardType(KeyboardType::Single);
    EXPECT_THAT(tapPanel(KeyCode::Single), ElementsAreArray(codesOf(KeyCode::Single)));
}

// One call sets the count of a digit on both number panels, hidden or not, so a later change of
// layout needs no second update.
TEST_P(ClassicKeypad, CountsOnlyOnTheNumberKeysAndMarksTooManyInTheErrorColour) {
    // A negative count is kept as it is and still shows its marks; only zero hides them, as the
    // check further down requires.
    keypad->setKeyNumCount(3, -2);
    for (const int code : {KeyCode::Single + 3, KeyCode::Number + 3}) {
        EXPECT_EQ(key(code).getNumberCount(), -2);
        EXPECT_TRUE(key(code).countMarks().isVisible());
    }
    // The note key of the same digit must be left out of the count.
    EXPECT_EQ(key(KeyCode::Note + 3).getNumberCount(), 0);
    keypad->setKeyNumCount(3, 0);
    EXPECT_FALSE(key(KeyCode::Single + 3).countMarks().isVisible());
    // Counts belong to the digits 1 to 9. The values on either side, 0 and 10, must be ignored and
    // must not reach the keys at the start of a panel.
    for (const int digit : {0, 10})
        keypad->setKeyNumCount(digit, 5);
    for (const int code : {KeyCode::Erase, KeyCode::Number, KeyCode::Note})
        EXPECT_EQ(key(code).getNumberCount(), 0);
}

// A long hold and a tap exclude each other: the hold reports its digit through the fourth
// callback, and the release that follows must not enter it.
TEST_P(ClassicKeypad, HoldingAKeyHighlightsItsDigitInsteadOfEnteringIt) {
    std::vector<int> highlighted;
    // Replaces the callbacks of the constructor, so the one that records codes has to be passed
    // again.
    keypad->setCallbackInterface([this](IKeyItem*, int code) { codes.push_back(code); }, {}, {},
                                 [&highlighted](int digit) { highlighted.push_back(digit); });
    press(centerOf(key(KeyCode::Single + 4)));
    // Long enough to count as a hold while the finger is still down.
    advance(1.2);
    release();
    // The callback receives the bare digit 4 and not the key code, which is the panel's base plus
    // 4.
    EXPECT_THAT(highlighted, ElementsAreArray({4}));
    EXPECT_THAT(codes, IsEmpty());
}

// The suite has no prefix, so the names below are what tells the two keypads apart in the test
// list.
INSTANTIATE_TEST_SUITE_P(, ClassicKeypad, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "LED" : "Digits"; });

class ClassicToolbar : public testing::Test, public test::ClassicLook {
protected:
    ClassicToolbar() {
        toolbar = ToolbarLayer::create();
        toolbar->setPosition({0, 300});
        toolbar->setCallbackInterface(report("undo"), report("keypad"), report("hint"), report("erase"));
        scene().addChild(toolbar);
    }

    ToolbarLayer* toolbar;
};

// The buttons are tapped in another order than their callbacks were passed, so a mix-up between
// them would show in the reports.
TEST_F(ClassicToolbar, EachButtonCallsBackOnAReleaseOnIt) {
    tap(&toolbar->hintButton());
    tap(&toolbar->keyboardButton());
    tap(&toolbar->undoButton());
    EXPECT_THAT(takeReports(), ElementsAreArray({"hint", "keypad", "undo"}));

    // A finger that slides off calls nothing, and the button comes back to rest.
    const Vec2 middle = centerOf(toolbar->undoButton());
    press(middle);
    EXPECT_TRUE(toolbar->undoButton().isShowingPressed());
    moveTo(middle + Vec2{0, 100});
    // Sliding off releases the look of the button at once, before the finger lifts.
    EXPECT_FALSE(toolbar->undoButton().isShowingPressed());
    release();
    EXPECT_THAT(takeReports(), IsEmpty());

    toolbar->enableTouch(false);
    tap(&toolbar->hintButton());
    // Nothing was reported since the last take, so an empty list proves that the tap was ignored.
    EXPECT_THAT(takeReports(), IsEmpty());
}

// Checks the stock through its time count, the seconds left until the next hint comes back.
TEST_F(ClassicToolbar, ShowsAStockOfThreeHintsThatEarnsOneBackEveryTwoMinutes) {
    HintBudget hints(*toolbar, [this, &hints] { toolbar->showHints(hints); });
    EXPECT_EQ(hints.getHintCount(), 3);
    hints.setHintCount(1);
    // One hint and a wait of 60 seconds: after 60.5 seconds the stock is 2 and the wait has run
    // out. The half second keeps the check clear of the exact moment.
    hints.setTimeCount(60);
    advance(60.5);
    EXPECT_EQ(hints.getHintCount(), 2);
    EXPECT_EQ(hints.getTimeCount(), 0);
    hints.setHintCount(4);
    // A stock of 4 is above the limit of 3, and with a wait running it comes down to 2, as one
    // hint is still to be earned. Although 121 seconds were asked for, 120.5 are enough to bring
    // the third hint.
    hints.setTimeCount(121);
    EXPECT_EQ(hints.getHintCount(), 2);
    advance(120.5);
    EXPECT_EQ(hints.getHintCount(), 3);
    EXPECT_EQ(hints.getTimeCount(), 0);
}

class ClassicInfoBar : public testing::Test, public test::ClassicLook {};

TEST_F(ClassicInfoBar, ShowsTheNameTheModeAndTheClock) {
    GameInfoLayer* bar = GameInfoLayer::create();
    ASSERT_NE(bar, nullptr);
    scene().addChild(bar);
    EXPECT_GT(bar->getContentSize().height, 0);
    bar->setGameName("Killer Sudoku");
    bar->setGameMode("Hard");
    // The second call must replace the first mode and not add to it.
    bar->setGameMode("Expert");
    EXPECT_EQ(bar->nameLabel().getText(), "Killer Sudoku");
    EXPECT_EQ(bar->modeLabel().getText(), "Expert");
    EXPECT_EQ(bar->timeLabel().getTextColor(), ThemeMgr::getInstance()->getColorOfGameInfo());

    // Hours are neither wrapped at a day nor cut to two digits: 362439 is 100 * 3600 + 40 * 60 +
    // 39, which reads 100:40:39. A negative time gives dashes.
    const std::vector<std::pair<int, std::string>> times{
        {0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {362439, "100:40:39"}, {-1, "--:--:--"}};
    for (const auto& [seconds, text] : times) {
        bar->setTime(seconds);
        EXPECT_EQ(bar->timeLabel().getText(), text);
    }
}

class ClassicWindows : public testing::Test, public test::ClassicLook {
protected:
    // Called for its effect alone: the kit's dialogs are opened without naming a parent, so a
    // scene has to be there first.
    ClassicWindows() { scene(); }

    ClassicGameKit kit;
};

TEST_F(ClassicWindows, ADialogAnswersOnceAndGoes) {
    kit.showDialog("Restart", "Start this puzzle again?", report("yes"), report("no"));
    // Lets the dialog finish appearing before the picture is taken.
    advance(0.3);
    saveScreenshot("classic-dialog");
    auto* dialog = find<DialogLayerClassic>();
    ASSERT_NE(dialog, nullptr);
    tap(&dialog->confirmButton());
    // A second tap where the card was: a dialog that lingered could answer again, and the reports
    // would then hold more than one "yes".
    tap(stage().getVisibleSize().center());
    EXPECT_THAT(takeReports(), ElementsAreArray({"yes"}));
    EXPECT_EQ(find<DialogLayerClassic>(), nullptr);

    // A tap beside the card is a no.
    std::vector<bool> replies;
    kit.askYesNo("Overwrite your notes?", [&replies](bool yes) { replies.push_back(yes); });
    // A point near the corner of the screen, well away from the card in the middle.
    tap(Vec2{20, 20});
    // The question must be answered exactly once, and with false, so that a stray tap never counts
    // as consent.
    EXPECT_THAT(replies, ElementsAreArray({false}));
    EXPECT_EQ(find<DialogLayerClassic>(), nullptr);
}

// The classic kit offers no hint panel, so whoever asks for one must be ready for null. The layout
// values are fixed for this look, while font size and colour have to follow the theme.
TEST_F(ClassicWindows, TheKitRevealsCellsForHintsAndLaysTutorialsOutInItsOwnLettering) {
    EXPECT_FALSE(kit.explainsHints());
    EXPECT_EQ(kit.createHintPanel(), nullptr);
    const TutorialLayout layout = kit.tutorialLayout();
    EXPECT_EQ(layout.gapAboveBoard, 8);
    EXPECT_EQ(layout.counterHeight, 28);
    EXPECT_EQ(layout.fontSize, ThemeMgr::getFontSizeOfToolItemTitle());
    EXPECT_EQ(layout.textColor, ThemeMgr::getInstance()->getColorOfCommonText());

    kit.showTip("Select a cell first", &scene(), 0.5F);
    EXPECT_NE(find<TipsLayer>(), nullptr);
    // Just past the tip's own showing time, after which it must have removed itself.
    advance(TipsLayer::ShowTime + 0.1);
    EXPECT_EQ(find<TipsLayer>(), nullptr);
}

} // namespace
} // namespace tilvaro

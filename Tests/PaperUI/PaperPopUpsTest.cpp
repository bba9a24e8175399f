/*
 * Plays the program in the paper look and checks the windows that open over the menu and the game:
 * dialogs, tips, the difficulty sheet, the loading screen and the tutorial. A test launches,
 * chooses the look and mostly starts a game, then acts through taps, drags and the back key and
 * asks the scene which window is there. Tests with a language parameter run in English and again
 * in German, because the length of the words decides whether a text fits. References and pointers
 * to windows point into the live scene, so they are read before the step that takes the window
 * away.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Clock.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Controls/XUIBase.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/Windows/IXDialogLayer.h"
#include "PaperUI/Windows/IXLoadingUI.h"
#include "PaperUI/Windows/IXMessageBoxInPage.h"
#include "PaperUI/Windows/IXPopWindow.h"
#include "PaperUI/Windows/IXTipLayer.h"
#include "PaperUI/Windows/IXTutorialLayer.h"
#include "PaperUI/Windows/IXWindow.h"
#include "SharedUI/RuledText.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"
#include "SudokuUI/Tutorial/ITutorial.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;

// Expected words are looked up here and not written out, so the same check holds in English and in
// German.
const StringMgr& texts() {
    return *StringMgr::getInstance();
}

// Google Test builds a new fixture for each test, so the harness, and the game in it, starts
// afresh each time.
class PaperPopUps : public testing::Test, public test::GameHarness {
protected:
    // The order matters: the look is chosen in the launched program, and before the game starts,
    // so that the game opens in paper. Tests that need the main menu or the loading screen take
    // these steps singly and stop earlier.
    void startPaperGame(Language language = Language::English, SudokuType type = SudokuType::Standard) {
        launch(language);
        chooseLook(Look::Paper);
        startGame(type);
    }

    /// The rows of the game's pop-up menu, by their icons.
    void tapMenuRow(std::string_view icon) {
        tapName("UI/paper/icon-menu.png");
        tapName(icon);
    }

    /// Taps the mode text at the left of the info bar, which names the difficulty.
    void tapModeText() {
        // Finds the label by the name of the easy level, so this works only in a game started at
        // that level.
        const Node* mode = findByText(texts().getDifficultyName(SudokuDifficulty::Easy));
        // A fatal assertion leaves only this helper; the calling test runs on and fails at its
        // next wait or check.
        ASSERT_TRUE(mode);
        // The point lies 10 units from the label's left edge at half its height, and is turned
        // into world coordinates so that it holds wherever the bar stands.
        tap(mode->convertToWorldSpace({10, mode->getContentSize().height / 2}));
        settle();
    }

    /// Taps next until the tutorial closes, checking that the text of every page fits.
    void readToTheEnd(const std::string& name) {
        // The tutorial must be there already, as its pointer is followed unchecked. The page count
        // is read once, up front: the last tap closes the layer, and the loop condition is
        // evaluated once more after that.
        ITutorial& tutorial = *waitFor<IXTutorialLayer>().tutorial();
        const int pageCount = tutorial.getPageCount();
        for (int number = 1; number <= pageCount; ++number) {
            SCOPED_TRACE(name + ", page " + std::to_string(number));
            // Pages count from 0 and `number` from 1, so page 3 must have index 2. A tap that did
            // not turn the page stops the reading here.
            ASSERT_EQ(tutorial.getCurPageIndex(), number - 1);
            const auto* text = dynamic_cast<Label*>(findByName("Text_page"));
            ASSERT_TRUE(text);
            EXPECT_EQ(text->getTextColor(), colors::Black);
            // Compares the height the wrapped text needs with the height of its box; a longer
            // translation fails here and is printed.
            EXPECT_LE(text->getTextSize().height, text->getContentSize().height) << text->getText();
            if (number == pageCount || number == 1)
                saveScreenshot("paper-tutorial-" + name + "-" + std::to_string(number));
            // The last page offers Back in place of Next. With four pages, Next is tapped on 1 to
            // 3 and Back on 4; a single page is closed by Back at once.
            tap(findByText(number < pageCount ? texts().getTextOfNext() : texts().getTextOfBack()));
        }
        settle();
        EXPECT_FALSE(find<IXTutorialLayer>());
    }
};

// Adds the language to the fixture. Tests that do not depend on the words use the base class and
// run once.
class PaperPopUpsIn : public PaperPopUps, public testing::WithParamInterface<Language> {};

// The language's key becomes the end of each test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(TwoLanguages, PaperPopUpsIn, testing::Values(Language::English, Language::German),
                         [](const auto& test) { return ConfigStringMgr::getLanguageKeyName(test.param); });

TEST_P(PaperPopUpsIn, RestartAsksInAPaperDialogWhichCancelsUnlessConfirmed) {
    startPaperGame(GetParam());
    const std::string language = ConfigStringMgr::getLanguageKeyName(GetParam());
    const Cell cell = unsolvedCells().front();
    // The entry makes a restart visible: on an untouched board the states after restarting would
    // equal the snapshot, and the last comparison could tell nothing.
    enterNumber(cell, board().getAnswer(cell));
    const auto entered = board().getCellStates();

    const std::vector<std::function<void()>> ways{
        [&] { tapText(texts().getTextOfCancel()); },
        [&] { pressBack(); },
        [&] {
            // A touch outside the dialog's window, low on the screen, as y counts up from the
            // bottom.
            tap(Vec2{375, 100});
        },
    };
    // The ways are tried one after another in the same game, so each pass also shows that the
    // dialog opens again after the last cancel. The board must match the snapshot every time.
    for (const auto& cancel : ways) {
        tapMenuRow("btn-restart.png");
        const IXDialogLayer& dialog = waitFor<IXDialogLayer>();
        EXPECT_EQ(dialog.title().getText(), texts().getTextOfRestart());
        EXPECT_EQ(dialog.content().getText(), texts().getTextOfRestartConfirmTitle());
        EXPECT_LE(dialog.content().getTextSize().height, dialog.content().getContentSize().height);
        saveScreenshot("paper-dialog-" + language);
        cancel();
        EXPECT_FALSE(find<IXDialogLayer>());
        EXPECT_EQ(board().getCellStates(), entered);
    }

    tapMenuRow("btn-restart.png");
    confirm();
    EXPECT_FALSE(find<IXDialogLayer>());
    EXPECT_NE(board().getCellStates(), entered) << "restarted";
    // Leaving asks in paper too.
    pressBack();
    EXPECT_EQ(waitFor<IXDialogLayer>().title().getText(), texts().getTextOfExitGame());
    saveScreenshot("paper-dialog-leave-" + language);
    confirm();
    EXPECT_FALSE(page<IGamePage>());
}

TEST_P(PaperPopUpsIn, TheMainMenuAsksInAPaperDialogBeforeTheProgramEnds) {
    launch(GetParam());
    chooseLook(Look::Paper);
    pressBack();
    const IXDialogLayer& dialog = waitFor<IXDialogLayer>();
    EXPECT_EQ(dialog.title().getText(), texts().getTextOfExitGame());
    EXPECT_EQ(dialog.content().getText(), texts().getTextOfExitConfirmTitle());
    saveScreenshot("paper-dialog-quit-" + ConfigStringMgr::getLanguageKeyName(GetParam()));
    // Back in the open dialog counts as cancelling, so the first round must leave no request to
    // quit; only the second, confirmed, makes one.
    pressBack();
    EXPECT_FALSE(find<IXDialogLayer>());
    EXPECT_FALSE(stage().isQuitRequested());

    pressBack();
    confirm();
    EXPECT_TRUE(stage().isQuitRequested());
}

TEST_P(PaperPopUpsIn, TheGamesTipsArePaper) {
    // Here a hint reveals the selected cell.
    startPaperGame(GetParam(), SudokuType::X);
    const std::string language = ConfigStringMgr::getLanguageKeyName(GetParam());
    // No cell has been selected yet, so the hint has nothing to reveal and answers with a tip.
    tapTool(texts().getTextOfHint());
    const IXTipLayer* tip = find<IXTipLayer>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->label().getText(), texts().getTextOfTipSelectItemFirst());
    advance(0.3);
    EXPECT_LE(tip->label().getBoundingBox().size.width, stage().getVisibleSize().width);
    saveScreenshot("paper-tip-" + language);
    // With the 0.3 seconds above, 1.4 seconds have been advanced since the tip was read. It is
    // gone by then, so `tip` must not be used below.
    advance(1.1);
    EXPECT_FALSE(find<IXTipLayer>()) << "it goes by itself";

    solve();
    // The tip may come some frames after the last digit, so it is waited for; the assertion also
    // guards the pointer followed on the next line.
    ASSERT_TRUE(runUntil([this] { return find<IXTipLayer>() != nullptr; }));
    EXPECT_EQ(find<IXTipLayer>()->label().getText(), texts().getTextOfGameCompleted());
    advance(0.3);
    saveScreenshot("paper-tip-solved-" + language);
}

TEST_P(PaperPopUpsIn, TheDifficultyIsExplainedOnRuledPaperThatGrowsWithItsText) {
    startPaperGame(GetParam());
    const std::string language = ConfigStringMgr::getLanguageKeyName(GetParam());
    tapModeText();
    const IXMessageBoxInPage& easy = waitFor<IXMessageBoxInPage>();
    const std::vector<Label*>& paragraphs = easy.text().getParagraphs();
    // One description and four technique names; the first and the last of the names are compared
    // below, at indices 1 and 4.
    ASSERT_EQ(paragraphs.size(), 5U);
    EXPECT_EQ(paragraphs[0]->getText(), texts().getTextOfDifficultyDesc(SudokuDifficulty::Easy));
    const HintString& names = *HintString::getInstance();
    EXPECT_EQ(paragraphs[1]->getText(), "● " + names.getSudokuSkillName(SudokuSkillType::NakedSingle));
    EXPECT_EQ(paragraphs[4]->getText(), "● " + names.getSudokuSkillName(SudokuSkillType::HiddenSingleInBox));
    // Each line of a wrapped paragraph has its own rule, so the next paragraph starts below the last of them.
    float top = paragraphs[0]->getBoundingBox().maxY();
    // The first pass compares the top paragraph with itself and sets the start. As y counts
    // upward, the expected edge then falls by a rule for each line: after a paragraph of three
    // lines the next must start 3 * LineHeight lower.
    for (const Label* paragraph : paragraphs) {
        EXPECT_FLOAT_EQ(paragraph->getBoundingBox().maxY(), top) << paragraph->getText();
        EXPECT_EQ(paragraph->getFontName(), FontMgrPaper::TextFont);
        top -= static_cast<float>(paragraph->getLineCount()) * RuledText::LineHeight;
    }
    const float margins = IXMessageBoxInPage::TitleHeight + 120;
    // The sheet is as tall as its text and margins, but at least 40% of the screen. On a screen
    // 1000 high, 350 of text and margins still gives 400, while 500 gives 500.
    EXPECT_FLOAT_EQ(easy.window().getSheetHeight(),
                    std::max(0.4F * stage().getVisibleSize().height, easy.text().getTextHeight() + margins));
    saveScreenshot("paper-difficulty-" + language);
    pressBack();
    EXPECT_FALSE(find<IXMessageBoxInPage>());

    // Called directly, because the running game is an easy one and its mode text would explain
    // that level.
    XUIBase::showDifficultyInfo(SudokuType::Standard, SudokuGameMode::Practise, SudokuDifficulty::Expert);
    const IXMessageBoxInPage& expert = waitFor<IXMessageBoxInPage>();
    EXPECT_EQ(expert.text().getParagraphs().size(), 64U);
    EXPECT_FLOAT_EQ(expert.window().getSheetHeight(), stage().getSafeArea().maxY()) << "up to the top, then it scrolls";
    // The sheet has stopped growing, so the text inside must be taller than the part that shows;
    // otherwise there would be nothing to scroll.
    EXPECT_GT(expert.text().getInnerSize().height, expert.text().getContentSize().height);
    saveScreenshot("paper-difficulty-expert-" + language);
    tap(Vec2{375, stage().getVisibleSize().height - 30});
    EXPECT_TRUE(find<IXMessageBoxInPage>()) << "a tap on it leaves it open";
    // Pulling the sheet down by its top strip closes it, where the tap at the same point did not.
    drag({375, stage().getVisibleSize().height - 30}, {375, 500});
    settle();
    EXPECT_FALSE(find<IXMessageBoxInPage>());

    // Only ordinary standard games are graded by technique.
    XUIBase::showDifficultyInfo(SudokuType::Killer, SudokuGameMode::Practise, SudokuDifficulty::Easy);
    XUIBase::showDifficultyInfo(SudokuType::Standard, SudokuGameMode::Training, SudokuDifficulty::Easy);
    // Gives a window opened by either call a frame to appear before its absence is checked.
    step();
    EXPECT_FALSE(find<IXMessageBoxInPage>());
}

TEST_P(PaperPopUpsIn, TheLoadingScreenShowsEachDigitOnceForHalfASecondAtLeast) {
    launch(GetParam());
    chooseLook(Look::Paper);
    // These steps are taken singly so that the test can look at the screen between the tap on the
    // level and the finished game.
    chooseVariant(SudokuType::Standard);
    const std::string language = ConfigStringMgr::getLanguageKeyName(GetParam());
    tap(findByText(texts().getDifficultyName(SudokuDifficulty::Easy)));
    // Both time checks below count from this tap, not from the moment the loading screen is first
    // seen.
    const double start = now();
    ASSERT_TRUE(runUntil([this] { return find<IXLoadingUI>() != nullptr; }));
    const IXLoadingUI* loading = find<IXLoadingUI>();
    std::vector<std::string> digits;
    for (const Label* digit : loading->digits())
        digits.push_back(digit->getText());
    // The digits may stand in any order, so they are sorted first; a missing or doubled digit
    // still spoils the comparison.
    std::ranges::sort(digits);
    EXPECT_THAT(digits, ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
    // The time spent waiting for the screen is taken off, so the clock stands one SlideTime after
    // the tap.
    advance(SlideTime - (now() - start)); // The page has slid in.
    ASSERT_TRUE(find<IXLoadingUI>());
    saveScreenshot("paper-loading-" + language);

    ASSERT_TRUE(runUntil([this] { return !find<IXLoadingUI>(); }));
    EXPECT_GE(now() - start, 0.5);
    waitForGame();
    EXPECT_TRUE(logLines().empty());
}

TEST_P(PaperPopUpsIn, TheTutorialOfEveryVariantIsPagedToItsEndInPaper) {
    startPaperGame(GetParam());
    const std::string language = ConfigStringMgr::getLanguageKeyName(GetParam());
    // The first tutorial is opened as a player would, from the menu; the others are opened through
    // the look's pages, without starting a game of each variant.
    tapMenuRow("btn-tutorial-2.png");
    readToTheEnd(language + "-" + ConfigStringMgr::getSudokuID(SudokuType::Standard));

    for (const SudokuType type : ConfigStringMgr::getFullGameList()) {
        kits::pages(Look::Paper)->openTutorial(dynamic_cast<Node&>(gamePage()), type);
        const IXTutorialLayer& page = waitFor<IXTutorialLayer>();
        // readToTheEnd follows this pointer without a check of its own.
        ASSERT_TRUE(page.tutorial());
        EXPECT_TRUE(showsText(texts().getSudokuName(type)));
        readToTheEnd(language + "-" + ConfigStringMgr::getSudokuID(type));
        // A fatal failure in readToTheEnd returns only to here and may leave its tutorial open,
        // which would upset the variants after it.
        if (HasFailure())
            break;
    }
    EXPECT_TRUE(logLines().empty());
}

TEST_F(PaperPopUps, ATutorialPageTurnsBackAndClosesByItsWindow) {
    startPaperGame();
    kits::pages(Look::Paper)->openTutorial(dynamic_cast<Node&>(gamePage()), SudokuType::X);
    IXTutorialLayer& page = waitFor<IXTutorialLayer>();
    const ITutorial& tutorial = *page.tutorial();
    // The opacity belongs to the button around the label, so the parent is taken. The same node is
    // read again after turning pages, so the button has to last as long as the layer.
    const Node* previous = findByText(texts().getTextOfPrev())->getParent();
    EXPECT_EQ(previous->getOpacity(), 51) << "nothing before the first page";
    tapText(texts().getTextOfPrev());
    EXPECT_EQ(tutorial.getCurPageIndex(), 0);
    // Stops on the last page without closing it: with four pages it taps at indices 0, 1 and 2 and
    // ends at 3.
    while (tutorial.getCurPageIndex() + 1 < tutorial.getPageCount())
        tapText(texts().getTextOfNext());
    EXPECT_FALSE(showsText(texts().getTextOfNext()));
    tapText(texts().getTextOfPrev());
    EXPECT_TRUE(showsText(texts().getTextOfNext())) << "back from the last page";
    EXPECT_EQ(previous->getOpacity(), 255);

    pressBack();
    EXPECT_FALSE(find<IXTutorialLayer>());
    const Cell cell = unsolvedCells().front();
    enterNumber(cell, board().getAnswer(cell));
    EXPECT_EQ(board().getSudokuItem(cell)->getNumber(), board().getAnswer(cell)) << "the game takes taps again";
}

TEST_F(PaperPopUps, AQuestionIsAnsweredOnceWhicheverWayAndTheDialogGoes) {
    startPaperGame();
    std::vector<std::string> answers;
    // The callback writes into `answers` by reference, so the list must outlive the dialogs. The
    // pointer returned is good until its dialog is removed from the scene.
    const auto ask = [&] {
        kits::game(Look::Paper)->askYesNo("Fill?", [&](bool yes) { answers.push_back(yes ? "yes" : "no"); });
        return &waitFor<IXDialogLayer>();
    };
    ask();
    EXPECT_TRUE(showsText(texts().getTextOfYes()));
    tapText(texts().getTextOfYes());
    IXDialogLayer* dialog = ask();
    // onBack takes a reference to a bool, which a plain `false` may not bind to. The temporary
    // owner lives to the end of the statement, so the reference holds during the call.
    dialog->onBack(*std::make_unique<bool>(false));
    dialog->onBack(*std::make_unique<bool>(false)); // Before the end of the frame: no second answer.
    ask();
    tap(Vec2{20, 20});
    // The tap gives "yes", the two back calls together one "no", and the touch in the corner the
    // last "no".
    EXPECT_THAT(answers, ElementsAre("yes", "no", "no"));
    step();
    EXPECT_FALSE(find<IXDialogLayer>());
}

TEST_F(PaperPopUps, ADialogWithoutItsCancelButtonStillCancelsByATouchBesideIt) {
    startPaperGame();
    IXDialogLayer* dialog = IXDialogLayer::createDialog();
    // The dialog is put into the scene by the test itself, with no kit around it to remove it
    // after an answer.
    scene().addChild(dialog);
    std::vector<std::string> answers;
    dialog->setCallbackInterface([&](Node*) { answers.push_back("ok"); }, [&](Node*) { answers.push_back("no"); });
    dialog->showCancelButton(false);
    dialog->setOKButtonTitle("Fine");
    settle();
    EXPECT_FALSE(showsText(texts().getTextOfCancel()));
    // A point in the window's own coordinates, where the hidden button has its place; the touch
    // there must still count as cancelling.
    const Vec2 cancelPlace = dialog->window().convertToWorldSpace({143, 68});
    tap(cancelPlace);
    tapText("Fine");
    tapText("Fine");
    EXPECT_THAT(answers, ElementsAre("no", "ok", "ok")) << "it stays until its owner removes it";
}

} // namespace
} // namespace tilvaro

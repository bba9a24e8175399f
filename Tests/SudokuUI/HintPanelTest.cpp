/*
 * Plays Sudoku games through simulated taps and drags to check the hint panel from opening to
 * closing. The shared fixture opens the panel from the toolbar, steps to the last hint step and
 * applies the hint; the tests then compare the panel with the board, the hint budget and the
 * hint's own data. Screen time must be advanced after an action that animates, or the checks would
 * see the panel halfway. One suite repeats per look, another per look and language, and a single
 * test uses the default look.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/Palette.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "Hint/IHint.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "SharedUI/RuledText.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Game/GameScreenTest.h"
#include "Toolkit/LayerMgr.h"
#include "XUI/Interface/IXHintLayer.h"

#include <set>

namespace tilvaro {
namespace {

// These points depend on the panel's layout: moving the text, board or grip away from them makes
// the taps and drags below miss.
constexpr engine::Vec2 OnTheText{200, 300};
constexpr engine::Vec2 OnTheBoard{375, 900};
constexpr engine::Vec2 OnTheGrip{375, 1300};

class HintPanelTest : public test::GameScreenTest {
protected:
    // The default lets plain TEST_F cases construct the fixture, while parameterised suites pass
    // their own look.
    explicit HintPanelTest(test::TestLook look = test::TestLook::Modern) : GameScreenTest(look) {}

    IXHintLayer* panel() { return screen.find<IXHintLayer>(); }
    std::size_t paragraphCount() { return screen.find<RuledText>()->getParagraphs().size(); }

    void openPanel() {
        tapTool(StringMgr::getInstance()->getTextOfHint());
        screen.advance(0.7);
    }

    // The first step is already showing, so a hint of three steps needs two taps. The panel must
    // be open.
    void readToTheEnd() {
        for (int step = 1; step < panel()->getHints()->getHintCount(); ++step)
            screen.tap(OnTheText);
        screen.advance(0.5);
    }

    // Measures each paragraph by its rendered text size, carried into world space, so long wording
    // that runs beneath a button is caught.
    bool isTextUnderAButton() {
        for (const engine::Label* paragraph : screen.find<RuledText>()->getParagraphs())
            for (const engine::Button* button : screen.findAll<engine::Button>())
                if (paragraph->toWorldTransform()(engine::Rect({}, paragraph->getTextSize()))
                        .intersects(button->getBoundingBox()))
                    return true;
        return false;
    }

    void apply() {
        tapText(StringMgr::getInstance()->getTextOfHintExecute());
        screen.advance(0.7);
    }
};

/// The shared panel's steps, over the board of each look.
using HintPanel = test::EachLook<HintPanelTest>;

TEST_P(HintPanel, TapsOnTheTextStepThroughTheHintAndOnlyThenCanItBeApplied) {
    play();
    const std::size_t open = openCells().size();
    openPanel();
    ASSERT_TRUE(panel());
    // Opening the panel is what spends a hint: one opening leaves 2, and a second, in the closing
    // test below, leaves 1.
    EXPECT_EQ(game().getHintBudget().getHintCount(), 2);
    EXPECT_FALSE(shows(HintString::getInstance()->getTextOfMakeSureCorrectCandidate()));

    const std::size_t atFirst = paragraphCount();
    screen.tap(OnTheBoard);
    // A sideways move of 17 is enough to count as a drag, so it must not advance the step.
    screen.drag(OnTheText, OnTheText + engine::Vec2{17, 0});
    EXPECT_EQ(paragraphCount(), atFirst);

    readToTheEnd();
    EXPECT_GT(paragraphCount(), atFirst);
    // The position is taken while the button is showing, because the same spot is tapped again
    // after the rewind.
    const engine::Vec2 applyButton =
        screen.centerOf(*screen.findByText(StringMgr::getInstance()->getTextOfHintExecute()));
    tapText(StringMgr::getInstance()->getTextOfRedisplay());
    EXPECT_EQ(paragraphCount(), atFirst);
    // After the rewind this spot must do nothing, even given longer than the 0.8 that a real apply
    // takes to close below.
    screen.tap(applyButton);
    screen.advance(1);
    ASSERT_TRUE(panel());

    readToTheEnd();
    screen.tap(applyButton);
    // Stops partway through the closing, while the panel still has to keep taps from the board.
    screen.advance(0.2);
    tapCell(openCells().back());
    EXPECT_EQ(board().getSelectedCell(), NoCell) << "the board is out of reach until the hint is on it";
    screen.advance(0.6);
    EXPECT_FALSE(panel());
    EXPECT_EQ(openCells().size(), open - 1);
    EXPECT_EQ(page->getUseHint(), 1);
}

TEST_P(HintPanel, TheBoxLabelShowsOnlyWhileAStepIsAboutABox) {
    // Matches two-character texts such as "B5", but not "R5" or a longer word starting with B.
    const auto namesABox = [this] {
        return std::ranges::any_of(screen.shownTexts(),
                                   [](const std::string& text) { return text.size() == 2 && text[0] == 'B'; });
    };
    play();
    openPanel();
    EXPECT_TRUE(namesABox());
    screen.tap(OnTheText);
    screen.tap(OnTheText);
    EXPECT_FALSE(namesABox()) << "a naked single looks along its row first";
}

TEST_P(HintPanel, OnlyThePaperPanelAppliesItsHintAsItClosesAndNoneGivesTheHintBack) {
    play();
    const std::size_t open = openCells().size();
    openPanel();
    screen.drag(OnTheGrip, OnTheGrip - engine::Vec2{0, 400});
    screen.advance(0.4);
    ASSERT_TRUE(panel());
    // Starts from the same grip point, so the panel must have settled back after the shorter drag.
    // A pull of 400 leaves it open and one of 500 closes it.
    screen.drag(OnTheGrip, OnTheGrip - engine::Vec2{0, 500});
    screen.advance(0.4);
    EXPECT_FALSE(panel());

    openPanel();
    EXPECT_TRUE(LayerMgr::getInstance()->offerBackToTopLayers());
    screen.advance(1);
    EXPECT_FALSE(panel());
    // The two hints are singles, so each that is applied fills a cell.
    const std::size_t applied = GetParam() == test::TestLook::Paper ? 2 : 0;
    // With the Paper look both closings, by drag and by back, fill a cell, giving open - 2; the
    // other looks leave the count unchanged.
    EXPECT_EQ(openCells().size(), open - applied);
    EXPECT_EQ(game().getHintBudget().getHintCount(), 1);
}

TEST_P(HintPanel, AHintWhoseGameHasGoneIsDropped) {
    play();
    openPanel();
    readToTheEnd();
    // The panel outlives the game layer, so its apply button can still be tapped; that must close
    // it without logging anything.
    layer().removeFromParent();
    apply();
    EXPECT_FALSE(panel());
    EXPECT_TRUE(screen.logLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Looks, HintPanel, testing::ValuesIn(test::testLooks()), test::lookName);

TEST_F(HintPanelTest, TheModernPanelLabelsUnitsInItsOwnColoursWhicheverLookIsInForce) {
    play();
    // Switched before the panel opens, so a panel that took its colours from the current look
    // would show Classic ones and fail.
    ThemeMgr::getInstance()->setLook(Look::Classic);
    openPanel();
    ASSERT_TRUE(panel());
    const Palette modern = paletteOf(Look::Modern);
    const HintStepData& shown = panel()->getHints()->getHint(0)->getHintStepData();
    // A missing label yields Transparent, which turns into a failed comparison instead of a null
    // dereference.
    const auto colorOfLabel = [this](const std::string& text) {
        const auto* label = dynamic_cast<const engine::Label*>(screen.findByText(text));
        return label ? label->getTextColor() : engine::colors::Transparent;
    };
    for (int i = 0; i < GridSize; ++i) {
        // Row colours are stored in the opposite order to the labels: in a grid of nine, R1 is
        // compared with index 8 and R9 with index 0. Columns are not flipped.
        EXPECT_EQ(colorOfLabel("R" + std::to_string(i + 1)), modern.colorOf(shown.getRowColor(GridSize - 1 - i))) << i;
        EXPECT_EQ(colorOfLabel("C" + std::to_string(i + 1)), modern.colorOf(shown.getColorColor(i))) << i;
    }
}

class HintPanelLanguageTest : public HintPanelTest,
                              public testing::WithParamInterface<std::tuple<test::TestLook, Language>> {
protected:
    HintPanelLanguageTest() : HintPanelTest(std::get<test::TestLook>(GetParam())) {}
};

TEST_P(HintPanelLanguageTest, EachKindOfHintShowsAllItsTextAndEndsOnItsLastPicture) {
    test::Installation::loadTexts(std::get<Language>(GetParam()));
    const std::string language = ConfigStringMgr::getLanguageFolder(std::get<Language>(GetParam()));
    play(HardPuzzle);
    tapCell(openCells().front());
    screen.saveScreenshot("game-" + language);

    // These kinds get a screenshot, and the hard puzzle must produce all of them for the final
    // check to pass.
    const std::set pictured{HINT_TYPE::HiddenSingleInRow, HINT_TYPE::NakedPair, HINT_TYPE::Fish, HINT_TYPE::Aic};
    std::set<HINT_TYPE> seen;
    while (!page->isCompleted()) {
        const std::unique_ptr<IHint> hint = game().getHint();
        // A kind that was met before is applied straight to the game, so the slower walk through
        // the panel happens once per kind.
        if (!seen.insert(hint->getHintType()).second) {
            game().applyHint(*hint);
            continue;
        }
        const std::string name = "hint-" + std::to_string(static_cast<int>(hint->getHintType())) + "-" + language;
        SCOPED_TRACE(name);
        // Each opening spends a hint, so the budget is refilled to keep the panel available
        // however many kinds turn up.
        game().getHintBudget().setHintCount(1);
        openPanel();
        readToTheEnd();
        if (pictured.contains(hint->getHintType()))
            screen.saveScreenshot(name);

        // Expected values come from the hint the panel itself holds, and are read before apply()
        // closes it.
        const IHint& shown = *panel()->getHints();
        std::size_t lines = 0;
        for (int step = 0; step < shown.getHintCount(); ++step)
            lines += shown.getHint(step)->getHintTextList().size();
        // Text accumulates as steps advance: steps of 2, 1 and 3 lines must end as 6 paragraphs.
        EXPECT_EQ(paragraphCount(), lines);
        EXPECT_FALSE(isTextUnderAButton());

        const HintStepData& last = shown.getHint(shown.getHintCount() - 1)->getHintStepData();
        for (const Cell cell : AllCells) {
            const CellState state = panel()->getSudokuLayer().getSudokuItem(cell)->getCellState();
            EXPECT_EQ(state.digit(), last[cell].getNumber());
            // Digits count as notes only in notes mode; otherwise the last step must have no notes
            // for that cell.
            EXPECT_EQ(state.inNotesMode ? state.digits : DigitSet{}, last[cell].getNotes());
        }
        // Applying also moves the game on, which the loop needs in order to reach a completed
        // board.
        apply();
    }
    // std::ranges::includes needs both ranges sorted, which std::set guarantees.
    EXPECT_TRUE(std::ranges::includes(seen, pictured));
}

INSTANTIATE_TEST_SUITE_P(Languages, HintPanelLanguageTest,
                         testing::Combine(testing::ValuesIn(test::testLooks()),
                                          testing::Values(Language::English, Language::German, Language::Chinese)));

} // namespace
} // namespace tilvaro

// The classic pages of technique training that no menu opens: the choice of a single, and the page that tries the
// solver's techniques one press at a time.

#include "ClassicUI/Pages/Training/SudokuLogicLayer.h"
#include "ClassicUI/Pages/Training/SudokuSkillSelectLayer.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/Texts/StringMgr.h"
#include "Generator/SudokuMgr.h"
#include "Solver/SudokuSolver.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "Tests/ClassicUI/ClassicBoard.h"
#include "Tests/Support/Reference/ReferenceSolver.h"

#include <gmock/gmock.h>

#include <ranges>
#include <string_view>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSubsetOf;

/// Singles of every kind, whichever the board places first.
constexpr std::string_view EasyPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

const StringMgr& texts() {
    return *StringMgr::getInstance();
}

// Every test runs once in the dark and once in the light mode. A page is put into the scene by
// open(), without the root around it, so the tests call onTopMenu() and onSideSlided() themselves.
class ClassicTrainingPages : public testing::TestWithParam<ThemeMode>, public test::ClassicBoardTest {
protected:
    ClassicTrainingPages() : ClassicBoardTest(GetParam()) {}

    std::string mode() const { return GetParam() == ThemeMode::Dark ? "dark" : "light"; }

    /// The page as the root would open it, its top-bar wishes recorded as they change.
    template <class Page>
    Page& open(Page* page) {
        // The page has to be the scene's only child, since page() of the technique fixture takes
        // the first one.
        scene().removeAllChildren();
        EXPECT_NE(page, nullptr);
        scene().addChild(page);
        // Set after the page is in the scene, so only changes from here on are recorded.
        page->setTopbarChangedCallback([this](Node* changed) {
            const auto* wishes = dynamic_cast<IPage*>(changed);
            topbar.emplace_back(wishes->getCurTopbarMode(), wishes->getCurTopbarTitle());
        });
        return *page;
    }

    // Grows through the whole test and is not emptied by open(), so after a second page only the
    // last entry tells the present state.
    std::vector<std::pair<TOP_BAR_MODE, std::string>> topbar;
};

TEST_P(ClassicTrainingPages, TheSkillPageListsTheSinglesAndStartsTrainingInTheOneTapped) {
    auto& page = open(SudokuSkillSelectLayer::create(stage().getVisibleSize()));
    std::vector<std::pair<SudokuType, SudokuSkillType>> chosen;
    page.setCallbackInterface(report("back"),
                              [&chosen](SudokuType type, SudokuSkillType skill) { chosen.emplace_back(type, skill); });
    advance(1);
    EXPECT_EQ(page.getCurTopbarMode(), TOP_BAR_MODE::Calculator);
    EXPECT_EQ(page.getCurTopbarTitle(), texts().getTextOfCalculator());
    const std::vector<std::string> rows{"宫摒除", "行摒除", "列摒除", "唯一余数", "综合测试", texts().getTextOfBack()};
    EXPECT_THAT(rows, IsSubsetOf(shownTexts()));
    saveScreenshot("classic-skill-page-" + mode());

    using enum SudokuSkillType;
    // The taps run down the whole list, so the last one is the back row, which reports "back"
    // instead of a choice.
    for (const std::string& row : rows)
        tap(findByText(row));
    // In the order of the taps: 行摒除 hands over HiddenSingleInColumn and 列摒除 HiddenSingleInRow. The
    // four choices come from six taps.
    EXPECT_THAT(chosen, ElementsAre(std::pair{SudokuType::Standard, HiddenSingleInBox},
                                    std::pair{SudokuType::Standard, HiddenSingleInColumn},
                                    std::pair{SudokuType::Standard, HiddenSingleInRow},
                                    std::pair{SudokuType::Standard, NakedSingle}))
        << "the mixed test does nothing";
    // The mixed test and the back row leave the last single selected.
    EXPECT_EQ(page.getSelectedSkill(), NakedSingle);
    bool handled = false;
    page.onTopMenu(handled);
    page.onSideSlided(SideSlideDirection::Right);
    // One from the back row, one from the top bar and one from the slide to the right.
    EXPECT_THAT(takeReports(), ElementsAre("back", "back", "back"));

    // As the root would: a training game of the chosen single, on the standard board that training uses.
    scene().removeAllChildren();
    auto* screen = scene().add<Node>();
    screen->setContentSize(stage().getVisibleSize());
    game = kits::game(Look::Classic)->createGame();
    screen->addChild(game);
    bool built = false;
    // The second choice, made by tapping 行摒除, is HiddenSingleInColumn. Its number goes both into
    // building the board and into loading the level.
    const auto [type, skill] = chosen[1];
    (void)type;
    game->createLayerLaszy(SudokuType::Training, SudokuDifficulty::Easy, SudokuGameMode::Training,
                           static_cast<int>(skill), Look::Classic, [&built](Node*) { built = true; });
    // The level can be loaded only once the board is built, and both waits keep the flags alive
    // for the callbacks that hold references to them.
    ASSERT_TRUE(runUntil([&built] { return built; }));
    bool loaded = false;
    game->loadLevel(static_cast<int>(skill), [&loaded](Node*) { loaded = true; });
    ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
    EXPECT_EQ(game->getSkill(), HiddenSingleInColumn);
    // Its puzzle falls to that single alone.
    board = game->getSudokuLayer();
    // Works on a copy, in which the cells still to be filled hold 0, so solving leaves the game's
    // own board as it was.
    Grid grid{};
    for (const Cell cell : AllCells)
        at(grid, cell) = item(cell).getNumber();
    // Without this a board that was already full would count as solved and prove nothing about the
    // single.
    EXPECT_FALSE(openCells().empty());
    EXPECT_TRUE(SudokuSolver().autoSolveByHiddenSingleInCol(grid).solved);
}

/// The technique page, loaded with a puzzle.
class ClassicLogicPage : public ClassicTrainingPages {
protected:
    // Opens a standard page and returns once it has reported. The wait takes that report away, so
    // a test's next takeReports() holds only what came after loading, and `board` is set for
    // item() and cells().
    SudokuLogicLayer& load() {
        auto& page = open(SudokuLogicLayer::createLogicLayer(stage().getVisibleSize(), SudokuType::Standard));
        page._exitCallback = report("exit");
        page.loadLayerLaszy(report("loaded"), report("cancelled"));
        EXPECT_TRUE(runUntil([this] { return !takeReports().empty(); }));
        board = page.getBoard();
        return page;
    }

    // The title has to match exactly. If no button has it, the test is marked as failed and the
    // result is null.
    CommonButton* button(std::string_view title) {
        for (CommonButton* found : page().getButtons())
            if (found->getString() == title)
                return found;
        ADD_FAILURE() << "no button " << title;
        return nullptr;
    }

    // Relies on open() having left the page as the scene's only child. It cannot be used once the
    // page is removed, and a first child of another type makes the cast throw.
    SudokuLogicLayer& page() { return dynamic_cast<SudokuLogicLayer&>(*scene().getChildren().front()); }

    /// Every cell's digits and mode, to see whether anything changed.
    std::vector<CellState> cells() const { return board->getCellStates(); }

    /// Every number on the board is the answer's, and every cell with notes has exactly what the numbers leave it.
    void expectSoundCandidates() {
        // Worked out afresh from the numbers on the board, so notes that were not updated after a
        // digit was placed show up here.
        const CandidateGrid left = SudokuSolver::getAllCandidates(page().getSudokuNumbers());
        for (const Cell cell : AllCells) {
            const ISudokuItem& cellItem = item(cell);
            if (cellItem.getSudokuItemMode() == SudokuItemMode::Notes) {
                EXPECT_EQ(cellItem.getNumbers(), candidatesOf(at(left, cell))) << cell.x << ", " << cell.y;
            } else if (cellItem.getNumber() != 0) {
                // A cell with neither notes nor a number is passed over, so this check does not
                // ask that notes exist.
                EXPECT_EQ(cellItem.getNumber(), board->getAnswer(cell)) << cell.x << ", " << cell.y;
            }
        }
    }
};

TEST_P(ClassicLogicPage, LoadsAPuzzleAndFillsInWhatSinglesGive) {
    auto& page = open(SudokuLogicLayer::createLogicLayer(stage().getVisibleSize(), SudokuType::X));
    page.loadLayerLaszy(report("loaded"), report("cancelled"));
    // One step is enough for the loading sign to show, and the page must by then have asked for
    // the top bar exactly once.
    step();
    EXPECT_NE(find<LoadingUI>(), nullptr);
    EXPECT_THAT(topbar, ElementsAre(std::pair{TOP_BAR_MODE::Menu, texts().getTextOfLoading()}));
    ASSERT_TRUE(runUntil([this] { return !takeReports().empty(); }));
    EXPECT_TRUE(page.isReady());
    EXPECT_EQ(find<LoadingUI>(), nullptr);
    // The pair's type is written out because the bare literal would otherwise make it a pair with
    // a char pointer.
    EXPECT_EQ(topbar.back(), (std::pair<TOP_BAR_MODE, std::string>{TOP_BAR_MODE::Menu, "TILVARO"}));

    board = page.getBoard();
    EXPECT_EQ(board->getSudokuType(), SudokuType::Standard) << "whatever the type";
    EXPECT_FALSE(board->isSudokuCompleted());
    const Grid numbers = page.getSudokuNumbers();
    // Loading has already placed every single of the four kinds, yet the board is not complete, so
    // what remains needs another technique.
    EXPECT_FALSE(SudokuSolver::hiddenSingleInBox(numbers) || SudokuSolver::hiddenSingleInRow(numbers) ||
                 SudokuSolver::hiddenSingleInCol(numbers) || SudokuSolver::nakedSingle(numbers))
        << "no single is left";
    expectSoundCandidates();
    // At least two cells must still be open, because a lone open cell would have one candidate
    // left and so be a naked single.
    EXPECT_GE(std::ranges::count(cells(), true, &CellState::inNotesMode), 2);
    advance(0.5);
    saveScreenshot("classic-logic-page-" + mode());
}

TEST_P(ClassicLogicPage, EachButtonTakesItsOneStep) {
    load();
    ASSERT_EQ(page().getButtons().size(), 12U);
    // Taken right after loading, when no single is left. The four single buttons therefore find
    // nothing, and every cell must stay equal to this copy.
    const std::vector<CellState> filled = cells();
    for (const char* title : {"宫摒除", "行摒除", "列摒除", "唯一余数", "假设法"}) {
        tap(button(title));
        EXPECT_EQ(cells(), filled) << title << ": none is left, or it does nothing";
    }

    // On a puzzle that holds singles of every kind, each button places its own in one of the player's cells.
    const Grid givens = parseGrid(EasyPuzzle).value();
    // Joins the rows into one run of 81 digits and packs them as 32-bit integers, the form in
    // which the puzzle and its answer are handed to the board.
    const auto block = [](const Grid& digits) { return packValues<std::int32_t>(digits | std::views::join); };
    ASSERT_TRUE(board->setSudokuData(block(givens), block(reference::solve(givens).value())));
    for (const auto& [title, finder] : std::vector<std::pair<const char*, std::optional<Candidate> (*)(const Grid&)>>{
             {"宫摒除", &SudokuSolver::hiddenSingleInBox},
             {"行摒除", &SudokuSolver::hiddenSingleInRow},
             {"列摒除", &SudokuSolver::hiddenSingleInCol},
             {"唯一余数", &SudokuSolver::nakedSingle}}) {
        // Asked before the tap, on the same numbers that the button will see, so it foretells the
        // cell and digit. Each round starts from the board with the singles of the earlier rounds
        // placed.
        const std::optional<Candidate> single = finder(page().getSudokuNumbers());
        ASSERT_TRUE(single) << title << ": the puzzle has none";
        tap(button(title));
        EXPECT_EQ(item(single->cell).getNumber(), single->digit) << title;
        EXPECT_EQ(single->digit, board->getAnswer(single->cell)) << title;
    }

    // The candidates, and what each technique takes from them: never a candidate of the answer.
    tap(button("获取候选数"));
    expectSoundCandidates();
    for (const char* title : {"宫对列移除候选数", "宫对行移除候选数", "显性数对", "隐性数对"}) {
        // A copy from before the tap. The flags of a cell are indexed from 0, so digit 5 is found
        // at index 4.
        const FlagCube before = page().getCandidates();
        tap(button(title));
        for (const Cell cell : AllCells)
            for (const int digit : DigitSet::all()) {
                // A flag may fall from 1 to 0 or stay, but never rise. A technique that finds
                // nothing to remove passes as well.
                EXPECT_LE(at(page().getCandidates(), cell)[digit - 1], at(before, cell)[digit - 1]) << title;
                if (item(cell).getSudokuItemMode() == SudokuItemMode::Notes) {
                    // The removals must be sound: a cell that still has notes has to keep its
                    // answer among them.
                    EXPECT_TRUE(item(cell).getNumbers().contains(board->getAnswer(cell))) << title;
                }
            }
    }
}

TEST_P(ClassicLogicPage, AskedForANewPuzzleItKeepsOneThatSinglesCannotSolve) {
    load();
    // The puzzle's bytes are kept as a copy, to be compared after the board has been given another
    // puzzle.
    const Bytes first = board->rules().data().puzzleBlock();
    tap(button("生成数独"));
    EXPECT_TRUE(page().isGenerating());
    // The puzzle comes some frames later, so the board may be compared only when the page has
    // stopped generating.
    ASSERT_TRUE(runUntil([this] { return !page().isGenerating(); }));
    EXPECT_NE(board->rules().data().puzzleBlock(), first);
    EXPECT_FALSE(board->isSudokuCompleted());
    expectSoundCandidates();

    // Gone before its puzzle comes, the page never shows it.
    const Bytes second = board->rules().data().puzzleBlock();
    tap(button("生成数独"));
    // Holds the page, and with it the board that is read below, after the scene lets go of it.
    // From here on page() would not find it.
    Retained<SudokuLogicLayer> kept = &page();
    kept->removeFromParent();
    EXPECT_FALSE(kept->isGenerating());
    // Gives a late puzzle the time to arrive, so that an unchanged board means it was dropped.
    step(30);
    EXPECT_EQ(board->rules().data().puzzleBlock(), second);
}

TEST_P(ClassicLogicPage, TheTopBarCancelsWhileItLoadsAndThenAsksWhetherToLeave) {
    auto& loading = open(SudokuLogicLayer::createLogicLayer(stage().getVisibleSize(), SudokuType::Standard));
    loading.loadLayerLaszy(report("loaded"), report("cancelled"));
    bool handled = false;
    // While the page loads, the top bar cancels at once without asking, and the bar goes back to
    // the calculator's title.
    loading.onTopMenu(handled);
    EXPECT_THAT(takeReports(), ElementsAre("cancelled"));
    EXPECT_EQ(topbar.back(), (std::pair{TOP_BAR_MODE::Calculator, texts().getTextOfCalculator()}));
    // Cancelling does not end the generation at once. The test waits until it has run out, because
    // only then can the missing "loaded" show that its result was ignored.
    ASSERT_TRUE(runUntil([&loading] { return !loading.isGenerating(); }));
    step(30);
    EXPECT_THAT(takeReports(), IsEmpty()) << "a puzzle that comes later does not load the page";

    // A second page takes the place of the cancelled one, so `loading` is not used after this.
    load();
    // The same call as above, but on a loaded page it opens the question whether to leave.
    page().onTopMenu(handled);
    EXPECT_TRUE(handled);
    advance(0.5);
    EXPECT_TRUE(page().isExitConfirmShown());
    // The menu slides between x = 0 when open and minus its own width when closed, so the half
    // second before each check lets the slide finish.
    EXPECT_EQ(page().getExitConfirmMenu()->getPosition(), (Vec2{0, 0}));
    saveScreenshot("classic-logic-page-exit-" + mode());
    tap(findByText(texts().getTextOfCancel()));
    advance(0.5);
    EXPECT_FALSE(page().isExitConfirmShown());
    EXPECT_EQ(page().getExitConfirmMenu()->getPosition(), (Vec2{-SudokuLogicLayer::SideMenuWidth, 0}));
    // Cancel must leave the page able to ask again, and only the confirmation reports "exit".
    page().onTopMenu(handled);
    advance(0.5);
    tap(findByText(texts().getTextOfConfirm()));
    EXPECT_THAT(takeReports(), ElementsAre("exit"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ClassicTrainingPages, testing::Values(ThemeMode::Dark, ThemeMode::Light),
                         test::nameOfMode);
// The parameters belong to a suite and are not inherited, so the derived fixture needs its own
// line to run at all.
INSTANTIATE_TEST_SUITE_P(Modes, ClassicLogicPage, testing::Values(ThemeMode::Dark, ThemeMode::Light), test::nameOfMode);

} // namespace
} // namespace tilvaro

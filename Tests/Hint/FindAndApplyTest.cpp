/*
 * Checks which hints the finder offers and what the applier then does to the board. WatchedBoard
 * records the calls that a screen would act on, so tests can look at marks and colours as well as
 * cells. The fixture starts from a reference puzzle and works on its first two open cells. Some
 * hints come from the finder, while apply() builds others from data that may be wrong on purpose.
 */
#include "Tests/Hint/HintTesting.h"

namespace tilvaro::test {
namespace {

/// Keeps what a screen would show, and leaves the question about the notes open.
class WatchedBoard : public PlainHintBoard {
public:
    explicit WatchedBoard(const reference::Puzzle& puzzle) : PlainHintBoard(puzzle.givens, puzzle.answer) {}

    CellSet errors;
    // Cells around which the applier asked for notes to be cleared. The override only records the
    // request, so the notes themselves stay.
    CellSet tidiedAround;
    GridOf<ColorId> noteBases{};
    std::function<void(bool)> reply;

    void showNoteBase(Cell cell, int /*digit*/, int /*kind*/, ColorId color) override { at(noteBases, cell) = color; }
    // A new check drops the old marks, so errors holds only what was marked since the last one.
    void checkError() override { errors = {}; }
    void markError(Cell cell) override { errors.insert(cell); }
    void eraseRelativeCandidates(Cell cell, int /*digit*/) override { tidiedAround.insert(cell); }
    // Nothing is answered here: the applier's callback waits in reply until the test calls it with
    // yes or no.
    void askToOverwriteNotes(std::function<void(bool)> answer) override { reply = std::move(answer); }
};

class FindAndApply : public HintTest {
protected:
    void apply(HINT_TYPE type, const HintData& data) { HintApplier(board).applyHint(*hintAbout(board, type, data)); }
    // Differs from the answer for any digit: 4 becomes 5, and 9 wraps round to 1.
    int wrongDigit(Cell cell) const { return board.answer(cell) % GridSize + 1; }

    // Members are initialised in this order, and the ones below read the board, so it must stay
    // first.
    WatchedBoard board{reference::randomMinimalPuzzles(1, 1).front()};
    HintFinder finder{board};
    const CellSet open = cellsWhere([this](Cell cell) { return board.cellState(cell).digit() == 0; });
    const Cell first = open.first();
    const Cell second = open.without(first).first();
};

TEST_F(FindAndApply, WrongDigitsComeFirstEvenInTraining) {
    board.setNumber(first, wrongDigit(first), CellOwner::Player);
    board.setNumber(second, board.answer(second), CellOwner::Player);
    EXPECT_EQ(finder.getHint(SudokuGameMode::Training, 0)->getHintType(), HINT_TYPE::Error);

    HintApplier(board).applyHint(*finder.getHint());
    // Only the wrong digit is taken back; the right one that the player placed stays.
    EXPECT_EQ(board.cellState(first), CellState{});
    EXPECT_EQ(board.cellState(second).digit(), board.answer(second));
}

TEST_F(FindAndApply, TrainingGivesNothingButItsTechnique) {
    // Null is expected rather than a hint of some other technique.
    for (const int level : {static_cast<int>(SudokuSkillType::TurbotFish), 95, -1})
        EXPECT_EQ(finder.getHint(SudokuGameMode::Training, level), nullptr) << level;
}

TEST_F(FindAndApply, ARightSingleIsFixedAndAWrongOneStaysMarked) {
    apply(HINT_TYPE::OnlyOneCandidate, Candidate{first, board.answer(first)});
    apply(HINT_TYPE::OnlyOneCandidate, Candidate{second, wrongDigit(second)});

    EXPECT_EQ(board.cellState(first), CellState::number(board.answer(first), CellOwner::Hinted));
    // The wrong digit is placed as the player's own and not as Hinted, and the notes around it are
    // left alone.
    EXPECT_EQ(board.cellState(second), CellState::number(wrongDigit(second), CellOwner::Player));
    EXPECT_EQ(board.errors, CellSet{second});
    EXPECT_EQ(board.tidiedAround, CellSet{first});
}

TEST_F(FindAndApply, AChainPlacesItsDigitOnlyWithOneTarget) {
    board.setNotes(first, {1, 2, 3});
    board.setNotes(second, {1, 2, 3});
    // With two targets the applier strikes elimDigit, the 1, from both and leaves digit unused.
    // With elimCount lowered to 1 it places digit, the 3, in the first target instead.
    _aic_data_ chain{
        .elimX = {first.x, second.x}, .elimY = {first.y, second.y}, .elimDigit = {1, 1}, .elimCount = 2, .digit = 3};
    apply(HINT_TYPE::Aic, chain);
    EXPECT_EQ(board.cellState(first), CellState::notes({2, 3}));
    EXPECT_EQ(board.cellState(second), CellState::notes({2, 3}));

    chain.elimCount = 1;
    apply(HINT_TYPE::Aic, chain);
    EXPECT_EQ(board.cellState(first), CellState::number(3));
}

TEST_F(FindAndApply, FillingInCandidatesAsksBeforeOverwritingNotes) {
    const CandidateGrid full = finder.getFullCandidates();
    for (const bool overwrite : {false, true}) {
        board.setNotes(first, DigitSet::all());
        HintApplier(board).applyHint(*finder.hintByAllNotes());
        EXPECT_EQ(board.cellState(second), CellState{});

        // Taking the callback out empties reply, which lets the check after the loop show that no
        // second question was asked.
        std::exchange(board.reply, {})(overwrite);
        EXPECT_EQ(board.cellState(first).digits, overwrite ? candidatesOf(at(full, first)) : DigitSet::all());
        EXPECT_EQ(board.cellState(second).digits, candidatesOf(at(full, second)));
        // One undo must take back the whole fill, as the next pass expects the second cell to be
        // empty again.
        board.undo();
    }

    // With no notes on the board there is nothing to overwrite, so the fill happens at once. After
    // that there is nothing left to fill in and the finder returns null.
    board.setNotes(first, {});
    HintApplier(board).applyHint(*finder.hintByAllNotes());
    EXPECT_FALSE(board.reply);
    EXPECT_EQ(finder.hintByAllNotes(), nullptr);
}

TEST_F(FindAndApply, ColouringPaintsItsChainInTurnAndChangesNoNote) {
    // The 1s of two rows and a column form a chain whose ends both see (0, 3).
    WatchedBoard empty{reference::Puzzle{}};
    const std::array<Cell, 4> chain{{{0, 0}, {4, 0}, {4, 4}, {2, 4}}};
    const CellSet linked{chain[0], chain[1], chain[2], chain[3]};
    // Taking 1 from the other cells of these units leaves each with two places for it: {0, 0} and
    // {4, 0}, {4, 0} and {4, 4}, {4, 4} and {2, 4}.
    const CellSet barred = (Unit::row(0).cells() | Unit::column(4).cells() | Unit::row(4).cells()) - linked;
    for (const Cell cell : AllCells)
        empty.setNotes(cell, barred.contains(cell) ? ~DigitSet{1} : DigitSet::all());
    const auto before = empty.cells();

    // The result is null even though the chain is found; it shows only in the colours sent to
    // showNoteBase.
    EXPECT_EQ(HintFinder(empty).hintByColouring(), nullptr);
    EXPECT_EQ(empty.cells(), before);
    std::vector<ColorId> painted;
    painted.reserve(chain.size());
    for (const Cell cell : chain)
        painted.push_back(at(empty.noteBases, cell));
    EXPECT_THAT(painted, testing::ElementsAre(ColorId::Input, ColorId::Hint, ColorId::Input, ColorId::Hint));
}

TEST_F(FindAndApply, AHintWithoutItsDataLeavesNothingToUndo) {
    HintApplier(board).applyHint(*IHint::createHint(HINT_TYPE::NakedSingle));
    EXPECT_FALSE(board.undo());
}

} // namespace
} // namespace tilvaro::test

/*
 * Checks the same promises on each board and look that the fixture lists: undo retraces the moves,
 * a save restores the game, the right digits complete it, damaged data is refused or stays
 * playable, and givens hold firm. The fixture makes a game before each test, and playAtRandom then
 * types pseudo-random keys, so that the checks do not depend on a hand-picked course of play.
 * Games are carried to a second board as a GameRecord, by way of makeBoard.
 */
#include "Rules/LEDNumber.h"
#include "Tests/Support/Game/BoardTest.h"

#include <random>
#include <ranges>
#include <typeinfo>

namespace tilvaro::test {
namespace {

class EveryBoard : public EveryBoardInEachLook {
protected:
    EveryBoard() { makeGame(type()); }

    /// Keys of all panels in random cells, with and without the automatic removal of notes.
    void playAtRandom(int moves) {
        // The list is taken once, so later moves can hit cells that earlier ones filled, and
        // toggle or erase there. It must not be empty, as its size is the divisor below.
        const std::vector<Cell> open = openCells();
        for (int move = 0; move < moves; ++move) {
            board->autoRemoveCandidates(_random() % 2 == 0);
            enter(open[_random() % open.size()], {static_cast<int>(_random() % KeyCode::LEDDigit)});
        }
    }

    // The fixed seed makes a failing course of moves repeatable.
    std::mt19937 _random{7};
};

TEST_P(EveryBoard, RandomMovesAreUndoneStepByStep) {
    // Erasing an empty cell takes it out of notes mode, which cannot be seen and is no move.
    const auto shown = [this] {
        std::vector<CellState> cells = board->getCellStates();
        for (CellState& cell : cells)
            cell.inNotesMode &= !cell.digits.empty();
        return cells;
    };
    std::vector<std::vector<CellState>> trail;
    for (int move = 0; move < 150; ++move) {
        std::vector<CellState> before = shown();
        playAtRandom(1);
        // A key may leave no record, so a state goes on the trail only when the history has grown.
        // This needs the 150 moves to stay within ISudokuState::MaxRecords, since a full history
        // no longer grows and the trail would miss steps.
        if (board->history().records().size() > trail.size())
            trail.push_back(std::move(before));
    }
    for (const auto& expected : trail | std::views::reverse) {
        ASSERT_TRUE(board->undo());
        ASSERT_EQ(shown(), expected);
    }
    EXPECT_FALSE(board->undo());
    EXPECT_EQ(shown(), board->rules().data().startingCells());
}

TEST_P(EveryBoard, ASaveKeepsCellsSelectionAndAFullHistory) {
    board->selectItem(openCells().front());
    board->hint();
    playAtRandom(40);
    // Fills the history up to 40 places below its limit, with about one record in fifty made by
    // the frame variant. The 60 moves that follow push it to the limit, so the save is taken from
    // a full history.
    while (board->history().records().size() < ISudokuState::MaxRecords - 40)
        ASSERT_TRUE(_random() % 50 == 0 ? board->saveSudokuFrameState() : board->saveSudokuState());
    playAtRandom(60);
    const std::vector<CellState> cells = board->getCellStates();
    const std::deque<UndoRecord> history = board->history().records();
    ASSERT_EQ(history.size(), ISudokuState::MaxRecords);

    const std::optional<GameRecord> save = GameRecord::fromStored(board->getSaveData(1, 2, 3).toStored());
    ASSERT_TRUE(save);
    EXPECT_EQ((Cell{save->selectedX, save->selectedY}), board->getSelectedCell());
    EXPECT_EQ(unpackValues<std::int32_t>(save->block(RecordBlock::Hints)), (std::vector{1, 2, 3}));

    makeBoard(type());
    ASSERT_TRUE(restore(*save));
    EXPECT_EQ(board->getCellStates(), cells);
    EXPECT_TRUE(board->history().records() == history);
}

TEST_P(EveryBoard, TheLastRightDigitCompletesItAndTheResultShowsItAgain) {
    for (const Cell cell : openCells()) {
        ASSERT_EQ(completions, 0);
        enter(cell, {board->getAnswer(cell)});
        ASSERT_FALSE(board->isInputError());
    }
    EXPECT_EQ(completions, 1);

    const std::vector<CellState> cells = board->getCellStates();
    const std::optional<GameRecord> result = GameRecord::parse(board->getResultData().serialize());
    // A save is not accepted in place of a result, even when it comes from the same finished game.
    EXPECT_FALSE(board->setResultData(board->getSaveData(0, 0, 0)));
    ASSERT_TRUE(makeBoard(type()).setResultData(*result));
    EXPECT_EQ(board->getCellStates(), cells);
}

TEST_P(EveryBoard, ADamagedSaveIsRefusedOrStillPlayable) {
    playAtRandom(6);
    const GameRecord save = board->getSaveData(0, 0, 0);
    for (const std::string_view name : {RecordBlock::Puzzle, RecordBlock::Answer, RecordBlock::User}) {
        GameRecord cut = save;
        cut.setBlock(name, Bytes(save.block(name).begin(), save.block(name).end() - 1));
        EXPECT_FALSE(restore(cut)) << name;
        EXPECT_EQ(board->getSaveData(0, 0, 0), save) << name;
    }

    for (int round = 0; round < 40; ++round) {
        Bytes bytes = save.serialize();
        // Half of the new bytes are between 0 and 9, which can pass for digits or counts and so
        // get further into the checks than bytes of any value.
        for (int flips = 0; flips < 3; ++flips)
            bytes[_random() % bytes.size()] =
                static_cast<std::uint8_t>(_random() % 2 == 0 ? _random() : _random() % 10);
        const std::optional<GameRecord> damaged = GameRecord::parse(bytes);
        // Taken in each round, because a damaged save that was accepted has replaced the game on
        // the board.
        const GameRecord before = board->getSaveData(0, 0, 0);
        if (!damaged || !restore(*damaged)) {
            ASSERT_EQ(board->getSaveData(0, 0, 0), before);
            continue;
        }
        // An accepted save has to survive the undoing of its whole history, however odd its
        // records are, and still show its givens untouched.
        while (board->undo()) {
        }
        for (const Cell cell : board->layout().cells())
            if (const int given = board->rules().data().givenAt(cell); given != 0 && !board->rules().isMasked(cell)) {
                ASSERT_EQ(item(cell).getCellState(), CellState::number(given, CellOwner::Given));
            }
    }
}

TEST_P(EveryBoard, AGivenNeverChanges) {
    board->selectItem(openCells().front());
    board->hint();
    playAtRandom(30);
    const BoardData& data = board->rules().data();
    std::vector<Cell> givens;
    for (const Cell cell : board->layout().cells())
        if (data.givenAt(cell) != 0 && !board->rules().isMasked(cell))
            givens.push_back(cell);
    ASSERT_FALSE(givens.empty());
    // Returning an AssertionResult lets one check serve after each attempt and name the cell that
    // changed.
    const auto unchanged = [&]() -> testing::AssertionResult {
        for (const Cell cell : givens)
            if (item(cell).getCellState() != CellState::number(data.givenAt(cell), CellOwner::Given) ||
                item(cell).getSudokuItemState() != SudokuItemState::Normal)
                return testing::AssertionFailure() << "the given at " << cell.x << ", " << cell.y << " has changed";
        if (!board->holdsInvariant())
            return testing::AssertionFailure() << "the board's invariant is broken";
        return testing::AssertionSuccess();
    };
    ASSERT_TRUE(unchanged());

    // Every key, also those of other keypads and none, and every change that the cell itself offers.
    for (const Cell cell : {givens.front(), givens[givens.size() / 2], givens.back()}) {
        SCOPED_TRACE(testing::Message() << "the given at " << cell.x << ", " << cell.y);
        for (int code = -1; code <= KeyCode::LEDSegment + GridSize + 1; ++code) {
            // Selected again for each key, because a key typed on a given drops the selection and
            // the next one would then meet no cell.
            board->selectItem(cell);
            board->inputKey(code);
            ASSERT_TRUE(unchanged()) << "key " << code;
        }
        board->selectItem(cell);
        EXPECT_EQ(board->hint(), InputResult::GivenCell);

        ISudokuItem& given = item(cell);
        for (const int digit : {0, 1, 5, 9}) {
            EXPECT_FALSE(given.setNumber(digit));
            given.setNoteShow(digit, true, ColorId::White);
            given.setNumberShow(digit, digit != 0, ColorId::White);
            given.setNoteError(digit);
        }
        EXPECT_FALSE(given.setNumbers(DigitSet::all()));
        given.setNumberBits(LEDNumber::bitsOf(8));
        given.setSudokuItemMode(SudokuItemMode::Notes);
        given.setSudokuItemState(SudokuItemState::Error);
        ASSERT_TRUE(unchanged()) << "the cell's own operations";
    }

    while (board->undo()) {
    }
    EXPECT_TRUE(unchanged()) << "undone";
    board->setAutoHandleCandidates(true);
    board->autoHandleCandidates();
    board->showNote();
    EXPECT_TRUE(unchanged()) << "with notes";
    board->restartSudoku();
    EXPECT_TRUE(unchanged()) << "restarted";
}

TEST_P(EveryBoard, AGameSavedInOneLookLoadsInTheOtherWithItsCellsNotesAndUndo) {
    board->selectItem(openCells().front());
    board->hint();
    playAtRandom(60);
    const std::vector<Cell> open = openCells();
    const Cell noted =
        *std::ranges::find_if(open | std::views::reverse, [this](Cell cell) { return !board->rules().isMasked(cell); });
    // Erase comes first because the random moves may have left notes here, and a 3 among them
    // would be toggled off.
    enter(noted, {KeyCode::Erase, KeyCode::Note + 3, KeyCode::Note + 7});
    ASSERT_EQ(item(noted).getCellState(), CellState::notes({3, 7}));
    const std::optional<GameRecord> save = GameRecord::fromStored(board->getSaveData(0, 0, 0).toStored());
    ASSERT_TRUE(save);

    // The fixture lets go of the first board, which stays in use: it is undone side by side with
    // the second board, state by state.
    ISudokuLayer& saved = *std::exchange(board, nullptr);
    look.use(look.look() == TestLook::Modern ? TestLook::Wireframe : TestLook::Modern);
    makeBoard(type());
    ASSERT_NE(typeid(*board), typeid(saved)) << "a board of the other look";
    ASSERT_TRUE(restore(*save));
    EXPECT_EQ(board->getCellStates(), saved.getCellStates());
    ASSERT_TRUE(board->history().records() == saved.history().records());
    // Both boards undo in lockstep, and the refusal at the end shows that neither history is
    // longer than the other.
    while (saved.undo()) {
        ASSERT_TRUE(board->undo());
        ASSERT_EQ(board->getCellStates(), saved.getCellStates());
    }
    EXPECT_FALSE(board->undo());
}

INSTANTIATE_TEST_SUITE_P(, EveryBoard, EveryBoardInEachLook::cases(), EveryBoardInEachLook::nameOf);

} // namespace
} // namespace tilvaro::test

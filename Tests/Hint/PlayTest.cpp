/*
 * Plays whole puzzles by hints alone and checks every hint on the way. play() asks the finder for
 * a hint, shows it to the test's visitor and passes it to applyAndCheck, until no hint is left and
 * the board must be complete. The visitor is where the tests differ: one collects the types seen,
 * one tries training techniques on copies of the position, and one reads the texts in several
 * languages. Puzzles come from the game's own generator or from the reference solver.
 */
#include "Engine/Base/Tasks.h"
#include "Generator/SudokuMgr.h"
#include "Tests/Hint/HintTesting.h"

#include <set>

namespace tilvaro::test {
namespace {

using Cells = GridOf<CellState>;

bool isFish(HINT_TYPE type) {
    // Relies on the enum order: a type placed between Fish and FrankenFish is treated as a fish.
    return type >= HINT_TYPE::Fish && type <= HINT_TYPE::FrankenFish;
}

/// The digits that a hint's last step leaves in a cell. Fish only mark the notes that are to go.
DigitSet promisedDigits(const IHint& hint, Cell cell) {
    const ItemStateData& item = pictureOf(hint, hint.getHintCount() - 1)[cell];
    // A shown number counts as the set of that one digit, which makes it comparable with the
    // digits of a board cell.
    DigitSet digits = item.getNumber() != 0 ? DigitSet{item.getNumber()} : item.getNotes();
    // Other hints no longer draw the notes they remove in the last step. A fish still draws them
    // in the Error colour, so they have to be taken out here. The loop reads the picture's own
    // notes and erases from the copy.
    for (const int digit : item.getNotes())
        if (isFish(hint.getHintType()) && item.getNoteBaseColor(digit) == ColorId::Error)
            digits.erase(digit);
    return digits;
}

/// A hidden single draws over the other empty cells of its unit, so their notes do not show.
bool isDrawnOver(const IHint& hint, Cell cell) {
    return pictureOf(hint, hint.getHintCount() - 1)[cell].getNumberBase() == NumberBase::RuledOut;
}

/// Applies the hint and checks all that a player may expect of it.
void applyAndCheck(PlainHintBoard& board, const IHint& hint) {
    SCOPED_TRACE(testing::Message() << "hint type " << static_cast<int>(hint.getHintType()));
    const Cells before = board.cells();
    HintApplier(board).applyHint(hint);
    // A hint that changes nothing would be found again at once, and play() would never end.
    ASSERT_NE(board.cells(), before);

    const BoardChange change(before, board.cells());
    // Both checks use the known answer: a placed digit must be the right one, and a removed note
    // must not be. So a technique that is applied wrongly fails here even if the puzzle could
    // still be finished.
    for (const Candidate placed : change.placed)
        ASSERT_EQ(placed.digit, board.answer(placed.cell)) << placed;
    for (const Candidate removed : change.removed)
        ASSERT_NE(removed.digit, board.answer(removed.cell)) << removed;

    // The picture and the board must agree in all cells, not just in those that the hint changed.
    // This catches a hint that does more or less than its last step shows.
    const CellSet surprises = cellsWhere([&](Cell cell) {
        return !isDrawnOver(hint, cell) && promisedDigits(hint, cell) != board.cellState(cell).digits;
    });
    ASSERT_TRUE(surprises.empty()) << "the last step differs at " << surprises.first().bufferIndex();

    // Undo is tried on a copy, so the game goes on from the position after the hint. A single undo
    // must bring back everything the hint did.
    PlainHintBoard undone = board;
    ASSERT_TRUE(undone.undo());
    ASSERT_EQ(undone.cells(), before);
}

/// Plays the puzzle by hints alone, and shows each to `visit` before it is applied.
template <class Visit>
void play(const reference::Puzzle& puzzle, Visit visit) {
    SCOPED_TRACE(toString(puzzle.givens));
    PlainHintBoard board(puzzle.givens, puzzle.answer);
    // The finder is made anew for each position, and a null hint ends the loop.
    while (const auto hint = HintFinder(board).getHint()) {
        visit(board, *hint);
        applyAndCheck(board, *hint);
        // A failed ASSERT in applyAndCheck leaves only that function, so the loop has to stop
        // itself. The check covers the whole running test: after one failure, a later play() in
        // the same test ends after its first hint.
        if (testing::Test::HasFailure())
            return;
    }
    EXPECT_TRUE(board.isCompleted());
}

reference::Puzzle generate(SudokuDifficulty difficulty) {
    Grid givens{};
    const auto ticket =
        SudokuMgr::getInstance()->generateSudoku({.difficulty = difficulty}, [&](const PuzzleData& data) {
            // The puzzle arrives as one 32-bit integer for each cell, in the order of AllCells.
            ByteReader digits(data.puzzle);
            for (const Cell cell : AllCells)
                at(givens, cell) = digits.get<std::int32_t>();
        });
    // The callback writes to givens by reference, so the tasks must be finished before givens is
    // read and while it still exists.
    engine::tasks::finishAll();
    return {givens, reference::solve(givens).value()};
}

using HintPlay = HintTest;

TEST_F(HintPlay, FinishesPuzzlesOfEveryDifficulty) {
    using enum SudokuDifficulty;
    for (const SudokuDifficulty difficulty : {Easy, Medium, Hard, Expert})
        play(generate(difficulty), [](const auto&, const auto&) {});
}

TEST_F(HintPlay, EveryFamilyOfHintComesUpAndHolds) {
    std::set<HINT_TYPE> seen;
    for (const auto& puzzle : reference::randomMinimalPuzzles(300, 1))
        play(puzzle, [&seen](const auto&, const IHint& hint) { seen.insert(hint.getHintType()); });

    using enum HINT_TYPE;
    // A superset is enough, so further types may turn up without failing the test.
    EXPECT_THAT(seen, testing::IsSupersetOf({RandomAnswer,
                                             EraseCandidates,
                                             OnlyOneCandidate,
                                             OnlyOneCandidateInRow,
                                             OnlyOneCandidateInCol,
                                             OnlyOneCandidateInBox,
                                             AllNotes,
                                             NakedSingle,
                                             HiddenSingleInBox,
                                             HiddenSingleInRow,
                                             HiddenSingleInCol,
                                             Pointing,
                                             Claiming,
                                             NakedPair,
                                             HiddenPair,
                                             Fish,
                                             ExoFinnedFish,
                                             Skyscraper,
                                             Kite,
                                             Alp,
                                             EmptyRectangle,
                                             UniqueRectangle1,
                                             Bug1,
                                             XYWing,
                                             XChain,
                                             Aic}));
}

// Training asks for its technique out of turn, also while notes that a placed digit rules out are still on the board.
TEST_F(HintPlay, TrainingHintsHoldInAnyPosition) {
    using enum SudokuSkillType;
    const auto tryEveryLesson = [](const PlainHintBoard& position, const IHint& next) {
        // Positions where a single or another hint numbered below Pointing comes next are skipped.
        // Clean-up hints are let through, because there the outdated notes are still on the board.
        // This too depends on the order of the enum.
        if (next.getHintType() != HINT_TYPE::EraseCandidates && next.getHintType() < HINT_TYPE::Pointing)
            return;
        for (const SudokuSkillType skill :
             {Pointing, Claiming, NakedPair, HiddenPair, Fish2, ExoFinnedFish2, Skyscraper, Kite, EmptyRectangle,
              UniqueRectangle1, UniqueLoop1, Bug1, XYWing, Alp, XChain, Aic}) {
            // Each technique gets its own copy, so none sees what another has changed.
            PlainHintBoard board = position;
            // Finding nothing is fine here; only a hint that is offered has to hold.
            if (const auto hint = HintFinder(board).getHint(SudokuGameMode::Training, static_cast<int>(skill)))
                applyAndCheck(board, *hint);
        }
    };
    for (const auto& puzzle : reference::randomMinimalPuzzles(30, 2))
        play(puzzle, tryEveryLesson);
}

/// A sentence that is missing, or lacks its placeholder, leaves only the punctuation round it.
void expectFullLines(const PlainHintBoard& /*board*/, const IHint& hint) {
    // For these two types only the first step is read, as their later steps may have no words.
    const bool wordless = hint.getHintType() == HINT_TYPE::Skyscraper || hint.getHintType() == HINT_TYPE::Kite;
    for (const std::string& line : wordless ? hint.getHint(0)->getHintTextList() : linesOf(hint)) {
        // If the sentence after "● C1: " were missing, the line would end in a space; if the name
        // before the colon were missing, it would start with one. Chinese and Japanese texts may
        // use the wide colon, so both forms are tested.
        const bool gap = line.empty() || line.ends_with(' ') || line.starts_with("：") || line.ends_with("：") ||
                         line.starts_with(":") || line.starts_with("   ,");
        ASSERT_FALSE(gap || line.find('#') != std::string::npos) << '"' << line << '"';
    }
}

TEST_F(HintPlay, NoSentenceIsBlankInAnyLanguage) {
    using enum Language;
    // Made once, so that all six languages word the same games.
    const auto puzzles = reference::randomMinimalPuzzles(25, 3);
    for (const Language language : {English, Chinese, French, German, Japanese, Portuguese}) {
        SCOPED_TRACE(static_cast<int>(language));
        // Must come before play(), because a hint takes its words when it is built.
        Installation::loadTexts(language);
        for (const auto& puzzle : puzzles)
            play(puzzle, expectFullLines);
    }
}

} // namespace
} // namespace tilvaro::test

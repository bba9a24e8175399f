/*
 * Chooses the entry that makes a requested puzzle. Requests that the game mode or training decides
 * are taken out first, then the types with stored puzzles, and what is left goes by difficulty.
 * The single number in the request changes its meaning on the way: a count of givens, a skill, or
 * a level.
 */
#include "Generator/Entries/Dispatch.h"

#include "Generator/Entries/ClueEntries.h"
#include "Generator/Entries/StoredPuzzles.h"
#include "Generator/Entries/TrainingEntries.h"
#include "Generator/Entries/VariantEntries.h"

namespace tilvaro {

namespace {

// The check comes first because the entries use the difficulty as an index into four values, and
// anything outside would throw there. A type without a case gives empty data.
PuzzleData generateByDifficulty(SudokuType type, SudokuDifficulty difficulty, const StopFlag& stop) {
    if (!isGraded(difficulty))
        return {};
    switch (type) {
    case SudokuType::Standard:
    case SudokuType::Ring: return generateSudokuStandard(difficulty, stop);
    case SudokuType::X: return generateSudokuX(difficulty, stop);
    case SudokuType::Window: return generateSudokuWindow(difficulty, stop);
    case SudokuType::Percent: return generateSudokuPercent(difficulty, stop);
    case SudokuType::Pyramid: return generateSudokuPyramid(difficulty, stop);
    case SudokuType::XBend: return generateSudokuXBend(difficulty, stop);
    case SudokuType::Jigsaw: return generateSudokuJigsaw(difficulty, stop);
    case SudokuType::LED: return generateSudokuLED(difficulty, stop);
    case SudokuType::WindMill: return generateSudokuWindMill(difficulty, stop);
    case SudokuType::AntiKnight: return generateSudokuAntiKnight(difficulty, stop);
    case SudokuType::NonConsecutive: return generateSudokuNonConsecutive(difficulty, stop);
    case SudokuType::Sudoku8: return generateSudoku8(difficulty, stop);
    case SudokuType::Killer: return generateSudokuKiller(difficulty, stop);
    case SudokuType::Odd: return generateSudokuOdd(difficulty, stop);
    case SudokuType::Even: return generateSudokuEven(difficulty, stop);
    case SudokuType::OddEven: return generateSudokuOddEven(difficulty, stop);
    case SudokuType::Consecutive: return generateSudokuConsecutive(difficulty, stop);
    case SudokuType::Inequality: return generateSudokuGT9(difficulty, stop);
    case SudokuType::Multi2: return generateSudokuMulti2(difficulty, stop);
    case SudokuType::Multi3: return generateSudokuMulti3(difficulty, stop);
    case SudokuType::Multi4: return generateSudokuMulti4(difficulty, stop);
    case SudokuType::Multi5: return generateSudokuMulti5(difficulty, stop);
    // The layouts share one entry, which gets the type as well because it looks up the position of
    // the grids from it.
    case SudokuType::Multi2Layout1:
    case SudokuType::Multi2Layout2:
    case SudokuType::Multi2Layout3:
    case SudokuType::Multi2Layout4: return generateSudokuMulti21(type, difficulty, stop);
    default: return {};
    }
}

} // namespace

PuzzleData generatePuzzle(const PuzzleRequest& request, const StoredPuzzles& stored, const StopFlag& stop) {
    // Unpacks by position, so it depends on the order of the members of PuzzleRequest. A value of
    // 30 means 30 givens in the first branch, skill number 30 in the training branch, and level 30
    // for a stored type.
    const auto [type, difficulty, mode, value] = request;
    // The training board is a standard board too, and may ask for its puzzles by its own type.
    if (request.hasStandardRules() && mode == SudokuGameMode::Generated)
        return generateSudokuWithGivenNumCount(value, stop);
    if (request.isTraining())
        return generateSudokuTrain(static_cast<SudokuSkillType>(value), stop);

    // Stored types are handled before the difficulty is looked at, so they work with one that is
    // not graded. They do not take the stop flag either. The hardest puzzle is a single one and
    // ignores the value.
    switch (type) {
    case SudokuType::Hardest: return StoredPuzzles::generateSudokuHardest();
    case SudokuType::Sudoku17: return stored.generateSudoku17(value);
    case SudokuType::CollectionEasy: return stored.generateSudokuCollectionEasy(value);
    case SudokuType::CollectionLockCandidates: return stored.generateSudokuCollectionLevelData(type, value);
    default: return generateByDifficulty(type, difficulty, stop);
    }
}

} // namespace tilvaro

/*
 * Looks up fixed puzzles and solves them on request, since the answers are worked out here and not
 * taken from the store. All the lookups end in withAnswer, which turns a missing or ambiguous
 * puzzle into empty data.
 */
#include "Generator/Entries/StoredPuzzles.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Generator/Entries/Entry.h"
#include "Generator/Packs/HardestPuzzle.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Generator/Search/StandardCover.h"

namespace tilvaro {

namespace {

// The solver gets no stop flag, so a lookup runs to its end once begun. An answer counts only if
// it is the sole one.
PuzzleData withAnswer(const std::optional<Grid>& stored) {
    if (!stored)
        return {};
    const Cells puzzle = toCells(*stored);
    const SudokuAnswer found = StandardCover().getSudokuAnswer(puzzle);
    return found.isUnique() ? toPuzzleData(GeneratedPuzzle{puzzle, found.answer}) : PuzzleData{};
}

} // namespace

// A bad pack is only logged, so the hardest puzzle and the collections remain available.
void StoredPuzzles::loadSudoku17Pack() {
    _sudoku17 = Sudoku17Pack(engine::files::read(Sudoku17Pack::FileName));
    if (_sudoku17.levelCount() == 0)
        engine::logError(Sudoku17Pack::FileName, " is missing or damaged");
}

PuzzleData StoredPuzzles::generateSudokuHardest() {
    return withAnswer(HardestPuzzle);
}

PuzzleData StoredPuzzles::generateSudoku17(int level) const {
    return withAnswer(_sudoku17.level(level));
}

PuzzleData StoredPuzzles::generateSudokuCollectionEasy(int level) const {
    return generateSudokuCollectionLevelData(SudokuType::CollectionEasy, level);
}

PuzzleData StoredPuzzles::generateSudokuCollectionLevelData(SudokuType type, int level) const {
    return withAnswer(_collections.getCollectionLevelData(type, level));
}

} // namespace tilvaro

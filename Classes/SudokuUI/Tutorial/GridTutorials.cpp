/*
 * Lists the steps of the tutorial pages for plain, ring, LED and multi-grid boards. Each
 * `initPageInfo` only queues steps, which act on the board when they are run. Pages that switch on
 * extras of their own, such as clue information or lit frames, switch them off again in
 * `resetPage`, after the base's reset.
 */
#include "SudokuUI/Tutorial/GridTutorials.h"

#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/SudokuLED/ISudokuItemLED.h"
#include "SudokuUI/Variants/RuleInterfaces.h"

namespace tilvaro {

namespace {
// 9 / 2 gives 4, the fifth of nine when counted from 0.
constexpr int Middle = GridSize / 2;
}

void PlainTutorial::initPageInfo() {
    addStandardSteps();
    addSteps({wholeBoard()});
}

void TutorialRing::initPageInfo() {
    // On a ring board y counts rings from the hub and x counts sectors, so a row of the grid is a
    // ring and a column is a sector.
    const auto ring = [](int y) { return block({0, y}, GridSize, 1); };
    const auto sector = [](int x) { return block({x, 0}, 1, GridSize); };
    // The boxes of sectors 0 to 2: from ring 0 it covers rings 0 to 2, and from ring 3 rings 3 to
    // 5.
    const auto boxFromRing = [](int y) { return block({0, y}, BoxSize, BoxSize); };
    addSteps({
        wholeBoard(),
        only(ring(0)),
        only(ring(Middle)),
        only(sector(0)),
        only(sector(Middle)),
        only(boxFromRing(0)),
        only(boxFromRing(BoxSize)),
        wholeBoard(),
    });
}

void TutorialLED::initPageInfo() {
    addStandardSteps();
    // The same clue twice: first its cell blinks, then it is highlighted as completed.
    addSteps({[this] { showClue(false); }, [this] { showClue(true); }, wholeBoard()});
}

void TutorialLED::resetPage() {
    ITutorial::resetPage();
    // A cast to a reference throws on a mismatch, so every item of this board must be an LED item.
    for (ISudokuItem* item : board().getAllSudokuItem())
        dynamic_cast<ISudokuItemLED&>(*item).showTutorialInfo(false);
}

void TutorialLED::showClue(bool completed) {
    constexpr int ClueDigit = 9;
    // Goes down the middle column and stops at the first cell that shows a 9. If none does, the
    // step changes nothing.
    for (const Cell cell : block({Middle, 0}, 1, GridSize)) {
        ISudokuItem& item = *board().getSudokuItem(cell);
        if (!item.isNumberShow(ClueDigit))
            continue;
        if (completed)
            highlight({cell});
        else
            item.blinkItem(true);
        dynamic_cast<ISudokuItemLED&>(item).showTutorialInfo(true);
        return;
    }
}

MultiTutorial::MultiTutorial(SudokuType subject)
    : ITutorial(subject), _gridCount(BoardLayout::of(subject).gridCount()) {}

void MultiTutorial::initPageInfo() {
    addSteps({wholeBoard()});
    // `grid` is captured by value because the step runs after the loop has ended. A board of five
    // grids gets seven steps: the whole board, each grid, then all of them together.
    for (int grid = 0; grid < _gridCount; ++grid)
        addSteps({[this, grid] { showGrid(grid); }});
    addSteps({[this] {
        for (int grid = 0; grid < _gridCount; ++grid)
            showGrid(grid);
    }});
}

void MultiTutorial::resetPage() {
    ITutorial::resetPage();
    // Puts out every frame, whichever step was showing, as the last step lights them all.
    for (int grid = 0; grid < _gridCount; ++grid)
        lightFrame(grid, false);
}

void MultiTutorial::showGrid(int grid) {
    // `addressInGrid` turns the grid's own first cell into its place on the whole board, where the
    // 9 by 9 block starts.
    highlight(block(addressInGrid(grid, {0, 0}), GridSize, GridSize));
    lightFrame(grid, true);
}

void MultiTutorial::lightFrame(int grid, bool on) {
    dynamic_cast<IMultiSudokuLayer&>(board()).lightUpFrame(grid, on);
}

} // namespace tilvaro

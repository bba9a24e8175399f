/*
 * Explains variants with extra regions or marked cells by giving each region a page that lights it
 * and highlights its cells. RegionTutorial runs the sequence and numbers the regions from 0. Its
 * subclasses answer two questions for a region number: which cells it has, and how the board
 * lights it. They mostly pass these on to the variant's board interface, so both need a finished
 * board and are called from page actions and resets, not while pages are added.
 */
#include "SudokuUI/Tutorial/RegionTutorials.h"

#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Variants/RuleInterfaces.h"

namespace tilvaro {

namespace {

/// The factory gives every tutorial the board of its own variant, so the cast succeeds.
template <class Interface>
Interface& as(ISudokuLayer& board) {
    // A cast to a reference throws std::bad_cast on a mismatch, so there is no null to test for.
    return dynamic_cast<Interface&>(board);
}

template <class Interface>
Region markedCells(ISudokuLayer& board, bool (Interface::*isMarked)(Cell) const) {
    Region cells;
    for (const Cell cell : AllCells)
        if ((as<Interface>(board).*isMarked)(cell))
            cells.push_back(cell);
    return cells;
}

// Interface has to be named by the caller, since no argument lets the compiler deduce it. In
// markedCells the member pointer does that.
template <class Interface>
void lightMarks(ISudokuLayer& board, const Region& cells, bool on) {
    for (const Cell cell : cells)
        as<Interface>(board).lightItem(cell, on);
}

} // namespace

void RegionTutorial::initPageInfo() {
    addStandardSteps();
    addRegionSteps();
}

void RegionTutorial::addRegionSteps() {
    // The region is captured by value, as the action runs long after this loop has ended. Each
    // region takes a text of its own.
    for (int region = 0; region < _regionCount; ++region)
        addSteps({[this, region] {
            light(region, true);
            highlight(cellsOf(region));
        }});
    addSteps({wholeBoard()});
}

void RegionTutorial::resetPage() {
    // The base fades the digits and stops the blinking but knows nothing of lit regions. All of
    // them are switched off, since the page shown before is not remembered.
    ITutorial::resetPage();
    for (int region = 0; region < _regionCount; ++region)
        light(region, false);
}

Region TutorialX::cellsOf(int region) const {
    // These cells come from the rules, not from the board.
    return extraRegions(SudokuType::X)[region];
}

void TutorialX::light(int region, bool on) {
    as<ISudokuXLayer>(board()).lightUpXline(region, on);
}

Region TutorialWindow::cellsOf(int region) const {
    return as<ISudokuWindowLayer>(board()).getWindowPos(region);
}

void TutorialWindow::light(int region, bool on) {
    as<ISudokuWindowLayer>(board()).lightUpWindow(region, on);
}

Region TutorialPercent::cellsOf(int region) const {
    // The board counts its windows from 0, so regions 1 and 2 are its windows 0 and 1.
    return region == 0 ? extraRegions(SudokuType::Percent).front()
                       : as<ISudokuPercentLayer>(board()).getWindowPos(region - 1);
}

void TutorialPercent::light(int region, bool on) {
    if (region == 0)
        as<ISudokuPercentLayer>(board()).lightUpXLine(on);
    else
        as<ISudokuPercentLayer>(board()).lightUpWindow(region - 1, on);
}

Region TutorialPyramid::cellsOf(int region) const {
    return as<ISudokuPyramidLayer>(board()).getPyramidPos(region);
}

void TutorialPyramid::light(int region, bool on) {
    as<ISudokuPyramidLayer>(board()).lightUpPyramid(region, on);
}

Region TutorialXBend::cellsOf(int region) const {
    return as<ISudokuXBendLayer>(board()).getXLinePos(region);
}

void TutorialXBend::light(int region, bool on) {
    as<ISudokuXBendLayer>(board()).lightUpXLine(region, on);
}

Region TutorialKiller::cellsOf(int region) const {
    return as<ISudokuKillerLayer>(board()).getCellPos(region);
}

void TutorialKiller::light(int region, bool on) {
    as<ISudokuKillerLayer>(board()).lightUpCell(region, on);
}

void TutorialJigsaw::initPageInfo() {
    // Leaves out the box step, so the piece takes text 3, where the standard steps would have the
    // box.
    addLineSteps();
    addRegionSteps();
}

Region TutorialJigsaw::cellsOf(int region) const {
    return as<ISudokuJigsawLayer>(board()).getCellPos(region);
}

void TutorialJigsaw::light(int region, bool on) {
    as<ISudokuJigsawLayer>(board()).lightUpCell(region, on);
}

Region TutorialOdd::cellsOf(int /*region*/) const {
    // The region number is not needed, because the region count is 1.
    return markedCells(board(), &ISudokuOddLayer::isOddItem);
}

void TutorialOdd::light(int region, bool on) {
    // The marked cells are looked up again on each call, both to light them and to switch them
    // off.
    lightMarks<ISudokuOddLayer>(board(), cellsOf(region), on);
}

Region TutorialEven::cellsOf(int /*region*/) const {
    return markedCells(board(), &ISudokuEvenLayer::isEvenItem);
}

void TutorialEven::light(int region, bool on) {
    lightMarks<ISudokuEvenLayer>(board(), cellsOf(region), on);
}

Region TutorialOddEven::cellsOf(int region) const {
    return markedCells(board(), region == 0 ? &ISudokuOddEvenLayer::isOddItem : &ISudokuOddEvenLayer::isEvenItem);
}

void TutorialOddEven::light(int region, bool on) {
    lightMarks<ISudokuOddEvenLayer>(board(), cellsOf(region), on);
}

} // namespace tilvaro

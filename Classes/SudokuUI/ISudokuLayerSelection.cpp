/*
 * Keeps either one selected cell or a trail of dragged cells, and lights up what goes with it.
 * `selectItem` clears everything through `cancelSelect`, marks the cell's digit, the matching
 * notes, the area and at last the cell itself, then reports to `_itemCallback`. A drag turns the
 * selected cell into the first of `_draggedCells`. Undo records store `_selectedCell`,
 * `_selectedNumber` and `_selectedNote` and bring them back, so these must match what is lit.
 */
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"

#include <optional>

namespace tilvaro {

using namespace engine;

namespace {

constexpr bool isDigit(int number) {
    return number >= 1 && number <= GridSize;
}

/// How far along the step from `from` to `to` it enters the rectangle (without its right and top edges), from 0 to 1;
/// nothing when it only grazes it or misses it.
std::optional<float> entryAlong(const Rect& rect, Vec2 from, Vec2 to) {
    float enter = 0;
    float exit = 1;
    // Narrows the stretch from `enter` to `exit` to the part within one axis's bounds. A step from
    // x = -5 to 15 across a rectangle from 0 to 10 gives 5/20 = 0.25 and 15/20 = 0.75, so it
    // enters a quarter of the way along.
    const auto clip = [&](float start, float travel, float low, float high) {
        // Without travel there is nothing to divide by: the coordinate is inside for the whole
        // step or not at all.
        if (travel == 0)
            return start >= low && start < high;
        const auto [near, far] = std::minmax({(low - start) / travel, (high - start) / travel});
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        // Strict, so a step that only touches a corner, where both are equal, does not count.
        return enter < exit;
    };
    const bool crosses = clip(from.x, to.x - from.x, rect.origin.x, rect.maxX()) &&
                         clip(from.y, to.y - from.y, rect.origin.y, rect.maxY());
    return crosses ? std::optional(enter) : std::nullopt;
}

} // namespace

void ISudokuLayer::onTouchMoved(const Touch& touch) {
    TouchLayer::onTouchMoved(touch);
    // The cell under each point enters the drag by itself, the cell where the step began did so before.
    std::vector<std::pair<float, ISudokuItem*>> crossed;
    for (ISudokuItem* item : getAllSudokuItem()) {
        if (item->getTouchMode() == TouchMode::Off || !item->isShown())
            continue;
        const std::optional<float> entry = entryAlong(item->getTouchRect(), item->convertToNodeSpace(touch.previous),
                                                      item->convertToNodeSpace(touch.location));
        if (entry && *entry > 0)
            crossed.emplace_back(*entry, item);
    }
    // Cells join in the order in which the step crossed them, not in the board's order, which only
    // decides between equal entries.
    std::ranges::stable_sort(crossed, {}, &std::pair<float, ISudokuItem*>::first);
    for (const auto& [entry, item] : crossed)
        onItemMoveIn(item);
}

void ISudokuLayer::onItemClick(Node* item) {
    if (!_created)
        return;
    if (const Cell cell = getItemPos(item); cell != NoCell && item != getCurSudokuItem())
        selectItem(cell);
}

void ISudokuLayer::onItemMoveIn(Node* item) {
    const Cell entered = getItemPos(item);
    if (entered == NoCell || item == getCurSudokuItem())
        return;
    // The first cell entered ends the selection. With one cell selected, moving over a second and
    // a third gives a trail of three, and coming back to the second adds nothing. `start` is a
    // copy, pushed after `cancelSelect`, because that call resets `_selectedCell` and empties
    // `_draggedCells`.
    if (const Cell start = _selectedCell; start != NoCell) {
        cancelSelect();
        _draggedCells.push_back(start);
    }
    if (std::ranges::find(_draggedCells, entered) == _draggedCells.end())
        _draggedCells.push_back(entered);
    for (ISudokuItem* dragged : itemsAt(_draggedCells))
        dragged->highLightItem(true);
    showDraggedCells(_draggedCells);
}

// Clears first, so a cell without an item leaves nothing selected. A change is therefore reported
// twice: with `NoCell`, then with the new cell.
void ISudokuLayer::selectItem(Cell cell) {
    cancelSelect();
    const ISudokuItem* item = getSudokuItem(cell);
    if (!item || !_created)
        return;
    _selectedCell = cell;
    highlightDigit(item->getNumber());
    selectArea(cell);
    selectCurItem(cell);
    reportSelection();
}

void ISudokuLayer::cancelSelect() {
    _draggedCells.clear();
    cancelSelectCurItem();
    _selectedCell = NoCell;
    _selectedNumber = 0;
    _selectedNote = 0;
    _selectFrameColor = ColorId::White;
    for (ISudokuItem* item : getAllSudokuItem()) {
        item->setCurItem(false);
        item->highLightItem(false);
        item->selectItem(false);
        item->cancelSelectCandidates();
    }
    hideSelection();
    reportSelection();
}

void ISudokuLayer::clearSelection() {
    cancelSelect();
    hideKeptLights();
}

void ISudokuLayer::reportSelection() {
    notify(_itemCallback, getCurSudokuItem(), Cell{_selectedCell});
}

void ISudokuLayer::highlightDigit(int digit) {
    selectNumber(digit, false);
    selectNote(digit, false);
}

void ISudokuLayer::selectNumber(int digit, bool force) {
    // The digit 0 falls out here and leaves `_selectedNumber` as it was. `force` overrides the
    // setting, not the range.
    if (!isDigit(digit) || !(_highlightSameNumbers || force))
        return;
    for (ISudokuItem* item : getAllSudokuItem())
        if (item->isNumberShow(digit))
            item->highLightItem(true);
    _selectedNumber = digit;
}

void ISudokuLayer::selectNote(int digit, bool force) {
    if (!isDigit(digit) || !(_highlightNotes || force))
        return;
    for (ISudokuItem* item : getAllSudokuItem())
        if (item->getSudokuItemMode() == SudokuItemMode::Notes) {
            item->cancelSelectCandidates();
            item->selectCandidates(digit);
        }
    _selectedNote = digit;
}

void ISudokuLayer::selectArea(Cell cell) {
    if (!_highlightArea)
        return;
    for (ISudokuItem* item : itemsAt(areaOf(cell)))
        item->selectItem(true);
    showArea(cell);
}

Region ISudokuLayer::areaOf(Cell cell) const {
    Region area;
    switch (getSudokuType()) {
    // A cell goes with its cage; on a jigsaw, which has no boxes, with its piece.
    case SudokuType::Killer:
    case SudokuType::Jigsaw: area = regionAround(cell); break;
    // Rows and columns are rings and sectors, which cross only at the cell.
    case SudokuType::Ring: area = layout().unitsThrough(cell); break;
    default: area = crossThrough(cell);
    }
    // The masked cells of the 8x8 board take no part in it.
    std::erase_if(area, [this](Cell inArea) { return _rules.isMasked(inArea); });
    return area;
}

// On a plain 9x9 board this gives 17 cells: nine in the row and nine in the column, with the
// centre counted once. A cell with several addresses gathers the lines through each of them.
Region ISudokuLayer::crossThrough(Cell cell) const {
    Region cross;
    if (!layout().contains(cell))
        return cross;
    // The addresses of different grids differ in both coordinates.
    for (const Cell center : layout().addressesOf(cell))
        for (const Cell address : layout().addresses())
            if (address.x == center.x || address.y == center.y)
                cross.push_back(address);
    return cross;
}

// A cell in no region gives an empty area. Of several regions the first is taken.
Region ISudokuLayer::regionAround(Cell cell) const {
    const std::vector<int> regions = _rules.regionsAt(cell);
    return regions.empty() ? Region{} : _rules.region(regions.front());
}

void ISudokuLayer::selectCurItem(Cell cell) {
    ISudokuItem* item = getSudokuItem(cell);
    if (!item)
        return;
    item->highLightItem(true);
    item->setCurItem(true);
    showCurItemMark(*item);
}

void ISudokuLayer::showCurItemMark(const ISudokuItem& item) {
    if (!_curItemMark)
        return;
    placeCurItemMark(item);
    _curItemMark->setVisible(true);
}

void ISudokuLayer::hideCurItemMark() {
    if (_curItemMark)
        _curItemMark->setVisible(false);
}

// Needs `_curItemMark`, which `showCurItemMark` checks before calling. An item 40 wide at scale
// 1.5 gets a bar of 60 by 4, placed 30 right and 2 up from the item's position.
void ISudokuLayer::placeCurItemMark(const ISudokuItem& item) {
    constexpr float BarHeight = 4;
    const Size bar{item.getContentSize().width * item.getScale(), BarHeight};
    _curItemMark->setContentSize(bar);
    _curItemMark->setPosition(item.getPosition() + bar.center());
}

void ISudokuLayer::cancelSelectCurItem() {
    hideCurItemMark();
}

// The colour is remembered because undo snapshots store it with the selected cells.
void ISudokuLayer::showSelectAreaFrame(std::span<const Cell> cells, ColorId color) {
    _selectFrameColor = color;
    drawAreaFrame(cells, _palette.colorOf(color));
}

// Selecting the same cell again redraws the lights under the new setting. `selectItem` takes the
// cell by value, so it survives the reset of `_selectedCell` in `cancelSelect`.
void ISudokuLayer::changeHighlighting(bool& setting, bool on) {
    if (std::exchange(setting, on) != on && getCurSudokuItem())
        selectItem(_selectedCell);
}

} // namespace tilvaro

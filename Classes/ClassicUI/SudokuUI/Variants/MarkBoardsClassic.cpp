/*
 * Draws the marks of the classic parity, consecutive, anti-knight and masked-cell boards. Parity
 * marks and consecutive bars are rebuilt whenever the puzzle's data is shown, whereas the knight
 * frames are made with the cells and then only moved, shown or hidden. The shapes are drawn in
 * white and take their colour from their node, so lighting a mark needs no redrawing.
 */
#include "ClassicUI/SudokuUI/Variants/MarkBoardsClassic.h"

#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/DrawNode.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float S = ISudokuLayerClassic::CellSide;
/// Of the parity marks along a cell's edge.
constexpr float EdgeWidth = 4;
/// Over the bar of the current cell, which it stands for when lit.
constexpr int OverCurrentBar = 999;

constexpr Size BarSize{6, 32};
constexpr int BarZOrder = 9999;

constexpr float KnightFrameWidth = 2;

constexpr float RingRadius = 0.325F * S;
constexpr float RingWidth = 0.05F * S;

} // namespace

void ParityBoardClassic::showSudokuData() {
    ISudokuLayerClassic::showSudokuData();
    removeLitMarks();
    // Goes together with removing the marks, since the map holds their indices and old ones would
    // point at the wrong marks.
    _marks.clear();
    const bool twoKinds = getSudokuType() == SudokuType::OddEven;
    // The second kind doubles this to 240, which keeps the two kinds apart in colour.
    constexpr float HueTurn = 120;
    for (const Cell cell : AllCells) {
        const bool first = rules().isOddItem(cell);
        if (!first && !rules().isEvenItem(cell))
            continue;
        const Rect bounds = boundsOf(cell);
        // Read before the mark is added, so the count is the new mark's index: with 4 marks
        // present, the next one is number 4.
        _marks[cell] = litMarkCount();
        if (!twoKinds) {
            DrawNode& mark = addLitMark(litColor(HueTurn));
            mark.setZOrder(OverCurrentBar);
            mark.drawSolidRect({bounds.origin, Size{S, EdgeWidth}}, colors::White);
        } else if (first) {
            addLitMark(vividColor(HueTurn)).drawSolidRect({bounds.origin, Size{EdgeWidth, S}}, colors::White);
        } else {
            addLitMark(vividColor(2 * HueTurn))
                .drawSolidRect({bounds.origin + Vec2{0, S - EdgeWidth}, Size{S, EdgeWidth}}, colors::White);
        }
    }
}

std::vector<int> ParityBoardClassic::marksAt(Cell cell) const {
    const auto found = _marks.find(cell);
    return found == _marks.end() ? std::vector<int>{} : std::vector{found->second};
}

void SudokuConsecutiveLayer::showSudokuData() {
    ConsecutiveBoard::showSudokuData();
    createBars(_rowBars, {1, 0}, BarSize);
    createBars(_columnBars, {0, 1}, {BarSize.height, BarSize.width});
}

void SudokuConsecutiveLayer::createBars(Bars& bars, Step toNeighbour, Size size) {
    // The exchange empties the map first, so it keeps no pointer to a bar that is being removed.
    for (const auto& [cell, bar] : std::exchange(bars, {}))
        bar->removeFromParent();
    for (const Cell cell : AllCells) {
        // Cells at the edge are asked about too: for x = 8 the row neighbour is (9, y), off the
        // board, and only a false answer keeps a bar from being drawn there.
        if (!rules().hasBar(cell, cell + toNeighbour))
            continue;
        // In the middle of the gap between the two.
        const Vec2 middle = (boundsOf(cell).center() + boundsOf(cell + toNeighbour).center()) / 2;
        DrawNode* bar = addMark(BarZOrder);
        bar->drawSolidRect({middle - size.center(), size}, colors::White);
        bars[cell] = bar;
    }
}

void SudokuConsecutiveLayer::lightBar(const Bars& bars, Cell cell, bool on) {
    // Cells without a bar are passed over, so callers need not check first.
    if (const auto found = bars.find(cell); found != bars.end())
        tintMark(*found->second, on ? litColor() : unlitColor());
}

void SudokuAntiKnightLayer::onCellsCreated() {
    for (DrawNode*& frame : _frames) {
        frame = addMark();
        frame->setColor(litColor());
        frame->setVisible(false);
        // The stroke is centred on this line: at a width of 2 it lies 1 point in and covers 0 to
        // 2, just inside the cell.
        constexpr float Middle = KnightFrameWidth / 2;
        const std::array<Vec2, 4> square{
            {{Middle, Middle}, {S - Middle, Middle}, {S - Middle, S - Middle}, {Middle, S - Middle}}};
        frame->drawPolyline(square, true, KnightFrameWidth, colors::White);
    }
}

void SudokuAntiKnightLayer::showArea(Cell cell) {
    VariantBoard::showArea(cell);
    // The frames are created together, so the first one tells whether they exist yet.
    if (!_frames.front())
        return;
    const std::vector<Cell> targets = rules().knightTargets(cell);
    for (std::size_t frame = 0; frame < _frames.size(); ++frame) {
        // Surplus frames are hidden, not removed: a corner cell has two knight's moves, so the
        // frames after the first two disappear.
        _frames[frame]->setVisible(frame < targets.size());
        if (frame < targets.size()) {
            _framed[frame] = targets[frame];
            _frames[frame]->setPosition(boundsOf(targets[frame]).origin);
        }
    }
}

void SudokuAntiKnightLayer::hideSelection() {
    VariantBoard::hideSelection();
    for (DrawNode* frame : _frames)
        if (frame)
            frame->setVisible(false);
}

std::vector<Cell> SudokuAntiKnightLayer::framedCells() const {
    std::vector<Cell> cells;
    for (std::size_t frame = 0; frame < _frames.size(); ++frame)
        if (_frames[frame] && _frames[frame]->isVisible())
            cells.push_back(_framed[frame]);
    return cells;
}

Region Sudoku8Layer::litArea(Cell cell) const {
    Region area = Sudoku8Board::litArea(cell);
    // Takes the masked cells out of the area that the base board has worked out.
    std::erase_if(area, [this](Cell inArea) { return rules().isMasked(inArea); });
    return area;
}

void Sudoku8Layer::showSudokuData() {
    Sudoku8Board::showSudokuData();
    if (!_rings) {
        _rings = addMark(0);
        _rings->setColor(ThemeMgr::getInstance()->getColorOfSudokuItemCurSelected());
    }
    // One node holds all the rings, so clearing it drops those of the previous puzzle before the
    // new ones are drawn.
    _rings->clear();
    for (const Cell cell : AllCells)
        if (rules().isMasked(cell))
            _rings->drawCircle(boundsOf(cell).center(), RingRadius, RingWidth, colors::White);
}

} // namespace tilvaro

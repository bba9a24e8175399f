/*
 * Adds ink marks to the paper boards whose rules concern single cells or pairs of them. Parity and
 * consecutive bars go through addBar, which places a hand-drawn line relative to its cell; they
 * are replaced with each puzzle, since their places depend on it. The anti-knight frames depend
 * only on the selected cell, so they are built once, hidden, and then moved about. Marks are drawn
 * in white and tinted afterwards, which lets a later change of colour light or dim them without
 * redrawing.
 */
#include "PaperUI/SudokuUI/Variants/MarkBoardsPaper.h"

#include "Engine/Rendering/DrawNode.h"
#include "PaperUI/SudokuUI/IXSudokuItem.h"
#include "PaperUI/SudokuUI/Pen.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float Side = IXSudokuLayer::CellSide;
constexpr float BarWaver = 0.4F;

// A mark stands a little inside its cell, short of the corners, so that it cannot be taken for the neighbour's; and
// clear of the notes.
constexpr float ParityBarLength = 0.5F * Side;
constexpr float ParityBarWidth = 5;
constexpr float ParityBarInset = 4;
constexpr Rect BottomBar{(Side - ParityBarLength) / 2, ParityBarInset, ParityBarLength, ParityBarWidth};
constexpr Rect LeftBar{ParityBarInset, (Side - ParityBarLength) / 2, ParityBarWidth, ParityBarLength};
// The origin is the bar's lower edge, so both inset and width come off the top: it spans Side - 9
// to Side - 4 and leaves the same 4 points as the bottom bar.
constexpr Rect TopBar{(Side - ParityBarLength) / 2, Side - ParityBarInset - ParityBarWidth, ParityBarLength,
                      ParityBarWidth};

/// On the edge between two cells, to the right of one and above the other.
constexpr float ConsecutiveBarLength = 0.45F * Side;
constexpr float ConsecutiveBarWidth = 6;
// Half the width lies on each side of the edge: x runs from Side - 3 to Side + 3, so the bar
// reaches into the neighbour.
constexpr Rect RightEdgeBar{Side - ConsecutiveBarWidth / 2, (Side - ConsecutiveBarLength) / 2, ConsecutiveBarWidth,
                            ConsecutiveBarLength};
constexpr Rect TopEdgeBar{(Side - ConsecutiveBarLength) / 2, Side - ConsecutiveBarWidth / 2, ConsecutiveBarLength,
                          ConsecutiveBarWidth};

constexpr Color KnightFrameColor{197, 24, 24};
constexpr float KnightFrameWidth = 4;
constexpr float KnightFrameSide = Side + 4;
constexpr Vec2 KnightFrameLift{0, 1.5F};

} // namespace

Node* MarkedBoardPaper::addBar(Cell cell, const Rect& area) {
    auto* bar = make<DrawNode>();
    const bool across = area.size.width >= area.size.height;
    const float width = across ? area.size.height : area.size.width;
    const Vec2 middle = area.center();
    const Vec2 half = across ? Vec2{area.size.width / 2, 0} : Vec2{0, area.size.height / 2};
    pen::drawLine(*bar, middle - half, middle + half, width, colors::White, BarWaver);
    bar->setPosition(boundsOf(cell).origin);
    bar->setColor(InkColor);
    grid().addChild(bar, MarkDepth);
    return bar;
}

std::optional<Rect> SudokuOddLayerPaper::barOf(Cell cell) const {
    return isOddItem(cell) ? std::optional(BottomBar) : std::nullopt;
}

std::optional<Rect> SudokuEvenLayerPaper::barOf(Cell cell) const {
    return isEvenItem(cell) ? std::optional(BottomBar) : std::nullopt;
}

std::optional<Rect> SudokuOddEvenLayerPaper::barOf(Cell cell) const {
    if (isOddItem(cell))
        return LeftBar;
    if (isEvenItem(cell))
        return TopBar;
    return std::nullopt;
}

void SudokuConsecutiveLayerPaper::showSudokuData() {
    ConsecutiveBoard::showSudokuData();
    createBars(_rowBars, {1, 0}, RightEdgeBar);
    createBars(_columnBars, {0, 1}, TopEdgeBar);
}

void SudokuConsecutiveLayerPaper::createBars(Bars& bars, Step toNeighbour, const Rect& area) {
    // The exchange empties the map first, so no entry is left pointing to a removed bar, and a
    // cell without a bar in the new puzzle has no entry.
    for (const auto& [cell, bar] : std::exchange(bars, {}))
        bar->removeFromParent();
    for (const Cell cell : AllCells)
        if (rules().hasBar(cell, cell + toNeighbour))
            bars[cell] = addBar(cell, area);
}

void SudokuConsecutiveLayerPaper::lightBar(const Bars& bars, Cell cell, bool on) {
    if (const auto found = bars.find(cell); found != bars.end())
        lightUp(*found->second, on ? LitColor : InkColor);
}

bool SudokuAntiKnightLayerPaper::createSudokuItems() {
    if (!VariantBoard::createSudokuItems())
        return false;
    // Centred on the node's own origin, so that moving a frame only takes the centre of the target
    // cell.
    const Rect square{Vec2{-KnightFrameSide / 2, -KnightFrameSide / 2}, Size{KnightFrameSide, KnightFrameSide}};
    const Loop corners{
        square.origin, {square.maxX(), square.minY()}, {square.maxX(), square.maxY()}, {square.minX(), square.maxY()}};
    for (Node*& frame : _frames) {
        auto* drawn = make<DrawNode>();
        pen::drawLoop(*drawn, corners, KnightFrameWidth, colors::White, BarWaver);
        drawn->setColor(KnightFrameColor);
        drawn->setVisible(false);
        grid().addChild(drawn, MarkDepth);
        frame = drawn;
    }
    return true;
}

void SudokuAntiKnightLayerPaper::showCurItemMark(const ISudokuItem& item) {
    VariantBoard::showCurItemMark(item);
    const std::vector<Cell> targets = rules().knightTargets(getItemPos(&item));
    // Each frame is either placed or hidden, so none stays from the previous selection. A corner
    // cell has two targets: frames 0 and 1 are shown and the rest hidden.
    for (std::size_t index = 0; index < _frames.size(); ++index) {
        // The frames are null until createSudokuItems has filled them.
        if (!_frames[index])
            continue;
        _frames[index]->setVisible(index < targets.size());
        if (index < targets.size())
            _frames[index]->setPosition(boundsOf(targets[index]).center() + KnightFrameLift);
    }
}

void SudokuAntiKnightLayerPaper::hideCurItemMark() {
    VariantBoard::hideCurItemMark();
    for (Node* frame : _frames)
        if (frame)
            frame->setVisible(false);
}

void Sudoku8LayerPaper::showSudokuData() {
    Sudoku8Board::showSudokuData();
    // Unmasked cells are told as well, so a cell masked in the last puzzle receives false in the
    // next.
    for (const Cell cell : AllCells)
        if (auto* plain = dynamic_cast<IXSudokuItem*>(getSudokuItem(cell)))
            plain->showRuledOut(rules().isMasked(cell), InkColor);
}

} // namespace tilvaro

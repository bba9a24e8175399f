#include "PaperUI/SudokuUI/Variants/RegionBoardsPaper.h"

#include "Core/Looks/ThemeMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

/// The short sides of a corner's triangle.
constexpr float Corner = 16;
constexpr float RegionLineWidth = 2;
constexpr float PieceLineWidth = 3;

constexpr Color LineGray{166, 166, 166};
constexpr Color RegionGray{100, 100, 100};

/// The corners of a cell, and where a triangle's other corners lie from one of them.
enum class CellCorner { BottomLeft, BottomRight, TopLeft, TopRight };

/// A triangle in a corner of a cell: the whole corner, or the half of it along one side.
enum class Half { Both, AlongBottomOrTop, AlongSide };

void drawCorner(DrawNode& mark, const Rect& cell, CellCorner corner, Half half) {
    const bool right = corner == CellCorner::BottomRight || corner == CellCorner::TopRight;
    const bool top = corner == CellCorner::TopLeft || corner == CellCorner::TopRight;
    const Vec2 at{right ? cell.maxX() : cell.minX(), top ? cell.maxY() : cell.minY()};
    const Vec2 inward{right ? -Corner : Corner, top ? -Corner : Corner};
    const Vec2 alongX = at + Vec2{inward.x, 0};
    const Vec2 alongY = at + Vec2{0, inward.y};
    const Vec2 inner = at + inward;
    std::array<Vec2, 3> points{};
    switch (half) {
    case Half::Both: points = {at, alongX, alongY}; break;
    case Half::AlongBottomOrTop: points = {at, alongX, inner}; break;
    case Half::AlongSide: points = {at, alongY, inner}; break;
    }
    mark.drawSolidPolygon(points, colors::White);
}

} // namespace

// X.

void SudokuXLayerPaper::drawRegionMark(int region, DrawNode& mark) const {
    for (const Cell cell : rules().region(region))
        drawCorner(mark, boundsOf(cell), region == 0 ? CellCorner::TopRight : CellCorner::TopLeft, Half::Both);
}

Color SudokuXLayerPaper::dimColor() const {
    return LineGray;
}

// X-bend.

SudokuXBendLayerPaper::SudokuXBendLayerPaper() {
    // Each line its own colour, turned from the player's accent colour.
    constexpr std::array HueTurns{90.F, 270.F, 180.F, 360.F};
    for (std::size_t line = 0; line < _lineColors.size(); ++line)
        _lineColors[line] = ThemeMgr::getInstance()->addDefaultColor(HueTurns[line]);
}

void SudokuXBendLayerPaper::drawRegionMark(int region, DrawNode& mark) const {
    // A line's two arms run to two corners of the board; each of its cells gets the half corner towards the line's
    // open side, so that the two lines that share an arm split its corners between them.
    struct Arm {
        bool toRight;
        bool toTop;
        Half half;
    };
    constexpr std::array<std::array<Arm, 2>, 4> Arms{{
        {{{false, false, Half::AlongBottomOrTop}, {true, false, Half::AlongBottomOrTop}}},
        {{{false, false, Half::AlongSide}, {false, true, Half::AlongSide}}},
        {{{false, true, Half::AlongBottomOrTop}, {true, true, Half::AlongBottomOrTop}}},
        {{{true, true, Half::AlongSide}, {true, false, Half::AlongSide}}},
    }};
    for (const Cell cell : rules().region(region)) {
        const bool right = cell.x > GridSize / 2;
        const bool top = cell.y > GridSize / 2;
        for (const Arm& arm : Arms[region]) {
            const bool onArm = cell == Cell{GridSize / 2, GridSize / 2} || (arm.toRight == right && arm.toTop == top);
            if (!onArm)
                continue;
            const CellCorner corner = arm.toTop ? (arm.toRight ? CellCorner::TopRight : CellCorner::TopLeft)
                                                : (arm.toRight ? CellCorner::BottomRight : CellCorner::BottomLeft);
            drawCorner(mark, boundsOf(cell), corner, arm.half);
        }
    }
}

Color SudokuXBendLayerPaper::litColor(int region) const {
    return _lineColors[region];
}

Color SudokuXBendLayerPaper::dimColor() const {
    return LineGray;
}

// Windows, percent and pyramids.

void SudokuWindowLayerPaper::drawRegionMark(int region, DrawNode& mark) const {
    drawDashedOutline(mark, rules().region(region), RegionLineWidth);
}

Color SudokuWindowLayerPaper::dimColor() const {
    return RegionGray;
}

void SudokuPercentLayerPaper::drawRegionMark(int region, DrawNode& mark) const {
    if (region == Diagonal) {
        for (const Cell cell : rules().region(region))
            drawCorner(mark, boundsOf(cell), CellCorner::TopRight, Half::Both);
        return;
    }
    drawDashedOutline(mark, rules().region(region), RegionLineWidth);
}

Color SudokuPercentLayerPaper::dimColor() const {
    return LineGray;
}

void SudokuPyramidLayerPaper::drawRegionMark(int region, DrawNode& mark) const {
    drawDashedOutline(mark, rules().region(region), RegionLineWidth);
}

Color SudokuPyramidLayerPaper::dimColor() const {
    return RegionGray;
}

// Jigsaw.

void SudokuJigsawLayerPaper::initSudokuGrid() {
    auto* lines = make<DrawNode>();
    drawGridLines(*lines, false);
    grid().addChild(lines, GridDepth);
}

void SudokuJigsawLayerPaper::showSudokuData() {
    JigsawBoard::showSudokuData();
    for (Node* frame : std::exchange(_frames, {}))
        frame->removeFromParent();
    for (const Region& piece : rules().regions()) {
        Node* frame = _frames.emplace_back(createFrameWithSolidLine(piece, PieceLineWidth));
        frame->setColor(InkColor);
        grid().addChild(frame, OutlineDepth);
    }
}

void SudokuJigsawLayerPaper::lightUpCell(int region, bool on) {
    for (int piece = 0; piece < std::ssize(_frames); ++piece) {
        const bool lit = on && piece == region;
        lightUp(*_frames[piece], lit ? LitColor : InkColor);
        // Where two pieces meet, the lit one is drawn over the other.
        _frames[piece]->setZOrder(lit ? AreaFrameDepth : OutlineDepth);
    }
}

void SudokuJigsawLayerPaper::showArea(Cell cell) {
    JigsawBoard::showArea(cell);
    if (const std::vector<int> pieces = rules().regionsAt(cell); !pieces.empty())
        lightUpCell(pieces.front(), true);
}

void SudokuJigsawLayerPaper::hideSelection() {
    JigsawBoard::hideSelection();
    lightUpCell(-1, false);
}

} // namespace tilvaro

#include "ClassicUI/SudokuUI/Variants/RegionBoardsClassic.h"

#include "Engine/Rendering/DrawNode.h"

namespace tilvaro {

using namespace engine;

namespace {

/// The legs of the corner triangles.
constexpr float Corner = 10;
/// Frames and outlines lie just inside their regions.
constexpr float FrameWidth = 3;
constexpr float FrameInset = FrameWidth / 2;

/// One arm of a bent line: cell i of it is (i, i) turned by the signs, and the triangle in one of its corners.
struct Arm {
    bool fromRight;               ///< the column counts from the right
    bool fromTop;                 ///< the row counts from the top
    std::array<Vec2, 3> triangle; ///< in the cell's points
};

constexpr float S = ISudokuLayerClassic::CellSide;
constexpr float C = S - Corner;

/// Each line runs from a corner of the board to the centre and back out to the next corner.
constexpr std::array<std::array<Arm, 2>, 4> BentLines{{
    {{{false, false, {{{0, 0}, {Corner, 0}, {Corner, Corner}}}}, {true, false, {{{S, 0}, {C, 0}, {C, Corner}}}}}},
    {{{false, false, {{{0, 0}, {Corner, Corner}, {0, Corner}}}}, {false, true, {{{0, S}, {0, C}, {Corner, C}}}}}},
    {{{false, true, {{{0, S}, {Corner, S}, {Corner, C}}}}, {true, true, {{{S, S}, {C, S}, {C, C}}}}}},
    {{{true, true, {{{S, S}, {S, C}, {C, C}}}}, {true, false, {{{S, 0}, {S, Corner}, {C, Corner}}}}}},
}};

void drawTriangle(DrawNode& mark, Vec2 corner, const std::array<Vec2, 3>& triangle) {
    const std::array points{corner + triangle[0], corner + triangle[1], corner + triangle[2]};
    mark.drawSolidPolygon(points, colors::White);
}

} // namespace

void drawDiagonalCorners(const ISudokuLayerClassic& board, DrawNode& mark, bool rising) {
    // The corner through which the diagonal leaves the cell upwards.
    constexpr float Top = S - 1;
    constexpr std::array<Vec2, 3> Right{{{Top, Top}, {Top - Corner, Top}, {Top, Top - Corner}}};
    constexpr std::array<Vec2, 3> Left{{{0, Top}, {Corner, Top}, {0, Top - Corner}}};
    for (int i = 0; i < GridSize; ++i) {
        const Cell cell = rising ? Cell{i, i} : Cell{i, GridSize - 1 - i};
        drawTriangle(mark, board.boundsOf(cell).origin, rising ? Right : Left);
    }
}

void SudokuXLayer::drawPicture() {
    XBoard::drawPicture();
    constexpr float HueTurn = 120;
    drawDiagonalCorners(*this, addLitMark(vividColor(HueTurn)), true);
    drawDiagonalCorners(*this, addLitMark(vividColor(2 * HueTurn)), false);
}

void SudokuXBendLayer::drawPicture() {
    XBendBoard::drawPicture();
    constexpr std::array HueTurns{90.F, 270.F, 180.F, 360.F};
    for (std::size_t line = 0; line < BentLines.size(); ++line) {
        DrawNode& mark = addLitMark(litColor(HueTurns[line]), true);
        for (const Arm& arm : BentLines[line])
            for (int i = 0; i <= GridSize / 2; ++i) {
                const Cell cell{arm.fromRight ? GridSize - 1 - i : i, arm.fromTop ? GridSize - 1 - i : i};
                drawTriangle(mark, boundsOf(cell).origin, arm.triangle);
            }
    }
}

void SudokuWindowLayer::drawPicture() {
    WindowBoard::drawPicture();
    for (const Region& window : rules().regions())
        drawOutline(addLitMark(litColor()), window, FrameInset, FrameWidth);
}

void SudokuPercentLayer::drawPicture() {
    PercentBoard::drawPicture();
    for (int region = 0; region < std::ssize(rules().regions()); ++region) {
        DrawNode& mark = addLitMark(litColor());
        if (region == Diagonal)
            drawDiagonalCorners(*this, mark, true);
        else
            drawOutline(mark, rules().region(region), FrameInset, FrameWidth);
    }
}

void SudokuPyramidLayer::drawPicture() {
    PyramidBoard::drawPicture();
    for (const Region& pyramid : rules().regions())
        drawOutline(addLitMark(litColor()), pyramid, FrameInset, FrameWidth);
}

Vec2 SudokuJigsawLayer::coordinate2Pixel(Cell place) const {
    constexpr float Gap = 3;
    constexpr float Pitch = CellSide + Gap;
    constexpr float Border = (BoardSide - GridSize * CellSide - (GridSize - 1) * Gap) / 2;
    return {Border + Pitch * static_cast<float>(place.x), Border + Pitch * static_cast<float>(place.y)};
}

Region SudokuJigsawLayer::litArea(Cell cell) const {
    Region area = crossThrough(cell);
    const Region piece = regionAround(cell);
    area.insert(area.end(), piece.begin(), piece.end());
    return area;
}

void SudokuJigsawLayer::showSudokuData() {
    JigsawBoard::showSudokuData();
    removeLitMarks();
    // Each outline fills the gaps around its piece.
    for (const Region& piece : rules().regions())
        drawOutline(addLitMark(litColor(), true), piece, -FrameInset, FrameWidth);
}

} // namespace tilvaro

#include "ClassicUI/SudokuUI/Variants/SudokuGT9Layer.h"

#include "Engine/Rendering/DrawNode.h"

namespace tilvaro {

using namespace engine;

namespace {

/// The two arms of a chevron, and how thick they are.
constexpr float ArmLength = 16;
constexpr float ArmWidth = 4;
/// How far the chevron's middle lies from the middle of the gap, away from its point, so that its arms sit there.
constexpr float Shift = 3;
/// Over every other mark and the current cell's bar.
constexpr int ChevronZOrder = 9999;

} // namespace

void SudokuGT9Layer::showSudokuData() {
    InequalityBoard::showSudokuData();
    for (Chevrons* chevrons : {&_rowChevrons, &_columnChevrons})
        for (const auto& [cell, chevron] : std::exchange(*chevrons, {}))
            chevron->removeFromParent();
    for (const Sign& sign : signs())
        drawChevron(sign);
}

void SudokuGT9Layer::drawChevron(const Sign& sign) {
    // An L with its corner at the lower left, about the chevron's middle: turned by 225 degrees less its rotation,
    // the corner points where the rotation says.
    DrawNode* chevron = addMark(ChevronZOrder);
    const Vec2 corner{-ArmLength / 2, -ArmLength / 2};
    chevron->drawSolidRect({corner, Size{ArmLength, ArmWidth}}, colors::White);
    chevron->drawSolidRect({corner, Size{ArmWidth, ArmLength}}, colors::White);

    const Rect first = boundsOf(sign.cell);
    const Rect second = boundsOf(sign.neighbour);
    const bool inRow = sign.neighbour.y == sign.cell.y;
    // The point goes to the smaller digit: away from the first cell when its digit is the greater.
    const bool pointsForward = sign.isGreater;
    Vec2 middle = (first.center() + second.center()) / 2;
    const Vec2 forward = inRow ? Vec2{1, 0} : Vec2{0, 1};
    middle = middle + forward * (pointsForward ? -Shift : Shift);
    chevron->setPosition(middle);
    // Clockwise: the corner points right at -135, left at 45, up at 135 and down at -45.
    chevron->setRotation(inRow ? (pointsForward ? -135.F : 45.F) : (pointsForward ? 135.F : -45.F));
    (inRow ? _rowChevrons : _columnChevrons)[sign.cell] = chevron;
}

void SudokuGT9Layer::lightChevron(const Chevrons& chevrons, Cell cell, bool on) {
    if (const auto found = chevrons.find(cell); found != chevrons.end())
        tintMark(*found->second, on ? litColor() : unlitColor());
}

} // namespace tilvaro

/*
 * Draws the cages of the killer board: a dashed outline and a total for each. showSudokuData
 * rebuilds both lists from the rules, and entry i of either belongs to cage i; lighting and error
 * display rely on that shared index. Selection changes the outlines' colour and depth, while a
 * cage error changes only the colour of the total.
 */
#include "PaperUI/SudokuUI/Variants/SudokuKillerLayerPaper.h"

#include "Engine/Rendering/DrawNode.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/SudokuUI/DynamicCircle.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float CageLineWidth = 2;
constexpr Color CageColor{110, 110, 110};
constexpr float TotalFontSize = 18;
/// Where a total's left end and middle stand from the top left corner of its cell.
constexpr Vec2 TotalStart{5, -11};
/// The gap that a cage's line leaves around its total.
constexpr float TotalClearance = 2;
/// The ends of the current cell's ring keep away from the total.
constexpr float RingTurn = 20;

} // namespace

bool SudokuKillerLayerPaper::createSudokuItems() {
    if (!KillerBoard::createSudokuItems())
        return false;
    for (ISudokuItem* item : getAllSudokuItem())
        item->setSmallMultiNumber();
    if (DynamicCircle* circle = getCurrentCircle())
        circle->setRotation(RingTurn);
    return true;
}

void SudokuKillerLayerPaper::showSudokuData() {
    KillerBoard::showSudokuData();
    for (Node* frame : std::exchange(_frames, {}))
        frame->removeFromParent();
    for (Label* total : std::exchange(_totals, {}))
        total->removeFromParent();
    for (int index = 0; index < std::ssize(rules().cages()); ++index) {
        // The total comes before its outline, because the gap in the dashes is measured from the
        // finished label.
        Label* total = _totals.emplace_back(createSumText(rules().cages()[index]));
        const Rect box = total->getBoundingBox();
        // Moving the origin by 2 and adding 4 to the size widens the box evenly: one of 20 by 18
        // clears 24 by 22.
        const std::array clear{Rect{box.origin - Vec2{TotalClearance, TotalClearance},
                                    box.size + Size{2 * TotalClearance, 2 * TotalClearance}}};
        Node* frame = _frames.emplace_back(createFrameWithDashLine(rules().region(index), CageLineWidth, clear));
        frame->setColor(CageColor);
        grid().addChild(frame, OutlineDepth);
    }
}

Label* SudokuKillerLayerPaper::createSumText(const Cage& cage) {
    auto* total = grid().add<Label>(std::to_string(cage.total), FontMgrPaper::NoteFont, TotalFontSize);
    total->setTextColor(InkColor);
    // Anchored at its left end, so totals of one and two digits start at the same place.
    total->setAnchor(anchor::Left);
    const Rect cell = boundsOf(cage.labelCell);
    total->setPosition(Vec2{cell.minX(), cell.maxY()} + TotalStart);
    total->setZOrder(MarkDepth);
    return total;
}

void SudokuKillerLayerPaper::showCageError(int cage, bool error) {
    // The list is empty until a puzzle is shown; an index past its end is ignored.
    if (cage < std::ssize(_totals))
        _totals[cage]->setTextColor(error ? palette().error : InkColor);
}

void SudokuKillerLayerPaper::lightUpCell(int cage, bool on) {
    // Goes through all the outlines, so lighting one dims the others, and hideSelection can dim
    // them all with -1 and false. The lit one is raised, so that neighbouring outlines do not
    // cover it.
    for (int index = 0; index < std::ssize(_frames); ++index) {
        const bool lit = on && index == cage;
        lightUp(*_frames[index], lit ? LitColor : CageColor);
        _frames[index]->setZOrder(lit ? AreaFrameDepth : OutlineDepth);
    }
}

void SudokuKillerLayerPaper::showArea(Cell cell) {
    KillerBoard::showArea(cell);
    // A cell outside the cages leaves the outlines as they are.
    if (const std::vector<int> cages = rules().regionsAt(cell); !cages.empty())
        lightUpCell(cages.front(), true);
}

void SudokuKillerLayerPaper::hideSelection() {
    KillerBoard::hideSelection();
    lightUpCell(-1, false);
}

} // namespace tilvaro

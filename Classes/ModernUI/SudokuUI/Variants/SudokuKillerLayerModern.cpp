/*
 * Adds cage totals and cage colours to the killer board. Each load drops the old totals, makes one
 * label per cage and then recolours the tiles. The labels stay in cage order, which lets
 * showCageError find one by its cage number.
 */
#include "ModernUI/SudokuUI/Variants/SudokuKillerLayerModern.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Text/Label.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float TotalFontSize = 18;
// Measured from the cell's lower left corner, so the total sits 13 points below the top edge.
constexpr Vec2 TotalStart{6, ISudokuItemModern::Side - 13};

} // namespace

bool SudokuKillerLayerModern::createSudokuItems() {
    const bool created = KillerBoard::createSudokuItems();
    for (ISudokuItem* item : getAllSudokuItem())
        item->setSmallMultiNumber();
    return created;
}

void SudokuKillerLayerModern::showSudokuData() {
    KillerBoard::showSudokuData();
    // The list is emptied before the new labels are added; otherwise cage numbers would point at
    // removed ones.
    for (Label* total : std::exchange(_totals, {}))
        total->removeFromParent();
    for (const Cage& cage : rules().cages())
        createBox(cage);
    colorRegionTiles();
}

void SudokuKillerLayerModern::createBox(const Cage& cage) {
    auto* total = grid().add<Label>(std::to_string(cage.total), ConfigStringMgr::getDefaultFontName(), TotalFontSize);
    total->setTextColor(ColorMgrModern::Text);
    total->setPosition(boundsOf(cage.labelCell).origin + TotalStart +
                       Vec2{0, TotalFontSize * ConfigStringMgr::getNumberFontFixY()});
    // Anchored at the left, so totals of one and two digits start at the same place.
    total->setAnchor(anchor::Left);
    total->setZOrder(MarkDepth);
    _totals.push_back(total);
}

void SudokuKillerLayerModern::showCageError(int cage, bool error) {
    // A number past the end of the list is ignored, as happens before the first load.
    if (cage < std::ssize(_totals))
        _totals[cage]->setTextColor(error ? ColorMgrModern::Error : ColorMgrModern::Text);
}

} // namespace tilvaro

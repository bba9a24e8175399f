#include "ClassicUI/SudokuUI/Variants/SudokuKillerLayer.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Text/Label.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float OutlineWidth = 3;
/// The middle of the outline, from the edge of its cells.
constexpr float OutlineInset = 1 + OutlineWidth / 2;
/// How far the outline stays away from the top left corner of the cage, along both of its sides.
constexpr float TotalRoom = 15;
constexpr float TotalFontSize = 15;
constexpr float TotalInset = 6.9F;

} // namespace

void SudokuKillerLayer::onCellAdded(ISudokuItem& item, Cell /*cell*/) {
    item.setSmallMultiNumber();
}

void SudokuKillerLayer::onItemClick(Node* item) {
    hideKeptLights();
    KillerBoard::onItemClick(item);
}

Region SudokuKillerLayer::litArea(Cell cell) const {
    Region area = ISudokuLayerClassic::litArea(cell);
    const Region cage = regionAround(cell);
    area.insert(area.end(), cage.begin(), cage.end());
    return area;
}

void SudokuKillerLayer::showSudokuData() {
    KillerBoard::showSudokuData();
    removeLitMarks();
    for (Label* total : std::exchange(_totals, {}))
        total->removeFromParent();
    for (int cage = 0; cage < std::ssize(rules().cages()); ++cage)
        drawCage(rules().region(cage), rules().cages()[cage]);
}

void SudokuKillerLayer::drawCage(const Region& cells, const Cage& cage) {
    DrawNode& mark = addLitMark(litColor(), true);
    const Rect label = boundsOf(cage.labelCell);
    const Vec2 corner{label.minX() + OutlineInset, label.maxY() - OutlineInset};
    for (std::vector<Vec2> loop : outlineOf(cells, OutlineInset)) {
        const auto found =
            std::ranges::find_if(loop, [corner](Vec2 point) { return (point - corner).length() < 0.5F; });
        if (found == loop.end()) {
            mark.drawPolyline(loop, true, OutlineWidth, colors::White);
            continue;
        }
        // The loop runs with the cage on its left: along the top leftwards into the corner, then down. It is opened
        // there, from the left side below the corner round to the top beside it.
        std::ranges::rotate(loop, found);
        const float room = TotalRoom - OutlineInset + 1;
        loop.front() = corner - Vec2{0, room};
        loop.push_back(corner + Vec2{room, 0});
        mark.drawPolyline(loop, false, OutlineWidth, colors::White);
    }

    Label* total = classic::addLabel(grid(), std::to_string(cage.total), TotalFontSize,
                                     ThemeMgr::getInstance()->getColorOfSudokuItemText(),
                                     {label.minX() + TotalInset, label.maxY() - TotalInset});
    _totals.push_back(total);
}

void SudokuKillerLayer::showCageError(int cage, bool error) {
    if (cage < std::ssize(_totals)) {
        const ThemeMgr& theme = *ThemeMgr::getInstance();
        _totals[cage]->setTextColor(error ? theme.getColorOfSudokuItemTextError() : theme.getColorOfSudokuItemText());
    }
}

const Label* SudokuKillerLayer::totalLabel(int cage) const {
    return cage >= 0 && cage < std::ssize(_totals) ? _totals[cage] : nullptr;
}

} // namespace tilvaro

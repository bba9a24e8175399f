#pragma once

#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "SudokuUI/SudokuRing/RingGeometry.h"
#include "SudokuUI/Variants/VariantBoard.h"

namespace tilvaro {

/// The standard rules on a disc, over a look's board base: rings for rows and sectors for columns.
///
/// The cells cannot take their own touches, so the board does: a touch on a cell selects it, and one on the hub
/// cancels the selection. The board takes no touch outside the disc, so that buttons beside it work; one above it or
/// to its right still cancels the selection, but one below or to its left, where the keys lie, keeps it. The hub
/// repeats what the selected cell holds, and shows nothing once the selection has gone. A look derives from this,
/// supplies its disc and draws.
template <class Board>
class RingBoard : public VariantBoard<Board, SudokuType::Ring> {
public:
    explicit RingBoard(RingGeometry geometry) : _geometry(geometry) {}

    const RingGeometry& geometry() const { return _geometry; }

    /// The disc has no grid: always (0, 0).
    engine::Vec2 coordinate2Pixel(Cell /*place*/) const override { return {}; }
    /// For a point of the disc; `NoCell` on the hub and from the rim outwards.
    Cell pixel2Coordinate(engine::Vec2 point) const override { return _geometry.cellAt(point); }

    bool onTouchBegan(const engine::Touch& touch) override {
        const engine::Node* disc = discNode();
        if (!this->isSudokuLayerCreateCompleted() || !this->isShown() || !disc)
            return false;
        const engine::Vec2 point = disc->convertToNodeSpace(touch.location);
        if (point.x < 0 || point.y < 0)
            return false;
        touchCell(_geometry.cellAt(point));
        if (_touchedCell == NoCell)
            this->cancelSelect();
        else
            this->onItemClick(this->getSudokuItem(_touchedCell));
        return _geometry.contains(point);
    }

    void onTouchMoved(const engine::Touch& touch) override {
        const engine::Node* disc = discNode();
        if (!disc)
            return;
        // A quick finger crosses cells between two of the points that arrive; it has passed over them all the same.
        const Cell touchedBefore = _touchedCell;
        for (const Cell cell :
             _geometry.cellsAlong(disc->convertToNodeSpace(touch.previous), disc->convertToNodeSpace(touch.location))) {
            if (cell == this->getSelectedCell() || cell == _touchedCell)
                continue;
            _touchedCell = cell;
            this->onItemMoveIn(this->getSudokuItem(cell));
        }
        if (_touchedCell != touchedBefore)
            touchCell(_touchedCell);
    }

protected:
    void showCurItemMark(const ISudokuItem& item) override {
        Board::showCurItemMark(item);
        showHub(hubItem());
    }

    void hideSelection() override {
        Board::hideSelection();
        showHub(nullptr);
    }

    void showRuleErrors(const RuleErrors& errors) override {
        Board::showRuleErrors(errors);
        showHub(hubItem());
    }

    /// The node in whose points the geometry holds; null until it is built.
    virtual const engine::Node* discNode() const = 0;
    /// Shows what the cell holds on the hub, or nothing for null.
    virtual void showHub(const ISudokuItem* item) = 0;

private:
    const ISudokuItem* hubItem() const { return this->getCurSudokuItem(); }

    void touchCell(Cell cell) {
        _touchedCell = cell;
        if (cell != NoCell) {
            VibrateMgr::getInstance()->vibratePhone(1);
            SoundMgr::getInstance()->playSelect();
        }
    }

    RingGeometry _geometry;
    Cell _touchedCell = NoCell;
};

} // namespace tilvaro

#pragma once

#include "SudokuUI/SudokuRing/ShadedRingBoard.h"

namespace tilvaro {

/// A shaded ring board over a look's base for square boards, built whole at once: the base's grid of tiles is not
/// built, but a node for the disc, centred on the board and scaled by the look, with a cell of `Item` in each place.
/// The cells are marked by the shading, so the board draws no bands and no outlines. A look derives from this and
/// draws its pictures and hub into the disc.
template <class Board, class Item>
class WholeRingBoard : public ShadedRingBoard<Board> {
public:
    WholeRingBoard(RingGeometry geometry, float discScale) : ShadedRingBoard<Board>(geometry), _discScale(discScale) {}

protected:
    /// Not the base's grid of tiles.
    bool buildItems() override {
        if (!_disc)
            addDisc();
        for (const Cell cell : AllCells)
            if (!this->getSudokuItem(cell)) {
                auto* item = _disc->template add<Item>();
                this->placeCell(*item, cell);
                this->setSudokuItem(cell, *item);
            }
        this->finishCreation();
        return true;
    }

    void showArea(Cell /*cell*/) override {}
    void drawAreaFrame(std::span<const Cell> /*cells*/, engine::Color /*color*/) override {}

    const engine::Node* discNode() const override { return _disc; }
    /// Null before the disc is built.
    engine::Node* disc() const { return _disc; }
    /// Null where the cell is not yet built.
    const Item* ringItem(Cell cell) const { return dynamic_cast<const Item*>(this->getSudokuItem(cell)); }

    /// Draws the disc's pictures and the hub, in the points of the disc's geometry.
    virtual void drawDisc(engine::Node& disc) = 0;

private:
    void addDisc() {
        _disc = this->template add<engine::Node>();
        _disc->setContentSize(this->geometry().discSize());
        _disc->setAnchor(engine::anchor::Center);
        _disc->setPosition(this->getContentSize().center());
        _disc->setScale(_discScale);
        drawDisc(*_disc);
    }

    float _discScale;
    engine::Node* _disc = nullptr;
};

} // namespace tilvaro

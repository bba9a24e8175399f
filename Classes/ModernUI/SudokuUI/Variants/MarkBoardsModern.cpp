/*
 * Draws the marks of the parity, consecutive, anti-knight and masked-cell boards. Marks that
 * belong to a puzzle are set in showSudokuData, after the base class has loaded it, and must
 * replace those of the previous puzzle. The knight's frames are instead made once in initUI and
 * moved with the selection.
 */
#include "ModernUI/SudokuUI/Variants/MarkBoardsModern.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Base/Random.h"
#include "ModernUI/SudokuUI/SudokuItemModern.h"
#include "SudokuUI/TextureMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float BarWidth = 6;
constexpr float BarLength = 37;
constexpr float LitBarHueTurn = 120;

} // namespace

void ParityBoardModern::showSudokuData() {
    ISudokuLayerModern::showSudokuData();
    int oddTile = Tile::Apricot;
    int evenTile = Tile::Apricot;
    // The conditional yields a reference, so the coin toss recolours exactly one kind. Boards with
    // a single kind of mark keep Apricot.
    if (getSudokuType() == SudokuType::OddEven)
        (randomInt(0, 1) == 0 ? oddTile : evenTile) = Tile::Sage;
    for (const Cell cell : AllCells)
        setItemBase(cell, rules().isOddItem(cell) ? oddTile : rules().isEvenItem(cell) ? evenTile : Tile::Plain);
}

void SudokuConsecutiveLayerModern::showSudokuData() {
    ConsecutiveBoard::showSudokuData();
    // A bar between a cell and its right neighbour stands upright, 6 by 37; one between a cell and
    // the neighbour above lies flat, 37 by 6.
    createBars(_rowBars, {1, 0}, {BarWidth, BarLength});
    createBars(_columnBars, {0, 1}, {BarLength, BarWidth});
}

void SudokuConsecutiveLayerModern::createBars(Bars& bars, Step toNeighbour, Size size) {
    // The exchange empties the map first, so no pointer to a removed bar stays behind when the
    // board is loaded again.
    for (const auto& [cell, bar] : std::exchange(bars, {}))
        bar->removeFromParent();
    for (const Cell cell : AllCells) {
        // At x = 8 the right neighbour is x = 9, off the grid, so this relies on hasBar to turn
        // such pairs down.
        if (!rules().hasBar(cell, cell + toNeighbour))
            continue;
        auto* bar = grid().add<Sprite>(TextureMgr::getInstance()->getPureColorTexture());
        bar->setContentSize(size);
        // Halfway between the two centres is right both inside a box and across the wider gap
        // between boxes.
        bar->setPosition((boundsOf(cell).center() + boundsOf(cell + toNeighbour).center()) / 2);
        bar->setColor(InkColor);
        bar->setZOrder(BarDepth);
        bars[cell] = bar;
    }
}

void SudokuConsecutiveLayerModern::lightBar(const Bars& bars, Cell cell, bool on) {
    // Cells without a bar on that side are simply passed over.
    if (const auto found = bars.find(cell); found != bars.end())
        lightUp(*found->second, on ? ThemeMgr::getInstance()->addDefaultColor(LitBarHueTurn) : InkColor);
}

void SudokuAntiKnightLayerModern::initUI() {
    VariantBoard::initUI();
    for (Node*& marker : _markers) {
        marker = addCellFrame(ColorMgrModern::Error);
        marker->setOpacity(128);
    }
}

void SudokuAntiKnightLayerModern::showCurItemMark(const ISudokuItem& item) {
    VariantBoard::showCurItemMark(item);
    const std::vector<Cell> targets = rules().knightTargets(getItemPos(&item));
    for (std::size_t marker = 0; marker < _markers.size(); ++marker) {
        // The frames are a fixed pool. A selected corner cell has two targets, so two frames are
        // placed and the rest hidden, including those left from the last selection.
        _markers[marker]->setVisible(marker < targets.size());
        if (marker < targets.size())
            _markers[marker]->setPosition(boundsOf(targets[marker]).center());
    }
}

void SudokuAntiKnightLayerModern::hideCurItemMark() {
    VariantBoard::hideCurItemMark();
    for (Node* marker : _markers)
        marker->setVisible(false);
}

void Sudoku8LayerModern::showSudokuData() {
    Sudoku8Board::showSudokuData();
    // Unmasked cells are visited too, so that a cross from an earlier puzzle goes away.
    for (const Cell cell : AllCells)
        if (auto* plain = dynamic_cast<SudokuItemModern*>(getSudokuItem(cell)))
            plain->showRuledOut(rules().isMasked(cell), ColorMgrModern::Text);
}

} // namespace tilvaro

#pragma once

#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

/// Draws a hint's chain over a board. It belongs beside the board's cells, at their parent's origin.
class ChainLayer : public engine::Node {
public:
    /// Links are drawn in the look's colour of links.
    explicit ChainLayer(const ISudokuLayer& board, engine::Color color = engine::colors::Red)
        : _board(board), _color(color) {}

    /// Adds the links, each bent around the ends of the others.
    void drawChains(std::span<const ChainLink> links);
    /// Adds a link, if it joins equal digits in cells that exist.
    void drawChain(const ChainLink& link);
    void clear();

private:
    bool isBlocked(Cell from, Cell to) const;

    const ISudokuLayer& _board;
    engine::Color _color;
    std::vector<Cell> _ends; // Of the last chain, on the 27x27 grid of all notes.
};

} // namespace tilvaro

#pragma once

#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"

#include <optional>

namespace engine {
class Sprite;
}

namespace tilvaro {

/// What the cells of the classic look share: a flat square that shows the selection, the highlight and the blink,
/// and a small square behind a marked note, both in code's plain white tinted.
///
/// The square is lit for the current cell and one that holds the highlighted digit, and in the selection's colour
/// across the area around the current cell. That area is the look's own, which may reach further than the one that
/// the board marks (`showInArea`).
///
/// The board keeps the squares of all its cells in one layer under the cells (`setSquareLayer`), so that the squares
/// of a whole board take one draw call, and the digits another.
class ISudokuItemClassic : public ISudokuItem {
public:
    static constexpr float Side = 64;
    static constexpr engine::Vec2 Center{Side / 2, Side / 2};
    /// Of the square behind a marked note.
    static constexpr float MarkerSide = Side * 0.26F;

    /// The accent that the player chose, in which the player's digits and notes are written.
    static engine::Color playerColor();

    /// Moves the squares into that layer, where they follow the cell.
    void setSquareLayer(engine::Node& layer);

    void setPosition(engine::Vec2 position) override;
    /// Also the square's resting colour.
    void setColor(engine::Color color) override;

    void blinkItem(bool on) override;
    /// Shows the cell as part of the area that the look lights around the current cell.
    void showInArea(bool inArea);
    /// Whether the square shows the cell as part of the area: the look's or the board's.
    bool isLitInArea() const { return _inArea || isItemSelected(); }

protected:
    explicit ISudokuItemClassic(CellKind kind = CellKind::Plain);

    void drawHighlight() override { updateSquare(); }
    void drawSelected() override { updateSquare(); }
    void drawCurrent() override { updateSquare(); }

    /// Shows the note marker centred there, in the cell's coordinates, or hides it.
    void showNoteMarker(std::optional<engine::Vec2> center);

private:
    void updateSquare();
    void showSquare(engine::Color tint);
    void hideSquare();
    void placeSquares();

    engine::Sprite* _square;
    engine::Sprite* _noteMarker;
    std::optional<engine::Vec2> _markerCenter;
    engine::Color _baseColor;
    bool _inArea = false;
    /// What the square shows now, so that it tints only when that changes; unknown after a blink.
    std::optional<engine::Color> _squareTint;
    bool _squareBlinked = false;
};

} // namespace tilvaro

#pragma once

#include "Core/Names.h"
#include "Toolkit/TouchLayer.h"

#include <array>

namespace engine {
class Sprite;
}

namespace tilvaro {

class Ink;
class Magnifier;

/// The canvas of the scratch paper: ruled paper with a picture of the board at its top, and ink over both. The ink
/// lies on a sheet of its own, so that erasing and clearing spare the board.
class DrawingBoard : public TouchLayer {
public:
    /// Light, medium and heavy, for pen and eraser alike. A width is the radius of the tip.
    static constexpr std::array<float, 3> Widths{2, 4, 8};

    /// Where the ruled line runs: along the bottom edge in its picture's own colour, or in the colour of the look's
    /// text just below a square picture of the board at the top, with the canvas clipping it.
    enum class Rules { AlongTheBottom, UnderTheBoard };

    /// Takes its colours from the look's palette.
    static DrawingBoard* createLayer(Look look, Rules rules, engine::Size size) {
        return engine::make<DrawingBoard>(look, rules, size);
    }
    DrawingBoard(Look look, Rules rules, engine::Size size);

    /// Replaces the picture of the board. The ink stays.
    void setSudokuSprite(engine::Sprite* sprite);
    /// Paper, board and ink, without the magnifier: the node to capture.
    engine::Node& getRenderLayer() const { return *_renderLayer; }

    /// Takes back the last stroke or `clear`, if there is one.
    void undo();
    /// Wipes all ink, as one step to undo.
    void clear();
    void enablePainting(bool enable) { enableTouch(enable, true); }

    void setBrushMode() { _isEraseMode = false; }
    void setEraseMode() { _isEraseMode = true; }
    engine::Color getBrushColor() const { return _brushColor; }
    void setBrushColor(engine::Color color) { _brushColor = color; }
    float getBrushSize() const { return _brushSize; }
    void setBrushSize(float width) { _brushSize = width; }
    float getEraserSize() const { return _eraserSize; }
    void setEraserSize(float width) { _eraserSize = width; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& /*touch*/) override { finishDraw(); }
    void onTouchCancelled(const engine::Touch& /*touch*/) override { finishDraw(); }

private:
    void addRules(Rules rules, engine::Color color);
    void showMagnifier(engine::Vec2 point);
    void finishDraw();

    engine::Node* _renderLayer;
    Magnifier* _magnifier;
    Ink* _ink = nullptr;
    engine::Sprite* _boardSprite = nullptr;
    engine::Sprite* _magnifierBoardSprite = nullptr;

    engine::Color _brushColor = engine::colors::Red;
    float _brushSize = Widths.front();
    float _eraserSize = Widths.front();
    bool _isEraseMode = false;
};

/// What the paper look calls its canvas.
using IXDrawingboard = DrawingBoard;

} // namespace tilvaro

#pragma once

#include "Toolkit/ILayer.h"
#include "Toolkit/PictureSharing.h"
#include "XUI/Drawing/DrawingBoard.h"

namespace engine {
class Sprite;
}

namespace tilvaro {

/// The scratch paper of any look: a page that slides over a screen, to work things out in ink on a picture of its
/// board. Screens open it through a `ScratchPaperKeeper`.
class IXScratchPaper : public ILayer {
public:
    /// While it is shown, the page takes every touch and is the first to get the back key.
    virtual void showPaper(bool show) = 0;
    /// Replaces the picture of the board. The ink stays.
    void setSudokuSprite(engine::Sprite* sprite);
    /// Names the puzzle for the share page.
    void setSudokuInfo(const SharedPuzzle& puzzle) { _puzzle = puzzle; }

    void onUndo();
    void onClear();
    void onExitLayer() { showPaper(false); }

protected:
    /// The strip above the canvas, by which the page is dragged.
    static constexpr float TopHeight = 100;

    /// From the bottom of the screen to the top of the safe area.
    static engine::Size getPageSize();
    /// The empty strip below the tools.
    static float getBottomHeight();

    /// Fills the page between the top strip and a tool bar of that height with the canvas.
    void addCanvas(engine::Node& parent, Look look, DrawingBoard::Rules rules, float toolbarHeight);
    DrawingBoard& canvas() const { return *_canvas; }
    const SharedPuzzle& getSudokuInfo() const { return _puzzle; }

private:
    DrawingBoard* _canvas = nullptr;
    SharedPuzzle _puzzle;
};

} // namespace tilvaro

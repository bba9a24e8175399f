/*
 * Puts the scratch paper's canvas and its tool bar into a paper window, and connects the two. The
 * constructor builds window, canvas and bar in that order, and connectTools then points the bar's
 * callbacks at the canvas, the page or the window. Closing starts with the window's exit
 * animation; its exit callback leads to showPaper(false), which hides the page but keeps it for
 * the next time.
 */
#include "PaperUI/Drawing/ScratchPaperPaper.h"

#include "PaperUI/Drawing/IXDrawboardKeyboard.h"
#include "PaperUI/Windows/IXPopWindow.h"
#include "Toolkit/Feedback.h"
#include "XUI/Drawing/DrawingBoard.h"
#include "XUI/Drawing/ScratchPaperKeeper.h"

namespace tilvaro {

using namespace engine;

namespace {

/// The bar is higher: it covers the lowest points of the canvas.
constexpr float ToolbarRoom = 100;

} // namespace

void ScratchPaperPaper::open(Node& screen, Node& board, const SharedPuzzle& puzzle) {
    ScratchPaperKeeper::open<ScratchPaperPaper>(screen, board, puzzle);
}

ScratchPaperPaper::ScratchPaperPaper() : _window(IXPopWindow::createWindow(getPageSize())) {
    ILayer::setContentSize(getPageSize());
    addChild(_window);
    _window->_exitCallback = [this](Node*) { showPaper(false); };
    Node& container = *_window->getWindowContainer();
    // The canvas leaves 100 points for a bar that is 120 high, so the two overlap by 20.
    // connectTools needs both, so it runs after them.
    addCanvas(container, Look::Paper, DrawingBoard::Rules::UnderTheBoard, ToolbarRoom);
    _toolbar = IXDrawboardKeyboard::createKeyboard();
    _toolbar->setPositionY(getBottomHeight());
    container.addChild(_toolbar);
    connectTools();
    setVisible(false);
}

// Undo and clear go through the page, exit goes to the window, and modes, colour and widths go
// straight to the canvas. The callbacks hold a reference to the canvas, which must exist for as
// long as the bar can be tapped.
void ScratchPaperPaper::connectTools() {
    DrawingBoard& ink = canvas();
    _toolbar->_callbackUndo = [this](Node*) { onUndo(); };
    _toolbar->_callbackClear = [this](Node*) { onClear(); };
    _toolbar->_callbackExit = [this](Node*) { _window->exitLayerWithAnimation(); };
    _toolbar->_callbackColorChanged = [&ink](Color color) { ink.setBrushColor(color); };
    _toolbar->_callbackBrushMode = [&ink](Node*) { ink.setBrushMode(); };
    _toolbar->_callbackEraserMode = [&ink](Node*) { ink.setEraseMode(); };

    // Setter and index are captured by value, as they are gone once this returns. Pen and eraser
    // share one table: the heavy eraser, for example, calls setEraserSize with Widths[2].
    const auto widths = [&ink](void (DrawingBoard::*setWidth)(float), size_t index) {
        return [&ink, setWidth, index](Node*) { (ink.*setWidth)(DrawingBoard::Widths[index]); };
    };
    _toolbar->_callbackLightPen = widths(&DrawingBoard::setBrushSize, 0);
    _toolbar->_callbackMediumPen = widths(&DrawingBoard::setBrushSize, 1);
    _toolbar->_callbackHeavyPen = widths(&DrawingBoard::setBrushSize, 2);
    _toolbar->_callbackLightErase = widths(&DrawingBoard::setEraserSize, 0);
    _toolbar->_callbackMediumErase = widths(&DrawingBoard::setEraserSize, 1);
    _toolbar->_callbackHeavyErase = widths(&DrawingBoard::setEraserSize, 2);
}

void ScratchPaperPaper::showPaper(bool show) {
    // Every way of closing slides the window out first, and ends here.
    setVisible(show);
    enableTouch(show, true);
    setAsTopLayer(show);
    // Only opening animates here; on closing, the window has already slid out.
    if (show)
        _window->showWindowWithAnimation();
}

void ScratchPaperPaper::onBack(bool& handled) {
    // A second back key while the window slides out is taken too, so that it does not reach the game.
    handled = true;
    playClickSound();
    // The page is not hidden here but in the exit callback, so that the slide can be seen.
    _window->exitLayerWithAnimation();
}

} // namespace tilvaro

#pragma once

#include "XUI/Drawing/IXScratchPaper.h"

#include <vector>

namespace tilvaro {

class DragSheet;
class ToolPicker;

/// The scratch paper of the modern look: a sheet with the canvas, a share button above it and five tools below.
/// It closes by its exit button, the back key or a drag on its top strip, and keeps ink and tools for the next time.
class ScratchPaper : public IXScratchPaper {
public:
    /// Shows the paper of `screen` with a fresh picture of `board`. It stays in the scene for as long as the screen.
    static void open(engine::Node& screen, engine::Node& board, const SharedPuzzle& puzzle);

    /// The page starts hidden.
    ScratchPaper();

    void showPaper(bool show) override;
    void onBack(bool& handled) override;

private:
    class ToolButton;
    using Action = void (ScratchPaper::*)();

    void initUI();
    void initKeyboard();
    ToolButton* addToolButton(engine::Node& toolbar, const std::string& icon, Action action);
    void onButtonTouchEvent(ToolButton& button, engine::TouchPhase phase, Action action);

    void onBrush();
    void onErase();
    ToolPicker* createBrushPicker();
    ToolPicker* createEraserPicker();
    /// Adds a hidden picker above its tool.
    ToolPicker* addPicker(ToolPicker* picker, const ToolButton& tool);
    /// Takes up that tool, shows or hides its picker and hides the other's.
    void chooseTool(ToolButton* tool, ToolPicker& picker, ToolPicker& otherPicker);

    void onShareDrawing();
    void putAway();

    DragSheet* _sheet = nullptr;
    std::vector<ToolButton*> _buttons;
    ToolButton* _brushButton = nullptr;
    ToolButton* _eraserButton = nullptr;
    ToolButton* _currentTool = nullptr;
    ToolPicker* _brushPicker = nullptr;
    ToolPicker* _eraserPicker = nullptr;
};

} // namespace tilvaro

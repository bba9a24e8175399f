#pragma once

#include "SudokuUI/Controls/IToolbarLayer.h"

#include <array>

namespace engine {
class Sprite;
}

namespace tilvaro {

class IXEraseButton;
class IXHintButton;
class IXKeyboardButton;
class IXToolButton;
class IXUndoButton;

/// The toolbar of the paper look: hint, keypad switch, undo and erase in one row, with equal gaps between them and the
/// outer two kept off the edges. The hint button holds the stock of hints.
class IXToolbarLayer : public IToolbarLayer {
public:
    static constexpr engine::Size ToolbarSize{750, 150};

    static IXToolbarLayer* createToolbar();

    void createUI();

    void enableTouch(bool enable) override;
    void enableHintButton(bool enable) override;
    void enableKeyboardButton(bool enable) override;
    void enableUndoButton(bool enable) override;
    void enableEraseButton(bool enable) override;

    void showHints(const HintBudget& hints) override;

    /// Shrinks the buttons about their centres.
    void setSmallIcon() override;

    /// In the order of the row.
    std::array<IXToolButton*, 4> buttons() const;

protected:
    /// Makes and places the buttons.
    virtual void initUI();
    virtual void onCreateUICompleted() {}

    IXHintButton* _hintButton = nullptr;
    IXKeyboardButton* _keyboardButton = nullptr;
    IXUndoButton* _undoButton = nullptr;
    IXEraseButton* _eraseButton = nullptr;
};

/// The paper toolbar over its strip of paper.
class ToolbarLayerPaper : public IXToolbarLayer {
public:
    static ToolbarLayerPaper* create() { return engine::make<ToolbarLayerPaper>(); }

    void setSmallIcon() override;

protected:
    void initUI() override;

private:
    engine::Sprite* _toolbarBase = nullptr;
};

} // namespace tilvaro

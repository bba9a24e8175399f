#pragma once

// The wireframe look's parts. Each is a thin subclass of a shared class: what they draw is only there to be seen in
// screenshots, and what they do comes from the shared layers. The kit lends the modern look's windows.

#include "ModernUI/ModernKits.h"
#include "SudokuUI/Controls/HintBudget.h"
#include "SudokuUI/Controls/HoldableKey.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/SudokuLED/LEDItem.h"
#include "SudokuUI/SudokuRing/RingBoard.h"
#include "SudokuUI/Variants/BoardFamily.h"

namespace engine {
class Label;
class Sprite;
class Widget;
} // namespace engine

namespace tilvaro::test {

// Cells.

/// A square that writes its number, or its notes side by side, in the colour of the number's role, and draws nothing
/// else but a bar along its top, a third of the way across for each colour tag.
class WireItem : public ISudokuItem {
public:
    explicit WireItem(CellKind kind = CellKind::Plain);

    /// Puts the lower-left corner there. A cell that is not `touchable` has no area for touches.
    void place(engine::Vec2 corner, float side, bool touchable);

    void blinkItem(bool /*on*/) override {}
    void fadeNumberItem(bool /*in*/, float /*seconds*/) override {}
    void showInput(bool show) override;
    void setSmallMultiNumber() override {}

protected:
    void drawNumber(int /*before*/, NumberAnimation /*animation*/) override { redraw(); }
    void drawNotes() override { redraw(); }
    void drawMode() override { redraw(); }
    void drawType() override { redraw(); }
    void drawState(SudokuItemState /*before*/) override { redraw(); }
    void drawNumberColor(NumberAnimation /*animation*/) override { redraw(); }
    void drawColorTags() override;
    void redraw();

private:
    engine::Label* _text;
    engine::Sprite* _tags;
    bool _inputShown = true;
};

/// The seven-segment cell: the shared rule of segments over the plain square.
class WireLEDItem : public LEDItem<WireItem> {
public:
    WireLEDItem() = default;

    void showTutorialInfo(bool /*show*/) override {}
    void showItemBase(bool /*show*/) override {}

protected:
    void drawSegments() override { redraw(); }
};

// Boards.

/// The board base: a plain square, the layout's places side by side on it, and the shared bar under the current cell.
class WireBoard : public ISudokuLayer {
public:
    static constexpr float Side = 640;

    engine::Vec2 coordinate2Pixel(Cell place) const override;

protected:
    WireBoard();

    bool buildItems() override;
    void initUI() override;
    float cellSide() const;
    /// Makes and enters the cells that are missing.
    virtual void addCells();
};

class WireKillerBoard : public KillerBoard<WireBoard> {
protected:
    void showCageError(int /*cage*/, bool /*error*/) override {}
};

class WireConsecutiveBoard : public ConsecutiveBoard<WireBoard> {
public:
    void lightRowFlag(Cell /*cell*/, bool /*on*/) override {}
    void lightColFlag(Cell /*cell*/, bool /*on*/) override {}
};

/// A disc with the cells in their sectors, and the hub's number.
class WireRingBoard : public RingBoard<WireBoard> {
public:
    static constexpr RingGeometry Disc{28, 32};

    WireRingBoard() : RingBoard(Disc) {}

protected:
    void addCells() override;
    const engine::Node* discNode() const override { return _disc; }
    void showHub(const ISudokuItem* item) override;

private:
    engine::Node* _disc = nullptr;
    engine::Label* _hub = nullptr;
};

// Controls.

/// Its digit, and its count while there is one.
class WireKey : public HoldableKey {
public:
    explicit WireKey(engine::Size size);
    void setKey(int key) override;

protected:
    void drawCount(int count) override;
    void updatePressed() override {}

private:
    engine::Label* _digit;
    engine::Label* _count;
};

/// Two rows of five keys, or a row of numbers over a row of notes.
class WireKeypad : public PanelKeyboard {
public:
    WireKeypad();
};

/// Four captions to tap.
class WireToolbar : public IToolbarLayer {
public:
    WireToolbar();

    void enableTouch(bool enable) override;
    void showHints(const HintBudget& /*hints*/) override {}

private:
    void addButton(const std::string& caption, const engine::NodeCallback& callback);

    std::vector<engine::Widget*> _buttons;
};

/// The mode on the left and the clock in the middle.
class WireInfoBar : public IGameInfoLayer {
public:
    WireInfoBar();

    void setTime(int seconds) override;
    void setGameName(const std::string& /*name*/) override {}
    void setGameMode(const std::string& text) override;
    void showTimeTitle(bool show) override;

private:
    engine::Label* _time;
    engine::Label* _mode;
};

// Kits.

/// The wireframe game over the modern look's windows.
class WireframeGameKit : public ModernGameKit {
public:
    ISudokuLayer* createBoard(SudokuType type) override;
    ISudokuLayer* createTrainingBoard(SudokuType type, SudokuSkillType skill) override;
    ISudokuKeyboard* createKeyboard(SudokuType type) override;
    IToolbarLayer* createToolbar(SudokuType type) override;
    IGameInfoLayer* createInfoBar(SudokuType type, SudokuGameMode mode) override;
    ISudokuGame* createGame() override;
};

} // namespace tilvaro::test

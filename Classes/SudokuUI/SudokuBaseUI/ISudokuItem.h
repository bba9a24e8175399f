#pragma once

#include "Core/Grid/Cell.h"
#include "Engine/Scene/Node.h"
#include "Hint/ItemStateData.h"
#include "Rules/CellState.h"
#include "Rules/VariantTraits.h"

#include <array>
#include <optional>

namespace tilvaro {

/// Only the player's cells take input; givens and hinted cells are fixed.
using SudokuItemType = CellOwner;

enum class SudokuItemState { Normal = 0, Error = 1 };
enum class SudokuItemMode { Number = 0, Notes = 1 };

enum class SUDOKU_ITEM_NUMBER_ANIMATION { None = 0, Zoom = 1, Fade = 2, Tint = 3 };
using NumberAnimation = SUDOKU_ITEM_NUMBER_ANIMATION;

/// One cell of a board: its state and its touches. A look derives from it and only draws.
///
/// The state changes here, in one place for every look: each operation checks what the cell takes, changes the
/// state, and then calls the look's drawing hook for what changed. Only the player's cells take input: numbers in
/// number mode (an LED cell in either mode, which then leaves notes mode), notes in notes mode. `setCellState` takes
/// those steps in the right order. Operations on one note take a digit 1..9.
class ISudokuItem : public engine::Node {
public:
    static constexpr double DoubleTapTime = 0.2;
    static constexpr float LongPressTime = 1;

    CellKind getCellKind() const { return _kind; }

    // What the cell holds.

    CellState getCellState() const { return {_type, _mode == SudokuItemMode::Notes, _digits}; }
    /// Makes the cell hold exactly this, free of errors, whatever it held before.
    void setCellState(const CellState& state, NumberAnimation animation = NumberAnimation::None);
    /// Makes it an empty cell of the player's, in number mode, without the segments of a clue.
    void resetItem();

    SudokuItemType getSudokuItemType() const { return _type; }
    void setSudokuItemType(SudokuItemType type);
    SudokuItemMode getSudokuItemMode() const { return _mode; }
    /// Only the player's cells change their mode, which empties them.
    void setSudokuItemMode(SudokuItemMode mode);

    /// 0 when there is none.
    int getNumber() const { return _number; }
    /// Takes 1..9, or 0 to empty the cell. False when nothing was changed.
    bool setNumber(int number, NumberAnimation animation = NumberAnimation::None);
    /// The notes; in number mode, the number if there is one.
    DigitSet getNumbers() const { return _digits; }
    /// False when nothing was changed.
    bool setNumbers(DigitSet notes);
    /// LED cells only: the segments of the clue. Other cells ignore them.
    virtual void setNumberBits(std::uint8_t /*bits*/) {}

    /// Whether the state is one that the operations above can reach: a number only in number mode, and the
    /// digit set of a number mode cell that number alone.
    bool isConsistent() const;

    // Errors. Givens and hinted cells are never marked.

    SudokuItemState getSudokuItemState() const { return _state; }
    /// `Normal` also clears the errors of the notes.
    void setSudokuItemState(SudokuItemState state);
    void setSingleNumError() { setSudokuItemState(SudokuItemState::Error); }
    /// Ignores what is not a digit.
    void setNoteError(int digit);
    bool isNoteError(int digit) const { return _noteErrors.contains(digit); }
    virtual void setItemError(bool /*error*/) {}

    // Selection.

    bool isItemHighLight() const { return _highlighted; }
    virtual void highLightItem(bool on) { _highlighted = on; }
    /// Whether the cell lies in the area around the current cell.
    bool isItemSelected() const { return _selected; }
    virtual void selectItem(bool on) { _selected = on; }
    bool isCurItem() const { return _current; }
    virtual void setCurItem(bool on) { _current = on; }
    /// Marks that note, if the cell has it.
    virtual void selectCandidates(int /*digit*/) {}
    virtual void cancelSelectCandidates() {}

    // Colours and markers, with which hints explain.

    bool isNumberShow(int number) const { return _mode == SudokuItemMode::Number && _number == number; }
    /// Fades a number in, leaving notes mode if need be, or fades the cell's number out.
    void setNumberShow(int number, bool show, engine::Color color);
    engine::Color getNumColor() const { return _numberColor; }
    virtual void setNumberColor(engine::Color color, NumberAnimation animation = NumberAnimation::None);

    bool isNoteShow(int digit) const { return _mode == SudokuItemMode::Notes && _digits.contains(digit); }
    /// Adds one note, entering notes mode if need be, or removes it.
    void setNoteShow(int digit, bool show, engine::Color color);
    engine::Color getNoteColor(int digit) const { return _noteColors[digit - 1]; }
    virtual void setNoteColor(int digit, engine::Color color) { _noteColors[digit - 1] = color; }

    bool isNumberBaseShow() const { return _numberBaseShown; }
    NumberBase getNumBaseType() const { return _numberBaseType; }
    engine::Color getNumBaseColor() const { return _numberBaseColor; }
    virtual void setNumberBaseShow(NumberBase type, bool show, engine::Color color, bool animate);

    bool isNoteBaseShow(int digit) const { return _noteBases.contains(digit); }
    engine::Color getNoteBaseColor(int digit) const { return _noteBaseColors[digit - 1]; }
    /// What `kind` means is up to the look.
    virtual void setNoteBaseShow(int digit, int kind, bool show, engine::Color color);

    // The look's part.

    virtual void shakeItem() {}
    virtual void blinkItem(bool on) = 0;
    virtual void fadeNumberItem(bool in, float seconds) = 0;
    /// Shows or hides all but a given.
    virtual void showInput(bool show) = 0;
    /// Draws the notes closer together, to leave a corner free.
    virtual void setSmallMultiNumber() = 0;
    /// The centre of note `index` + 1, in the cell's coordinates.
    virtual engine::Vec2 getMultiNumberPos(int /*index*/) const { return {}; }
    /// Gives the number or the notes the colours of the cell's type and state.
    virtual void updateNumberColor() {}
    virtual void onItemDoubleClicked() {}
    virtual void onItemLongPressed() {}

    // Touches. Every cell follows every touch and swallows none, so that a finger can slide across the board.

    void enableTouch(bool enable);
    /// In the cell's coordinates, without the right and the top edge. It starts empty.
    void setTouchRect(const engine::Rect& rect) { _touchRect = rect; }
    const engine::Rect& getTouchRect() const { return _touchRect; }
    void setClickCallback(engine::NodeCallback callback) { _clickCallback = std::move(callback); }
    void setMoveInCallback(engine::NodeCallback callback) { _moveInCallback = std::move(callback); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& /*touch*/) override { leave(); }
    void onTouchCancelled(const engine::Touch& /*touch*/) override { leave(); }

protected:
    explicit ISudokuItem(CellKind kind = CellKind::Plain);

    // The look's drawing hooks. Each is called once the state has changed, and only if it has.

    /// The number has changed, in number mode.
    virtual void drawNumber(int /*before*/, NumberAnimation /*animation*/) {}
    /// The notes have changed, in notes mode.
    virtual void drawNotes() {}
    /// One note comes or goes, as a hint shows it, in that colour.
    virtual void drawNoteShown(int /*digit*/, bool /*show*/, engine::Color /*color*/) { drawNotes(); }
    /// The mode has changed, and the cell is empty.
    virtual void drawMode() {}
    /// The type or the error state has changed.
    virtual void drawType() { updateNumberColor(); }
    virtual void drawState(SudokuItemState /*before*/) { updateNumberColor(); }
    /// The cell has refused a number or the segments of a clue.
    virtual void drawRefusal() {}

    /// Kinds with state of their own clear it here, when the cell is reset.
    virtual void resetKind() {}

private:
    bool takesNumber() const {
        return _type == SudokuItemType::Player && (_mode == SudokuItemMode::Number || _kind == CellKind::LED);
    }

    CellKind _kind;
    bool isHit(const engine::Touch& touch) const;
    void arrive(const engine::NodeCallback& callback);
    void leave();

    SudokuItemType _type = SudokuItemType::Given;
    SudokuItemState _state = SudokuItemState::Normal;
    SudokuItemMode _mode = SudokuItemMode::Number;
    int _number = 0;
    DigitSet _digits;
    DigitSet _noteErrors;

    bool _highlighted = false;
    bool _selected = false;
    bool _current = false;

    engine::Color _numberColor = engine::colors::Transparent;
    engine::Color _numberBaseColor = engine::colors::Transparent;
    NumberBase _numberBaseType = NumberBase::None;
    bool _numberBaseShown = false;
    std::array<engine::Color, GridSize> _noteColors;
    std::array<engine::Color, GridSize> _noteBaseColors;
    DigitSet _noteBases;

    engine::Rect _touchRect;
    bool _touchInside = false;
    std::optional<double> _lastPressTime;
    engine::NodeCallback _clickCallback;
    engine::NodeCallback _moveInCallback;
};

} // namespace tilvaro

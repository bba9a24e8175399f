#pragma once

#include "Core/Grid/Cell.h"
#include "Core/Looks/Palette.h"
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
///
/// So do the selection's flags and the colours: the cell holds the role of each colour, which games store, and a look
/// draws a role in its own colour (`colorOf`). The roles of the number and of the notes follow the cell's type and
/// state until a hint sets others.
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
    /// Shows a mark of error on the whole cell, or takes it away. Only the look keeps it.
    virtual void setItemError(bool /*error*/) {}

    // Selection, which the board sets.

    /// Lit: the current cell, one that holds the highlighted digit, or one that a finger has crossed.
    bool isItemHighLight() const { return _highlighted; }
    void highLightItem(bool on);
    /// Whether the cell lies in the area around the current cell.
    bool isItemSelected() const { return _selected; }
    void selectItem(bool on);
    bool isCurItem() const { return _current; }
    void setCurItem(bool on);
    /// Puts that note on its marker, and takes every other off its own, if the cell shows it and is no given.
    void selectCandidates(int digit);
    /// Takes every note off its marker.
    void cancelSelectCandidates();

    // Colours and markers, with which hints explain.

    bool isNumberShow(int number) const { return _mode == SudokuItemMode::Number && _number == number; }
    /// Fades a number in, leaving notes mode if need be, or fades the cell's number out.
    void setNumberShow(int number, bool show, ColorId color);
    ColorId getNumColor() const { return _numberColor; }
    /// In number mode only.
    void setNumberColor(ColorId color, NumberAnimation animation = NumberAnimation::None);

    bool isNoteShow(int digit) const { return _mode == SudokuItemMode::Notes && _digits.contains(digit); }
    /// Adds one note, entering notes mode if need be, or removes it.
    void setNoteShow(int digit, bool show, ColorId color);
    ColorId getNoteColor(int digit) const { return _noteColors[digit - 1]; }
    /// For a note that the cell shows.
    void setNoteColor(int digit, ColorId color);
    /// Gives the number, or the notes, the roles of the cell's type and state and of the notes' markers and errors,
    /// in place of those that a hint has set.
    void updateNumberColor();

    bool isNumberBaseShow() const { return _numberBaseShown; }
    NumberBase getNumBaseType() const { return _numberBaseType; }
    ColorId getNumBaseColor() const { return _numberBaseColor; }
    void setNumberBaseShow(NumberBase type, bool show, ColorId color, bool animate);

    bool isNoteBaseShow(int digit) const { return _noteBases.contains(digit); }
    ColorId getNoteBaseColor(int digit) const { return _noteBaseColors[digit - 1]; }
    /// A marker behind a note, or where it was. What `kind` means is up to the hint.
    void setNoteBaseShow(int digit, int kind, bool show, ColorId color);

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

    // Colour tags, by which the player marks a cell for himself, in the looks whose cells show them. They are no part
    // of the game: no undo step and no record holds them, and a reset cell keeps them.

    static constexpr int MaxColorTags = 3;
    /// 0..`MaxColorTags`.
    int getColorTags() const { return _colorTags; }
    /// A double tap adds a tag, and after the last takes them all off.
    void onItemDoubleClicked();
    /// A long press wipes the tags, with a buzz, if there are any.
    void onItemLongPressed();

    /// The look's colour of a role.
    engine::Color colorOf(ColorId role) const { return _palette.colorOf(role); }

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
    /// A look's cell base gives its look, whose palette its roles are drawn in.
    explicit ISudokuItem(Look look, CellKind kind = CellKind::Plain);

    const Palette& palette() const { return _palette; }

    /// A look whose cells show colour tags says so when a cell is made; the cells of the other looks keep none.
    void takeColorTags() { _takesColorTags = true; }

    // The look's drawing hooks. Each is called once the state has changed, and only if it has.

    /// The number has changed, in number mode.
    virtual void drawNumber(int /*before*/, NumberAnimation /*animation*/) {}
    /// The notes have changed, in notes mode.
    virtual void drawNotes() {}
    /// One note comes or goes, as a hint shows it, in the role of its colour.
    virtual void drawNoteShown(int /*digit*/, bool /*show*/) { drawNotes(); }
    /// The mode has changed, and the cell is empty, with no marker behind a note.
    virtual void drawMode() {}
    /// The type or the error state has changed.
    virtual void drawType() {}
    virtual void drawState(SudokuItemState /*before*/) {}
    /// The cell has refused a number or the segments of a clue.
    virtual void drawRefusal() {}

    virtual void drawHighlight() {}
    virtual void drawSelected() {}
    virtual void drawCurrent() {}
    /// The role of the number's colour has changed.
    virtual void drawNumberColor(NumberAnimation /*animation*/) {}
    /// Those of one or more notes that the cell shows.
    virtual void drawNoteColors() {}
    virtual void drawNumberBase(bool /*animate*/) {}
    /// The marker of one note; a picked note's comes and goes at once.
    virtual void drawNoteBase(int /*digit*/, bool /*animate*/) {}
    virtual void drawColorTags() {}

    /// Kinds with state of their own clear it here, when the cell is reset.
    virtual void resetKind() {}

private:
    bool takesNumber() const {
        return _type == SudokuItemType::Player && (_mode == SudokuItemMode::Number || _kind == CellKind::LED);
    }
    /// The roles that the type and the state give the number, or the notes by their errors and markers.
    ColorId numberRole() const;
    ColorId noteRole(int digit) const;
    /// Gives the number or the notes those roles, without drawing; whether any has changed.
    bool takeRoles();
    /// The hook of the number's colour, or that of the notes'.
    void drawRoles(NumberAnimation animation);
    void showNoteBase(int digit, bool show, ColorId color, bool animate);
    /// False when nothing was changed, or the look shows no tags.
    bool setColorTags(int tags);

    CellKind _kind;
    Palette _palette;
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

    ColorId _numberColor = ColorId::Given;
    ColorId _numberBaseColor = ColorId::White;
    NumberBase _numberBaseType = NumberBase::None;
    bool _numberBaseShown = false;
    std::array<ColorId, GridSize> _noteColors;
    std::array<ColorId, GridSize> _noteBaseColors;
    DigitSet _noteBases;

    bool _takesColorTags = false;
    int _colorTags = 0;

    engine::Rect _touchRect;
    bool _touchInside = false;
    std::optional<double> _lastPressTime;
    engine::NodeCallback _clickCallback;
    engine::NodeCallback _moveInCallback;
};

} // namespace tilvaro

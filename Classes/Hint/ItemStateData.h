#pragma once

#include "Core/Grid/Cell.h"
#include "Core/Grid/NineSet.h"
#include "Core/Names.h"

#include <array>

namespace tilvaro {

/// The background drawn behind a cell's number.
enum class NumberBase : int {
    None = 0,
    Marked = 1,   ///< a cell under discussion
    RuledOut = 2, ///< a place where the digit cannot go
};

/// How one cell looks in one step of a hint. A digit has one colour, whether it shows as the number or as a note.
class ItemStateData {
public:
    void setSingleMode() { _notesMode = false; }
    void setMultiMode() { _notesMode = true; }
    bool isSingleMode() const { return !_notesMode; }
    bool isMultiMode() const { return _notesMode; }

    /// The digit shown in number mode; 0 when there is none, and in notes mode.
    int getNumber() const { return _notesMode || _shown.empty() ? 0 : _shown.first(); }

    /// The digits shown in notes mode; none in number mode.
    DigitSet getNotes() const { return _notesMode ? _shown : DigitSet{}; }

    /// Hides every other digit. The mode stays.
    void setNumberShow(int digit, bool show) { _shown = show ? DigitSet{digit} : DigitSet{}; }
    bool isNumberShow(int digit) const { return _shown.contains(digit); }
    void setNumberColor(int digit, ColorId color) { _digitColors[digit - 1] = color; }
    ColorId getNumberColor(int digit) const { return _digitColors[digit - 1]; }

    void setNoteShow(int digit, bool show) { _shown = show ? _shown.with(digit) : _shown.without(digit); }
    bool isNoteShow(int digit) const { return isNumberShow(digit); }
    void setNoteColor(int digit, ColorId color) { setNumberColor(digit, color); }
    ColorId getNoteColor(int digit) const { return getNumberColor(digit); }

    void setNumberBase(NumberBase kind) { _numberBase = kind; }
    NumberBase getNumberBase() const { return _numberBase; }
    bool isNumberBaseShow() const { return _numberBase != NumberBase::None; }
    void setNumberBaseColor(ColorId color) { _numberBaseColor = color; }
    ColorId getNumberBaseColor() const { return _numberBaseColor; }

    void setNoteBaseShow(int digit, bool show) {
        _noteBases = show ? _noteBases.with(digit) : _noteBases.without(digit);
    }
    bool isNoteBaseShow(int digit) const { return _noteBases.contains(digit); }
    void setNoteBaseColor(int digit, ColorId color) { _noteBaseColors[digit - 1] = color; }
    ColorId getNoteBaseColor(int digit) const { return _noteBaseColors[digit - 1]; }

    void setHighLight(bool on) { _highlighted = on; }
    bool isHighLight() const { return _highlighted; }
    void setCurItem(bool on) { _current = on; }
    bool isCurItem() const { return _current; }

    bool operator==(const ItemStateData&) const = default;

private:
    // A colour that was never set is 0, which names no `ColorId`.
    std::array<ColorId, GridSize> _digitColors{};
    std::array<ColorId, GridSize> _noteBaseColors{};
    ColorId _numberBaseColor{};
    NumberBase _numberBase = NumberBase::None;
    DigitSet _shown;
    DigitSet _noteBases;
    bool _notesMode = false;
    bool _highlighted = false;
    bool _current = false;
};

} // namespace tilvaro

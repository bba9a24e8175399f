#pragma once

#include "SudokuUI/Tools/ToolScreen.h"

#include <functional>
#include <stop_token>

namespace tilvaro {

class ICalculatorKeyboard;
struct TypedAnswer;

/// The calculator, in any look: the player types a puzzle into an empty board and has it solved. Typed digits are the
/// player's cells and computed ones are givens, which is how the two are told apart.
class ISudokuCalculator : public ToolScreen {
public:
    /// Told the type, the puzzle that was typed in and its one answer.
    using PlayCallback = std::function<void(SudokuType type, ByteView puzzle, ByteView answer)>;

    static ISudokuCalculator* create() { return engine::create<ISudokuCalculator>(); }

    /// Passes a `KeyCode` to the board, where it may also replace a computed digit. False when it is refused.
    bool onKeyboardClick(IKeyItem* key, int code);
    void onUndo();
    /// Looks for an answer on the worker, shows it, and tells whether there are none, one or several. Any change to
    /// the board before that calls the search off. Once a puzzle with one answer is shown, plays it instead, where
    /// the keypad offers that.
    void onCalc();
    /// Removes the computed digits; without any, everything.
    void onClear();

    /// Brings the counts on the keys up to date, in a look that shows them.
    void showNumberCount();

    /// Where the keypad offers to play a puzzle with one answer, that offer calls `play`. Until this is set, nothing is
    /// offered.
    void setPlayCallback(PlayCallback play) { _playCallback = std::move(play); }
    /// Whether the keypad offers to play the puzzle on the board.
    bool isPlayOffered() const { return _playable.has_value(); }

protected:
    /// Overrides must call this one.
    void onExit() override { stopSearch(); }

    bool buildControls() override;
    void onCreateSudokuLayerCompleted() override;

    bool _bShowNumberCount = false;

private:
    void showAnswer(ByteView puzzle, const TypedAnswer& found);
    /// Also withdraws the offer to play, as the board is about to change.
    void stopSearch();
    void refreshBoard();

    ICalculatorKeyboard* _keyboard = nullptr;
    std::stop_source _search;
    PlayCallback _playCallback;
    std::optional<std::pair<Bytes, Bytes>> _playable; ///< The puzzle and its answer, while the keypad offers them.
};

} // namespace tilvaro

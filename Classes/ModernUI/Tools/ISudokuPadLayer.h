#pragma once

#include "ModernUI/Tools/WorkbenchScreen.h"

namespace tilvaro {

class ISudokuKeyboard;

/// The editor, a tool for developers: a free board whose cells all start with nine notes.
class ISudokuPadLayer : public WorkbenchScreen {
public:
    static ISudokuPadLayer* create() { return engine::create<ISudokuPadLayer>(); }

    /// Passes a `KeyCode` to the board; false when it is refused. `key` may be null.
    bool onKeyboardClick(IKeyItem* key, int code);
    void onUndo();
    /// Switches on or off that each new number has all notes worked out anew.
    void onAutoCandidates();

    /// Brings the counts on the keys up to date.
    void showNumberCount();

protected:
    bool buildControls() override;
    void onCreateSudokuLayerCompleted() override;

private:
    ISudokuKeyboard* _keyboard = nullptr;
    bool _autoCandidates = false;
};

} // namespace tilvaro

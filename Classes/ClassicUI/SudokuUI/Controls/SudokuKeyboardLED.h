#pragma once

#include "ClassicUI/SudokuUI/Controls/SudokuKeyboard.h"

namespace tilvaro {

class LEDNumberItem;

/// A key of the classic seven-segment keypad's single panel: a figure on a flat face.
class KeyItemLED : public ClassicKey {
public:
    static KeyItemLED* create() { return engine::make<KeyItemLED>(); }
    KeyItemLED();

    void setKey(int key) override;

protected:
    void drawMarks(engine::DrawNode& marks, int count, bool tooMany) override;

private:
    LEDNumberItem* _figure;
};

/// A key of its two panels: a bare figure; a note key's is smaller and paler.
class KeyItemLED2 : public ClassicKey {
public:
    static KeyItemLED2* create() { return engine::make<KeyItemLED2>(); }
    KeyItemLED2();

    void setKey(int key) override;
    void setAsNoteKey();

protected:
    void drawMarks(engine::DrawNode& marks, int count, bool tooMany) override;

private:
    LEDNumberItem* _figure;
};

/// The classic keypad of the seven-segment variant. Its keys send the codes of the other keypads.
class SudokuKeyboardLED : public ClassicKeyboard {
public:
    static SudokuKeyboardLED* create() { return engine::make<SudokuKeyboardLED>(); }
    SudokuKeyboardLED();
};

} // namespace tilvaro

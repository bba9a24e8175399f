/*
 * Fills the keypad with the keys of all three panels at once, each under the code of its panel
 * plus its digit. The key maker decides only the class of a key; positions come from the sizes in
 * KeyModern, so every maker must return keys of those sizes.
 */
#include "ModernUI/SudokuUI/Controls/SudokuKeyboardModern.h"

#include "Core/Grid/Cell.h"
#include "ModernUI/SudokuUI/Controls/KeyItemModern.h"
#include "SudokuUI/KeyCode.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size KeypadSize{750, 224};
constexpr int KeysInRow = 5;
// The keys of the single panel take touches beyond their faces, and so reach a little past the keypad.
constexpr float LowerRowY = -14;

IKeyItem* makeDigitKey(int panel) {
    if (panel == KeyCode::Single)
        return make<KeyItemModern>();
    if (panel == KeyCode::Number)
        return make<KeyItem3Modern>();
    auto* key = make<KeyItem2Modern>();
    key->setAsNoteKey();
    return key;
}

} // namespace

SudokuKeyboardModern::SudokuKeyboardModern() : SudokuKeyboardModern(makeDigitKey) {}

SudokuKeyboardModern::SudokuKeyboardModern(KeyMaker makeKey) : PanelKeyboard(KeypadSize) {
    constexpr Size Wide = KeyModern::WideSize;
    for (int place = 0; place < 2 * KeysInRow; ++place) {
        const int digit = KeyCode::digitOf(place + 1); // The tenth key erases.
        // Place 2 gets the corner (300, 128) in the upper row and place 7 gets (300, 0) below it,
        // both before the shift by LowerRowY.
        const Vec2 corner = Wide.at({place % KeysInRow, place < KeysInRow ? 1 : 0});
        addKey(makeKey(KeyCode::Single), KeyCode::Single + digit, corner + Vec2{0, LowerRowY});
    }

    constexpr Size Narrow = KeyModern::NarrowSize;
    // Centres the narrow row: nine keys of 81 take 729 of the 750 units, which leaves 10.5 at each
    // side.
    constexpr Vec2 Margin{(KeypadSize.width - GridSize * Narrow.width) / 2, 0};
    for (int digit = 1; digit <= GridSize; ++digit) {
        addKey(makeKey(KeyCode::Note), KeyCode::Note + digit, Margin + Narrow.at({digit - 1, 0}));
        // Numbers go one key height, 112, above the notes, so the two rows fill the keypad's
        // height of 224.
        addKey(makeKey(KeyCode::Number), KeyCode::Number + digit, Margin + Narrow.at({digit - 1, 1}));
    }
}

} // namespace tilvaro

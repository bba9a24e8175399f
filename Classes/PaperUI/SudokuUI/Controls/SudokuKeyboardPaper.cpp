/*
 * Lays out three panels of keys on one keypad: a panel of large keys, one of numbers and one of
 * notes. The constructor is handed a function that makes a key for a given panel, so both looks
 * share this layout and differ only in the classes they give to makeKey. A key is added under its
 * panel's code plus its digit, and the last loop finds it again by the same sum.
 */
#include "PaperUI/SudokuUI/Controls/SudokuKeyboardPaper.h"

#include "Core/Grid/Cell.h"
#include "PaperUI/SudokuUI/Controls/KeyItemPaper.h"
#include "SudokuUI/KeyCode.h"

#include <map>

namespace tilvaro {

using namespace engine;

namespace {

constexpr int UpperRowKeys = 5;

// Any panel other than Single and Number gets a note key. An instance captures nothing, so it can
// be passed as a plain KeyMaker pointer.
template <class Single, class Number, class Note>
IKeyItem* makeKey(int panel) {
    if (panel == KeyCode::Single)
        return make<Single>();
    if (panel == KeyCode::Number)
        return make<Number>();
    return make<Note>();
}

} // namespace

IXSudokuKeyboard::IXSudokuKeyboard(KeyMaker makeKey) : PanelKeyboard(KeypadSize) {
    // Five keys above four, each row in the middle.
    constexpr Size Wide = KeyItemPaper::KeySize;
    for (int digit = 1; digit <= GridSize; ++digit) {
        const bool upper = digit <= UpperRowKeys;
        const int inRow = upper ? UpperRowKeys : GridSize - UpperRowKeys;
        // Counts from 0 within the row: digit 7 is in the lower row at 7 - 1 - 5 = 1, its second
        // place.
        const int place = upper ? digit - 1 : digit - 1 - UpperRowKeys;
        // Half of the width that the row leaves free comes first, so the row of four starts half a
        // key further right than the row of five.
        const Vec2 corner{(KeypadSize.width - Wide.width * static_cast<float>(inRow)) / 2 +
                              Wide.width * static_cast<float>(place),
                          upper ? Wide.height : 0};
        addKey(makeKey(KeyCode::Single), KeyCode::Single + digit, corner);
    }

    constexpr Size Narrow = KeyItemPaper2::KeySize;
    constexpr float Margin = (KeypadSize.width - GridSize * Narrow.width) / 2;
    for (int digit = 1; digit <= GridSize; ++digit) {
        const float x = Margin + Narrow.width * static_cast<float>(digit - 1);
        addKey(makeKey(KeyCode::Note), KeyCode::Note + digit, {x, 0});
        addKey(makeKey(KeyCode::Number), KeyCode::Number + digit, {x, Narrow.height});
    }

    // The pictures of all keys of a kind draw together, and then all lettering: a few draw calls in all.
    IXKeyItem::FaceLayers faces;
    // This has to follow both loops above, because the keys are looked up by code. A key of
    // another type fails the cast and is passed over.
    for (const int panel : {KeyCode::Single, KeyCode::Number, KeyCode::Note})
        for (int digit = 1; digit <= GridSize; ++digit)
            if (auto* key = dynamic_cast<IXKeyItem*>(getKeyItem(panel + digit)))
                key->moveFacesBeside(faces);
}

SudokuKeyboardPaper::SudokuKeyboardPaper() : IXSudokuKeyboard(makeKey<KeyItemPaper, KeyItemPaper2, NoteKeyItemPaper>) {}

SudokuKeyboardLEDPaper::SudokuKeyboardLEDPaper()
    : IXSudokuKeyboard(makeKey<KeyItemLEDPaper, KeyItemLEDPaper2, NoteKeyItemLEDPaper>) {}

} // namespace tilvaro

#include "PaperUI/SudokuUI/IXSudokuItem.h"

#include "PaperUI/SudokuUI/PaperDigits.h"

namespace tilvaro {

using namespace engine;

namespace {

/// The marker under the note that the player has picked.
constexpr Color PickedNoteMarker{75, 100, 153};

/// Where note `index` + 1 lies, as the column and the row from the bottom of a box.
constexpr std::array NotePlaces{6, 7, 8, 3, 4, 5, 0, 1, 2};

} // namespace

IXSudokuItem* IXSudokuItem::createSudokuItem(SudokuType /*type*/) {
    return make<SudokuItemPaper>();
}

// Numbers and notes are drawn from different parts of the one texture of ink digits.
Sprite* IXSudokuItem::addDigitSprite(int digit, bool note) {
    Sprite* sprite = _digits->addSprite();
    sprite->setTextureRect(note ? PaperDigits::noteRect(digit) : PaperDigits::numberRect(digit));
    sprite->setFlippedY(true);
    return sprite;
}

Color IXSudokuItem::markerColor(ColorId role) const {
    return role == ColorId::Input ? PickedNoteMarker : colorOf(role);
}

Vec2 IXSudokuItem::getMultiNumberPos(int index) const {
    const int place = NotePlaces[index];
    const Vec2 slot{static_cast<float>(place % BoxSize) * 2 + 1.5F, static_cast<float>(place / BoxSize) * 2 + 1.5F};
    if (!hasSmallNotes())
        return slot * (Side / 7);
    constexpr float Pitch = Side * 0.8F / 7;
    constexpr float Edge = Side * 0.035F;
    return slot * Pitch + Vec2{Edge + 7, Edge - 1};
}

} // namespace tilvaro

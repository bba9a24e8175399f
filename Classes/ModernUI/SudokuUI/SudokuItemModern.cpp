#include "ModernUI/SudokuUI/SudokuItemModern.h"

namespace tilvaro {

using namespace engine;

namespace {

/// Where a cell's digits go, and how large they are as shares of their textures.
struct DigitLayout {
    float numberScale;
    float noteScale;
    Vec2 middleNote;
    float notePitch;
};

constexpr DigitLayout PlainLayout{1, 0.41F, ISudokuItemModern::Center, 20};
/// Leaves the top left corner free for a cage's total.
constexpr DigitLayout CompactLayout{0.88F, 0.36F, {45, 29.7F}, 16.4F};

const DigitLayout& digitLayout(bool compact) {
    return compact ? CompactLayout : PlainLayout;
}

} // namespace

SudokuItemModern::SudokuItemModern() = default;

// Every digit has a batch of its own, with a texture of that digit alone.
Sprite* SudokuItemModern::addDigitSprite(int digit, bool /*note*/) {
    Sprite* sprite = numberBatch(digit).addSprite();
    // The digits' textures are upside down.
    sprite->setFlippedY(true);
    return sprite;
}

void SudokuItemModern::fitDigitSprite(Sprite& digit, bool note) {
    const DigitLayout& layout = digitLayout(hasSmallNotes());
    digit.setContentSize(digit.getTexture()->getSize() * (note ? layout.noteScale : layout.numberScale));
}

Vec2 SudokuItemModern::getMultiNumberPos(int index) const {
    const int row = index / BoxSize;
    const Vec2 fromMiddle{index % BoxSize - 1, 1 - row};
    const DigitLayout& layout = digitLayout(hasSmallNotes());
    return layout.middleNote + fromMiddle * layout.notePitch;
}

} // namespace tilvaro

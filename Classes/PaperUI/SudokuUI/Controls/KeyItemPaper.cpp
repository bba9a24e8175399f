/*
 * Supplies the paper keys' pictures, sizes and lettering, in two families: font labels and
 * seven-segment figures. Each constructor adds its faces, if it has them, and then its digit and
 * optional count, whose nodes are handed to IXKeyItem for showing and lowering. Positions are
 * given as shares of the key's size, so they follow a change of KeySize.
 */
#include "PaperUI/SudokuUI/Controls/KeyItemPaper.h"

#include "Core/Looks/ColorMgrPaper.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/SudokuUI/PaperDigits.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float CountFontSize = 24;
constexpr float LabelDrop = 1.5F;
constexpr float FigureDrop = 1;
constexpr float FigureCountDrop = 2;
constexpr Color PressedNoteTint{200, 200, 200};

/// A point of a key, as shares of its size.
Vec2 at(Size size, float x, float y) {
    return {size.width * x, size.height * y};
}

} // namespace

void LabelKeyPaper::addLabels(float fontSize, Color color, Vec2 digitPosition, std::optional<Vec2> countPosition) {
    _digit = add<Label>("", FontMgrPaper::NumberFont, fontSize);
    _digit->setTextColor(color);
    // The position must be final before setLettering, which records it as the resting place that
    // presses are measured from.
    _digit->setPosition(digitPosition + PaperDigits::lift(FontMgrPaper::NumberFont, fontSize));
    if (countPosition) {
        _count = add<Label>("", FontMgrPaper::NumberFont, CountFontSize);
        _count->setPosition(*countPosition + PaperDigits::lift(FontMgrPaper::NumberFont, CountFontSize));
    }
    // Without a count position _count is still null here, and the base class then skips the count.
    setLettering(*_digit, _count, LabelDrop, LabelDrop);
}

void LabelKeyPaper::showDigit(int digit) {
    _digit->setText(std::to_string(digit));
}

void LabelKeyPaper::showCount(int count, bool tooMany) {
    // Reached through drawCount, which returns early on a key without a count, so _count is set.
    // The count arrives without its sign.
    _count->setText(std::to_string(count));
    _count->setTextColor(tooMany ? ColorMgrPaper::Error : ColorMgrPaper::KeyNumberCount);
}

KeyItemPaper::KeyItemPaper() : LabelKeyPaper(KeySize) {
    constexpr float FontSize = 52;
    addFaces("UI/paper/button-3.png", "UI/paper/button-3-pressed.png");
    // The count's centre point is (88.16, 94.24) before the lift, up and right of the digit at
    // (58, 64).
    addLabels(FontSize, ColorMgrPaper::Key, KeySize.center() + Vec2{0, 2}, at(KeySize, 0.76F, 0.76F));
}

KeyItemPaper2::KeyItemPaper2() : LabelKeyPaper(KeySize) {
    constexpr float FontSize = 52;
    addFaces("UI/paper/button-1.png", "UI/paper/button-1-pressed.png", {0, -1});
    // This narrow key stacks its lettering: the digit at 72.8 of the height of 112, the count
    // below it at 28.
    addLabels(FontSize, ColorMgrPaper::Key, at(KeySize, 0.5F, 0.65F), at(KeySize, 0.5F, 0.25F));
}

NoteKeyItemPaper::NoteKeyItemPaper() : LabelKeyPaper(KeySize) {
    constexpr float FontSize = 36;
    // Both faces use the same picture, so only the darker tint and the shift by 1 tell a pressed
    // tile from a resting one.
    addFaces("UI/paper/button-2.png", "UI/paper/button-2.png", {0, -1}, PressedNoteTint);
    addLabels(FontSize, ColorMgrPaper::KeyNote, KeySize.center(), std::nullopt);
}

void FigureKeyPaper::addFigures(Vec2 digitPosition, float digitScale, Color color, std::optional<Vec2> countPosition,
                                float countScale) {
    _digit = add<LEDNumberItem>();
    // Only the digit is coloured here; the count gets its colour from showCount each time it is
    // drawn.
    _digit->setColor(color);
    _digit->setScale(digitScale);
    _digit->setPosition(digitPosition);
    if (countPosition) {
        _count = add<LEDNumberItem>();
        _count->setScale(countScale);
        _count->setPosition(*countPosition);
    }
    setLettering(*_digit, _count, FigureDrop, FigureCountDrop);
}

void FigureKeyPaper::showDigit(int digit) {
    _digit->setNumber(digit);
}

void FigureKeyPaper::showCount(int count, bool tooMany) {
    constexpr int HighestFigure = 9;
    // A count of 12 shows as 9, while 9 and below show as they are.
    _count->setNumber(std::min(count, HighestFigure));
    _count->setColor(tooMany ? colors::Red : ColorMgrPaper::Key);
}

KeyItemLEDPaper::KeyItemLEDPaper() : FigureKeyPaper(KeyItemPaper::KeySize) {
    constexpr Size KeySize = KeyItemPaper::KeySize;
    addFaces("UI/paper/button-3.png", "UI/paper/button-3-pressed.png", {0, -1});
    // The digit sits at the key's centre (58, 62) and the small count at (88.16, 93).
    addFigures(KeySize.center(), 0.8F, ColorMgrPaper::Key, at(KeySize, 0.76F, 0.75F), 0.3F);
}

KeyItemLEDPaper2::KeyItemLEDPaper2() : FigureKeyPaper(KeyItemPaper2::KeySize) {
    constexpr Size KeySize = KeyItemPaper2::KeySize;
    addFaces("UI/paper/button-1.png", "UI/paper/button-1-pressed.png", {0, -1});
    addFigures(at(KeySize, 0.5F, 0.62F), 0.7F, ColorMgrPaper::Key, at(KeySize, 0.5F, 0.25F), 0.28F);
}

NoteKeyItemLEDPaper::NoteKeyItemLEDPaper() : FigureKeyPaper(NoteKeyItemPaper::KeySize) {
    // No addFaces call, so the face pointers stay null and the base class skips placing, swapping
    // and moving pictures. A press shows only as the figure dropping by 1. The last argument has
    // no effect without a count.
    addFigures(NoteKeyItemPaper::KeySize.center(), 0.7F, ColorMgrPaper::KeyNote, std::nullopt, 0);
}

} // namespace tilvaro

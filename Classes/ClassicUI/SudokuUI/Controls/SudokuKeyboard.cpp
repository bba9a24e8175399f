/*
 * Draws the classic keys and lays them out on the two panels of a game's keypad. The constructor
 * of ClassicKeyboard asks a key maker for each key, gives it its code and position, and gathers
 * the count marks of each panel in one layer. A subclass therefore only chooses the key classes.
 * The free functions for places, marks and colours are shared with the calculators and the
 * seven-segment keys, so a change to them shows there as well.
 */
#include "ClassicUI/SudokuUI/Controls/SudokuKeyboard.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Grid/Cell.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/KeyCode.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr int WideKeyDimmed = 110;
constexpr int NarrowKeyDimmed = 100;
constexpr float BarGap = 2.5F;
constexpr float BarHeight = 2.5F;
constexpr float SquareSide = 3.84F;
constexpr float NoteKeyScale = 0.7F;
/// Of the over-placed digits on the two-panel keys.
constexpr int TooManyColor = 6;

Label* addKeyLabel(ClassicKey& key, float fontSize) {
    return classic::addLabel(key, "", fontSize, ThemeMgr::getInstance()->getColorOfKeyItemText(), {});
}

} // namespace

// The label is added before the face, yet shows over it, because setSymbol gives it z-order 1 and
// the face has 0. It stays empty until setKey is called.
KeyItem::KeyItem() : ClassicKey(KeySize, WideKeyDimmed), _label(addKeyLabel(*this, KeySize.height / 2)) {
    addFace();
    setSymbol(*_label);
}

void KeyItem::setKey(int key) {
    ClassicKey::setKey(key);
    _label->setText(std::to_string(key));
}

void KeyItem::drawMarks(DrawNode& marks, int count, bool tooMany) {
    drawCountBars(marks, count, getMaxNumCount(),
                  tooMany ? ThemeMgr::getInstance()->getColorOfSudokuItemTextError() : classic::accentColor());
}

// Has no face, so a held key shows itself by its digit fading, which ClassicKey does.
KeyItem2::KeyItem2() : ClassicKey(KeySize, NarrowKeyDimmed), _label(addKeyLabel(*this, KeySize.height * 0.7F)) {
    setSymbol(*_label);
}

void KeyItem2::setKey(int key) {
    ClassicKey::setKey(key);
    _label->setText(std::to_string(key));
}

// The label's font size is 64 * 0.7 = 44.8, and the scale brings a note digit down to about 31.
void KeyItem2::setAsNoteKey() {
    _label->setTextColor(noteKeyColor());
    _label->setScale(NoteKeyScale);
}

void KeyItem2::drawMarks(DrawNode& marks, int count, bool tooMany) {
    drawCountSquares(marks, count,
                     tooMany ? ColorMgr::getInstance()->getColorByIndex(TooManyColor) : classic::accentColor());
}

Color noteKeyColor() {
    // Towards the ground, so that the notes are paler than the numbers in either mode.
    constexpr float Fade = 0.4F;
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    return mix(theme.getColorOfKeyItemText(), theme.getColorOfBackground(), Fade);
}

// The width is divided by `maximum`, which must be at least 1. With a maximum of 9 each bar is
// (120 - 8 * 2.5) / 9, about 11.1 wide, and the ninth ends exactly at the key's right edge.
void drawCountBars(DrawNode& marks, int count, int maximum, Color color) {
    const float width =
        (KeyItem::KeySize.width - BarGap * static_cast<float>(maximum - 1)) / static_cast<float>(maximum);
    for (int bar = 0; bar < count; ++bar)
        marks.drawSolidRect({static_cast<float>(bar) * (width + BarGap), 0, width, BarHeight}, color);
}

void drawCountSquares(DrawNode& marks, int count, Color color) {
    constexpr float Pitch = 7.68F;
    // Rows fill from left to right and stack upwards. Corners are cut to whole points, giving x
    // 22, 30 and 37 and y 59, 66 and 74, so the fourth square stands at (22, 66).
    for (int square = 0; square < count; ++square) {
        const Vec2 corner{std::trunc(22.4F + Pitch * static_cast<float>(square % 3)),
                          std::trunc(KeyItem2::KeySize.height + Pitch * static_cast<float>(square / 3) - 5)};
        marks.drawSolidRect({corner, Size{SquareSide, SquareSide}}, color);
    }
}

// The gap is (640 - 5 * 120) / 6, about 6.7, on all sides. Place 7 is in column 2 of the lower
// row, at x 260 and y 6.7; the upper row starts at y 83.3.
Vec2 wideKeyCorner(int place) {
    constexpr int KeysInRow = 5;
    constexpr Size Key = KeyItem::KeySize;
    constexpr float Gap = (ClassicKeyboard::KeypadSize.width - KeysInRow * Key.width) / (KeysInRow + 1);
    const int row = place < KeysInRow ? 1 : 0;
    return {Gap + (Key.width + Gap) * static_cast<float>(place % KeysInRow),
            Gap + (Key.height + Gap) * static_cast<float>(row)};
}

ClassicKeyboard::ClassicKeyboard(const KeyMaker& makeKey) : PanelKeyboard(KeypadSize) {
    for (int place = 0; place < 10; ++place)
        addClassicKey(makeKey(KeyCode::Single), KeyCode::Single + wideKeyDigit(place), wideKeyCorner(place));

    // Ten keys of 64 fill the keypad's width of 640. The two rows take 128 of its 160 in height,
    // and the squares of the number keys use the room above.
    constexpr float Pitch = KeyItem2::KeySize.width;
    for (int column = 0; column <= GridSize; ++column) {
        const int digit = KeyCode::digitOf(column + 1);
        addClassicKey(makeKey(KeyCode::Note), KeyCode::Note + digit, {Pitch * static_cast<float>(column), 0});
        addClassicKey(makeKey(KeyCode::Number), KeyCode::Number + digit,
                      {Pitch * static_cast<float>(column), KeyItem2::KeySize.height});
    }
}

void ClassicKeyboard::addClassicKey(ClassicKey* key, int code, Vec2 position) {
    // Must come first, as it gives the key the parent that is looked up next.
    addKey(key, code, position);
    // All marks of a panel lie in one layer over its keys.
    Node*& marks = _marksLayers[key->getParent()];
    // The map entry is null at a panel's first key. `marks` is a reference into the map, so the
    // new layer is kept for the panel's other keys.
    if (!marks) {
        marks = make<Node>();
        key->getParent()->addChild(marks, 1);
    }
    marks->addChild(&key->countMarks());
    // Once out of the key, the marks no longer move with it. They are drawn from the key's corner,
    // so they need the key's own position.
    key->countMarks().setPosition(position);
}

// The maker runs while the base class is being constructed, so it must not use members of this
// class.
SudokuKeyboard::SudokuKeyboard()
    : ClassicKeyboard([](int panel) -> ClassicKey* {
          if (panel == KeyCode::Single)
              return KeyItem::create();
          KeyItem2* key = KeyItem2::create();
          if (panel == KeyCode::Note)
              key->setAsNoteKey();
          return key;
      }) {}

} // namespace tilvaro

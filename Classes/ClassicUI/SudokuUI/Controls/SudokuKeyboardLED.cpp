/*
 * Supplies seven-segment keys to the classic keypad. Layout, codes and marks come from
 * ClassicKeyboard and the shared drawing functions; only the symbol differs, a drawn figure in
 * place of a text label.
 */
#include "ClassicUI/SudokuUI/Controls/SudokuKeyboardLED.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "SudokuUI/KeyCode.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr int WideKeyDimmed = 110;
constexpr int NarrowKeyDimmed = 100;
constexpr int TooManyColor = 6;

LEDNumberItem* addFigure(ClassicKey& key, float scale) {
    auto* figure = key.add<LEDNumberItem>();
    figure->setScale(scale);
    figure->setColor(ThemeMgr::getInstance()->getColorOfKeyItemText());
    return figure;
}

} // namespace

// Takes the size of KeyItem because wideKeyCorner and drawCountBars reckon with that size.
KeyItemLED::KeyItemLED() : ClassicKey(KeyItem::KeySize, WideKeyDimmed), _figure(addFigure(*this, 0.7F)) {
    addFace();
    setSymbol(*_figure);
}

void KeyItemLED::setKey(int key) {
    ClassicKey::setKey(key);
    _figure->setNumber(key);
}

void KeyItemLED::drawMarks(DrawNode& marks, int count, bool tooMany) {
    drawCountBars(marks, count, getMaxNumCount(),
                  tooMany ? ThemeMgr::getInstance()->getColorOfSudokuItemTextError() : classic::accentColor());
}

// Likewise needs the size of KeyItem2, from which the column pitch and the place of the squares
// are derived.
KeyItemLED2::KeyItemLED2() : ClassicKey(KeyItem2::KeySize, NarrowKeyDimmed), _figure(addFigure(*this, 0.75F)) {
    setSymbol(*_figure);
}

void KeyItemLED2::setKey(int key) {
    ClassicKey::setKey(key);
    _figure->setNumber(key);
}

// Replaces the scale of 0.75 set at construction, so it is called on a finished key.
void KeyItemLED2::setAsNoteKey() {
    _figure->setColor(noteKeyColor());
    _figure->setScale(0.6F);
}

void KeyItemLED2::drawMarks(DrawNode& marks, int count, bool tooMany) {
    drawCountSquares(marks, count,
                     tooMany ? ColorMgr::getInstance()->getColorByIndex(TooManyColor) : classic::accentColor());
}

// Runs during the base class's construction and so captures nothing. It picks the key class by
// panel, and turns the keys of the note panel into note keys.
SudokuKeyboardLED::SudokuKeyboardLED()
    : ClassicKeyboard([](int panel) -> ClassicKey* {
          if (panel == KeyCode::Single)
              return KeyItemLED::create();
          KeyItemLED2* key = KeyItemLED2::create();
          if (panel == KeyCode::Note)
              key->setAsNoteKey();
          return key;
      }) {}

} // namespace tilvaro

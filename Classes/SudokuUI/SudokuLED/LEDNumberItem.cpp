/*
 * Shows a figure by moving a sprite's texture rectangle over the shared sheet, so once the sheet
 * exists a change of segments renders no new texture. Both number setters store the segments
 * before `showSegments` reads them back; a reset hides the sprite instead.
 */
#include "SudokuUI/SudokuLED/LEDNumberItem.h"

#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/SudokuLED/LEDNumberCache.h"

namespace tilvaro {

using namespace engine;

LEDNumberItem::LEDNumberItem() : _sprite(add<Sprite>()) {
    setCascadeOpacity(true);
    // The sheet's figures are upside down, and this turns them upright.
    _sprite->setFlippedY(true);
}

void LEDNumberItem::setNumber(int digit) {
    if (digit < 0 || digit > 9) {
        reset();
        return;
    }
    _number = digit;
    _segments.setDstNumber(digit);
    showSegments();
}

void LEDNumberItem::setNumberBits(std::uint8_t bits) {
    _segments.setDstNumberBit(bits);
    if (_segments.isValid())
        _number = _segments.getDstNumber();
    showSegments();
}

void LEDNumberItem::reset() {
    _number = -1;
    _segments.reset();
    _sprite->setVisible(false);
}

void LEDNumberItem::showSegments() {
    _sprite->setTexture(LEDNumberCache::getInstance()->getSheetTexture());
    _sprite->setTextureRect(LEDNumberCache::getSheetRect(_segments.getNumberBit()));
    _sprite->setVisible(true);
}

void LEDNumberItem::setColor(Color color) {
    Node::setColor(color);
    _sprite->setColor(color);
}

// Unlike `setColor`, this leaves the node's own colour as it was.
void LEDNumberItem::setLEDColor(Color color) {
    _sprite->setColor(color);
    _sprite->setOpacity(color.a);
}

} // namespace tilvaro

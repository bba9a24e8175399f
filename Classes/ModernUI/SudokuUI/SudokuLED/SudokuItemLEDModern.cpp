#include "ModernUI/SudokuUI/SudokuLED/SudokuItemLEDModern.h"

#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Core/Looks/ThemeMgr.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float FigureScale = 0.7F;
constexpr float NoteScale = 0.25F;
constexpr int UnderlayOpacity = 20;
constexpr int AllSegments = 8;
constexpr float TutorialFadeTime = 0.3F;
constexpr float BlinkFadeTime = 0.6F;
constexpr float BlinkPause = 0.3F;

} // namespace

Color SudokuItemLEDModern::clueColor() {
    // At full strength the turned accent colour would pass for the red of an error.
    constexpr float HueTurn = 120;
    constexpr float Saturation = 0.5F;
    constexpr float Lightness = 0.36F;
    const Color turned = ThemeMgr::getInstance()->addDefaultColor(HueTurn);
    return ColorMgr::setColorLightness(ColorMgr::setColorSaturation(turned, Saturation), Lightness);
}

SudokuItemLEDModern::SudokuItemLEDModern()
    : _underlay(addFigure(Center, FigureScale, ThemeMgr::getInstance()->getColorOfLEDNumberBase())),
      _clue(addFigure(Center, FigureScale, clueColor())),
      _figure(addFigure(Center, FigureScale, ColorMgrModern::Input)) {
    _underlay->setOpacity(UnderlayOpacity);
}

LEDNumberItem* SudokuItemLEDModern::addFigure(Vec2 position, float scale, Color color) {
    auto* figure = add<LEDNumberItem>();
    figure->setPosition(position);
    figure->setScale(scale);
    figure->setColor(color);
    return figure;
}

void SudokuItemLEDModern::showItemBase(bool show) {
    _hasUnderlay = show;
    refresh();
}

void SudokuItemLEDModern::showTutorialInfo(bool show) {
    if (show && !_tutorialFigure) {
        LEDNumber sample = LEDNumber::fromBits(LEDNumber::bitsOf(9));
        sample.removeRandomBit();
        sample.removeRandomBit();
        _tutorialFigure = addFigure(Center, FigureScale, clueColor());
        _tutorialFigure->setNumberBits(sample.getNumberBit());
        _tutorialFigure->setOpacity(0);
    }
    if (_tutorialFigure) {
        _tutorialFigure->stopAllActions();
        _tutorialFigure->runAction(act::fadeTo(TutorialFadeTime, show ? 255 : 0));
    }
}

void SudokuItemLEDModern::drawState(SudokuItemState before) {
    if (before == SudokuItemState::Normal && getSudokuItemState() == SudokuItemState::Error)
        shakeItem();
    refresh();
}

void SudokuItemLEDModern::selectCandidates(int digit) {
    _markedNote = digit;
    refresh();
}

void SudokuItemLEDModern::cancelSelectCandidates() {
    if (_markedNote != 0)
        selectCandidates(0);
}

Vec2 SudokuItemLEDModern::getMultiNumberPos(int index) const {
    const Vec2 slot{index % 3, 2 - index / 3};
    return (slot * 2 + Vec2{1.5, 1.5}) * (Side / 7);
}

void SudokuItemLEDModern::shakeItem() {
    shake(*_figure, Center);
}

void SudokuItemLEDModern::blinkItem(bool on) {
    Sprite* tile = getItemBase();
    if (!tile)
        return;
    tile->stopAllActions();
    const Action dim = act::fadeOut(BlinkFadeTime);
    const Action pause = act::delay(BlinkPause);
    tile->runAction(on ? act::repeatForever(act::sequence({act::fadeIn(BlinkFadeTime), pause, dim, pause})) : dim);
}

void SudokuItemLEDModern::fadeNumberItem(bool in, float seconds) {
    _figure->stopAllActions();
    _figure->runAction(act::fadeTo(seconds, in ? 255 : 0));
}

void SudokuItemLEDModern::showInput(bool show) {
    _inputShown = show;
    refresh();
}

void SudokuItemLEDModern::refresh() {
    const bool inputShown = _inputShown || getSudokuItemType() == SudokuItemType::Given;
    const int number = inputShown ? getNumber() : 0;
    const bool showsNotes = inputShown && getSudokuItemMode() == SudokuItemMode::Notes;

    _figure->setNumber(number != 0 ? number : -1);
    _figure->setColor(numberColor());
    _underlay->setNumber(_hasUnderlay && number == 0 && !showsNotes ? AllSegments : -1);

    // While the input is hidden, so is what covers the clue.
    if (hasClue() && !(inputShown && coversClue()))
        _clue->setNumberBits(getOrgNumberBit());
    else
        _clue->reset();
    refreshNotes(inputShown);
}

void SudokuItemLEDModern::refreshNotes(bool inputShown) {
    for (int digit = 1; digit <= GridSize; ++digit) {
        const bool shown = inputShown && isNoteShow(digit);
        LEDNumberItem*& note = _notes[digit - 1];
        if (shown && !note) {
            note = addFigure(getMultiNumberPos(digit - 1), NoteScale, ColorMgrModern::Input);
            note->setNumber(digit);
        }
        if (note) {
            note->setVisible(shown);
            note->setColor(digit == _markedNote ? ColorMgrModern::HighlightedNote : ColorMgrModern::Input);
        }
    }

    const bool marked = inputShown && _markedNote != 0 && isNoteShow(_markedNote);
    if (marked && !_noteMarker) {
        _noteMarker = make<Sprite>("candidates-base.png");
        _noteMarker->setColor(ColorMgrModern::Input);
        // Beside the cell and behind all cells, where it does not split the draw call of the figures.
        getParent()->addChild(_noteMarker, getZOrder() - 1);
    }
    if (_noteMarker)
        _noteMarker->setVisible(marked);
    if (marked)
        _noteMarker->setPosition(getPosition() + getMultiNumberPos(_markedNote - 1));
}

} // namespace tilvaro

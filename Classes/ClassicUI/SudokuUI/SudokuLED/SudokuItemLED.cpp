#include "ClassicUI/SudokuUI/SudokuLED/SudokuItemLED.h"

#include "Core/Looks/ThemeMgr.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float FigureScale = 0.6F;
constexpr float NoteScale = 0.25F;
constexpr int AllSegments = 8;
constexpr float TutorialFadeTime = 0.3F;

} // namespace

Color SudokuItemLED::clueColor() {
    constexpr float HueTurn = 120;
    return ThemeMgr::getInstance()->addDefaultColor(HueTurn).withAlpha(255);
}

SudokuItemLED::SudokuItemLED()
    : _underlay(addFigure(Center, FigureScale, ThemeMgr::getInstance()->getColorOfLEDNumberBase(), -1)),
      _clue(addFigure(Center, FigureScale, clueColor(), 0)),
      _figure(addFigure(Center, FigureScale, numberColor(), 1)) {
    refresh();
}

LEDNumberItem* SudokuItemLED::addFigure(Vec2 position, float scale, Color color, int zOrder) {
    auto* figure = add<LEDNumberItem>();
    figure->setPosition(position);
    figure->setScale(scale);
    figure->setColor(color);
    figure->setZOrder(zOrder);
    return figure;
}

void SudokuItemLED::showItemBase(bool show) {
    _hasUnderlay = show;
    refresh();
}

void SudokuItemLED::showTutorialInfo(bool show) {
    if (show && !_tutorialFigure) {
        LEDNumber sample = LEDNumber::fromBits(LEDNumber::bitsOf(9));
        sample.removeRandomBit();
        sample.removeRandomBit();
        _tutorialFigure = addFigure(Center, FigureScale, clueColor(), -1);
        _tutorialFigure->setNumberBits(sample.getNumberBit());
        _tutorialFigure->setOpacity(0);
    }
    if (_tutorialFigure) {
        _tutorialFigure->stopAllActions();
        _tutorialFigure->runAction(act::fadeTo(TutorialFadeTime, show ? 255 : 0));
    }
}

void SudokuItemLED::drawState(SudokuItemState before) {
    if (before == SudokuItemState::Normal && getSudokuItemState() == SudokuItemState::Error)
        shakeItem();
    refresh();
}

void SudokuItemLED::selectCandidates(int digit) {
    _markedNote = digit;
    refresh();
}

void SudokuItemLED::cancelSelectCandidates() {
    if (_markedNote != 0)
        selectCandidates(0);
}

Vec2 SudokuItemLED::getMultiNumberPos(int index) const {
    const Vec2 slot{static_cast<float>(index % 3), static_cast<float>(2 - index / 3)};
    return (slot * 2 + Vec2{1.5F, 1.5F}) * (Side / 7);
}

void SudokuItemLED::shakeItem() {
    shake(*_figure, Center);
}

void SudokuItemLED::fadeNumberItem(bool in, float seconds) {
    _figure->stopAllActions();
    _figure->runAction(act::fadeTo(seconds, in ? 255 : 0));
}

void SudokuItemLED::showInput(bool show) {
    _inputShown = show;
    refresh();
}

void SudokuItemLED::refresh() {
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

    for (int digit = 1; digit <= GridSize; ++digit) {
        const bool shown = inputShown && isNoteShow(digit);
        LEDNumberItem*& note = _notes[digit - 1];
        if (shown && !note) {
            note = addFigure(getMultiNumberPos(digit - 1), NoteScale, playerColor(), 1);
            note->setNumber(digit);
        }
        if (note) {
            note->setVisible(shown);
            note->setColor(digit == _markedNote ? ThemeMgr::getInstance()->getColorOfSudokuItemText() : playerColor());
        }
    }
    const bool marked = inputShown && _markedNote != 0 && isNoteShow(_markedNote);
    showNoteMarker(marked ? std::optional(getMultiNumberPos(_markedNote - 1)) : std::nullopt);
}

} // namespace tilvaro

#include "PaperUI/SudokuUI/SudokuLED/SudokuItemLEDPaper.h"

#include "Core/Looks/ThemeMgr.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float FigureScale = 0.7F;
constexpr float NoteScale = 0.25F;
constexpr float MarkerScale = 1.2F;
constexpr Color PickedNoteMarker{75, 100, 153};
constexpr int UnderlayOpacity = 30;
constexpr int AllSegments = 8;
constexpr float TutorialFadeTime = 0.3F;
constexpr float BlinkFadeTime = 0.6F;
constexpr float BlinkPause = 0.3F;

} // namespace

IXSudokuItemLED::IXSudokuItemLED()
    : _underlay(addFigure(Center, FigureScale, ThemeMgr::getInstance()->getColorOfLEDNumberBase())),
      _clue(addFigure(Center, FigureScale, ClueColor)),
      _figure(addFigure(Center, FigureScale, colors().input)) {
    _underlay->setOpacity(UnderlayOpacity);
}

LEDNumberItem* IXSudokuItemLED::addFigure(Vec2 position, float scale, Color color) {
    auto* figure = add<LEDNumberItem>();
    figure->setPosition(position);
    figure->setScale(scale);
    figure->setColor(color);
    return figure;
}

void IXSudokuItemLED::showItemBase(bool show) {
    _hasUnderlay = show;
    refresh();
}

void IXSudokuItemLED::showTutorialInfo(bool show) {
    if (show && !_tutorialFigure) {
        LEDNumber sample = LEDNumber::fromBits(LEDNumber::bitsOf(9));
        sample.removeRandomBit();
        sample.removeRandomBit();
        _tutorialFigure = addFigure(Center, FigureScale, ClueColor);
        _tutorialFigure->setNumberBits(sample.getNumberBit());
        _tutorialFigure->setOpacity(0);
    }
    if (_tutorialFigure) {
        _tutorialFigure->stopAllActions();
        _tutorialFigure->runAction(act::fadeTo(TutorialFadeTime, show ? 255 : 0));
    }
}

void IXSudokuItemLED::drawState(SudokuItemState before) {
    if (before == SudokuItemState::Normal && getSudokuItemState() == SudokuItemState::Error)
        shakeItem();
    refresh();
}

void IXSudokuItemLED::selectCandidates(int digit) {
    _markedNote = getSudokuItemType() == SudokuItemType::Given ? 0 : digit;
    refresh();
}

void IXSudokuItemLED::cancelSelectCandidates() {
    if (_markedNote != 0)
        selectCandidates(0);
}

Vec2 IXSudokuItemLED::getMultiNumberPos(int index) const {
    const Vec2 slot{index % 3, 2 - index / 3};
    return (slot * 2 + Vec2{1.5, 1.5}) * (Side / 7);
}

void IXSudokuItemLED::shakeItem() {
    shake(*_figure, Center);
}

void IXSudokuItemLED::blinkItem(bool on) {
    Sprite* wash = getItemBase();
    if (!wash)
        return;
    wash->stopAllActions();
    const Action dim = act::fadeOut(BlinkFadeTime);
    const Action pause = act::delay(BlinkPause);
    wash->runAction(on ? act::repeatForever(act::sequence({act::fadeIn(BlinkFadeTime), pause, dim, pause})) : dim);
}

void IXSudokuItemLED::fadeNumberItem(bool in, float seconds) {
    _figure->stopAllActions();
    _figure->runAction(act::fadeTo(seconds, in ? 255 : 0));
}

void IXSudokuItemLED::showInput(bool show) {
    _inputShown = show;
    refresh();
}

void IXSudokuItemLED::refresh() {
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

void IXSudokuItemLED::refreshNotes(bool inputShown) {
    for (int digit = 1; digit <= GridSize; ++digit) {
        const bool shown = inputShown && isNoteShow(digit);
        LEDNumberItem*& note = _notes[digit - 1];
        if (shown && !note) {
            note = addFigure(getMultiNumberPos(digit - 1), NoteScale, colors().input);
            note->setNumber(digit);
        }
        if (note) {
            note->setVisible(shown);
            note->setColor(digit == _markedNote ? colors().highlightedNote : colors().input);
        }
    }

    const bool marked = inputShown && _markedNote != 0 && isNoteShow(_markedNote);
    if (marked && !_noteMarker) {
        _noteMarker = make<Sprite>("candidates-base.png");
        _noteMarker->setColor(PickedNoteMarker);
        _noteMarker->setScale(MarkerScale);
        // Beside the cell and behind all cells, where it does not split the draw call of the figures.
        getParent()->addChild(_noteMarker, getZOrder() - 1);
    }
    if (_noteMarker)
        _noteMarker->setVisible(marked);
    if (marked)
        _noteMarker->setPosition(getPosition() + getMultiNumberPos(_markedNote - 1));
}

} // namespace tilvaro

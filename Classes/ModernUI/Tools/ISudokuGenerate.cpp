/*
 * Lets the player pick a number of givens with a slider, requests a puzzle with that many, and
 * shows it on the board. The controls are laid out downwards from the board once it is complete.
 * The slider writes _givenCount, onGenerate sends it with the request, and showPuzzle receives the
 * result and keeps it in _puzzle, from which onAnswer starts a game. The spinner's visibility
 * doubles as the mark that a request is running.
 */
#include "ModernUI/Tools/ISudokuGenerate.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Clock.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Slider.h"
#include "Generator/Search/Cells.h"
#include "Generator/SudokuMgr.h"
#include "ModernUI/Widgets/LoadingAnimation.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/Style.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float CaptionFontSize = 32;
constexpr Size CaptionSize{702, 40};
constexpr Size SliderSize{500, 88};
constexpr float SliderGap = 24;
constexpr int FullPercent = 100;

constexpr Size ButtonSize{702, 88};
constexpr float ButtonGap = 32;
constexpr float BannerRoom = 130;

} // namespace

// The result callback holds this screen, so the request is cancelled before the screen leaves.
void ISudokuGenerate::onExit() {
    _request.cancelGenerateSudoku();
    WorkbenchScreen::onExit();
}

void ISudokuGenerate::onCreateSudokuLayerCompleted() {
    // This has to come first: it sets the content size and the board's position, which the layout
    // below reads.
    WorkbenchScreen::onCreateSudokuLayerCompleted();

    const float captionY = _sudokuLayer->getPosition().y - CaptionSize.height;
    addCaption(StringMgr::getInstance()->getTextOfGivenNumbers(), false, captionY);
    _countLabel = addCaption(std::to_string(_givenCount), true, captionY);

    const float sliderY = captionY - SliderSize.height;
    addSlider(sliderY);
    addButtons(sliderY - SliderSize.height / 2 - SliderGap);
}

Label* ISudokuGenerate::addCaption(const std::string& text, bool alignRight, float y) {
    Label* label = style::addHeading(*this, text, CaptionFontSize, style::Brown, {getContentSize().width / 2, y});
    // Both captions cover the same area on the same line; the text stands at the left end and the
    // number at the right.
    label->setArea(CaptionSize);
    label->setAlignment(alignRight ? HAlign::Right : HAlign::Left);
    return label;
}

void ISudokuGenerate::addSlider(float y) {
    constexpr int Range = MostGivens - FewestGivens;

    auto* slider = add<Slider>("slider-base.webp", "slider-block.webp");
    slider->setContentSize(SliderSize);
    slider->setPosition({getContentSize().width / 2, y});
    // Multiplying before dividing keeps the integer result from collapsing to zero: 26 givens give
    // (26 - 20) * 100 / 60 = 10 percent.
    slider->setPercent((_givenCount - FewestGivens) * FullPercent / Range);
    slider->setChangeCallback([this](int percent) {
        // The reverse of the formula above, rounded down: 10 percent gives 20 + 60 * 10 / 100 =
        // 26, and 11 percent gives 26 as well.
        _givenCount = FewestGivens + Range * percent / FullPercent;
        _countLabel->setText(std::to_string(_givenCount));
        vibrateOnPress();
    });
    setPressFeedback(*slider, [](bool pressed) {
        if (!pressed)
            playClickSound();
    });
}

void ISudokuGenerate::addButtons(float top) {
    // The banner gets its room only as far as the buttons stay clear of the slider.
    const bool tallScreen = PlatformSupport::getDisplayRatio() >= PlatformSupport::StandardDisplayRatio;
    // The second value is the highest place at which two buttons and the gap between them still
    // fit under top: 2 * 88 + 32 = 208 below it. On a short screen it wins, and the buttons move
    // down into the banner's room.
    const float bottom = std::min(stage().getSafeArea().minY() + (tallScreen ? BannerRoom : ButtonGap),
                                  top - 2 * ButtonSize.height - ButtonGap);

    const auto addButton = [this](const std::string& title, float lowerEdge, void (ISudokuGenerate::*action)()) {
        Button* button = ModernUIBase::createModernButton(title, ButtonSize);
        addChild(button);
        button->setPosition({getContentSize().width / 2, lowerEdge + ButtonSize.height / 2});
        // The action is a member function pointer, so one lambda serves both buttons.
        button->setClickCallback([this, action](Node*) { (this->*action)(); });
        return button;
    };
    const StringMgr& texts = *StringMgr::getInstance();
    addButton(texts.getTextOfSolveSudoku(), bottom, &ISudokuGenerate::onAnswer);
    _generateButton =
        addButton(texts.getTextOfGenerate(), bottom + ButtonSize.height + ButtonGap, &ISudokuGenerate::onGenerate);

    _spinner = _generateButton->add<LoadingAnimation>();
    _spinner->setPosition(ButtonSize.center());
    _spinner->setVisible(false);
}

void ISudokuGenerate::onGenerate() {
    playClickSound();
    // The same button starts and cancels. A visible spinner means that a request is running, so
    // this tap only takes it back.
    if (_spinner->isVisible()) {
        _request.cancelGenerateSudoku();
        showBusy(false);
        return;
    }
    showBusy(true);
    // The start time is captured with the callback, so the seconds shown cover the whole wait for
    // the result.
    _request = SudokuMgr::getInstance()->generateSudoku(
        {SudokuType::Standard, SudokuDifficulty::Generated, SudokuGameMode::Generated, _givenCount},
        [this, start = now()](const PuzzleData& data) { showPuzzle(data, now() - start); });
}

// Keeps title, spinner and energy saving in step: the spinner takes the title's place, and energy
// saving is off while the search runs.
void ISudokuGenerate::showBusy(bool busy) {
    _generateButton->title().setVisible(!busy);
    _spinner->setVisible(busy);
    _spinner->enableAnimation(busy);
    PerformanceMgr::getInstance()->enableEnergySaveMode(!busy);
}

void ISudokuGenerate::showPuzzle(const PuzzleData& data, double seconds) {
    showBusy(false);
    _sudokuLayer->cancelSelect();
    // A cancelled selection and an idle button come first, whatever the result. An empty result or
    // one that the board rejects ends here and leaves _puzzle as it was, so onAnswer still uses
    // the last puzzle accepted.
    if (data.empty() || !_sudokuLayer->setSudokuData(data.puzzle, data.answer)) {
        refuse(StringMgr::getInstance()->getTextOfTipUnknowError());
        return;
    }
    _puzzle = data;
    // The cast drops the fraction, so 2.9 seconds show as 2.
    _gameInfoLayer->setTime(static_cast<int>(seconds));
    SoundMgr::getInstance()->playStart();
}

void ISudokuGenerate::onAnswer() {
    playClickSound();
    if (!_puzzle.empty())
        LayerMgr::getInstance()->startSudokuByGenerator(toGrid(unpackValues<std::int32_t>(_puzzle.puzzle)),
                                                        toGrid(unpackValues<std::int32_t>(_puzzle.answer)));
}

} // namespace tilvaro

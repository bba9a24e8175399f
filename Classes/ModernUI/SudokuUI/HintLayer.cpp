/*
 * Shows a hint step by step on a sheet that slides over the game, and applies it on request. The
 * sheet's panel carries everything: the board below the grip, the explanation under the board, and
 * two buttons over the right of the text. Once the sheet is in, the first step appears and taps
 * begin to count; a tap on the text then asks for the next step. Applying closes the sheet first
 * and changes the game after a pause, while dragging the sheet away or the back key just removes
 * the layer.
 */
#include "ModernUI/SudokuUI/HintLayer.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "SharedUI/DragSheet.h"
#include "SharedUI/RuledText.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float GripHeight = 80;

// The board fills the lower right of a square area, and leaves a strip for the labels on the left and at the top.
constexpr float AreaSide = IXHintLayer::BoardAreaSide;
constexpr float BoardSide = 650;

constexpr float ButtonRoom = 120;
constexpr Size ButtonSize{200, 70};
constexpr float ButtonInset = 124;
// Both heights count from ButtonRoom above the safe area, which gives 170 and 260. The buttons are
// 70 high and 90 apart, so a gap of 20 stays between them.
constexpr float ApplyButtonY = 50;
constexpr float RestartButtonY = 140;

constexpr Color NoticeBackground{252, 245, 225};
constexpr Size GripCover{100, 30};
constexpr float NoticeFontSize = 24;

// Lets the player see the board again before it changes.
constexpr float PauseBeforeApplying = 0.35F;

} // namespace

bool HintLayer::init(Size size) {
    setContentSize(size);
    if (!initUI())
        return false;
    setAsTopLayer(true);
    _sheet->setDismissCallback([this] { removeFromParent(); });
    // Taps are taken only after the first step is on show, so a touch during the slide cannot skip
    // it.
    _sheet->show([this] {
        showNextHint();
        listenForTaps();
    });
    return true;
}

// The sheet has to come first, because the text, the buttons and the board are all added to its
// panel. The result is that of createBoard, and init fails with it.
bool HintLayer::initUI() {
    const Size size = getContentSize();
    // While it closes the sheet still blocks touches: the board must not change before the hint is applied to it.
    _sheet = add<DragSheet>(DragSheet::Options{.size = size,
                                               .gripHeight = GripHeight,
                                               .dimsScreen = false,
                                               .vibratesOnGrip = false,
                                               .blocksWhileClosing = true});
    // The board area is centred and touches the grip. Its lower edge is also the height of the
    // text area, which starts at the bottom of the sheet.
    const Vec2 boardCorner{(size.width - AreaSide) / 2, size.height - GripHeight - AreaSide};
    _text = _sheet->panel().add<RuledText>(Size{AreaSide, boardCorner.y}, ColorMgrModern::Text);
    _text->setPosition({boardCorner.x, 0});
    addButtons();
    return createBoard(_sheet->panel(), boardCorner, Look::Modern, BoardSide, ColorMgrModern::Given);
}

void HintLayer::addButtons() {
    const auto addButton = [this](const std::string& title, float y) {
        Button* button = ModernUIBase::createModernButton(title, ButtonSize);
        button->setPosition({getContentSize().width - ButtonInset, stage().getSafeArea().minY() + ButtonRoom + y});
        _sheet->panel().addChild(button);
        return button;
    };
    const StringMgr& texts = *StringMgr::getInstance();
    // C++ leaves open which of the two buttons is added first. That does not matter here, as they
    // do not overlap.
    setButtons(*addButton(texts.getTextOfHintExecute(), ApplyButtonY),
               *addButton(texts.getTextOfRedisplay(), RestartButtonY));
}

void HintLayer::listenForTaps() {
    _sheet->setTouchBeganCallback([this](const Touch& touch) {
        if (_text->hitTest(touch.location))
            vibrateOnPress();
    });
    _sheet->setTouchEndedCallback([this](const Touch& touch) {
        if (DragSheet::isTap(touch) && !_sheet->isClosing())
            touchNextHint(touch);
    });
}

// Both ends of the touch must lie within the height of the text, so a tap on the board is ignored.
// The result tells whether the touch was meant for the text, even when no further step came.
bool HintLayer::touchNextHint(const Touch& touch) {
    const float top = _text->getContentSize().height;
    if (convertToNodeSpace(touch.start).y > top || convertToNodeSpace(touch.location).y > top)
        return false;
    if (showNextHint())
        playClickSound();
    else
        SoundMgr::getInstance()->playError();
    return true;
}

void HintLayer::createHintTextSprite(const std::string& text, bool centred) {
    _text->addParagraph(text, centred ? HAlign::Center : HAlign::Left);
}

// Tries the low place first, where the text may run beside the buttons, and moves it up only if a
// paragraph really meets one. The check uses the size of the text itself, and has to follow the
// first placing because it compares places on the screen.
void HintLayer::repositionHintText() {
    const float buttonBase = stage().getSafeArea().minY() + ButtonRoom;
    _text->endTextAbove(buttonBase);
    const auto liesUnderAButton = [this](const Label* paragraph) {
        const Size size = paragraph->getTextSize();
        return isCoveredByButton(paragraph->toWorldTransform()(Rect({}, size)));
    };
    if (std::ranges::any_of(_text->getParagraphs(), liesUnderAButton))
        _text->endTextAbove(buttonBase + RestartButtonY + ButtonSize.height / 2);
}

void HintLayer::clearHintText() {
    _text->clearParagraphs();
}

void HintLayer::showCorrectCandidates() {
    const Size size = getContentSize();
    // The centre is 65 below the top of the sheet, so the cover, 30 high, stands on the upper edge
    // of the board area.
    const Vec2 centre{size.width / 2, size.height - GripHeight + GripCover.height / 2};
    // The notice runs across the grip that is part of the sheet's picture.
    _sheet->panel().add<ColorLayer>(NoticeBackground, GripCover)->setPosition(centre - GripCover.center());

    auto* notice =
        _sheet->panel().add<Label>(HintString::getInstance()->getTextOfMakeSureCorrectCandidate(), "", NoticeFontSize);
    notice->setTextColor(ColorMgrModern::Error);
    // A long translation shrinks to the width of the board area and starts at its left edge.
    notice->setShrinkToFit({AreaSide, 0});
    notice->setAnchor(anchor::Left);
    notice->setPosition(centre - Vec2{AreaSide / 2, 0});
}

void HintLayer::onApply() {
    playClickSound();
    // Keeps a second press from applying the hint again while the sheet closes.
    enableButtons(false);
    _sheet->close([this] {
        runAction(act::sequence({act::delay(PauseBeforeApplying), act::call([this] { applyAndRemove(); })}));
    });
}

void HintLayer::onBack(bool& handled) {
    _sheet->onBack(handled);
    // Even while the sheet closes, the key is not meant for the game below.
    handled = true;
}

} // namespace tilvaro

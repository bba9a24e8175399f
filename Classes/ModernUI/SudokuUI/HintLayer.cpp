#include "ModernUI/SudokuUI/HintLayer.h"

#include "Core/ConfigStringMgr.h"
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
constexpr float AreaSide = 702;
constexpr float BoardSide = 650;
constexpr float LabelStrip = AreaSide - BoardSide;
constexpr float LabelFontSize = 32;

constexpr float ButtonRoom = 120;
constexpr Size ButtonSize{200, 70};
constexpr float ButtonInset = 124;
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
    _sheet->show([this] {
        showNextHint();
        listenForTaps();
    });
    return true;
}

bool HintLayer::initUI() {
    const Size size = getContentSize();
    // While it closes the sheet still blocks touches: the board must not change before the hint is applied to it.
    _sheet = add<DragSheet>(DragSheet::Options{.size = size,
                                               .gripHeight = GripHeight,
                                               .dimsScreen = false,
                                               .vibratesOnGrip = false,
                                               .blocksWhileClosing = true});
    const Vec2 boardCorner{(size.width - AreaSide) / 2, size.height - GripHeight - AreaSide};
    _text = _sheet->panel().add<RuledText>(Size{AreaSide, boardCorner.y}, ColorMgrModern::Text);
    _text->setPosition({boardCorner.x, 0});
    addButtons();
    return addBoard(boardCorner);
}

bool HintLayer::addBoard(Vec2 corner) {
    auto* area = _sheet->panel().add<Node>();
    area->setPosition(corner);
    if (!createBoard(*area, SudokuPadTheme::Modern))
        return false;
    const Size size = _board->getContentSize();
    _board->setScale(BoardSide / size.width);
    _board->setPosition(Rect(LabelStrip, 0, BoardSide, BoardSide).center() - size.center());
    addUnitLabels(*area);
    return true;
}

void HintLayer::addUnitLabels(Node& area) {
    const auto addLabel = [&area](const std::string& text, Vec2 position, HAlign alignment) {
        auto* label = area.add<Label>(text, ConfigStringMgr::getDefaultFontName(), LabelFontSize);
        label->setArea({LabelStrip, 0});
        label->setAlignment(alignment);
        label->setTextColor(ColorMgrModern::Given);
        label->setPosition(position);
        return label;
    };
    const Vec2 corner{LabelStrip / 2, BoardSide + LabelStrip / 2};
    _boxLabel = addLabel("", corner, HAlign::Left);
    for (int i = 0; i < GridSize; ++i) {
        const Cell onDiagonal{i, GridSize - 1 - i};
        const Node& cell = *_board->getSudokuItem(onDiagonal);
        const Vec2 centre = area.convertToNodeSpace(cell.convertToWorldSpace(cell.getContentSize().center()));
        _rowLabels[onDiagonal.y] = addLabel("R" + std::to_string(i + 1), {corner.x, centre.y}, HAlign::Left);
        _columnLabels[onDiagonal.x] = addLabel("C" + std::to_string(i + 1), {centre.x, corner.y}, HAlign::Center);
    }
}

void HintLayer::addButtons() {
    const auto addButton = [this](const std::string& title, float y) {
        Button* button = ModernUIBase::createModernButton(title, ButtonSize);
        button->setPosition({getContentSize().width - ButtonInset, stage().getSafeArea().minY() + ButtonRoom + y});
        _sheet->panel().addChild(button);
        return button;
    };
    const StringMgr& texts = *StringMgr::getInstance();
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

void HintLayer::repositionHintText() {
    const float buttonBase = stage().getSafeArea().minY() + ButtonRoom;
    endTextAbove(buttonBase);
    const auto liesUnderAButton = [this](const Label* paragraph) {
        const Size size = paragraph->getTextSize();
        return isCoveredByButton(paragraph->toWorldTransform()(Rect({}, size)));
    };
    if (std::ranges::any_of(_text->getParagraphs(), liesUnderAButton))
        endTextAbove(buttonBase + RestartButtonY + ButtonSize.height / 2);
}

void HintLayer::endTextAbove(float y) {
    // With whole lines above it, the topmost is not cut in half.
    _text->setBottomReserve(y + std::fmod(_text->getContentSize().height - y, RuledText::LineHeight));
    _text->jumpToBottom();
}

void HintLayer::clearHintText() {
    _text->clearParagraphs();
}

void HintLayer::showCorrectCandidates() {
    const Size size = getContentSize();
    const Vec2 centre{size.width / 2, size.height - GripHeight + GripCover.height / 2};
    // The notice runs across the grip that is part of the sheet's picture.
    _sheet->panel().add<ColorLayer>(NoticeBackground, GripCover)->setPosition(centre - GripCover.center());

    auto* notice =
        _sheet->panel().add<Label>(HintString::getInstance()->getTextOfMakeSureCorrectCandidate(), "", NoticeFontSize);
    notice->setTextColor(ColorMgrModern::Error);
    notice->setShrinkToFit({AreaSide, 0});
    notice->setAnchor(anchor::Left);
    notice->setPosition(centre - Vec2{AreaSide / 2, 0});
}

Color HintLayer::getColorByID(ColorId id) const {
    return ColorMgrModern::getHintColorByIndex(id);
}

void HintLayer::onApply() {
    playClickSound();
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

/*
 * Shows a hint step by step in a paper window, with a small board on top, the explanation below it
 * and two buttons at the foot. init sizes the layer, and initUI then builds the window, the board,
 * the text and the buttons in that order, because the text is measured from the finished board.
 * The first step is shown after a delay, and further ones follow taps on the text. The apply
 * button and the back key only ask the window to close, and its exit callback then applies the
 * hint and removes the layer.
 */
#include "PaperUI/SudokuUI/HintLayerPaper.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Looks/XColorMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "PaperUI/Controls/XUIBase.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "PaperUI/Windows/IXPopWindow.h"
#include "SharedUI/RuledText.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

// The board fills the lower right of a square area, and leaves a strip for the labels on the left and at the top.
constexpr float AreaSide = IXHintLayer::BoardAreaSide;
constexpr float BoardSide = 661;
constexpr Color LabelGrey{147, 147, 147};

/// Of the buttons' row, above the safe area.
constexpr float ButtonRoom = 120;
constexpr float ButtonMargin = 24;
constexpr float ButtonDrop = 26;
constexpr float RestartFontSize = 32;

constexpr Vec2 IconCorner{20, 0}; ///< From the window's top-left corner.
constexpr Vec2 ShadowFromRight{50, 300};
constexpr Size NoticeArea{AreaSide, 60};
constexpr float NoticeDepth = 65;
constexpr float NoticeFontSize = 24;

/// The lowest point, in `space`, of what `node` draws itself or by its children.
float lowestDrawn(const Node& node, const Node& space) {
    // Only the rectangle's origin is converted, so this gives the lowest point as long as no node
    // on the way is rotated or flipped.
    const auto bottomOf = [&node, &space](const Rect& inNode) {
        return space.convertToNodeSpace(node.convertToWorldSpace(inNode.origin)).y;
    };
    float lowest = bottomOf(node.getBounds());
    // A child's bounding box is in the coordinates of its parent, here `node`, so the same
    // conversion serves. Only direct children are measured.
    for (const Node* child : node.getChildren())
        lowest = std::min(lowest, bottomOf(child->getBoundingBox()));
    return lowest;
}

} // namespace

bool HintLayerPaper::init() {
    const Rect safeArea = stage().getSafeArea();
    // The height ends at the top of the safe area, so whatever is placed down from size.height
    // stays below it. initUI reads this size, so it has to be set first.
    setContentSize({stage().getVisibleSize().width, safeArea.maxY()});
    if (!initUI())
        return false;
    // Reached only when the board could be created, so a layer that failed to build does not
    // become the top one.
    setAsTopLayer(true);
    return true;
}

bool HintLayerPaper::initUI() {
    const Size size = getContentSize();
    _window = IXPopWindow::createWindow(size);
    addChild(_window);
    // The one place in this class that applies the hint; onApply and onBack merely start the
    // closing.
    _window->_exitCallback = [this](Node*) { applyAndRemove(); };
    Node& container = *_window->getWindowContainer();

    auto* icon = container.add<Sprite>("UI/paper/icon-hint-2.png");
    icon->setAnchor(anchor::TopLeft);
    icon->setPosition({IconCorner.x, size.height - IconCorner.y});
    container.add<Sprite>(TextureMgrPaper::getInstance()->getTexture("UI/paper/shadow-3.png"))
        ->setPosition({size.width - ShadowFromRight.x, ShadowFromRight.y});

    // Centred from side to side, with the area's upper edge TitleHeight below the top of the
    // layer.
    const Vec2 boardCorner{size.width / 2 - AreaSide / 2, size.height - TitleHeight - AreaSide};
    if (!createBoard(container, boardCorner, Look::Paper, BoardSide, LabelGrey))
        return false;
    // The board's page reaches below it, and the text begins under that.
    _text = container.add<RuledText>(Size{AreaSide, lowestDrawn(*_board, container)}, XColorMgr::getOrignColor(),
                                     TextFontSize, FontMgrPaper::getInstance()->getTextFontName());
    // The text stands on the container's foot at 0, so the height of the board's lowest point,
    // given above as its size, is exactly the room left for it.
    _text->setPosition({boardCorner.x, 0});
    _text->setRuleColor(colors::Black);
    _window->_tapCallback = [this](const Touch& touch) {
        // The touch must both start and end on the text, so a drag that only passes over it does
        // not advance the hint.
        if (_text->hitTest(touch.start) && _text->hitTest(touch.location))
            onTextTapped();
    };
    // The buttons must exist before the first step is shown, since repositionHintText reads
    // _applyButton.
    addButtons(container);

    // The first step waits until the window is in.
    runAction(act::sequence({act::delay(SlideTime), act::call([this] { showNextHint(); })}));
    return true;
}

void HintLayerPaper::addButtons(Node& container) {
    const StringMgr& texts = *StringMgr::getInstance();
    const float width = getContentSize().width;
    _applyButton = XUIBase::createButtonWithBaseAndText(texts.getTextOfHintExecute(), "UI/paper/button-4.png",
                                                        "UI/paper/button-4-pressed.png", colors::Black);
    const Size size = _applyButton->getContentSize();
    // The button's foot comes to lie ButtonRoom - ButtonDrop = 94 above the bottom of the safe
    // area, whatever the height of its picture.
    const float y = stage().getSafeArea().minY() + ButtonRoom + size.height / 2 - ButtonDrop;
    _applyButton->setPosition({width - size.width / 2 - ButtonMargin, y});
    container.addChild(_applyButton);

    auto* restart = container.add<Button>();
    // Both buttons have the same size, so moving this one left by one width sets them side by side
    // without a gap.
    restart->setContentSize(size);
    restart->setPressZoom(0);
    restart->title().setText(texts.getTextOfRedisplay());
    restart->title().setFontName(ConfigStringMgr::getDefaultFontName());
    restart->title().setFontSize(RestartFontSize);
    restart->title().setTextColor(XColorMgr::getKeyItemNumCountColor());
    restart->setPosition(_applyButton->getPosition() - Vec2{size.width, 0});
    setButtons(*_applyButton, *restart);
}

void HintLayerPaper::onTextTapped() {
    // Once the window is closing, its hint is about to be applied and no further step may appear.
    if (_window->isExiting())
        return;
    playClickSound();
    VibrateMgr::getInstance()->vibratePhone();
    showNextHint();
}

void HintLayerPaper::createHintTextSprite(const std::string& text, bool centred) {
    _text->addParagraph(text, centred ? HAlign::Center : HAlign::Left);
}

// The text may first reach down to ButtonRoom above the safe area's bottom, which is 26 above the
// foot of the buttons, so it can run beside them. If a paragraph would then lie under a button,
// the text is made to end above the buttons instead.
void HintLayerPaper::repositionHintText() {
    const float buttonBase = stage().getSafeArea().minY() + ButtonRoom;
    _text->endTextAbove(buttonBase);
    const auto liesUnderAButton = [this](const Label* paragraph) {
        // Takes the size of the written text and not of the label, so that the empty rest of a
        // short line does not count as covered.
        return isCoveredByButton(paragraph->toWorldTransform()(Rect({}, paragraph->getTextSize())));
    };
    if (std::ranges::any_of(_text->getParagraphs(), liesUnderAButton))
        _text->endTextAbove(_applyButton->getBoundingBox().maxY());
}

void HintLayerPaper::clearHintText() {
    _text->clearParagraphs();
}

void HintLayerPaper::showCorrectCandidates() {
    const Size size = getContentSize();
    auto* notice =
        _window->getWindowContainer()->add<Label>(HintString::getInstance()->getTextOfMakeSureCorrectCandidate(),
                                                  FontMgrPaper::getInstance()->getTextFontName(), NoticeFontSize);
    notice->setTextColor(XColorMgr::getErrorColor());
    // A long translation is shrunk to fit NoticeArea, as wide as the board's area, and so does not
    // run off the window.
    notice->setShrinkToFit(NoticeArea);
    notice->setPosition({size.width / 2, size.height - NoticeDepth});
}

void HintLayerPaper::onApply() {
    playClickSound();
    // Disabled before the animation starts, so that a second tap cannot ask for the exit again.
    enableButtons(false);
    _window->exitLayerWithAnimation();
}

void HintLayerPaper::onBack(bool& handled) {
    _window->onBack(handled);
    // Even while the window closes, the key is not meant for the game below.
    handled = true;
}

Color HintLayerPaper::getLabelColor(ColorId role) const {
    return role == ColorId::Given ? LabelGrey : colorOf(role);
}

} // namespace tilvaro

/*
 * Shows the hint, keypad and undo buttons in a row and animates the one being held. ToolButton
 * watches the pressed state: each change first calls showRest, then showPressed if the button is
 * now held. Each button overrides the pair, so whatever showPressed starts or alters, its showRest
 * must stop or put back. Clicks take another path, from the button to the toolbar's callbacks. The
 * pictures sit on a panel of their own, which can rise and grow while the caption stays in place.
 */
#include "ClassicUI/SudokuUI/Controls/ToolbarLayer.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Common/CommonFunc.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Random.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float CaptionFontSize = 24;
constexpr Vec2 CaptionPlace{60, 24};
/// Under the picture, within the button.
constexpr Size CaptionRoom{ToolButton::ButtonSize.width, 2 * CaptionPlace.y};
/// How far a held button rises.
constexpr Vec2 Raised{0, 10};

constexpr Vec2 PenPlace{60, 74.4F};
constexpr Vec2 LinePlace{60, 47};
constexpr float MarkGap = 6;
constexpr float FillMargin = 10;
constexpr float PenPause = 0.3F;
constexpr float PenStroke = 1;

constexpr Color Warning{216, 34, 34};
constexpr float TurnTime = 0.3F;

/// The keys of the pictured keyboard, in the button's points.
constexpr std::array<Rect, 10> KeyboardKeys{{{38, 75, 4, 4},
                                             {48, 75, 4, 4},
                                             {58, 75, 4, 4},
                                             {68, 75, 4, 4},
                                             {78, 75, 4, 4},
                                             {43, 65, 4, 4},
                                             {53, 65, 4, 4},
                                             {63, 65, 4, 4},
                                             {73, 65, 4, 4},
                                             {48, 55, 24, 4}}};
constexpr float KeyLightInterval = 0.15F;

/// The hint colour, brighter.
Color hintHighlight() {
    // Raises the brightness by a fifth, up to 0.98: a value of 0.5 becomes 0.6, while 0.9 would
    // give 1.08 and is cut to 0.98.
    CommonFunc::Hsv hsv = CommonFunc::rgb_to_hsv(ThemeMgr::getInstance()->getColorOfSudokuItemTextHint());
    hsv.value = std::min(hsv.value * 1.2F, 0.98F);
    return CommonFunc::hsv_to_rgb(hsv);
}

Sprite* addPicture(Node& parent, const std::string& picture, Vec2 position, Color color) {
    auto* sprite = parent.add<Sprite>(picture);
    sprite->setPosition(position);
    sprite->setColor(color);
    return sprite;
}

} // namespace

// A button.

ToolButton::ToolButton(const std::string& caption, float restingScale)
    : _panel(add<Layer>()), _caption(add<Label>(caption, "", CaptionFontSize)), _restingScale(restingScale) {
    setContentSize(ButtonSize);
    _panel->setContentSize(ButtonSize);
    _panel->setScale(restingScale);
    _caption->setTextColor(toolColor());
    _caption->setPosition(CaptionPlace);
    _caption->fitInto(CaptionRoom);
    setTouchCallback([](TouchPhase phase) {
        if (phase == TouchPhase::Began)
            vibrateOnPress();
    });
    setTouchEnabled(true);
}

Color ToolButton::toolColor() {
    return ThemeMgr::getInstance()->getColorOfToolbarItem();
}

// Returns early unless the pressed state has really changed, as otherwise another state change
// during a hold would restart the animation. Going through rest first means that showPressed
// starts from a known look.
void ToolButton::onStateChanged() {
    if (isPressed() == _showsPressed)
        return;
    _showsPressed = isPressed();
    showRest();
    if (_showsPressed)
        showPressed();
}

// Overrides call this first and then reset their own parts.
void ToolButton::showRest() {
    _panel->setPosition({});
    _panel->setScale(_restingScale);
    _caption->setTextColor(toolColor());
}

// The hint button.

HintButton::HintButton()
    : ToolButton(StringMgr::getInstance()->getTextOfHint(), 0.8F),
      _highlight(hintHighlight()),
      _pen(addPicture(panel(), "pen.png", PenPlace, toolColor())),
      _inkedPen(addPicture(*_pen, "pen1.png", _pen->getContentSize().center(), _highlight)),
      _fill(_pen->add<Node>()),
      _line(addPicture(panel(), "line.png", LinePlace, toolColor())) {
    // The initialisers of the inked pen and the fill use _pen, and the inked pen uses _highlight
    // too. Members are initialised in the order of their declaration, so those two must be
    // declared earlier.
    _inkedPen->setVisible(false);

    // The fill grows from the bottom of the pen's inside as the next hint is earned.
    const Size pen = _pen->getContentSize();
    const Size fill{pen.width, pen.height - 2 * FillMargin};
    _fill->setPosition({0, FillMargin});
    _fill->setZOrder(-1);
    // The picture is placed for the full height and stays there; show changes only the height of
    // this clipping node, which uncovers more or less of it.
    _fill->setClipping(true);
    addPicture(*_fill, "pen2.png", fill.center(), ThemeMgr::getInstance()->getColorOfSudokuItemTextHint());

    const Size line = _line->getContentSize();
    const float markWidth = (line.width - 2 * MarkGap) / HintBudget::MaxHints;
    for (std::size_t index = 0; index < _marks.size(); ++index) {
        Sprite* mark = addPicture(panel(), "line.png", {}, _highlight);
        // Anchored at the lower left, so that the position is the mark's left end, counted from
        // the left end of the line.
        mark->setAnchor({0, 0});
        mark->setContentSize({markWidth, line.height});
        mark->setPosition(LinePlace - line.center() + Vec2{static_cast<float>(index) * (markWidth + MarkGap), 0});
        _marks[index] = mark;
    }
    // Gives marks and fill a defined state until the first real budget is shown.
    show(HintBudget());
}

// Lights as many marks as there are hints, from the left: a count of 2 shows places 0 and 1. The
// fill's height follows the refill share, so 0.5 uncovers the lower half and 0 hides it all.
void HintButton::show(const HintBudget& hints) {
    for (std::size_t index = 0; index < _marks.size(); ++index)
        _marks[index]->setVisible(std::cmp_less(index, hints.getHintCount()));
    const Size pen = _pen->getContentSize();
    _fill->setContentSize({pen.width, (pen.height - 2 * FillMargin) * hints.getRefillShare()});
}

// A release can cut the animation at any point, so the actions are stopped before the values are
// reset. The line runs a tint of its own, which stopping the pen would not end.
void HintButton::showRest() {
    ToolButton::showRest();
    _pen->stopAllActions();
    _pen->setScale(1);
    _pen->setPosition(PenPlace);
    _inkedPen->stopAllActions();
    _inkedPen->setVisible(false);
    _line->stopAllActions();
    _line->setColor(toolColor());
}

void HintButton::showPressed() {
    panel().setScale(1);
    panel().setPosition(Raised);
    caption().setTextColor(_highlight);
    // The pen writes along the line, over and over.
    const Vec2 stroke{_pen->getContentSize().width / 2, 0};
    // One round lasts 1.3 seconds, a pause of 0.3 and a stroke of 1 that moves the pen right by
    // half its width.
    _pen->runAction(act::repeatForever(act::sequence({
        act::delay(PenPause),
        act::call([this] {
            // Runs on the line and not in this sequence, so the line changes colour while the pen
            // moves.
            _line->runAction(act::tintTo(PenStroke, _highlight));
            _inkedPen->setVisible(true);
        }),
        act::moveTo(PenStroke, PenPlace + stroke),
        act::call([this] {
            _pen->setPosition(PenPlace);
            // The tint lasts as long as the stroke; stopping it keeps a last step from colouring
            // the line again after the reset.
            _line->stopAllActions();
            _line->setColor(toolColor());
            _inkedPen->setVisible(false);
        }),
    })));
}

// The undo button.

UndoButton::UndoButton()
    : ToolButton(StringMgr::getInstance()->getTextOfUndo(), 1),
      _icon(addPicture(panel(), "undo.png", {61, 71}, toolColor())) {
    _icon->setScale(0.8F);
}

// The turn may be cut at any angle, so the rotation is set back and not just stopped.
void UndoButton::showRest() {
    ToolButton::showRest();
    _icon->stopAllActions();
    _icon->setRotation(0);
    _icon->setColor(toolColor());
}

// A round takes 1.5 seconds: a wait of 0.3, two half turns of 0.3 each beside a tint of 0.9, and a
// wait of 0.3 in full red. The half turns add up to 360 degrees, so each round starts with the
// icon upright.
void UndoButton::showPressed() {
    panel().setPosition(Raised);
    panel().setScale(1.2F);
    caption().setTextColor(Warning);
    // One turn back, counter-clockwise, as the arrow goes red.
    _icon->runAction(act::repeatForever(act::sequence({
        act::delay(TurnTime),
        act::spawn({act::sequence({act::rotateBy(TurnTime, -180), act::rotateBy(TurnTime, -180)}),
                    act::tintTo(3 * TurnTime, Warning)}),
        act::delay(TurnTime),
        act::call([this] { _icon->setColor(toolColor()); }),
    })));
}

// The keypad button.

const std::array<Rect, 10>& KeyboardButton::keys() {
    return KeyboardKeys;
}

KeyboardButton::KeyboardButton()
    : ToolButton(StringMgr::getInstance()->getTextOfChangeKeyboard(), 0.7F),
      _keys(panel().add<DrawNode>()),
      _lit(panel().add<DrawNode>()) {
    // Goes behind both draw nodes, so that the keys show on the keyboard. The unlit keys are drawn
    // once; only the lit one is redrawn, on its own node above them.
    addPicture(panel(), "keyboard.png", {60, 76}, toolColor())->setZOrder(-1);
    for (const Rect& key : KeyboardKeys)
        _keys->drawSolidRect(key, toolColor());
}

// The lighting runs on the button itself, not on a child, so this stops every action of the
// button.
void KeyboardButton::showRest() {
    ToolButton::showRest();
    _lit->clear();
    stopAllActions();
}

void KeyboardButton::showPressed() {
    panel().setPosition(Raised);
    panel().setScale(0.9F);
    caption().setTextColor(classic::accentColor());
    // Lights a random key every 0.15 seconds. The same key may come up twice in a row, which looks
    // like a longer light.
    runAction(act::repeatForever(act::sequence({
        act::delay(KeyLightInterval),
        act::call([this] { lightKey(static_cast<std::size_t>(randomInt(0, KeyboardKeys.size() - 1))); }),
    })));
}

// Clears the last key first, so one key at most is lit.
void KeyboardButton::lightKey(std::size_t key) {
    _lit->clear();
    _lit->drawSolidRect(KeyboardKeys[key], classic::accentColor());
}

// The toolbar.

ToolbarLayer::ToolbarLayer()
    : _hintButton(add<HintButton>()), _keyboardButton(add<KeyboardButton>()), _undoButton(add<UndoButton>()) {
    // The places are shares of the screen's width: at 640 the buttons stand at x 96, 320 and 544.
    const float width = stage().getVisibleSize().width;
    setContentSize({width, Height});
    _hintButton->setPosition({0.15F * width, Height / 2});
    _keyboardButton->setPosition({0.5F * width, Height / 2});
    _undoButton->setPosition({0.85F * width, Height / 2});

    // Each callback is read at the click, so it may be set after the toolbar is built. The keypad
    // button adds the click sound here, while hint and undo only pass the click on.
    _hintButton->setClickCallback([this](Node*) { notify(_hintCallback, this); });
    _undoButton->setClickCallback([this](Node*) { notify(_undoCallback, this); });
    _keyboardButton->setClickCallback([this](Node*) {
        playClickSound();
        notify(_keyboardCallback, this);
    });
}

void ToolbarLayer::enableTouch(bool enable) {
    _undoButton->enableTouch(enable);
    _hintButton->enableTouch(enable);
    _keyboardButton->enableTouch(enable);
}

} // namespace tilvaro

/*
 * Lays out the info bar: a text that can be tapped at the left, the clock in the middle and two
 * picture buttons at the right. Each button is a touchable panel around a face, tied to a callback
 * field inherited from IGameInfoLayer and read only when the tap comes, so the owner may fill that
 * field after construction. Later calls only change texts, sizes and visibility.
 */
#include "ModernUI/SudokuUI/Controls/GameInfoLayerModern.h"

#include "Core/Common/CommonFunc.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float BarHeight = 44;
constexpr float FontSize = 32;
constexpr float TextY = BarHeight / 2 + FontSize * ConfigStringMgr::getFontFixY();
constexpr float ModeMargin = 24;
constexpr float ModeWidth = 270; // Up to the clock.
constexpr float ButtonWidth = 80;

Label* makeLabel() {
    auto* label = make<Label>("", ConfigStringMgr::getDefaultFontName(), FontSize);
    label->setTextColor(ColorMgrModern::Text);
    return label;
}

} // namespace

GameInfoLayerModern::GameInfoLayerModern()
    : GameInfoLayerModern(ModeWidth, ButtonWidth, &IGameInfoLayer::_difficultyCallback) {}

// The callback comes as a pointer to member, so a derived class can name the field that the text
// runs before any object exists. GameInfoForSudokuSkillLayer passes _skillInfoCallback this way.
GameInfoLayerModern::GameInfoLayerModern(float textWidth, float buttonWidth, NodeCallback IGameInfoLayer::*textCallback)
    : _time(makeLabel()), _mode(makeLabel()) {
    // The width set by the base class is kept, and only the height is replaced.
    const float width = getContentSize().width;
    setContentSize({width, BarHeight});

    addChild(_time);
    _time->setPosition({width / 2, TextY});

    _mode->setAnchor(anchor::Left);
    _mode->setPosition({0, TextY});
    _mode->setShrinkToFit({textWidth, 0});
    _modeButton = addButton(_mode, this->*textCallback);
    _modeButton->setPosition({ModeMargin, 0});
    // Replaces the handler that addButton has just set, so that this button also clicks. The
    // member pointer is captured by value because it is a parameter of the constructor.
    _modeButton->setClickCallback([this, textCallback](Node*) {
        playClickSound();
        notify(this->*textCallback, this);
    });

    _shareButton = addIconButton("btn-share-3.png", buttonWidth, 1, anchor::Center, _shareCallback);
    _drawingButton = addIconButton("icon-drawingboard.png", buttonWidth, 2, anchor::Right, _drawingboardCallback);
}

Widget* GameInfoLayerModern::addButton(Node* face, const NodeCallback& callback) {
    auto* button = add<Panel>();
    button->addChild(face);
    button->setTouchEnabled(true);
    // The callback is captured by reference, so it must be a field of this layer and not a
    // temporary. The reference is also what lets a callback assigned later take effect.
    button->setClickCallback([this, &callback](Node*) { notify(callback, this); });
    fadeWhilePressed(*button, *face);
    return button;
}

Widget* GameInfoLayerModern::addIconButton(const std::string& picture, float width, int placeFromRight, Vec2 alignment,
                                           const NodeCallback& callback) {
    const Size size{width, BarHeight};
    auto* icon = make<Sprite>(picture);
    icon->setAnchor(alignment);
    // The alignment is both the icon's anchor and its share of the button, so anchor::Right puts
    // the right edge of the icon on the right edge of the button.
    icon->setPosition(size.at(alignment));
    Widget* button = addButton(icon, callback);
    button->setName(picture);
    button->setContentSize(size);
    // Place 1 is the outermost. With a width of 80 the buttons start 80 and 160 units from the
    // right end.
    button->setPosition({getContentSize().width - static_cast<float>(placeFromRight) * width, 0});
    return button;
}

void GameInfoLayerModern::setTime(int seconds) {
    // Any negative time means that there is none to show; zero is still formatted.
    _time->setText(seconds < 0 ? "--:--:--" : CommonFunc::formatTime(seconds));
}

void GameInfoLayerModern::setGameMode(const std::string& text) {
    _mode->setText(text);
    // The touch area follows the text, so it must be measured after the new text is set.
    _modeButton->setContentSize({_mode->getContentSize().width, BarHeight});
}

void GameInfoLayerModern::showShareButton(bool show) {
    _shareButton->setVisible(show);
}

void GameInfoLayerModern::showDrawBoardButton(bool show) {
    _drawingButton->setVisible(show);
}

void GameInfoLayerModern::showTimeTitle(bool show) {
    _time->setVisible(show);
}

} // namespace tilvaro

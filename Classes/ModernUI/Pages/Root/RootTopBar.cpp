/*
 * Works the title and the corner buttons inside a container that the caller owns. Buttons are made
 * ahead, one per kind, and parked out of sight; showing a kind hands its button to the slot at
 * that end. The title slides between two labels, and a separate touch panel follows it to catch
 * taps.
 */
#include "ModernUI/Pages/Root/RootTopBar.h"

#include "Core/ConfigStringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/Style.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float ButtonInset = 56;
constexpr float OutOfSight = -150;

} // namespace

// The container must have its final width by now, as the right slot and the title's limit are
// worked out once. At a width of 1080 the slots sit at 56 and 1024, and a title shrinks to fit
// 1080 - 224 = 856.
RootTopBar::RootTopBar(Node& container, Label& title, Label& incomingTitle, Handler titleClicked)
    : _container(&container),
      _titleArea(container.add<Panel>()),
      _title(title, incomingTitle, style::headingLift(title.getFontSize())),
      _left(ButtonInset),
      _right(container.getContentSize().width - ButtonInset) {
    for (Label* label : {&title, &incomingTitle}) {
        label->setFontName(ConfigStringMgr::getDefaultFontName());
        label->setShrinkToFit({container.getContentSize().width - 4 * ButtonInset, 0});
    }

    _titleArea->setTouchEnabled(true);
    _titleArea->setClickCallback([clicked = std::move(titleClicked)](Node*) { clicked(); });
    fadeWhilePressed(*_titleArea, title);
}

void RootTopBar::addButton(TOP_LEFT_BUTTON_TYPE kind, const std::string& icon, Handler clicked) {
    _leftButtons[kind] = makeButton(icon, std::move(clicked));
}

void RootTopBar::addButton(TOP_RIGHT_BUTTON_TYPE kind, const std::string& icon, Handler clicked) {
    _rightButtons[kind] = makeButton(icon, std::move(clicked));
}

// The button starts below the container and takes no touches, so it cannot be tapped before its
// slot has brought it up.
Widget* RootTopBar::makeButton(const std::string& icon, Handler clicked) {
    Button* button = ModernUIBase::createTopButton(icon);
    button->setPositionY(OutOfSight);
    button->setTouchEnabled(false);
    button->setClickCallback([clicked = std::move(clicked)](Node*) { clicked(); });
    _container->addChild(button);
    return button;
}

void RootTopBar::setTitle(const std::string& title) {
    // A label takes no touches, so an area is laid over it once it has come to rest.
    _title.setText(title, [area = _titleArea](const Label& label) {
        // Until this runs, the area keeps the box of the title before.
        const Rect box = label.getBoundingBox();
        area->setPosition(box.origin);
        area->setContentSize(box.size);
    });
}

} // namespace tilvaro

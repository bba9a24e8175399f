/*
 * Makes the paper look's buttons out of a base picture, icons and labels. PaperButton records each
 * part as a piece with its resting position and the state it shows in; onStateChanged then moves
 * and swaps all pieces from that record. The XUIBase factories create a button from its bases
 * first, since its size comes from them, and then place icons and text by that size.
 */
#include "PaperUI/Controls/XUIBase.h"

#include "Core/ConfigStringMgr.h"
#include "PaperUI/Shaders/PaperSprites.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float FontSize = 32;
/// Of an icon above a caption.
constexpr float IconLift = 32;
/// High enough for the caption's line, which the font's own drop lowers a little, to stay on the button.
constexpr float CaptionY = 24;
/// A button with a caption under its icon is this wide, wider than its base, for the caption.
constexpr float CaptionWidth = 220;

} // namespace

// The first picture that loads gives the button its size, and the other is centred on it. A name
// that is empty or does not load is passed over. The bases lie at -1, below icons and text that
// are added later.
PaperButton::PaperButton(const std::string& base, const std::string& pressedBase) {
    setPressZoom(0);
    for (const auto& [picture, whilePressed] : {std::pair{&base, false}, {&pressedBase, true}}) {
        if (picture->empty())
            continue;
        LightSprite* sprite = LightSprite::createSprite(*picture);
        if (!sprite)
            continue;
        if (getContentSize().empty())
            setContentSize(sprite->getContentSize());
        sprite->setPosition(getContentSize().center());
        addChild(sprite, -1);
        addPiece(sprite, whilePressed);
    }
    setTouchCallback([](TouchPhase phase) {
        if (phase == TouchPhase::Began)
            vibrateOnPress();
    });
}

// Returns null for an empty name, so callers may pass on an optional picture unchecked.
Sprite* PaperButton::addPicture(const std::string& picture, Vec2 position, std::optional<bool> whilePressed) {
    if (picture.empty())
        return nullptr;
    auto* sprite = add<Sprite>(picture);
    sprite->setPosition(position);
    addPiece(sprite, whilePressed);
    return sprite;
}

Label* PaperButton::addText(const std::string& text, Vec2 position, float fontSize, Color color, Size room) {
    auto* label = add<Label>(text, ConfigStringMgr::getDefaultFontName(), fontSize);
    label->setTextColor(color);
    label->fitInto(room.empty() ? Size{getContentSize().width * 0.9F, getContentSize().height} : room);
    // The font's vertical correction is a share of the font size: a fix of -0.05 would lower a
    // text of size 32 by 1.6 points.
    label->setPosition(position + Vec2{0, ConfigStringMgr::getFontFixY() * fontSize});
    addPiece(label, std::nullopt);
    return label;
}

// Moves the pieces by as much as the centre moves: from 120 to 220 wide, they go 50 to the right.
// Both the resting and the current position shift, so a button resized while pressed stays sunk
// and later rises to the right place.
void PaperButton::setContentSize(Size size) {
    const Vec2 shift = size.center() - getContentSize().center();
    Button::setContentSize(size);
    for (Piece& piece : _pieces) {
        piece.rest += shift;
        piece.node->setPosition(piece.node->getPosition() + shift);
    }
}

// The node must already be in its place, as its position now becomes the resting one. A later
// setPosition on the node itself lasts only until the next change of state.
void PaperButton::addPiece(Node* node, std::optional<bool> whilePressed) {
    _pieces.push_back({node, node->getPosition(), whilePressed});
    if (whilePressed)
        node->setVisible(!*whilePressed);
}

void PaperButton::onStateChanged() {
    Button::onStateChanged();
    const bool pressed = isPressed();
    for (const Piece& piece : _pieces) {
        piece.node->setPosition(piece.rest - Vec2{0, pressed ? Sink : 0});
        // Tests whether a state was given at all, not which one; pieces without one stay visible
        // throughout.
        if (piece.showsWhilePressed)
            piece.node->setVisible(*piece.showsWhilePressed == pressed);
    }
}

PaperButton* XUIBase::createButtonWithBaseAndIcon(const std::string& base, const std::string& pressedBase,
                                                  const std::string& icon, const std::string& pressedIcon) {
    auto* button = make<PaperButton>(base, pressedBase);
    const Vec2 centre = button->getContentSize().center();
    button->setName(icon);
    // Without a pressed icon the normal one gets no state, so that it does not vanish during a
    // press.
    button->addPicture(icon, centre, pressedIcon.empty() ? std::optional<bool>{} : false);
    button->addPicture(pressedIcon, centre, true);
    return button;
}

PaperButton* XUIBase::createButtonWithBaseAndText(const std::string& text, const std::string& base,
                                                  const std::string& pressedBase, Color textColor) {
    auto* button = make<PaperButton>(base, pressedBase);
    // Found by this name to change the text.
    button->addText(text, button->getContentSize().center(), FontSize, textColor)->setName("title");
    return button;
}

PaperButton* XUIBase::createButtonWithBaseIconText(const std::string& text, const std::string& base,
                                                   const std::string& pressedBase, const std::string& icon,
                                                   const std::string& pressedIcon) {
    auto* button = make<PaperButton>(base, pressedBase);
    // Widened before anything is placed, so that the places below are worked out from the final
    // size.
    button->setContentSize({std::max(CaptionWidth, button->getContentSize().width), button->getContentSize().height});
    const Size size = button->getContentSize();
    const Vec2 iconPlace = size.center() + Vec2{0, IconLift};
    button->setName(icon);
    button->addPicture(icon, iconPlace, pressedIcon.empty() ? std::optional<bool>{} : false);
    button->addPicture(pressedIcon, iconPlace, true);
    // The room is twice as high as the caption's centre, 48 against 24, so it reaches from the
    // button's lower edge to equally far above the text.
    button->addText(text, {size.width / 2, CaptionY}, FontSize, colors::White, {size.width, 2 * CaptionY});
    return button;
}

} // namespace tilvaro

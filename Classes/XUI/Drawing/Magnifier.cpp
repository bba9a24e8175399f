#include "XUI/Drawing/Magnifier.h"

#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Layer.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float Zoom = 1.5F;
constexpr float DotRadius = 4;
/// The frame's picture leaves room for a shadow.
constexpr Vec2 FrameOffset{1, -5};
/// Opaque, or the corner of the board that lies behind the window would mix with what it shows.
constexpr Color Paper{253, 248, 230};

} // namespace

Magnifier::Magnifier(Color frameColor) {
    Node::setContentSize(WindowSize);

    auto* window = add<ColorLayer>(Paper, WindowSize);
    window->setClipping(true);
    _subject = window->add<Node>();
    _subject->setScale(Zoom);
    window->add<DrawNode>()->drawDot(WindowSize.center(), DotRadius, colors::White);

    auto* frame = add<Sprite>("round-frame.png");
    frame->setPosition(WindowSize.center() + FrameOffset);
    frame->setColor(frameColor);
}

void Magnifier::pointAt(Vec2 point) {
    _subject->setPosition(WindowSize.center() - point * Zoom);
}

} // namespace tilvaro

#include "ClassicUI/Widgets/OffScreenSprites.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Redraw.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view NextFrameTimer = "next-frame";
/// A timer that fires when the refresh is due may find a hair less time gone, from rounding.
constexpr double Rounding = 1e-3;

/// Draws the node into a new texture of that size, with `shift` added to the node's position meanwhile.
RenderTarget* drawInto(Node& node, Size size, Vec2 shift) {
    auto* target = make<RenderTarget>(size, 0, DepthStencil::Depth24Stencil8);
    const Vec2 position = node.getPosition();
    node.setPosition(position + shift);
    target->render(node);
    node.setPosition(position);
    return target;
}

/// Shows the target's texture upright, at that size.
void show(Sprite& sprite, const RenderTarget& target, Size size) {
    sprite.setTexture(target.getTexture());
    sprite.setFlippedY(true);
    sprite.setContentSize(size);
}

} // namespace

void TestSprite::captureParent() {
    _listening = stage().listenBeforeDraw([this] { onBeforeDraw(); });
}

void TestSprite::onBeforeDraw() {
    if (++s_events >= RefreshInterval) {
        s_events = 0;
        refresh();
    } else {
        // The picture is out of date until the fifteenth frame: those frames are needed.
        scheduleOnce(NextFrameTimer, 0, [] { redraw::request(); });
    }
}

void TestSprite::refresh() {
    Node* parent = getParent();
    if (!parent || parent->getContentSize().empty())
        return;
    setVisible(false);
    // The parent's lower-left corner goes to the target's.
    const RenderTarget* target =
        drawInto(*parent, parent->getContentSize(), Vec2{} - parent->toParentTransform()(Vec2{}));
    show(*this, *target, PictureSize);
    setVisible(true);
}

AeroSprite* AeroSprite::create(const std::string& file) {
    auto* sprite = make<AeroSprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

bool AeroSprite::initWithFile(const std::string& file) {
    Texture* texture = textures::load(file);
    if (!texture)
        return false;
    setTexture(texture);
    _listening = stage().listenBeforeDraw([this] { onBeforeDraw(); });
    return true;
}

void AeroSprite::onBeforeDraw() {
    if (!getParent())
        return;
    const double time = now();
    if (s_lastRefresh < 0)
        s_lastRefresh = time;
    const double waited = time - s_lastRefresh;
    if (waited + Rounding < RefreshInterval) {
        // What lies behind may have changed since the last refresh: look again once it is due.
        scheduleOnce(NextFrameTimer, static_cast<float>(RefreshInterval - waited), [] { redraw::request(); });
        return;
    }
    s_lastRefresh = time;
    refresh();
}

void AeroSprite::refresh() {
    Node& parent = *getParent();
    setVisible(false);
    // The point of the parent behind the sprite's middle goes to the target's middle.
    const Size size = getContentSize();
    const Vec2 middle = convertToWorldSpace(size.center());
    const Vec2 placed = parent.getParent() ? parent.getParent()->convertToNodeSpace(middle) : middle;
    show(*this, *drawInto(parent, size, size.center() - placed), PictureSize);
    setVisible(true);
}

namespace {
Retained<OffScreenRender>& instance() {
    static Retained<OffScreenRender> made;
    return made;
}
} // namespace

OffScreenRender* OffScreenRender::getInstance() {
    if (!instance())
        instance() = create<OffScreenRender>();
    return instance();
}

void OffScreenRender::destroyInstance() {
    instance() = nullptr;
}

void OffScreenRender::initRender() {
    _target = make<RenderTarget>(stage().getVisibleSize(), 0, DepthStencil::Depth24Stencil8);
}

void OffScreenRender::renderCurrentScene() {
    Node* parent = getParent();
    if (!stage().getRunningScene() || !parent || !_target)
        return;
    _target->clear(colors::Transparent);
    _target->render(*parent);
}

} // namespace tilvaro

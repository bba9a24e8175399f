/*
 * Builds the loading page once, in its constructor: a tray with sliding blocks over it, both
 * centred on the visible screen, while the touch area takes the size the caller passed.
 */
#include "ModernUI/Widgets/LoadingUIModern.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/Widgets/SlidingBlocks.h"

namespace tilvaro {

using namespace engine;

LoadingUIModern::LoadingUIModern(Size size) {
    static constexpr Size BlockSize{48, 48};
    static constexpr Size TrayRim{8, 8};
    const Vec2 center = stage().getVisibleSize().center();

    setCascadeOpacity(true);

    auto* tray = add<Sprite>("sudoku-base.webp");
    // Room for three blocks each way plus the rim: 3 * 48 + 8 = 152.
    tray->setContentSize(BlockSize * 3 + TrayRim);
    tray->setPosition(center);

    auto* blocks = add<SlidingBlocks>(BlockSize, [] {
        auto* block = make<Sprite>("sudoku-item-base.png");
        block->setContentSize(BlockSize);
        return block;
    });
    blocks->setPosition(center);
    blocks->enableAnimation(true);

    setTouchRect({{}, size});
    enableTouch(true, true);
}

} // namespace tilvaro

#include "Toolkit/UIBase.h"

#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Widgets/Button.h"

namespace tilvaro {

using namespace engine;

Sprite* UIBase::createFrameBorder(Size size, float thickness) {
    const auto [width, height] = Size{std::floor(size.width), std::floor(size.height)};
    auto* frame = make<Node>();
    for (const Rect& side : {Rect{0, 0, width, thickness}, Rect{0, height - thickness, width, thickness},
                             Rect{0, 0, thickness, height}, Rect{width - thickness, 0, thickness, height}}) {
        auto* bar = frame->add<Sprite>(textures::white());
        bar->setContentSize(side.size);
        bar->setPosition(side.center());
    }
    auto* target = make<RenderTarget>(Size{width, height});
    target->render(*frame);
    return target->makeSprite();
}

void UIBase::beautifyButton(Button& button) {
    constexpr Color OutlineColor{0, 191, 166};
    constexpr float OutlineWidth = 1.6F;
    constexpr int BehindTitle = -100;

    Label& title = button.title();
    for (const int x : {-1, 0, 1}) {
        for (const int y : {-1, 0, 1}) {
            if (x == 0 && y == 0)
                continue;
            auto* copy = make<Label>(title.getText(), title.getFontName(), title.getFontSize());
            copy->setTextColor(OutlineColor);
            copy->setPosition(title.getContentSize().center() + Vec2{x, y} * OutlineWidth);
            title.addChild(copy, BehindTitle);
        }
    }
}

} // namespace tilvaro

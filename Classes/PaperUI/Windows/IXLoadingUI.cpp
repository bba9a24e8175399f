/*
 * Builds a loading page once, in the constructor, and leaves a repeating action to animate it. The
 * digits are children of one node, so a single fade on that node drives all nine, while the frame
 * is its sibling and stays visible throughout.
 */
#include "PaperUI/Windows/IXLoadingUI.h"

#include "Core/Looks/ColorMgrPaper.h"
#include "Engine/Base/Random.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Resources/FontMgrPaper.h"

#include <numeric>

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::array Inks{ColorMgrPaper::Input, ColorMgrPaper::Hint, ColorMgrPaper::Given};

// One round takes 1.05 + 0.36 + 1.35 + 0.36 = 3.12 seconds.
Action fading() {
    return act::repeatForever(
        act::sequence({act::fadeOut(1.05F), act::delay(0.36F), act::fadeIn(1.35F), act::delay(0.36F)}));
}

} // namespace

IXLoadingUI::IXLoadingUI(Size size) {
    ILayer::setContentSize(size);
    const Vec2 centre = stage().getVisibleSize().center();
    setCascadeOpacity(true);

    auto* grid = add<Node>();
    // Three cells of 48 span 144, so the origin lies 72 to the left of the centre and 72 below it.
    grid->setPosition(centre - (CellSize * 1.5F).at(anchor::TopRight));
    grid->setCascadeOpacity(true);
    add<Sprite>("UI/paper/frame-3.png")->setPosition(centre);

    std::array<int, 9> order{};
    std::iota(order.begin(), order.end(), 1);
    std::ranges::shuffle(order, randomGenerator());
    for (size_t k = 0; k < order.size(); ++k) {
        // Slots run up each column in turn: k = 5 gives column 1, row 2, centred at (72, 120) in
        // the grid.
        const auto [column, row] = std::pair{static_cast<float>(k / 3), static_cast<float>(k % 3)};
        Label* digit = grid->add<Label>(std::to_string(order[k]), FontMgrPaper::NumberFont, FontSize);
        // Each ink is drawn independently, so digits may share one.
        digit->setTextColor(Inks[static_cast<size_t>(randomInt(0, static_cast<int>(Inks.size()) - 1))]);
        digit->setPosition(Vec2{column, row} * CellSize.width + CellSize.center());
        _digits[k] = digit;
    }
    grid->runAction(fading());

    setTouchRect({{}, size});
    enableTouch(true, true);
}

} // namespace tilvaro

/*
 * Draws a paper window and keeps its light in place on the screen as the window moves. The
 * constructor makes the sheet and an empty container for the owner to fill, and a timer then lets
 * updateLightPosition follow the window.
 */
#include "PaperUI/Windows/IXWindow.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Widget.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "PaperUI/Shaders/PaperSprites.h"
#include "PaperUI/Windows/PaperSheet.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float LightInterval = 0.05F;
/// Where the light stands over a window that has moved, above its top edge.
constexpr float LightLift = 210 + 45;

} // namespace

IXWindow::IXWindow(Size size) {
    Layer::setContentSize(size);
    auto* panel = add<Panel>(size);

    PaperSheet sheet(size);
    sheet.drawBandShadow();
    if (const Texture* light = TextureMgrPaper::getInstance()->getTexture("UI/paper/shadow-5.png"))
        _lightSize = light->getSize();
    // At first the light's upper edge meets the top of the screen.
    _paper = sheet.finish({0, stage().getVisibleSize().height - _lightSize.height});
    if (_paper) {
        _paper->setPosition(size.center());
        panel->addChild(_paper);
    }

    _container = panel->add<Layer>();
    // Ends below the title band, so content placed by the container's size stays clear of it.
    _container->setContentSize({size.width, size.height - BandHeight});
    schedule("light", LightInterval, [this](float) { updateLightPosition(); });
}

void IXWindow::updateLightPosition() {
    const Vec2 position = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    if (position == _lastPosition || !_paper)
        return;
    _lastPosition = position;
    // A window 320 high at y = 500 with a light 600 high gives 500 + 320 + 255 - 600 = 475, which
    // puts the light's top at 1075, 255 above the window.
    _paper->setLightTexturePosition(0, position.y + getContentSize().height + LightLift - _lightSize.height);
}

} // namespace tilvaro

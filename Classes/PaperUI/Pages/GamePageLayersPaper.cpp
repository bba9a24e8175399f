#include "PaperUI/Pages/GamePageLayersPaper.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"
#include "PaperUI/Controls/XUIBase.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "PaperUI/Shaders/PaperSprites.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Color PaperColor{250, 250, 250};
constexpr const char* SwayTimer = "sway";
constexpr float TitleSize = 40;
/// Out of sight below the bar, until the bar moves them in.
constexpr float Hidden = -150;

Sprite* addPaperTexture(Node& parent, const std::string& path) {
    return parent.add<Sprite>(TextureMgrPaper::getInstance()->getTexture(path));
}

} // namespace

bool BackgroundPaper::init() {
    const Size visible = stage().getVisibleSize();
    if (LightNoiseSprite* paper = LightNoiseSprite::createSpriteWithColor(PaperColor, visible)) {
        paper->setPosition(visible.center());
        addChild(paper);
    }
    Sprite* shadow = addPaperTexture(*this, "UI/paper/shadow-3.png");
    shadow->setAnchor(anchor::BottomLeft);
    // It runs off the right and the bottom edges.
    shadow->setPosition({visible.width - shadow->getContentSize().width + 120, -10});
    return true;
}

bool ForegroundPaper::init() {
    const Size visible = stage().getVisibleSize();
    _shadow = addPaperTexture(*this, "UI/paper/shadow-1.png");
    _shadow->setAnchor(anchor::TopLeft);
    _shadow->setPosition({-105, visible.height + 55});
    _shadow->setZOrder(99);
    // It sways in every frame, over most of the page's top.
    _shadow->setRestless(true);
    schedule(SwayTimer, SwayInterval, [this](float elapsed) { run_timer(elapsed); });
    return true;
}

void ForegroundPaper::run_timer(float /*elapsed*/) {
    _swayAngle += _swayStep;
    if (_swayAngle > SwayReach || _swayAngle < -SwayReach)
        _swayStep = -_swayStep;
    _shadow->setRotation(_swayAngle);
}

void TopbarPaper::initUI() {
    IXTopbar::initUI();
    const auto addButton = [this](const char* icon) {
        PaperButton* button = XUIBase::createButtonWithBaseAndIcon("UI/paper/round-button.png",
                                                                   "UI/paper/round-button-pressed.png", icon, "");
        button->setPosition({0, Hidden});
        _buttonContainer->addChild(button);
        return button;
    };
    _backButton = addButton("UI/paper/icon-back.png");
    _moreButton = addButton("UI/paper/icon-menu.png");
    _shareButton = addButton("UI/paper/icon-share-2.png");

    // The titles that wait below the bar are cut off at its edge: unlike the buttons, they have no shadow to show.
    auto* titles = _buttonContainer->add<Panel>(getContentSize());
    titles->setClipping(true);
    const auto addTitle = [this, titles] {
        auto* label = titles->add<Label>("", FontMgrPaper::TitleFont, TitleSize);
        label->setTextColor(colors::Black);
        label->setPosition({getContentSize().width / 2, Hidden});
        return label;
    };
    Label* shown = addTitle();
    _title.emplace(*shown, *addTitle());
}

} // namespace tilvaro

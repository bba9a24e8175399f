/*
 * Builds a card with a picture and three buttons above a dimmed backdrop, and passes the picture
 * on to be shared or saved. The buttons start disabled, the back button included, so the opener
 * has to supply a picture before the card can be used. Sharing and saving read the stored image
 * and not the sprite, and do nothing without one. Leaving starts the backdrop's fade and tells the
 * opener at once.
 */
#include "ClassicUI/Pages/ShareLayer.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Stage.h"
#include "Toolkit/Callback.h"
#include "Toolkit/PictureSharing.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size ButtonSize{170, 70};
constexpr float FrameWidth = 3;
/// The picture's square sits on the card above the row of buttons.
constexpr float SquareBottom = 110;
constexpr float CardMargin = 4;

} // namespace

bool ShareLayer::init(Size size) {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const StringMgr& texts = *StringMgr::getInstance();
    const Size visible = stage().getVisibleSize();
    _size = size;
    setContentSize(size);
    // An empty callback stands in until the opener sets its own, so a press of the back button has
    // something to call.
    _exitCallback = [](Node*) {};

    // The backdrop covers the stage's visible size, which may differ from the size given to this
    // layer. It starts fully transparent for fadeIn to raise.
    _backdrop = add<Sprite>(textures::white());
    _backdrop->setContentSize(visible);
    _backdrop->setColor(colors::Black);
    _backdrop->setOpacity(0);
    _backdrop->setPosition(visible.center());

    // The card is drawn once: a frame of the text colour round the background colour.
    auto* face = make<ColorLayer>(theme.getColorOfCommonText(), CardSize);
    auto* inside = face->add<ColorLayer>(theme.getColorOfBackground(),
                                         Size{CardSize.width - 2 * FrameWidth, CardSize.height - 2 * FrameWidth});
    inside->setPosition({FrameWidth, FrameWidth});
    auto* target = make<RenderTarget>(CardSize);
    // The face is rendered into a texture here and is not added to the scene. Theme colours are
    // read at this moment, so a later change of theme does not reach the card.
    target->render(*face);
    _card = target->makeSprite();
    Vec2 center{size.width * 0.5F, size.height * 0.6F};
    // The card's centre sits at 0.6 of the height unless its top would pass the layer's. At a
    // height of 800, 480 + 345 = 825 is too high, so the centre drops to 800 - 345 - 4 = 451. At
    // 1000 the top is at 945 and the centre stays.
    if (center.y + CardSize.height / 2 > size.height)
        center.y = size.height - CardSize.height / 2 - CardMargin;
    _card->setPosition(center);
    addChild(_card);

    auto* square = _card->add<Layer>();
    square->setContentSize({CardSize.width, CardSize.width});
    square->setPosition({0, SquareBottom});
    _picture = square->add<Sprite>();
    _picture->setPosition({CardSize.width / 2, CardSize.width / 2});

    const auto addButton = [&](const std::string& text, float x, void (ShareLayer::*action)()) {
        CommonButton* button =
            CommonButton::create(text, ButtonSize, theme.getColorOfCommonText(), theme.getColorOfBackground(),
                                 theme.getColorOfCommonText(), classic::accentColor());
        button->setPosition({x, 20});
        // This inner callback captures by value because it outlives init, while the helper around
        // it may use references to locals.
        button->_clickCallback = [this, action](Node*) { (this->*action)(); };
        button->enableButton(false);
        _card->addChild(button);
        return button;
    };
    // Three buttons leave four equal gaps: (580 - 510) / 4 = 17.5, which puts them at 17.5, 205
    // and 392.5.
    const float gap = (CardSize.width - 3 * ButtonSize.width) / 4;
    _saveButton = addButton(texts.getText("Text_save"), gap, &ShareLayer::onSave);
    _backButton = addButton(texts.getTextOfBack(), 2 * gap + ButtonSize.width, &ShareLayer::onBack);
    _shareButton = addButton(texts.getTextOfShare(), 3 * gap + 2 * ButtonSize.width, &ShareLayer::onShare);

    enableTouch(true, true);
    fadeIn();
    return true;
}

void ShareLayer::setSudokuImage(const Image& image) {
    _image = image;
    _picture->setTexture(make<Texture>(image));
    // The size is fixed after each texture change, so a picture of any resolution fills the same
    // square.
    _picture->setContentSize(PictureSize);
    enableButtons(true);
}

void ShareLayer::setSudokuTexture(Texture* texture) {
    _picture->setTexture(texture);
    _picture->setContentSize(PictureSize);
    enableButtons(true);
}

void ShareLayer::enableButtons(bool enable) {
    for (CommonButton* button : {_saveButton, _backButton, _shareButton})
        button->enableButton(enable);
}

void ShareLayer::onShare() {
    if (_image)
        sharePicture(*_image, *this);
}

void ShareLayer::onSave() {
    if (_image)
        savePictureToAlbum(*_image, *this);
}

// The callback comes last because the opener may remove this layer in it. Nothing here may use the
// layer afterwards.
void ShareLayer::onBack() {
    fadeOut();
    notify(_exitCallback, this);
}

void ShareLayer::fadeIn() {
    // A fade that is still running is stopped first, or two actions would set the opacity at once.
    // fadeOut does the same.
    _backdrop->stopAllActions();
    _backdrop->runAction(act::fadeTo(0.3F, BackdropOpacity));
}

void ShareLayer::fadeOut() {
    _backdrop->stopAllActions();
    _backdrop->runAction(act::fadeOut(0.3F));
}

} // namespace tilvaro

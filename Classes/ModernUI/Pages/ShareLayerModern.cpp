#include "ModernUI/Pages/ShareLayerModern.h"

#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Clock.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/IconButton.h"
#include "ModernUI/Widgets/Style.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/PictureSharing.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view PageName = "ShareLayerModern";

constexpr Size CardSize{598, 830};
constexpr Size PictureSize{566, 566};
constexpr Size EmblemSize{160, 160};
constexpr float Margin = (CardSize.width - PictureSize.width) / 2;
constexpr float ButtonSide = 168;

/// Pixels to a point in the picture that leaves the game.
constexpr float CaptureScale = 2;
/// A second tap on whatever opened the page must not close it again.
constexpr double OpeningTime = 0.5;
constexpr float ButtonRestTime = 1;

} // namespace

ShareLayerModern* ShareLayerModern::open(Node& board, const Puzzle& puzzle) {
    return open(capture(board, CaptureScale), puzzle);
}

ShareLayerModern* ShareLayerModern::open(const Image& picture, const Puzzle& puzzle) {
    Scene& scene = *stage().getRunningScene();
    if (Node* previous = scene.getChildByName(PageName))
        previous->removeFromParent();

    ShareLayerModern* page = createLayer(stage().getVisibleSize(), puzzle);
    page->setSudokuImage(picture);
    // In front of everything, also of an opener that was itself put in front.
    scene.addChild(page, scene.getChildren().empty() ? 0 : scene.getChildren().back()->getZOrder());
    return page;
}

ShareLayerModern::ShareLayerModern(Size size, const Puzzle& puzzle) : _puzzle(puzzle), _createdAt(now()) {
    setName(std::string(PageName));
    ILayer::setContentSize(size);
    initUI();
    setTouchRect(getBounds());
    enableVibrate(true);
    enableTouch(true, true);
    ILayer::setAsTopLayer(true);
}

void ShareLayerModern::initUI() {
    const Size size = getContentSize();
    add<ColorLayer>(colors::Black.withAlpha(204), size);

    auto* card = add<Panel>(CardSize);
    card->setPosition((size - CardSize).at({0.5, 0.7}));
    card->setTouchEnabled(true);
    _card = card;
    fillCard();

    const StringMgr& texts = *StringMgr::getInstance();
    const Vec2 left{(size.width - 2 * ButtonSide) / 3 + ButtonSide / 2, card->getPosition().y / 2};
    _saveButton = addIconButton(*this, left, ButtonSide, "btn-save.png", texts.getTextOfSave());
    _saveButton->setClickCallback([this](Node*) { onSave(); });
    _shareButton =
        addIconButton(*this, {size.width - left.x, left.y}, ButtonSide, "btn-share-2.png", texts.getTextOfShare());
    _shareButton->setClickCallback([this](Node*) { onShare(); });
}

void ShareLayerModern::fillCard() {
    constexpr float Middle = CardSize.width / 2;
    constexpr float FootY = Margin + EmblemSize.height / 2;
    constexpr Size InvitationSize{PictureSize.width - EmblemSize.width, EmblemSize.height};

    auto* paper = _card->add<NineSlice>("result-base.png");
    paper->setContentSize(CardSize);
    paper->setPosition(CardSize.center());

    _title = style::addHeading(*_card, getShareTitle(), 38, style::Brown, {Middle, CardSize.height - 46});
    _title->setShrinkToFit({PictureSize.width, 0});

    _picture = _card->add<Sprite>();
    _picture->setPosition({Middle, Margin + 170 + PictureSize.height / 2});

    auto* emblem = _card->add<Sprite>("icon-300-share.png");
    emblem->setContentSize(EmblemSize);
    emblem->setPosition({FootY, FootY});

    Label* invitation = style::addText(*_card, StringMgr::getInstance()->getTextOfScanQrcodeToDownload(), 32,
                                       style::Brown, {CardSize.width - Margin - InvitationSize.width / 2, FootY});
    invitation->setArea(InvitationSize);
}

std::string ShareLayerModern::getShareTitle() const {
    if (_puzzle.mode == SudokuGameMode::Training)
        return HintString::getInstance()->getSudokuSkillName(static_cast<SudokuSkillType>(_puzzle.level));
    return StringMgr::getInstance()->getSudokuName(_puzzle.type);
}

void ShareLayerModern::setTitle(const std::string& title) {
    _title->setText(title);
}

void ShareLayerModern::setSudokuImage(const Image& image) {
    if (image.empty())
        return;
    setSudokuTexture(make<Texture>(image));
    _hasImage = true;
}

void ShareLayerModern::setSudokuTexture(Texture* texture) {
    _picture->setTexture(texture);
    _picture->setContentSize(PictureSize);
}

void ShareLayerModern::onShare() {
    deliverCard(*_shareButton, sharePicture);
}

void ShareLayerModern::onSave() {
    deliverCard(*_saveButton, savePictureToAlbum);
}

void ShareLayerModern::deliverCard(Button& button, Delivery deliver) {
    playClickSound();
    if (!_hasImage)
        return;
    deliver(capture(*_card, CaptureScale), *this);
    button.setEnabled(false);
    button.scheduleOnce("rest", ButtonRestTime, [&button] { button.setEnabled(true); });
}

void ShareLayerModern::onClicked(Vec2 point) {
    // A resting button takes no touches, but a second tap on it is no wish to leave.
    const bool onButton =
        _saveButton->getBoundingBox().contains(point) || _shareButton->getBoundingBox().contains(point);
    if (!onButton && now() - _createdAt > OpeningTime)
        close();
}

void ShareLayerModern::onBack(bool& handled) {
    handled = true;
    close();
}

void ShareLayerModern::close() {
    playClickSound();
    runExitCallback();
    removeFromParent();
}

} // namespace tilvaro

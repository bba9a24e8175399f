/*
 * Builds a dimmed page with a card and two buttons, and hands a capture of the card to a delivery
 * function. The constructor creates the parts but leaves the card's size and the heights open;
 * these come from placeCard, which a derived class can call once it knows the picture. The usual
 * path is present, which sets the image, has fitPicture arrange it and then adds the page to the
 * scene. Both buttons end in deliverCard, and both ways of leaving end in close.
 */
#include "SharedUI/SharePage.h"

#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Clock.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Button.h"
#include "SharedUI/IconButton.h"
#include "SharedUI/Lettering.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view PageName = "SharePage";

constexpr float TitleWidth = 566;
constexpr float ButtonSide = 168;

/// A second tap on whatever opened the page must not close it again.
constexpr double OpeningTime = 0.5;
constexpr float ButtonRestTime = 1;

} // namespace

SharePage::SharePage(Size size, const SharedPuzzle& puzzle, Color titleColor)
    : SharePage(size, puzzle, ShareCardStyle{.titleColor = titleColor}) {}

SharePage::SharePage(Size size, const SharedPuzzle& puzzle, const ShareCardStyle& style)
    : _puzzle(puzzle), _createdAt(now()), _titleDepth(style.titleDepth) {
    setName(std::string(PageName));
    ILayer::setContentSize(size);
    initUI(style);
    setTouchRect(getBounds());
    enableVibrate(true);
    enableTouch(true, true);
    ILayer::setAsTopLayer(true);
}

void SharePage::initUI(const ShareCardStyle& style) {
    const Size size = getContentSize();
    add<ColorLayer>(colors::Black.withAlpha(204), size);

    auto* card = add<Panel>();
    card->setTouchEnabled(true);
    _card = card;
    if (!style.paper.empty())
        _paper = card->add<NineSlice>(style.paper);
    if (style.titleFont.empty()) {
        _title = lettering::addHeading(*card, getShareTitle(), style.titleSize, style.titleColor, {CardWidth / 2, 0});
        // placeCard later overwrites the heading's height, and with it the lift that addHeading
        // applied. Taking the lift off the depth keeps it: a depth of 44 with a lift of 3 becomes
        // 41, which is 3 higher.
        _titleDepth -= lettering::headingLift(style.titleSize);
    } else {
        _title = card->add<Label>(getShareTitle(), style.titleFont, style.titleSize);
        _title->setTextColor(style.titleColor);
        _title->setPositionX(CardWidth / 2);
    }
    _title->setShrinkToFit({TitleWidth, 0});
    _picture = card->add<Sprite>();

    const StringMgr& texts = *StringMgr::getInstance();
    const auto addButton = [&](bool save, const std::string& icon, const std::string& caption) {
        // A look's own button has no parent yet and is added here, while addIconButton adds its
        // own. A maker that returns null also gets the plain icon.
        Button* button = style.makeButton ? style.makeButton(save, caption) : nullptr;
        if (button)
            addChild(button);
        else
            button = addIconButton(*this, {}, ButtonSide, icon, caption);
        // Both in the middle of the space that each leaves to the side of the other.
        const float width = button->getContentSize().width;
        // The three gaps are equal when the buttons are equally wide: a page of 720 with buttons
        // of 168 leaves gaps of 128 and puts the middles at 212 and 508.
        const float left = (size.width - 2 * width) / 3 + width / 2;
        button->setPositionX(save ? left : size.width - left);
        return button;
    };
    _saveButton = addButton(true, "btn-save.png", texts.getTextOfSave());
    _saveButton->setClickCallback([this](Node*) { onSave(); });
    _shareButton = addButton(false, "btn-share-2.png", texts.getTextOfShare());
    _shareButton->setClickCallback([this](Node*) { onShare(); });
}

void SharePage::placeCard(float height, float shareBelow) {
    const Size size{CardWidth, height};
    _card->setContentSize(size);
    // Only the free height is shared out. A card 880 high on a page of 1280 with a share of 0.5
    // stands at y 200, and the buttons are centred at 100.
    _card->setPosition((getContentSize() - size).at({0.5, shareBelow}));
    if (_paper) {
        _paper->setContentSize(size);
        _paper->setPosition(size.center());
    }
    _title->setPositionY(height - _titleDepth);
    for (Button* button : {_saveButton, _shareButton})
        button->setPositionY(_card->getPosition().y / 2);
}

void SharePage::present(const Image& picture) {
    Scene& scene = *stage().getRunningScene();
    // The search must come before this page is added, since it bears the same name. The page that
    // is replaced goes without running its exit callback.
    if (Node* previous = scene.getChildByName(PageName))
        previous->removeFromParent();

    // The picture is set here and not in the constructor, because it leads to fitPicture, which is
    // pure virtual and exists only once the derived class is built.
    setSudokuImage(picture);
    // In front of everything, also of an opener that was itself put in front.
    scene.addChild(this, scene.getChildren().empty() ? 0 : scene.getChildren().back()->getZOrder());
}

std::string SharePage::getShareTitle() const {
    // In training the level field holds the number of a technique, not a difficulty.
    if (_puzzle.mode == SudokuGameMode::Training)
        return HintString::getInstance()->getSudokuSkillName(static_cast<SudokuSkillType>(_puzzle.level));
    return StringMgr::getInstance()->getSudokuName(_puzzle.type);
}

void SharePage::setTitle(const std::string& title) {
    _title->setText(title);
}

void SharePage::setSudokuImage(const Image& image) {
    if (image.empty())
        return;
    setSudokuTexture(make<Texture>(image));
    // Set here alone, so a page that was given just a texture shows it but delivers nothing.
    _hasImage = true;
}

void SharePage::setSudokuTexture(Texture* texture) {
    // The texture goes first, as fitPicture works from the size that the sprite takes from it.
    _picture->setTexture(texture);
    fitPicture(*_picture);
}

void SharePage::onShare() {
    deliverCard(*_shareButton, sharePicture);
}

void SharePage::onSave() {
    deliverCard(*_saveButton, savePictureToAlbum);
}

void SharePage::deliverCard(Button& button, Delivery deliver) {
    playClickSound();
    if (!_hasImage)
        return;
    // Capturing the card node leaves the dimmed background and the buttons out of the picture.
    deliver(capture(*_card, PictureScale), *this);
    // The rest of one second keeps a quick double tap from delivering the card twice. Each button
    // rests by itself, so saving does not hold up sharing.
    button.setEnabled(false);
    button.scheduleOnce("rest", ButtonRestTime, [&button] { button.setEnabled(true); });
}

void SharePage::onClicked(Vec2 point) {
    // A resting button takes no touches, but a second tap on it is no wish to leave.
    const bool onButton =
        _saveButton->getBoundingBox().contains(point) || _shareButton->getBoundingBox().contains(point);
    // A tap 0.3 seconds after creation is ignored, one at 0.6 closes the page. The back key does
    // not wait.
    if (!onButton && now() - _createdAt > OpeningTime)
        close();
}

void SharePage::onBack(bool& handled) {
    handled = true;
    close();
}

void SharePage::close() {
    playClickSound();
    // The callback runs while the page is still in the scene. Removal comes last, because it may
    // destroy the page.
    runExitCallback();
    removeFromParent();
}

} // namespace tilvaro

#include "XUI/Interface/IXResultLayer.h"

#include "Core/Common/CommonFunc.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/PictureSharing.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size FactTextArea{141, 34};

/// `side` is the label's anchor: title and value meet in the middle of their row.
void addFactText(Node& area, const std::string& text, Vec2 side, Vec2 position) {
    auto* label = area.add<Label>(text, "", 24);
    label->setTextColor({56, 56, 56});
    label->setShrinkToFit(FactTextArea);
    label->setAnchor(side);
    label->setPosition(position);
}

} // namespace

bool IXResultLayer::init() {
    setTouchRect(getBounds());
    enableTouch(true, true);
    initUI();
    onCreateUICompleted();
    setAsTopLayer(true);
    return true;
}

void IXResultLayer::onCreateUICompleted() {
    _backButton->setClickCallback([this](Node*) { onBack(); });
    _restartButton->setClickCallback([this](Node*) { onRestart(); });
    _showHideAnswerButton->setClickCallback([this](Node*) { onShowHideAnswer(); });
    _newGameButton->setClickCallback([this](Node*) { onNewGame(); });
    _saveButton->setClickCallback([this](Node*) { onSave(); });
    _shareButton->setClickCallback([this](Node*) { onShare(); });
}

void IXResultLayer::setCallbackInterface(NodeCallback back, NodeCallback newGame, NodeCallback restart) {
    _backCallback = std::move(back);
    _newGameCallback = std::move(newGame);
    _restartCallback = std::move(restart);
}

void IXResultLayer::setSudokuImageWithAnswer(Image image) {
    _imageWithAnswer = std::move(image);
    setSudokuImage(_imageWithAnswer);
}

void IXResultLayer::setSudokuImageWithoutAnswer(Image image) {
    _imageWithoutAnswer = std::move(image);
}

void IXResultLayer::setSudokuImage(const Image& image) {
    if (image.empty())
        return;
    _shownImage = &image;
    const Size size = _picture->getContentSize();
    _picture->setTexture(make<Texture>(image));
    _picture->setContentSize(size);
}

void IXResultLayer::setGameName(const std::string& name) {
    _gameName->setText(name);
}

void IXResultLayer::enableNewGameButton(bool enable) {
    _newGameButton->setEnabled(enable);
    _newGameButton->setOpacity(enable ? 255 : 164);
}

void IXResultLayer::setTime(int seconds) {
    addFact(StringMgr::getInstance()->getTextOfSpentTimeTitle(), CommonFunc::formatTime(seconds));
}

void IXResultLayer::setGameDifficulty(const std::string& name) {
    addFact(StringMgr::getInstance()->getTextOfDifficultyTitle(), name);
}

void IXResultLayer::setLevel(int level) {
    addFact(StringMgr::getInstance()->getTextOfLevelTitle(), std::to_string(level));
}

void IXResultLayer::setUseHint(int count) {
    addFact(StringMgr::getInstance()->getTextOfUseHintTitle(), std::to_string(count));
}

void IXResultLayer::addFact(const std::string& title, const std::string& value) {
    constexpr Size Pitch{282, 50};
    constexpr Vec2 HalfGap{3, 0};

    const Vec2 first{FactTextArea.width, _factArea->getContentSize().height - FactTextArea.height / 2};
    const Vec2 middle = first + Pitch.at({_factCount % 2, -(_factCount / 2)});
    addFactText(*_factArea, title, anchor::Right, middle - HalfGap);
    addFactText(*_factArea, value, anchor::Left, middle + HalfGap);
    ++_factCount;
}

void IXResultLayer::onBack(bool& handled) {
    // Also while the window slides out, when the key would otherwise pop a second page.
    handled = true;
    onBack();
}

void IXResultLayer::leave(const NodeCallback& callback) {
    if (std::exchange(_leaving, true))
        return;
    enableControl(false);
    playClickSound();
    notify(callback, this);
}

void IXResultLayer::onShowHideAnswer() {
    playClickSound();
    _answerShown = !_answerShown;
    setSudokuImage(_answerShown ? _imageWithAnswer : _imageWithoutAnswer);
}

void IXResultLayer::onSave() {
    if (!_shownImage)
        return;
    playClickSound();
    savePictureToAlbum(*_shownImage, *this);
}

void IXResultLayer::onShare() {
    if (!_shownImage)
        return;
    playClickSound();
    sharePicture(*_shownImage, *this);
}

} // namespace tilvaro

/*
 * Shows the end of a game: its picture with or without the answer, a list of facts, and six
 * buttons. init lets the look build its widgets and then wires the buttons; setResult needs those
 * widgets and fills them in. The facts are placed by a running count, so the order of the setter
 * calls is their order on screen. _shownImage points at the stored image on view, and saving and
 * sharing take that one.
 */
#include "XUI/Interface/IXResultLayer.h"

#include "Core/Common/CommonFunc.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "SudokuUI/Game/GameResult.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/PictureSharing.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size FactTextArea{141, 34};
/// Title and value meet in the middle of their row, twice this far apart.
constexpr Vec2 HalfGap{3, 0};

Label& addFactText(Node& row, Vec2 side, Vec2 offset) {
    auto* label = row.add<Label>("", "", 24);
    label->setTextColor({56, 56, 56});
    label->setShrinkToFit(FactTextArea);
    // The anchor picks the edge that stays put, so a title grows leftwards from the middle and a
    // value rightwards.
    label->setAnchor(side);
    label->setPosition(row.getBounds().center() + offset);
    return *label;
}

Label& createLeftText(Node& row) {
    return addFactText(row, anchor::Right, -HalfGap);
}

Label& createRightText(Node& row) {
    return addFactText(row, anchor::Left, HalfGap);
}

} // namespace

bool IXResultLayer::init() {
    setTouchRect(getBounds());
    enableTouch(true, true);
    initUI();
    // initUI must have set all six button pointers by now, since they are used unchecked.
    onCreateUICompleted();
    setAsTopLayer(true);
    return true;
}

void IXResultLayer::onCreateUICompleted() {
    // Each is named after what it does, the same in every look.
    const auto wire = [this](Button* button, const char* name, void (IXResultLayer::*handler)()) {
        button->setName(name);
        button->setClickCallback([this, handler](Node*) { (this->*handler)(); });
    };
    wire(_backButton, BackButton, &IXResultLayer::onBack);
    wire(_restartButton, "Button_restart", &IXResultLayer::onRestart);
    wire(_showHideAnswerButton, "Button_show_hide_answer", &IXResultLayer::onShowHideAnswer);
    wire(_newGameButton, "Button_new_game", &IXResultLayer::onNewGame);
    wire(_saveButton, SaveButton, &IXResultLayer::onSave);
    wire(_shareButton, "Button_share", &IXResultLayer::onShare);
}

void IXResultLayer::setResult(const GameResult& result) {
    setSudokuImageWithAnswer(result.withAnswer);
    setSudokuImageWithoutAnswer(result.withoutAnswer);
    setGameName(result.gameName);
    setCallbackInterface(result.back, result.newGame, result.restart);
    enableNewGameButton(result.offersNewGame);
    setTime(result.seconds);
    // A difficulty takes precedence over a level; with neither, the hint count moves up into
    // second place.
    if (result.difficulty)
        setGameDifficulty(*result.difficulty);
    else if (result.level)
        setLevel(*result.level);
    setUseHint(result.hintsUsed);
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
    // An empty image changes neither the picture nor _shownImage.
    if (image.empty())
        return;
    // Keeps the address, so the argument must be an image that lives on, such as the two members,
    // and not a temporary.
    _shownImage = &image;
    // The size is put back after the change of texture, so a picture of other dimensions still
    // fills the place laid out for it.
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
    // Each call adds another row rather than changing the one there.
    addSpentTimeText().setText(CommonFunc::formatTime(seconds));
}

void IXResultLayer::setGameDifficulty(const std::string& name) {
    addGameDifficultyText().setText(name);
}

void IXResultLayer::setLevel(int level) {
    addLevelText().setText(std::to_string(level));
}

void IXResultLayer::setUseHint(int count) {
    addUseHintText().setText(std::to_string(count));
}

Label& IXResultLayer::addSpentTimeText() {
    return addFact(StringMgr::getInstance()->getTextOfSpentTimeTitle());
}

Label& IXResultLayer::addGameDifficultyText() {
    return addFact(StringMgr::getInstance()->getTextOfDifficultyTitle());
}

Label& IXResultLayer::addLevelText() {
    return addFact(StringMgr::getInstance()->getTextOfLevelTitle());
}

Label& IXResultLayer::addUseHintText() {
    return addFact(StringMgr::getInstance()->getTextOfUseHintTitle());
}

Label& IXResultLayer::addFact(const std::string& title) {
    Node& row = createInfoLayout();
    createLeftText(row).setText(title);
    return createRightText(row);
}

Node& IXResultLayer::createInfoLayout() {
    constexpr Size Pitch{2 * FactTextArea.width, 50};
    const Vec2 first{0, _factArea->getContentSize().height - FactTextArea.height};
    auto* row = _factArea->add<Node>();
    row->setContentSize({Pitch.width, FactTextArea.height});
    // Fills two columns from the top: with a pitch of 282 x 50, fact 1 stands 282 to the right of
    // fact 0, and fact 2 is at the left again, 50 lower.
    row->setPosition(first + Pitch.at({_factCount % 2, -(_factCount / 2)}));
    ++_factCount;
    return *row;
}

void IXResultLayer::onBack(bool& handled) {
    // Also while the window slides out, when the key would otherwise pop a second page.
    handled = true;
    onBack();
}

void IXResultLayer::leave(const NodeCallback& callback) {
    // std::exchange returns the old value, so the first call goes on and later ones end here; a
    // second tap cannot run another callback.
    if (std::exchange(_leaving, true))
        return;
    enableControl(false);
    playClickSound();
    // Comes last, as the callback is handed the window and could remove it.
    notify(callback, this);
}

void IXResultLayer::onShowHideAnswer() {
    playClickSound();
    _answerShown = !_answerShown;
    setSudokuImage(_answerShown ? _imageWithAnswer : _imageWithoutAnswer);
}

void IXResultLayer::onSave() {
    // Without a picture on view the tap does nothing, not even a click sound.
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

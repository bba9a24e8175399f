/*
 * Shows how a finished game went: a framed picture of the board, a table of facts and a bar of
 * buttons. The game mode and variant decide which facts get a row, so they must be known before
 * the interface is built; show then fills in the values. Two pictures, with and without the
 * answer, are kept, and _showingAnswer tells which one is on view for both the switch button and
 * the share card. Leaving, restarting and starting anew are passed to the page's callbacks.
 */
#include "ClassicUI/Pages/ResultLayer.h"

#include "ClassicUI/Pages/ShareLayer.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/Game/GameResult.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size InfoBlock{560, 150};
constexpr float CellWidth = 140;
constexpr float LineHeight = 50;
constexpr Size LineArea{560, 50};
constexpr Size FrameSize{560, 710};
constexpr float Outline = 3;
constexpr float BarHeight = 160;
constexpr Size ButtonSize{170, 70};

// Indexed by the value of Item, as _values is, so the order here must match the order of that
// enumeration.
constexpr std::array ItemTitles{"Text_sudoku_type_title", "Text_game_mode_title", "Text_spent_time_title",
                                "Text_difficulty_title",  "Text_ranking_title",   "Text_level_title",
                                "Text_use_hint_title"};

using Item = ResultLayer::Item;

// The order of the list is the order on the page, two items to a row, left before right.
std::vector<Item> itemsOf(SudokuGameMode mode, SudokuType type) {
    switch (mode) {
    case SudokuGameMode::Practise: return {Item::Variant, Item::GameMode, Item::Time, Item::Difficulty, Item::Hints};
    case SudokuGameMode::Challenge: return {Item::Variant, Item::GameMode, Item::Time, Item::Ranking, Item::Hints};
    default:
        // Only this variant of a collection shows a level; the others have four items instead of
        // five.
        if (mode == SudokuGameMode::Collection && type == SudokuType::Sudoku17)
            return {Item::Variant, Item::GameMode, Item::Time, Item::Level, Item::Hints};
        return {Item::Variant, Item::GameMode, Item::Time, Item::Hints};
    }
}

Label* addLine(Node& cell, const std::string& text, float x, HAlign alignment) {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    // The size is cut to a whole number: a title size of 30 gives 28.5 and so 28.
    const auto size = static_cast<float>(static_cast<int>(ThemeMgr::getFontSizeOfToolItemTitle() * 0.95));
    Label* label = classic::addLabel(cell, text, size, theme.getColorOfCommonText(), {x, LineHeight / 2});
    // Far wider than the cell of 140, so a long text runs on past the cell instead of being held
    // to its width.
    label->setArea(LineArea);
    label->setAlignment(alignment);
    return label;
}

} // namespace

ResultLayer* ResultLayer::create(SudokuGameMode mode, SudokuType type, Size size) {
    ResultLayer* page = engine::create<ResultLayer>();
    if (!page)
        return nullptr;
    // Must come before initUI, which reads the mode, type and size and counts the items up from 0.
    page->initData(mode, type, size);
    page->initUI();
    return page;
}

void ResultLayer::initData(SudokuGameMode mode, SudokuType type, Size size) {
    _mode = mode;
    _type = type;
    _size = size;
    _itemCount = 0;
    setContentSize(size);
}

void ResultLayer::initUI() {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const StringMgr& texts = *StringMgr::getInstance();
    const float width = _size.width;

    add<ColorLayer>(theme.getColorOfBackground(), _size);
    auto* content = add<Layer>();
    content->setContentSize({width, ContentHeight});
    // Aligned with the top of the page; on a shorter page this is negative and is corrected at the
    // end.
    content->setPosition({0, _size.height - ContentHeight});

    auto* frame = content->add<Layer>();
    frame->setContentSize(FrameSize);
    // The outline is a larger plate in the text colour with a plate in the background colour over
    // it, which leaves 3 visible on each side. The larger one must be added first.
    for (const auto& [size, color] :
         {std::pair{Size{FrameSize.width + 2 * Outline, FrameSize.height + 2 * Outline}, theme.getColorOfCommonText()},
          {FrameSize, theme.getColorOfBackground()}}) {
        auto* plate = frame->add<Sprite>(textures::white());
        plate->setContentSize(size);
        plate->setColor(color);
        plate->setPosition(FrameSize.center());
    }

    auto* block = frame->add<Layer>();
    block->setContentSize(InfoBlock);
    for (const Item item : itemsOf(_mode, _type))
        addItem(*block, item);

    auto* pictureLayer = frame->add<Layer>();
    pictureLayer->setContentSize(PictureArea);
    pictureLayer->setPosition({0, InfoBlock.height});
    _picture = pictureLayer->add<Sprite>();
    _picture->setPosition(PictureArea.center());

    auto* bar = content->add<Layer>();
    bar->setContentSize({width, BarHeight});
    const float top = BarHeight - ButtonSize.height;
    // The gap that spaces three buttons evenly: on a width of 710 it is 50, and the buttons stand
    // at 50, 270 and 490.
    const float u = (width - 3 * ButtonSize.width) / 4;
    // The callbacks are read when a button is pressed, so they can be set after the page is built.
    addButton(*bar, texts.getTextOfRestartLevel(), {u, top}, [this](Node*) { notify(_restartCallback, this); });
    // Begins as "hide" because show puts up the picture with the answer first.
    _answerButton = addButton(*bar, texts.getText("Text_hide_answer"), {2 * u + ButtonSize.width, top},
                              [this](Node*) { onShowAnswer(); });
    addButton(*bar, texts.getTextOfNewGame(), {width - u - ButtonSize.width, top},
              [this](Node*) { notify(_newGameCallback, this); });
    const float v = (width - 2 * ButtonSize.width) / 3;
    addButton(*bar, texts.getTextOfShare(), {v, 0}, [this](Node*) { onExport(); });
    addButton(*bar, texts.getTextOfBack(), {2 * v + ButtonSize.width, 0},
              [this](Node*) { notify(_backCallback, this); });
    bar->setPosition({0, 0});

    // Centred across the page and in the space above the bar. With a content height of 960 the
    // frame would stand at 205, leaving 45 below it and 45 above.
    frame->setPosition(
        {(width - FrameSize.width) / 2, (ContentHeight - FrameSize.height - BarHeight) * 0.5F + BarHeight});
    // A page too short for the content shrinks frame and bar together: 1000 of content on 800 of
    // page gives a scale of 0.8.
    if (ContentHeight > _size.height) {
        const float scale = _size.height / ContentHeight;
        content->setScale(scale);
        content->setPositionY(scale * (ContentHeight - _size.height) * -0.5F);
    }
}

// Places the next item by the running count. The third has count 2, so it goes to column 0, row 1,
// at a height of 150 - 100 = 50. The block holds three rows, and thus six items.
void ResultLayer::addItem(Node& block, Item item) {
    const int column = _itemCount % 2;
    const int row = _itemCount / 2;
    ++_itemCount;
    const float y = InfoBlock.height - LineHeight * static_cast<float>(row + 1);

    auto* titleCell = block.add<Layer>();
    titleCell->setContentSize({CellWidth, LineHeight});
    titleCell->setPosition({2 * CellWidth * static_cast<float>(column), y});
    // The middle of the wide text area lies at 140 - 280 = -140, which brings its right edge to
    // the cell's right edge. The value's area starts at its own cell's left edge, so title and
    // value meet.
    addLine(*titleCell, StringMgr::getInstance()->getText(ItemTitles[static_cast<std::size_t>(item)]),
            CellWidth - LineArea.width / 2, HAlign::Right);

    auto* valueCell = block.add<Layer>();
    valueCell->setContentSize({CellWidth, LineHeight});
    valueCell->setPosition({CellWidth + 2 * CellWidth * static_cast<float>(column), y});
    _values[static_cast<std::size_t>(item)] = addLine(*valueCell, "", LineArea.width / 2, HAlign::Left);
}

CommonButton* ResultLayer::addButton(Node& bar, const std::string& text, Vec2 position, NodeCallback callback) {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    CommonButton* button =
        CommonButton::create(text, ButtonSize, theme.getColorOfCommonText(), theme.getColorOfBackground(),
                             theme.getColorOfCommonText(), classic::accentColor());
    button->setPosition(position);
    button->_clickCallback = std::move(callback);
    bar.addChild(button);
    return button;
}

void ResultLayer::setCallbackInterface(NodeCallback back, NodeCallback restart, NodeCallback newGame) {
    _backCallback = std::move(back);
    _restartCallback = std::move(restart);
    _newGameCallback = std::move(newGame);
}

void ResultLayer::show(const GameResult& result) {
    setSudokuImageWithAnswer(result.withAnswer);
    setSudokuImageWithoutAnswer(result.withoutAnswer);
    setGameName(result.gameName.c_str());
    setGameMode(StringMgr::getInstance()->getGameModeName(result.mode).c_str());
    setTime(result.seconds);
    setUseHint(result.hintsUsed);
    // Difficulty and level are optional in a result; when absent, their labels are left alone.
    if (result.difficulty)
        setGameDifficulty(result.difficulty->c_str());
    if (result.level)
        setLevel(*result.level);
}

void ResultLayer::setValue(Item item, const std::string& text) {
    // An item without a row in this mode has no label, and its value is dropped. That lets show
    // set values without asking which rows exist.
    if (Label* label = getValueLabel(item))
        label->setText(text);
}

void ResultLayer::setTime(int seconds) {
    const int hours = seconds / 3600;
    // All minutes less those in the full hours: 3725 seconds give 1 hour, 62 - 60 = 2 minutes and
    // 5 seconds, written "01:02:05". From 100 hours on, the hours simply take a third digit.
    const int minutes = seconds / 60 - hours * 60;
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", hours, minutes, seconds % 60);
    setValue(Item::Time, text.data());
}

void ResultLayer::setSudokuImageWithAnswer(const Image& image) {
    _withAnswer = image;
    setSudokuImage(image, true);
}

void ResultLayer::setSudokuImageWithoutAnswer(const Image& image) {
    // Only stored; it comes on view when the player hides the answer.
    _withoutAnswer = image;
}

void ResultLayer::setSudokuImage(const Image& image, bool withAnswer) {
    _showingAnswer = withAnswer;
    if (image.empty())
        return;
    _picture->setTexture(make<Texture>(image));
    // Eight less than the area each way, which leaves a margin of 4 around the centred picture.
    _picture->setContentSize({PictureArea.width - 8, PictureArea.height - 8});
}

void ResultLayer::onShowAnswer() {
    // Without both pictures there is nothing to switch between.
    if (!_withAnswer || !_withoutAnswer)
        return;
    const bool showAnswer = !_showingAnswer;
    setSudokuImage(showAnswer ? *_withAnswer : *_withoutAnswer, showAnswer);
    // The title names what the next press will do, not what is on view now.
    _answerButton->setString(StringMgr::getInstance()->getText(showAnswer ? "Text_hide_answer" : "Text_show_answer"));
}

void ResultLayer::onExport() {
    _shareLayer = ShareLayer::create(_size);
    addChild(_shareLayer);
    _shareLayer->_exitCallback = [this](Node* layer) {
        // The member is cleared only if it still names the card being closed, and before that card
        // is removed.
        if (layer == _shareLayer)
            _shareLayer = nullptr;
        layer->removeFromParent();
    };
    // Shares the stored picture that is on view, so a hidden answer stays hidden on the card.
    // Without that picture the card opens with none set.
    if (const std::optional<Image>& shown = _showingAnswer ? _withAnswer : _withoutAnswer)
        _shareLayer->setSudokuImage(*shown);
}

void ResultLayer::onTopMenu(bool& /*handled*/) {
    // The menu button acts as the back button here; `handled` is left as the caller set it.
    notify(_backCallback, this);
}

void ResultLayer::onSideSlided(SideSlideDirection direction) {
    if (direction == SideSlideDirection::Left)
        notify(_backCallback, this);
}

} // namespace tilvaro

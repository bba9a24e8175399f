/*
 * Lets the player turn through the variants, see a board of each, and start or continue a game.
 * init first binds the nodes of the layout file, then shows the first variant; the order matters,
 * since showing one uses the preview panel, the continue button and the title. The arrows and the
 * page of further variants both end in showSudokuLayer, which keeps _type, _index, the visible
 * board, the button and the title in step. Boards are built on first show and then only hidden,
 * until onBack gives them up.
 */
#include "ModernUI/Pages/SudokuSelectLayerModern.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Layout.h"
#include "ModernUI/Pages/MoreSudokuLayer.h"
#include "ModernUI/Pages/PageDirectory.h"
#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "ModernUI/Widgets/NodeFinder.h"
#include "ModernUI/Widgets/PageLayout.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/PreviewBoard.h"
#include "SharedUI/ScrollingTitle.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

/// The buttons of this page click, and dim instead of swelling.
void onClick(Button& button, std::function<void()> action) {
    button.setPressZoom(0);
    button.setClickCallback([action = std::move(action)](Node*) {
        playClickSound();
        action();
    });
}

// A hidden board stays a child of the panel, so it must stop taking touches as well as disappear.
// The shown one is lifted to 1, still below the continue button at 100.
void setShown(PreviewBoard& view, bool shown) {
    view.setVisible(shown);
    view.setZOrder(shown ? 1 : 0);
    view.board().enableTouch(shown);
}

} // namespace

bool SudokuSelectLayerModern::init(Size size) {
    setContentSize(size);
    if (!initUI())
        return false;
    initSudokuListData();
    return true;
}

void SudokuSelectLayerModern::initSudokuListData() {
    _gameList = ConfigStringMgr::getGameList();
    // The list needs at least one entry, here and for the modulo in step. _type is still Unknown,
    // so the first variant is not mistaken for one already on show.
    showSudokuLayer(_gameList.front());
}

bool SudokuSelectLayerModern::initUI() {
    NodeFinder find(*this, "SudokuSelectLayer.csb", getContentSize());
    const Node* base = find.child(find.root(), "Panel_base");
    Node* title = find.child(base, "Panel_title");
    Node* view = find.child(base, "Panel_view");
    Node* control = find.child(base, "Panel_control");
    Node* bottom = find.child(base, "Panel_bottom");

    initTitle(find, title);
    initView(find, view);
    initDifficulties(find, control);
    initMoreButton(find, bottom);
    // The helpers above skip whatever they could not find, so this one check decides for all of
    // them. It comes before the panels are stacked.
    if (!find.foundAll())
        return false;

    stackUpwards(getContentSize().height, {{bottom, 0.3106F}, {control, 0.398F}, {view, 0.097F}, {title, 0.0776F}});
    return true;
}

void SudokuSelectLayerModern::initTitle(NodeFinder& find, const Node* panel) {
    auto* shown = find.child<Label>(panel, "Text_title");
    auto* incoming = find.child<Label>(panel, "Text_title_2");
    if (!shown || !incoming)
        return;
    for (Label* label : {shown, incoming})
        label->setFontName(ConfigStringMgr::getDefaultFontName());
    // setTitle uses this optional unchecked, so it must be filled before the first variant is
    // shown. init ensures that by stopping when initUI fails.
    _title.emplace(*shown, *incoming, style::headingLift(shown->getFontSize()));
}

void SudokuSelectLayerModern::initView(NodeFinder& find, const Node* panel) {
    constexpr int AboveBoards = 100;

    auto* previous = find.child<Button>(find.child(panel, "Panel_prev"), "Button_prev");
    auto* next = find.child<Button>(find.child(panel, "Panel_next"), "Button_next");
    _previewPanel = find.child(panel, "Panel_sudoku");
    if (!find.foundAll())
        return;

    onClick(*previous, [this] { onPrev(); });
    onClick(*next, [this] { onNext(); });
    for (Button* arrow : {previous, next})
        tintWhilePressed(*arrow, *arrow);

    _continueButton = make<Button>("btn-continue.png");
    _continueButton->setName("Button_continue");
    // Half a button in from the top right corner: a 600 x 600 panel and a 100 x 40 button give
    // (550, 580).
    _continueButton->setPosition(_previewPanel->getContentSize().at(anchor::TopRight) -
                                 _continueButton->getContentSize().center());
    onClick(*_continueButton, [this] { onContinue(); });
    fadeWhilePressed(*_continueButton, *_continueButton);
    // Boards join the panel later than this button and would cover it without the higher order.
    _previewPanel->addChild(_continueButton, AboveBoards);
}

void SudokuSelectLayerModern::initDifficulties(NodeFinder& find, const Node* panel) {
    const StringMgr& texts = *StringMgr::getInstance();
    if (auto* prompt = find.child<Label>(panel, "Text_title"))
        prompt->setText(texts.getTextOfSelectDifficulty());

    // Holds this function's locals by reference, so it is for use in here only. What stays with a
    // button is `start`, which holds just the page.
    const auto setUpButton = [&](std::string_view name, SudokuDifficulty difficulty, std::function<void()> start) {
        if (auto* button = find.child<Button>(panel, name)) {
            style::setPageButtonTitle(*button, texts.getDifficultyName(difficulty));
            onClick(*button, std::move(start));
            fadeWhilePressed(*button, button->title());
        }
    };
    setUpButton("Button_easy", SudokuDifficulty::Easy, [this] { onEasy(); });
    setUpButton("Button_medium", SudokuDifficulty::Medium, [this] { onMedium(); });
    setUpButton("Button_hard", SudokuDifficulty::Hard, [this] { onHard(); });
    setUpButton("Button_expert", SudokuDifficulty::Expert, [this] { onExpert(); });
}

void SudokuSelectLayerModern::initMoreButton(NodeFinder& find, const Node* panel) {
    if (auto* button = find.child<Button>(panel, "Button_more_sudoku")) {
        // The title keeps the font size that the layout gave it, unlike those of the difficulty
        // buttons.
        style::setPageButtonTitle(*button, StringMgr::getInstance()->getTextOfMoreSudoku(),
                                  button->title().getFontSize());
        onClick(*button, [this] { onMoreSudoku(); });
        tintWhilePressed(*button, button->picture(), {130, 130, 130});
    }
}

void SudokuSelectLayerModern::showSudokuLayer(SudokuType type) {
    // Also ends a step in a list of one entry, which leads back to the same variant.
    if (type == _type)
        return;
    // A variant from outside the list leaves _index alone, so the arrows go on from the last
    // listed one.
    if (const auto listed = std::ranges::find(_gameList, type); listed != _gameList.end())
        _index = static_cast<size_t>(listed - _gameList.begin());

    // Must run before _type changes, as it looks up the board to hide by the old type. On the
    // first call there is none.
    if (const auto shown = _previews.find(_type); shown != _previews.end())
        setShown(*shown->second.view, false);
    _type = type;

    // Creates an empty entry for a new type; its null view tells that the board is still to be
    // built.
    Preview& preview = _previews[type];
    if (!preview.view) {
        preview.view = _previewPanel->add<PreviewBoard>(type, _previewPanel->getContentSize());
        updateSudokuData(type, preview);
    }
    setShown(*preview.view, true);
    _continueButton->setVisible(preview.canContinue);
    setTitle(StringMgr::getInstance()->getSudokuName(type));
}

// Fills the board with the saved game, or with the sample if there is none or the board refuses
// it. A finished game, tagged Result, is shown but cannot be continued. `shown` implies a record,
// so reading its tag is valid.
void SudokuSelectLayerModern::updateSudokuData(SudokuType type, Preview& preview) {
    const std::optional<GameRecord> record = SudokuRunningDataMgr::getInstance()->getRunningRecord(type);
    const bool shown = record && preview.view->showRecord(*record);
    if (record && !shown)
        logError("Refused the game in ", ConfigStringMgr::getKeyNameOfRunningGameData(type),
                 ": it does not fit the board");
    if (!shown)
        preview.view->showSample();
    preview.canContinue = shown && record->tag != RecordTag::Result;
}

void SudokuSelectLayerModern::updateLayer() {
    // Reads the saved game again for the board on show only. The entry exists, because init has
    // already shown a variant.
    Preview& preview = _previews.at(_type);
    updateSudokuData(_type, preview);
    _continueButton->setVisible(preview.canContinue);
}

void SudokuSelectLayerModern::setTitle(const std::string& title) {
    constexpr float Overshoot = 32;
    _title->setText(title, [](Label& label) { scrollToAndFro(label, Overshoot); });
}

// Moves forward only, wrapping at the end. With 12 variants, onPrev at index 0 adds 11 and lands
// on 11, the last; onNext from there gives 12 % 12 = 0. Going back this way keeps the unsigned
// index from dropping below zero.
void SudokuSelectLayerModern::step(size_t places) {
    showSudokuLayer(_gameList[(_index + places) % _gameList.size()]);
}

void SudokuSelectLayerModern::startGame(SudokuDifficulty difficulty) const {
    LayerMgr::getInstance()->startSudoku(_type, difficulty, 0, SudokuGameMode::Practise);
}

void SudokuSelectLayerModern::onContinue() {
    // Fetched anew, since the preview keeps only a flag. If the record has gone by now, the tap
    // does nothing.
    if (const std::optional<GameRecord> record = SudokuRunningDataMgr::getInstance()->getRunningRecord(_type))
        LayerMgr::getInstance()->restoreSudoku(*record);
}

void SudokuSelectLayerModern::onMoreSudoku() {
    MoreSudokuLayer* page = MoreSudokuLayer::createLayer(getContentSize());
    // Holds a plain pointer to this page, which must therefore outlive the list page's use of it.
    page->_selectCallback = [this](SudokuType type) { showSudokuLayer(type); };
    LayerMgr::getInstance()->openPage(page);
}

void SudokuSelectLayerModern::onTutorial(bool& handled) {
    handled = true;
    LayerMgr::getInstance()->openPage(pages::createTutorial(getContentSize(), _type));
}

void SudokuSelectLayerModern::onBack(bool& handled) {
    // The board on show slides out with the page; the hidden ones are freed one at a time.
    std::erase_if(_previews, [this](const auto& entry) {
        // erase_if asks once per entry, so each hidden board is handed over once, and the map
        // keeps no pointer to it.
        if (entry.first != _type)
            LayerMgr::getInstance()->delayRemoveNode(entry.second.view);
        return entry.first != _type;
    });
    ILayer::onBack(handled);
}

} // namespace tilvaro

/*
 * Lets the player pick a variant and then a difficulty, which together go to the start callback.
 * Choosing a variant updates the top bar and shows its preview board, built on first use and then
 * kept in a map for the page's life. The first variant is chosen while the page is being built, so
 * the preview container has to exist before the variant menu is filled. The difficulty rows read
 * the selected variant when they are clicked, not when they are made.
 */
#include "ClassicUI/Pages/SudokuSelectLayer.h"

#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widgets/Widget.h"
#include "Generator/SudokuMgr.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float VariantRowHeight = 60;
constexpr int VariantFontSize = 20;
// Four difficulties and the back row make five rows of 100, which is exactly DifficultyHeight.
// Another row needs a larger height.
constexpr float DifficultyRowHeight = 100;
constexpr float PreviewMargin = 3;
constexpr std::array Difficulties{SudokuDifficulty::Easy, SudokuDifficulty::Medium, SudokuDifficulty::Hard,
                                  SudokuDifficulty::Expert};

// Gives null for a variant that has no board in the classic look. Both callers test for it.
ISudokuLayer* createPreviewBoard(SudokuType type) {
    return ISudokuLayer::createSudokuLayer(type, Look::Classic);
}

} // namespace

std::vector<SudokuType> SudokuSelectLayer::getSudokuList() {
    std::vector<SudokuType> list = ConfigStringMgr::getGameList();
    // A board made only to ask is released with the frame.
    std::erase_if(list, [](SudokuType type) { return createPreviewBoard(type) == nullptr; });
    return list;
}

bool SudokuSelectLayer::init(Size size) {
    if (!IPage::init())
        return false;
    _size = size;
    // The preview is a square as wide as the space right of the menu: a page 640 wide leaves 480.
    // initUI needs this value, so it is set first.
    _previewSide = size.width - MenuWidth;
    setContentSize(size);
    initUI();
    // The first selection named its variant; a page that has just opened shows the game's name.
    setCurTopbarMode(TOP_BAR_MODE::Menu);
    setCurTopbarTitle("TILVARO");
    return true;
}

void SudokuSelectLayer::initUI() {
    _content = add<Layer>();
    _content->setContentSize(_size);
    auto* list = _content->add<Panel>(Size{MenuWidth, _size.height});
    // Clipping keeps the scrolling rows inside their column.
    list->setClipping(true);
    list->setBackgroundColor(ThemeMgr::getInstance()->getColorOfMenuBackground().withAlpha(255));
    _right = _content->add<Layer>();
    _right->setContentSize({_previewSide, _size.height});
    _right->setPosition({MenuWidth, 0});

    _previewContainer = _right->add<Layer>();
    _previewContainer->setContentSize({_previewSide, _previewSide});
    // With the anchor at the lower left corner, a change of scale in repositionUI leaves that
    // corner where it was placed.
    _previewContainer->setAnchor({0, 0});
    _previewContainer->setPlacedByCorner(false);

    _sudokuMenu = MenuListEx::create({MenuWidth, _size.height}, VariantRowHeight);
    list->addChild(_sudokuMenu);
    initSudokuMenu();
    initDifficultyMenu();
    // Both the preview container and the difficulty menu are moved here, so the menus must have
    // been made already.
    repositionUI();
    _sudokuMenu->showMaskLayer(false);
    _difficultyMenu->showMaskLayer(false);
}

void SudokuSelectLayer::initSudokuMenu() {
    const std::vector<SudokuType> variants = getSudokuList();
    _sudokuMenu->highLightSelectItem(true);
    for (const SudokuType type : variants)
        _sudokuMenu->addMenuItem(
            "", StringMgr::getInstance()->getSudokuName(type), [this, type](Node*) { onSudokuSelected(type); },
            VariantFontSize);
    _sudokuMenu->moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
    // With an empty list nothing is selected, no preview is built and the selected type keeps its
    // default.
    if (!variants.empty())
        onSudokuSelected(variants.front());
}

void SudokuSelectLayer::initDifficultyMenu() {
    const StringMgr& texts = *StringMgr::getInstance();
    _difficultyMenu = MenuListEx::create({_previewSide, DifficultyHeight}, DifficultyRowHeight);
    _right->addChild(_difficultyMenu);
    for (const SudokuDifficulty difficulty : Difficulties)
        _difficultyMenu->addMenuItem("", texts.getDifficultyName(difficulty), [this, difficulty](Node*) {
            // The start callback is empty until setCallbackInterface is called, and calling an
            // empty std::function would throw. The level passed from this page is always 0.
            if (_startCallback)
                _startCallback(_selectedType, difficulty, 0);
        });
    _difficultyMenu->addMenuItem("", texts.getTextOfBack(), [this](Node*) { notify(_backCallback, this); });
    _difficultyMenu->moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
}

void SudokuSelectLayer::repositionUI() {
    const float free = _size.height - _previewSide;
    if (free - DifficultyHeight < 0) {
        _previewContainer->setScale(free / _previewSide);
        _previewContainer->setPosition({0, DifficultyHeight});
        _difficultyMenu->setPositionY(0);
        return;
    }
    // The spare height is split into six gaps: four below the menu, one between it and the
    // preview, and one above. For a page of 640 by 1100, free is 620 and a gap is 20. The menu
    // then sits at 80 and the preview at 600, with its top at 1080.
    const float gap = (free - DifficultyHeight) / 6;
    _difficultyMenu->setPositionY(4 * gap);
    _previewContainer->setPosition({0, 4 * gap + DifficultyHeight + gap});
}

void SudokuSelectLayer::setCallbackInterface(NodeCallback back, StartCallback start) {
    _backCallback = std::move(back);
    _startCallback = std::move(start);
}

// The top bar's button leads to the same callback as the back row in the difficulty menu.
void SudokuSelectLayer::onTopMenu(bool& /*handled*/) {
    notify(_backCallback, this);
}

void SudokuSelectLayer::showScroll(bool show, float duration) {
    _sudokuMenu->showScroll(show, duration);
}

void SudokuSelectLayer::onSudokuSelected(SudokuType type) {
    _selectedType = type;
    setCurTopbarMode(TOP_BAR_MODE::Menu);
    setCurTopbarTitle(StringMgr::getInstance()->getSudokuName(type).c_str());
    notifyTopbarChanged();

    // Built boards stay in the container, so the others are hidden and the chosen one is raised.
    // This also hides the old board before a new one is made.
    for (auto& [shown, board] : _previews) {
        board->setVisible(shown == type);
        board->setZOrder(shown == type ? 1 : 0);
    }
    // A variant seen before needs no second build, only the pointer to its board.
    if (const auto found = _previews.find(type); found != _previews.end()) {
        _preview = found->second;
        return;
    }

    ISudokuLayer* board = createPreviewBoard(type);
    // getSudokuList leaves out variants without a board, so this concerns a direct call with such
    // a type.
    if (!board)
        return;
    _previewContainer->addChild(board, 1);
    _preview = board;
    // The board is recorded before its cells are built, so choosing the variant again finds it and
    // does not start a second build.
    _previews.emplace(type, board);
    const float side = _previewSide - 2 * PreviewMargin;
    const Size size = board->getContentSize();
    // Each axis has its own scale, so a board that is not square still fills the square. With a
    // side of 480 - 6 = 474, a board 948 wide gets 0.5.
    board->setScale(side / size.width, side / size.height);
    board->setAnchor({0, 0});
    board->setPlacedByCorner(false);
    board->setPosition({PreviewMargin, PreviewMargin});
    // The sample is filled in from the callback, which receives the built board. It captures only
    // the type and does not touch the page.
    board->createLayerLaszy([type](Node* built) { fillPreview(*static_cast<ISudokuLayer*>(built), type); });
}

void SudokuSelectLayer::fillPreview(ISudokuLayer& board, SudokuType type) {
    const PuzzleData sample = SudokuMgr::getInstance()->getTutorialSudokuData(type);
    // Without a sample for this variant the board stays on show with no puzzle and no highlights
    // set here.
    if (sample.empty())
        return;
    board.setSudokuData(sample.puzzle, sample.answer, sample.extra);
    board.highlightArea(true);
    board.highlightNotes(true);
    board.highlightSameNumbers(true);
}

} // namespace tilvaro

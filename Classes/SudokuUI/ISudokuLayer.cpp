/*
 * Builds the board and controls when its cells react to touch. The type yields the rules and their
 * layout, and the table of cells runs parallel to that layout, with null for a cell not built yet.
 * Creation stores the callback and lets the look build; the look enters its cells one by one and
 * then finishes, which opens them to touch and runs the callback. Lookups and positions all go
 * through the table or the layout's index, so the type must be set before cells are entered.
 */
#include "SudokuUI/ISudokuLayer.h"

#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/TextureMgr.h"
#include "Toolkit/Callback.h"

#include <climits>

namespace tilvaro {

using namespace engine;

namespace {

constexpr float BuildStepInterval = 0.0001F;
constexpr int CurItemMarkZ = 999;

} // namespace

ISudokuLayer::ISudokuLayer(Size size, Look look) : _palette(paletteOf(look)), _buildSteps(*this, BuildStepInterval) {
    setContentSize(size);
}

bool ISudokuLayer::init() {
    initData();
    initUI();
    _touchMask = add<TouchLayer>();
    _touchMask->setZOrder(INT_MAX);
    // This comes last because it uses the touch mask, which has just been made. There are no cells
    // to switch yet.
    enableTouch(true);
    return true;
}

void ISudokuLayer::initData() {
    setSudokuType(SudokuType::Unknown);
}

void ISudokuLayer::initUI() {
    Texture* white = TextureMgr::getInstance()->getPureColorTexture();

    // A look tints the background as it likes.
    _background = add<Sprite>(white);
    _background->setContentSize(getContentSize());
    _background->setPosition(getContentSize().center());

    _curItemMark = add<Sprite>(white);
    _curItemMark->setColor(_palette.input);
    _curItemMark->setZOrder(CurItemMarkZ);
    _curItemMark->setVisible(false);
}

void ISudokuLayer::setSudokuType(SudokuType type) {
    _type = type;
    // The rules follow `getSudokuType`, which may differ from the stored type. The type is stored
    // first, since an override can read it.
    initCellData(BoardData(getSudokuType()));
    // The size comes from the layout just replaced, and every entry goes back to null, so cells
    // entered earlier would be forgotten.
    _items.assign(layout().cells().size(), nullptr);
}

void ISudokuLayer::setCallbackInterface(ItemCallback itemClicked, NodeCallback completed) {
    _itemCallback = std::move(itemClicked);
    _completedCallback = std::move(completed);
}

bool ISudokuLayer::createLayerLaszy(NodeCallback created) {
    // Stored before the build starts, since a look may finish at once, inside `buildItems`.
    _createdCallback = std::move(created);
    _created = false;
    clearAllSudokuRecord();
    return buildItems();
}

void ISudokuLayer::setSudokuItem(Cell cell, ISudokuItem& item) {
    // The index is used unchecked, so the cell must belong to the layout.
    _items[layout().indexOf(cell)] = &item;
    item.setClickCallback(guard([this](Node* node) { onItemClick(node); }));
    item.setMoveInCallback(guard([this](Node* node) { onItemMoveIn(node); }));
    // A board built over several frames takes no taps before it is whole, lest a selection run over missing cells.
    item.enableTouch(isTouchEnabled() && _created);
}

void ISudokuLayer::finishCreation() {
    _created = true;
    for (ISudokuItem* item : getAllSudokuItem())
        item->enableTouch(isTouchEnabled());
    // Runs last, so that the callback finds a whole board whose cells already take touches.
    notify(_createdCallback, this);
}

ISudokuItem* ISudokuLayer::getSudokuItem(Cell cell) const {
    const int index = layout().indexOf(cell);
    return index < 0 ? nullptr : _items[index];
}

std::vector<ISudokuItem*> ISudokuLayer::itemsAt(std::span<const Cell> cells) const {
    std::vector<ISudokuItem*> items;
    items.reserve(cells.size());
    for (const Cell cell : cells)
        if (ISudokuItem* item = getSudokuItem(cell))
            items.push_back(item);
    return items;
}

Cell ISudokuLayer::getItemPos(const Node* item) const {
    const auto found = std::ranges::find(_items, item);
    // The null test matters on a partly built board, where null would match the first gap in the
    // table.
    return item && found != _items.end() ? layout().cells()[found - _items.begin()] : NoCell;
}

int ISudokuLayer::getAnswer(Cell cell) const {
    return layout().contains(cell) ? _rules.data().answerAt(cell) : 0;
}

std::vector<CellState> ISudokuLayer::getCellStates() const {
    std::vector<CellState> states(_items.size());
    std::ranges::transform(_items, states.begin(),
                           [](const ISudokuItem* item) { return item ? item->getCellState() : CellState{}; });
    return states;
}

Vec2 ISudokuLayer::coordinate2Pixel(Cell place) const {
    constexpr float CellSide = 64;
    constexpr float BoxMargin = 4;
    return placeInBoxes(place, CellSide, 0, BoxMargin);
}

// On a 620 wide board with 64 wide cells, no border and a margin of 4, a box is 206.67 wide and
// each gap 1.67. Index 4 then starts at 206.67 + 4 + 1.67 + 65.67 = 278, which centres the middle
// cell at 310.
Vec2 ISudokuLayer::placeInBoxes(Cell place, float cellSide, float border, float boxMargin) const {
    const auto offset = [&](int index, float boardSide) {
        const float boxSide = (boardSide - 2 * border) / BoxSize;
        const float gap = (boxSide - BoxSize * cellSide - 2 * boxMargin) / (BoxSize + 1);
        const int box = index / BoxSize;
        return border + boxSide * box + boxMargin + gap + (gap + cellSide) * (index % BoxSize);
    };
    return {offset(place.x, getContentSize().width), offset(place.y, getContentSize().height)};
}

void ISudokuLayer::showCellError(Cell cell, bool wrong) {
    if (ISudokuItem* item = getSudokuItem(cell))
        item->setItemError(wrong);
}

void ISudokuLayer::enableTouch(bool enable) {
    TouchLayer::enableTouch(enable, true);
    // The rectangle is taken anew on each call, so a board that has moved needs another call
    // before its mask fits.
    _touchMask->setTouchRect(getBounds());
    _touchMask->enableTouch(!enable, true);
    // The mask alone would let in a finger that slides onto the board from outside.
    for (ISudokuItem* item : getAllSudokuItem())
        item->enableTouch(enable && _created);
}

bool ISudokuLayer::onTouchBegan(const Touch& touch) {
    if (!_created || !isShown())
        return false;
    const Vec2 point = convertToNodeSpace(touch.location);
    // The right and top edges are tested first: on a 620 board, a touch at (630, -5) cancels the
    // selection, while one at (300, -5) keeps it.
    if (point.x >= getContentSize().width || point.y >= getContentSize().height) {
        cancelSelect();
        return false;
    }
    // The keys lie below the board, and must not take the selection away.
    return point.x >= 0 && point.y >= 0;
}

} // namespace tilvaro

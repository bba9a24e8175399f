/*
 * Builds a scrolling list of cards, one for each collection, and opens a collection's page when
 * its card is tapped. Cards come from the pack first, then the two fixed ones, and are placed only
 * when all have been added, as the height of the list depends on their number. The map of cards by
 * type lets updateLayer mark the solved ones later without building the list again.
 */
#include "ModernUI/Pages/Collections/SudokuCollectionLayerModern.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/ScrollView.h"
#include "Generator/CollectionProgress.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "ModernUI/Pages/Collections/CollectionItem.h"
#include "ModernUI/Pages/Collections/SudokuCollectionLevelSelectLayer.h"
#include "ModernUI/Pages/Collections/SudokuHardestSelectLayerModern.h"
#include "ModernUI/Pages/SudokuThumbnailMgr.h"
#include "ModernUI/Widgets/PageLayout.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

// Two types have a page class of their own; the rest share one that is told its type.
ILayer* createChooser(SudokuType type, Size size) {
    switch (type) {
    case SudokuType::Hardest: return SudokuHardestSelectLayerModern::createLayer(size);
    case SudokuType::Sudoku17: return Sudoku17SelectLayerModern::createLayer(size);
    default: return SudokuCollectionLevelSelectLayer::createLayer(type, size);
    }
}

} // namespace

SudokuCollectionLayerModern::SudokuCollectionLayerModern(Size size)
    : TitledPage(size, StringMgr::getInstance()->getTextOfCollection()), _list(addPageList(*this, size)) {
    const StringMgr& texts = *StringMgr::getInstance();
    initCollectionList();
    addCard(SudokuType::Sudoku17, texts.getSudokuName(SudokuType::Sudoku17), texts.getTextOfCollectionSudoku17());
    addCard(SudokuType::Hardest, texts.getSudokuName(SudokuType::Hardest), texts.getTextOfCollectionSudokuHardest());
    repositionCards();
}

void SudokuCollectionLayerModern::initCollectionList() {
    const StringMgr& texts = *StringMgr::getInstance();
    for (const SudokuType type : SudokuCollectionDataMgr::getInstance()->getCollections()) {
        // The pack may hold these two as well, but they have their own cards at the end.
        if (type != SudokuType::Sudoku17 && type != SudokuType::Hardest)
            addCard(type, texts.getCollectionTitle(type), texts.getCollectionDesc(type));
    }
}

void SudokuCollectionLayerModern::addCard(SudokuType type, const std::string& title, const std::string& description) {
    auto* card = _list->add<CollectionItem>();
    card->setTitle(title);
    card->setContent(description);
    // The size is read at the tap, so the opened page gets the size that this one has then.
    card->_clickCallback = [this, type](Node*) {
        // A touch that only stops the list from gliding opens nothing.
        if (!_list->isDragged())
            LayerMgr::getInstance()->openPage(createChooser(type, getContentSize()));
    };
    SudokuThumbnailMgr::whenReady(*card, type, [card](Texture* texture) { card->setSudokuTexture(texture); });
    _cards.emplace(type, card);
}

// The list is made exactly as high as its cards, which are placed from the top down in the order
// they were added. With three cards of height H the corner starts at 3H and the cards stand at 2H,
// H and 0.
void SudokuCollectionLayerModern::repositionCards() {
    constexpr Size Card = CollectionItem::CardSize;
    const float width = _list->getContentSize().width;
    const auto& cards = _list->getInnerContainer().getChildren();
    _list->setInnerSize({width, Card.height * static_cast<float>(cards.size())});
    Vec2 corner{(width - Card.width) / 2, _list->getInnerSize().height};
    for (const auto& card : cards) {
        corner.y -= Card.height;
        card->setPosition(corner);
    }
}

// Sets the mark both ways from the stored progress, so it can be called again at any time.
void SudokuCollectionLayerModern::updateLayer() {
    for (const auto& [type, card] : _cards)
        card->setCompleted(collections::isCompleted(type));
}

} // namespace tilvaro

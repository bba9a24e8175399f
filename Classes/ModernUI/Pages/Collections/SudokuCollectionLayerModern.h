#pragma once

#include "Core/Names.h"
#include "ModernUI/Pages/TitledPage.h"

#include <map>

namespace engine {
class ScrollView;
}

namespace tilvaro {

class CollectionItem;

/// The collections of fixed puzzles, a card each: those of the pack, the one of 17 givens, and the hardest puzzle.
class SudokuCollectionLayerModern : public TitledPage {
public:
    static SudokuCollectionLayerModern* createLayer(engine::Size size) {
        return engine::make<SudokuCollectionLayerModern>(size);
    }
    explicit SudokuCollectionLayerModern(engine::Size size);

    /// Marks the collections that have been solved to their end.
    void updateLayer() override;

private:
    void initCollectionList();
    void addCard(SudokuType type, const std::string& title, const std::string& description);
    void repositionCards();

    engine::ScrollView* _list;
    std::map<SudokuType, CollectionItem*> _cards;
};

} // namespace tilvaro

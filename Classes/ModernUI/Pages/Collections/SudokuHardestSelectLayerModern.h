#pragma once

#include "ModernUI/Pages/Collections/CollectionPuzzlePage.h"

namespace tilvaro {

/// The hardest puzzle, with the time that the player last took for it.
class SudokuHardestSelectLayerModern : public CollectionPuzzlePage {
public:
    static SudokuHardestSelectLayerModern* createLayer(engine::Size size) {
        return engine::make<SudokuHardestSelectLayerModern>(size);
    }
    explicit SudokuHardestSelectLayerModern(engine::Size size);

    void updateLayer() override;

private:
    void updateSpentTime();
    void onStart() const { play(SudokuDifficulty::Unrated, 0); }
};

} // namespace tilvaro

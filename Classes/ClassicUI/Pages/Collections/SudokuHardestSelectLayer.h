#pragma once

#include "ClassicUI/Pages/Collections/CollectionSubPage.h"

namespace engine {
class Label;
} // namespace engine

namespace tilvaro {

/// The page of the hardest puzzle: the puzzle, and the time that its last solve took, better or worse than before.
class SudokuHardestSelectLayer : public CollectionSubPage {
public:
    static constexpr float RowHeight = 70;

    static SudokuHardestSelectLayer* createLayer(engine::Size size) {
        return engine::create<SudokuHardestSelectLayer>(size);
    }

    bool init(engine::Size size);

    /// Shows the time of the last solve, as stored now.
    void updateSpentTime();
    engine::Label* getTimeLabel() const { return _timeLabel; }

private:
    void initUI();
    void showPuzzle(ISudokuLayer& board, const PuzzleData& puzzle) override;

    engine::Size _size;
    engine::Label* _timeLabel = nullptr;
};

} // namespace tilvaro

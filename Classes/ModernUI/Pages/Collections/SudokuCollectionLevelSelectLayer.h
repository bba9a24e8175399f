#pragma once

#include "ModernUI/Pages/Collections/CollectionPuzzlePage.h"

namespace tilvaro {

/// Pages through the levels of a collection. Any level can be looked at, but those beyond the current one are locked.
class SudokuCollectionLevelSelectLayer : public CollectionPuzzlePage {
public:
    static SudokuCollectionLevelSelectLayer* createLayer(SudokuType type, engine::Size size) {
        return engine::make<SudokuCollectionLevelSelectLayer>(type, size);
    }
    SudokuCollectionLevelSelectLayer(SudokuType type, engine::Size size);

    /// Goes to the current level, or to the first once all are solved.
    void updateLayer() override;

protected:
    void updateSudokuData(const PuzzleData& puzzle) override;
    std::optional<GameRecord> getLastGame() const override;

private:
    void addButtons(float pageWidth);
    void addLock();

    void loadLevel(int level);
    void updatePageInfo();
    void updateShowHideAnswerButtonState();
    bool isSolved() const;
    bool showSolved(const PuzzleData& puzzle);

    void onPrev();
    void onNext();
    void onStart() const { play(SudokuDifficulty::Easy, _level); }
    void onShowHideAnswer();

    int _level = 1;
    bool _answerShown = true; ///< Of the page: it lasts from level to level.
    engine::Node* _lock = nullptr;
    engine::Button* _startButton = nullptr;
    engine::Button* _answerButton = nullptr;
};

class Sudoku17SelectLayerModern : public SudokuCollectionLevelSelectLayer {
public:
    static Sudoku17SelectLayerModern* createLayer(engine::Size size) {
        return engine::make<Sudoku17SelectLayerModern>(size);
    }
    explicit Sudoku17SelectLayerModern(engine::Size size)
        : SudokuCollectionLevelSelectLayer(SudokuType::Sudoku17, size) {}
};

} // namespace tilvaro

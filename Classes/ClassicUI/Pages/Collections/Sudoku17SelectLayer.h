#pragma once

#include "ClassicUI/Pages/Collections/CollectionSubPage.h"

namespace engine {
class Label;
} // namespace engine

namespace tilvaro {

/// The browser of the puzzles with 17 givens, one level at a time. Levels open in order: those below the current one
/// are solved and show their answer, which can be hidden; those above it are locked.
class Sudoku17SelectLayer : public CollectionSubPage {
public:
    static constexpr float ButtonPanelHeight = 160;

    static Sudoku17SelectLayer* createLayer(engine::Size size) { return engine::create<Sudoku17SelectLayer>(size); }

    bool init(engine::Size size);

    int getShownLevel() const { return _level; }
    int getLevelCount() const { return _levelCount; }
    bool isAnswerShown() const { return _answerShown; }

    void prevLevel();
    void nextLevel();
    void startLevel();
    void showHideAnswer();

    engine::Label* getLevelLabel() const { return _levelLabel; }
    engine::Node* getLockMask() const { return _lockMask; }
    CommonButton* getShowHideButton() const { return _showHideButton; }
    CommonButton* getStartButton() const { return _startButton; }

private:
    static int currentLevel();

    void initUI();
    void loadLevel();
    void showPuzzle(ISudokuLayer& board, const PuzzleData& puzzle) override;
    void updateShowHideAnswerButtonTitle();

    engine::Size _size;
    int _level = 1;
    int _levelCount = 0;
    bool _answerShown = true;
    engine::Label* _levelLabel = nullptr;
    engine::Node* _lockMask = nullptr;
    CommonButton* _showHideButton = nullptr;
    CommonButton* _startButton = nullptr;
};

} // namespace tilvaro

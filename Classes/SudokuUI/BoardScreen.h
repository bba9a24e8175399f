#pragma once

#include "SudokuUI/StepQueue.h"
#include "Toolkit/TouchLayer.h"

#include <initializer_list>

namespace tilvaro {

class IGameInfoLayer;
class ISudokuLayer;

/// What a game and the tools have in common: a board under an info bar, built over several frames.
class BoardScreen : public TouchLayer {
public:
    bool init();

    /// Darkens the screen, or lets it show again.
    void showMaskLayer(bool show, float duration);

    // Each is null until it has been built.
    ISudokuLayer* getSudokuLayer() const { return _sudokuLayer; }
    IGameInfoLayer* getGameInfoLayer() const { return _gameInfoLayer; }

    /// Takes every touch once the board is built. One beside the screen cancels the selection.
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    static constexpr int KeyboardZOrder = 100;

    BoardScreen();

    virtual void initUI();

    /// Adds a part to the content, in the middle of the screen's width.
    void addPart(engine::Node& part, int zOrder = 0);
    /// Takes the size of the parent, which must exist, and stacks the info bar, the board and `controls` from the top
    /// down, shrinking them if need be. False when that leaves too little room for icons of full size.
    bool stackParts(std::initializer_list<engine::Node*> controls);

    /// How many more of the digit a full board would hold.
    int countMissing(int digit) const;

    /// Cancels the selection and highlights a digit, whatever the settings.
    void highlightDigit(int digit, bool amongNumbers, bool amongNotes);

    void showTips(const std::string& text);
    /// The error sound, and a tip that says why.
    void refuse(const std::string& reason);

    engine::Node* _contentLayer = nullptr;
    ISudokuLayer* _sudokuLayer = nullptr;
    IGameInfoLayer* _gameInfoLayer = nullptr;
    float _tipPositionY = 0.7F; ///< As a share of the height.

    StepQueue _laszyFuncs;
    bool _bSudokuLayerCreated = false;

private:
    engine::Node* _maskLayer = nullptr;
};

} // namespace tilvaro

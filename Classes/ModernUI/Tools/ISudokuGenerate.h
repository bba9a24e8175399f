#pragma once

#include "Generator/GenerationTicket.h"
#include "ModernUI/Tools/WorkbenchScreen.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace tilvaro {

class LoadingAnimation;

/// The generator: makes a standard puzzle with as many givens as the player chooses, to look at or to play.
class ISudokuGenerate : public WorkbenchScreen {
public:
    static ISudokuGenerate* create() { return engine::create<ISudokuGenerate>(); }

    /// Asks for a puzzle, or takes back the request that is under way.
    void onGenerate();
    /// Starts a game of the puzzle on the board, if there is one.
    void onAnswer();

protected:
    void onExit() override;
    void onCreateSudokuLayerCompleted() override;

private:
    static constexpr int FewestGivens = 20;
    static constexpr int MostGivens = 80;

    engine::Label* addCaption(const std::string& text, bool alignRight, float y);
    void addSlider(float y);
    void addButtons(float top);
    void showBusy(bool busy);
    void showPuzzle(const PuzzleData& data, double seconds);

    int _givenCount = 26;
    GenerationTicket _request;
    PuzzleData _puzzle;

    engine::Label* _countLabel = nullptr;
    engine::Button* _generateButton = nullptr;
    LoadingAnimation* _spinner = nullptr;
};

} // namespace tilvaro

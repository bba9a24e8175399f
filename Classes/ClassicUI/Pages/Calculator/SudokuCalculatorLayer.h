#pragma once

#include "ClassicUI/Pages/BoardToolPage.h"
#include "Core/Names.h"
#include "SudokuUI/Tools/ISudokuCalculator.h"

namespace tilvaro {

/// The classic calculator of one variant: its board, its keypad and an info bar, built behind the loading page. The
/// player types a puzzle in and has it solved; one with a single answer can then be played. The top bar's button
/// cancels the loading, and afterwards asks in a side menu whether to leave.
class SudokuCalculatorLayer : public BoardToolPage {
public:
    /// The loading page stays at least this long, so that it does not flash.
    static constexpr double MinimumLoadingTime = 1.5;

    static SudokuCalculatorLayer* createCalculatorLayer(engine::Size size, SudokuType type) {
        return engine::create<SudokuCalculatorLayer>(size, type);
    }

    bool init(engine::Size size, SudokuType type);

    /// Builds the calculator behind the loading page.
    bool loadLayerLaszy(engine::NodeCallback loaded, engine::NodeCallback cancelled) override;
    /// Told the puzzle that the player chose to play, and its one answer.
    void setPlayCallback(ISudokuCalculator::PlayCallback play) { _playCallback = std::move(play); }

    SudokuType getSudokuType() const { return _type; }
    /// Null until the loading starts.
    ISudokuCalculator* getCalculator() const { return _calculator; }

protected:
    bool moveContentAside(bool aside) override;

private:
    void onCalculatorCreated();

    SudokuType _type = SudokuType::Standard;
    engine::Node* _host = nullptr;
    ISudokuCalculator* _calculator = nullptr;
    ISudokuCalculator::PlayCallback _playCallback;
    double _loadStartTime = 0;
};

} // namespace tilvaro

#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Core/Names.h"
#include "SudokuUI/Tools/ISudokuCalculator.h"

namespace tilvaro {

class LoadingUI;
class MenuListEx;

/// The classic calculator of one variant: its board, its keypad and an info bar, built behind the loading page. The
/// player types a puzzle in and has it solved; one with a single answer can then be played. The top bar's button
/// cancels the loading, and afterwards asks in a side menu whether to leave.
class SudokuCalculatorLayer : public IPage {
public:
    /// The loading page stays at least this long, so that it does not flash.
    static constexpr double MinimumLoadingTime = 1.5;
    static constexpr float SideMenuWidth = 500;
    static constexpr float SideMenuRowHeight = 90;

    static SudokuCalculatorLayer* createCalculatorLayer(engine::Size size, SudokuType type) {
        return engine::create<SudokuCalculatorLayer>(size, type);
    }

    bool init(engine::Size size, SudokuType type);

    /// Builds the calculator behind the loading page. `loaded` is told the page once that page has gone, unless the
    /// player cancelled first; then `cancelled` is told it.
    bool loadLayerLaszy(engine::NodeCallback loaded, engine::NodeCallback cancelled);
    /// Told the puzzle that the player chose to play, and its one answer.
    void setPlayCallback(ISudokuCalculator::PlayCallback play) { _playCallback = std::move(play); }

    void onTopMenu(bool& handled) override;
    void showExitConfirmMenu(bool show);

    SudokuType getSudokuType() const { return _type; }
    /// Null until the loading starts.
    ISudokuCalculator* getCalculator() const { return _calculator; }
    LoadingUI* getLoadingLayer() const { return _loadingLayer; }
    bool isReady() const { return _ready; }
    bool isExitConfirmShown() const { return _sideMenuShown; }
    MenuListEx* getExitConfirmMenu() const { return _sideMenu; }

    /// Told the page when the player confirms leaving.
    engine::NodeCallback _exitCallback;

private:
    void initSideMenu();
    void createLoadingUI(engine::NodeCallback cancelled);
    void onCalculatorCreated(engine::NodeCallback loaded);
    void askTopbar(TOP_BAR_MODE mode, const std::string& title);

    SudokuType _type = SudokuType::Standard;
    engine::Size _size;
    engine::Node* _host = nullptr;
    ISudokuCalculator* _calculator = nullptr;
    LoadingUI* _loadingLayer = nullptr;
    MenuListEx* _sideMenu = nullptr;
    ISudokuCalculator::PlayCallback _playCallback;
    double _loadStartTime = 0;
    bool _cancelled = false;
    bool _ready = false;
    bool _sideMenuShown = false;
};

} // namespace tilvaro

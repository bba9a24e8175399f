#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Core/Names.h"

namespace tilvaro {

class ITutorial;

/// The tutorial of the running game's variant, which the classic game page slides in over the game. A tap anywhere
/// turns the page; a tap on the last one closes it.
class TutorialLayerInGame : public IPage {
public:
    /// The close callback is set by the caller afterwards.
    static TutorialLayerInGame* createLayer(engine::Size size, SudokuType type) {
        return engine::create<TutorialLayerInGame>(size, type);
    }

    bool init(engine::Size size, SudokuType type);
    void setCallbackInterface(engine::NodeCallback close) { _closeCallback = std::move(close); }

    void showPage(int index);
    /// 0 without a tutorial.
    int getPageCount() const;
    ITutorial* getTutorial() const { return _tutorial; }

    void onTopMenu(bool& handled) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void initUI();

    engine::Size _size;
    SudokuType _type = SudokuType::Standard;
    ITutorial* _tutorial = nullptr;
    engine::NodeCallback _closeCallback;
};

} // namespace tilvaro

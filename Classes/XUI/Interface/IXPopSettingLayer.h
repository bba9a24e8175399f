#pragma once

#include "Core/Names.h"
#include "Toolkit/ILayer.h"
#include "XUI/Interface/SettingSwitch.h"

namespace tilvaro {

/// The settings that rise over a game. This class knows the rows and what they do; a look derives from it and shows
/// them.
///
/// The owner adds it to the running scene and assigns the callbacks it needs. Each is told the pop-up.
class IXPopSettingLayer : public ILayer {
public:
    /// Null for a look that is not built, or that has none.
    static IXPopSettingLayer* createLayer(Look look);

    bool init();

    /// Slides out, and then runs the close callback. Only the first request counts.
    virtual void exitLayerWithAnimation() = 0;

    // Each runs its callback and then closes the pop-up.
    void onRestart() { handOver(_restartCallback); }
    void onTutorial() { handOver(_tutorialCallback); }
    void onNote() { handOver(_noteCallback); }
    void onCheck() { handOver(_checkCallback); }
    using ILayer::onTutorial;

    /// Runs once, when the pop-up has slid out. It must remove the pop-up.
    engine::NodeCallback _closeCallback;

    engine::NodeCallback _restartCallback;
    engine::NodeCallback _tutorialCallback;
    engine::NodeCallback _noteCallback;
    engine::NodeCallback _checkCallback;

    // These run when `SettingMgr` has the new value.
    engine::NodeCallback _highlightAreaCallback;
    engine::NodeCallback _highlightSameNumbersCallback;
    engine::NodeCallback _highlightNotesCallback;
    engine::NodeCallback _autoRemoveCandidatesCallback;
    engine::NodeCallback _numberCountCallback;

protected:
    /// Builds the empty window and starts to slide it in.
    virtual void initUI() = 0;
    // Each adds a row below the others.
    virtual void addMenuRow(const std::string& icon, const std::string& text, engine::NodeCallback onTap) = 0;
    virtual void addSwitchRow(SettingSwitch setting, engine::NodeCallback onFlipped) = 0;

private:
    void addRows();
    void handOver(const engine::NodeCallback& callback);
};

} // namespace tilvaro

#pragma once

#include "Engine/Scene/Layer.h"

namespace tilvaro {

enum class PM_MODE { Normal = 0, EnergySave = 1 };

/// Slows the frame loop down while nobody touches the screen. It is an invisible layer that the root scene puts above
/// everything else, where it sees every touch and takes none away.
class PerformanceMgr : public engine::Layer {
public:
    static constexpr double NormalFrameInterval = 1.0 / 65;
    static constexpr double SavingFrameInterval = 1.0 / 8;

    /// The scene's layer. A new one is made when there is none; add it to the scene, which then owns it.
    static PerformanceMgr* getInstance();

    /// Takes the layer out of its scene.
    static void destroyInstance();

    PerformanceMgr();

    /// While it is on, five to seven quiet seconds start the saving. Turning it off ends the saving at once.
    void enableEnergySaveMode(bool on);

    void enableTouch(bool on);
    void setEnergyMode(PM_MODE mode);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    bool onWheel(engine::Vec2 location, float steps) override;
    bool onBackKey() override;

protected:
    ~PerformanceMgr() override { resign(); }
    void onExit() override;

private:
    void run_check();
    void wake();
    void resign();

    static inline PerformanceMgr* _instance = nullptr;

    double _lastTouchTime;
    PM_MODE _mode = PM_MODE::Normal;
    bool _bTouchEnded = true;
};

} // namespace tilvaro

/*
 * Drops the stage's frame rate after a quiet spell and restores it on input. Every input handler
 * goes through `wake`, which stamps the time and returns to the normal mode, while a repeating
 * check compares that stamp and starts the saving. The static pointer does not own the layer; it
 * is cleared when the layer exits or is destroyed, and the next `getInstance` makes another.
 */
#include "Core/Platform/PerformanceMgr.h"

#include "Engine/Base/Clock.h"
#include "Engine/Scene/Stage.h"

using namespace engine;

namespace tilvaro {
namespace {

constexpr std::string_view CheckTimer = "idle check";
constexpr float CheckSeconds = 2;
constexpr double QuietSeconds = 5;

} // namespace

PerformanceMgr* PerformanceMgr::getInstance() {
    if (_instance == nullptr) {
        _instance = make<PerformanceMgr>();
    }
    return _instance;
}

void PerformanceMgr::destroyInstance() {
    if (PerformanceMgr* layer = std::exchange(_instance, nullptr)) {
        layer->removeFromParent();
    }
}

PerformanceMgr::PerformanceMgr() : _lastTouchTime(now()) {}

void PerformanceMgr::enableEnergySaveMode(bool on) {
    enableTouch(on);
    if (on) {
        schedule(CheckTimer, CheckSeconds, [this](float) { run_check(); });
    } else {
        unschedule(CheckTimer);
        setEnergyMode(PM_MODE::Normal);
    }
}

void PerformanceMgr::enableTouch(bool on) {
    setTouchMode(on ? TouchMode::Share : TouchMode::Off);
    // The end of a touch that is under way will not be heard.
    _bTouchEnded = _bTouchEnded || !on;
}

void PerformanceMgr::setEnergyMode(PM_MODE mode) {
    if (std::exchange(_mode, mode) != mode) {
        stage().setFrameInterval(mode == PM_MODE::EnergySave ? SavingFrameInterval : NormalFrameInterval);
    }
}

bool PerformanceMgr::onTouchBegan(const Touch& /*touch*/) {
    // Blocks the saving until the touch ends, so a finger held still keeps the normal rate.
    _bTouchEnded = false;
    wake();
    return true;
}

void PerformanceMgr::onTouchMoved(const Touch& /*touch*/) {
    wake();
}

void PerformanceMgr::onTouchEnded(const Touch& /*touch*/) {
    _bTouchEnded = true;
    wake();
}

bool PerformanceMgr::onWheel(Vec2 /*location*/, float /*steps*/) {
    wake();
    return false;
}

bool PerformanceMgr::onBackKey() {
    wake();
    return false;
}

void PerformanceMgr::onExit() {
    // The next scene's layer starts in the normal mode, and would never undo this one's saving.
    setEnergyMode(PM_MODE::Normal);
    resign();
}

void PerformanceMgr::run_check() {
    // With a touch ending at 0 and checks at 2, 4 and 6 seconds, the one at 6 starts the saving.
    if (_bTouchEnded && now() - _lastTouchTime > QuietSeconds) {
        setEnergyMode(PM_MODE::EnergySave);
    }
}

void PerformanceMgr::wake() {
    _lastTouchTime = now();
    setEnergyMode(PM_MODE::Normal);
}

void PerformanceMgr::resign() {
    // A newer layer may already hold the pointer when an old one is destroyed, and must keep it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

} // namespace tilvaro

/*
 * Times and ends the loading screen of a tool page. createLoadingUI notes the start and must come
 * before finishLoading, which waits out the rest of the minimum time, reveals the tool and fades
 * the screen.
 */
#include "ModernUI/Tools/ToolPage.h"

#include "Engine/Base/Clock.h"
#include "ModernUI/Widgets/LoadingUIModern.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

void ToolPage::createLoadingUI(NodeCallback cancelled) {
    _loadStart = now();
    _cancelled = false;
    _loadingUI = add<LoadingUIModern>(getContentSize());
    _loadingUI->setMenuCallback([this, cancelled = std::move(cancelled)](Node*) {
        // The flag turns away a finishLoading that is still to come; stopping the actions halts
        // one that is already waiting or fading.
        _cancelled = true;
        _loadingUI->stopAllActions();
        _loadingUI->stopLoadingAnimation();
        notify(cancelled, this);
    });
}

void ToolPage::finishLoading(float seconds, std::function<void()> reveal, std::function<void()> done) {
    if (_cancelled)
        return;
    // Started at 10.0 with 1.5 seconds asked, a call at 10.4 waits 1.1 more; a slower load waits
    // 0.
    const auto left = static_cast<float>(std::max(0.0, _loadStart + seconds - now()));
    const auto beginFade = [this, reveal = std::move(reveal)] {
        _loadingUI->stopLoadingAnimation();
        reveal();
    };
    const auto end = [this, done = std::move(done)] {
        std::exchange(_loadingUI, nullptr)->removeFromParent();
        done();
    };
    _loadingUI->runAction(
        act::sequence({act::delay(left), act::call(beginFade), act::fadeOut(SlideTime), act::call(end)}));
}

} // namespace tilvaro

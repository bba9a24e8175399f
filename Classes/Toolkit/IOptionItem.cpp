/*
 * Answers a click with the sound first, then the stored callback.
 */
#include "Toolkit/IOptionItem.h"

#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

void IOptionItem::onClicked(engine::Vec2 /*point*/) {
    playClickSound();
    notify(_clickCallback, this);
}

} // namespace tilvaro

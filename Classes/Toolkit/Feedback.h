#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <functional>

namespace engine {
class Node;
class Widget;
} // namespace engine

// How controls answer a finger. Sound and vibration follow the player's settings.

namespace tilvaro {

void playClickSound();
/// The light vibration of a control being pressed.
void vibrateOnPress();

/// Makes the widget vibrate when pressed, and tells `show` when the press begins and ends.
/// This takes the widget's one touch callback, as do the two below.
void setPressFeedback(engine::Widget& widget, std::function<void(bool pressed)> show = {});
/// `target`, the widget or one of its children, is half transparent while the widget is pressed.
void fadeWhilePressed(engine::Widget& widget, engine::Node& target);
/// `target` is tinted while the widget is pressed, and then gets back the tint that it has now.
void tintWhilePressed(engine::Widget& widget, engine::Node& target, engine::Color tint = engine::colors::Gray);

/// Says no: the node swings `reach` points to each side of `home` three times, and comes to rest there.
void shake(engine::Node& node, engine::Vec2 home, float reach = 4);

} // namespace tilvaro

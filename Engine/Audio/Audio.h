#pragma once

#include <functional>
#include <string>

/// Short sound effects, found through the search paths. Silent until `open` has succeeded.
namespace engine::audio {

/// False when there is no sound device.
bool open();
void close();

void preload(const std::string& name);
void play(const std::string& name);
void stopAll();

/// Has `monitor` told of every sound that is played, heard or not; an empty one ends that.
void setMonitor(std::function<void(const std::string& name)> monitor);

} // namespace engine::audio

/*
 * Plays sound effects through SDL_mixer, loading each on first use. `load` serves both `preload`
 * and `play` and keeps its results by name until `close`. While closed it returns null and records
 * nothing, so a later `open` starts afresh.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <utility>

namespace engine::audio {
namespace {

constexpr int SampleRate = 44100;
// About 23 ms of sound at this rate.
constexpr int BufferSamples = 1024;

bool isOpen = false;
std::map<std::string, Mix_Chunk*> sounds; // Null for one that could not be loaded.
std::function<void(const std::string&)> playMonitor;

Mix_Chunk* load(const std::string& name) {
    if (!isOpen)
        return nullptr;
    // A failure is kept as well, so a bad file is tried and logged once, not at each play.
    const auto [entry, isNew] = sounds.try_emplace(name);
    if (isNew) {
        const auto path = files::find(name);
        entry->second = path ? Mix_LoadWAV(path->c_str()) : nullptr;
        if (!entry->second)
            logError("The sound \"", name, path ? "\" is damaged" : "\" is missing");
    }
    return entry->second;
}

} // namespace

bool open() {
    if (!isOpen && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        isOpen = Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
        if (!isOpen)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return isOpen;
}

void close() {
    if (!std::exchange(isOpen, false))
        return;
    // The chunks are freed while the mixer is still open.
    for (const auto& entry : std::exchange(sounds, {}))
        Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void preload(const std::string& name) {
    load(name);
}

void play(const std::string& name) {
    if (playMonitor)
        playMonitor(name);
    // Takes the first free channel and plays once; with all channels busy, the sound is dropped.
    if (Mix_Chunk* sound = load(name))
        Mix_PlayChannel(-1, sound, 0);
}

void stopAll() {
    if (isOpen)
        Mix_HaltChannel(-1);
}

void setMonitor(std::function<void(const std::string&)> monitor) {
    playMonitor = std::move(monitor);
}

} // namespace engine::audio

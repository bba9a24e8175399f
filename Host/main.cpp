#include "App/AppDelegate.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Log.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Scene/Stage.h"
#include "Host/DesktopDevice.h"
#include "Host/FrameLoop.h"
#include "Host/UserFolders.h"
#include "Host/WindowIcon.h"

#include <cstdlib>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tilvaro {
namespace {

using namespace engine;

/// Large blocks, such as decoded pictures, go straight to the system and back. Left to itself, the allocator raises
/// that threshold after the first such block is freed, and later pictures, decoded on the worker, then fill a heap of
/// the worker's whose pages stay with the program after the pictures are gone.
void keepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

bool play() {
    keepLargeBlocksApart();
    FrameLoop::catchSignals();
    if (!files::exists("fonts.json"))
        throw std::runtime_error("the game's assets are missing from " + files::assetRoot().string());

    Window window("Tilvaro", Window::Kind::Desktop);
    if (std::optional<Image> icon = loadWindowIcon())
        window.setIcon(std::move(*icon));
    stage().setSurfaceSize(window.pixelSize());
    files::setWritableDirectory(dataFolder());
    if (!audio::open())
        logError("There is no sound device, so the game stays silent");

    DesktopDevice device;
    Device::install(&device);
    AppDelegate application;
    const bool launched = application.onLaunch();
    if (launched)
        FrameLoop(window, application).run();
    const bool succeeded = launched && !AppDelegate::hasFailed();

    stage().shutDown();
    application.onTerminate();
    Device::install(nullptr);
    audio::close();
    return succeeded;
}

} // namespace
} // namespace tilvaro

int main() {
    try {
        return tilvaro::play() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        engine::logError("tilvaro: ", error.what());
        return EXIT_FAILURE;
    }
}

#include "App/AppDelegate.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Log.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Scene/Stage.h"
#include "Host/DesktopDevice.h"
#include "Host/FrameLoop.h"
#include "Host/UserFolders.h"

#include <cstdlib>
#include <stdexcept>

namespace tilvaro {
namespace {

using namespace engine;

bool play() {
    FrameLoop::catchSignals();
    if (!files::exists("fonts.json"))
        throw std::runtime_error("the game's assets are missing from " + files::assetRoot().string());

    Window window("Tilvaro", Window::Kind::Desktop);
    if (std::optional<Image> icon = Image::load("icon-app.png"))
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

// Layout files, from their bytes to the triangles of a frame.

#include "Engine/Widgets/Layout.h"

#include "Engine/Files/Files.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Fuzz/Fuzz.h"

namespace tilvaro::fuzz {

using namespace engine;

void feed(std::span<const std::uint8_t> input) {
    if (Layout* layout = Layout::load(input, "input"))
        renderer().prepare(*layout, {}, {.viewport = stage().viewport(), .size = stage().getVisibleSize()});
}

std::vector<Bytes> seeds() {
    return {files::read("MainLayer.csb"), files::read("MainMenu.csb"), files::read("SudokuSelectLayer.csb")};
}

} // namespace tilvaro::fuzz

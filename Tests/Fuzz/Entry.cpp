/*
 * Connects libFuzzer to the engine: one start for the whole process, then one call of feed for
 * each input.
 */
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Tests/Fuzz/Fuzz.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

namespace {

engine::test::Harness& harness() {
    // Never deleted, so no destructor of the engine runs at exit.
    static auto& instance = *new engine::test::Harness;
    return instance;
}

} // namespace

void tilvaro::fuzz::nextFrame() {
    harness().stepBy(1);
}

/// Starts the engine, and writes the seeds into the corpus folder if the first argument is one.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    harness().scene();
    tilvaro::test::Installation::loadTexts();
    // Broken inputs would otherwise flood the output with messages.
    engine::setLogSink([](std::string_view) {});

    if (*count > 1 && std::filesystem::is_directory((*arguments)[1])) {
        int number = 0;
        for (const engine::Bytes& seed : tilvaro::fuzz::seeds())
            engine::files::write(std::filesystem::path((*arguments)[1]) / ("seed-" + std::to_string(++number)), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tilvaro::fuzz::feed({data, size});
    // An input may end without a frame, so objects kept until the frame's end are released here.
    engine::Object::releaseFrame();
    return 0;
}

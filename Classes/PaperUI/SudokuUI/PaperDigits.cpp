/*
 * Renders the digits once into one texture, a row of notes and a row of numbers, from which single
 * digits are cut by rectangle. `square` lays them out both for the drawing and for `numberRect`
 * and `noteRect`, so the two agree. Labels are shifted by a measured lift, which `lift` also gives
 * to callers and remembers.
 */
#include "PaperUI/SudokuUI/PaperDigits.h"

#include "Core/Grid/Cell.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "SudokuUI/TextureMgr.h"

#include <map>

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberFontSize = 48;
constexpr float NoteFontSize = 26;

// The notes take the lower row of squares, the numbers the upper one.
constexpr float NoteRow = 0;
constexpr float NumberRow = 1;

// Digits count from 1, columns from 0: the number 3 starts at x = 77 * 2 = 154, y = 77.
Rect square(int digit, float row) {
    return {PaperDigits::Side * static_cast<float>(digit - 1), PaperDigits::Side * row, PaperDigits::Side,
            PaperDigits::Side};
}

} // namespace

PaperDigits::PaperDigits() {
    auto* target = make<RenderTarget>(Size{Side * GridSize, 2 * Side}, textures::AssetDensity);
    const auto write = [target](const char* font, float size, float row) {
        const float lift = TextureMgr::measureDigitLift(font, size);
        for (int digit = 1; digit <= GridSize; ++digit) {
            auto* label = make<Label>(std::to_string(digit), font, size);
            label->setPosition(square(digit, row).center() + Vec2{0, lift});
            target->render(*label);
        }
    };
    write(FontMgrPaper::NumberFont, NumberFontSize, NumberRow);
    write(FontMgrPaper::NoteFont, NoteFontSize, NoteRow);
    _texture = target->getTexture();
}

Vec2 PaperDigits::lift(const std::string& fontName, float fontSize) {
    static std::map<std::pair<std::string, float>, float> measured;
    const auto key = std::pair{fontName, fontSize};
    auto found = measured.find(key);
    // Measures only on a miss; the entry then stays for the life of the program.
    if (found == measured.end())
        found = measured.emplace(key, TextureMgr::measureDigitLift(fontName, fontSize)).first;
    return {0, found->second};
}

Rect PaperDigits::numberRect(int digit) {
    return square(digit, NumberRow);
}

Rect PaperDigits::noteRect(int digit) {
    return square(digit, NoteRow);
}

} // namespace tilvaro

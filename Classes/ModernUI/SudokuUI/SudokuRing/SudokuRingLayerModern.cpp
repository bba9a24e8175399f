/*
 * Shows the ring board as one shaded picture with labels in its hub. drawDisc creates the effect
 * and the labels, and shadeCells and showHub return early until it has run. The cells keep their
 * own state; shadeCells turns it into one number per cell, and the shader works out which cell a
 * pixel lies in and looks up that number.
 */
#include "ModernUI/SudokuUI/SudokuRing/SudokuRingLayerModern.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Text/Label.h"
#include "ModernUI/SudokuUI/SudokuRing/SudokuRingItemModern.h"
#include "SudokuUI/SudokuRing/RingShading.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float DiscScale = 0.92F;
constexpr float HubNumberSize = 36;
constexpr float HubNoteSize = 16;
// About 13.7 points, so a corner note's centre lies some 19.4 points from the middle, inside the
// hub's radius of 33.
constexpr float HubNotePitch = 48.F * 2 / 7;

/// The values of "u_items".
enum Shade { Plain, Highlighted, Current };

/// Warms the highlighted cells, and lights and frames the current one. Lengths are in points of the disc.
constexpr std::string_view DiscShading = R"(
uniform int u_items[81];
uniform vec3 u_mark;

const float FrameWidth = 4.0;
const vec3 Warmth = vec3(1.0, 0.91, 0.72);
const vec3 Light = vec3(1.0, 0.99, 0.95);

void main() {
    vec4 color = texel(u_texture, v_texCoord);
    vec2 offset = ringOffset(v_texCoord);
    vec2 place = ringPlace(offset);
    int cell = ringCell(place);
    int shade = cell >= 0 ? u_items[cell] : 0;
    if (shade == 1) {
        color.rgb *= Warmth;
    } else if (shade == 2) {
        vec2 toEdge = (0.5 - abs(fract(place) - 0.5)) * vec2(RingSector * length(offset), u_ring_width);
        float depth = min(toEdge.x, toEdge.y);
        vec3 framed = mix(u_mark, Light, smoothstep(FrameWidth - 0.7, FrameWidth + 0.7, depth));
        color.rgb = mix(color.rgb, framed * color.a, smoothstep(0.0, 1.0, depth));
    }
    fragColor = color * v_color;
})";

} // namespace

SudokuRingLayerModern::SudokuRingLayerModern() : WholeRingBoard(ModernRing, DiscScale) {}

void SudokuRingLayerModern::drawDisc(Node& disc) {
    disc.add<Sprite>("ring-sudoku-base-shadow.png")->setPosition(ModernRing.center());
    auto* picture = disc.add<Sprite>("ring-sudoku-base.webp");
    picture->setPosition(ModernRing.center());
    _effect = shadeRingDisc(*picture, ModernRing, DiscShading);
    // Sent once here, as the frame colour is the same for every cell. The shades go out anew with
    // each call of shadeCells.
    _effect->setUniform("u_mark", ColorMgrModern::Input);

    _hubNumber = addDigitLabel(disc, HubNumberSize, ModernRing.center());
    for (int index = 0; index < GridSize; ++index) {
        const Vec2 slot{index % 3 - 1, index / 3 - 1};
        _hubNotes[index] = addDigitLabel(disc, HubNoteSize, ModernRing.center() + slot * HubNotePitch);
        _hubNotes[index]->setColor(ColorMgrModern::Input);
    }
}

void SudokuRingLayerModern::shadeCells() {
    if (!_effect)
        return;
    // Starts with zeros, which is Plain, so a place without a ring item stays unshaded.
    std::array<int, CellCount> shades{};
    for (const Cell cell : AllCells)
        if (const SudokuRingItemModern* item = ringItem(cell)) {
            // Three states share one shade. The shader keeps the last array it was given, so a
            // change in any of them shows only after another call.
            const bool highlighted = item->isItemHighLight() || item->isItemSelected() || item->isBlinking();
            // The index runs along a ring first: cell (2, 3) goes to 2 + 9 * 3 = 29. It has to
            // agree with the shader's ringCell. Current wins over Highlighted, and the values 2
            // and 1 are the ones the shader compares with.
            shades[cell.x + GridSize * cell.y] = item->isCurItem() ? Current : highlighted ? Highlighted : Plain;
        }
    _effect->setUniform("u_items", shades);
}

void SudokuRingLayerModern::showHub(const ISudokuItem* cell) {
    if (!_hubNumber)
        return;
    // The cast gives null for a null cell and for one of another class, and both clear the number
    // and all the notes below.
    const auto* item = dynamic_cast<const SudokuRingItemModern*>(cell);
    _hubNumber->setText(item && item->getNumber() != 0 ? std::to_string(item->getNumber()) : "");
    // Without an item the old colour may stay, because the text is empty then.
    if (item)
        _hubNumber->setColor(item->getSudokuItemType() == SudokuItemType::Given ? ColorMgrModern::Text
                                                                                : item->colorOf(item->getNumColor()));
    for (int digit = 1; digit <= GridSize; ++digit)
        _hubNotes[digit - 1]->setText(item && item->isNoteShow(digit) ? std::to_string(digit) : "");
}

} // namespace tilvaro

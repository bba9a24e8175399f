/*
 * Draws the classic ring board as one shaded disc with a hub in its middle. The picture step
 * creates the sprite, its effect and the hub's labels; after that, shading turns the cells' states
 * into two arrays for the effect, and the hub copies the number or notes of the cell it is given.
 * Shading and hub updates do nothing until the picture exists.
 */
#include "ClassicUI/SudokuUI/SudokuRing/SudokuRingLayer.h"

#include "ClassicUI/SudokuUI/ISudokuItemClassic.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/SudokuRing/RingShading.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float HubSide = 60;
constexpr float HubNumberSize = 36;
constexpr float HubNoteSize = 18;

/// Shades the disc's cells by "u_items", each as strongly as "u_opacity" says, and draws the inner edge of the
/// current cell in the accent. The lines between the cells are cut out of the picture and show the ground.
constexpr std::string_view DiscShading = R"(
uniform int u_items[81];
uniform int u_opacity[81];
uniform vec3 u_base;
uniform vec3 u_highlighted;
uniform vec3 u_current;
uniform vec3 u_accent;
uniform int u_cur_x;
uniform int u_cur_y;

// Shares of the disc's side.
const float EdgeLine = 0.002;
const float EdgeFade = 0.003;

void main() {
    vec4 picture = texel(u_texture, v_texCoord);
    vec2 place = ringPlace(ringOffset(v_texCoord));
    int cell = ringCell(place);
    vec3 color = u_base;
    if (cell >= 0) {
        int shade = u_items[cell];
        vec3 shaded = shade == 1 ? u_highlighted : shade == 2 ? u_current : u_base;
        color = mix(u_base, shaded, float(u_opacity[cell]) / 255.0);
        if (cell == u_cur_x + 9 * u_cur_y) {
            float beyondEdge = fract(place.y) * u_ring_width / (2.0 * u_ring_rim);
            color = mix(u_accent, color, smoothstep(0.0, 1.0, clamp((beyondEdge - EdgeLine) / EdgeFade, 0.0, 1.0)));
        }
    }
    fragColor = vec4(color * picture.a, picture.a) * v_color.a;
})";

} // namespace

void SudokuRingLayer::drawPicture() {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    _disc = grid().add<Sprite>("ring-sudoku.png");
    _disc->setContentSize(ClassicRing.discSize());
    _disc->setPosition(ClassicRing.center());
    _disc->setZOrder(-2);
    _effect = shadeRingDisc(*_disc, ClassicRing, DiscShading);
    _effect->setUniform("u_base", theme.getColorOfSudokuItemBase());
    // As on the flat boards: the area in the colour of the selection, the current cell in that of the current one.
    _effect->setUniform("u_highlighted", theme.getColorOfSudokuItemSelected());
    _effect->setUniform("u_current", theme.getColorOfSudokuItemCurSelected());
    _effect->setUniform("u_accent", ISudokuItemClassic::playerColor());

    // The lower left corner of a square of side 60 centred on the disc, from which the slots of
    // the notes are measured.
    const Vec2 hub = ClassicRing.center() - Vec2{HubSide, HubSide} / 2;
    _hubNumber = classic::addLabel(grid(), "", HubNumberSize, theme.getColorOfSudokuItemText(), ClassicRing.center());
    for (int index = 0; index < GridSize; ++index) {
        // 1 to 3 along the bottom of the hub.
        const Vec2 slot{1.5F + 2 * static_cast<float>(index % 3), 1.5F + 2 * static_cast<float>(index / 3)};
        // A slot is in sevenths of the hub's side: note 5 has index 4 and slot (3.5, 3.5), so it
        // lies 3.5 * 60 / 7 = 30 points from both edges, at the centre.
        _hubNotes[index] = classic::addLabel(grid(), std::to_string(index + 1), HubNoteSize,
                                             ISudokuItemClassic::playerColor(), hub + slot * (HubSide / 7));
        // Hidden until showHub finds the note in the cell it is given.
        _hubNotes[index]->setVisible(false);
    }
    // Comes after the effect is stored, as it returns at once without one; this gives the shader
    // its first arrays.
    shadeCells();
}

ISudokuItem* SudokuRingLayer::createCell(Cell /*cell*/) {
    return SudokuRingItem::create();
}

void SudokuRingLayer::onCellAdded(ISudokuItem& item, Cell cell) {
    // The cast to a reference throws for any other kind of cell, so createCell has to keep making
    // ring items.
    placeCell(dynamic_cast<SudokuRingItem&>(item), cell);
}

void SudokuRingLayer::shadeCells() {
    if (!_effect)
        return;
    for (const Cell cell : AllCells) {
        const int index = cell.x + GridSize * cell.y;
        const auto* item = dynamic_cast<const SudokuRingItem*>(getSudokuItem(cell));
        // Written before the check for a missing cell, so that a place without one loses its
        // earlier shade.
        _shades[index] = Plain;
        _opacities[index] = 255;
        if (!item)
            continue;
        // The order decides which state wins: a current cell that blinks is shaded as current at
        // the full 255. A blinking cell takes its level as opacity, so that 51 mixes in 51 / 255 =
        // 0.2 of the highlight over the base colour.
        if (item->isCurItem())
            _shades[index] = Current;
        else if (item->isBlinking())
            std::tie(_shades[index], _opacities[index]) = std::pair{Highlighted, item->getBlinkLevel()};
        else if (item->isItemHighLight() || item->isItemSelected())
            _shades[index] = Highlighted;
    }
    _effect->setUniform("u_items", _shades);
    _effect->setUniform("u_opacity", _opacities);
    const Cell current = getSelectedCell();
    _effect->setUniform("u_cur_x", current.x);
    _effect->setUniform("u_cur_y", current.y);
}

void SudokuRingLayer::showHub(const ISudokuItem* cell) {
    if (!_hubNumber)
        return;
    // Null, or a cell of another class, gives null here: the number is emptied and the notes are
    // hidden, while the text colour stays as it was.
    const auto* item = dynamic_cast<const SudokuRingItem*>(cell);
    const bool inNumberMode = item && item->getSudokuItemMode() == SudokuItemMode::Number;
    _hubNumber->setText(inNumberMode && item->getNumber() != 0 ? std::to_string(item->getNumber()) : "");
    if (item)
        _hubNumber->setTextColor(item->colorOf(item->getNumColor()));
    for (int digit = 1; digit <= GridSize; ++digit)
        _hubNotes[digit - 1]->setVisible(item && item->isNoteShow(digit));
}

} // namespace tilvaro

/*
 * Draws the disc of the paper ring board and keeps its shading and its hub in step with the cells.
 * drawDisc builds the nodes; shadeCells and showHub only write into them, and each returns early
 * while its nodes do not exist yet. The highlight needs no node per cell: shadeCells passes one
 * array and the current cell to a fragment shader, which works out the cell under each texel.
 */
#include "PaperUI/SudokuUI/SudokuRing/SudokuRingPaper.h"

#include "Engine/Text/Label.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/SudokuUI/PaperDigits.h"
#include "SudokuUI/SudokuRing/RingShading.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr const char* RingPicture = "UI/paper/ring-sudoku-base.png";
constexpr float HubSide = 48;
/// Keeps the disc clear of the page's inked edge.
constexpr float DiscScale = 0.97F;
constexpr float HubNumberSize = 36;
constexpr float HubNoteSize = 16;

/// The values of "u_items".
enum Shade { Plain, Highlighted };

/// Shades the highlighted cells in pencil, and the current one darker. Its picture is the drawn rings, which a plain
/// copy draws again above it; here only the place of each texel counts.
constexpr std::string_view OverlayShading = R"glsl(
uniform int u_items[81];
uniform int u_cur_x;
uniform int u_cur_y;

const vec4 Highlight = vec4(0.88, 0.88, 0.88, 0.8);
const vec4 CurrentShade = vec4(0.7, 0.7, 0.7, 0.8);

void main() {
    int cell = ringCell(ringPlace(ringOffset(v_texCoord)));
    vec4 color = vec4(0.0);
    if (cell >= 0) {
        if (u_items[cell] == 1)
            color = Highlight;
        if (cell == u_cur_x + 9 * u_cur_y)
            color = CurrentShade;
    }
    fragColor = color;
}
)glsl";

} // namespace

SudokuRingPaper::SudokuRingPaper() : WholeRingBoard(PaperRing, DiscScale) {}

void SudokuRingPaper::drawDisc(Node& disc) {
    _overlay = disc.add<Sprite>(RingPicture);
    _overlay->setPosition(PaperRing.center());
    _overlay->setContentSize(PaperRing.discSize());
    _overlay->setBlend(Blend::Straight);
    // Attached before shadeCells runs below, because that dereferences the overlay's effect.
    shadeRingDisc(*_overlay, PaperRing, OverlayShading);
    _rings = disc.add<Sprite>(RingPicture);
    _rings->setPosition(PaperRing.center());
    _rings->setContentSize(PaperRing.discSize());
    shadeCells();

    const Vec2 hub = PaperRing.center();
    _hubNumber = disc.add<Label>("", FontMgrPaper::NumberFont, HubNumberSize);
    _hubNumber->setPosition(hub + PaperDigits::lift(FontMgrPaper::NumberFont, HubNumberSize));
    // 1 to 3 along the bottom, 7 to 9 along the top.
    for (int index = 0; index < GridSize; ++index) {
        // Turns the index into a column and row from -1 to 1 around the hub's centre. Digit 6 has
        // index 5, which gives {1, 0}: right end of the middle row, 48 * 2 / 7, or about 13.7
        // points, from the centre.
        const Vec2 slot{index % 3 - 1, index / 3 - 1};
        auto* note = disc.add<Label>("", FontMgrPaper::NoteFont, HubNoteSize);
        note->setPosition(hub + slot * (HubSide * 2 / 7) + PaperDigits::lift(FontMgrPaper::NoteFont, HubNoteSize));
        note->setTextColor(palette().input);
        _hubNotes[index] = note;
    }
}

void SudokuRingPaper::shadeCells() {
    if (!_overlay)
        return;
    // Starts as Plain throughout, so a cell without an item stays unshaded. The index x + 9 * y
    // must match the shader's cell numbering: cell {2, 1} is entry 11.
    std::array<int, CellCount> shades{};
    Cell current = NoCell;
    for (const Cell cell : AllCells)
        if (const SudokuRingItemPaper* item = ringItem(cell)) {
            // Three states share one shade. The current cell is passed separately, and the shader
            // tests it last, so its darker shade wins over the highlight.
            const bool highlighted = item->isItemHighLight() || item->isItemSelected() || item->isBlinking();
            shades[cell.x + GridSize * cell.y] = highlighted ? Highlighted : Plain;
            if (item->isCurItem())
                current = cell;
        }
    Effect& effect = *_overlay->getEffect();
    effect.setUniform("u_items", shades);
    effect.setUniform("u_cur_x", current.x);
    effect.setUniform("u_cur_y", current.y);
}

// A null item, or one of another type, fails the cast and empties the number and all nine notes.
void SudokuRingPaper::showHub(const ISudokuItem* item) {
    if (!_hubNumber)
        return;
    const auto* cell = dynamic_cast<const SudokuRingItemPaper*>(item);
    _hubNumber->setText(cell && cell->getNumber() != 0 ? std::to_string(cell->getNumber()) : "");
    if (cell)
        _hubNumber->setTextColor(cell->numberLabel().getTextColor());
    for (int digit = 1; digit <= GridSize; ++digit)
        _hubNotes[digit - 1]->setText(cell && cell->isNoteShow(digit) ? std::to_string(digit) : "");
}

} // namespace tilvaro

/*
 * Draws the paper board: the page, the grid lines, the cells, and the marks for selection,
 * outlines and chains. Except for the page, what is drawn hangs under _grid, which fitGrid scales
 * as a whole, so the code here works in unscaled units taken from coordinate2Pixel. A cell's
 * address is not its position: layout().placeOf turns it into a place on the plane, and the layout
 * may leave holes there. initUI must run first, as it creates _grid, the chains and the mark of
 * the current cell; buildItems then adds the lines and the cells.
 */
#include "PaperUI/SudokuUI/IXSudokuLayer.h"

#include "Core/Looks/ShaderDataMgr.h"
#include "Engine/Rendering/DrawNode.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "PaperUI/Shaders/PaperSprites.h"
#include "PaperUI/SudokuUI/DynamicCircle.h"
#include "PaperUI/SudokuUI/PaperDigits.h"
#include "PaperUI/SudokuUI/Pen.h"
#include "SharedUI/ChainLayer.h"

#include <climits>
#include <map>
#include <set>

namespace tilvaro {

using namespace engine;

namespace {

constexpr const char* FramePicture = "UI/paper/frame.png";
constexpr const char* CellBasePicture = "UI/paper/sudoku-item-base.png";
constexpr const char* NoisePicture = "UI/paper/noise.png";
constexpr const char* BandPicture = "UI/paper/select-items.png";

/// The page lies a little lower than the board, for the second sheet and the shadow below it.
constexpr Vec2 FrameOffset{0, -21.5F};
constexpr float FrameNoise = 0.45F;
// In the cell shader a noise value of 0 darkens the white disc by this quarter, and a value of 1
// leaves it as it is.
constexpr float CellBaseNoise = 0.25F;

constexpr float PencilWidth = 1.2F;
constexpr float InkWidth = 3;
constexpr float PencilWaver = 0.35F;
constexpr float InkWaver = 0.7F;
constexpr float OutlineWaver = 0.6F;

constexpr int BandOpacity = 104;
/// The highlighter's ends keep their shape when a band is stretched.
constexpr Insets BandEnds{24, 0, 24, 0};

constexpr float DashLength = 5;
constexpr float DashGap = 4;
constexpr float DashInset = 5;
constexpr float LightTime = 0.3F;

/// Reads the wash's colour as commands. Red: colour tags along the top, one, two or three. Green: a disc of white
/// paper with grain, of that strength. Blue: the whole cell pink. Opacity: the strength of the wash itself.
constexpr std::string_view CellBaseFragment = R"glsl(
uniform sampler2D u_texture_noise;
uniform float u_noise_texture_width;
uniform float u_noise_texture_height;
uniform float u_my_texture_width;
uniform float u_my_texture_height;
uniform float u_noise_strength;

const vec3 Red = vec3(1.0, 0.3059, 0.2667);
const vec3 Yellow = vec3(0.9961, 0.8196, 0.0118);
const vec3 Green = vec3(0.3216, 0.8039, 0.1529);
const vec3 Paper = vec3(0.98039216);
const vec4 ErrorFill = vec4(0.949, 0.8431, 0.8431, 1.0);
const float TagBand = 0.2;

vec3 tagColor(float tags, float x) {
    if (tags >= 0.3)
        return x < 1.0 / 3.0 ? Red : x < 2.0 / 3.0 ? Yellow : Green;
    if (tags >= 0.2)
        return x < 0.5 ? Red : Yellow;
    return Red;
}

void main() {
    if (v_color.b > 0.0) {
        fragColor = ErrorFill;
        return;
    }
    vec4 c = straight(texel(u_texture, v_texCoord));
    c.a *= v_color.a;
    float disc = v_color.g;
    if (disc > 0.0 && distance(v_texCoord, vec2(0.5)) <= 0.5) {
        vec2 size = vec2(u_noise_texture_width, u_noise_texture_height);
        vec2 at = mod(vec2(u_my_texture_width, u_my_texture_height) * v_texCoord, size) / size;
        float n = straight(textureLod(u_texture_noise, at, 0.0)).r;
        vec3 paper = Paper * (1.0 - (1.0 - n) * u_noise_strength);
        c.rgb = c.a > 0.0 ? mix(c.rgb, paper, disc) : paper;
        c.a = c.a * (1.0 - disc) + disc;
    }
    float tags = v_color.r;
    if (tags >= 0.1 && v_texCoord.y < TagBand) {
        float f = (TagBand - v_texCoord.y) / TagBand;
        c.rgb = c.a > 0.0 ? mix(c.rgb, tagColor(tags, v_texCoord.x), f) : tagColor(tags, v_texCoord.x);
        c.a = mix(c.a, 1.0, f);
    }
    fragColor = c;
}
)glsl";

/// The side of a cell that is walked towards a neighbour, and whether ink or pencil draws it.
enum class Stroke { None, Pencil, Ink };

} // namespace

// The chains and the mark are children of _grid, so they scale with the cells and can use the
// cells' coordinates.
void IXSudokuLayer::initUI() {
    initBackground();
    _grid = add<Node>();
    _chains = _grid->add<ChainLayer>(*this, colors::Red);
    _chains->setZOrder(ChainDepth);
    if (DynamicCircle* circle = DynamicCircle::create()) {
        _grid->addChild(circle, CurrentDepth);
        // placeCurItemMark moves the ring and starts its sweep, but does not itself make it
        // visible.
        circle->setVisible(false);
        // Both branches set the mark, so placeCurItemMark can use it without a check for null.
        _curItemMark = circle;
    } else {
        // Without its picture there is no ring, but the board still works.
        _curItemMark = _grid->add<Node>();
    }
}

void IXSudokuLayer::initBackground() {
    NoiseSprite* frame = NoiseSprite::createSprite(FramePicture);
    // A missing picture leaves the board without its page, and the rest is still built.
    if (!frame)
        return;
    frame->setNoiseStrength(FrameNoise);
    frame->setPosition(getContentSize().center() + FrameOffset);
    // The negative depth keeps the page behind _grid, which is added at the default depth.
    addChild(frame, -1);
    _background = frame;
}

DynamicCircle* IXSudokuLayer::getCurrentCircle() const {
    // Null when the mark is the plain node that initUI uses in place of a missing ring.
    return dynamic_cast<DynamicCircle*>(_curItemMark);
}

bool IXSudokuLayer::buildItems() {
    // With cells already present, a further call skips the building and only runs finishCreation
    // again.
    if (getAllSudokuItem().empty()) {
        fitGrid();
        initSudokuGrid();
        if (!createSudokuItems())
            return false;
    }
    finishCreation();
    return true;
}

// In unscaled units, with one margin on either side of the cells.
Size IXSudokuLayer::planeSize() const {
    return {CellSide * static_cast<float>(layout().width()) + 2 * Margin,
            CellSide * static_cast<float>(layout().height()) + 2 * Margin};
}

void IXSudokuLayer::fitGrid() {
    const Size plane = planeSize();
    // The longer side decides, and the cap of 1 means that a small plane is never enlarged. If
    // BoardSide were 600, a plane of 1200 by 900 would get a scale of 0.5.
    const float scale = std::min(1.F, BoardSide / std::max(plane.width, plane.height));
    _grid->setScale(scale);
    // Half of what the scaled plane leaves free in each direction, which centres it.
    _grid->setPosition((getContentSize() - plane * scale).center());
}

void IXSudokuLayer::initSudokuGrid() {
    auto* lines = make<DrawNode>();
    drawGridLines(*lines, true);
    _grid->addChild(lines, GridDepth);
}

// Decides for each cell side whether it needs ink, pencil or no line, and joins equal neighbouring
// sides into one long stroke, so that the pen's waver runs along the whole line and does not start
// anew at each cell. With `boxes` false, the lines between two cells are all in pencil.
void IXSudokuLayer::drawGridLines(DrawNode& lines, bool boxes) const {
    std::set<Cell> places;
    for (const Cell cell : layout().cells())
        places.insert(layout().placeOf(cell));
    // Assumes that boxes start at multiples of BoxSize on the plane. It is asked only about places
    // that hold a cell, because a division rounds towards zero and -1 would fall into box 0.
    const auto boxOf = [](Cell place) { return Cell{place.x / BoxSize, place.y / BoxSize}; };
    const auto strokeBetween = [&](Cell place, Cell neighbour) {
        const bool inside = places.contains(place);
        const bool beside = places.contains(neighbour);
        // Neither side holds a cell, so the line is interrupted here, as inside a hole.
        if (!inside && !beside)
            return Stroke::None;
        if (inside && beside)
            return boxes && boxOf(place) != boxOf(neighbour) ? Stroke::Ink : Stroke::Pencil;
        // The page's own edge frames the plane, and the holes inside it are framed in ink.
        const bool onEdge = std::min(place.x, neighbour.x) < 0 || std::min(place.y, neighbour.y) < 0 ||
                            std::max(place.x, neighbour.x) >= layout().width() ||
                            std::max(place.y, neighbour.y) >= layout().height();
        return onEdge ? Stroke::Pencil : Stroke::Ink;
    };

    // Each line of the plane, split into runs of one stroke. Pencil goes first, for ink to cross it.
    struct Run {
        Vec2 from;
        Vec2 to;
    };
    std::map<Stroke, std::vector<Run>> runs;
    // Follows each line step by step and stores a run whenever the stroke changes. `sides` names
    // the two places that a step separates, and `point` gives the position of a step on the line.
    const auto walk = [&](int lineCount, int length, auto&& sides, auto&& point) {
        for (int line = 0; line <= lineCount; ++line) {
            Stroke current = Stroke::None;
            int start = 0;
            // The extra step at `length` counts as None and so closes a run that reaches the end.
            // If steps 0 to 5 and 9 to 14 of 15 are in pencil with nothing between, the runs go
            // from 0 to 6 and from 9 to 15.
            for (int step = 0; step <= length; ++step) {
                const Stroke stroke = step < length ? std::apply(strokeBetween, sides(line, step)) : Stroke::None;
                if (stroke == current)
                    continue;
                if (current != Stroke::None)
                    runs[current].push_back({point(line, start), point(line, step)});
                current = stroke;
                start = step;
            }
        }
    };
    const int width = layout().width();
    const int height = layout().height();
    // Horizontal lines: line y separates row y - 1 from row y, so the first and the last line have
    // one side outside the plane.
    walk(
        height, width,
        [](int y, int x) {
            return std::pair{Cell{x, y - 1}, Cell{x, y}};
        },
        [this](int y, int x) {
            return coordinate2Pixel({x, y});
        });
    // Vertical lines, with the roles swapped: the line number is now x, and the steps go along y.
    walk(
        width, height,
        [](int x, int y) {
            return std::pair{Cell{x - 1, y}, Cell{x, y}};
        },
        [this](int x, int y) {
            return coordinate2Pixel({x, y});
        });

    // Indexing the map yields an empty list if no run of that stroke was found.
    for (const Run& run : runs[Stroke::Pencil])
        pen::drawLine(lines, run.from, run.to, PencilWidth, PencilColor, PencilWaver);
    for (const Run& run : runs[Stroke::Ink]) {
        // Ink reaches a little past the corners, as a ruler's line does.
        const Vec2 along = (run.to - run.from).normalized() * (InkWidth / 2);
        // Half of the width of 3 is 1.5 at each end, which fills the notch that would remain where
        // two thick lines meet at a corner.
        pen::drawLine(lines, run.from - along, run.to + along, InkWidth, InkColor, InkWaver);
    }
}

// Created at the first request and shared by the cells after that, so the shader's uniforms are
// set only once.
SpriteBatch* IXSudokuLayer::getItemBaseBatchNode() {
    if (_cellBases)
        return _cellBases;
    _cellBases = make<SpriteBatch>(TextureMgrPaper::getInstance()->getTexture(CellBasePicture));
    _grid->addChild(_cellBases, CellBaseDepth);
    // The shader writes colours that are not multiplied by their opacity, so the batch has to
    // blend them as such.
    _cellBases->setBlend(Blend::Straight);
    Effect* effect = _cellBases->setShader(Shader::get(CellBaseFragment));
    if (Texture* noise = textures::load(NoisePicture)) {
        effect->setTexture("u_texture_noise", noise);
        effect->setUniform("u_noise_texture_width", static_cast<float>(noise->getPixelWidth()));
        effect->setUniform("u_noise_texture_height", static_cast<float>(noise->getPixelHeight()));
    }
    // The shader multiplies texture coordinates from 0 to 1 by this side and wraps the result at
    // the noise picture's size. With a side of 72 and noise 64 wide, the far edge would read
    // column 8.
    effect->setUniform("u_my_texture_width", CellSide);
    effect->setUniform("u_my_texture_height", CellSide);
    effect->setUniform("u_noise_strength", CellBaseNoise);
    return _cellBases;
}

// Needs _digits, which createSudokuItems sets before its loop.
PaperCellBase* IXSudokuLayer::makeItem(Cell /*cell*/) {
    IXSudokuItem* item = IXSudokuItem::createSudokuItem(getSudokuType());
    if (item)
        item->setSudokuNumberBatchNode(_digits);
    return item;
}

bool IXSudokuLayer::createSudokuItems() {
    SpriteBatch* bases = getItemBaseBatchNode();
    // The digits have a batch of their own, apart from the cell bases, because the two use
    // different textures and shaders.
    _digits = _grid->add<SpriteBatch>(PaperDigits::getInstance()->getTexture());
    _digits->setEffect(make<Effect>(ShaderDataMgr::getInstance()->getSudokuNumberProgram()));
    _digits->setZOrder(DigitDepth);
    for (const Cell cell : layout().cells()) {
        PaperCellBase* item = makeItem(cell);
        if (!item)
            return false;
        _grid->addChild(item, CellDepth);
        item->setSudokuItemBaseBatchNode(bases);
        // An item is positioned by its cell's corner, so placeCurItemMark has to add
        // PaperCellBase::Center to reach the middle.
        item->setPosition(boundsOf(cell).origin);
        setSudokuItem(cell, *item);
    }
    return true;
}

// Expects a place on the plane and not a cell's address. A place one past the last is valid too:
// the grid lines use it for their far ends.
Vec2 IXSudokuLayer::coordinate2Pixel(Cell place) const {
    return {Margin + CellSide * static_cast<float>(place.x), Margin + CellSide * static_cast<float>(place.y)};
}

Rect IXSudokuLayer::boundsOf(Cell cell) const {
    // Takes an address, unlike coordinate2Pixel, and converts it first.
    return {coordinate2Pixel(layout().placeOf(cell)), Size{CellSide, CellSide}};
}

// Selection.

void IXSudokuLayer::hideSelection() {
    // The mark of the current cell is not touched here.
    removeBands();
    removeAreaFrame();
}

void IXSudokuLayer::showArea(Cell cell) {
    // Removed before the check, so a cell outside the layout simply clears the bands.
    removeBands();
    if (!layout().contains(cell))
        return;

    // One band along the row and one along the column, each from the first cell of the line to its last, across the
    // grids that the cell belongs to and across any hole between.
    const Cell center = layout().placeOf(cell);
    // Both bands start out as the cell itself, so they are at least one cell long.
    Cell rowFrom = center;
    Cell rowTo = center;
    Cell columnFrom = center;
    Cell columnTo = center;
    // Places are compared and not addresses, so cells of several grids can extend the same line.
    // For a centre at (4, 2) and row cells from x = 0 to 8, rowFrom becomes (0, 2) and rowTo (8,
    // 2).
    for (const Cell address : crossThrough(cell)) {
        const Cell place = layout().placeOf(address);
        if (place.y == center.y) {
            rowFrom.x = std::min(rowFrom.x, place.x);
            rowTo.x = std::max(rowTo.x, place.x);
        }
        if (place.x == center.x) {
            columnFrom.y = std::min(columnFrom.y, place.y);
            columnTo.y = std::max(columnTo.y, place.y);
        }
    }
    // Both ends count, hence the 1: from 0 to 8 makes 9 cells. Places in a hole between them are
    // covered as well.
    addBand(rowFrom, rowTo.x - rowFrom.x + 1, false);
    addBand(columnFrom, columnTo.y - columnFrom.y + 1, true);
}

void IXSudokuLayer::addBand(Cell from, int cells, bool vertical) {
    // The parent node is made once and kept, since removeBands only takes away its children.
    if (!_bands) {
        _bands = make<Node>();
        _grid->addChild(_bands, BandDepth);
    }
    auto* band = _bands->add<NineSlice>(BandPicture, BandEnds);
    const float length = CellSide * static_cast<float>(cells);
    // Always laid out lengthwise, because the picture is horizontal; a column's band gets its
    // direction from the rotation below.
    band->setContentSize({length, CellSide});
    band->setOpacity(BandOpacity);
    const Vec2 corner = coordinate2Pixel(from);
    if (vertical) {
        band->setRotation(90);
        // The rotation turns the band about its middle, so the middle is what is placed: half a
        // cell across and half the length up from the corner of the first cell.
        band->setPosition(corner + Vec2{CellSide / 2, length / 2});
    } else {
        band->setPosition(corner + Vec2{length / 2, CellSide / 2});
    }
}

void IXSudokuLayer::removeBands() {
    if (_bands)
        _bands->removeAllChildren();
}

void IXSudokuLayer::placeCurItemMark(const ISudokuItem& item) {
    // Follows the item's own scale, so the ring keeps fitting a cell that is shown larger or
    // smaller.
    _curItemMark->setScale(item.getScale());
    _curItemMark->setPosition(item.getPosition() + PaperCellBase::Center);
    if (DynamicCircle* circle = getCurrentCircle())
        circle->showAnimation();
}

void IXSudokuLayer::drawAreaFrame(std::span<const Cell> cells, Color color) {
    // At most one area frame exists at a time, and a new one replaces the old.
    removeAreaFrame();
    _areaFrame = createFrameWithSolidLine(cells, 4);
    // The outline is drawn in white, so the node's colour tints it to exactly this colour. The
    // opacity is handed over separately.
    _areaFrame->setColor(color);
    _areaFrame->setOpacity(color.a);
    _grid->addChild(_areaFrame, AreaFrameDepth);
}

void IXSudokuLayer::removeAreaFrame() {
    // The member is cleared before the node is removed, so it does not keep pointing at a node
    // that the removal may destroy.
    if (_areaFrame)
        std::exchange(_areaFrame, nullptr)->removeFromParent();
}

// Outlines.

DrawNode* IXSudokuLayer::createFrameWithSolidLine(std::span<const Cell> cells, float width) const {
    auto* frame = make<DrawNode>();
    drawSolidOutline(*frame, cells, width);
    return frame;
}

void IXSudokuLayer::drawSolidOutline(DrawNode& frame, std::span<const Cell> cells, float width) const {
    // The full cell is used, so a solid outline runs along the grid lines.
    const auto bounds = [this](Cell place) { return Rect{coordinate2Pixel(place), Size{CellSide, CellSide}}; };
    for (const Loop& loop : traceOutline(placesOf(cells), bounds))
        pen::drawLoop(frame, loop, width, colors::White, OutlineWaver);
}

DrawNode* IXSudokuLayer::createFrameWithDashLine(std::span<const Cell> cells, float width,
                                                 std::span<const Rect> keepClear) const {
    auto* frame = make<DrawNode>();
    drawDashedOutline(*frame, cells, width, keepClear);
    return frame;
}

void IXSudokuLayer::drawDashedOutline(DrawNode& frame, std::span<const Cell> cells, float width,
                                      std::span<const Rect> keepClear) const {
    // Each cell is narrowed by DashInset on every side, so the dashes run 5 inside the grid lines
    // and stay apart from a solid outline around the same cells.
    const auto inset = [this](Cell place) {
        return Rect{coordinate2Pixel(place) + Vec2{DashInset, DashInset},
                    Size{CellSide - 2 * DashInset, CellSide - 2 * DashInset}};
    };
    for (const Loop& loop : traceOutline(placesOf(cells), inset))
        pen::drawDashedLoop(frame, loop, width, colors::White, DashLength, DashGap, keepClear);
}

// Turns addresses into places for both kinds of outline and drops cells that the layout does not
// contain. The order is kept.
Region IXSudokuLayer::placesOf(std::span<const Cell> cells) const {
    Region places;
    for (const Cell cell : cells)
        if (layout().contains(cell))
            places.push_back(layout().placeOf(cell));
    return places;
}

void IXSudokuLayer::lightUp(Node& node, Color color) {
    // Stops whatever the node is running, not just an earlier tint, so that two tints cannot pull
    // its colour in different directions.
    node.stopAllActions();
    // A tint that was interrupted halfway goes on from the colour it had reached, and a node that
    // already has the colour gets no action.
    if (node.getColor() != color)
        node.runAction(act::tintTo(LightTime, color));
}

// Chains.

void IXSudokuLayer::drawChain(const ChainLink& link) {
    // The three chain methods rely on _chains, so they may be called only after initUI.
    _chains->drawChain(link);
}

void IXSudokuLayer::drawChains(std::span<const ChainLink> links) {
    _chains->drawChains(links);
}

void IXSudokuLayer::clearDrawChain() {
    _chains->clear();
}

} // namespace tilvaro

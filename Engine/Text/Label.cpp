/*
 * Sets text in lines, finds a font size that fits, and draws the glyphs as textured quads. Setters
 * drop the cached typeset when a value that it depends on changes; the next measurement or drawing
 * builds it again in `typeset`. The paragraph is held in shares of the font size, so zooming
 * leaves the line breaks alone, and `draw` rebuilds the meshes only when the rounded density
 * changes.
 */
#include "Engine/Text/Label.h"

#include "Engine/Rendering/Renderer.h"
#include "Engine/Text/GlyphCache.h"
#include "Engine/Text/Paragraph.h"

namespace engine {
namespace {

constexpr float NaturalLineHeight = 1.25F;
constexpr float ShrinkStep = 0.97F;
constexpr float SmallestShrink = 0.3F;
/// A fitted text keeps to one line down to this share of its size, before it takes more lines.
constexpr float SmallestOnOneLine = 0.85F;
/// How many halvings the search for the width of even lines takes.
constexpr int EvenLineSteps = 10;

/// The nearest of four steps to each doubling, so that a label that zooms needs few sizes of each glyph.
float coarseScale(float scale) {
    // The steps are 1, 1.19, 1.41, 1.68 and 2: a scale of 1.1 gives 4 * log2 = 0.55, rounds to 1
    // and becomes 1.19. The scale must be above 0, which `draw` checks first.
    return std::exp2(std::round(4 * std::log2(scale)) / 4);
}

/// Narrows the lines of a wrapped paragraph as far as it keeps its count of lines, so that they come out of about
/// the same length, and no word is broken that was not.
void evenOut(Paragraph& paragraph, std::u32string_view text, const Font& font, float maxWidth) {
    const std::size_t count = paragraph.lines.size();
    if (count < 2 || maxWidth <= 0)
        return;
    // The search halves the range between this and `maxWidth`. A width of 18 in 3 lines with a
    // limit of 20 starts from 6 and 20 and tries 13 first.
    float narrow = paragraph.width / static_cast<float>(count);
    float wide = maxWidth;
    for (int step = 0; step < EvenLineSteps; ++step) {
        const float width = (narrow + wide) / 2;
        Paragraph tried = breakIntoLines(text, font, width);
        // A width that works becomes the upper bound and its paragraph is kept, so the result is
        // the narrowest one that passed, or the original if none did.
        if (tried.lines.size() <= count && tried.splitsWord <= paragraph.splitsWord) {
            wide = width;
            paragraph = std::move(tried);
        } else {
            narrow = width;
        }
    }
}

/// The share of the free room that lies before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Values 0, 1 and 2 give shares of 0, 0.5 and 1, so the order of the enumerators matters.
    return static_cast<float>(alignment) / 2;
}

} // namespace

// The outcome of one layout. `typeset` fills in the paragraph and the measures, which are in
// points except for the paragraph's; `draw` adds the meshes through `rasterise` once it knows the
// density.
struct Label::Typeset {
    Paragraph paragraph;
    float fontSize = 0;
    float lineHeight = 0;
    float baselineDrop = 0;

    /// The glyphs' quads, one mesh for each page of the atlas, rasterised at this many pixels to a point.
    std::vector<std::pair<Retained<Texture>, Mesh>> meshes;
    // 0 until the first `rasterise`. No density in `draw` equals it, so a new layout gets its
    // meshes there.
    float density = 0;

    Size size() const { return {paragraph.width * fontSize, lineHeight * static_cast<float>(paragraph.lines.size())}; }

    void addGlyph(const Font::Glyph& glyph, Vec2 pen) {
        // The picture is made at the size in pixels, and its area is divided by the density below
        // to come back to points.
        const auto [page, area, textureArea] = glyphPicture(glyph, fontSize * density);
        if (!page)
            return;
        // Only the last mesh is compared, so a text that returns to an earlier page starts another
        // mesh for it.
        if (meshes.empty() || meshes.back().first != page)
            meshes.emplace_back(page, Mesh{});
        Mesh& mesh = meshes.back().second;
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        // The corners run in the order that `addQuad` is given them, with the same corner taken
        // from both areas.
        for (const Vec2 corner : {anchor::BottomLeft, anchor::BottomRight, anchor::TopRight, anchor::TopLeft})
            mesh.vertices.push_back({pen + (area.origin + area.size.at(corner)) / density,
                                     textureArea.origin + textureArea.size.at(corner), colors::White});
        mesh.addQuad(first, first + 1, first + 2, first + 3);
    }

    /// Sets the lines downwards from a first baseline at y = 0, each on a whole row of pixels.
    void rasterise(float pixelsPerPoint, float width, HAlign alignment) {
        density = pixelsPerPoint;
        meshes.clear();
        float baseline = 0;
        for (const Paragraph::Line& line : paragraph.lines) {
            const Vec2 start{(width - line.width * fontSize) * leadingShare(alignment),
                             std::round(baseline * density) / density};
            for (const auto& [glyph, x] : line.glyphs)
                addGlyph(glyph, start + Vec2{x * fontSize, 0});
            // The exact baseline is carried on and only each start is rounded, so errors do not
            // add up: steps of 12.5 at density 1 land on 0, -13 and -25.
            baseline -= lineHeight;
        }
    }
};

Label::Label(std::string text, std::string fontName, float fontSize)
    : _text(std::move(text)), _fontName(std::move(fontName)), _fontSize(fontSize) {
    setAnchor(anchor::Center);
}

Label::~Label() = default;

template <class Value>
void Label::change(Value& member, Value value) {
    redraw::request();
    if (member != value) {
        member = std::move(value);
        // Nothing is laid out here, so several setters in a row cost a single layout.
        _typeset.reset();
    }
}

void Label::setText(std::string text) {
    change(_text, std::move(text));
}

void Label::setFontName(std::string name) {
    change(_fontName, std::move(name));
}

void Label::setFontSize(float size) {
    change(_fontSize, size);
}

void Label::setArea(Size area) {
    change(_area, area);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    // The horizontal alignment is built into the meshes and needs a new typeset; the vertical one
    // is applied when drawing, so a redraw is enough.
    change(_horizontal, horizontal);
    setAndRedraw(_vertical, vertical);
}

void Label::setLineHeight(float height) {
    change(_lineHeight, height);
}

void Label::setShrinkToFit(Size bounds) {
    change(_shrinkBounds, bounds);
    // The two ways of fitting exclude each other: this one leaves the mode of `fitInto`, which in
    // turn clears the bounds set here.
    change(_fitting, false);
}

void Label::fitInto(Size box) {
    change(_area, box);
    change(_shrinkBounds, Size{});
    change(_fitting, true);
}

Label::Typeset& Label::typeset() const {
    if (_typeset)
        return *_typeset;
    _typeset = std::make_unique<Typeset>();
    Typeset& set = *_typeset;
    // An empty typeset has no lines and no size. Going on would divide the width by a font size of
    // 0.
    if (_fontSize <= 0)
        return set;

    const Font& font = Font::get(_fontName);
    const std::u32string text = decodeUtf8(_text);
    const auto layOut = [&](float shrink, float width) {
        set.fontSize = _fontSize * shrink;
        set.lineHeight = _lineHeight > 0 ? _lineHeight * shrink : set.fontSize * NaturalLineHeight;
        set.baselineDrop = font.baselineDrop() * set.fontSize;
        // The width arrives in points and is passed on in shares: 300 at a font size of 20 is 15.
        // 0 stays 0 and sets no limit.
        set.paragraph = breakIntoLines(text, font, width / set.fontSize);
    };
    // A limit of 0 counts as none.
    const auto exceeds = [](float length, float limit) { return limit > 0 && length > limit; };
    const auto within = [&](Size bounds) {
        return !exceeds(set.size().width, bounds.width) && !exceeds(set.size().height, bounds.height);
    };
    if (!_fitting) {
        float shrink = 1;
        // Without bounds one pass is enough. With them the size falls by 3% a time, down to about
        // 0.305 of the original; if that does not fit either, it is kept as it is.
        do {
            layOut(shrink, _area.width);
            shrink *= ShrinkStep;
        } while (shrink > SmallestShrink &&
                 (!within(_shrinkBounds) || (set.paragraph.splitsWord && _shrinkBounds != Size{})));
        return set;
    }

    for (float shrink = 1; shrink >= SmallestOnOneLine; shrink *= ShrinkStep) {
        // A width of 0 keeps the text from wrapping. The sizes tried run from 1 down to 0.97 to
        // the fifth power, about 0.859.
        layOut(shrink, 0);
        if (within(_area))
            return set;
    }
    const auto fitsWrapped = [&](float shrink) {
        // The lambda leaves its last attempt in `set`, so when the loop below stops at a fit, the
        // layout is already in place.
        layOut(shrink, _area.width);
        return within(_area) && !set.paragraph.splitsWord;
    };
    float shrink = 1;
    while (shrink > SmallestFit && !fitsWrapped(shrink))
        shrink = std::max(shrink * ShrinkStep, SmallestFit);
    // The clamp makes this comparison exact. The loop stops on reaching the smallest size without
    // trying it, so it is laid out here, fitting or not.
    if (shrink == SmallestFit)
        layOut(SmallestFit, _area.width);
    // Comes last because it changes only the line breaks: the font size stays and the count of
    // lines does not grow, so the height still fits.
    evenOut(set.paragraph, text, font, _area.width / set.fontSize);
    return set;
}

float Label::getShownFontSize() const {
    return typeset().fontSize;
}

Size Label::getTextSize() const {
    return typeset().size();
}

Rect Label::getTextBox() const {
    const Size box = getContentSize();
    const Size text = getTextSize();
    // Counted upwards from the box's lower edge: a text 40 high in a box of 100 with a share of
    // 0.5 has its top at 70 and its bottom at 30.
    const float top = box.height - (box.height - text.height) * leadingShare(_vertical);
    return {{(box.width - text.width) * leadingShare(_horizontal), top - text.height}, text};
}

std::vector<std::string> Label::getLines() const {
    std::vector<std::string> lines;
    for (const Paragraph::Line& line : typeset().paragraph.lines)
        lines.push_back(encodeUtf8(line.text));
    return lines;
}

int Label::getLineCount() const {
    return static_cast<int>(typeset().paragraph.lines.size());
}

Size Label::getContentSize() const {
    const Size text = getTextSize();
    // A side of the area that is 0 takes the text's own size.
    return {_area.width > 0 ? _area.width : text.width, _area.height > 0 ? _area.height : text.height};
}

void Label::draw(Renderer& renderer, const Transform& toTarget, Color color) {
    Typeset& set = typeset();
    const Size box = getContentSize();
    const float top = box.height - (box.height - set.size().height) * leadingShare(_vertical);
    const float scale = toTarget.xAxis.length();
    // Widened by one font size on each side, because glyphs can reach past their line and the box.
    const Rect ink{-set.fontSize, top - set.size().height - set.fontSize, box.width + 2 * set.fontSize,
                   set.size().height + 2 * set.fontSize};
    if (color.a == 0 || scale <= 0 || set.paragraph.lines.empty() || !renderer.isInView(toTarget, ink))
        return;

    // Pictures are made for the rounded scale and `toTarget` stretches them the rest of the way,
    // so small changes of zoom reuse the meshes.
    if (const float density = renderer.pixelScale() * coarseScale(scale); density != set.density)
        set.rasterise(density, box.width, _horizontal);

    const auto drawAt = [&](Vec2 offset, Color textColor) {
        Transform placed = toTarget;
        // The meshes have their first baseline at y = 0, which belongs below the middle of the
        // first line: a top of 70, a line height of 25 and a drop of 6 put it at 51.5.
        placed.offset = toTarget(offset + Vec2{0, top - set.lineHeight / 2 - set.baselineDrop});
        // For text that is not rotated, the baseline moves to a whole pixel: at 2 pixels to a
        // point, 10.3 becomes 21 / 2 = 10.5.
        if (toTarget.xAxis.y == 0)
            placed.offset.y = std::round(placed.offset.y * renderer.pixelScale()) / renderer.pixelScale();
        for (const auto& [page, mesh] : set.meshes)
            renderer.addMesh({page}, placed, mesh, premultiplied(textColor * color));
    };
    // The shadow uses the same meshes and goes first, so that the text covers it.
    if (_shadow)
        drawAt(_shadow->offset, _shadow->color);
    drawAt({}, _textColor);
}

} // namespace engine

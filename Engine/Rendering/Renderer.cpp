/*
 * Flattens a tree of nodes into one mesh and a list of draw calls, then sends both to OpenGL.
 * `prepare` walks the tree in painting order while the nodes' `draw` methods append triangles;
 * neighbours with the same paint, clip and restlessness share a call. `submit` uploads the mesh
 * and replays the calls, over everything or within given boxes. While a record is set, every
 * appended shape is also noted as a piece, so that frames can be compared and redrawn in part. The
 * walk's clip, level and restless depth are members that `visit` and its helpers share, and the
 * surface set by `prepare` fixes the scale for all later steps.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Rendering/GLCalls.h"
#include "Engine/Rendering/Image.h"

#include <GLES3/gl3.h>

#include <climits>
#include <cstddef>

namespace engine {
namespace {

using gl::applyBlend;
using gl::bufferOffset;
using gl::setScissor;
using gl::toPixel;

/// With this much detail or less, a picture sampled with the standard shader's bias shows no smaller copy of itself:
/// the bias of -0.6 steps it down to the picture itself.
constexpr float PlainDetail = 1.5F;

// Undoes the premultiplication, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. The limit of 255 catches a channel greater than its alpha. At alpha 0 the division is never
// reached.
Color straight(Color color) {
    const auto channel = [alpha = color.a](int value) { return std::min(255, (value * 255 + alpha / 2) / alpha); };
    return color.a == 0 ? colors::Transparent : Color{channel(color.r), channel(color.g), channel(color.b), color.a};
}

} // namespace

Renderer& renderer() {
    static Renderer instance;
    return instance;
}

void Renderer::bind(const Surface& surface, bool forDrawing) {
    // A surface without a texture is the window, whose framebuffer is 0.
    glBindFramebuffer(GL_FRAMEBUFFER, surface.texture ? surface.texture->framebuffer(forDrawing) : 0);
    const Rect& view = surface.viewport;
    glViewport(toPixel(view.minX()), toPixel(view.minY()), toPixel(view.size.width), toPixel(view.size.height));
}

void Renderer::clear(const Surface& surface, Color color) {
    bind(surface, true);
    const Color fill = premultiplied(color);
    const auto share = [](float channel) { return channel / 255; };
    // Clearing heeds the scissor, which `submit` leaves on, but not the viewport: the whole
    // framebuffer is cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(share(fill.r), share(fill.g), share(fill.b), share(fill.a));
    glClearDepthf(1);
    glClearStencil(0);
    // A surface without depth or stencil ignores those bits.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Image Renderer::read(const Surface& surface) {
    bind(surface, false);
    const Rect& view = surface.viewport;
    Image stored(toPixel(view.size.width), toPixel(view.size.height));
    glReadPixels(toPixel(view.minX()), toPixel(view.minY()), stored.width(), stored.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 stored.pixels().data());
    // OpenGL hands over the lowest row first, while an image starts at the top, so of 4 rows, row
    // 0 goes to row 3. The colours are made straight on the way, as an image holds them.
    Image upright(stored.width(), stored.height());
    for (int row = 0; row < stored.height(); ++row)
        for (int column = 0; column < stored.width(); ++column)
            upright.at(column, stored.height() - 1 - row) = straight(stored.at(column, row));
    return upright;
}

void Renderer::render(Node& root, const Transform& toTarget, const Surface& surface) {
    prepare(root, toTarget, surface);
    submit();
}
// Leaves the result in `_mesh` and `_calls`, and the surface in `_surface`, for `submit` to use.
void Renderer::prepare(Node& root, const Transform& toTarget, const Surface& surface) {
    _surface = surface;
    _mesh.clear();
    _calls.clear();
    _lifted = {{&root, toTarget, colors::White, Rect{{}, surface.size}}};
    while (!_lifted.empty()) {
        // The first of several equals is taken, so nodes on the same level are drawn in the order
        // they were lifted. What is lifted during a visit lies above the current level, so the
        // levels never go down.
        const auto lowest =
            std::ranges::min_element(_lifted, {}, [](const Lifted& l) { return l.node->_globalZOrder; });
        // A copy, since the entry is erased, and the visit may add to the list and move its
        // contents.
        const Lifted next = *lowest;
        _lifted.erase(lowest);
        _globalZ = next.node->_globalZOrder;
        _clip = next.clip;
        visit(*next.node, next.toTarget, next.inherited);
    }
}

// Draws the node between its children: those with a negative z order before it, the others after.
// That relies on `_children` being sorted by z order. The clip and restless depth are put back at
// the end, so that siblings do not inherit them.
void Renderer::visit(Node& node, const Transform& toTarget, Color inherited) {
    const Rect outerClip = _clip;
    const int restless = node._restless ? 1 : 0;
    _restlessDepth += restless;
    if (node._clipping)
        _clip = _clip.intersection(toTarget(node.getBounds()));

    // With nothing left of the clip, the whole subtree is skipped, including children that would
    // have been lifted.
    if (!_clip.size.empty()) {
        const Color color = inherited == colors::White ? node._color : node._color * inherited;
        // Colour and opacity pass down separately: with only opacity cascading, a red node of
        // alpha 128 passes on white of alpha 128.
        const Color passed =
            (node._cascadeColor ? color : colors::White).withAlpha(node._cascadeOpacity ? color.a : 255);
        auto child = node._children.begin();
        for (; child != node._children.end() && (*child)->_zOrder < 0; ++child)
            visitChild(**child, toTarget, passed);
        node.draw(*this, toTarget, color);
        for (; child != node._children.end(); ++child)
            visitChild(**child, toTarget, passed);
    }
    _clip = outerClip;
    _restlessDepth -= restless;
}

void Renderer::visitChild(Node& child, const Transform& parentToTarget, Color inherited) {
    if (!child._visible)
        return;
    const Transform toTarget = parentToTarget * child.toParentTransform();
    // Only a strictly higher level defers a child, with the clip and colour it would have had
    // here. A lower one is drawn in place, so a global order cannot sink a child below the level
    // being drawn.
    if (child._globalZOrder > _globalZ)
        _lifted.push_back({&child, toTarget, inherited, _clip});
    else
        visit(child, toTarget, inherited);
}

// Must be called before a shape's vertices and indices are added: it returns the index that the
// first new vertex will get, and a new call starts at the current end of the indices. A call
// stores no end, as it reaches to the start of the next one or to the end of the mesh.
uint32_t Renderer::use(const Paint& paint) {
    const bool restless = _restlessDepth > 0;
    if (_calls.empty() || _calls.back().paint != paint || _calls.back().clip != _clip ||
        _calls.back().restless != restless)
        _calls.push_back({paint, _clip, _mesh.indices.size(), {}, restless});
    return static_cast<uint32_t>(_mesh.vertices.size());
}

// Must be called after the shape is added, with the positions from before, and needs at least one
// vertex. The stamps stay 0 until `finishRecord` fills them.
void Renderer::record(const Paint& paint, uint32_t firstVertex, size_t firstIndex) {
    const auto vertices = std::span(_mesh.vertices).subspan(firstVertex);
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    // Cut to the clip, so that parts of the shape that cannot show do not count as changed pixels.
    const PixelBox pixels = toPixels({low, Size{high.x - low.x, high.y - low.y}}).intersection(toPixels(_clip));
    _recording->pieces.push_back({.texture = paint.texture,
                                  .textureStamp = 0,
                                  .effect = paint.effect,
                                  .effectStamp = 0,
                                  .blend = static_cast<int>(paint.blend),
                                  .clip = _clip,
                                  .firstVertex = firstVertex,
                                  .vertexCount = static_cast<uint32_t>(vertices.size()),
                                  .firstIndex = static_cast<uint32_t>(firstIndex),
                                  .indexCount = static_cast<uint32_t>(_mesh.indices.size() - firstIndex),
                                  .pixels = pixels,
                                  .restless = _restlessDepth > 0});
    _calls.back().pixels = _calls.back().pixels.merged(pixels);
}

// Completes the pieces once the walk is over. All effects' textures go into one flat list, of
// which each piece keeps a start and a count: after an effect with 2 textures, the next with 3 has
// start 2 and count 3.
void Renderer::finishRecord(FrameRecord& record) {
    // Only now, as drawing texts may have added glyphs to the pictures of earlier pieces.
    for (FrameRecord::Piece& piece : record.pieces) {
        piece.textureStamp = piece.texture ? piece.texture->stamp() : 0;
        if (!piece.effect)
            continue;
        piece.effectStamp = piece.effect->stamp();
        piece.firstSampler = static_cast<uint32_t>(record.samplers.size());
        piece.effect->forEachTexture(
            [&record](const Texture& texture) { record.samplers.emplace_back(&texture, texture.stamp()); });
        piece.samplerCount = static_cast<uint32_t>(record.samplers.size()) - piece.firstSampler;
    }
    // Swapped rather than copied, so from here on `_calls` refers to indices in the record's mesh,
    // and that is the mesh to submit. The hashes come last, when mesh and stamps are in place.
    std::swap(record.mesh, _mesh);
    record.computeHashes();
}

// Errs on the large side, unlike `clipPixels`: edges at 10.2 and 20.5 give 9 to 22. A box too
// small would leave stale pixels at a shape's rim.
PixelBox Renderer::toPixels(const Rect& area) const {
    // A pixel more on each side than the edges touch, for whatever rounding the rasteriser does.
    const Rect& view = _surface.viewport;
    const Vec2 scale{view.size.width / _surface.size.width, view.size.height / _surface.size.height};
    const Rect pixels = Transform{{scale.x, 0}, {0, scale.y}, view.origin}(area);
    return {static_cast<int>(std::floor(pixels.minX())) - 1, static_cast<int>(std::floor(pixels.minY())) - 1,
            static_cast<int>(std::ceil(pixels.maxX())) + 1, static_cast<int>(std::ceil(pixels.maxY())) + 1};
}

void Renderer::addQuad(const Paint& paint, const Transform& toTarget, const Rect& area, const Rect& textureArea,
                       Color color) {
    // Tested before `use`, so that a quad out of view leaves no empty call behind.
    if (!isInView(toTarget, area))
        return;
    const uint32_t first = use(paint);
    const size_t firstIndex = _mesh.indices.size();
    // In order around the quad, as `Mesh::addQuad` expects.
    for (const Vec2 corner : {anchor::BottomLeft, anchor::BottomRight, anchor::TopRight, anchor::TopLeft})
        _mesh.vertices.push_back(
            {toTarget(area.origin + area.size.at(corner)), textureArea.origin + textureArea.size.at(corner), color});
    _mesh.addQuad(first, first + 1, first + 2, first + 3);
    if (_recording)
        record(paint, first, firstIndex);
}

void Renderer::addMesh(const Paint& paint, const Transform& toTarget, const Mesh& mesh, Color tint) {
    if (mesh.indices.empty())
        return;
    const uint32_t first = use(paint);
    const size_t firstIndex = _mesh.indices.size();
    const bool tinted = tint != colors::White;
    for (const Vertex& vertex : mesh.vertices)
        _mesh.vertices.push_back(
            {toTarget(vertex.position), vertex.texCoord, tinted ? vertex.color * tint : vertex.color});
    // The mesh counts its vertices from 0, so they are shifted: with 100 vertices already there,
    // index 2 becomes 102.
    for (const uint32_t index : mesh.indices)
        _mesh.indices.push_back(first + index);
    if (_recording)
        record(paint, first, firstIndex);
}

void Renderer::fill(const Transform& toTarget, const Rect& area, Color color) {
    // The empty texture area puts all four corners at one point of the white texture, so only the
    // vertex colour shows.
    if (color.a != 0)
        addQuad({textures::white()}, toTarget, area, {}, premultiplied(color));
}

void Renderer::upload(const Mesh& mesh) {
    // Set up on first use, when there is a context to make the objects in. The buffers are not
    // bound again afterwards: later uploads go to whichever are bound, so code that binds others
    // must restore these.
    if (!_standardEffect) {
        _standardEffect = make<Effect>(Shader::standard());
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, texCoord)));
        // Normalised, so that the shader sees 0 to 255 as 0 to 1.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
        for (const GLuint attribute : {0U, 1U, 2U})
            glEnableVertexAttribArray(attribute);
        glEnable(GL_BLEND);
        glGenSamplers(1, &_plainSampler);
        glSamplerParameteri(_plainSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(_plainSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(_plainSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(_plainSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    const auto send = [](GLenum buffer, const auto& items) {
        // Replaces the whole store each time, so that earlier draws can still finish with the old
        // one.
        glBufferData(buffer, std::ssize(std::as_bytes(std::span(items))), items.data(), GL_STREAM_DRAW);
    };
    send(GL_ARRAY_BUFFER, mesh.vertices);
    send(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
}

// Whether the call can do without smaller copies of its texture, and so with the plain sampler. A
// single triangle with too much detail decides against it. Effects of their own are left out, as
// they may sample in another way.
bool Renderer::looksSameUnfiltered(const DrawCall& call, const Mesh& mesh, size_t endIndex) const {
    const Texture& texture = *call.paint.texture;
    if (call.paint.effect || !texture.isMipmapped())
        return false;
    // How many texels a step of one pixel crosses, along each axis of the screen, in each triangle. Their sum over
    // both axes of the texture is at least what any rasteriser takes for the detail.
    const Vec2 texels{texture.getPixelWidth(), texture.getPixelHeight()};
    const float scale = pixelScale();
    for (size_t i = call.firstIndex; i + 3 <= endIndex; i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec2 p1 = (b.position - a.position) * scale;
        const Vec2 p2 = (c.position - a.position) * scale;
        // Twice the triangle's signed area. A mirrored triangle makes it negative, which the
        // absolute values below make harmless.
        const float determinant = p1.cross(p2);
        if (determinant == 0)
            continue; // It covers no pixel.
        const auto toTexels = [&texels](Vec2 t) { return Vec2{t.x * texels.x, t.y * texels.y}; };
        const Vec2 t1 = toTexels(b.texCoord - a.texCoord);
        const Vec2 t2 = toTexels(c.texCoord - a.texCoord);
        // The texels for a step along x, and along y: (t1 p2.y - t2 p1.y, ...) / det and (t2 p1.x - t1 p2.x) / det.
        const Vec2 alongX = (t1 * p2.y - t2 * p1.y) / determinant;
        const Vec2 alongY = (t2 * p1.x - t1 * p2.x) / determinant;
        const float detail = std::max(std::abs(alongX.x) + std::abs(alongX.y), std::abs(alongY.x) + std::abs(alongY.y));
        // A picture 200 texels wide drawn over 100 pixels has a detail of 2 and needs its smaller
        // copies; over 160 pixels it has 1.25 and does not. The base-2 logarithm of 1.5 is about
        // 0.585, just within the bias.
        if (detail > PlainDetail)
            return false;
    }
    return true;
}

// Rounds to the nearest pixel, so that two clips with a common edge meet there without a gap or an
// overlap.
PixelBox Renderer::clipPixels(const Rect& clip) const {
    const Rect& view = _surface.viewport;
    const Vec2 scale{view.size.width / _surface.size.width, view.size.height / _surface.size.height};
    const Rect pixels = Transform{{scale.x, 0}, {0, scale.y}, view.origin}(clip);
    return {toPixel(pixels.minX()), toPixel(pixels.minY()), toPixel(pixels.maxX()), toPixel(pixels.maxY())};
}

void Renderer::submit() {
    if (_calls.empty())
        return;
    bind(_surface, true);
    upload(_mesh);
    submit(_mesh, {}, 0, _calls.size(), {});
}

// Draws the calls from `firstCall` up to but not including `endCall`. The surface must be bound
// and this same `mesh` uploaded. No boxes means everywhere; no pieces means that calls are drawn
// whole. Boxes need recorded calls, since only `record` fills in a call's `pixels`.
void Renderer::submit(const Mesh& mesh, std::span<const PixelBox> boxes, size_t firstCall, size_t endCall,
                      std::span<const FrameRecord::Piece> pieces) {
    if (firstCall >= endCall)
        return;
    glEnable(GL_SCISSOR_TEST);

    // Maps 0 to the surface's size onto OpenGL's -1 to 1: at a width of 800, x = 400 lands on 0.
    const Transform projection{{2 / _surface.size.width, 0}, {0, 2 / _surface.size.height}, {-1, -1}};
    const Effect* applied = nullptr;
    bool plain = false;
    // Matches `plain` being false, so that the sampler is touched below only when it must change.
    glBindSampler(0, 0);
    // Half the limits, so that the box's width, 2147483647, still fits an `int`.
    const PixelBox everywhere{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    const std::span<const PixelBox> areas = boxes.empty() ? std::span(&everywhere, 1) : boxes;
    for (size_t i = firstCall; i < endCall; ++i) {
        const DrawCall& call = _calls[i];
        // Looks at all calls rather than stopping at `endCall`, as the last call drawn may have a
        // successor outside the range.
        const size_t end = i + 1 < _calls.size() ? _calls[i + 1].firstIndex : mesh.indices.size();
        const bool shown = boxes.empty() || std::ranges::any_of(areas, [&call](const PixelBox& box) {
                               return !call.pixels.intersection(box).empty();
                           });
        if (!shown)
            continue;
        const Effect* effect = call.paint.effect ? call.paint.effect : _standardEffect.get();
        if (std::exchange(applied, effect) != effect)
            effect->apply(projection);
        call.paint.texture->bind(0);
        if (const bool unfiltered = looksSameUnfiltered(call, mesh, end);
            std::exchange(plain, unfiltered) != unfiltered)
            glBindSampler(0, unfiltered ? _plainSampler : 0);
        applyBlend(call.paint.blend);
        const PixelBox clip = clipPixels(call.clip);
        for (const PixelBox& area : areas) {
            const PixelBox scissor = clip.intersection(area);
            if (scissor.empty() || (!boxes.empty() && call.pixels.intersection(area).empty()))
                continue;
            setScissor(scissor);
            if (pieces.empty())
                drawTriangles(call.firstIndex, end);
            else
                drawPiecesWithin(pieces, call.firstIndex, end, scissor);
        }
    }
    // A bound sampler overrides the settings of any texture on that unit, so it must not stay for
    // later drawing.
    if (plain)
        glBindSampler(0, 0);
}

void Renderer::drawPiecesWithin(std::span<const FrameRecord::Piece> pieces, size_t firstIndex, size_t endIndex,
                                const PixelBox& box) {
    // Only the runs of the pieces that reach into the box, so that a box does not take all of a long call's triangles
    // through the pipeline.
    const auto within = [&](auto piece) {
        return piece != pieces.end() && piece->firstIndex < endIndex && !piece->pixels.intersection(box).empty();
    };
    // A binary search, which needs the pieces sorted by their first index; `record` adds them in
    // that order.
    auto piece = std::ranges::lower_bound(pieces, firstIndex, {}, &FrameRecord::Piece::firstIndex);
    while (piece != pieces.end() && piece->firstIndex < endIndex) {
        if (!within(piece)) {
            ++piece;
            continue;
        }
        // Neighbouring pieces that reach into the box go out as one draw: if pieces start at 0, 6,
        // 12 and 18 and the middle two are within, indices 6 to 18 are drawn at once.
        const size_t first = piece->firstIndex;
        while (within(piece))
            ++piece;
        drawTriangles(first, piece != pieces.end() && piece->firstIndex < endIndex ? piece->firstIndex : endIndex);
    }
}

void Renderer::drawTriangles(size_t firstIndex, size_t endIndex) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(endIndex - firstIndex), GL_UNSIGNED_INT,
                   bufferOffset(firstIndex * sizeof(uint32_t)));
    ++_frameDraws;
}

} // namespace engine

#include "Engine/Rendering/Renderer.h"

#include "Engine/Rendering/Image.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {
namespace {

int toPixel(float value) {
    return static_cast<int>(std::lround(value));
}

/// OpenGL takes offsets into a buffer in the shape of pointers.
const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void applyBlend(Blend blend) {
    switch (blend) {
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Straight:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive: glBlendFunc(GL_ONE, GL_ONE); break;
    case Blend::Replace: glBlendFunc(GL_ONE, GL_ZERO); break;
    }
}

Color straight(Color color) {
    const auto channel = [alpha = color.a](int value) { return std::min(255, (value * 255 + alpha / 2) / alpha); };
    return color.a == 0 ? colors::Transparent : Color{channel(color.r), channel(color.g), channel(color.b), color.a};
}

} // namespace

Renderer& renderer() {
    static Renderer instance;
    return instance;
}

void Renderer::bind(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.texture ? surface.texture->framebuffer() : 0);
    const Rect& view = surface.viewport;
    glViewport(toPixel(view.minX()), toPixel(view.minY()), toPixel(view.size.width), toPixel(view.size.height));
}

void Renderer::clear(const Surface& surface, Color color) {
    bind(surface);
    const Color fill = premultiplied(color);
    const auto share = [](float channel) { return channel / 255; };
    glDisable(GL_SCISSOR_TEST);
    glClearColor(share(fill.r), share(fill.g), share(fill.b), share(fill.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

Image Renderer::read(const Surface& surface) {
    bind(surface);
    const Rect& view = surface.viewport;
    Image stored(toPixel(view.size.width), toPixel(view.size.height));
    glReadPixels(toPixel(view.minX()), toPixel(view.minY()), stored.width(), stored.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 stored.pixels().data());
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

void Renderer::prepare(Node& root, const Transform& toTarget, const Surface& surface) {
    _surface = surface;
    _mesh.clear();
    _calls.clear();
    _lifted = {{&root, toTarget, colors::White, Rect{{}, surface.size}}};
    while (!_lifted.empty()) {
        const auto lowest =
            std::ranges::min_element(_lifted, {}, [](const Lifted& l) { return l.node->_globalZOrder; });
        const Lifted next = *lowest;
        _lifted.erase(lowest);
        _globalZ = next.node->_globalZOrder;
        _clip = next.clip;
        visit(*next.node, next.toTarget, next.inherited);
    }
}

void Renderer::visit(Node& node, const Transform& toTarget, Color inherited) {
    const Rect outerClip = _clip;
    if (node._clipping)
        _clip = _clip.intersection(toTarget(node.getBounds()));

    if (!_clip.size.empty()) {
        const Color color = inherited == colors::White ? node._color : node._color * inherited;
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
}

void Renderer::visitChild(Node& child, const Transform& parentToTarget, Color inherited) {
    if (!child._visible)
        return;
    const Transform toTarget = parentToTarget * child.toParentTransform();
    if (child._globalZOrder > _globalZ)
        _lifted.push_back({&child, toTarget, inherited, _clip});
    else
        visit(child, toTarget, inherited);
}

uint32_t Renderer::use(const Paint& paint) {
    if (_calls.empty() || _calls.back().paint != paint || _calls.back().clip != _clip)
        _calls.push_back({paint, _clip, _mesh.indices.size()});
    return static_cast<uint32_t>(_mesh.vertices.size());
}

void Renderer::addQuad(const Paint& paint, const Transform& toTarget, const Rect& area, const Rect& textureArea,
                       Color color) {
    if (!isInView(toTarget, area))
        return;
    const uint32_t first = use(paint);
    for (const Vec2 corner : {anchor::BottomLeft, anchor::BottomRight, anchor::TopRight, anchor::TopLeft})
        _mesh.vertices.push_back(
            {toTarget(area.origin + area.size.at(corner)), textureArea.origin + textureArea.size.at(corner), color});
    _mesh.addQuad(first, first + 1, first + 2, first + 3);
}

void Renderer::addMesh(const Paint& paint, const Transform& toTarget, const Mesh& mesh, Color tint) {
    if (mesh.indices.empty())
        return;
    const uint32_t first = use(paint);
    const bool tinted = tint != colors::White;
    for (const Vertex& vertex : mesh.vertices)
        _mesh.vertices.push_back(
            {toTarget(vertex.position), vertex.texCoord, tinted ? vertex.color * tint : vertex.color});
    for (const uint32_t index : mesh.indices)
        _mesh.indices.push_back(first + index);
}

void Renderer::fill(const Transform& toTarget, const Rect& area, Color color) {
    if (color.a != 0)
        addQuad({textures::white()}, toTarget, area, {}, premultiplied(color));
}

void Renderer::upload() {
    if (!_standardEffect) {
        _standardEffect = make<Effect>(Shader::standard());
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, texCoord)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
        for (const GLuint attribute : {0U, 1U, 2U})
            glEnableVertexAttribArray(attribute);
        glEnable(GL_BLEND);
    }
    const auto send = [](GLenum buffer, const auto& items) {
        glBufferData(buffer, std::ssize(std::as_bytes(std::span(items))), items.data(), GL_STREAM_DRAW);
    };
    send(GL_ARRAY_BUFFER, _mesh.vertices);
    send(GL_ELEMENT_ARRAY_BUFFER, _mesh.indices);
}

void Renderer::scissor(const Rect& clip) const {
    const Rect& view = _surface.viewport;
    const Vec2 scale{view.size.width / _surface.size.width, view.size.height / _surface.size.height};
    const Rect pixels = Transform{{scale.x, 0}, {0, scale.y}, view.origin}(clip);
    const int left = toPixel(pixels.minX());
    const int bottom = toPixel(pixels.minY());
    glScissor(left, bottom, toPixel(pixels.maxX()) - left, toPixel(pixels.maxY()) - bottom);
}

void Renderer::submit() {
    if (_calls.empty())
        return;
    upload();
    bind(_surface);
    glEnable(GL_SCISSOR_TEST);

    const Transform projection{{2 / _surface.size.width, 0}, {0, 2 / _surface.size.height}, {-1, -1}};
    const Effect* applied = nullptr;
    for (size_t i = 0; i < _calls.size(); ++i) {
        const auto& [paint, clip, firstIndex] = _calls[i];
        const size_t end = i + 1 < _calls.size() ? _calls[i + 1].firstIndex : _mesh.indices.size();
        const Effect* effect = paint.effect ? paint.effect : _standardEffect.get();
        if (std::exchange(applied, effect) != effect)
            effect->apply(projection);
        paint.texture->bind(0);
        applyBlend(paint.blend);
        scissor(clip);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - firstIndex), GL_UNSIGNED_INT,
                       bufferOffset(firstIndex * sizeof(uint32_t)));
    }
}

} // namespace engine

#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <vector>

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color color;
};

/// Indexed triangles.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Two triangles between four vertices, given in order around the quad.
    void addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }

    void clear() {
        vertices.clear();
        indices.clear();
    }
};

constexpr Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a};
}

} // namespace engine

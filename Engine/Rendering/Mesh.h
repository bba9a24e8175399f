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

    void clear() {
        vertices.clear();
        indices.clear();
    }
};

constexpr Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a};
}

} // namespace engine

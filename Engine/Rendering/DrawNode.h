#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// Draws shapes with smooth edges, in its own coordinates and in one draw call. Its tint and opacity apply to all.
class DrawNode : public Node {
public:
    void drawDot(Vec2 center, float radius, Color color);
    /// A line with round ends, twice `radius` thick.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    /// A line with flat ends.
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    void drawSolidRect(const Rect& rect, Color color, float cornerRadius = 0);
    /// The polygon must be convex.
    void drawSolidPolygon(std::span<const Vec2> corners, Color color);
    /// A line along the points with mitred corners, which does not overlap itself there.
    void drawPolyline(std::span<const Vec2> points, bool closed, float width, Color color);
    void drawCircle(Vec2 center, float radius, float width, Color color);
    void clear();

    /// With `Blend::Replace` the shapes overwrite what lies below, as an eraser needs.
    void setBlend(Blend blend);

protected:
    void draw(Renderer& renderer, const Transform& toTarget, Color color) override;

private:
    struct Shape {
        enum class Kind { Filled, OpenLine, ClosedLine } kind;
        std::vector<Vec2> points;
        float width; ///< Of the line, or of a filled shape's narrowest side.
        Color color;
    };

    void addShape(Shape shape);
    void tessellate(const Shape& shape);

    std::vector<Shape> _shapes;
    Blend _blend = Blend::Premultiplied;

    // Edges fade over one pixel, so the mesh holds for one scale only.
    Mesh _mesh;
    size_t _meshedShapes = 0;
    float _meshPixel = -1; ///< The size of that pixel; negative when the mesh is out of date.
};

} // namespace engine

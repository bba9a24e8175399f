#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class DrawNode;
class Effect;
class Node;
class TexturedNode;
} // namespace engine

namespace tilvaro {

/// Small helpers that every screen shares: texts, colours, nodes and plane geometry.
class CommonFunc {
public:
    // Texts.

    /// Replaces the first `pattern`. Without one the result is empty, not the unchanged text.
    static std::string replaceString(std::string text, std::string_view pattern, std::string_view replacement);

    static const std::string& getEmptyString();

    /// As in "01:02:03".
    static std::string formatTime(std::int64_t seconds);

    /// As in "1,234,567". A score above 999,999,999 is first lowered to that.
    static std::string formatScore(std::int64_t& score);

    /// The MD5 digest in lower-case hexadecimal. Not for anything that needs security.
    static std::string md5String(std::string_view text);

    /// The game never goes online, so the answer is always empty.
    static std::string httpGet(std::string_view /*url*/) { return {}; }

    // Numbers and chance.

    static bool getBoolProbability(int percent);
    static engine::Vec2 coordinate2Pixel(int x, int y, engine::Size cell) { return {x * cell.width, y * cell.height}; }

    /// The cell that holds the point, in whole numbers.
    static engine::Vec2 pixel2Coordinate(engine::Vec2 point, engine::Size cell);

    // Colours.

    struct Hsv {
        float hue = 0;        ///< degrees
        float saturation = 0; ///< 0..1
        float value = 0;      ///< 0..1
    };

    /// Takes any hue. The colour is opaque.
    static engine::Color hsv_to_rgb(Hsv hsv);
    static Hsv rgb_to_hsv(engine::Color color);

    // Nodes.

    /// Gives the sprite an effect of its own with this fragment shader, and returns it for setting uniforms.
    static engine::Effect* installSpriteShaderWithString(engine::TexturedNode* sprite, std::string_view fragmentSource);

    /// The same with sources from files.
    static engine::Effect* installSpriteShader(engine::TexturedNode* sprite, const std::string& fragmentFile);
    static engine::Effect* installSpriteShader(engine::TexturedNode* sprite, const std::string& vertexFile,
                                               const std::string& fragmentFile);

    /// Slides a page from beside the screen to the origin, then calls `done`.
    static void moveInLayer(engine::Node* page, bool fromLeft, std::function<void(engine::Node*)> done);

    /// Slides a page aside by the width of the screen, then calls `done`.
    static void moveOutLayer(engine::Node* page, bool toRight, std::function<void(engine::Node*)> done);

    /// A wall of nested squares, like the unlit screen of a hand-held game.
    static engine::DrawNode* createBlockBackground(engine::Size block, int columns, int rows);

    // Geometry, with y up and angles in degrees.

    /// The points where a * x + b * y + c = 0.
    struct Line {
        float a = 0;
        float b = 0;
        float c = 0;

        bool operator==(const Line&) const = default;
    };

    /// As seen when going from a segment's first point to its second.
    enum class Side { Right = 0, Left = 1 };

    using Polyline = std::vector<engine::Vec2>;

    static float getDistance(engine::Vec2 from, engine::Vec2 to) { return from.distance(to); }

    /// The direction counter-clockwise from the x axis, above 0 and up to 360: straight right is 360, and no
    /// direction at all is 270.
    static float getAngleOfPoints(engine::Vec2 from, engine::Vec2 to);

    /// The angle at `corner`, 0..180.
    static float getAngleOfLineSegment(engine::Vec2 first, engine::Vec2 corner, engine::Vec2 last);

    /// The two angles at which the lines cross, the smaller first.
    static std::pair<float, float> getAngleOfLines(Line first, Line second);

    /// The slope as an angle, -90..90.
    static float getLineAngleX(Line line);

    static bool isAcuteAngle(engine::Vec2 corner, engine::Vec2 first, engine::Vec2 second);
    static float getPoint2LineDistance(engine::Vec2 point, Line line);
    static Line getLine(engine::Vec2 first, engine::Vec2 second);

    /// The perpendicular through a point.
    static Line getVerticalLine(Line line, engine::Vec2 through);

    /// The two parallels, that with the smaller c first.
    static std::pair<Line, Line> moveLine2Distance(Line line, float distance);

    /// Nothing for parallel lines.
    static std::optional<engine::Vec2> getIntersectionPoint(Line first, Line second);

    /// The parallel on one side of a segment.
    static Line getSingleLine(engine::Vec2 from, engine::Vec2 to, float distance, Side side);

    /// The two points at `distance` from `point`, at right angles to the line: the right one, or else the upper, first.
    static std::pair<engine::Vec2, engine::Vec2> getPoints2LineInDistance(Line line, float distance,
                                                                          engine::Vec2 point);

    /// `point` moved to one side, at right angles to a segment.
    static engine::Vec2 getSinglePoint(engine::Vec2 from, engine::Vec2 to, float distance, engine::Vec2 point,
                                       Side side);

    /// The point `length` beyond the end of a segment.
    static engine::Vec2 getExtensioncord(engine::Vec2 from, engine::Vec2 to, float length);

    /// The point at `t` (0..1) of the curve of two to four control points, cut to whole numbers.
    static engine::Vec2 BezierPoint(std::initializer_list<engine::Vec2> controls, double t);

    /// Replaces each corner by a curve of eleven points. Empty for fewer than three points.
    static Polyline poly2RoundCorner(std::span<const engine::Vec2> points, float radius);

    /// About two points to a unit along each segment, but for one that leads back to the first point.
    static Polyline poly2Points(std::span<const engine::Vec2> points);

    /// The same with each corner made an arc of 1.8 times `radius`. Empty for fewer than three points.
    static Polyline poly2Points2(std::span<const engine::Vec2> points, float radius);

    /// The polyline moved to one side, with sharp corners. Empty for fewer than two points.
    static Polyline movePolygon2Distance(std::span<const engine::Vec2> points, float distance, Side side);
};

/// Collects a download piece by piece, in the shape that download libraries call.
std::size_t WriteCallback(const void* data, std::size_t size, std::size_t count, std::string* out);

} // namespace tilvaro

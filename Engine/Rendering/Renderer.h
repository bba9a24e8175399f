#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// Where a pass draws.
struct Surface {
    Texture* texture = nullptr; ///< Null for the window.
    Rect viewport;              ///< In pixels.
    Size size;                  ///< The points that fill the viewport.
};

/// What triangles are drawn with. Consecutive triangles of equal paint share a draw call.
struct Paint {
    Texture* texture = nullptr;
    Effect* effect = nullptr;
    Blend blend = Blend::Premultiplied;

    bool operator==(const Paint&) const = default;
};

/// Turns a tree of nodes into one mesh and a short list of draw calls, and hands both to OpenGL.
class Renderer {
public:
    static void clear(const Surface& surface, Color color);
    /// The pixels of the surface's viewport, upright.
    static Image read(const Surface& surface);

    /// Draws `root`, hidden or not, with `toTarget` in place of its own placement.
    void render(Node& root, const Transform& toTarget, const Surface& surface);
    /// The two halves of `render`: the first makes no OpenGL call for nodes that have been drawn before.
    void prepare(Node& root, const Transform& toTarget, const Surface& surface);
    void submit();
    /// Of the latest pass.
    int drawCallCount() const { return static_cast<int>(_calls.size()); }

    // For `Node::draw`.

    /// `textureArea` runs from the texture coordinate of the quad's lower-left corner to that of its upper-right one.
    void addQuad(const Paint& paint, const Transform& toTarget, const Rect& area, const Rect& textureArea, Color color);
    /// The mesh's colours are multiplied by `tint`.
    void addMesh(const Paint& paint, const Transform& toTarget, const Mesh& mesh, Color tint);
    void fill(const Transform& toTarget, const Rect& area, Color color);

    /// Whether anything of the area could be seen.
    bool isInView(const Transform& toTarget, const Rect& area) const { return toTarget(area).intersects(_clip); }
    /// The surface's pixels to a point of the target.
    float pixelScale() const { return _surface.viewport.size.height / _surface.size.height; }

private:
    struct DrawCall {
        Paint paint;
        Rect clip;
        size_t firstIndex;
    };

    /// A node that waits for its global z-order, with what its parent passed down.
    struct Lifted {
        Node* node;
        Transform toTarget;
        Color inherited;
        Rect clip;
    };

    static void bind(const Surface& surface);
    void visit(Node& node, const Transform& toTarget, Color inherited);
    void visitChild(Node& child, const Transform& parentToTarget, Color inherited);
    /// Returns the index that the next vertex will have.
    uint32_t use(const Paint& paint);
    void upload();
    void scissor(const Rect& clip) const;

    Surface _surface;
    Rect _clip;
    float _globalZ = 0;
    std::vector<Lifted> _lifted;
    Mesh _mesh;
    std::vector<DrawCall> _calls;

    Retained<Effect> _standardEffect;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
};

/// The renderer of the program's one OpenGL context.
Renderer& renderer();

} // namespace engine

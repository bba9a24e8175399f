#pragma once

#include "Engine/Rendering/Damage.h"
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
    /// Draws a frame of the window, `pixels` in size, into a copy of it that the renderer keeps, then copies that to
    /// the window. It draws only where the frame differs from the one before, and returns whether it drew anything.
    bool renderFrame(Node* root, const Transform& toTarget, const Surface& window, Size pixels, Color clearColor);
    /// Has the next `renderFrame` draw everything, as after the window lost what it showed.
    void forgetFrame() { _framePixels = {}; }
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
        PixelBox pixels; ///< What its pieces may cover; only kept while a frame is recorded.
    };

    /// A node that waits for its global z-order, with what its parent passed down.
    struct Lifted {
        Node* node;
        Transform toTarget;
        Color inherited;
        Rect clip;
    };

    static void bind(const Surface& surface, bool forDrawing);
    void visit(Node& node, const Transform& toTarget, Color inherited);
    void visitChild(Node& child, const Transform& parentToTarget, Color inherited);
    /// Returns the index that the next vertex will have.
    uint32_t use(const Paint& paint);
    void record(const Paint& paint, uint32_t firstVertex, size_t firstIndex);
    void finishRecord();
    /// Draws the calls, only within `boxes` if there are any.
    void submit(const Mesh& mesh, std::span<const PixelBox> boxes);
    void upload(const Mesh& mesh);
    PixelBox toPixels(const Rect& area) const;
    /// The pixels that the scissor leaves of a clip.
    PixelBox clipPixels(const Rect& clip) const;
    /// Whether sampling the call's texture plainly shows the same as sampling its smaller copies would.
    bool looksSameUnfiltered(const DrawCall& call, const Mesh& mesh, size_t endIndex) const;
    void bindFrameCopy(Size pixels);

    Surface _surface;
    Rect _clip;
    float _globalZ = 0;
    std::vector<Lifted> _lifted;
    Mesh _mesh;
    std::vector<DrawCall> _calls;

    Retained<Effect> _standardEffect;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _plainSampler = 0;

    // The window's frames.
    bool _recording = false;
    FrameRecord _record;
    FrameRecord _previous;
    Color _previousClear;
    Rect _previousViewport;
    Size _previousSize;
    unsigned _frameBuffer = 0;
    unsigned _frameColor = 0;
    Size _framePixels; ///< Of the copy, which is empty while it holds nothing of use.
};

/// The renderer of the program's one OpenGL context.
Renderer& renderer();

} // namespace engine

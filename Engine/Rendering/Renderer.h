#pragma once

#include "Engine/Rendering/FrameHistory.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/Node.h"

#include <optional>
#include <span>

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
    /// Draws a frame of the window, `pixels` in size, only where it differs from the one before: straight into a window
    /// that keeps its frame, or else over the copy of the frame before that the renderer keeps. Returns whether it
    /// drew anything.
    bool renderFrame(Node* root, const Transform& toTarget, const Surface& window, Size pixels, Color clearColor);
    /// Has the next `renderFrame` draw everything, as after the window lost what it showed.
    void forgetFrame() { _history.forget(); }
    /// Whether the window keeps what was drawn into it until it is drawn again, as when the host shows a frame by
    /// copying the boxes that changed to the screen. Then frames are drawn straight into it, and no copy is kept.
    void setWindowKeepsFrame(bool keeps);
    /// Where the latest `renderFrame` drew, in the window's pixels: all that the screen must be shown again.
    std::span<const PixelBox> frameDamage() const { return _history.damage(); }
    /// How many draw calls and copies the latest `renderFrame` made, into the window and into its kept pictures.
    int frameDrawCalls() const { return _frameDraws; }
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
    /// A framebuffer whose colour is a texture of the window's size, for a copy of the window's frame or a picture
    /// of part of it. Its OpenGL objects are released only by `release`, as the context may be gone when the
    /// renderer is destroyed.
    struct PixelBuffer {
        unsigned buffer = 0;
        unsigned color = 0;
        Size pixels; ///< Empty while it has no storage.

        /// Gives it storage of this many pixels, unless it has that already; what it held is then lost.
        void resize(Size size);
        void release();
    };

    struct DrawCall {
        Paint paint;
        Rect clip;
        size_t firstIndex;
        PixelBox pixels; ///< What its pieces may cover; only kept while a frame is recorded.
        bool restless = false;
    };

    /// Where a frame's restless pieces, and its draw calls, begin and end: the rest lie under or over them.
    struct Layers {
        PieceRange pieces;
        size_t firstCall = 0;
        size_t endCall = 0;
    };

    /// What a frame shows under and over its restless pieces, as the window's pixels. The over picture is
    /// transparent wherever nothing lies over them.
    struct Pictures {
        PixelBuffer under;
        PixelBuffer over;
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
    void finishRecord(FrameRecord& record);
    /// Draws the uploaded calls from `firstCall` up to, not including, `endCall`, only within `boxes` if there are any:
    /// of each call, with its recorded `pieces`, only the pieces that reach into a box.
    void submit(const Mesh& mesh, std::span<const PixelBox> boxes, size_t firstCall, size_t endCall,
                std::span<const FrameRecord::Piece> pieces);
    /// Of the uploaded triangles from `firstIndex` up to `endIndex`, draws those of the recorded pieces that reach
    /// into the box.
    void drawPiecesWithin(std::span<const FrameRecord::Piece> pieces, size_t firstIndex, size_t endIndex,
                          const PixelBox& box);
    void drawTriangles(size_t firstIndex, size_t endIndex);
    void upload(const Mesh& mesh);
    PixelBox toPixels(const Rect& area) const;
    /// The pixels that the scissor leaves of a clip.
    PixelBox clipPixels(const Rect& clip) const;
    /// Whether sampling the call's texture plainly shows the same as sampling its smaller copies would.
    bool looksSameUnfiltered(const DrawCall& call, const Mesh& mesh, size_t endIndex) const;

    // The window's frames.

    /// Walks the tree as `prepare` does, and records the frame's pieces in the history.
    const FrameRecord& recordFrame(Node* root, const Transform& toTarget, const Surface& window);
    std::optional<Layers> findLayers(const FrameRecord& record) const;
    /// Whether what lies over the restless pieces looks the same drawn into a picture first.
    bool composes(const Layers& layers) const;
    /// Draws the latest frame into the window within the boxes, over the kept pictures if it is `pictured`.
    void drawChange(std::span<const PixelBox> boxes, const Layers* pictured, Color clearColor);
    void updatePictures(const Layers& layers, const FrameChange& change, Size pixels, Color clearColor);
    /// Lays a picture of the window's pixels over them, within the boxes.
    void drawPicture(unsigned picture, Blend blend, std::span<const PixelBox> boxes);
    void dropPictures();

    Surface _surface;
    Rect _clip;
    float _globalZ = 0;
    std::vector<Lifted> _lifted;
    Mesh _mesh;
    std::vector<DrawCall> _calls;
    int _restlessDepth = 0;
    FrameRecord* _recording = nullptr; ///< Where the pieces of a frame of the window go while it is walked.

    Retained<Effect> _standardEffect;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _plainSampler = 0;

    FrameHistory _history;
    bool _windowKeepsFrame = false;
    PixelBuffer _frameCopy; ///< Of the window's latest frame, unless the window keeps it.
    Pictures _pictures;
    int _frameDraws = 0;
};

/// The renderer of the program's one OpenGL context.
Renderer& renderer();

} // namespace engine

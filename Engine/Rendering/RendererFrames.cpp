/*
 * Redraws only the pixels of the window that changed since the last frame. renderFrame records the
 * tree with recordFrame, has findLayers split the draw calls around the restless ones, and gets
 * from the history the boxes that differ. If composes accepts the split, updatePictures holds what
 * lies under and over the restless calls in two pictures, and drawChange draws just those calls
 * between them. The steps share _surface, _calls and the uploaded buffers, so the frame's mesh is
 * uploaded before them, and drawPicture, which uploads its own quad, comes last.
 */
#include "Engine/Rendering/GLCalls.h"
#include "Engine/Rendering/Renderer.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

using gl::copyBox;
using gl::toPixel;

} // namespace

// A frame of the window is recorded piece by piece as it is drawn, compared with the frame before, and drawn only
// where the two differ. It is shown in one of two ways. A window that keeps what was drawn into it is drawn into
// straight, and shows its changed boxes. Otherwise the renderer keeps a copy of the frame, since the window's back
// buffer may hold anything after it was shown: the copy goes into the window first, the changed boxes are drawn
// over it, and then copied back into it.

bool Renderer::renderFrame(Node* root, const Transform& toTarget, const Surface& window, Size pixels,
                           Color clearColor) {
    const FrameRecord& record = recordFrame(root, toTarget, window);
    const std::optional<Layers> layers = findLayers(record);
    const Layers* pictured = layers && composes(*layers) ? &*layers : nullptr;
    FrameChange change = _history.finishFrame({pixels, window.viewport, window.size, clearColor},
                                              pictured ? std::optional(pictured->pieces) : std::nullopt);
    // Reset before the early return, so a frame without changes reports no draws.
    _frameDraws = 0;
    // Without storage, the next updatePictures that has layers finds the size differing and draws
    // both pictures whole, rather than patching ones that missed frames.
    if (!pictured)
        dropPictures();
    if (change.window.empty())
        return false;

    _surface = window;
    upload(_history.latest().mesh);
    if (pictured)
        updatePictures(*pictured, change, pixels, clearColor);
    if (_windowKeepsFrame) {
        drawChange(change.window, pictured, clearColor);
    } else {
        const PixelBox all{0, 0, toPixel(pixels.width), toPixel(pixels.height)};
        _frameCopy.resize(pixels);
        if (!change.whole)
            copyBox(_frameCopy.buffer, 0, all);
        drawChange(change.window, pictured, clearColor);
        // Outside these boxes the copy already equals the window, so only they are copied back.
        for (const PixelBox& box : change.window)
            copyBox(0, _frameCopy.buffer, box);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Moved only now, as the boxes handed to drawChange and updatePictures belong to the change.
    _history.drawn(std::move(change));
    return true;
}

// The frame copy is not updated while the window keeps its frame, so after switching back it would
// be stale. Forgetting the frame makes the next one draw everything.
void Renderer::setWindowKeepsFrame(bool keeps) {
    _windowKeepsFrame = keeps;
    forgetFrame();
}

// While _recording is set, the walk's pieces go into the history's new record. Without a root the
// mesh and calls are emptied, which leaves a frame of the clear colour alone.
const FrameRecord& Renderer::recordFrame(Node* root, const Transform& toTarget, const Surface& window) {
    _recording = &_history.startFrame();
    if (root) {
        prepare(*root, toTarget, window);
    } else {
        _surface = window;
        _mesh.clear();
        _calls.clear();
    }
    // Recording ends here, so that later passes through prepare add nothing to the window's frame.
    FrameRecord& record = *std::exchange(_recording, nullptr);
    finishRecord(record);
    return record;
}

void Renderer::drawChange(std::span<const PixelBox> boxes, const Layers* pictured, Color clearColor) {
    const Mesh& mesh = _history.latest().mesh;
    const std::span<const FrameRecord::Piece> pieces = _history.latest().pieces;
    // Clears and framebuffer blits obey the scissor test in OpenGL, so one left on by an earlier
    // pass must not cut them.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect& view = _surface.viewport;
    glViewport(toPixel(view.minX()), toPixel(view.minY()), toPixel(view.size.width), toPixel(view.size.height));
    if (pictured) {
        // The picture under holds the clear colour too.
        for (const PixelBox& box : boxes)
            copyBox(_pictures.under.buffer, 0, box);
        // submit draws into whichever framebuffer is bound, so the window is bound again after the
        // copies.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        _frameDraws += static_cast<int>(boxes.size());
        submit(mesh, boxes, pictured->firstCall, pictured->endCall, pieces);
        if (pictured->endCall < _calls.size())
            drawPicture(_pictures.over.color, Blend::Premultiplied, boxes);
    } else {
        gl::clearBoxes(clearColor, boxes);
        submit(mesh, boxes, 0, _calls.size(), pieces);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Calls between two restless ones count as restless too, since their order must hold. Of five
// calls with 1 and 3 restless, firstCall is 1 and endCall is 4: the reverse iterator at call 3
// lies four steps from rend, which is the index just past it.
std::optional<Renderer::Layers> Renderer::findLayers(const FrameRecord& record) const {
    const auto& pieces = record.pieces;
    const auto firstPiece = std::ranges::find_if(pieces, &FrameRecord::Piece::restless);
    const auto firstCall = std::ranges::find_if(_calls, &DrawCall::restless);
    if (firstPiece == pieces.end() || firstCall == _calls.end())
        return std::nullopt;
    const auto lastPiece = std::ranges::find_if(pieces.rbegin(), pieces.rend(), &FrameRecord::Piece::restless);
    const auto lastCall = std::ranges::find_if(_calls.rbegin(), _calls.rend(), &DrawCall::restless);
    return Layers{
        .pieces = {static_cast<size_t>(firstPiece - pieces.begin()), static_cast<size_t>(pieces.rend() - lastPiece)},
        .firstCall = static_cast<size_t>(firstCall - _calls.begin()),
        .endCall = static_cast<size_t>(_calls.rend() - lastCall)};
}

bool Renderer::composes(const Layers& layers) const {
    // Drawn over transparency and then laid over the rest, only these blends give what drawing them there would.
    return std::all_of(_calls.begin() + static_cast<std::ptrdiff_t>(layers.endCall), _calls.end(),
                       [](const DrawCall& call) {
                           // A Replace call that writes transparency, for one, would leave a hole
                           // in the picture through which the restless pieces show, instead of
                           // overwriting them. With nothing over the restless calls the range is
                           // empty and the answer is true.
                           return call.paint.blend == Blend::Premultiplied || call.paint.blend == Blend::Straight;
                       });
}

void Renderer::updatePictures(const Layers& layers, const FrameChange& change, Size pixels, Color clearColor) {
    // New pictures are drawn whole. One over nothing is dropped, as it would go stale.
    const bool withOver = layers.endCall < _calls.size();
    // Both pictures are made together, so the size of the one under speaks for both. If only the
    // one over is missing, the one under is redrawn as well.
    const bool made = _pictures.under.pixels != pixels || (withOver && _pictures.over.buffer == 0);
    if (made) {
        dropPictures();
        _pictures.under.resize(pixels);
        if (withOver)
            _pictures.over.resize(pixels);
    }
    const Rect& view = _surface.viewport;
    const FrameRecord& latest = _history.latest();
    const PixelBox all{0, 0, toPixel(pixels.width), toPixel(pixels.height)};
    const auto paint = [&](const PixelBuffer& picture, Color clear, std::span<const PixelBox> boxes, size_t first,
                           size_t end) {
        // submit takes an empty list of boxes to mean no limit, so without this return an
        // unchanged picture would have its calls blended over it again.
        if (boxes.empty())
            return;
        glBindFramebuffer(GL_FRAMEBUFFER, picture.buffer);
        glViewport(toPixel(view.minX()), toPixel(view.minY()), toPixel(view.size.width), toPixel(view.size.height));
        gl::clearBoxes(clear, boxes);
        submit(latest.mesh, boxes, first, end, latest.pieces);
    };
    // The change's boxes tell only what differs from the frame before, which new storage never
    // held, so a new picture takes the box of all pixels.
    paint(_pictures.under, clearColor, made ? std::span(&all, 1) : std::span(change.under), 0, layers.firstCall);
    if (withOver)
        paint(_pictures.over, colors::Transparent, made ? std::span(&all, 1) : std::span(change.over), layers.endCall,
              _calls.size());
    else
        _pictures.over.release();
}

void Renderer::drawPicture(unsigned picture, Blend blend, std::span<const PixelBox> boxes) {
    // A quad over all the window's pixels, which are the picture's.
    const Rect& view = _surface.viewport;
    // Scale is pixels to a point, and the corners are the points that line up with the window's
    // pixel edges. With a viewport at x 100, 800 pixels wide for 400 points, scale.x is 2; in a
    // window 1000 pixels wide the quad runs from -100 / 2 = -50 to 900 / 2 = 450.
    const Vec2 scale{view.size.width / _surface.size.width, view.size.height / _surface.size.height};
    const Vec2 low{-view.minX() / scale.x, -view.minY() / scale.y};
    const Vec2 high{(toPixel(_pictures.under.pixels.width) - view.minX()) / scale.x,
                    (toPixel(_pictures.under.pixels.height) - view.minY()) / scale.y};
    Mesh quad;
    quad.vertices = {{low, {0, 0}, colors::White},
                     {{high.x, low.y}, {1, 0}, colors::White},
                     {high, {1, 1}, colors::White},
                     {{low.x, high.y}, {0, 1}, colors::White}};
    quad.addQuad(0, 1, 2, 3);
    // This replaces the frame's mesh in the buffers, so that mesh has to be uploaded again before
    // another submit.
    upload(quad);
    // Maps points 0 to the surface's size onto -1 to 1: at a width of 400, point 400 becomes 400 *
    // 2 / 400 - 1 = 1.
    _standardEffect->apply({{2 / _surface.size.width, 0}, {0, 2 / _surface.size.height}, {-1, -1}});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    // With no sampler object on the unit, the picture's own nearest filter applies and its pixels
    // are not blurred.
    glBindSampler(0, 0);
    gl::applyBlend(blend);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelBox& box : boxes) {
        gl::setScissor(box);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quad.indices.size()), GL_UNSIGNED_INT, gl::bufferOffset(0));
        ++_frameDraws;
    }
}

void Renderer::dropPictures() {
    _pictures.under.release();
    _pictures.over.release();
}

// The old contents go with the old storage. The new framebuffer is left bound, so callers must
// bind their target before drawing.
void Renderer::PixelBuffer::resize(Size size) {
    if (buffer != 0 && size == pixels)
        return;
    release();
    glGenFramebuffers(1, &buffer);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    // There is only one level. OpenGL's default minifying filter expects mipmaps and would leave
    // the texture incomplete, which is why the filters are set next.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, toPixel(size.width), toPixel(size.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // Each pixel lands on its own.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    pixels = size;
}

// Needs the OpenGL context. Resetting the fields makes a second release return at once and the
// next resize allocate.
void Renderer::PixelBuffer::release() {
    if (buffer == 0)
        return;
    glDeleteFramebuffers(1, &buffer);
    glDeleteTextures(1, &color);
    *this = {};
}

} // namespace engine

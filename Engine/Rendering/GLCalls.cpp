/*
 * Small wrappers that change OpenGL's global state and leave it changed, so each caller must know
 * which blend factors, scissor, clear colour and framebuffers are set afterwards.
 */
#include "Engine/Rendering/GLCalls.h"

#include <GLES3/gl3.h>

namespace engine::gl {

void applyBlend(Blend blend) {
    switch (blend) {
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    // Alpha has factors of its own: multiplied by itself, a source alpha of 0.5 over an empty
    // target would store 0.25 instead of 0.5.
    case Blend::Straight:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive: glBlendFunc(GL_ONE, GL_ONE); break;
    case Blend::Replace: glBlendFunc(GL_ONE, GL_ZERO); break;
    }
}

// `right` and `top` are exclusive, and an inverted box would make a negative size, which OpenGL
// rejects.
void setScissor(const PixelBox& box) {
    glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
}

void clearBoxes(Color color, std::span<const PixelBox> boxes) {
    const Color fill = premultiplied(color);
    const auto share = [](float channel) { return channel / 255; };
    glClearColor(share(fill.r), share(fill.g), share(fill.b), share(fill.a));
    glEnable(GL_SCISSOR_TEST);
    for (const PixelBox& box : boxes) {
        setScissor(box);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void copyBox(unsigned from, unsigned to, const PixelBox& box) {
    glDisable(GL_SCISSOR_TEST); // Which the copy would heed.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(box.left, box.bottom, box.right, box.top, box.left, box.bottom, box.right, box.top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine::gl

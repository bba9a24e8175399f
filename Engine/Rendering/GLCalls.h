#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Rendering/Damage.h"
#include "Engine/Rendering/Shader.h"

#include <cmath>
#include <span>

/// Small steps of OpenGL that the renderer's passes share; for the renderer's own files only.
namespace engine::gl {

inline int toPixel(float value) {
    return static_cast<int>(std::lround(value));
}

/// OpenGL takes offsets into a buffer in the shape of pointers.
inline const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void applyBlend(Blend blend);
void setScissor(const PixelBox& box);
/// Clears the boxes of the bound framebuffer, and leaves the scissor on.
void clearBoxes(Color color, std::span<const PixelBox> boxes);
/// Copies a box of one framebuffer's pixels to the same place of another, and leaves the scissor off.
void copyBox(unsigned from, unsigned to, const PixelBox& box);

} // namespace engine::gl

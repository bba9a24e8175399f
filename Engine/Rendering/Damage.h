#pragma once

#include "Engine/Rendering/Mesh.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Effect;
class Texture;

/// Whole pixels from `left` and `bottom` up to, not including, `right` and `top`.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const PixelBox&) const = default;
    bool empty() const { return right <= left || top <= bottom; }
    long area() const { return empty() ? 0 : static_cast<long>(right - left) * (top - bottom); }
    PixelBox intersection(const PixelBox& other) const;
    /// The smallest box around both; an empty box adds nothing.
    PixelBox merged(const PixelBox& other) const;
};

/// What a frame drew, piece by piece in drawing order, kept to find where the next frame differs from it.
///
/// A piece is what one call of the renderer added: triangles of one paint within one clip. Pictures and shaders are
/// kept by address and stamp, and never looked at: a stamp changes with every change of the contents.
struct FrameRecord {
    struct Piece {
        const Texture* texture;
        uint64_t textureStamp;
        const Effect* effect;
        uint64_t effectStamp;
        int blend;
        Rect clip;
        uint32_t firstVertex;
        uint32_t vertexCount;
        uint32_t firstIndex;
        uint32_t indexCount;
        /// The further textures of the effect, in `samplers`.
        uint32_t firstSampler = 0;
        uint32_t samplerCount = 0;
        /// What the piece may cover.
        PixelBox pixels;
        uint64_t hash = 0;
        /// Drawn by a node that is marked as changing in nearly every frame.
        bool restless = false;
    };

    Mesh mesh;
    std::vector<Piece> pieces;
    std::vector<std::pair<const Texture*, uint64_t>> samplers;

    void clear();
    /// Call once the pieces are complete.
    void computeHashes();
    bool same(const Piece& piece, const FrameRecord& other, const Piece& otherPiece) const;
};

/// Pieces of a frame, from `first` up to, not including, `last`.
struct PieceRange {
    size_t first = 0;
    size_t last = 0;
};

/// Where a frame differs from the one before: as a whole, and in what lies under and over a range of pieces of each.
struct Damage {
    std::vector<PixelBox> whole;
    std::vector<PixelBox> under;
    std::vector<PixelBox> over;
};

/// Where `now` may show other pixels than `before`: around every piece of either that the other has not in the same
/// order. Boxes that touch are merged; past `maxBoxes` all are merged into one.
std::vector<PixelBox> findDamage(const FrameRecord& before, const FrameRecord& now, size_t maxBoxes = 8);
/// The same, and where the pieces before and after `beforeMiddle` and `nowMiddle` differ.
Damage findDamage(const FrameRecord& before, PieceRange beforeMiddle, const FrameRecord& now, PieceRange nowMiddle,
                  size_t maxBoxes = 8);

} // namespace engine

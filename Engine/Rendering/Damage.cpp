#include "Engine/Rendering/Damage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

/// How far ahead in either frame a piece is looked for, after the two part.
constexpr size_t Reach = 64;
/// Past this many boxes, merging them pair by pair costs more than drawing their common box.
constexpr size_t MergeLimit = 64;

class Hasher {
public:
    void add(uint64_t word) { _hash = (_hash ^ word) * 0x100000001b3ULL; }
    void add(float value) { add(uint64_t{std::bit_cast<uint32_t>(value)}); }
    void add(const void* address) { add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address))); }
    uint64_t value() const { return _hash; }

private:
    uint64_t _hash = 0xcbf29ce484222325ULL;
};

bool touches(const PixelBox& a, const PixelBox& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

PixelBox around(const std::vector<PixelBox>& boxes) {
    PixelBox all;
    for (const PixelBox& box : boxes)
        all = all.merged(box);
    return all;
}

void merge(std::vector<PixelBox>& boxes, size_t maxBoxes) {
    if (boxes.size() > MergeLimit) {
        boxes = {around(boxes)};
        return;
    }
    for (bool merging = true; merging;) {
        merging = false;
        for (size_t i = 0; i < boxes.size() && !merging; ++i)
            for (size_t j = i + 1; j < boxes.size() && !merging; ++j)
                if (touches(boxes[i], boxes[j])) {
                    boxes[i] = boxes[i].merged(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merging = true;
                }
    }
    if (boxes.size() > maxBoxes)
        boxes = {around(boxes)};
}

} // namespace

PixelBox PixelBox::intersection(const PixelBox& other) const {
    const PixelBox common{std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                          std::min(top, other.top)};
    return common.empty() ? PixelBox{} : common;
}

PixelBox PixelBox::merged(const PixelBox& other) const {
    if (empty())
        return other;
    if (other.empty())
        return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

void FrameRecord::clear() {
    mesh.clear();
    pieces.clear();
    samplers.clear();
}

void FrameRecord::computeHashes() {
    for (Piece& piece : pieces) {
        Hasher hasher;
        hasher.add(piece.texture);
        hasher.add(piece.textureStamp);
        hasher.add(piece.effect);
        hasher.add(piece.effectStamp);
        hasher.add(static_cast<uint64_t>(piece.blend));
        for (const float edge :
             {piece.clip.origin.x, piece.clip.origin.y, piece.clip.size.width, piece.clip.size.height})
            hasher.add(edge);
        for (uint32_t i = 0; i < piece.vertexCount; ++i) {
            const Vertex& vertex = mesh.vertices[piece.firstVertex + i];
            for (const float value : {vertex.position.x, vertex.position.y, vertex.texCoord.x, vertex.texCoord.y})
                hasher.add(value);
            hasher.add(uint64_t{std::bit_cast<uint32_t>(vertex.color)});
        }
        for (uint32_t i = 0; i < piece.indexCount; ++i)
            hasher.add(uint64_t{mesh.indices[piece.firstIndex + i] - piece.firstVertex});
        for (uint32_t i = 0; i < piece.samplerCount; ++i) {
            hasher.add(samplers[piece.firstSampler + i].first);
            hasher.add(samplers[piece.firstSampler + i].second);
        }
        piece.hash = hasher.value();
    }
}

bool FrameRecord::same(const Piece& piece, const FrameRecord& other, const Piece& otherPiece) const {
    const Piece& a = piece;
    const Piece& b = otherPiece;
    if (a.hash != b.hash || a.texture != b.texture || a.textureStamp != b.textureStamp || a.effect != b.effect ||
        a.effectStamp != b.effectStamp || a.blend != b.blend || a.clip != b.clip || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount || a.samplerCount != b.samplerCount)
        return false;
    if (!std::equal(samplers.begin() + a.firstSampler, samplers.begin() + a.firstSampler + a.samplerCount,
                    other.samplers.begin() + b.firstSampler))
        return false;
    static_assert(sizeof(Vertex) == 20, "vertices are compared byte by byte, so they must have no padding");
    if (a.vertexCount > 0 && std::memcmp(&mesh.vertices[a.firstVertex], &other.mesh.vertices[b.firstVertex],
                                         a.vertexCount * sizeof(Vertex)) != 0)
        return false;
    for (uint32_t i = 0; i < a.indexCount; ++i)
        if (mesh.indices[a.firstIndex + i] - a.firstVertex != other.mesh.indices[b.firstIndex + i] - b.firstVertex)
            return false;
    return true;
}

std::vector<PixelBox> findDamage(const FrameRecord& before, const FrameRecord& now, size_t maxBoxes) {
    // The pieces that both frames have, in the same order, are a common subsequence of the two. Outside the boxes of
    // all the others, every pixel is covered by the same pieces in the same order, and so looks the same.
    const auto& old = before.pieces;
    const auto& current = now.pieces;
    std::vector<PixelBox> boxes;
    const auto damage = [&boxes](const FrameRecord::Piece& piece) {
        if (!piece.pixels.empty())
            boxes.push_back(piece.pixels);
    };
    const auto same = [&](size_t i, size_t j) { return now.same(current[j], before, old[i]); };

    size_t i = 0;
    size_t j = 0;
    while (i < old.size() && j < current.size()) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        size_t dropped = 0;
        size_t added = 0;
        for (size_t distance = 1; distance <= Reach && dropped == 0 && added == 0; ++distance) {
            if (i + distance < old.size() && same(i + distance, j))
                dropped = distance;
            else if (j + distance < current.size() && same(i, j + distance))
                added = distance;
        }
        if (dropped == 0 && added == 0)
            dropped = added = 1;
        for (; dropped > 0; --dropped)
            damage(old[i++]);
        for (; added > 0; --added)
            damage(current[j++]);
    }
    for (; i < old.size(); ++i)
        damage(old[i]);
    for (; j < current.size(); ++j)
        damage(current[j]);
    merge(boxes, maxBoxes);
    return boxes;
}

} // namespace engine

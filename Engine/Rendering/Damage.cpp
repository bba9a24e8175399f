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
    return findDamage(before, {}, now, {}, maxBoxes).whole;
}

Damage findDamage(const FrameRecord& before, PieceRange beforeMiddle, const FrameRecord& now, PieceRange nowMiddle,
                  size_t maxBoxes) {
    // The pieces that both frames have, in the same order, are a common subsequence of the two. Outside the boxes of
    // all the others, every pixel is covered by the same pieces in the same order, and so looks the same. The pairs
    // of it that lie under the middle in both frames are a common subsequence of what lies under it, and so is it
    // for what lies over.
    const auto& old = before.pieces;
    const auto& current = now.pieces;
    Damage damage;
    enum class Layer { Under, Middle, Over };
    const auto layerOf = [](size_t index, PieceRange middle) {
        return index < middle.first ? Layer::Under : index < middle.last ? Layer::Middle : Layer::Over;
    };
    const bool layered = beforeMiddle.first < beforeMiddle.last && nowMiddle.first < nowMiddle.last;
    const auto addTo = [&damage, layered](Layer layer, const PixelBox& box) {
        if (!layered || box.empty())
            return;
        if (layer == Layer::Under)
            damage.under.push_back(box);
        else if (layer == Layer::Over)
            damage.over.push_back(box);
    };
    const auto dropped = [&](size_t i) {
        if (!old[i].pixels.empty())
            damage.whole.push_back(old[i].pixels);
        addTo(layerOf(i, beforeMiddle), old[i].pixels);
    };
    const auto added = [&](size_t j) {
        if (!current[j].pixels.empty())
            damage.whole.push_back(current[j].pixels);
        addTo(layerOf(j, nowMiddle), current[j].pixels);
    };
    const auto same = [&](size_t i, size_t j) { return now.same(current[j], before, old[i]); };

    size_t i = 0;
    size_t j = 0;
    while (i < old.size() && j < current.size()) {
        if (same(i, j)) {
            if (const Layer was = layerOf(i, beforeMiddle), is = layerOf(j, nowMiddle); layered && was != is) {
                addTo(was, old[i].pixels);
                addTo(is, current[j].pixels);
            }
            ++i;
            ++j;
            continue;
        }
        size_t dropping = 0;
        size_t adding = 0;
        for (size_t distance = 1; distance <= Reach && dropping == 0 && adding == 0; ++distance) {
            if (i + distance < old.size() && same(i + distance, j))
                dropping = distance;
            else if (j + distance < current.size() && same(i, j + distance))
                adding = distance;
        }
        if (dropping == 0 && adding == 0)
            dropping = adding = 1;
        for (; dropping > 0; --dropping)
            dropped(i++);
        for (; adding > 0; --adding)
            added(j++);
    }
    for (; i < old.size(); ++i)
        dropped(i);
    for (; j < current.size(); ++j)
        added(j);
    for (std::vector<PixelBox>* boxes : {&damage.whole, &damage.under, &damage.over})
        merge(*boxes, maxBoxes);
    return damage;
}

} // namespace engine

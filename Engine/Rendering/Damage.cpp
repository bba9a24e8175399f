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

/// One comparison of two frames, piece by piece.
///
/// The pieces that both frames have, in the same order, are a common subsequence of the two. Outside the boxes of all
/// the others, every pixel is covered by the same pieces in the same order, and so looks the same. The pairs of it
/// that lie under the middle in both frames are a common subsequence of what lies under it, and so is it for what
/// lies over.
class DamageWalk {
public:
    DamageWalk(const FrameRecord& before, PieceRange beforeMiddle, const FrameRecord& now, PieceRange nowMiddle)
        : _before(before),
          _now(now),
          _beforeMiddle(beforeMiddle),
          _nowMiddle(nowMiddle),
          _layered(beforeMiddle.first < beforeMiddle.last && nowMiddle.first < nowMiddle.last) {}

    Damage walk(size_t maxBoxes) {
        const size_t oldCount = _before.pieces.size();
        const size_t newCount = _now.pieces.size();
        size_t i = 0;
        size_t j = 0;
        while (i < oldCount && j < newCount) {
            if (same(i, j)) {
                matched(i++, j++);
                continue;
            }
            auto [dropping, adding] = unmatchedRun(i, j);
            for (; dropping > 0; --dropping)
                dropped(i++);
            for (; adding > 0; --adding)
                added(j++);
        }
        for (; i < oldCount; ++i)
            dropped(i);
        for (; j < newCount; ++j)
            added(j);
        for (std::vector<PixelBox>* boxes : {&_damage.whole, &_damage.under, &_damage.over})
            merge(*boxes, maxBoxes);
        return std::move(_damage);
    }

private:
    enum class Layer { Under, Middle, Over };

    static Layer layerOf(size_t index, PieceRange middle) {
        return index < middle.first ? Layer::Under : index < middle.last ? Layer::Middle : Layer::Over;
    }

    bool same(size_t i, size_t j) const { return _now.same(_now.pieces[j], _before, _before.pieces[i]); }

    /// Of the pieces from `i` of the frame before and from `j` of this one, which differ, how many of each to pass
    /// over to the next pair that is the same: the nearest within reach, or one of each.
    std::pair<size_t, size_t> unmatchedRun(size_t i, size_t j) const {
        for (size_t distance = 1; distance <= Reach; ++distance) {
            if (i + distance < _before.pieces.size() && same(i + distance, j))
                return {distance, 0};
            if (j + distance < _now.pieces.size() && same(i, j + distance))
                return {0, distance};
        }
        return {1, 1};
    }

    void addTo(Layer layer, const PixelBox& box) {
        if (!_layered || box.empty())
            return;
        if (layer == Layer::Under)
            _damage.under.push_back(box);
        else if (layer == Layer::Over)
            _damage.over.push_back(box);
    }

    /// The same piece, which may have passed from under the middle to over it, or into it.
    void matched(size_t i, size_t j) {
        if (const Layer was = layerOf(i, _beforeMiddle), is = layerOf(j, _nowMiddle); _layered && was != is) {
            addTo(was, _before.pieces[i].pixels);
            addTo(is, _now.pieces[j].pixels);
        }
    }

    void dropped(size_t i) {
        const PixelBox& pixels = _before.pieces[i].pixels;
        if (!pixels.empty())
            _damage.whole.push_back(pixels);
        addTo(layerOf(i, _beforeMiddle), pixels);
    }

    void added(size_t j) {
        const PixelBox& pixels = _now.pieces[j].pixels;
        if (!pixels.empty())
            _damage.whole.push_back(pixels);
        addTo(layerOf(j, _nowMiddle), pixels);
    }

    const FrameRecord& _before;
    const FrameRecord& _now;
    PieceRange _beforeMiddle;
    PieceRange _nowMiddle;
    bool _layered;
    Damage _damage;
};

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
    return DamageWalk(before, beforeMiddle, now, nowMiddle).walk(maxBoxes);
}

} // namespace engine

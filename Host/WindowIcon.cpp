#include "Host/WindowIcon.h"

#include "Engine/Base/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view IconName = "icon-app.png";

/// The mean of the pixels of a block (columns from `left` to before `right`, rows from `first` to before `end`), each
/// colour weighed by its opacity, so that clear pixels lend it no colour.
Color meanOf(const Image& picture, int left, int right, int first, int end) {
    std::array<std::uint64_t, 4> sums{};
    for (int row = first; row < end; ++row) {
        for (int column = left; column < right; ++column) {
            const Color pixel = picture.at(column, row);
            sums[0] += std::uint64_t{pixel.r} * pixel.a;
            sums[1] += std::uint64_t{pixel.g} * pixel.a;
            sums[2] += std::uint64_t{pixel.b} * pixel.a;
            sums[3] += pixel.a;
        }
    }
    const auto count = static_cast<std::uint64_t>(right - left) * static_cast<std::uint64_t>(end - first);
    if (sums[3] == 0)
        return colors::Transparent;
    const auto channel = [&](std::uint64_t sum) { return static_cast<int>((sum + sums[3] / 2) / sums[3]); };
    return {channel(sums[0]), channel(sums[1]), channel(sums[2]), static_cast<int>((sums[3] + count / 2) / count)};
}

} // namespace

Image iconOf(Image picture, const std::filesystem::path& name) {
    const int side = std::max(picture.width(), picture.height());
    if (side <= LargestIconSide)
        return picture;
    const auto scaled = [side](int length) {
        return std::max(1, static_cast<int>(std::lround(static_cast<double>(length) * LargestIconSide / side)));
    };
    Image small(scaled(picture.width()), scaled(picture.height()));
    // Each pixel of the small picture is the mean of the block of the large one that it covers.
    const auto edge = [](int index, int from, int to) { return static_cast<int>(std::int64_t{index} * from / to); };
    for (int row = 0; row < small.height(); ++row) {
        for (int column = 0; column < small.width(); ++column) {
            const int left = edge(column, picture.width(), small.width());
            const int right = std::max(left + 1, edge(column + 1, picture.width(), small.width()));
            const int first = edge(row, picture.height(), small.height());
            const int end = std::max(first + 1, edge(row + 1, picture.height(), small.height()));
            small.at(column, row) = meanOf(picture, left, right, first, end);
        }
    }
    logError("The window icon ", name.string(), " has ", picture.width(), " x ", picture.height(),
             " pixels, more than an icon takes; it is shown at ", small.width(), " x ", small.height());
    return small;
}

std::optional<Image> loadWindowIcon() {
    std::optional<Image> picture = Image::load(IconName);
    return picture ? std::optional(iconOf(std::move(*picture), IconName)) : std::nullopt;
}

} // namespace tilvaro

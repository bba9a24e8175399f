#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tilvaro {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Appends little-endian integers and fixed-width names to a growing buffer.
class ByteWriter {
public:
    template <std::integral T>
    void put(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            _bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
        }
    }

    void putBytes(ByteView bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }
    void putZeros(std::size_t count) { _bytes.resize(_bytes.size() + count); }

    /// Fills exactly `width` bytes: the name, cut to fit, then NULs.
    void putName(std::string_view name, std::size_t width) {
        name = name.substr(0, width);
        _bytes.insert(_bytes.end(), name.begin(), name.end());
        putZeros(width - name.size());
    }

    Bytes take() { return std::move(_bytes); }

private:
    Bytes _bytes;
};

/// Reads what `ByteWriter` wrote. A read past the end gives zero or nothing and makes `ok` false for good, so a
/// caller can read a whole structure and check once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : _rest(bytes) {}

    template <std::integral T>
    T get() {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : getBytes(sizeof(T)) | std::views::reverse) {
            value = value << 8 | byte;
        }
        return static_cast<T>(value);
    }

    ByteView getBytes(std::size_t count) {
        if (count > _rest.size()) {
            _ok = false;
            _rest = {};
            return {};
        }
        const ByteView bytes = _rest.first(count);
        _rest = _rest.subspan(count);
        return bytes;
    }

    /// The text before the first NUL of a field `width` bytes wide. It points into the bytes being read.
    std::string_view getName(std::size_t width) {
        const ByteView field = getBytes(width);
        const auto length = static_cast<std::size_t>(std::ranges::find(field, 0) - field.begin());
        return {reinterpret_cast<const char*>(field.data()), length};
    }

    void skip(std::size_t count) { getBytes(count); }
    std::size_t remaining() const { return _rest.size(); }
    bool ok() const { return _ok; }

private:
    ByteView _rest;
    bool _ok = true;
};

/// The values one after another, each as a little-endian `T`: `packValues<std::int32_t>(digits)`.
template <std::integral T, std::ranges::input_range Values>
Bytes packValues(const Values& values) {
    ByteWriter writer;
    for (const auto value : values) {
        writer.put(static_cast<T>(value));
    }
    return writer.take();
}

/// The reverse of `packValues`. Bytes that do not make up a whole value are left out.
template <std::integral T>
std::vector<T> unpackValues(ByteView bytes) {
    ByteReader reader(bytes);
    std::vector<T> values(bytes.size() / sizeof(T));
    std::ranges::generate(values, [&reader] { return reader.get<T>(); });
    return values;
}

} // namespace tilvaro

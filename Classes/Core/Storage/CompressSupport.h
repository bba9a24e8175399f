#pragma once

#include "Core/Storage/Bytes.h"

#include <optional>

namespace tilvaro {

/// zlib streams. Safe on any thread.
class CompressSupport {
public:
    static constexpr int BestCompression = 9;

    /// Far above the longest game or puzzle pack; it only keeps a damaged stream from eating all memory.
    static constexpr std::size_t MaxInflatedSize = std::size_t{256} << 20;

    static std::optional<Bytes> dataCompress2(ByteView source, int level = BestCompression);

    /// Nothing when the stream is damaged, cut short, or holds more than `maxSize` bytes.
    static std::optional<Bytes> dataUncompress(ByteView stream, std::size_t maxSize = MaxInflatedSize);

    /// A record as it is stored: the twelve bytes "compressdata", then its zlib stream.
    static std::optional<Bytes> compressRecord(ByteView record);

    static bool isCompressedRecord(ByteView stored);

    /// The reverse of `compressRecord`. Nothing when the mark is missing or the stream is damaged.
    static std::optional<Bytes> uncompressRecord(ByteView stored);
};

} // namespace tilvaro

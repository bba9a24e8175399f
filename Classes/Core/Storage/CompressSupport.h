#pragma once

#include "Core/Storage/Bytes.h"

#include <optional>

namespace tilvaro {

/// zlib streams. Safe on any thread.
class CompressSupport {
public:
    static constexpr int BestCompression = 9;

    /// Far above any puzzle pack; it only keeps a damaged stream from eating all memory.
    static constexpr std::size_t MaxInflatedSize = std::size_t{256} << 20;

    /// The most that one stored record may hold. A saved game takes about 1 KB, with 7 bytes a move and 816 an
    /// applied hint, so this is a game of a hundred thousand moves, or a thousand times a long one.
    static constexpr std::size_t MaxRecordSize = std::size_t{1} << 20;

    static std::optional<Bytes> dataCompress2(ByteView source, int level = BestCompression);

    /// Nothing when the stream is damaged, cut short, or holds more than `maxSize` bytes.
    static std::optional<Bytes> dataUncompress(ByteView stream, std::size_t maxSize = MaxInflatedSize);

    /// A record as it is stored: the twelve bytes "compressdata", then its zlib stream.
    static std::optional<Bytes> compressRecord(ByteView record);

    static bool isCompressedRecord(ByteView stored);

    /// The reverse of `compressRecord`. Nothing when the mark is missing, the stream is damaged, or it holds more than
    /// `MaxRecordSize` bytes.
    static std::optional<Bytes> uncompressRecord(ByteView stored);
};

} // namespace tilvaro

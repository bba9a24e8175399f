/*
 * Packs and unpacks zlib streams in memory, and frames a stored record as a fixed mark followed by
 * such a stream. Reading a record checks the mark, then inflates the rest under a size limit; a
 * zlib error or missing mark gives an empty optional.
 */
#include "Core/Storage/CompressSupport.h"

#define ZLIB_CONST
#include <zlib.h>

namespace tilvaro {
namespace {

constexpr std::string_view RecordMark = "compressdata";
constexpr std::size_t InflateStep = std::size_t{64} << 10;

} // namespace

std::optional<Bytes> CompressSupport::dataCompress2(ByteView source, int level) {
    // The worst-case size, which the call then lowers to the bytes used.
    uLongf size = compressBound(source.size());
    Bytes stream(size);
    if (compress2(stream.data(), &size, source.data(), source.size(), level) != Z_OK) {
        return std::nullopt;
    }
    stream.resize(size);
    return stream;
}

std::optional<Bytes> CompressSupport::dataUncompress(ByteView stream, std::size_t maxSize) {
    z_stream state{};
    state.next_in = stream.data();
    state.avail_in = static_cast<uInt>(stream.size());
    if (inflateInit(&state) != Z_OK) {
        return std::nullopt;
    }

    // A stream does not tell how much it holds, so the buffer grows with it.
    Bytes inflated;
    int result = Z_OK;
    // A total equal to the limit gets another round to reach the stream's end; a larger one
    // overshoots by at most one step. Input cut short stops making progress, which ends the loop
    // with an error code.
    while (result == Z_OK && state.total_out <= maxSize) {
        inflated.resize(state.total_out + InflateStep);
        // Set anew each round, as the resize may have moved the buffer.
        state.next_out = inflated.data() + state.total_out;
        state.avail_out = InflateStep;
        result = inflate(&state, Z_NO_FLUSH);
    }
    inflated.resize(state.total_out);
    inflateEnd(&state);

    if (result != Z_STREAM_END || inflated.size() > maxSize) {
        return std::nullopt;
    }
    inflated.shrink_to_fit();
    return inflated;
}

std::optional<Bytes> CompressSupport::compressRecord(ByteView record) {
    std::optional<Bytes> stored = dataCompress2(record);
    if (stored) {
        stored->insert(stored->begin(), RecordMark.begin(), RecordMark.end());
    }
    return stored;
}

bool CompressSupport::isCompressedRecord(ByteView stored) {
    return ByteReader(stored).getName(RecordMark.size()) == RecordMark;
}

std::optional<Bytes> CompressSupport::uncompressRecord(ByteView stored) {
    return isCompressedRecord(stored) ? dataUncompress(stored.subspan(RecordMark.size()), MaxRecordSize) : std::nullopt;
}

} // namespace tilvaro

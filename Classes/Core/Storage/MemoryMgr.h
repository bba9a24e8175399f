#pragma once

#include "Core/Singleton.h"
#include "Core/Storage/Bytes.h"

#include <array>

namespace tilvaro {

/// Six scratch buffers that the main thread may borrow for the length of one operation.
class MemoryMgr : public Singleton<MemoryMgr> {
public:
    static constexpr int BufferCount = 6;
    static constexpr std::size_t BufferSize = std::size_t{512} << 10;

    /// Empty for an id outside 0 to 5. A buffer takes up memory only once it has been asked for.
    std::span<std::uint8_t> getBufferByID(int id) {
        if (id < 0 || id >= BufferCount) {
            return {};
        }
        _buffers[id].resize(BufferSize);
        return _buffers[id];
    }

private:
    friend Singleton;
    MemoryMgr() = default;

    std::array<Bytes, BufferCount> _buffers;
};

} // namespace tilvaro

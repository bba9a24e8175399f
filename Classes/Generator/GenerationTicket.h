#pragma once

#include "Generator/PuzzleData.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace tilvaro {

/// A requester's claim on the puzzle that it asked for. Keep it as a member: destroying it, or assigning another to it,
/// cancels that request and no other. For the main thread.
class [[nodiscard]] GenerationTicket {
public:
    using Callback = std::function<void(const PuzzleData&)>;

    GenerationTicket() = default;
    GenerationTicket(GenerationTicket&&) noexcept = default;
    GenerationTicket& operator=(GenerationTicket&& other) noexcept;
    ~GenerationTicket() { cancelGenerateSudoku(); }

    /// Whether the callback is still to come: false once delivered, cancelled or overtaken by a newer request.
    bool isPending() const { return _claim && _claim->callback; }

    /// Withdraws the callback and lets the work run out.
    void cancelGenCallback();

    /// Withdraws the callback and stops the work.
    void cancelGenerateSudoku();

private:
    friend class SudokuMgr;

    struct Claim {
        Callback callback;
        std::stop_source stop;

        void cancel();
        void deliver(const PuzzleData& data);
    };

    explicit GenerationTicket(std::shared_ptr<Claim> claim) : _claim(std::move(claim)) {}

    std::shared_ptr<Claim> _claim;
};

} // namespace tilvaro

#include "Generator/GenerationTicket.h"

#include <utility>

namespace tilvaro {

GenerationTicket& GenerationTicket::operator=(GenerationTicket&& other) noexcept {
    if (this != &other) {
        cancelGenerateSudoku();
        _claim = std::move(other._claim);
    }
    return *this;
}

void GenerationTicket::cancelGenCallback() {
    if (_claim)
        _claim->callback = nullptr;
}

void GenerationTicket::cancelGenerateSudoku() {
    if (const std::shared_ptr<Claim> claim = std::move(_claim))
        claim->cancel();
}

void GenerationTicket::Claim::cancel() {
    stop.request_stop();
    callback = nullptr;
}

void GenerationTicket::Claim::deliver(const PuzzleData& data) {
    // Taken out first, since the callback may destroy the ticket or ask for another puzzle.
    if (const Callback taken = std::exchange(callback, nullptr))
        taken(data);
}

} // namespace tilvaro

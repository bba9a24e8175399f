/*
 * Hands out random orders of digits and cell indices from tables of rows shuffled in advance, so
 * that a draw only picks a row. Each table also has a working order, which is shuffled again and
 * copied for each row during the fill. The tables are thread-local, so a fill, refresh or shuffle
 * on one thread leaves the rows of the others alone.
 */
#include "Core/Grid/SudokuHelper.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Tasks.h"

#include <algorithm>
#include <numeric>

namespace tilvaro {
namespace {

constexpr int DigitOrderCount = 10'000;
constexpr int CellOrderCount = 50'000;
constexpr int RowsPerRefresh = 500;

/// Many shuffled orders of the same values, so that a generator gets a whole order for one random draw.
template <class Value, size_t Length>
class OrderTable {
public:
    using Order = std::array<Value, Length>;

    OrderTable(Value first, int rowCount) : _rowCount(rowCount) { std::iota(_working.begin(), _working.end(), first); }

    const Order& working() const { return _working; }
    void shuffleWorking() { shuffle(_working); }

    void fill() {
        if (!_rows.empty())
            return;
        _rows.resize(_rowCount);
        for (Order& row : _rows) {
            shuffleWorking();
            row = _working;
        }
    }

    // The reference stays valid while the thread lives, since the rows are not resized after the
    // fill, but a refresh rewrites them in place.
    const Order& draw() {
        fill();
        return _rows[engine::randomInt(0, _rowCount - 1)];
    }

    void refresh() {
        fill();
        // The position carries over between calls and wraps: 10,000 digit rows take 20 calls to
        // renew, 50,000 cell rows take 100.
        for (int i = 0; i < RowsPerRefresh; ++i) {
            shuffle(_rows[_nextToRefresh]);
            _nextToRefresh = (_nextToRefresh + 1) % _rowCount;
        }
    }

private:
    static void shuffle(Order& order) { std::shuffle(order.begin(), order.end(), engine::randomGenerator()); }

    Order _working{};
    std::vector<Order> _rows;
    int _rowCount;
    int _nextToRefresh = 0;
};

thread_local OrderTable<int, GridSize> digitOrders(1, DigitOrderCount);
thread_local OrderTable<std::uint8_t, CellCount> cellOrders(0, CellOrderCount);

} // namespace

void SudokuHelper::initHelper(std::function<void()> completed) {
    engine::tasks::run(
        [] {
            digitOrders.fill();
            cellOrders.fill();
        },
        [completed = std::move(completed)] {
            // Set before the callback runs, so that the callback already finds the flag true.
            _bPreGenerateDataReady = true;
            if (completed)
                completed();
        });
}

std::span<const int, GridSize> SudokuHelper::getRandom19Ptr() {
    return digitOrders.draw();
}

std::span<const std::uint8_t, CellCount> SudokuHelper::getRandom81Ptr() {
    return cellOrders.draw();
}

void SudokuHelper::refreshRandomData() {
    digitOrders.refresh();
    cellOrders.refresh();
}

// Rows already filled keep their order; a later fill starts from the orders left here.
void SudokuHelper::random19() {
    digitOrders.shuffleWorking();
    cellOrders.shuffleWorking();
}

std::span<const int, GridSize> SudokuHelper::getRandom19() {
    return digitOrders.working();
}

} // namespace tilvaro

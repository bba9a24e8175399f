#pragma once

#include "Generator/Search/StopFlag.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace tilvaro {

/// Knuth's Algorithm X on dancing links: finds sets of rows that meet every required column exactly once and every
/// optional column at most once.
///
/// Build a matrix with `init`, then `placeRow` for what is certain, then `addRow` for what is open, and search it once
/// with `dlx`. Storage grows to need and is reused by the next matrix.
///
///     root <-> head <-> head <-> head      head      the ring of open required columns; optional heads stand alone
///               |        |        |         |
///              node <-> node <-----------> node      a row
///               |                 |
///              node <----------> node                another row
class ExactCover {
public:
    static constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max();

    /// Added to the size of a covered column, whose rows stay as they were until it is uncovered.
    static constexpr int Covered = 1 << 30;

    struct Limits {
        int solutions = 2;
        std::int64_t steps = Unlimited; ///< rows tried
        StopFlag stop;
    };

    struct Outcome {
        int solutions = 0;
        bool cutShort = false; ///< the step limit or the stop flag ended the search, so there may be more solutions
    };

    /// Starts an empty matrix. Columns count from 0, the required ones first.
    void init(int requiredColumns, int optionalColumns = 0);

    /// Starts an empty matrix with the same columns.
    void reset() { init(_requiredColumns, _optionalColumns); }

    /// Makes a row part of every solution without linking it in. False, and the matrix has no solution, when it meets
    /// an earlier such row. All of these come before the first `addRow`.
    bool placeRow(std::span<const int> columns);

    /// Whether a row of `placeRow` meets the column.
    bool isTaken(int column) const { return _taken[column] != 0; }

    /// Adds a row that `solution` will report by its tag, unless it meets a taken column. Within a column, rows are
    /// tried in the order added.
    void addRow(std::span<const int> columns, int tag);

    /// Starts a row with one node and returns that node, for `add_node_to_column`. The column must not be taken.
    int create_row_head(int column, int tag);
    void add_node_to_column(int rowHead, int column);

    /// Takes a column, and every row that meets it, out of the matrix.
    void cover(int column) { coverHead(column + 1); }

    /// Undoes the latest `cover`, which must be of this column.
    void uncover(int column) { uncoverHead(column + 1); }

    /// Searches until a limit is reached or no solution is left. Afterwards the matrix must be built anew.
    Outcome dlx(const Limits& limits);

    /// The tags of the rows of the last solution found.
    std::span<const int> solution() const { return _solution; }

private:
    struct Node {
        int left;
        int right;
        int up;
        int down;
        int head;
        int tag;
    };

    enum class Progress { Going, Restart, Over };

    void coverHead(int head);
    void uncoverHead(int head);
    int appendToColumn(int column, int tag);
    int chooseColumn() const;
    Progress step(const Limits& limits);
    Progress descend(const Limits& limits);

    int _requiredColumns = 0;
    int _optionalColumns = 0;
    std::vector<Node> _nodes; ///< the root, the head of column c at c + 1, then the rows' nodes
    std::vector<int> _sizes;  ///< rows now linked into a column, by head; see `Covered`
    std::vector<std::uint8_t> _taken;
    bool _contradictory = false;

    std::vector<int> _partialAnswer;
    std::vector<int> _solution;
    std::vector<std::int64_t> _weights; ///< by head
    std::int64_t _steps = 0;
    std::int64_t _restartAt = 0;
    Outcome _outcome;
};

} // namespace tilvaro

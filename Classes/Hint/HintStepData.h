#pragma once

#include "Hint/ItemStateData.h"
#include "Solver/Records.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tilvaro {

/// A line between two notes: solid for a strong link, dashed for a weak one.
struct ChainLink {
    Candidate from;
    Candidate to;
    bool solid = false;

    friend constexpr bool operator==(const ChainLink&, const ChainLink&) = default;
};

/// The picture of the board for one step of a hint: the cells, the labels beside them, a frame round some cells, and
/// the links of a chain. A label at rest has the colour `ColorId::Given`.
class HintStepData {
public:
    static constexpr std::size_t MaxChainLinks = 82;

    HintStepData() { cancelAllSelect(); }

    GridOf<ItemStateData>& getItemStateDataPtr() { return _cells; }
    const GridOf<ItemStateData>& getItemStateDataPtr() const { return _cells; }
    ItemStateData& operator[](Cell cell) { return at(_cells, cell); }
    const ItemStateData& operator[](Cell cell) const { return at(_cells, cell); }

    // Labels: one for each row, one for each column, and one that names the highlighted box.

    void setRowColor(int y, ColorId color) { _rowColors[y] = color; }
    ColorId getRowColor(int y) const { return _rowColors[y]; }
    void setColColor(int x, ColorId color) { _columnColors[x] = color; }
    ColorId getColorColor(int x) const { return _columnColors[x]; }

    /// Also makes `box` the highlighted box; a number outside 0..8 leaves none highlighted.
    void setBoxColor(int box, ColorId color);
    ColorId getBoxColor() const { return _boxColor; }

    /// -1 when there is none.
    int getHighLightBox() const { return _highlightedBox; }

    void setLabelColor(Unit unit, ColorId color);

    // The frame. Those operations that take a colour set it even when they deselect.

    void selectItem(int x, int y, bool on);
    bool isItemSelect(int x, int y) const { return _selected.contains({x, y}); }
    CellSet getSelectedItems() const { return _selected; }
    void setSelectColor(ColorId color) { _selectColor = color; }
    ColorId getSelectColor() const { return _selectColor; }

    void selectUnit(Unit unit, ColorId color, bool on);
    void selectRow(int y, ColorId color, bool on) { selectUnit(Unit::row(y), color, on); }
    void selectColumn(int x, ColorId color, bool on) { selectUnit(Unit::column(x), color, on); }
    void selectBox(int box, ColorId color, bool on) { selectUnit(Unit::box(box), color, on); }

    /// These colour the unit's label too.
    void selectUnitAndIndex(Unit unit, ColorId color, bool on);
    void selectRowAndIndex(int y, ColorId color, bool on) { selectUnitAndIndex(Unit::row(y), color, on); }
    void selectColumnAndIndex(int x, ColorId color, bool on) { selectUnitAndIndex(Unit::column(x), color, on); }
    void selectBoxAndIndex(int box, ColorId color, bool on) { selectUnitAndIndex(Unit::box(box), color, on); }

    void cancelSelectArea() { _selected = {}; }

    /// Also puts every label at rest, the box label naming the last box. The frame keeps its colour.
    void cancelAllSelect();

    // Chains. A link is packed into four bytes: first cell, second cell, 10 * first digit + second digit, solid.

    /// Links beyond `MaxChainLinks` are dropped.
    void addChain(std::uint32_t packed);
    void addChain(const ChainLink& link);
    std::span<const std::uint32_t> getChains() const { return _chains; }

    /// Nothing when the link names a cell or a digit that does not exist.
    static std::optional<ChainLink> parseChainData(std::uint32_t packed);

    bool operator==(const HintStepData&) const = default;

private:
    GridOf<ItemStateData> _cells{};
    std::array<ColorId, GridSize> _rowColors{};
    std::array<ColorId, GridSize> _columnColors{};
    ColorId _boxColor{};
    int _highlightedBox = -1;
    CellSet _selected;
    ColorId _selectColor{};
    std::vector<std::uint32_t> _chains;
};

} // namespace tilvaro

#pragma once

#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"
#include "SudokuUI/SudokuRing/RingItem.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The classic look's disc: 620 points across, a hub of 40 and nine rings of 30.
inline constexpr RingGeometry ClassicRing{40, 30};

/// What a classic ring cell is drawn on: nothing but the board's disc.
class ClassicRingCellBase : public ISudokuItem {
protected:
    explicit ClassicRingCellBase(CellKind kind) : ISudokuItem(Look::Classic, kind) {}
};

/// A cell of the classic ring board. It only writes its number, or its notes along the arc of its sector; the board
/// paints the disc and takes the touches. Its notes are never marked.
class SudokuRingItem : public RingItem<ClassicRingCellBase> {
public:
    static SudokuRingItem* create() { return engine::make<SudokuRingItem>(); }
    SudokuRingItem();

    /// Hides the layers of the number and the notes together; a given stays.
    void showInput(bool show) override;

protected:
    void refresh() override;
    engine::Label* createNote(int digit) override;

private:
    engine::Node* _numberLayer;
    engine::Node* _noteLayer;
};

} // namespace tilvaro

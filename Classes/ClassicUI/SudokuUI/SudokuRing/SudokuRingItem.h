#pragma once

#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"
#include "SudokuUI/SudokuRing/RingItem.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The classic look's disc: 620 points across, a hub of 40 and nine rings of 30.
inline constexpr RingGeometry ClassicRing{40, 30};

/// A cell of the classic ring board. It only writes its number, or its notes along the arc of its sector; the board
/// paints the disc and takes the touches. Its notes are never marked.
class SudokuRingItem : public RingItem<ISudokuItem> {
public:
    static SudokuRingItem* create() { return engine::make<SudokuRingItem>(); }
    SudokuRingItem();

    /// The colour of a number of this cell's type and state.
    engine::Color numberColor() const;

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

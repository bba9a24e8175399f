#pragma once

// The variants that add fixed regions to the rows, columns and boxes, and the jigsaw, which brings its own.

#include "SudokuUI/Variants/VariantBoard.h"

namespace tilvaro {

template <class Board>
class XBoard : public VariantBoard<Board, SudokuType::X>, public ISudokuXLayer {};

template <class Board>
class WindowBoard : public VariantBoard<Board, SudokuType::Window>, public ISudokuWindowLayer {
public:
    Region getWindowPos(int window) const override { return this->rules().region(window); }
};

template <class Board>
class PercentBoard : public VariantBoard<Board, SudokuType::Percent>, public ISudokuPercentLayer {
public:
    /// The windows follow it among the regions.
    static constexpr int Diagonal = 0;

    Region getWindowPos(int window) const override {
        return window < 0 ? Region{} : this->rules().region(Diagonal + 1 + window);
    }
};

template <class Board>
class PyramidBoard : public VariantBoard<Board, SudokuType::Pyramid>, public ISudokuPyramidLayer {
public:
    Region getPyramidPos(int pyramid) const override { return this->rules().region(pyramid); }
};

template <class Board>
class XBendBoard : public VariantBoard<Board, SudokuType::XBend>, public ISudokuXBendLayer {
public:
    Region getXLinePos(int line) const override { return this->rules().region(line); }
};

template <class Board>
class JigsawBoard : public VariantBoard<Board, SudokuType::Jigsaw>, public ISudokuJigsawLayer {
public:
    Region getCellPos(int region) const override { return this->rules().region(region); }
};

} // namespace tilvaro

#pragma once

// The second bases of the variants' boards, through which a tutorial points at marks and regions in any look.
// Lighting is the look's affair: a look without lights leaves those operations as they are here. An index that names
// no region lights nothing and has no cells.

#include "Rules/Regions.h"

namespace tilvaro {

class ISudokuOddLayer {
public:
    virtual ~ISudokuOddLayer() = default;
    virtual bool isOddItem(Cell cell) const = 0;
    virtual void lightItem(Cell /*cell*/, bool /*on*/) {}
};

class ISudokuEvenLayer {
public:
    virtual ~ISudokuEvenLayer() = default;
    virtual bool isEvenItem(Cell cell) const = 0;
    virtual void lightItem(Cell /*cell*/, bool /*on*/) {}
};

class ISudokuOddEvenLayer {
public:
    virtual ~ISudokuOddEvenLayer() = default;
    virtual bool isOddItem(Cell cell) const = 0;
    virtual bool isEvenItem(Cell cell) const = 0;
    virtual void lightItem(Cell /*cell*/, bool /*on*/) {}
};

class ISudokuXLayer {
public:
    virtual ~ISudokuXLayer() = default;
    /// Line 0 runs through the cells (i, i), line 1 is the other diagonal.
    virtual void lightUpXline(int /*line*/, bool /*on*/) {}
};

class ISudokuWindowLayer {
public:
    virtual ~ISudokuWindowLayer() = default;
    virtual void lightUpWindow(int /*window*/, bool /*on*/) {}
    virtual Region getWindowPos(int window) const = 0;
};

class ISudokuPercentLayer {
public:
    virtual ~ISudokuPercentLayer() = default;
    virtual void lightUpWindow(int /*window*/, bool /*on*/) {}
    virtual void lightUpXLine(bool /*on*/) {}
    virtual Region getWindowPos(int window) const = 0;
};

class ISudokuPyramidLayer {
public:
    virtual ~ISudokuPyramidLayer() = default;
    virtual void lightUpPyramid(int /*pyramid*/, bool /*on*/) {}
    virtual Region getPyramidPos(int pyramid) const = 0;
};

class ISudokuXBendLayer {
public:
    virtual ~ISudokuXBendLayer() = default;
    virtual void lightUpXLine(int /*line*/, bool /*on*/) {}
    virtual Region getXLinePos(int line) const = 0;
};

class ISudokuKillerLayer {
public:
    virtual ~ISudokuKillerLayer() = default;
    virtual void lightUpCell(int /*cage*/, bool /*on*/) {}
    /// Answers for the first nine cages only.
    virtual Region getCellPos(int cage) const = 0;
};

class ISudokuJigsawLayer {
public:
    virtual ~ISudokuJigsawLayer() = default;
    virtual void lightUpCell(int /*region*/, bool /*on*/) {}
    virtual Region getCellPos(int region) const = 0;
};

/// Only tells a consecutive board from the others.
class ISudokuConsecutiveLayer {
public:
    virtual ~ISudokuConsecutiveLayer() = default;
};

class IMultiSudokuLayer {
public:
    virtual ~IMultiSudokuLayer() = default;
    /// Lights the frame around one of the overlapping grids.
    virtual void lightUpFrame(int /*grid*/, bool /*on*/) {}
};

} // namespace tilvaro

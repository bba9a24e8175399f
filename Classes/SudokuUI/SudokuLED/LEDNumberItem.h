#pragma once

#include "Engine/Scene/Node.h"
#include "Rules/LEDNumber.h"

namespace engine {
class Sprite;
}

namespace tilvaro {

/// One seven-segment figure, centred on the node's origin. It starts blank and follows the node's opacity.
class LEDNumberItem : public engine::Node {
public:
    static LEDNumberItem* create() { return engine::make<LEDNumberItem>(); }
    LEDNumberItem();

    /// Shows a digit 0..9; any other number blanks the figure.
    void setNumber(int digit);
    /// Lights the segments of a bit byte. The number follows only if they are marked as a whole digit.
    void setNumberBits(std::uint8_t bits);
    void reset();

    /// -1 when there is none.
    int getNumber() const { return _number; }
    const LEDNumber& getLEDNumber() const { return _segments; }

    void setColor(engine::Color color) override;
    /// The colour and the opacity of the lit segments.
    void setLEDColor(engine::Color color);

private:
    void showSegments();

    engine::Sprite* _sprite;
    LEDNumber _segments;
    int _number = -1;
};

} // namespace tilvaro

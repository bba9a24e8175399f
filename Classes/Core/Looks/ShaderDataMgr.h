#pragma once

#include "Core/Singleton.h"
#include "Engine/Base/Object.h"

#include <string_view>

namespace engine {
class Shader;
}

namespace tilvaro {

/// The shaders that boards and pages share. Their results are premultiplied, so keep the default blend.
class ShaderDataMgr : public Singleton<ShaderDataMgr> {
public:
    ~ShaderDataMgr();

    /// For the base of a cell. It reads the sprite's colour as data, so call `setPremultiplyColor(false)`: red, green
    /// or blue splits the cell into two, three or four sectors in the grids' colours, and opacity lightens it.
    engine::Shader* getSudokuItemBaseProgram() const { return _cellBase; }

    /// For a digit: the shape of the texture in the colour of the sprite.
    engine::Shader* getSudokuNumberProgram() const { return _digit; }

    /// For a panel: its solid part takes on a quarter of the picture in "u_texture_mix".
    engine::Shader* getTextureMixProgram() const { return _textureMix; }

    /// A reflection: the picture upside down, fading out.
    static std::string_view getShadowFragment();

    /// While "u_effect_enable" is set, a glow around "u_touch_pos_x".
    static std::string_view getMenuItemTouchEffectFragment();

    /// A band that fades towards its edges.
    static std::string_view getTipLayerEffectFragment();

private:
    friend Singleton;
    ShaderDataMgr();

    engine::Retained<engine::Shader> _cellBase;
    engine::Retained<engine::Shader> _digit;
    engine::Retained<engine::Shader> _textureMix;
};

} // namespace tilvaro

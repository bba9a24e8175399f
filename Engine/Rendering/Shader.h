#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Rendering/Texture.h"

#include <string_view>
#include <vector>

namespace engine {

/// How a fragment is combined with what lies below it.
enum class Blend {
    Premultiplied, ///< The default.
    Straight,      ///< Source alpha, one minus source alpha: for shaders whose result is not premultiplied.
    Additive,
    Replace, ///< Overwrites the pixel, transparency included.
};

/// A compiled program.
///
/// Sources are GLSL ES 3.00 without a version line. A fragment source may use, without declaring them:
///
///     in vec2 v_texCoord;            // 0..1 over a sprite, v = 0 at the top
///     in vec4 v_color;               // tint and opacity; premultiplied unless the node turns that off
///     uniform sampler2D u_texture;   // premultiplied, like every texture
///     out vec4 fragColor;
///     vec4 texel(sampler2D, vec2);   // samples, and keeps pictures that are scaled down crisp
///     vec4 straight(vec4);           // undoes premultiplication
///     vec4 premultiplied(vec4);
///
/// A vertex source has `a_position`, `a_texCoord`, `a_color` and `u_PMatrix`, which the engine keeps up to date, and
/// writes `v_texCoord` and `v_color`.
class Shader : public Object {
public:
    /// The program of these sources, compiled on first use; no vertex source means the standard one.
    /// Logs the compiler's message and gives null when they do not compile.
    static Shader* get(std::string_view fragmentSource, std::string_view vertexSource = {});
    /// Texture times vertex colour.
    static Shader* standard();

    explicit Shader(unsigned program);

protected:
    ~Shader() override;

private:
    friend class Effect;

    struct Uniform {
        std::string name;
        int location;
        unsigned type;
        int count;
    };

    unsigned _program;
    int _projection;
    std::vector<Uniform> _uniforms;
};

/// A shader with its own uniform values. Nodes that share an effect and a texture share a draw call.
///
/// Uniforms start at zero. Numbers are converted to the type that the shader declares; a name that it does not use is
/// ignored.
class Effect : public Object {
public:
    /// Null stands for the standard shader.
    explicit Effect(Shader* shader);

    void setUniform(std::string_view name, float value);
    void setUniform(std::string_view name, int value);
    void setUniform(std::string_view name, Vec2 value);
    /// As a vec3 or vec4 of 0..1.
    void setUniform(std::string_view name, Color value);
    void setUniform(std::string_view name, std::span<const float> values);
    void setUniform(std::string_view name, std::span<const int> values);
    /// Feeds a further sampler.
    void setTexture(std::string_view name, Texture* texture);

private:
    friend class Renderer;

    struct Value {
        std::vector<float> numbers;
        Retained<Texture> texture;
    };

    Value* find(std::string_view name);
    void apply(const Transform& projection) const;
    /// Changes whenever a value does.
    uint64_t stamp() const { return _stamp; }
    /// The further samplers' textures, which may change apart from the effect.
    template <class Visit>
    void forEachTexture(Visit visit) const {
        for (const Value& value : _values)
            if (value.texture)
                visit(*value.texture);
    }

    Retained<Shader> _shader;
    std::vector<Value> _values; // One for each of the shader's uniforms.
    uint64_t _stamp;
};

} // namespace engine

/*
 * Compiles GLSL programs, shares them by their source text, and sends them their uniform values.
 * Shader::get builds a program on first request, and the Shader constructor lists its active
 * uniforms. An Effect holds one Value for each listed uniform, paired by index, so neither vector
 * may be reordered or resized alone. The setters only change those Values and request a redraw;
 * OpenGL sees them when apply runs.
 */
#include "Engine/Rendering/Shader.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Redraw.h"

#include <GLES3/gl3.h>

#include <array>
#include <map>

namespace engine {
namespace {

// The fixed locations let one vertex layout serve all programs. The closing line directive makes
// compiler messages count lines from the start of the body, not of the prelude.
constexpr std::string_view VertexPrelude = R"(#version 300 es
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec2 a_texCoord;
layout(location = 2) in vec4 a_color;
uniform mat4 u_PMatrix;
out vec2 v_texCoord;
out vec4 v_color;
#line 1
)";

// The bias in texel picks a sharper mipmap level: a picture drawn at half size samples at level
// 0.4 instead of 1. The test in straight avoids dividing by zero alpha; (0.25, 0, 0, 0.5) becomes
// (0.5, 0, 0, 0.5).
constexpr std::string_view FragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 v_texCoord;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 fragColor;
vec4 texel(sampler2D picture, vec2 at) { return texture(picture, at, -0.6); }
vec4 straight(vec4 c) { return c.a > 0.0 ? vec4(c.rgb / c.a, c.a) : c; }
vec4 premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }
#line 1
)";

constexpr std::string_view StandardVertex = R"(
void main() {
    gl_Position = u_PMatrix * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// The product of two premultiplied colours is premultiplied again, so no conversion is needed.
constexpr std::string_view StandardFragment = "void main() { fragColor = texel(u_texture, v_texCoord) * v_color; }";

using Text = std::array<char, 2048>;

bool attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    const std::string source = std::string(prelude).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    // Null lengths tell OpenGL to read up to the terminator, which a string view need not have;
    // the joined std::string does.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) {
        glAttachShader(program, shader);
    } else {
        Text message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        logError("A shader does not compile: ", message.data());
    }
    // A shader that is attached is only marked here and goes when its program does; one that
    // failed to compile goes at once.
    glDeleteShader(shader);
    return compiled == GL_TRUE;
}

// Gives null after any failure, once the message is logged and the program deleted. On success the
// Shader owns the program. The fragment source is not compiled if the vertex source fails.
Shader* build(std::string_view fragment, std::string_view vertex) {
    const GLuint program = glCreateProgram();
    if (attach(program, GL_VERTEX_SHADER, VertexPrelude, vertex) &&
        attach(program, GL_FRAGMENT_SHADER, FragmentPrelude, fragment)) {
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked == GL_TRUE)
            return make<Shader>(program);
        Text message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        logError("A shader does not link: ", message.data());
    }
    glDeleteProgram(program);
    return nullptr;
}

// The default also covers samplers and types that apply does not send, so each uniform has at
// least one number.
int componentCount(GLenum type) {
    switch (type) {
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    default: return 1;
    }
}

} // namespace

// A failed build stays in the cache as null, so the same bad source is compiled and logged just
// once. The cache retains its shaders, so callers may hold the plain pointer.
Shader* Shader::get(std::string_view fragmentSource, std::string_view vertexSource) {
    static std::map<std::pair<std::string, std::string>, Retained<Shader>> cache;
    const auto [entry, isNew] = cache.try_emplace({std::string(fragmentSource), std::string(vertexSource)});
    if (isNew)
        entry->second = build(fragmentSource, vertexSource.empty() ? StandardVertex : vertexSource);
    return entry->second;
}

Shader* Shader::standard() {
    return get(StandardFragment);
}

Shader::Shader(unsigned program) : _program(program), _projection(glGetUniformLocation(program, "u_PMatrix")) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Text text{};
        Uniform uniform{};
        glGetActiveUniform(program, index, text.size(), nullptr, &uniform.count, &uniform.type, text.data());
        const std::string_view name = text.data();
        // OpenGL reports an array by its first element, so "weights[0]" is stored as "weights",
        // with the array's length in count.
        uniform.name = name.substr(0, name.find('['));
        uniform.location = glGetUniformLocation(program, text.data());
        // These two have no Value: apply sends the matrix itself, and u_texture keeps its initial
        // value, texture unit 0.
        if (uniform.name != "u_PMatrix" && uniform.name != "u_texture")
            _uniforms.push_back(std::move(uniform));
    }
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

// Numbers start at zero, and an array gets room for all its elements: a vec3 array of 4 has 12. If
// even the standard shader is null there are no values, so find gives null and apply does nothing.
Effect::Effect(Shader* shader) : _shader(shader ? shader : Shader::standard()), _stamp(redraw::newStamp()) {
    if (_shader)
        for (const Shader::Uniform& uniform : _shader->_uniforms)
            _values.push_back({std::vector<float>(static_cast<size_t>(uniform.count) * componentCount(uniform.type))});
}

Effect::Value* Effect::find(std::string_view name) {
    for (size_t i = 0; i < _values.size(); ++i)
        if (_shader->_uniforms[i].name == name)
            return &_values[i];
    return nullptr;
}

void Effect::setUniform(std::string_view name, float value) {
    setUniform(name, std::array{value});
}

void Effect::setUniform(std::string_view name, int value) {
    setUniform(name, std::array{value});
}

void Effect::setUniform(std::string_view name, Vec2 value) {
    setUniform(name, std::array{value.x, value.y});
}

// Channels go from 0..255 to 0..1, so 51 becomes 0.2. A vec3 uniform takes the first three, as the
// copy stops at its size.
void Effect::setUniform(std::string_view name, Color value) {
    const auto share = [](float channel) { return channel / 255; };
    setUniform(name, std::array{share(value.r), share(value.g), share(value.b), share(value.a)});
}

// The other number setters end here. Surplus numbers are dropped, and missing ones leave the old
// values in place. The stamp changes even for an unknown name or an equal value.
void Effect::setUniform(std::string_view name, std::span<const float> values) {
    _stamp = redraw::newStamp();
    redraw::request();
    if (Value* value = find(name))
        std::copy_n(values.begin(), std::min(values.size(), value->numbers.size()), value->numbers.begin());
}

// Integers are held as floats, exact up to 16777216, and apply turns them back for int and bool
// uniforms.
void Effect::setUniform(std::string_view name, std::span<const int> values) {
    setUniform(name, std::vector<float>(values.begin(), values.end()));
}

void Effect::setTexture(std::string_view name, Texture* texture) {
    _stamp = redraw::newStamp();
    redraw::request();
    if (Value* value = find(name))
        value->texture = texture;
}

void Effect::apply(const Transform& projection) const {
    if (!_shader)
        return;
    glUseProgram(_shader->_program);
    const auto& [x, y, offset] = projection;
    // In column order: the x axis, the y axis, an untouched z, then the offset. A point (a, b)
    // thus lands at a * x + b * y + offset.
    const std::array<float, 16> matrix{x.x, x.y, 0, 0, y.x, y.y, 0, 0, 0, 0, 1, 0, offset.x, offset.y, 0, 1};
    glUniformMatrix4fv(_shader->_projection, 1, GL_FALSE, matrix.data());

    int unit = 0;
    for (size_t i = 0; i < _values.size(); ++i) {
        const auto& [name, location, type, count] = _shader->_uniforms[i];
        const auto& [numbers, texture] = _values[i];
        switch (type) {
        case GL_FLOAT: glUniform1fv(location, count, numbers.data()); break;
        case GL_FLOAT_VEC2: glUniform2fv(location, count, numbers.data()); break;
        case GL_FLOAT_VEC3: glUniform3fv(location, count, numbers.data()); break;
        case GL_FLOAT_VEC4: glUniform4fv(location, count, numbers.data()); break;
        case GL_INT:
        case GL_BOOL: glUniform1iv(location, count, std::vector<GLint>(numbers.begin(), numbers.end()).data()); break;
        case GL_SAMPLER_2D:
            // Counting up first gives the further samplers units from 1, which leaves 0 to
            // u_texture. A sampler without a texture gets the white one.
            glUniform1i(location, ++unit);
            (texture ? texture.get() : textures::white())->bind(unit);
            break;
        default: break;
        }
    }
}

} // namespace engine

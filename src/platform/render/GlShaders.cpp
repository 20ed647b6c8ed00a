/*
 * Turns GLSL bodies into linked programs and holds the sources the renderer draws with. A
 * GlProgram puts version and precision lines before each body, compiles both stages, links them
 * and keeps the program id until its destructor deletes it. Failures are logged, not thrown, so a
 * program that did not build still exists as an object with an id. The scene sources light,
 * shadow, outline and fog instanced meshes, while the depth pair writes depth alone. A GL context
 * must be current for construction, lookup and destruction.
 */
#include "platform/render/GlShaders.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

// GLSL wants the version directive ahead of everything else, so the bodies carry none and this
// text goes first.
const char* VersionLine() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n";
}

// Returns the shader even when it does not compile; linking then fails too, so the constructor
// logs a second message under the same name.
unsigned Compile(GLenum stage, const char* body, const char* name) {
    // GLSL ES gives fragment shaders no default float precision, so the bodies would not compile
    // there without this line; desktop GLSL accepts it without effect.
    const std::string source = std::string(VersionLine()) + "precision highp float;\n" + body;
    const char* text = source.c_str();
    const unsigned shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("GlProgram : ", name, (stage == GL_VERTEX_SHADER ? " vertex" : " fragment"),
                   " shader: ", log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexBody, const char* fragmentBody, const char* name) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertexBody, name);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, name);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are just marked for deletion here and are freed with the program, so their
    // ids need not be kept.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        Log::Error("GlProgram : ", name, " does not link: ", log);
    }
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// Gives -1 for a name that is not an active uniform, including one the linker removed as unused;
// glUniform calls silently ignore that location.
int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(id_, name);
}

namespace shaders {

// Per-vertex: position, normal, uv. Per-instance: model matrix (4 slots), colour, emission, uv rect,
// outline (colour, width) and rim light (colour, power).
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iUvRect;
layout(location = 10) in vec4 iOutline;
layout(location = 11) in vec4 iRim;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
out vec3 vWorld;
out vec4 vLightSpace;
flat out vec4 vOutline;
flat out vec3 vRim;
out vec2 vEdge;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // The cofactor matrix is the inverse transpose up to a scale, which normalize() removes.
    mat3 m = mat3(iModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal * sign(dot(m[0], cofactor[0]));
    // The edge cue's turn from the eye, per vertex: the pixels then only blend it.
    float grazing = 1.0 - clamp(dot(normalize(vNormal), normalize(uCameraPosition - world.xyz)), 0.0, 1.0);
    vEdge = vec2(grazing, pow(grazing, iRim.w));
    vUv = iUvRect.xy + aUv * iUvRect.zw;
    vColor = iColor;
    vEmission = iEmission.rgb;
    vOutline = iOutline;
    vRim = iRim.rgb;
    vLightSpace = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Two programs of one source: a discard anywhere in a shader makes a software rasteriser test
// depth after shading, so solid untextured surfaces use the variant without it and hidden
// pixels cost nothing.
const char* const kSceneCutoutFragment = "#define CUTOUT 1\n";
const char* const kSceneFragment = R"(
precision highp sampler2DShadow;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
in vec3 vWorld;
in vec4 vLightSpace;
flat in vec4 vOutline;
flat in vec3 vRim;
in vec2 vEdge;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCameraPosition;
uniform int uShadows;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform int uShadowTaps;
out vec4 fragColor;

float Lit(vec3 p) {
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One filtered tap already blends four texels; four of them soften the edge further.
    if (uShadowTaps == 1) return texture(uShadowMap, p);
    float sum = 0.0;
    sum += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z));
    return sum * 0.25;
}

// How far the surface turns from the eye (0 facing it, 1 grazing) lights a rim and, at the
// silhouette, paints the outline: light figures then stand out on snow, dark ones on dark rock.
// Without a cue both terms are zero, so the ground pays a few blends and nothing more.
vec3 EdgeCue(vec3 color) {
    color += vRim * vEdge.y;
    float width = vOutline.w;
    float band = clamp((vEdge.x - (1.0 - width)) / max(0.5 * width, 0.0001), 0.0, 1.0);
    return mix(color, vOutline.rgb, band * band * (3.0 - 2.0 * band) * step(0.0001, width));
}

void main() {
    vec4 base = texture(uTexture, vUv) * vColor;
#ifdef CUTOUT
    if (base.a < 0.004) discard;
#endif
    vec3 color = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        if (uShadows == 1 && diffuse > 0.0) {
            vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
            diffuse *= mix(1.0, Lit(p), uShadowStrength);
        }
        color = base.rgb * (uAmbient + uLightColor * diffuse);
        color = EdgeCue(color + vEmission);
    } else {
        color += vEmission;
    }
    if (uFogMode >= 0) {
        float d = length(vWorld - uCameraPosition);
        float f = uFogMode == 0 ? clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.001), 0.0, 1.0)
                                : exp(-uFogParams.x * d);
        color = mix(uFogColor, color, f);
    }
    fragColor = vec4(color, base.a);
}
)";

// Uses the same attribute locations for position and model matrix as kSceneVertex, so one vertex
// array and instance layout can feed both programs.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Empty because the rasteriser supplies the depth; the stage is still present because OpenGL ES
// does not link a program without it.
const char* const kDepthFragment = R"(
void main() {}
)";

}  // namespace shaders

}  // namespace platform

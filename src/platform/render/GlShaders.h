#pragma once
// Internal to the renderer: the GLSL programs and a compile helper. The sources use only what
// GLSL 3.30 and GLSL ES 3.00 share; the version line is chosen when compiling.

namespace platform {

class GlProgram {
public:
    GlProgram(const char* vertexBody, const char* fragmentBody, const char* name);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    unsigned id() const { return id_; }
    int Uniform(const char* name) const;

private:
    unsigned id_ = 0;
};

namespace shaders {
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kSceneCutoutFragment;  // put before kSceneFragment: texels may be cut out
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
}  // namespace shaders

}  // namespace platform

#pragma once
#include <memory>

#include "platform/core/WorldSystem.h"

namespace platform {

class World;
class GameObject;

// Draws every canvas, bottom first, through Dear ImGui draw lists, then the developer inspector
// (F1, window mode only). Owns the one ImGui context and its font atlas (DejaVu Sans regular and
// bold at 14, 18, 24, 32, 48 and 64 pixels). Add it after the 3D renderer so its Render hook runs
// later: the UI lands over the scene.
//   Gl       a window: the OpenGL3 backend renders the lists, the sprite atlas is uploaded.
//   CpuOnly  builds the draw lists with no GL (the benchmark).
//   Headless no context at all; Render does nothing (the tree, layout and events work regardless).
class UiRenderer final : public WorldSystem {
public:
    enum class Mode { Headless, CpuOnly, Gl };

    UiRenderer(World& world, Mode mode);
    ~UiRenderer() override;
    UiRenderer(const UiRenderer&) = delete;

    void Render() override;

    // Starts an ImGui frame, paints every canvas into its draw lists and ends the frame: the work
    // of Render before the GL draw. Returns the number of vertices written.
    int BuildFrame();
    bool inspectorOpen() const;
    void SetInspectorOpen(bool open);
    // Opens the inspector on an object (its components and fields shown).
    void InspectObject(GameObject* go);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform

#pragma once
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "support/WorldTest.h"

namespace zintra_test {

// A headless world with a null renderer, so render components register and run.
class RenderTest : public WorldTest {
protected:
    RenderTest() : render(world->AddSystem<platform::RenderSystem>(false)) {
        platform::RegisterRenderTypes();
    }

    template <class T> T* Spawn(const char* name, const platform::Vector3& at = {0, 0, 0}) {
        platform::GameObject* go = world->CreateGameObject(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<T>();
    }

    platform::RenderSystem* render;
};

}  // namespace zintra_test

/*
 * Waits each frame until a recording has been asked for and the level is in play, then adds one
 * DemoRecorder to its own object and hands it the rate, the output and a test for the end.
 */
#include "session/LevelDemoCapture.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/render/DemoRecorder.h"
#include "platform/runner/RunOptions.h"
#include "session/GameplayGameManager.h"

void LevelDemoCapture::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("rate", rate);
}

void LevelDemoCapture::Update() {
    const auto& output = platform::RunOptions::Current().recordDemo;
    if (recorder_ || !output) return;
    const GameplayGameManager* session = GameplayGameManager::_instance;
    if (!session || !session->IsPlaying()) return;  // the level has not started yet
    auto* recorder = gameObject()->AddComponent<platform::DemoRecorder>();
    recorder->rate = rate;
    recorder->output = *output;
    // The session is looked up afresh on each call, so one that is gone counts as over too.
    recorder->isOver = [] {
        const GameplayGameManager* s = GameplayGameManager::_instance;
        return !s || !s->IsPlaying();
    };
    recorder_ = recorder;
}

/*
 * Runs one Dear ImGui frame for the whole interface. BuildFrame passes screen size, time and input
 * to ImGui, lets each canvas rebuild and paint its elements into the background draw list, then
 * adds the inspector's windows on top. Render calls BuildFrame and, in Gl mode, hands the finished
 * lists to the OpenGL backend. The ImGui context in Impl is the shared state, and a null context
 * marks headless mode.
 */
#include "platform/ui/UiRenderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/runner/RunOptions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IUiDrawable.h"
#include "platform/ui/ImGuiPainter.h"
#include "platform/ui/SceneExplorer.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiScreen.h"

namespace platform {

namespace {
// ImGui's keys in its own key-index space, read by SDL key name.
struct KeyName {
    ImGuiKey key;
    const char* name;
};
constexpr KeyName kKeys[] = {
    {ImGuiKey_Tab, "Tab"},
    {ImGuiKey_LeftArrow, "Left"},
    {ImGuiKey_RightArrow, "Right"},
    {ImGuiKey_UpArrow, "Up"},
    {ImGuiKey_DownArrow, "Down"},
    {ImGuiKey_PageUp, "PageUp"},
    {ImGuiKey_PageDown, "PageDown"},
    {ImGuiKey_Home, "Home"},
    {ImGuiKey_End, "End"},
    {ImGuiKey_Delete, "Delete"},
    {ImGuiKey_Backspace, "Backspace"},
    {ImGuiKey_Enter, "Return"},
    {ImGuiKey_Escape, "Escape"},
    {ImGuiKey_KeyPadEnter, "Keypad Enter"},
    {ImGuiKey_A, "A"},
    {ImGuiKey_C, "C"},
    {ImGuiKey_V, "V"},
    {ImGuiKey_X, "X"},
    {ImGuiKey_Z, "Z"},
};
}  // namespace

struct UiRenderer::Impl {
    World& world;
    Mode mode;
    ImGuiContext* context = nullptr;
    UiFonts fonts;
    SceneExplorer inspector;
    bool inspectorOpen = false;
    // The text-input state last requested from Input, kept so that StartTextInput and
    // StopTextInput are called on changes and not on every frame.
    bool wantedText = false;

    void FeedInput(ImGuiIO& io);
};

UiRenderer::UiRenderer(World& world, Mode mode) : impl_(std::make_unique<Impl>(Impl{world, mode})) {
    // Leaves the context null, which the destructor, BuildFrame and Render test before they touch
    // ImGui.
    if (mode == Mode::Headless) return;
    IMGUI_CHECKVERSION();
    impl_->context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window placement is not worth a file in the working folder
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Maps each ImGui key to its own number, so FeedInput can index KeysDown directly by ImGuiKey.
    for (const KeyName& k : kKeys) io.KeyMap[k.key] = k.key;
    impl_->fonts.Build(*io.Fonts);
    if (mode == Mode::Gl) {
        if (!ImGui_ImplOpenGL3_Init("#version 330"))
            Log::Error("UiRenderer : the ImGui OpenGL3 backend did not start");
        SpriteAtlas::Shared().Upload();
    }
}

UiRenderer::~UiRenderer() {
    if (!impl_->context) return;
    ImGui::SetCurrentContext(impl_->context);
    if (impl_->mode == Mode::Gl) {
        ImGui_ImplOpenGL3_Shutdown();
        SpriteAtlas::ResetShared();  // its GL texture goes while the context still exists
    }
    ImGui::DestroyContext(impl_->context);
}

bool UiRenderer::inspectorOpen() const {
    return impl_->inspectorOpen;
}
void UiRenderer::SetInspectorOpen(bool open) {
    impl_->inspectorOpen = open;
}

void UiRenderer::InspectObject(GameObject* go) {
    impl_->inspectorOpen = true;
    impl_->inspector.Select(go);
}

void UiRenderer::Impl::FeedInput(ImGuiIO& io) {
    io.MousePos = {Input::mousePosition().x, Input::mousePosition().y};
    // This ImGui polls the buttons once a frame: a click pressed and released within one frame
    // counts as down for this frame, so ImGui sees it released on the next.
    for (int b = 0; b < 3; ++b) io.MouseDown[b] = Input::GetMouseButton(b) || Input::GetMouseButtonDown(b);
    // Added rather than assigned, because ImGui clears the wheel values itself at the end of a
    // frame.
    io.MouseWheel += Input::mouseScrollDelta().y;
    io.MouseWheelH += Input::mouseScrollDelta().x;
    for (const KeyName& k : kKeys) io.KeysDown[k.key] = Input::GetKey(k.name);
    io.KeyCtrl = Input::GetKey("Left Ctrl") || Input::GetKey("Right Ctrl");
    io.KeyShift = Input::GetKey("Left Shift") || Input::GetKey("Right Shift");
    io.KeyAlt = Input::GetKey("Left Alt") || Input::GetKey("Right Alt");
    if (inspectorOpen && !Input::inputString().empty())
        io.AddInputCharactersUTF8(Input::inputString().c_str());
    // WantTextInput still holds the answer from the previous NewFrame, so text input starts one
    // frame after a field takes focus. Closing the inspector makes this false and stops it.
    const bool wantText = inspectorOpen && io.WantTextInput;
    if (wantText != wantedText) {
        if (wantText)
            Input::StartTextInput();
        else
            Input::StopTextInput();
        wantedText = wantText;
    }
}

int UiRenderer::BuildFrame() {
    if (!impl_->context) return 0;
    ImGui::SetCurrentContext(impl_->context);
    ImGuiIO& io = ImGui::GetIO();
    const Vector2 screen = UiScreen::Size();
    io.DisplaySize = {screen.x, screen.y};
    // ImGui requires a positive time step, so a frame with no elapsed time is reported as 1/60 s.
    io.DeltaTime = Time::unscaledDeltaTime > 0 ? Time::unscaledDeltaTime : 1.0f / 60.0f;
    // The explorer edits the live game: a developer's tool, off in the game a player starts.
    if (RunOptions::Current().dev && Input::GetKeyDown("F1")) impl_->inspectorOpen = !impl_->inspectorOpen;
    impl_->FeedInput(io);
    // The backend creates its GL objects here, the font texture included, so this has to run
    // before the painter below reads TexID.
    if (impl_->mode == Mode::Gl) ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    {
        // The background list is drawn beneath all ImGui windows, which keeps the inspector above
        // the game's canvases.
        ImGuiPainter painter(*ImGui::GetBackgroundDrawList(), impl_->fonts, io.Fonts->TexID);
        for (Canvas* canvas : Canvas::Ordered(&impl_->world)) {
            canvas->Rebuild();
            for (const UiElement& e : canvas->elements()) {
                painter.SetClip(e.clipped ? &e.clip : nullptr);
                e.drawable->Paint(painter, e);
            }
        }
        painter.SetClip(nullptr);
    }
    if (impl_->inspectorOpen) impl_->inspector.Draw(impl_->world, Time::unscaledDeltaTime * 1000.0f);
    // Set on every frame, so closing the inspector also gives the pointers back to the game's
    // widgets.
    if (EventSystem* es = impl_->world.GetSystem<EventSystem>())
        es->SetPointersBlocked(impl_->inspectorOpen && io.WantCaptureMouse);
    ImGui::Render();
    // Counts the inspector's vertices too when it is open.
    return ImGui::GetDrawData()->TotalVtxCount;
}

void UiRenderer::Render() {
    if (!impl_->context) return;
    BuildFrame();
    if (impl_->mode == Mode::Gl) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace platform

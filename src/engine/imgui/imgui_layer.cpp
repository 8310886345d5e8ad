#include "engine/imgui/imgui_layer.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/engine.h"
#include "engine/imgui/gui.h"
#include "engine/platform/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen_overlays.h"
#include "engine/render/texture.h"

namespace tarnwick {
namespace {

/// The keys that the windows' text fields and shortcuts use, by ImGui's names for them.
constexpr std::array<std::pair<ImGuiKey_, Key>, 18> kKeyMap{{
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
}};

/// A monospaced face of the operating system, or none, for ImGui's own small font.
std::vector<char> MonospacedFontFile() {
    std::vector<char> bytes;
    // A configuration of its own, which it destroys: the library's default one would stay for the whole process.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    if (!config) {
        return bytes;
    }
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern{
        FcNameParse(reinterpret_cast<const FcChar8*>("monospace:style=Regular")), FcPatternDestroy};
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match{
        FcFontMatch(config.get(), pattern.get(), &result), FcPatternDestroy};
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
        std::ifstream in(reinterpret_cast<const char*>(file), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    return bytes;
}

Color ToColor(ImU32 packed) {
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(packed);
    return {c.x, c.y, c.z, c.w};
}

/// Forty-five lines to the screen's short side, as a phone's small print is.
float FontSizeFor(Vec2 screen) {
    constexpr float kLinesPerScreen = 45;
    return std::round(std::clamp(std::min(screen.x, screen.y) / kLinesPerScreen, 15.0F, 40.0F));
}

/// The size of type that ImGui's own style is made for.
constexpr float kImGuiFontSize = 13;

/// ImGui's dark look with its sizes made for this size of type. Always scaled from ImGui's own sizes, never from the
/// last ones: scaling rounds down, so a screen that changed size and came back would otherwise be drawn ever tighter.
ImGuiStyle StyleFor(float fontSize) {
    ImGuiStyle style;
    ImGui::StyleColorsDark(&style);
    // The renderer tints whole triangles, so the fringes that would smooth edges are left out.
    style.AntiAliasedLines = false;
    style.AntiAliasedLinesUseTex = false;
    style.AntiAliasedFill = false;
    style.ScaleAllSizes(fontSize / kImGuiFontSize);
    return style;
}

}  // namespace

ImGuiLayer::ImGuiLayer() : _context(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // A blinking cursor would change the picture twice a second, and screenshots would differ from run to run.
    io.ConfigInputTextCursorBlink = false;
    io.BackendPlatformName = "tarnwick";
    io.BackendRendererName = "tarnwick";
    for (const auto& [imguiKey, key] : kKeyMap) {
        io.KeyMap[imguiKey] = static_cast<int>(key);
    }
    ImGui::GetStyle() = StyleFor(kImGuiFontSize);
    Engine::On(FramePhase::Layout).Add(this, &ImGuiLayer::RunFrame);
    Engine::Get<ScreenOverlays>().OnDraw().Add(this, &ImGuiLayer::Draw);
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::DestroyContext(_context);
}

void ImGuiLayer::ShowWhile(const Tracked& owner, std::function<bool()> wanted) {
    StopShowing(owner);
    _demands.push_back({Lifeline::Watching(owner), std::move(wanted)});
}

void ImGuiLayer::StopShowing(const Tracked& owner) {
    std::erase_if(_demands, [&](const Demand& demand) { return demand.owner.IsTiedTo(owner); });
}

bool ImGuiLayer::WantsPointer() const {
    ImGui::SetCurrentContext(_context);
    // Without a frame this step, what ImGui last knew of the pointer is stale.
    return _ranFrame && ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::Covers(Vec2 screenPoint) const {
    if (_triangles.empty()) {
        return false;
    }
    const ImVec2 point{screenPoint.x, Engine::Display().size.y - screenPoint.y};
    for (const ImGuiWindow* window : _context->Windows) {
        const bool takesInput = window->Active && !window->Hidden &&
                                (window->Flags & (ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_ChildWindow)) == 0;
        if (takesInput && window->Rect().Contains(point)) {
            return true;
        }
    }
    return false;
}

bool ImGuiLayer::IsWanted() {
    std::erase_if(_demands, [](const Demand& demand) { return !demand.owner.IsAlive(); });
    return std::ranges::any_of(_demands, [](const Demand& demand) { return demand.wanted(); });
}

bool ImGuiLayer::IsPointerDown() {
    const Input& input = Engine::Get<Input>();
    return input.TouchCount() > 0 && input.GetTouch(0).IsDown();
}

void ImGuiLayer::RunFrame() {
    const bool resumed = !_ranFrame;
    const bool wasDown = std::exchange(_pointerDown, IsPointerDown());
    _ranFrame = false;
    if (!_gui.HasListeners() || !IsWanted()) {
        _triangles.clear();
        return;
    }
    ImGui::SetCurrentContext(_context);
    const Vec2 screen = Engine::Display().size;
    if (screen.x < 1 || screen.y < 1) {
        return;
    }
    if (const float size = FontSizeFor(screen); size != _fontSize) {
        BuildFont(size);
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screen.x, screen.y};
    io.DeltaTime = std::max(Engine::Time().unscaledDelta, 1e-4F);
    FeedInput();
    if (resumed) {
        // ImGui saw none of the steps since its last frame: a finger that went down or up meanwhile is no press or
        // lift now, only a change in this step is.
        io.MouseDownDuration[0] = wasDown ? 0.0F : -1.0F;
    }
    gui::ForgetItemRects();
    ImGui::NewFrame();
    _ranFrame = true;
    ++_framesBegun;
    _gui.Dispatch();
    ImGui::Render();
    KeepTriangles();
}

void ImGuiLayer::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Input& input = Engine::Get<Input>();
    const float height = Engine::Display().size.y;
    const Vec2 pointer = input.MousePosition();
    io.MousePos = {pointer.x, height - pointer.y};
    io.MouseDown[0] = _pointerDown;
    io.MouseWheel = input.MouseScrollDelta().y;
    io.MouseWheelH = input.MouseScrollDelta().x;
    std::ranges::fill(io.KeysDown, false);
    io.KeyCtrl = false;
    for (const KeyPress& press : input.PressedKeys()) {
        io.KeysDown[static_cast<int>(press.key)] = true;
        io.KeyCtrl = io.KeyCtrl || press.control;
    }
    std::string typed;
    std::ranges::copy_if(input.TypedText(), std::back_inserter(typed), [](char c) { return c != '\b' && c != '\n'; });
    if (!typed.empty()) {
        io.AddInputCharactersUTF8(typed.c_str());
    }
}

void ImGuiLayer::BuildFont(float size) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    static std::vector<char> file = MonospacedFontFile();
    if (file.empty()) {
        ImFontConfig config;
        config.SizePixels = size;
        io.Fonts->AddFontDefault(&config);
    } else {
        ImFontConfig config;
        // The atlas only borrows the bytes, which stay for the whole process.
        config.FontDataOwnedByAtlas = false;
        io.Fonts->AddFontFromMemoryTTF(file.data(), static_cast<int>(file.size()), size, &config);
    }
    unsigned char* texels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&texels, &width, &height);
    Pixels pixels(width, height);
    std::memcpy(pixels.Data().data(), texels, pixels.Data().size_bytes());
    // Row 0 of the pixels holds the atlas' first row, so that ImGui's texture coordinates hold as they are.
    _fontTexture = std::make_shared<Texture>(std::move(pixels), Texture::Access::Readable);
    io.Fonts->SetTexID(static_cast<ImTextureID>(_fontTexture.get()));
    io.Fonts->ClearTexData();
    ImGui::GetStyle() = StyleFor(size);
    _fontSize = size;
}

void ImGuiLayer::KeepTriangles() {
    _triangles.clear();
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) {
        return;
    }
    const float height = Engine::Display().size.y;
    const auto toPixels = [height](ImVec2 p) { return Vec2{p.x, height - p.y}; };
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList& commands = *data->CmdLists[n];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback) {
                continue;
            }
            const Rect clip{{command.ClipRect.x, height - command.ClipRect.w},
                            {command.ClipRect.z, height - command.ClipRect.y}};
            if (clip.IsEmpty()) {
                continue;
            }
            for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
                Triangle triangle;
                for (unsigned corner = 0; corner < 3; ++corner) {
                    const ImDrawVert& vertex = commands.VtxBuffer[static_cast<int>(
                        command.VtxOffset + commands.IdxBuffer[static_cast<int>(command.IdxOffset + i + corner)])];
                    triangle.corners[corner] = toPixels(vertex.pos);
                    triangle.uvs[corner] = {vertex.uv.x, vertex.uv.y};
                    if (corner == 0) {
                        triangle.tint = ToColor(vertex.col);
                    }
                }
                triangle.clip = clip;
                _triangles.push_back(triangle);
            }
        }
    }
}

void ImGuiLayer::Draw(DrawList* list) {
    if (_triangles.empty() || !_fontTexture) {
        return;
    }
    DrawList::Pen pen;
    for (const Triangle& triangle : _triangles) {
        if (!pen.clip || *pen.clip != triangle.clip) {
            pen.clip = triangle.clip;
            list->SetPen(pen);
        }
        const auto& [a, b, c] = triangle.corners;
        const auto& [ua, ub, uc] = triangle.uvs;
        list->AddQuad(_fontTexture, {a, b, c, c}, {ua, ub, uc, uc}, triangle.tint);
    }
    list->SetPen({});
}

}  // namespace tarnwick

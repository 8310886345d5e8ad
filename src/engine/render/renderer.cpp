/*
 * Composes the screen into a draw list and hands it to the batcher, each frame for the window or
 * on request for pixels. `Present` composes into `_next` and draws when that differs from
 * `_shown`, which thus holds what the window was last given. `Rasterize` and `Redraw` adopt an
 * offscreen window when there is none, whereas `OpenWindow` insists on finding none. `Adopt` sets
 * window and batcher together, which lets the other methods test either one.
 */
#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/screen_overlays.h"
#include "engine/render/stage.h"

namespace tarnwick {

void Renderer::Compose(DrawList& list) {
    // Cameras with a target texture render first, so that a graphic showing such a texture finds
    // this frame's content in it.
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->TargetTexture) {
            camera->Render();
        }
    }
    const Vec2 size = Engine::Display().size;
    list.Reset(static_cast<int>(size.x), static_cast<int>(size.y));
    Engine::Get<Stage>().DrawScreen(list);
    if (ScreenOverlays* overlays = Engine::Find<ScreenOverlays>()) {
        overlays->OnDraw().Dispatch(&list);
    }
}

// Both are defined here, where `Batcher` is a complete type, because destroying its `unique_ptr`
// needs that.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Window& Renderer::OpenWindow(const WindowOptions& options) {
    // An offscreen window that `Rasterize` or `Redraw` adopted earlier counts as well.
    if (_window) {
        throw std::logic_error("The renderer already has an OpenGL context");
    }
    Adopt(std::make_unique<Window>(options));
    Engine::On(FramePhase::Render).Add(this, &Renderer::Present);
    return *_window;
}

void Renderer::Invalidate() {
    // An emptied list differs from the one that `Present` composes next, so that frame is not
    // skipped as unchanged.
    _shown = {};
    if (_batcher) {
        _batcher->RedrawWhole();
    }
}

Pixels Renderer::Screenshot() {
    DrawList list;
    Compose(list);
    return Redraw(list);
}

Pixels Renderer::Rasterize(const DrawList& list) {
    if (!_window) {
        Adopt(Window::Offscreen());
    }
    return _batcher->DrawToPixels(list);
}

Pixels Renderer::Redraw(const DrawList& list) {
    if (!_window) {
        Adopt(Window::Offscreen());
    }
    return _batcher->Redraw(list);
}

double Renderer::RedrawnShare() const {
    return _batcher ? _batcher->RedrawnShare() : 1;
}

double Renderer::CopiedShare() const {
    return _batcher ? _batcher->CopiedShare() : 0;
}

int Renderer::LayersCopied() const {
    return _batcher ? _batcher->LayersCopied() : 0;
}

bool Renderer::HasPreparedPrograms() const {
    return _batcher && _batcher->HasPreparedPrograms();
}

int Renderer::CompiledLate() const {
    return _batcher ? _batcher->CompiledLate() : 0;
}

bool Renderer::IsDecodingAhead() const {
    return _batcher && _batcher->IsDecodingAhead();
}

bool Renderer::DecodeAheadFor(const SceneObject& object) {
    if (!_window || _framesShown == 0) {
        return false;
    }
    DrawList list;
    const Vec2 size = Engine::Display().size;
    list.Reset(static_cast<int>(size.x), static_cast<int>(size.y));
    Engine::Get<Stage>().DrawObject(object, list);
    return _batcher->DecodeAheadFor(list);
}

void Renderer::WatchDecoding(TextureResidency::DecodeWatch watch) {
    _decodeWatch = std::move(watch);
    if (_batcher) {
        _batcher->WatchDecoding(_decodeWatch);
    }
}

void Renderer::Adopt(std::unique_ptr<Window> window) {
    _window = std::move(window);
    _batcher = std::make_unique<Batcher>();
    // The watch may have been set before there was a batcher, so the remembered one is passed on.
    _batcher->WatchDecoding(_decodeWatch);
}

void Renderer::Present() {
    _batcher->DecodeAhead(_shown);
    _batcher->PrepareProgram();
    Compose(_next);
    // Returning before the swap leaves `_shown` as the picture on display and the frame uncounted.
    if (_next == _shown) {
        return;
    }
    std::swap(_next, _shown);
    _batcher->DrawToWindow(_shown, _window->KeepsPicture());
    std::vector<WindowPart> parts;
    for (const PixelRect& region : _batcher->RedrawnRegions()) {
        // Edges become an origin and a size: left 10, bottom 5, right 30, top 25 gives 10, 5, 20,
        // 20.
        parts.push_back({region.left, region.bottom, region.right - region.left, region.top - region.bottom});
    }
    _window->ShowFrame(parts);
    ++_framesShown;
}

}  // namespace tarnwick

// The windowing library's functions that the program calls, standing in for the library itself, which is loaded with
// the first of them: a run that opens no window and plays no sound, such as the common start-up's, does not load it,
// nor the forty-odd libraries of displays and sound servers that it links. The program is not linked with the library,
// so a call to one of its functions that is missing here fails to link: add the function here.

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/platform/shared_library.h"

namespace tarnwick {
namespace {

/// Throws `std::runtime_error` if the library is missing.
const SharedLibrary& Library() {
    static const SharedLibrary library{"libSDL2-2.0.so.0"};
    return library;
}

}  // namespace
}  // namespace tarnwick

/// Defines the library's function `SDL_<name>`, which calls the library's own, looked up once.
#define TARNWICK_SDL_FUNCTION(Result, name, parameters, arguments)                                    \
    Result SDL_##name parameters {                                                                    \
        static auto* const function = tarnwick::Library().Find<decltype(::SDL_##name)>("SDL_" #name); \
        return function arguments;                                                                    \
    }

TARNWICK_SDL_FUNCTION(int, InitSubSystem, (Uint32 flags), (flags))
TARNWICK_SDL_FUNCTION(void, QuitSubSystem, (Uint32 flags), (flags))
TARNWICK_SDL_FUNCTION(const char*, GetError, (), ())
TARNWICK_SDL_FUNCTION(const char*, GetHint, (const char* name), (name))
TARNWICK_SDL_FUNCTION(SDL_bool, SetHint, (const char* name, const char* value), (name, value))
TARNWICK_SDL_FUNCTION(SDL_bool, SetHintWithPriority, (const char* name, const char* value, SDL_HintPriority priority),
                      (name, value, priority))
TARNWICK_SDL_FUNCTION(SDL_bool, ResetHint, (const char* name), (name))
TARNWICK_SDL_FUNCTION(const char*, GetCurrentVideoDriver, (), ())
TARNWICK_SDL_FUNCTION(int, GetDisplayBounds, (int display, SDL_Rect* bounds), (display, bounds))
TARNWICK_SDL_FUNCTION(int, GetDisplayDPI, (int display, float* diagonal, float* horizontal, float* vertical),
                      (display, diagonal, horizontal, vertical))
TARNWICK_SDL_FUNCTION(SDL_Window*, CreateWindow, (const char* title, int x, int y, int width, int height, Uint32 flags),
                      (title, x, y, width, height, flags))
TARNWICK_SDL_FUNCTION(void, DestroyWindow, (SDL_Window * window), (window))
TARNWICK_SDL_FUNCTION(void, SetWindowMinimumSize, (SDL_Window * window, int width, int height), (window, width, height))
TARNWICK_SDL_FUNCTION(void, GetWindowSize, (SDL_Window * window, int* width, int* height), (window, width, height))
TARNWICK_SDL_FUNCTION(int, GetWindowDisplayIndex, (SDL_Window * window), (window))
TARNWICK_SDL_FUNCTION(SDL_bool, GetWindowWMInfo, (SDL_Window * window, SDL_SysWMinfo* info), (window, info))
TARNWICK_SDL_FUNCTION(int, ShowSimpleMessageBox,
                      (Uint32 flags, const char* title, const char* text, SDL_Window* window),
                      (flags, title, text, window))
TARNWICK_SDL_FUNCTION(int, GL_SetAttribute, (SDL_GLattr attribute, int value), (attribute, value))
TARNWICK_SDL_FUNCTION(SDL_GLContext, GL_CreateContext, (SDL_Window * window), (window))
TARNWICK_SDL_FUNCTION(void, GL_DeleteContext, (SDL_GLContext context), (context))
TARNWICK_SDL_FUNCTION(int, GL_MakeCurrent, (SDL_Window * window, SDL_GLContext context), (window, context))
TARNWICK_SDL_FUNCTION(SDL_Window*, GL_GetCurrentWindow, (), ())
TARNWICK_SDL_FUNCTION(SDL_GLContext, GL_GetCurrentContext, (), ())
TARNWICK_SDL_FUNCTION(void*, GL_GetProcAddress, (const char* name), (name))
TARNWICK_SDL_FUNCTION(SDL_bool, GL_ExtensionSupported, (const char* name), (name))
TARNWICK_SDL_FUNCTION(int, GL_SetSwapInterval, (int interval), (interval))
TARNWICK_SDL_FUNCTION(void, GL_GetDrawableSize, (SDL_Window * window, int* width, int* height), (window, width, height))
TARNWICK_SDL_FUNCTION(void, GL_SwapWindow, (SDL_Window * window), (window))
TARNWICK_SDL_FUNCTION(int, GetNumTouchDevices, (), ())
TARNWICK_SDL_FUNCTION(SDL_TouchID, GetTouchDevice, (int index), (index))
TARNWICK_SDL_FUNCTION(SDL_TouchDeviceType, GetTouchDeviceType, (SDL_TouchID touch), (touch))
TARNWICK_SDL_FUNCTION(void, PumpEvents, (), ())
TARNWICK_SDL_FUNCTION(int, PollEvent, (SDL_Event * event), (event))
TARNWICK_SDL_FUNCTION(int, WaitEvent, (SDL_Event * event), (event))
TARNWICK_SDL_FUNCTION(SDL_RWops*, RWFromConstMem, (const void* bytes, int size), (bytes, size))

#undef TARNWICK_SDL_FUNCTION

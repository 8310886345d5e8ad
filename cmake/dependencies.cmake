find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)

# What only the engine may include.
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    libpng libjpeg libturbojpeg libwebp glesv2 egl
    freetype2 harfbuzz icu-uc icu-i18n fontconfig
    libzip zlib openssl)
# Also the engine's alone, but opened only when first needed (`SharedLibrary`): only their headers are used here.
# The windowing library's functions are defined in engine/platform/sdl_library.cpp, which opens it.
pkg_check_modules(LibrariesOnDemand REQUIRED sdl2 SDL2_mixer libcurl libsecret-1)

# The in-game debugger and its cheats: the debug builds only, so that players never carry them.
option(TARNWICK_DEBUGGER "Build the in-game debugger, its windows and the cheats" OFF)
if(TARNWICK_DEBUGGER)
    pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
endif()

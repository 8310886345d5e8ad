#include "engine/render/program_cache.h"

#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// What the file holds before the driver's bytes.
struct Header {
    GLenum format = 0;
};

std::string DriverName() {
    std::string name;
    for (const GLenum part : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(part));
        name += text != nullptr ? text : "";
        name += '\n';
    }
    return name;
}

PFNGLGETPROGRAMBINARYOESPROC getProgramBinary = nullptr;
PFNGLPROGRAMBINARYOESPROC programBinary = nullptr;

bool DriverHandsOutPrograms() {
    if (SDL_GL_ExtensionSupported("GL_OES_get_program_binary") != SDL_TRUE) {
        return false;
    }
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
    getProgramBinary = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
    programBinary = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
    return formats > 0 && getProgramBinary != nullptr && programBinary != nullptr;
}

}  // namespace

fs::path ProgramCache::DefaultFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome != nullptr && fs::path(cacheHome).is_absolute()) {
        return fs::path(cacheHome) / "tarnwick/programs";
    }
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? fs::path(home) / ".cache/tarnwick/programs" : fs::path();
}

ProgramCache::ProgramCache(fs::path folder) {
    if (!folder.empty() && DriverHandsOutPrograms()) {
        _folder = std::move(folder);
        _driver = DriverName();
    }
}

bool ProgramCache::Load(GLuint program, std::string_view sources) const {
    if (_folder.empty()) {
        return false;
    }
    std::ifstream file(PathOf(sources), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Header header;
    if (bytes.size() <= sizeof header) {
        return false;
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    programBinary(program, header.format, bytes.data() + sizeof header,
                  static_cast<GLint>(bytes.size() - sizeof header));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void ProgramCache::Store(GLuint program, std::string_view sources) const {
    if (_folder.empty()) {
        return;
    }
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
    if (length <= 0) {
        return;
    }
    Header header;
    std::vector<char> bytes(sizeof header + static_cast<std::size_t>(length));
    getProgramBinary(program, length, &length, &header.format, bytes.data() + sizeof header);
    std::memcpy(bytes.data(), &header, sizeof header);
    bytes.resize(sizeof header + static_cast<std::size_t>(length));

    // Written aside and then moved into place, so that a run reading it meanwhile never finds half a file.
    std::error_code error;
    fs::create_directories(_folder, error);
    const fs::path path = PathOf(sources);
    fs::path written = path;
    written += fmt::format(".{}", getpid());
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            fs::remove(written, error);
            return;
        }
    }
    fs::rename(written, path, error);
    if (error) {
        fs::remove(written, error);
    }
}

fs::path ProgramCache::PathOf(std::string_view sources) const {
    return _folder / ToHex(Sha256(_driver + std::string(sources)));
}

}  // namespace tarnwick

/*
 * Saves the driver's binary of a linked program to a file and feeds it back to the driver in a
 * later run. A key made of the driver's name and the shader sources gives the file its name by
 * hash, and is also written inside it, where Load compares it in full. An empty folder is the one
 * sign that the cache is off, and Load and Store both test it before they touch the driver's entry
 * points.
 */
#include "engine/render/program_cache.h"

#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// What the file holds before the sources it was kept for, and the driver's bytes after them.
struct Header {
    // The driver reports this with the binary in Store and must be given the same value again in
    // Load.
    GLenum format = 0;
    std::uint32_t keySize = 0;
};

/// Names a file after what it was kept for. The file holds that too, so that two keys of one name cannot be taken for
/// each other, and the name needs no digest whose library costs milliseconds to set up in a new process.
std::uint64_t NameOf(std::string_view key) {
    constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kOffset;
    for (const char byte : key) {
        // This is 64-bit FNV-1a. Without the cast, a byte above 127 could be sign-extended and
        // flip the upper bits of the hash as well.
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    return hash;
}

std::string DriverName() {
    std::string name;
    for (const GLenum part : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(part));
        name += text != nullptr ? text : "";
        // The line break keeps the parts apart, so that text moving from one to the next still
        // changes the key.
        name += '\n';
    }
    return name;
}

// Shared by all caches and looked up again whenever one is made with a folder. They may be called
// only where DriverHandsOutPrograms has answered true, which a folder that is not empty stands
// for.
PFNGLGETPROGRAMBINARYOESPROC getProgramBinary = nullptr;
PFNGLPROGRAMBINARYOESPROC programBinary = nullptr;

bool DriverHandsOutPrograms() {
    if (SDL_GL_ExtensionSupported("GL_OES_get_program_binary") != SDL_TRUE) {
        return false;
    }
    // A driver may name the extension and still offer no format, so the count is asked for too.
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
    getProgramBinary = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
    programBinary = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
    return formats > 0 && getProgramBinary != nullptr && programBinary != nullptr;
}

}  // namespace

fs::path ProgramCache::DefaultFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    // A relative path is passed over, as if the variable were not set, and HOME is tried next.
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
    const std::string key = KeyOf(sources);
    std::ifstream file(PathOf(key), std::ios::binary);
    // A file that is missing or cannot be opened reads as no bytes, and so fails the size test
    // below.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Header header;
    if (bytes.size() <= sizeof header) {
        return false;
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::size_t binaryStart = sizeof header + header.keySize;
    // The order matters: the sizes are checked before the key is viewed, so the view stays within
    // the bytes. A key of 300 bytes puts the binary at 308, and the file must have at least 309.
    if (header.keySize != key.size() || bytes.size() <= binaryStart ||
        std::string_view(bytes.data() + sizeof header, key.size()) != key) {
        return false;
    }
    programBinary(program, header.format, bytes.data() + binaryStart, static_cast<GLint>(bytes.size() - binaryStart));
    // The driver may refuse a binary it made earlier; the link status tells, and the caller then
    // compiles.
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
    const std::string key = KeyOf(sources);
    Header header{.keySize = static_cast<std::uint32_t>(key.size())};
    const std::size_t binaryStart = sizeof header + key.size();
    std::vector<char> bytes(binaryStart + static_cast<std::size_t>(length));
    // The driver writes the format into the header, so the header can be copied into the bytes
    // only after this call. It also sets the length to what it wrote, which the resize below
    // relies on.
    getProgramBinary(program, length, &length, &header.format, bytes.data() + binaryStart);
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, key.data(), key.size());
    bytes.resize(binaryStart + static_cast<std::size_t>(length));

    // Written aside and then moved into place, so that a run reading it meanwhile never finds half a file.
    std::error_code error;
    fs::create_directories(_folder, error);
    const fs::path path = PathOf(key);
    fs::path written = path;
    // The process number keeps two runs that store the same program from writing to one file.
    written += fmt::format(".{}", getpid());
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out write errors, such as a full disk, while the file can still be
        // dropped instead of moved into place.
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

std::string ProgramCache::KeyOf(std::string_view sources) const {
    return _driver + std::string(sources);
}

fs::path ProgramCache::PathOf(std::string_view key) const {
    return _folder / fmt::format("{:016x}", NameOf(key));
}

}  // namespace tarnwick

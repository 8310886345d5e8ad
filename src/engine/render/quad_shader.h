#pragma once

#include <GLES2/gl2.h>

#include <compare>
#include <vector>

namespace tarnwick {

class ProgramCache;

/// The program that draws textured, tinted quads. Each optional step is compiled in only where it is wanted, because
/// a machine without a graphics processor pays for it at every pixel.
class QuadShader {
public:
    enum Attribute : GLuint { kPosition, kUv, kColor };
    enum TextureUnit : GLint { kPictureUnit, kHolesUnit };

    struct Features {
        bool mipmapped = false;
        bool silhouette = false;
        bool holed = false;
        /// Off where every corner's tint is white, which spares the colour's interpolation at every pixel.
        bool tinted = true;
        /// Off for plain colour, whose picture is one white texel: the tint alone is drawn, and nothing sampled.
        bool textured = true;

        auto operator<=>(const Features&) const = default;
    };
    /// Every set of features that the game's pictures are drawn with: mipmaps only where a picture is sampled, a
    /// silhouette always tinted, and holes cut only through pictures without a silhouette.
    /// Each program that a driver without a graphics processor has compiled holds a megabyte or two, so none is
    /// compiled ahead that no screen draws with; one that a screen does is compiled when first needed.
    static std::vector<Features> EveryFeatures();

    /// Loads the program from the cache where it can, and keeps it there once compiled.
    QuadShader(Features features, const ProgramCache& cache);
    QuadShader(const QuadShader&) = delete;
    QuadShader& operator=(const QuadShader&) = delete;
    ~QuadShader();

    void Use(int targetWidth, int targetHeight) const;

private:
    GLuint _program;
    GLint _pixelSize;
};

}  // namespace tarnwick

#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace tarnwick {

enum class ImageType {
    Simple,  ///< Stretches the whole sprite.
    Sliced,  ///< Keeps the size of the sprite's border, if it has one.
    Tiled,   ///< Repeats the sprite from the bottom left.
    Filled,  ///< Shows the part `FillAmount` of the picture.
};
TARNWICK_ENUM(ImageType, Simple, Sliced, Tiled, Filled);

/// A fill grows from the left, from the bottom, or clockwise from the top.
enum class ImageFill { Horizontal, Vertical, Radial };
TARNWICK_ENUM(ImageFill, Horizontal, Vertical, Radial);

/// Shows a sprite in its rectangle, or plain colour while it has none.
class Image : public Graphic {
public:
    ImageType Type = ImageType::Sliced;
    /// Fits the sprite into the rectangle, towards the pivot, instead of stretching it.
    bool PreserveAspect = false;
    /// Multiplies the size of borders and tiles.
    float BorderScale = 1;
    ImageFill FillMethod = ImageFill::Horizontal;
    /// Fills from the right, from the top, or anticlockwise.
    bool FillReversed = false;
    /// Lands the picture's corner on a whole pixel: one that drifts slowly stays sharp, and changes only once it has
    /// moved a whole pixel, so that the screen is drawn again that much less often.
    bool SnapToPixels = false;

    void Describe(Fields& fields) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Drawn instead of the sprite while it is set, as a button's pressed look is.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { _overrideSprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    /// Kept between 0 and 1.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// The sprite's size in canvas units; zero without one.
    Vec2 NativeSize() const { return _sprite ? _sprite->Size() : Vec2{}; }
    /// Gives the rectangle the sprite's size, drawing its anchors together. Does nothing without a sprite.
    void SetNativeSize();

    float PreferredSize(int axis) override { return NativeSize()[axis]; }
    void Draw(DrawList& list) override;

private:
    const std::shared_ptr<Sprite>& Shown() const { return _overrideSprite ? _overrideSprite : _sprite; }
    const std::shared_ptr<Texture>& Picture() const { return Shown() ? Shown()->GetTexture() : Texture::White(); }
    /// Within the object's rectangle.
    Rect DrawnArea(const Rect& rect) const;
    Rect FilledPart(const Rect& area) const;
    void DrawSliced(DrawList& list, const Rect& area, const Rect& shown) const;
    void DrawTiled(DrawList& list, const Rect& area) const;
    void DrawRadial(DrawList& list, const Rect& area) const;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    float _fillAmount = 1;
};

/// Shows a whole texture, such as a camera's or one made in code, in its rectangle.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Draw(DrawList& list) override;

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace tarnwick

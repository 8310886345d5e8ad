#include "engine/render/image.h"

#include "support/engine_test.h"

namespace tarnwick {
namespace {

class ImageTest : public EngineTest {
protected:
    ImageTest() {
        image->GetTransform().sizeDelta = {100.4F, 50};
        image->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(Pixels(8, 4))));
    }

    /// The image drawn with its object's origin at `origin` on the screen, as the stage would draw it.
    DrawList DrawAt(Vec2 origin, float turn = 0) const {
        DrawList list;
        list.Reset(400, 400);
        list.SetPen({.toPixels = Affine::From(origin, turn, {0.52F, 0.52F})});
        image->Draw(list);
        return list;
    }

    Ref<Image> image = SceneObject::Create("Cloud")->AddComponent<Image>();
};

TEST_F(ImageTest, ASnappedPictureIsDrawnAlikeWithinAPixelAndMovesByWholeOnes) {
    for (const float turn : {0.0F, 12.0F}) {
        // Where the picture's corner falls a tenth of a pixel past a whole one, unsnapped.
        const Vec2 unsnapped{DrawAt({200, 100}, turn).Vertices()[0].x, DrawAt({200, 100}, turn).Vertices()[0].y};
        const Vec2 origin =
            Vec2{200, 100} + Vec2{std::ceil(unsnapped.x), std::ceil(unsnapped.y)} - unsnapped + Vec2{0.1F, 0.1F};
        image->SnapToPixels = false;
        EXPECT_NE(DrawAt(origin + Vec2{0.2F, 0.2F}, turn), DrawAt(origin, turn));

        image->SnapToPixels = true;
        const DrawList first = DrawAt(origin, turn);
        EXPECT_EQ(DrawAt(origin + Vec2{0.2F, 0.3F}, turn), first) << turn;
        const DrawList::Vertex corner = first.Vertices()[0];
        EXPECT_NEAR(corner.x, std::round(corner.x), 0.001F);
        EXPECT_NEAR(corner.y, std::round(corner.y), 0.001F);

        const DrawList next = DrawAt(origin + Vec2{0.6F, 0.2F}, turn);
        EXPECT_NEAR(next.Vertices()[0].x - corner.x, 1, 0.001F);
        EXPECT_NEAR(next.Vertices()[2].x - first.Vertices()[2].x, 1, 0.001F);
        EXPECT_EQ(next.Vertices()[0].y, corner.y);
    }
}

}  // namespace
}  // namespace tarnwick

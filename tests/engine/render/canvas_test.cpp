/*
 * Checks how canvases scale to the screen, which graphics a point hits and in what order, how a
 * renderer colour fades and how particle emitters wind down. The scenes hang under the fixture's
 * `canvas` or under canvases that a test adds. New screen sizes, fades and particles take effect
 * through `Step` or `RunFor`, while changes to sorting, masks and groups show in the next hit
 * query without one.
 */
#include "support/canvas_test.h"

#include "engine/render/canvas_group.h"
#include "engine/render/mask.h"
#include "engine/render/particle_emitter.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kCorner{{0, 0}, {100, 100}};

TEST_F(CanvasTest, DefaultScalerShowsTheWholeDesignAndACameraCanvasUnitIsAWorldUnit) {
    canvas->Node().AddComponent<CanvasScaler>();
    const Ref<Canvas> viewed = AddCanvas(RenderMode::Camera);
    viewed->Node().AddComponent<CanvasScaler>();
    const Ref<Camera> camera = AddMainCamera();

    // The design of 2560 by 1440 units has to stay in view, so the smaller screen ratio sets the
    // scale. At 2048 by 1536 the ratios are 0.8 and about 1.07, so 0.8 wins and the height grows
    // to 1536 / 0.8 = 1920 units.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1280, 720}, {2560, 1440}}, {{2048, 1536}, {2560, 1920}}, {{2400, 1080}, {3200, 1440}}};
    for (const auto& [screen, units] : cases) {
        Engine::Display().size = screen;
        Step();
        EXPECT_LT(Distance(canvas->GetTransform().Size(), units), 0.01F);
        EXPECT_LT(Distance(canvas->GetTransform().WorldBounds().min, {0, 0}), 0.01F);
        EXPECT_LT(Distance(canvas->GetTransform().WorldBounds().max, screen), 0.01F);
        EXPECT_LT(Distance(viewed->GetTransform().WorldBounds().max, units / 2), 0.01F);
        // The camera looks at the world's origin, so the lower left corner is minus half the view,
        // and a quarter of the view up and right of the middle is 0.5 + 0.25 = 0.75.
        EXPECT_LT(Distance(camera->ScreenToWorldPoint({0, 0}), -units / 2), 0.01F);
        EXPECT_LT(Distance(camera->WorldToViewportPoint(units / 4), {0.75F, 0.75F}), 0.001F);
    }
}

TEST_F(CanvasTest, RootCanvasInheritsItsParentsScale) {
    AddMainCamera();
    const Ref<SceneObject> view = SceneObject::Create("View");
    const Ref<Canvas> zoomed = AddCanvas(RenderMode::Camera, view);
    const float width = zoomed->GetTransform().WorldBounds().Width();
    view->transform.scale = {2, 2};
    Step();
    EXPECT_FLOAT_EQ(zoomed->GetTransform().WorldBounds().Width(), 2 * width);
}

TEST_F(CanvasTest, HitsComeFrontFirstByCameraThenSortingOrderThenHierarchy) {
    AddMainCamera();
    const Ref<Canvas> viewed = AddCanvas(RenderMode::Camera);
    // Even 100 does not lift this canvas over `canvas`, because the render mode is compared before
    // the sorting order.
    viewed->SortingOrder = 100;
    const Ref<Image> behindOverlays = AddImage(viewed, kCorner);
    const Ref<Image> lifted = AddImage(canvas, kCorner);
    const Ref<Image> first = AddImage(canvas, kCorner);
    // A fully transparent image still takes hits; clearing `RaycastTarget`, as on the next one, is
    // what takes an image out.
    const Ref<Image> second = AddImage(canvas, kCorner, Color::Clear());
    AddImage(canvas, kCorner)->RaycastTarget = false;
    // The nested canvas's order counts only once `OverrideSorting` is set, so at first `lifted`
    // stays behind its later siblings.
    const Ref<Canvas> nested = lifted->Node().AddComponent<Canvas>();
    nested->SortingOrder = 5;
    EXPECT_THAT(GraphicsAt({50, 50}), ElementsAre(second, first, lifted, behindOverlays));

    nested->OverrideSorting = true;
    first->Node().SetAsLastSibling();
    EXPECT_THAT(GraphicsAt({50, 50}), ElementsAre(lifted, first, second, behindOverlays));
    EXPECT_THAT(GraphicsAt({101, 50}), IsEmpty());

    canvas->SetEnabled(false);
    behindOverlays->Node().DestroyImmediately();
    Step();
    EXPECT_THAT(GraphicsAt({50, 50}), IsEmpty());
}

TEST_F(CanvasTest, MasksAndGroupsLimitHits) {
    const Ref<Image> frame = AddImage(canvas, kCorner);
    // The content overhangs the frame, so x = 75 lies in both and x = 200 only in the part that
    // the mask cuts off.
    const Ref<Image> content = AddImage(frame, {{50, 0}, {300, 100}});
    frame->Node().AddComponent<Mask>();
    EXPECT_THAT(GraphicsAt({75, 50}), ElementsAre(content, frame));
    EXPECT_THAT(GraphicsAt({200, 50}), IsEmpty());

    const Ref<CanvasGroup> outer = frame->Node().AddComponent<CanvasGroup>();
    const Ref<CanvasGroup> inner = content->Node().AddComponent<CanvasGroup>();
    outer->BlocksRaycasts = false;
    outer->Interactable = false;
    EXPECT_THAT(GraphicsAt({75, 50}), IsEmpty());
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(content->Node()));

    // This frees the content alone: the frame stays under its own group and is still not hit.
    inner->IgnoreParentGroups = true;
    EXPECT_THAT(GraphicsAt({75, 50}), ElementsAre(content));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(content->Node()));
}

TEST_F(CanvasTest, RendererColorFadesWhileGameTimeStandsStill) {
    const Ref<Image> image = AddImage(canvas, kCorner);
    Engine::Time().scale = 0;
    // The fade runs on unscaled time and is halfway after 0.1 of its 0.2 seconds. It changes the
    // renderer colour only, so the image's own colour is still white at the end.
    image->CrossFadeColor(Color::Clear(), 0.2F);
    RunFor(0.1F);
    EXPECT_NEAR(image->RendererColor().a, 0.5F, 0.001F);
    RunFor(0.2F);
    EXPECT_EQ(image->RendererColor(), Color::Clear());
    EXPECT_EQ(image->GetColor(), Color::White());
}

TEST_F(CanvasTest, StoppedEmitterPlaysUntilItsLastParticleDies) {
    const Ref<ParticleEmitter> emitter = canvas->Node().AddComponent<ParticleEmitter>();
    RunFor(2);
    emitter->Stop();
    // The default lifetimes matter here: some particle has to outlive the stop by 0.3 seconds, and
    // none by 1.3.
    RunFor(0.3F);
    EXPECT_TRUE(emitter->IsPlaying());
    RunFor(1);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(CanvasTest, EmitterWithAStepRateChangesOnlyThatOftenAndKeepsItsParticlesInTime) {
    const Ref<SceneObject> object = SceneObject::Create("Emitter", canvas->Object());
    // With both anchors at one point the offsets alone set the size, here the 64 by 64 of the list
    // in `drawn`.
    object->transform = {.anchorMin = {}, .anchorMax = {}};
    object->transform.SetOffsets({}, {64, 64});
    const Ref<ParticleEmitter> emitter = object->AddComponent<ParticleEmitter>();
    emitter->StepRate = 10;
    RunFor(0.5F);
    const auto drawn = [&] {
        DrawList list;
        list.Reset(64, 64);
        emitter->Draw(list);
        return list;
    };
    DrawList last = drawn();
    int changes = 0;
    // These frames make up one second. Lists drawn between two steps are equal, so ten steps give
    // ten changes, with one more or fewer depending on where in a step the second begins.
    for (int frame = 0; frame < std::lround(1 / kFrame); ++frame) {
        Step();
        DrawList now = drawn();
        changes += now == last ? 0 : 1;
        last = std::move(now);
    }
    EXPECT_NEAR(changes, 10, 1);
    // Its particles live no longer for it.
    emitter->Stop();
    // A step lasts 0.1 seconds, so a death may show up to that much late; 0.15 leaves half a step
    // to spare.
    RunFor(emitter->LifetimeRange.y + 0.15F);
    EXPECT_FALSE(emitter->IsPlaying());
}

}  // namespace
}  // namespace tarnwick

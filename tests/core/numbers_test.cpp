#include <future>
#include <set>

#include "core/geometry.h"
#include "core/min_max.h"
#include "core/randomizer.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

using NumbersTest = EngineTest;

std::set<float> Outcomes(const std::function<float()>& draw) {
    std::set<float> outcomes;
    std::generate_n(std::inserter(outcomes, outcomes.end()), 5000, draw);
    return outcomes;
}

TEST_F(NumbersTest, DrawsKeepToTheirBounds) {
    EXPECT_THAT(Outcomes([] { return Randomizer::NextFloat(-3.5F, 2.5F); }), ElementsAre(-3, -2, -1, 0, 1));
    EXPECT_THAT(Outcomes([] { return Randomizer::NextFloat(0.9F); }), ElementsAre(0));
    EXPECT_THAT(Outcomes([] { return Randomizer::NextBoolWeighted(0); }), ElementsAre(false, true));
    EXPECT_THAT(Outcomes([] { return Randomizer::NextBoolWeighted(1); }), ElementsAre(true));
    EXPECT_THAT(Outcomes([] { return MinMaxInt{1, 3}.Value(); }), ElementsAre(1, 2, 3));
    EXPECT_THROW(Randomizer::NextInt(-1), std::out_of_range);
}

TEST_F(NumbersTest, ThreadsDrawDifferentSequences) {
    const auto firstDraw = [] { return std::async(std::launch::async, Randomizer::NextDouble).get(); };
    EXPECT_NE(firstDraw(), firstDraw());
}

TEST_F(NumbersTest, GeometryInSpace) {
    using namespace Math;
    EXPECT_EQ(ClosestPointsOnTwoLines({5, 0, 0}, {2, 0, 0}, {0, 1, 1}, kForward), std::pair(Vec3(), kUp));
    EXPECT_FALSE(ClosestPointsOnTwoLines({}, kUp, kForward, kUp * 3));
    EXPECT_FLOAT_EQ(Angle360({1, 0, 0}), 90);
    EXPECT_FLOAT_EQ(Angle360({-1, 0, 0}), 270);
    EXPECT_EQ(SignedAngle({0, 0, -1}), 0);
    EXPECT_EQ(ClampAngle(-400, -360, 360), -40);
    EXPECT_EQ(ClampAngle(720, 0, 360), 360);
    EXPECT_EQ(PointAtHeight({{0, 5, 0}, {0.6F, -0.8F, 0}}, 1), (Vec3{3, 1, 0}));

    Vec3 low{1, 0, 1};
    Vec3 high{0, 1, 0};
    OrientCube(low, high);
    EXPECT_FALSE(CubeIntersectSphere(low, high, {2, 0.5F, 0.5F}, 1));
    EXPECT_TRUE(CubeIntersectSphere(low, high, {2, 0.5F, 0.5F}, 1.01F));
}

TEST_F(NumbersTest, PointsOffScreenMoveToTheViewportsBorder) {
    EXPECT_FALSE(Math::IsInViewport({}));
    const Ref<SceneObject> object = SceneObject::Create("Camera");
    object->tags.emplace_back(Camera::kMainTag);
    const auto camera = object->AddComponent<Camera>();
    const auto at = [&](Vec2 viewport) { return camera->ViewportToWorldPoint(viewport); };
    EXPECT_TRUE(Math::IsInViewport(at({0.9F, 0.2F})));
    EXPECT_FALSE(Math::IsInViewport(at({0.5F, 1.1F})));
    EXPECT_EQ(Math::ClosestPointInViewport(at({0.9F, 0.2F})), (Vec2{0.9F, 0.2F}));
    EXPECT_EQ(Math::ClosestPointInViewport(at({2.5F, -0.5F})), (Vec2{1, 0.25F}));
}

}  // namespace
}  // namespace tarnwick

/*
 * Plays animator states written as JSON and checks the poses, events, exits and reported problems
 * that result. Make builds a Listener on a root and an animated object with a Panel below it;
 * events of the states reach the Listener by method name, and the end of a state is counted in
 * exits. Time moves by Step in frames of a thirtieth of a second, by RunFor in seconds, or by a
 * direct call of Update. Expected values are worked out from those times.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <array>

#include "engine/engine_types.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/bundle.h"
#include "engine/scene/template.h"
#include "support/bundle_file.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Receives the events of an animator below it.
class Listener : public Component {
public:
    // Publishes the method under the name that the states' events use. An event naming a method
    // that nothing publishes, such as "Mork" below, is reported as a problem.
    void Describe(Fields& fields) override { fields.Method("Mark", this, &Listener::Mark); }
    void Mark(int mark) {
        // Recorded before the callback runs, because a callback may disable the animator or
        // destroy its object.
        marks.push_back(mark);
        onMark();
    }

    std::vector<int> marks;
    Action onMark;
};

class AnimatorTest : public EngineTest {
protected:
    // Templates name their components by type, so the types have to be registered before Make
    // parses one.
    AnimatorTest() { RegisterEngineTypes(Engine::Get<TypeRegistry>()); }

    // Puts the given states into a template and points listener, animator and panel at the new
    // objects; exits is not reset. The panel starts at y = 7, so an offset that is added to its
    // position can be told from one that replaces it. Mistakes in the states surface here as
    // exceptions.
    void Make(const std::string& states) {
        const auto root = SceneObject::Create("Root");
        listener = root->AddComponent<Listener>();
        const auto object = Instantiate(Template::Parse(R"({"Animator": {"states": )" + states + R"(},
            "children": [{"name": "Panel", "rect": {"pos": [0, 7]}, "Image": {}}]})"),
                                        root);
        animator = object->GetComponent<Animator>();
        animator->Exited.Add([this] { ++exits; });
        panel = object->Find("Panel");
    }
    float PanelX() const { return panel->transform.anchoredPosition.x; }

    // Moves 30 units in one second, which is one unit a frame. The middle event lies at 0.51 s,
    // between frames 15 (0.5 s) and 16, where x is 0.51 * 30 = 15.3.
    static constexpr const char* kSlide =
        R"({"Slide": {"Panel:x": [[0, 0], [1, 30]], "events": [[0, "Mark", 1], [0.51, "Mark", 2], [1, "Mark", 3]]}})";

    Ref<Listener> listener;
    Ref<Animator> animator;
    Ref<SceneObject> panel;
    int exits = 0;
};

TEST_F(AnimatorTest, TracksOfEveryKindPlayAndTheLastPoseStays) {
    Make(R"({"Show": {"Panel:scale": [[0, 0], [1, [2, 4], "easeInQuad"]], "alpha": [[0, 0], [1, 1]], "rotation": 45,
        "Panel:color": [[0, "#000000"], [1, "#ff0000"]], "Panel:active": [[0, false], [0.6, true]],
        "Panel:offset": [[0, 0], [0.5, [0, 10]], [1, 0]]}})");
    animator->Play("Show");
    // Play shows the pose of time zero at once, before any frame. The template has no CanvasGroup,
    // yet the alpha track has one to write to.
    EXPECT_EQ(animator->GetComponent<CanvasGroup>()->Alpha, 0);
    EXPECT_EQ(animator->GetTransform().rotation, 45);
    Step(15);
    // 15 frames are half of the second. easeInQuad makes that 0.5 * 0.5 = 0.25 of the way from 0
    // to (2, 4), which is (0.5, 1), while the colour runs evenly and is at 0.5.
    EXPECT_EQ(panel->transform.scale, (Vec2{0.5F, 1}));
    EXPECT_NEAR(panel->GetComponent<Image>()->GetColor().r, 0.5F, 0.001F);
    // The offset of 10 is added to the panel's own y of 7. It ends at 0, so the panel returns to 7
    // later.
    EXPECT_NEAR(panel->transform.anchoredPosition.y, 17, 0.001F);
    // A track of booleans does not blend: the panel stays off until the key at 0.6 s.
    EXPECT_FALSE(panel->IsActiveSelf());
    RunFor(2);
    EXPECT_EQ(panel->transform.scale, (Vec2{2, 4}));
    EXPECT_NEAR(panel->transform.anchoredPosition.y, 7, 0.001F);
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(exits, 1);
}

TEST_F(AnimatorTest, PlayRestartsAStateOnlyOnceItHasEnded) {
    Make(kSlide);
    animator->Play("Slide");
    Step(20);
    // Ignored, as the state is still running. Had it restarted, the 10 frames that follow would
    // bring it to a third of its length, and there would be no exit yet.
    animator->Play("Slide");
    Step(10);
    EXPECT_EQ(exits, 1);
    animator->Play("Slide");
    Step(30);
    EXPECT_EQ(exits, 2);
    EXPECT_THAT(listener->marks, ElementsAre(1, 2, 3, 1, 2, 3));
}

TEST_F(AnimatorTest, SeekingToTheEndSkipsEventsAndExitsLater) {
    Make(kSlide);
    // The pose at the end appears at once, but the exit waits for the next update, even one of no
    // length. The events passed over do not fire, nor does the one at exactly 1.
    animator->Play("Slide", 1);
    EXPECT_EQ(PanelX(), 30);
    EXPECT_EQ(exits, 0);
    animator->Update(0);
    EXPECT_EQ(exits, 1);
    EXPECT_THAT(listener->marks, ElementsAre());
}

TEST_F(AnimatorTest, AnEventThatDisablesItFreezesItAtThatMoment) {
    Make(kSlide);
    // Starts after the event at 0, so the first to fire is the one at 0.51.
    animator->Play("Slide", 0.1F);
    listener->onMark = [this] { animator->SetEnabled(false); };
    // The step reaches far beyond the end, but the event stops the animator on the way, with the
    // pose of the event's own time and not that of the step's end.
    animator->Update(5);
    RunFor(1);
    EXPECT_FLOAT_EQ(PanelX(), 15.3F);
    // Cleared before the animator is enabled again, or the next event would disable it too. It
    // then plays on from 0.51: the second event is not repeated, the third fires and the state
    // exits.
    listener->onMark = {};
    animator->SetEnabled(true);
    RunFor(1);
    EXPECT_THAT(listener->marks, ElementsAre(2, 3));
    EXPECT_EQ(exits, 1);
}

TEST_F(AnimatorTest, AnEventMayTakeTheControllerAndDestroyTheObject) {
    Make(kSlide);
    // Both the controller and the object go while the animator is handling its first event. It
    // must not go on with the later events or the exit, though the update covers the whole state.
    listener->onMark = [this] {
        animator->SetController(nullptr);
        animator->Node().DestroyImmediately();
    };
    animator->Play("Slide");
    animator->Update(5);
    Step();
    EXPECT_THAT(listener->marks, ElementsAre(1));
    EXPECT_EQ(exits, 0);
}

TEST_F(AnimatorTest, StatesFollowStartNextBoolsAndTriggersAlsoInACopy) {
    Make(R"({"Intro": {"start": true, "length": 0.5, "next": "Glow"},
        "Glow": {"until": "Stop", "length": 1, "events": [[0, "Mark", 1]]}, "select": {"Panel:x": 5}})");
    const auto original = animator->Object();
    // The copy replaces the original before any frame has passed, so the marks counted below come
    // from the copy alone.
    animator = Instantiate(original, original->Parent())->GetComponent<Animator>();
    original->DestroyImmediately();
    RunFor(3);
    // Glow began at 0.5 s and repeats each second, with marks at 0.5, 1.5 and 2.5. The bool set at
    // 3 s does not cut it short: the round under way runs on to 3.5 s and no other follows.
    animator->SetBool("Stop", true);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Glow");
    RunFor(1);
    EXPECT_EQ(animator->CurrentState(), "");
    EXPECT_THAT(listener->marks, ElementsAre(1, 1, 1));

    // The panel of the destroyed original is of no more use, so the copy's own is looked up.
    panel = animator->Node().Find("Panel");
    animator->SetTrigger("select");
    // Withdrawn before a frame has passed, the trigger starts nothing. Left set, it plays the
    // state of the same name at the next frame.
    animator->ResetTrigger("select");
    Step();
    EXPECT_EQ(PanelX(), 0);
    animator->SetTrigger("select");
    Step();
    EXPECT_EQ(PanelX(), 5);
}

TEST_F(AnimatorTest, AStateOfALowerRateShowsItsPoseOnlyAtItsStepsAndTogetherWithOthersOfThatRate) {
    Make(R"({"Drift": {"start": true, "loop": true, "rate": 10, "Panel:x": [[0, 0], [3, 90]]},
        "Jump": {"Panel:x": 500}})");
    const Ref<SceneObject> other = Instantiate(animator->Object(), animator->Node().Parent());
    const Ref<SceneObject> otherPanel = other->Find("Panel");
    // The copy starts a frame later, and still changes on the same frames.
    Step();
    std::vector<int> changes;
    float shown = PanelX();
    // At 10 poses a second and 30 frames a second the pose changes at every third frame, 4 times
    // in 12 frames. Each change is 3 units, half of which is the tolerance.
    for (int frame = 1; frame <= 12; ++frame) {
        Step();
        if (PanelX() != shown) {
            changes.push_back(frame);
            shown = PanelX();
            // The pose is that of the time reached, 30 units a second.
            EXPECT_NEAR(shown, 30 * static_cast<float>(Engine::Time().time), 1.5F) << "frame " << frame;
        }
        EXPECT_NEAR(otherPanel->transform.anchoredPosition.x, shown, 1.5F) << "frame " << frame;
    }
    ASSERT_EQ(changes.size(), 4U);
    for (std::size_t step = 1; step < changes.size(); ++step) {
        EXPECT_EQ(changes[step] - changes[step - 1], 3);
    }
    // A trigger does not wait for the next step.
    animator->SetTrigger("Jump");
    Step();
    EXPECT_EQ(PanelX(), 500);
}

TEST_F(AnimatorTest, StatesOfRatesWithDifferentPowersOfTwoNeverChangeOnOneFrameAndRatesAlikeDo) {
    // Two motions stepping together might change so much of the screen that it is drawn whole.
    const auto root = SceneObject::Create("Root");
    // Builds one animator of the given rate and returns its panel. The track runs 100 units a
    // second for 8 seconds, longer than the test, so it does not start over and each step moves
    // the panel. Braces are doubled because fmt reads the text.
    const auto panelOf = [&](int rate) {
        const auto object = Instantiate(Template::Parse(fmt::format(
                                            R"({{"Animator": {{"states": {{"Drift": {{"start": true, "loop": true,
                                            "rate": {}, "Panel:x": [[0, 0], [8, 800]]}}}}}},
                                            "children": [{{"name": "Panel", "Image": {{}}}}]}})",
                                            rate)),
                                        root);
        return object->Find("Panel");
    };
    // 2 holds one factor of two, while 5 and 15 hold none. So 2 must keep clear of 5, and 5 must
    // fall in with 15.
    const std::array<int, 3> rates{2, 5, 15};
    std::vector<Ref<SceneObject>> panels;
    for (const int rate : rates) {
        panels.push_back(panelOf(rate));
    }
    // Each shows its first step at the first frame.
    Step();
    std::vector<float> shown;
    for (const Ref<SceneObject>& panel : panels) {
        shown.push_back(panel->transform.anchoredPosition.x);
    }
    std::array<int, 3> changes{};
    int twoWithFive = 0;
    int fiveWithoutFifteen = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        std::array<bool, 3> changed{};
        for (std::size_t i = 0; i < rates.size(); ++i) {
            const float x = panels[i]->transform.anchoredPosition.x;
            // Compares with the last position seen and stores the new one in the same step.
            changed[i] = x != std::exchange(shown[i], x);
            changes[i] += changed[i] ? 1 : 0;
        }
        twoWithFive += changed[0] && changed[1] ? 1 : 0;
        fiveWithoutFifteen += changed[1] && !changed[2] ? 1 : 0;
    }
    // 120 frames are 4 seconds, so the changes are 4 * 2, 4 * 5 and 4 * 15.
    EXPECT_THAT(changes, ElementsAre(8, 20, 60));
    EXPECT_EQ(twoWithFive, 0);
    EXPECT_EQ(fiveWithoutFifteen, 0);
}

TEST_F(AnimatorTest, MistakesAreReportedAndTheStateStillExits) {
    // Each pair holds the states and a piece of the message expected. These mistakes can be told
    // from the states alone, so they throw while the template is made and nothing plays.
    const std::pair<std::string, std::string> faults[] = {{R"({"A": {"Panel:scail": 1}})", "scail"},
                                                          {R"({"A": {"next": "B"}})", "no state \"B\""},
                                                          {R"({"A": {"x": [[0, 1, "easy"]]}})", "easy"},
                                                          {R"({"A": {"rate": -1}})", "poses a second"}};
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Make(fault.first); }, ThrowsMessage<std::exception>(HasSubstr(fault.second)));
    }
    // These states load, as their mistakes depend on the objects they meet: a child that is not
    // there, a method that nobody has, and a fill on an object without an Image.
    Make(R"({"A": {"Pannel:x": 1, "events": [[0, "Mork"]]}, "C": {"fill": 1}})");
    animator->Play("B");
    ExpectProblem("no state \"B\"");
    animator->Play("A");
    ExpectProblem("Pannel");
    Step();
    ExpectProblem("Mork");
    animator->Play("C");
    Step();
    ExpectProblem("Image");
    // One exit each for A and C, which end in spite of their problems. The unknown state B never
    // starts and so adds none.
    EXPECT_EQ(exits, 2);
}

TEST_F(AnimatorTest, AControllerFileIsSharedAndCanBeAssignedAtRunTime) {
    WriteBundleFile(dataFolder.Path() / "bundle", {{"Spin.animator.json", R"({"Turn": {"rotation": 90}})"},
                                                   {"Top.template.json", R"({"Animator": {"states": "Spin"}})"}});
    const auto bundle = Bundle::Open(dataFolder.Path() / "bundle");
    // A copy of a copy still refers to the very controller that the bundle hands out, so instances
    // share it rather than each holding its own.
    const auto copy = Instantiate(Instantiate(bundle->Load<Template>("Top")));
    const auto controller = copy->GetComponent<Animator>()->Controller();
    EXPECT_EQ(controller, bundle->Load<AnimatorController>("Spin"));

    animator = SceneObject::Create("Pickup")->AddComponent<Animator>();
    animator->SetController(controller);
    animator->Play("Turn");
    EXPECT_EQ(animator->GetTransform().rotation, 90);
}

}  // namespace
}  // namespace tarnwick

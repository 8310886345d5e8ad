/*
 * Runs the filling of a results star frame by frame and collects the percentages it displays,
 * since a wrong value on the way matters as much as one at the end. The fixture gives the star
 * bare images and texts as children. Fill plays the two passes in turn and then sets the closing
 * text, and the test compares what was gathered with the final state of the parts.
 */
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "minigames/frame/results/game_results_star.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

class ResultsStarTest : public EngineTest {
protected:
    ResultsStarTest() {
        // The star is a member with its own initializer, so it exists before this body hangs the
        // parts on it.
        star->WhiteFillImage = SceneObject::Create("Pale", star->Object())->AddComponent<Image>();
        star->PartialFillImage = SceneObject::Create("Partial", star->Object())->AddComponent<Image>();
        star->FullFillImage = SceneObject::Create("Full", star->Object())->AddComponent<Image>();
        star->FillText = SceneObject::Create("Percentage", star->Object())->AddComponent<Text>();
        star->NewText = SceneObject::Create("New", star->Object())->AddComponent<Text>();
        star->FillText->SetActive(false);
        star->NewText->SetActive(false);
    }

    /// Plays both passes to `fill`, and gathers every percentage that the star shows on the way and after.
    std::set<std::string> Fill(float held, float fill) {
        star->SetFill(held);
        std::set<std::string> shown;
        for (const auto pass :
             {GameResultsStar::StarAnimationState::Prefill, GameResultsStar::StarAnimationState::Fill}) {
            const RoutineHandle filling = star->StartRoutine(star->AnimateFill(pass, fill, 0.4F));
            // The cap of 30 frames for a pass keeps a routine that does not end from hanging the
            // test.
            for (int frame = 0; frame < 30 && filling.IsRunning(); ++frame) {
                Step();
                if (star->FillText->Node().IsActiveSelf()) {
                    shown.insert(star->FillText->GetText());
                }
                EXPECT_FALSE(fill < 1 && star->FullFillImage->Node().IsActiveSelf()) << "a star short of its points";
            }
        }
        star->SetText(fill, "New!");
        // The closing text counts as well, even when it appears only now.
        if (star->FillText->Node().IsActiveSelf()) {
            shown.insert(star->FillText->GetText());
        }
        return shown;
    }

    Ref<GameResultsStar> star = SceneObject::Create("Star")->AddComponent<GameResultsStar>();
};

TEST_F(ResultsStarTest, OnlyAnEarnedStarEverReadsAHundredPercentOrShowsFull) {
    struct Case {
        float held;
        float fill;
        const char* last;
        bool earned;
    };
    // Values near the ends are held back: 0.996 reads 99% rather than being rounded up to 100%,
    // and 0.004 reads 1% rather than 0%. 0.95F lies slightly below 0.95, so cutting off the
    // fraction after multiplying by 100 could give 94%.
    for (const auto& [held, fill, last, earned] : {
             Case{0.2F, 0.996F, "99%", false},
             Case{0.5F, 0.95F, "95%", false},
             Case{0, 0.004F, "1%", false},
             Case{0.5F, 1, "100%", true},
         }) {
        SCOPED_TRACE(fill);
        const std::set<std::string> shown = Fill(held, fill);
        EXPECT_TRUE(shown.contains(last));
        EXPECT_EQ(shown.contains("100%"), earned);
        EXPECT_EQ(star->FullFillImage->Node().IsActiveSelf(), earned);
        EXPECT_EQ(star->PartialFillImage->Node().IsActiveSelf(), !earned);
        EXPECT_EQ(star->NewText->Node().IsActiveSelf(), earned);
        // The next case uses the same star, and a percentage left active could be gathered with
        // its own.
        star->NewText->SetActive(false);
        star->FillText->SetActive(false);
    }
}

}  // namespace
}  // namespace tarnwick

/*
 * Draws one star by giving three images the same fill and switching between the complete one and
 * the other two.
 */
#include "minigames/results/game_results_star.h"

#include "engine/reflect/fields.h"
#include "engine/render/image.h"

namespace tarnwick {

void GameResultsStar::Describe(Fields& fields) {
    fields.Add("WhiteFillImage", WhiteFillImage);
    fields.Add("PartialFillImage", PartialFillImage);
    fields.Add("FullFillImage", FullFillImage);
}

void GameResultsStar::SetFill(float fill) {
    const bool isFull = fill >= 1;
    for (const Ref<Image>& image : {WhiteFillImage, PartialFillImage, FullFillImage}) {
        image->SetFillAmount(fill);
        // At fill 1 FullFillImage alone is active; at 0.4 the other two are.
        image->SetActive(isFull == (image == FullFillImage));
    }
}

}  // namespace tarnwick

#pragma once

namespace tarnwick {

class Context;

/// Gives the case screen the road from a card's examine button to a game or the scanner.
void BindForensicExamination(Context& context);

}  // namespace tarnwick

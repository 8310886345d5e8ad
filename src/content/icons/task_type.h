#pragma once

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// What a task of the tracker asks the player to do.
enum class TaskType {
    VisitCrimeScene,
    InspectClue,
    AnalyzeClue,
    ExamineClue,
    TalkToSuspect,
    AccuseSuspect,
    UnlockNewChapter,
    UnlockNewCase,
    BuyConsumable
};
TARNWICK_ENUM(TaskType, VisitCrimeScene, InspectClue, AnalyzeClue, ExamineClue, TalkToSuspect, AccuseSuspect,
              UnlockNewChapter, UnlockNewCase, BuyConsumable);

}  // namespace tarnwick

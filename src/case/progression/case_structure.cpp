/*
 * Turns the authored JSON of a case into its definitions and its states with their steps. The
 * definitions are read first, because the states are then read by a reader that is given them.
 * Each step's verb selects the class to create, and the new step reads its own fields from the
 * same JSON.
 */
#include "case/progression/case_structure.h"

#include "case/definitions/case_definitions.h"
#include "case/progression/effect_steps.h"
#include "case/progression/waiting_steps.h"
#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

using Step = std::shared_ptr<TarnwickBaseProgressionStep>;

// Tries the types in order and stops at the first whose verb matches, so only that step is
// constructed. If two listed types shared a verb, the later one could never be chosen. An unknown
// verb throws with the list of accepted ones.
template <class... Steps>
Step StepWithVerb(std::string_view verb) {
    Step step;
    if (!((verb == Steps::kVerb && (step = std::make_shared<Steps>())) || ...)) {
        throw JsonError(
            fmt::format("unknown step \"{}\", not one of [{}]", verb, fmt::join(std::array{Steps::kVerb...}, ", ")));
    }
    return step;
}

Step CreateStep(const Json& json) {
    const std::string& verb = json.Size() > 0 ? json.Members().begin()->first : json.AsString();
    // The verb alone does not select the nested step: the parent key must be present too. Without
    // it the verb is looked up in the list below, which leaves the nested step out.
    if (verb == ChangeNestedCaseComponentState::kVerb && json.Contains(ChangeNestedCaseComponentState::kParentKey)) {
        return std::make_shared<ChangeNestedCaseComponentState>();
    }
    return StepWithVerb<StartCaseStep, ChangeCaseComponentState, ChangeCaseState, PlayCutscene, AttributeReward,
                        NotifyAdditionalInvestigationCompletionState, AddConsumablesToTracker, RateThisAppAction,
                        WaitForCaseComponentState, WaitForCaseState, WaitForCulpritAccused, WaitForNextCaseUnlocked,
                        StarsProgressionGate>(verb);
}

}  // namespace

/// A step is an object whose first key is its verb, or the bare verb if it needs nothing more.
template <>
struct Codec<Step> {
    static void Read(Step& step, const Json& json, JsonReader& reader) {
        step = CreateStep(json);
        // A bare verb is a string and has no members, so the step reads from an empty value
        // instead.
        reader.Read(*step, json.IsString() ? Json() : json);
    }
    static Json Write(const Step& step, JsonWriter& writer) { return writer.Write(*step); }
};

void AuthoredState::Describe(Fields& fields) {
    fields.Add("Name", Name).Required();
    fields.Add("Steps", Steps);
    fields.Add("Next", Next);
}

void CaseStructure::Describe(Fields& fields) {
    fields.Add("Definitions", _definitions).ReadFirst().Required();
    // Writing yields an empty value, so the states are not written back out.
    fields.Property(
        "States", this, [](const CaseStructure&) { return Json(); }, &CaseStructure::ReadStates);
}

void CaseStructure::ReadStates(const Json& json) {
    JsonReader(kAuthoredDialect, _definitions.get()).Read(States, json);
}

}  // namespace tarnwick

#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class CaseDefinitions;
class Json;
class TarnwickBaseProgressionStep;

/// One state of a case's graph, as authored.
struct AuthoredState {
    std::string Name;
    std::vector<std::shared_ptr<TarnwickBaseProgressionStep>> Steps;
    /// The states that wait for this one. Without the list, that is the state written after it.
    std::optional<std::vector<std::string>> Next;

    void Describe(Fields& fields);
};

/// Holds a case's graph, on the template that its `CaseStructurePrefab` names. Each instance has its own steps.
class CaseStructure : public Component {
public:
    /// The first is where the case starts.
    std::vector<AuthoredState> States;

    void Describe(Fields& fields) override;

private:
    void ReadStates(const Json& json);

    std::shared_ptr<CaseDefinitions> _definitions;
};

}  // namespace tarnwick

#pragma once

#include <deque>
#include <map>

#include "case/progression/case_structure.h"
#include "case/progression/progression_step.h"

namespace tarnwick {

/// One state of the graph. It is complete when all its steps are fulfilled.
class FSMProgressionNode : public Tracked {
public:
    FSMProgressionNode(const AuthoredState& state, Injector& injector)
        : Name(state.Name), ProgressionSteps(state.Steps), _injector(injector) {}

    const std::string Name;
    const std::vector<std::shared_ptr<TarnwickBaseProgressionStep>> ProgressionSteps;
    // Nodes of the same tree, once for each edge.
    std::vector<FSMProgressionNode*> Parents;
    std::vector<FSMProgressionNode*> Children;
    /// Whatever it sets off has run before the steps are disposed.
    Event<> OnAllStepsCompleted;

    /// Asks the steps, up to the first that is not fulfilled, without activating them.
    bool CheckAll();
    void Activate();
    void Dispose();

private:
    void Enable();
    void OnStepCompleted();

    Injector& _injector;
    bool _isEnabled = false;
};

/// The graph of an open case. A node becomes active when all its parents are complete, within the change that
/// completed the last of them.
class FSMProgressionTree : public Tracked {
public:
    /// Throws `AssetError` for a repeated or unknown name, or a cycle. The injector must outlive the tree.
    FSMProgressionTree(const std::vector<AuthoredState>& states, Injector& injector);
    ~FSMProgressionTree() override;

    /// Those for which the case needs a model, in the order in which the steps name them.
    CaseComponentVOs AssociatedCaseComponentVOs() const;
    /// Works out from the case's model which nodes are complete.
    void InitializeProgressionState();
    /// Starts the nodes at which the player stands.
    void Activate();

private:
    using Node = FSMProgressionNode;

    void BuildTree(const std::vector<AuthoredState>& states);
    void RejectCycles() const;
    bool CacheNodeProgressionState(Node& node);
    bool ValidateNodeDependencies(const Node& node);
    void ActivateNode(Node& node);
    void OnNodeCompleted(Node& node);

    /// The first is the root.
    std::deque<Node> _allNodes;
    /// Whether it is complete, for each node that has been looked at.
    std::map<const Node*, bool> _progressionState;
    /// The incomplete nodes whose parents are all complete.
    std::vector<Node*> _leaves;
};

}  // namespace tarnwick

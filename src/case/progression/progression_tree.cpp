/*
 * Turns the authored states into linked nodes and moves a case through them. The constructor links
 * and validates the graph, `InitializeProgressionState` then sorts nodes into complete ones and
 * leaves, and `Activate` starts the leaves. From there each node that completes starts those
 * children whose parents are all complete. `_progressionState` and `_leaves` carry the position
 * through all of this and must change together.
 */
#include "case/progression/progression_tree.h"

#include <set>

#include "di/injector.h"
#include "engine/scene/asset.h"

namespace tarnwick {
namespace {

// Reads the stored status only. A step that has not been checked yet counts as not fulfilled.
bool IsFulfilled(const std::shared_ptr<TarnwickBaseProgressionStep>& step) {
    return step->Status() == TarnwickBaseProgressionStep::StepStatus::Fulfilled;
}

/// `isFinished` is false for the nodes on the way here.
void RejectCyclesFrom(const FSMProgressionNode& node, std::map<const FSMProgressionNode*, bool>& isFinished) {
    // With A to B to A, A is found again while still marked false, which is a cycle. With A to B
    // and C, and both to D, D is already marked true on the second visit and passes.
    const auto [visit, isFirst] = isFinished.emplace(&node, false);
    if (isFirst) {
        for (const FSMProgressionNode* child : node.Children) {
            RejectCyclesFrom(*child, isFinished);
        }
        visit->second = true;
    } else if (!visit->second) {
        throw AssetError(fmt::format("the state \"{}\" leads back to itself", node.Name));
    }
}

}  // namespace

bool FSMProgressionNode::CheckAll() {
    // Steps read the injected case model when checked, so they need their dependencies first.
    Enable();
    return std::ranges::all_of(ProgressionSteps, [](const auto& step) { return IsFulfilled(step) || step->Check(); });
}

void FSMProgressionNode::Activate() {
    Enable();
    for (const auto& step : ProgressionSteps) {
        // Listens first, because a step may report from inside its own `Activate`. With two
        // effects, the first reports while the second is still unchecked, so the node completes
        // only on the second report.
        step->OnConditionsMet.AddOnce(this, &FSMProgressionNode::OnStepCompleted);
        step->Activate();
    }
    // No step will ever report for a state without steps, so it completes here.
    if (ProgressionSteps.empty()) {
        OnStepCompleted();
    }
}

void FSMProgressionNode::Dispose() {
    for (const auto& step : ProgressionSteps) {
        step->Dispose();
    }
}

void FSMProgressionNode::Enable() {
    // `std::exchange` returns the old value, so the steps are injected once, whether `CheckAll` or
    // `Activate` comes first.
    if (!std::exchange(_isEnabled, true)) {
        for (const auto& step : ProgressionSteps) {
            _injector.InjectInto(*step);
        }
    }
}

void FSMProgressionNode::OnStepCompleted() {
    if (std::ranges::all_of(ProgressionSteps, IsFulfilled)) {
        OnAllStepsCompleted.Dispatch();
        Dispose();
    }
}

FSMProgressionTree::FSMProgressionTree(const std::vector<AuthoredState>& states, Injector& injector) {
    if (states.empty()) {
        throw AssetError("the graph has no states");
    }
    for (const AuthoredState& state : states) {
        _allNodes.emplace_back(state, injector);
    }
    // Needs all nodes to exist, as an edge may lead to a state written later.
    BuildTree(states);
    // Must precede `InitializeProgressionState`, whose recursion through the parents would not end
    // on a cycle.
    RejectCycles();
}

FSMProgressionTree::~FSMProgressionTree() {
    std::ranges::for_each(_allNodes, &Node::Dispose);
}

CaseComponentVOs FSMProgressionTree::AssociatedCaseComponentVOs() const {
    CaseComponentVOs definitions;
    for (const Node& node : _allNodes) {
        for (const auto& step : node.ProgressionSteps) {
            // The predicate sees what has been copied so far, so a definition named by two steps,
            // or twice by one, is listed once.
            std::ranges::copy_if(step->AssociatedCaseComponentVOs(), std::back_inserter(definitions),
                                 [&](const auto& named) { return std::ranges::count(definitions, named) == 0; });
        }
    }
    return definitions;
}

void FSMProgressionTree::InitializeProgressionState() {
    std::deque<Node*> queue{&_allNodes.front()};
    std::set<Node*> visited;
    for (; !queue.empty(); queue.pop_front()) {
        if (Node* node = queue.front(); visited.insert(node).second) {
            CacheNodeProgressionState(*node);
            // Children are queued even if the node is incomplete, so that they too get an entry in
            // `_progressionState`.
            std::ranges::copy(node->Children, std::back_inserter(queue));
        }
    }
}

void FSMProgressionTree::Activate() {
    // Iterates over a copy, since a node may complete while being activated, which removes it from
    // `_leaves` and adds its children.
    for (Node* leaf : std::vector(_leaves)) {
        ActivateNode(*leaf);
    }
}

void FSMProgressionTree::BuildTree(const std::vector<AuthoredState>& states) {
    std::map<std::string, Node*> nodesByName;
    for (Node& node : _allNodes) {
        if (!nodesByName.emplace(node.Name, &node).second) {
            throw AssetError(fmt::format("two states are named \"{}\"", node.Name));
        }
    }
    for (std::size_t index = 0; index < states.size(); ++index) {
        Node& node = _allNodes[index];
        // For A, B and C without lists this gives A to B to C. If A lists B and C, B still leads
        // to C by default, and C waits for both. An authored empty list leads nowhere.
        const auto following =
            index + 1 < states.size() ? std::vector{states[index + 1].Name} : std::vector<std::string>();
        for (const std::string& name : states[index].Next.value_or(following)) {
            const auto target = nodesByName.find(name);
            if (target == nodesByName.end()) {
                throw AssetError(fmt::format("the state \"{}\" leads to the unknown state \"{}\"", node.Name, name));
            }
            node.Children.push_back(target->second);
            target->second->Parents.push_back(&node);
        }
    }
}

void FSMProgressionTree::RejectCycles() const {
    std::map<const Node*, bool> isFinished;
    for (const Node& node : _allNodes) {
        RejectCyclesFrom(node, isFinished);
    }
}

bool FSMProgressionTree::CacheNodeProgressionState(Node& node) {
    // The stored answer also keeps a node with several children from being added to `_leaves` more
    // than once.
    if (const auto known = _progressionState.find(&node); known != _progressionState.end()) {
        return known->second;
    }
    const bool isReached = ValidateNodeDependencies(node);
    // The steps are not asked while a parent is incomplete, so a later state cannot count as
    // complete ahead of its turn.
    const bool isComplete = isReached && node.CheckAll();
    if (isComplete) {
        node.Dispose();
    } else if (isReached) {
        _leaves.push_back(&node);
    }
    return _progressionState[&node] = isComplete;
}

bool FSMProgressionTree::ValidateNodeDependencies(const Node& node) {
    // True for a node without parents, which is how the first state is reached.
    return std::ranges::all_of(node.Parents, [this](Node* parent) { return CacheNodeProgressionState(*parent); });
}

void FSMProgressionTree::ActivateNode(Node& node) {
    node.OnAllStepsCompleted.AddOnce(this, [this, &node] { OnNodeCompleted(node); });
    node.Activate();
}

void FSMProgressionTree::OnNodeCompleted(Node& node) {
    std::erase(_leaves, &node);
    // Has to be set before the loop, where `ValidateNodeDependencies` reads it for the children.
    _progressionState[&node] = true;
    for (Node* child : node.Children) {
        // A second edge, or the cascade from an earlier child, may have got there first.
        const bool wasActivated = _progressionState[child] || std::ranges::count(_leaves, child) > 0;
        if (!wasActivated && ValidateNodeDependencies(*child)) {
            // Added before activation, because the child may complete inside `ActivateNode` and
            // must then find itself in the list to be removed.
            _leaves.push_back(child);
            ActivateNode(*child);
        }
    }
}

}  // namespace tarnwick

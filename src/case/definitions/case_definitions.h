#pragma once

#include "case/definitions/case_component_vo.h"
#include "engine/reflect/json_io.h"

namespace tarnwick {

/// The asset that holds the definitions of one case, by kind and id. Wherever a definition or the case's graph
/// needs another definition it gives its id, which this resolves to the one shared object.
class CaseDefinitions : public Asset, public LinkResolver {
public:
    void Describe(Fields& fields) override;

    bool FindAsset(std::string_view id, FunctionRef<bool(const std::shared_ptr<Record>&)> take) override;
    bool FindTarget(std::string_view, FunctionRef<bool(Tracked&)>) override { return false; }

private:
    template <class TVO>
    void DescribeSection(Fields& fields, std::string_view name);
    void Define(const std::string& id, const std::shared_ptr<ScriptableCaseComponentVO>& definition, const Json& json);

    /// For references that name no bundle.
    std::string _bundleName;
    OrderedMap<std::string, std::shared_ptr<ScriptableCaseComponentVO>> _definitions;
};

}  // namespace tarnwick

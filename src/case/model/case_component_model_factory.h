#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "case/model/case_component_model.h"

namespace tarnwick {

/// Builds the right model for a definition, with the models of whatever the definition holds.
class ICaseComponentModelFactory {
public:
    using CaseComponentModelFactoryFunction = std::function<std::shared_ptr<ICaseComponentModel>(
        const ICaseComponentModelFactory&, const std::shared_ptr<ScriptableCaseComponentVO>&)>;

    virtual ~ICaseComponentModelFactory() = default;

    /// Replaces an earlier function for that exact type.
    template <class TVO>
    void Register(CaseComponentModelFactoryFunction function) {
        Register(typeid(TVO), std::move(function));
    }

    /// Null for a definition whose type has no function.
    virtual std::shared_ptr<ICaseComponentModel> Create(
        const std::shared_ptr<ScriptableCaseComponentVO>& definition) const = 0;

    template <class TModel, class TVO>
    ModelList<TModel> CreateAll(const std::vector<std::shared_ptr<TVO>>& definitions) const {
        ModelList<ICaseComponentModel> models;
        for (const auto& definition : definitions) {
            models.push_back(Create(definition));
        }
        return ModelsOfKind<TModel>(models);
    }

private:
    virtual void Register(std::type_index type, CaseComponentModelFactoryFunction function) = 0;
};

/// Keeps one function for each type of definition.
class CaseComponentModelFactory : public ICaseComponentModelFactory {
public:
    std::shared_ptr<ICaseComponentModel> Create(
        const std::shared_ptr<ScriptableCaseComponentVO>& definition) const override;

private:
    void Register(std::type_index type, CaseComponentModelFactoryFunction function) override;

    std::map<std::type_index, CaseComponentModelFactoryFunction> _functions;
};

/// Teaches a factory the seven kinds of component.
void RegisterCaseModelFactoryFunctions(ICaseComponentModelFactory& factory);

}  // namespace tarnwick

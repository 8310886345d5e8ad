/*
 * Maps the exact type of a definition to the function that builds its model. Registration fills
 * the map, and Create looks the function up and passes the factory along, so that a model which
 * holds others can have its children built by the same map. Register the kinds before creating
 * anything, as an unregistered type yields null.
 */
#include "case/model/case_component_model_factory.h"

#include "case/model/evidence_models.h"
#include "case/model/story_models.h"

namespace tarnwick {
namespace {

template <class TVO, class TModel>
std::shared_ptr<ICaseComponentModel> FactoryFunction(const ICaseComponentModelFactory& factory,
                                                     const std::shared_ptr<ScriptableCaseComponentVO>& definition) {
    // The static cast relies on Create having chosen this function by the definition's exact type.
    auto typed = std::static_pointer_cast<TVO>(definition);
    // Containers also take the factory, to build the models they hold.
    if constexpr (std::derived_from<TModel, ICaseComponentModelContainer>) {
        return std::make_shared<TModel>(std::move(typed), factory);
    } else {
        return std::make_shared<TModel>(std::move(typed));
    }
}

template <class TVO, class TModel>
void RegisterKind(ICaseComponentModelFactory& factory) {
    factory.Register<TVO>(FactoryFunction<TVO, TModel>);
}

}  // namespace

std::shared_ptr<ICaseComponentModel> CaseComponentModelFactory::Create(
    const std::shared_ptr<ScriptableCaseComponentVO>& definition) const {
    const ScriptableCaseComponentVO* object = definition.get();
    // Null is tested first because typeid on a dereferenced null pointer throws. The type found is
    // the dynamic one, so a class derived from a registered type needs its own entry.
    const auto function = object ? _functions.find(typeid(*object)) : _functions.end();
    return function == _functions.end() ? nullptr : function->second(*this, definition);
}

void CaseComponentModelFactory::Register(std::type_index type, CaseComponentModelFactoryFunction function) {
    _functions.insert_or_assign(type, std::move(function));
}

void RegisterCaseModelFactoryFunctions(ICaseComponentModelFactory& factory) {
    RegisterKind<ChapterVO, ChapterModel>(factory);
    RegisterKind<CrimeSceneVO, CrimeSceneModel>(factory);
    RegisterKind<CutsceneVO, CutsceneModel>(factory);
    RegisterKind<ForensicsClueVO, ForensicsClueModel>(factory);
    RegisterKind<LaboratoryClueVO, LaboratoryClueModel>(factory);
    RegisterKind<SuspectVO, SuspectModel>(factory);
    RegisterKind<TraitVO, TraitModel>(factory);
}

}  // namespace tarnwick

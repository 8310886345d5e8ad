/*
 * Keeps the case definitions both as a sorted list and as a map by id. `SetData` replaces the two
 * together and then announces the change, so listeners find them complete.
 */
#include "case/model/cases_database.h"

#include "case/definitions/case_component_vo.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

std::shared_ptr<CaseVO> CasesDatabase::GetCase(const std::string& caseId) const {
    const auto entry = _caseMap.find(caseId);
    return entry == _caseMap.end() ? nullptr : entry->second;
}

std::optional<int> CasesDatabase::CaseNumberOf(const std::string& caseId) const {
    const auto definition = GetCase(caseId);
    return definition ? std::optional(definition->CaseNumber) : std::nullopt;
}

void CasesDatabase::SetData(CaseVOs cases) {
    _casesList = std::move(cases);
    _caseMap.clear();
    for (const auto& definition : _casesList) {
        // If two definitions share an id, the later one given wins the lookup, while the list
        // keeps both.
        _caseMap[definition->Id] = definition;
    }
    std::ranges::stable_sort(_casesList, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    CasesDatabaseChanged.Dispatch();
}

void CaseListProvider::Describe(Fields& fields) {
    fields.Add("Cases", _caseVOs);
}

}  // namespace tarnwick

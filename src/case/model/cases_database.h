#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/scene/asset.h"
#include "profile/storage/case_number_lookup.h"

namespace tarnwick {

class CaseVO;

using CaseVOs = std::vector<std::shared_ptr<CaseVO>>;

/// The definitions of all cases.
class ICasesDatabase {
public:
    virtual ~ICasesDatabase() = default;

    Event<> CasesDatabaseChanged;

    /// Null if there is none.
    virtual std::shared_ptr<CaseVO> GetCase(const std::string& caseId) const = 0;
    /// In their order of display.
    virtual const CaseVOs& GetCases() const = 0;
};

/// The side of the database that start-up fills.
class ICasesDatabaseDataProvider {
public:
    virtual ~ICasesDatabaseDataProvider() = default;
    virtual void SetData(CaseVOs cases) = 0;
};

/// Holds the definitions, sorted and by id.
class CasesDatabase : public ICasesDatabase, public ICasesDatabaseDataProvider, public ICaseNumberLookup {
public:
    std::shared_ptr<CaseVO> GetCase(const std::string& caseId) const override;
    std::optional<int> CaseNumberOf(const std::string& caseId) const override;
    const CaseVOs& GetCases() const override { return _casesList; }
    void SetData(CaseVOs cases) override;

private:
    std::map<std::string, std::shared_ptr<CaseVO>> _caseMap;
    CaseVOs _casesList;
};

/// The asset "CasesDatabase", to which every case adds itself.
class CaseListProvider : public Asset {
public:
    void Describe(Fields& fields) override;
    const CaseVOs& GetCaseList() const { return _caseVOs; }

private:
    CaseVOs _caseVOs;
};

}  // namespace tarnwick

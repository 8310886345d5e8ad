#pragma once

#include <string>

namespace tarnwick {

/// The working copy of the gate in front of a case. What must last is in the player's profile.
class IContentGateModel {
public:
    virtual ~IContentGateModel() = default;

    virtual const std::string& CaseId() const = 0;
    virtual bool HasSocialFeatures() const = 0;
    virtual void SetData(const std::string& caseId, bool hasSocialFeatures) = 0;

    int WaitDays = 0;
    /// Set when the player left the gate's popup to buy the bucks it asks for.
    bool RequireContentGatePopupUponHardCurrencyStoreClose = false;
};

/// The gate's state, in memory only.
class ContentGateModel : public IContentGateModel {
public:
    const std::string& CaseId() const override { return _caseId; }
    bool HasSocialFeatures() const override { return _hasSocialFeatures; }
    void SetData(const std::string& caseId, bool hasSocialFeatures) override {
        _caseId = caseId;
        _hasSocialFeatures = hasSocialFeatures;
    }

private:
    std::string _caseId;
    bool _hasSocialFeatures = false;
};

}  // namespace tarnwick

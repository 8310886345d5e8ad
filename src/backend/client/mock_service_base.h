#pragma once

#include <optional>
#include <set>
#include <string>

#include "backend/client/backend.h"
#include "backend/client/service.h"
#include "content/library/content_manager.h"

namespace tarnwick {

/// The base of services that answer from the preferences and from data assets instead of the gateway.
class MockServiceBase : public IService {
public:
    /// The preference that lists this service's data keys.
    std::string MasterKey() const;
    std::string CreateMockDataKey(const std::string& key) const;

    template <class DataT>
    void SaveDataToPlayerPrefs(const std::string& key, const DataT& data) {
        SaveText(key, ToJsonText(data));
    }
    /// Nothing if none is stored. Data that cannot be decoded is deleted.
    template <class DataT>
    std::optional<DataT> GetDataFromPlayerPrefs(const std::string& key) const {
        std::optional<DataT> data;
        ReadText(key, [&](std::string_view text) {
            data = FromJsonText<DataT>(text, JsonDialect{.Source = JsonSource::PlayerCopy});
        });
        return data;
    }
    void ClearDataFromPlayerPrefs();

    /// Decodes a JSON asset of the configured item `data`.
    template <class DataT>
    static BackendTask<DataT> GetStaticData(std::string key) {
        using Status = TaskEnumeratorStatus<DataT, BackendError>;
        auto load = ContentManager::Instance()->LoadJson<DataT>(ConfiguredItem::data, key);
        while (load.Advance()) {
            co_yield Status(load.Current());
        }
        co_yield load.HasSucceeded() ? Status::CreateSuccess(load.Data())
                                     : Status::CreateError({.Route = key, .Error = Json(LoadErrorText(load.Error()))});
    }

protected:
    /// `serviceName` is the derived class's name, which keeps its preferences apart.
    explicit MockServiceBase(std::string serviceName);

private:
    void SaveText(const std::string& key, const std::string& text);
    void ReadText(const std::string& key, const std::function<void(std::string_view)>& decode) const;
    static std::string LoadErrorText(const std::any& error);

    std::string _serviceName;
    std::set<std::string> _mockDataKeys;
};

}  // namespace tarnwick

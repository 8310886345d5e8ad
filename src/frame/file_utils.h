/*
 * Gathers bundle ids, asset ids and binding keys as constants, with helpers that derive names from
 * a scene id.
 */
#pragma once

#include <string>

namespace tarnwick {

/// The names under which the game finds the content that ships with it.
struct FileUtils {
    // The bundle ids below spell this prefix out, so changing it here does not change them.
    static constexpr const char* IncludedBundlesPrefix = "included/";
    static constexpr const char* CommonAssetsBundleId = "included/common_assets";
    static constexpr const char* CommonUIBundleId = "included/commonui_assets";
    static constexpr const char* MainMenuAssetsBundleId = "included/mainmenu_assets";
    static constexpr const char* StaticDataBundleId = "included/staticdata_assets";
    static constexpr const char* GameBindingsBundleId = "included/gamebindings_assets";

    static constexpr const char* PlayerProfileTemplateAssetId = "PlayerProfileTemplate";
    static constexpr const char* CasesDatabaseAssetId = "CasesDatabase";
    static constexpr const char* PartnersDatabaseAssetId = "InvestigationPartnerDatabase";

    // The kinds of binding text. BaseContext asks the bindings model for texts by these keys, so
    // code that adds texts must use the same ones.
    static constexpr const char* InjectionBindingsKey = "InjectionBindingsKey";
    static constexpr const char* MediationBindingsKey = "MediationBindingsKey";
    static constexpr const char* CommandBindingsKey = "CommandBindingsKey";

    static std::string GetBundleIdForScene(const std::string& sceneId);
    static std::string GetAudioBundleIdForScene(const std::string& sceneId);
    // Keeps the case of the id, unlike the two bundle ids above: "Map" gives "MapAudio".
    static std::string GameAudioTemplateForScene(const std::string& sceneId) { return sceneId + "Audio"; }
};

}  // namespace tarnwick

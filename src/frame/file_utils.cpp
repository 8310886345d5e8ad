/*
 * Builds a scene's bundle ids from its lower-cased id, so "Map" gives "map_scene" and "map_audio".
 */
#include "frame/file_utils.h"

#include "engine/text/unicode.h"

namespace tarnwick {

std::string FileUtils::GetBundleIdForScene(const std::string& sceneId) {
    return Unicode::ToLower(sceneId) + "_scene";
}

std::string FileUtils::GetAudioBundleIdForScene(const std::string& sceneId) {
    return Unicode::ToLower(sceneId) + "_audio";
}

}  // namespace tarnwick

/*
 * Lists the fixed choices that build settings are made of. Each enum is followed by a
 * TARNWICK_ENUM line that repeats its members, so a new member goes into both lists.
 */
#pragma once

#include "engine/reflect/enum_names.h"

// The members' names appear in keys and values exactly as they are written here.
namespace tarnwick {

enum class ServiceId { WendrixTesselPull, QuilloryGameGateway, QuilloryGameKillswitch, SVN, Plenk };
TARNWICK_ENUM(ServiceId, WendrixTesselPull, QuilloryGameGateway, QuilloryGameKillswitch, SVN, Plenk);

// A member's name becomes a segment of the setting keys, as app does in "client.vendric.app.Id",
// so renaming one makes the getters look for different keys.
enum class ConfiguredItem { app, bundle, configuration, data, media, server, asset, none };
TARNWICK_ENUM(ConfiguredItem, app, bundle, configuration, data, media, server, asset, none);

enum class ConfiguredItemStorageId {
    project,
    resource,
    streaming,
    persistent,
    remote,
    cache,
    anywhere,
    onDemandResource
};
TARNWICK_ENUM(ConfiguredItemStorageId, project, resource, streaming, persistent, remote, cache, anywhere,
              onDemandResource);

enum class ConfiguredItemPackageCompressionType { none, lzf, gzip, bzip };
TARNWICK_ENUM(ConfiguredItemPackageCompressionType, none, lzf, gzip, bzip);

enum class AssetBundleCompressionType { uncompressed, lzma, lz4 };
TARNWICK_ENUM(AssetBundleCompressionType, uncompressed, lzma, lz4);

// Platform keys hold these names in lower case, tvOS as "tvos", so two names that differ only in
// case would share their keys.
enum class TargetPlatform {
    None,
    iOS,
    tvOS,
    WebPlayer,
    Windows,
    OSX,
    Linux,
    Android,
    Xbox360,
    XboxOne,
    PS3,
    PS4,
    WP8Player
};
TARNWICK_ENUM(TargetPlatform, None, iOS, tvOS, WebPlayer, Windows, OSX, Linux, Android, Xbox360, XboxOne, PS3, PS4,
              WP8Player);

enum class TargetPlatformSubtarget { None, Generic, DXT, PVRTC, ATC, ETC, ETC2, ASTC };
TARNWICK_ENUM(TargetPlatformSubtarget, None, Generic, DXT, PVRTC, ATC, ETC, ETC2, ASTC);

// The lower-case name selects the store's own Android setting.
enum class StoreId { None, Wendrix, GooglePlay, iOS, Samsung, Steam };
TARNWICK_ENUM(StoreId, None, Wendrix, GooglePlay, iOS, Samsung, Steam);

// An empty setting is read as Debug.
enum class BuildConfiguration { Debug, Release, Profile };
TARNWICK_ENUM(BuildConfiguration, Debug, Release, Profile);

enum class AssetDistributionMethod { CDN, StreamingAssets, AssetDatabase };
TARNWICK_ENUM(AssetDistributionMethod, CDN, StreamingAssets, AssetDatabase);

}  // namespace tarnwick

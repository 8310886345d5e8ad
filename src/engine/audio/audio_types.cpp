/*
 * Registers the audio components and a decoder for each sound file ending, which builds clips from
 * parts of a file where the bundle can read parts.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_bank.h"
#include "engine/audio/playlist_controller.h"
#include "engine/engine.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/asset_decoders.h"

namespace tarnwick {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioBank, PlaylistController>();
    const auto decode = [](AssetFile file) {
        // Without a part reader the bytes have already come whole, so the clip takes them over.
        if (!file.ReadPart) {
            return std::make_shared<AudioClip>(std::move(file.Bytes), std::move(file.ReadAgain));
        }
        return AudioClip::FromParts(file.Size, file.ReadPart, std::move(file.ReadAgain));
    };
    for (const char* ending : {".ogg", ".wav"}) {
        Engine::Get<AssetDecoders>().Add(ending, {.Decode = decode, .ReadsParts = true});
    }
}

}  // namespace tarnwick

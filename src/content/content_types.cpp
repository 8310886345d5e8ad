/*
 * Registers the download progress bar as a type, and the command that unloads the static data
 * bundle as a bindable.
 */
#include "content/content_types.h"

#include "content/case_downloads.h"
#include "content/commands/bundle_commands.h"
#include "di/bindable_types.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

void RegisterContentTypes(TypeRegistry& types) {
    types.Add<CaseDownloadProgressbar>();
}

void RegisterContentBindables(BindableTypes& types) {
    types.Add<UnloadStaticDataBundleCommand>();
}

}  // namespace tarnwick

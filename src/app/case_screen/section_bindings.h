#pragma once

namespace tarnwick {

class Context;

/// Binds the tablet and the views on it in the case screen's context.
void BindTracker(Context& context);
/// Binds the section and its cards in the case screen's context.
void BindCrimeSceneSection(Context& context);
/// Adds the section to the case screen's context.
void BindForensicKitSection(Context& context);
/// Adds the section to the case screen's context.
void BindLaboratorySection(Context& context);
/// Adds the section to the case screen's context.
void BindSuspectsSection(Context& context);

}  // namespace tarnwick

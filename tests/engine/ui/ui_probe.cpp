/*
 * Registers UiProbe with its label field and three callable methods; the pointer handlers stay
 * unregistered.
 */
#include "engine/ui/ui_probe.h"

#include "engine/core/registry.h"

using testing_support::UiProbe;

ENGINE_REGISTER(UiProbe) {
    type.field("label", &UiProbe::label)
        .method("Clicked", &UiProbe::Clicked)
        .method("SetFlag", &UiProbe::SetFlag)
        .method("SetLevel", &UiProbe::SetLevel);
}

/*
 * Registers the light's fields by name, each tied to the member that holds it.
 */
#include "engine/render/light2d.h"

#include "engine/core/registry.h"

using engine::Light2D;
ENGINE_REGISTER(Light2D) {
    type.field("lightType", &Light2D::lightType)
        .field("color", &Light2D::color)
        .field("intensity", &Light2D::intensity)
        .field("radius", &Light2D::radius);
}

/*
 * Builds the JSON in one pass over the object, its transform and its components. Field values come
 * from the registered type information, each written by its own field entry, so an unregistered
 * member does not appear.
 */
#include "app/object_dump.h"

#include "engine/core/codecs.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace app {

engine::Json dumpObject(const engine::GameObject& object) {
    using engine::Json;
    Json out;
    out["name"] = object.name;
    out["path"] = object.path();
    out["activeSelf"] = object.activeSelf();
    out["activeInHierarchy"] = object.activeInHierarchy();
    out["position"] = engine::toJson(object.transform().position());
    out["scale"] = engine::toJson(object.transform().localScale());
    // Where an interface element lies on the screen, in the pixels a script's drag takes.
    if (const auto* rt = object.getComponent<engine::RectTransform>(); rt && object.isLive()) {
        const engine::ScreenInfo& s = object.engine().service<engine::Input>().screen();
        // The key is left out when there is no rectangle, so readers must test for it. A minimum
        // corner at (10, 20) and a size of 100 by 50 give [10, 20, 100, 50].
        if (const auto r = rt->screenRect({float(s.width), float(s.height)}))
            out["screenRect"] = {r->min.x, r->min.y, r->size().x, r->size().y};
    }
    Json components = Json::array();
    for (auto& c : object.components()) {
        Json entry;
        entry["type"] = std::string(c->typeName());
        entry["enabled"] = c->enabled();
        // Starting from an empty object gives a component without type information an empty
        // "fields" and not null.
        Json fields = Json::object();
        if (const engine::TypeInfo* t = c->type())
            for (const engine::FieldInfo& f : t->fields()) f.write(*c, fields[f.name]);
        entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    return out;
}

}  // namespace app

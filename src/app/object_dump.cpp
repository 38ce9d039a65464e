#include "app/object_dump.h"

#include "engine/core/codecs.h"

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
    Json components = Json::array();
    for (auto& c : object.components()) {
        Json entry;
        entry["type"] = std::string(c->typeName());
        entry["enabled"] = c->enabled();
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

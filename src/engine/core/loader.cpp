/*
 * Turns scene and template files into live objects in two passes. The first builds the object tree
 * depth first and queues each listed component with its entry; the second reads the queued fields,
 * when any object a field names already exists. Both passes share one load context, whose path and
 * field are kept current so that a failure names its place. The queue holds bare pointers into the
 * parsed document and the built tree, so both must outlive the second pass. An entry that names a
 * template leads back here through the asset loader.
 */
#include "engine/core/loader.h"

#include <cmath>

#include "engine/core/assets.h"
#include "engine/core/clone.h"
#include "engine/core/codecs.h"
#include "engine/core/content_limits.h"
#include "engine/storage/storage_error.h"
#include "engine/storage/text_file.h"

namespace engine {
namespace {

// The root counts as 0, so an object 64 levels below it is accepted and one at 65 is refused.
constexpr int kMaxChildrenDepth = 64;

// Owns nothing: `component` belongs to its object and `entry` points into the parsed document. The
// path is copied because the context has moved on to other objects by the time the fields are
// read.
struct PendingFields {
    Component* component;
    const Json* entry;
    std::string objectPath;
};

class ObjectBuilder {
public:
    ObjectBuilder(std::string file) { ctx_.file = std::move(file); }
    LoadContext& context() { return ctx_; }

    // Paths are joined from names: "door" under "house" becomes "house/door", and a top-level
    // object's path is its bare name.
    std::unique_ptr<GameObject> build(const Json& e, const std::string& parentPath, int depth = 0) {
        // Building, copying and destroying a tree recurse once per generation.
        if (depth > kMaxChildrenDepth)
            fail(parentPath, "children", "children nested deeper than " + std::to_string(kMaxChildrenDepth) + " levels");
        if (!e.is_object()) fail(parentPath, "", "expected an object entry {\"name\": ...}", &e);
        // A missing or non-string name becomes empty here and is refused after the key check, so a
        // misspelt "name" is reported as the unknown key it is.
        const std::string name = e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : "";
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        for (auto& [key, _] : e.items())
            if (!isObjectKey(key)) fail(path, key, "unknown key (see docs/scene-format.md)");
        if (name.empty()) fail(path, "name", "every object needs a non-empty \"name\"");

        std::unique_ptr<GameObject> o;
        if (e.contains("template")) {
            if (!e["template"].is_string()) fail(path, "template", "expected a template path", &e["template"]);
            const std::string t = e["template"].get<std::string>();
            std::shared_ptr<Template> tmpl;
            try {
                tmpl = Assets::loadTemplate(t);
            } catch (const LoadError& err) {
                // Wrapped again at each level, so a fault in a nested template reads as a chain
                // from this object down to the cause.
                fail(path, "template", std::string("cannot load template '") + t + "': " + err.what());
            }
            // Copied because the template is shared: the changes below must not reach its own
            // tree.
            o = deepCopy(tmpl->root());
            o->name = name;
        } else {
            o = std::make_unique<GameObject>(name);
        }
        // From here on the entry's keys are laid over the copy. A key left out keeps what the copy
        // brought, while listed components and children are added to those it has.
        if (e.contains("tag")) o->tag = expect<std::string>(e, "tag", path);
        if (e.contains("layer")) o->layer = expect<int>(e, "layer", path);
        if (e.contains("active")) o->setActive(expect<bool>(e, "active", path));
        // Position and scale call their codec directly, so path and field are set by hand here;
        // expect() does it for the other keys.
        ctx_.objectPath = path;
        if (e.contains("position")) {
            ctx_.field = "position";
            Vec3 p;
            FieldCodec<Vec3>::read(e["position"], p, ctx_);
            // Written as a negated <= so that NaN, which fails every comparison, is refused too.
            for (float c : {p.x, p.y, p.z})
                if (!(std::fabs(c) <= kMaxCoordinate)) ctx_.fail(kCoordinateRange, e["position"]);
            o->transform().setLocalPosition(p);
        }
        if (e.contains("rotation")) o->transform().setLocalRotation(expect<float>(e, "rotation", path));
        if (e.contains("scale")) {
            ctx_.field = "scale";
            Vec3 s{1, 1, 1};
            if (!e["scale"].is_array() || e["scale"].size() != 3) s.z = 1;
            FieldCodec<Vec3>::read(e["scale"], s, ctx_);
            // A scale of two numbers is flat: [2, 3] gives (2, 3, 1), whatever the read left in z.
            if (e["scale"].size() == 2) s.z = 1;
            for (float c : {s.x, s.y, s.z})
                if (!kScaleLimits.admits(c)) ctx_.fail(kScaleLimits.what, e["scale"]);
            o->transform().setLocalScale(s);
        }
        if (e.contains("components")) {
            const Json& list = e["components"];
            if (!list.is_array()) fail(path, "components", "expected a list", &list);
            for (size_t i = 0; i < list.size(); ++i) {
                const Json& c = list[i];
                const std::string where = "components[" + std::to_string(i) + "]";
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    fail(path, where, "expected {\"type\": name, fields...}", &c);
                const std::string type = c["type"].get<std::string>();
                const TypeInfo* info = Registry::find(type);
                if (!info) fail(path, where, "unknown component type '" + type + "'");
                if (!info->create) fail(path, where, "component type '" + type + "' cannot be placed (abstract)");
                Component* made = o->addComponent(type);
                if (c.contains("enabled")) made->setEnabled(expect<bool>(c, "enabled", path));
                // Components that came with a template copy are not queued; their values were set
                // when the template itself loaded.
                pending_.push_back({made, &c, path});
            }
        }
        if (e.contains("children")) {
            const Json& list = e["children"];
            if (!list.is_array()) fail(path, "children", "expected a list", &list);
            for (auto& ch : list) o->addChild(build(ch, path, depth + 1));
        }
        return o;
    }

    // Second pass: every object exists now, so references can be resolved.
    void setFields() {
        for (auto& p : pending_) {
            ctx_.objectPath = p.objectPath;
            const TypeInfo* info = p.component->type();
            for (auto& [key, value] : p.entry->items()) {
                if (key == "type" || key == "enabled") continue;
                ctx_.field = std::string(info->name) + "." + key;
                const FieldInfo* f = info->field(key);
                if (!f) ctx_.fail("unknown field of " + info->name);
                f->read(*p.component, value, ctx_);
                // Tested after the codec has accepted the value, and on the document's number
                // rather than the stored one.
                if (const FieldLimits* limits = fieldLimits(*info, key); limits && !limits->admits(value.get<double>()))
                    ctx_.fail(limits->what, value);
            }
            ctx_.field.clear();
            // Checks run from the component's own type up through its bases, once its fields are
            // all set. Components later in the queue have not been read yet, so a check cannot
            // rely on their fields.
            for (const TypeInfo* t = info; t; t = t->baseInfo())
                if (t->check) t->check(*p.component, ctx_);
        }
        ctx_.objectPath.clear();
        ctx_.field.clear();
    }

    [[noreturn]] void fail(const std::string& path, const std::string& field, const std::string& message,
                           const Json* got = nullptr) {
        ctx_.objectPath = path;
        ctx_.field = field;
        // The overload taking a value expects just the wanted thing, so the prefix is cut:
        // "expected a list" is passed as "a list".
        if (got) ctx_.fail(message.substr(0, 0) + (message.rfind("expected ", 0) == 0 ? message.substr(9) : message), *got);
        ctx_.fail(message);
    }

private:
    // A key that build() learns to read must be listed here as well, or files using it are
    // refused.
    static bool isObjectKey(const std::string& k) {
        return k == "name" || k == "tag" || k == "layer" || k == "active" || k == "position" || k == "rotation" ||
               k == "scale" || k == "template" || k == "components" || k == "children";
    }
    template <class U>
    U expect(const Json& e, const char* key, const std::string& path) {
        // The caller must have tested that `key` is present: indexing a const document with a
        // missing key is undefined.
        ctx_.objectPath = path;
        ctx_.field = key;
        U v{};
        FieldCodec<U>::read(e[key], v, ctx_);
        return v;
    }

    LoadContext ctx_;
    std::vector<PendingFields> pending_;
};

}  // namespace

Json readJsonFile(const std::string& file) {
    std::string text;
    try {
        text = readTextFile(file);
    } catch (const StorageError& e) {
        // Both kinds of failure leave as LoadError, the type build() catches to add the object's
        // path.
        throw LoadError(e.what());  // names the file and the cause
    }
    try {
        return parseJsonText(text, DuplicateKeys::Refused);
    } catch (const JsonTextError& e) {
        throw LoadError(file + ": not valid JSON: " + e.what());
    }
}

// Expects an empty scene: on a failure past the top-level checks, every root and the whole start
// order are removed, including any that were there before the call.
void loadSceneFile(const std::string& file, Scene& scene) {
    const Json doc = readJsonFile(file);
    ObjectBuilder b(file);
    LoadContext& ctx = b.context();
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        ctx.fail("a scene file is {\"objects\": [...]} with an optional \"startOrder\"");
    for (auto& [key, _] : doc.items())
        if (key != "objects" && key != "startOrder") ctx.fail("unknown top-level key '" + key + "'");
    try {
        if (doc.contains("startOrder")) {
            const Json& so = doc["startOrder"];
            if (!so.is_object()) ctx.fail("\"startOrder\" maps component type names to numbers");
            for (auto& [type, order] : so.items()) {
                if (!Registry::find(type)) ctx.fail("\"startOrder\" names unknown component type '" + type + "'");
                int n = 0;
                if (!readWholeNumber(order, n))
                    ctx.fail("expected " + wholeNumberRange<int>() + " for startOrder." + type, order);
                scene.startOrder[type] = n;
            }
        }
        // All roots are adopted before any field is read, since findObject searches the scene; the
        // first object may thus refer to the last.
        for (auto& entry : doc["objects"]) scene.adopt(b.build(entry, ""));
        ctx.findObject = [&scene](std::string_view p) { return scene.find(p); };
        ctx.assetExists = [](std::string_view p) { return Assets::exists(p); };
        ctx.loadTemplate = [](const std::string& p) { Assets::loadTemplate(p); };
        b.setFields();
    } catch (...) {
        while (!scene.roots().empty()) scene.release(*scene.roots().back());
        scene.startOrder.clear();
        throw;
    }
}

// The document is itself one object entry, without the "objects" wrapper of a scene.
std::unique_ptr<GameObject> loadTemplateFile(const std::string& file) {
    const Json doc = readJsonFile(file);
    ObjectBuilder b(file);
    auto root = b.build(doc, "");
    GameObject* r = root.get();
    // Lookups start at the template's root, with "." for the root itself, so fields cannot reach
    // objects outside the template.
    b.context().findObject = [r](std::string_view p) -> GameObject* {
        if (p == ".") return r;
        Transform* t = r->transform().find(p);
        return t ? &t->gameObject() : nullptr;
    };
    // loadTemplate stays unset, so a template named by a field is checked for existence but not
    // loaded here.
    b.context().assetExists = [](std::string_view p) { return Assets::exists(p); };
    b.setFields();
    return root;
}

}  // namespace engine

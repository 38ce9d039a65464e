/*
 * Copies an object tree in two passes. buildTree creates the objects and components and records
 * each original with its copy; copyFields then fills the registered fields. The order matters: a
 * field may refer to an object later in the tree, whose copy must already be in the map.
 */
#include "engine/core/clone.h"

#include <stdexcept>

#include "engine/core/registry.h"

namespace engine {
namespace {

std::unique_ptr<GameObject> buildTree(const GameObject& src, CloneMap& map) {
    auto copy = std::make_unique<GameObject>(src.name);
    copy->tag = src.tag;
    copy->layer = src.layer;
    copy->setActive(src.activeSelf());
    copy->transform().setLocalPosition(src.transform().localPosition());
    copy->transform().setLocalRotation(src.transform().localRotation());
    copy->transform().setLocalScale(src.transform().localScale());
    map.add(&src, copy.get());
    for (auto& c : src.components()) {
        const TypeInfo* t = c->type();
        // Without a registered create function the component cannot be made by name, so the whole
        // copy is abandoned.
        if (!t || !t->create)
            throw std::logic_error("cannot copy '" + src.path() + "': " + std::string(c->typeName()) +
                                   " is not a registered component type");
        Component* made = copy->addComponent(t->name);
        made->setEnabled(c->enabled());
        map.add(c.get(), made);
    }
    for (auto& ch : src.children()) copy->addChild(buildTree(*ch, map));
    return copy;
}

void copyFields(const GameObject& src, GameObject& dst, const CloneMap& map) {
    // Originals and copies are paired by index, which relies on buildTree adding components and
    // children in source order.
    for (size_t i = 0; i < src.components().size(); ++i) {
        const Component& from = *src.components()[i];
        Component& to = *dst.components()[i];
        for (auto& f : from.type()->fields()) f.copy(from, to, map);
    }
    for (size_t i = 0; i < src.children().size(); ++i) copyFields(*src.children()[i], *dst.children()[i], map);
}

}  // namespace

std::unique_ptr<GameObject> deepCopy(const GameObject& source) {
    CloneMap map;
    auto root = buildTree(source, map);
    copyFields(source, *root, map);
    return root;
}

}  // namespace engine

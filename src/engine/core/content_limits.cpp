#include "engine/core/content_limits.h"

#include <map>
#include <utility>

#include "engine/core/registry.h"

namespace engine {

namespace {

// By type name, then field name; filled while the types register, before main.
std::map<std::pair<std::string, std::string>, FieldLimits, std::less<>>& table() {
    static std::map<std::pair<std::string, std::string>, FieldLimits, std::less<>> limits;
    return limits;
}

}  // namespace

void limitField(std::string type, std::string field, FieldLimits limits) {
    table().insert_or_assign({std::move(type), std::move(field)}, limits);
}

const FieldLimits* fieldLimits(const TypeInfo& type, std::string_view field) {
    for (const TypeInfo* t = &type; t; t = t->baseInfo()) {
        auto it = table().find(std::make_pair(t->name, std::string(field)));
        if (it != table().end()) return &it->second;
    }
    return nullptr;
}

}  // namespace engine

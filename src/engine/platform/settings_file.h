#pragma once
// The config files (the desktop stand-ins' behaviour, the service identifiers) are small JSON objects. Each
// key stands alone: a repeated key, a value of the wrong type or out of range is logged naming the file and
// the key, and that setting keeps its default while the others are read. A missing or unreadable file logs
// why and gives the defaults, so a broken config file never stops the game. No log line quotes a value or
// the text around a fault: the service identifiers hold a secret.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/json_lenient.h"
#include "engine/base/log.h"
#include "engine/core/content_limits.h"
#include "engine/storage/text_file.h"

namespace engine {

// One settings file's object, read key by key.
class SettingsReader {
public:
    SettingsReader(const Json& object, std::string file) : object_(object), file_(std::move(file)) {}

    // `value` keeps its default when the key is missing or its value does not fit.
    template <class T>
    void read(const char* key, T& value) const {
        const Json* j = find(key);
        if (!j) return;
        if constexpr (std::is_same_v<T, bool>) {
            if (j->is_boolean()) value = j->get<bool>();
            else complain(key, "true or false", j->type_name());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j->is_string()) value = j->get<std::string>();
            else complain(key, "a string", j->type_name());
        } else {
            if (j->is_number()) value = j->get<T>();
            else complain(key, "a number", j->type_name());
        }
    }

    // For a key the file must hold: its absence is logged too.
    template <class T>
    void readRequired(const char* key, T& value) const {
        if (find(key)) read(key, value);
        else log().warn("{}: \"{}\" is missing; using its default", file_, key);
    }

    void read(const char* key, double& seconds, FieldLimits limits) const {
        double v = seconds;
        read(key, v);
        if (limits.admits(v)) seconds = v;
        else complain(key, limits.what, "out of that range");
    }

    // The "answer" key by name, through `fromName`.
    template <class Answer, class FromName>
    void readAnswer(Answer& answer, FromName fromName) const {
        std::string name;
        if (!find("answer")) return;
        read("answer", name);
        if (const std::optional<Answer> a = fromName(name)) answer = *a;
        else if (!name.empty()) log().warn("{}: \"answer\" {} is unknown; using its default", file_, name);
    }

private:
    const Json* find(const char* key) const {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    // Names what was found, never the value: a settings file may hold a secret.
    void complain(const char* key, const char* expected, const char* found) const {
        log().warn("{}: \"{}\" should be {} but is {}; using its default", file_, key, expected, found);
    }

    const Json& object_;
    std::string file_;
};

// `apply(reader, settings)` fills the settings from the file's object.
template <class Settings, class Apply>
Settings readSettingsFile(const std::filesystem::path& file, std::string_view what, Apply apply) {
    Settings s;
    Json j;
    std::string text;
    try {
        text = readTextFile(file);
        std::vector<JsonTextNote> notes;
        j = parseJsonTextKeepingValues(text, notes);
        for (const JsonTextNote& note : notes) log().warn("{} {}: \"{}\" {}", what, file.string(), note.path, note.what);
        if (!j.is_object()) throw std::runtime_error(std::string("it holds ") + j.type_name() + ", not an object");
    } catch (const JsonTextError& e) {
        log().warn("{} {}: {}; using the defaults", what, file.string(), e.withoutText(text));
        return Settings{};
    } catch (const std::exception& e) {
        log().warn("{} {}: {}; using the defaults", what, file.string(), e.what());
        return Settings{};
    }
    apply(SettingsReader(j, std::string(what) + " " + file.string()), s);
    return s;
}

}  // namespace engine

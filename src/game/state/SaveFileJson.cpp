/*
 * Turns the root save record into JSON text and back again. Both directions walk the field lists
 * of syncFields, the writer sending each field straight to a JsonTextWriter, the reader looking
 * each one up in a parsed JSON tree. Reading starts from a default-built DataList and lays the
 * file's values over it, so one missing or mistyped field costs that field alone. Text that cannot
 * be parsed, a root that is not an object or a stage record that is not one raises SaveFormatError
 * instead, and DataSaveManager::LoadData then turns to first-run records.
 */
#include "game/state/SaveFileJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/base/json_lenient.h"
#include "engine/base/log.h"
#include "game/state/JsonTextWriter.h"
#include "game/state/SaveFields.h"

using Json = engine::Json;
using TemplateRef = engine::AssetRef<engine::Template>;

namespace {

// Writes each field under its key, straight to text.
class FieldWriter {
public:
    explicit FieldWriter(JsonTextWriter& out) : out_(out) {}

    // The limit is accepted so that one field list serves both archives, but it is not applied:
    // ranges and lengths are enforced on reading, and writing puts out the value as it stands.
    template <class T, class Limit = FittedLength>
    void sync(const char* key, const T& field, Limit = {}) {
        out_.key(key);
        write(field);
    }

    template <class Record>
    void writeRecord(const Record& record) {
        out_.beginObject();
        syncFields(*this, record);
        out_.endObject();
    }

private:
    void write(bool b) { out_.value(b); }
    void write(int i) { out_.value(i); }
    void write(float f) { out_.value(f); }
    void write(const std::string& s) { out_.value(std::string_view(s)); }
    void write(const TemplateRef& ref) { ref ? out_.value(std::string_view(ref.path())) : out_.null(); }

    template <class T>
    void write(const SharedArray<T>& values) {
        out_.beginArray();
        for (const T& v : values) write(v);
        out_.endArray();
    }

    template <class Record>
    void write(const std::vector<Record>& records) {
        out_.beginArray();
        for (const Record& r : records) writeRecord(r);
        out_.endArray();
    }

    JsonTextWriter& out_;
};

// Each returns false, leaving `out` alone, when the value has the wrong type or does not fit.
bool readValue(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

// Unsigned numbers go first because the library's is_number_integer is true for them as well. Read
// as int64, 18446744073709551615 could turn into -1 and pass the range check; here it is refused.
// A number written with a fraction, even 3.0, is refused too.
bool readValue(const Json& j, int& out) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (!j.is_number_integer()) return false;
    auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

// Whole numbers are accepted, so a volume written as 1 reads as 1.0. The range is checked on the
// double, before the cast, because converting a value beyond float's range is undefined.
bool readValue(const Json& j, float& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

// null is how an empty slot may be written.
bool readValue(const Json& j, std::string& out) {
    if (j.is_null()) out.clear();
    else if (j.is_string()) out = j.get<std::string>();
    else return false;
    return true;
}

bool readValue(const Json& j, TemplateRef& out) {
    if (j.is_null()) out = TemplateRef();
    else if (j.is_string()) out = TemplateRef(j.get<std::string>());
    else return false;
    return true;
}

template <class T>
const char* expected() {
    if constexpr (std::is_same_v<T, bool>) return "a boolean";
    else if constexpr (std::is_same_v<T, int>) return "an int";
    else if constexpr (std::is_same_v<T, float>) return "a float";
    else if constexpr (std::is_same_v<T, std::string>) return "a string or null";
    else return "a resource path or null";
}

void logWrongType(const std::string& where, const char* wanted, const Json& found) {
    engine::log().warn("save file: {} should be {} but is {}; using its initial value", where, wanted, found.type_name());
}

// Reads each field from its key of one JSON object; `where` names the object in log lines ("root",
// "dataList[3]").
class FieldReader {
public:
    FieldReader(const Json& object, std::string where) : object_(object), where_(std::move(where)) {}

    // A missing key is passed over without a log line and the field keeps what it held.
    template <class T>
    void sync(const char* key, T& field) {
        auto it = object_.find(key);
        if (it != object_.end()) read(*it, field, key);
    }

    // The length is checked even when the key is missing or holds no array, so the field leaves
    // here with the fitted length in every case.
    template <class T>
    void sync(const char* key, SharedArray<T>& field, FittedLength fitted) {
        sync(key, field);
        if (field.size() == fitted.length) return;
        engine::log().warn("save file: {} has {} entries, expected {}; fitted", key, field.size(), fitted.length);
        field.resize(fitted.length);
    }

    // Out-of-range values move to the nearer end: a scrollSpeed of 5 becomes 2, a renderScaleIndex
    // of -1 becomes 0. NaN would never equal itself in the test below, but readValue lets none
    // through.
    template <class T>
    void sync(const char* key, T& field, Clamped<T> range) {
        sync(key, field);
        const T clamped = std::clamp(field, range.lowest, range.highest);
        if (clamped == field) return;
        engine::log().warn("save file: {} is {}, out of {}..{}; using {}", name(key), field, range.lowest,
                           range.highest, clamped);
        field = clamped;
    }

private:
    std::string name(const char* key) const { return where_ + "." + key; }

    template <class T>
    void read(const Json& j, T& field, const char* key) {
        if (!readValue(j, field)) logWrongType(name(key), expected<T>(), j);
    }

    template <class T>
    void read(const Json& j, SharedArray<T>& field, const char* key) {
        if (!j.is_array()) return logWrongType(name(key), "an array", j);
        // A bad element still takes its place as T{}, so later elements keep their indices: [true,
        // "x", true] reads as true, false, true.
        SharedArray<T> values;
        for (std::size_t i = 0; i < j.size(); ++i) {
            T value{};
            if (!readValue(j[i], value))
                logWrongType(name(key) + "[" + std::to_string(i) + "]", expected<T>(), j[i]);
            values.push_back(value);
        }
        field = values;
    }

    // Records nested in a list are named by the list's key alone: "dataList[3]".
    template <class Record>
    void read(const Json& j, std::vector<Record>& records, const char* key) {
        if (!j.is_array()) return logWrongType(name(key), "an array", j);
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string item = std::string(key) + "[" + std::to_string(i) + "]";
            // Unlike a bad field, a bad entry ends the whole read; skipping it would shift later
            // records to other stage numbers.
            if (!j[i].is_object()) throw SaveFormatError(item + " is " + j[i].type_name() + ", not a stage record");
            FieldReader reader(j[i], std::move(item));
            syncFields(reader, records.emplace_back());
        }
    }

    const Json& object_;
    std::string where_;
};

}  // namespace

std::string saveFileText(const DataList& root) {
    JsonTextWriter out;
    FieldWriter(out).writeRecord(root);
    return out.take();
}

DataList parseSaveFileText(std::string_view text) {
    Json j;
    std::vector<engine::JsonTextNote> notes;
    try {
        j = engine::parseJsonTextKeepingValues(text, notes);
    } catch (const engine::JsonTextError& e) {
        throw SaveFormatError(e.what());
    }
    for (const engine::JsonTextNote& note : notes)
        engine::log().warn("save file: {} {}", note.path.empty() ? "the text" : note.path, note.what);
    // Without this check a root such as [] would find no keys and pass as a record of initial
    // values.
    if (!j.is_object()) throw SaveFormatError(std::string("the file holds ") + j.type_name() + ", not an object");
    DataList root;
    FieldReader reader(j, "root");
    syncFields(reader, root);
    return root;
}

#pragma once
// Writes JSON text as it goes, laid out as nlohmann's dump(4) lays it out: one value a line, 4-space
// indent, "[]" and "{}" when empty. Strings are escaped as that dump escapes them with ensure_ascii off
// and invalid UTF-8 replaced, so text written here and text the library printed are the same bytes.
#include <string>
#include <string_view>
#include <vector>

class JsonTextWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // The next value is this key's.
    void key(std::string_view name);

    void value(bool b);
    void value(int i);
    // The shortest decimal that reads back as the same float, as the library prints it; NaN and
    // infinities are written as null.
    void value(float f);
    void value(std::string_view s);
    void null();

    std::string take() { return std::move(text_); }

private:
    void open(char bracket);
    void close(char bracket);
    // Starts a value: a separator and indent inside an array, nothing after a key.
    void beginValue();
    // An entry of the open container: a comma after the entry before, then a line of its own.
    void nextEntry();
    void newLine(std::size_t depth);
    void writeEscaped(std::string_view s);

    std::string text_;
    std::vector<bool> containerIsEmpty_;
    bool afterKey_ = false;
};

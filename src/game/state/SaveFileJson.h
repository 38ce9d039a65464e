#pragma once
// The text form of the save records. Writing: pretty-printed, 4-space indent, keys in field-list order,
// floats in their shortest round-trip form. Reading is lenient about values: a missing key keeps the
// initial value, an unknown key is ignored; a value of the wrong type, a number beyond a double or a string
// that is not UTF-8 text keeps the initial value and is logged; a setting out of its range is clamped and
// logged; a repeated key is logged and the last one stands.
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/state/DataList.h"

// The text is not a root record at all: not JSON, not an object, or a stage record that is not an object.
class SaveFormatError : public std::runtime_error {
public:
    explicit SaveFormatError(const std::string& what) : std::runtime_error(what) {}
};

std::string saveFileText(const DataList& root);
DataList parseSaveFileText(std::string_view text);

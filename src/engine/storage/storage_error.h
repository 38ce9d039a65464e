#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Any failure to find, read, write or move a file in storage. The message names the path and the cause.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine

#pragma once
// A file mapped read-only into memory: its pages are read from the file as they are touched and cost no
// heap, so a large font of which a few glyphs are used keeps only those pages resident.
#include <cstddef>
#include <string>

namespace engine {

class MappedFile {
public:
    // Empty when the file cannot be opened, is empty, or cannot be mapped.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace engine

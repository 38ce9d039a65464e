/*
 * Maps a whole file for the object's lifetime: the constructor tries each step in turn, and any
 * failure leaves the null pointer that tells the destructor to unmap nothing.
 */
#include "engine/backends/sdl/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    // mmap refuses a length of zero.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        void* at = ::mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            data_ = static_cast<const char*>(at);
            size_ = std::size_t(info.st_size);
        }
    }
    ::close(fd);  // the mapping keeps the file
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<char*>(data_), size_);
}

}  // namespace engine

/*
 * Reads text files up to a size limit and replaces them so that a reader finds either the old text
 * or the new. A write goes to a temporary file beside the target, is synced and closed, and is
 * then renamed over it; the folder is synced last. Temporary files left by an interrupted process
 * are cleared separately, and a file can be moved to a numbered spare name without overwriting
 * another. Failures are reported as StorageError.
 */
#include "engine/storage/text_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/storage/storage_error.h"

namespace engine {
namespace {

constexpr std::string_view tempSuffix = ".tmp-";
constexpr std::size_t tempUniqueChars = 6;  // the XXXXXX of mkostemp

AtomicWriteHook writeHook = nullptr;

void reached(AtomicWriteStep step) {
    if (writeHook) writeHook(step);
}

// The error number is a parameter because a close() made before reporting may change errno;
// callers with cleanup to do save it first.
[[noreturn]] void fail(const std::string& doing, const std::filesystem::path& path, int err) {
    throw StorageError("cannot " + doing + " " + path.string() + ": " + std::strerror(err));
}

// Closes the descriptor and removes the temporary file unless the write got as far as the rename.
class TempFile {
public:
    // The name extends the target's own path, which keeps both in one folder, as rename() cannot
    // cross filesystems. mkostemp replaces the X characters in name_ itself. If it fails, the
    // constructor throws and no destructor runs, but there is no file to remove either.
    explicit TempFile(const std::filesystem::path& target)
        : name_(target.string() + std::string(tempSuffix) + std::string(tempUniqueChars, 'X')) {
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0) fail("create a temporary file for", target, errno);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(name_.c_str());
    }
    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    void close() {
        int fd = fd_;
        // Cleared before the call so that the destructor does not close the same number again if
        // fail() throws.
        fd_ = -1;
        if (::close(fd) != 0) fail("close", name_, errno);
    }
    void renamed() { renamed_ = true; }

private:
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

void writeAll(int fd, std::string_view text, const std::string& name) {
    while (!text.empty()) {
        // write() may take only part of the text: if 4 of 10 bytes are written, the loop continues
        // with the other 6. An interrupted call is simply repeated.
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write", name, errno);
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
}

void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("open the folder", folder, errno);
    // The rename is a change to the folder, so the folder needs its own sync for the new name to
    // survive a power loss.
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    if (rc != 0) fail("sync the folder", folder, err);
}

// Renames without ever replacing an existing file; false when the target name is taken.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    // These two errors mean the flag or the call is unsupported, and fall through to the check
    // below; others are real failures.
    if (errno != EINVAL && errno != ENOSYS) fail("move aside", from, errno);
#endif
    // Filesystems without the flag: check first (only this process writes the data folder).
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as a taken name.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) fail("move aside", from, errno);
    return true;
}

}  // namespace

std::string readTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fail("open", file, errno);
    struct stat info {};
    // Asking the open descriptor, not the path, ensures that the file examined is the one read
    // below.
    if (::fstat(fd, &info) != 0) {
        int err = errno;
        ::close(fd);
        fail("read", file, err);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw StorageError("cannot read " + file.string() + ": not a regular file");
    }
    auto tooLarge = [&] {
        ::close(fd);
        throw StorageError("cannot read " + file.string() + ": larger than the limit of " +
                           std::to_string(maxBytes / (1024 * 1024)) + " MB");
    };
    // Refuses an oversized file before reading any of it; the check inside the loop covers later
    // growth.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) tooLarge();
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            fail("read", file, err);
        }
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > maxBytes) tooLarge();  // it grew while we read
    }
    ::close(fd);
    return text;
}

void writeTextFileAtomic(const std::filesystem::path& file, std::string_view text) {
    TempFile temp(file);
    writeAll(temp.fd(), text, temp.name());
    reached(AtomicWriteStep::Written);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content. A failure up to and including the rename leaves the old file in place,
    // and the destructor removes the temporary one.
    if (::fsync(temp.fd()) != 0) fail("sync", temp.name(), errno);
    reached(AtomicWriteStep::Synced);
    temp.close();
    reached(AtomicWriteStep::Closed);
    if (::rename(temp.name().c_str(), file.c_str()) != 0) fail("replace", file, errno);
    temp.renamed();
    reached(AtomicWriteStep::Renamed);
    // If this throws, the new text is already under the target's name; only its survival of a
    // crash is uncertain.
    syncFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
    reached(AtomicWriteStep::FolderSynced);
}

void setAtomicWriteHook(AtomicWriteHook hook) { writeHook = hook; }

int removeStaleTempFiles(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + std::string(tempSuffix);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "save.json" the prefix is "save.json.tmp-", so "save.json.tmp-a1B2c3" matches and
        // longer or shorter endings do not. The temporary file of a write in progress matches too,
        // so this must not run during one.
        if (name.size() != prefix.size() + tempUniqueChars || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::error_code removeError;
        if (!it->is_regular_file(removeError)) continue;
        // Files that cannot be removed are skipped and not counted, and a folder that cannot be
        // opened gives 0.
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

std::filesystem::path moveAside(const std::filesystem::path& file, std::string_view tag) {
    for (int n = 1; n <= 100000; ++n) {
        std::filesystem::path aside = file.string() + "." + std::string(tag) + "-" + std::to_string(n);
        // With the tag "bad", "save.json" becomes "save.json.bad-1", or "save.json.bad-2" if the
        // first is taken. Only a taken name moves on to the next number; other errors leave as
        // exceptions.
        if (renameNoReplace(file, aside)) return aside;
    }
    throw StorageError("cannot move aside " + file.string() + ": every spare name is taken");
}

}  // namespace engine

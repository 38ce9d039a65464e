/*
 * Checks the storage functions against real files: where the data folder lies, reading with a size
 * limit, atomic writing and moving a bad file aside. The fixture gives a test its own temporary
 * folder, which the helpers fill and list, and removes it afterwards. Some tests change
 * process-wide state (environment variables, the data folder override, the file size limit), which
 * has to be put back before another test runs in the same process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <functional>
#include <optional>

#include "engine/storage/data_folder.h"
#include "engine/storage/storage_error.h"
#include "engine/storage/text_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the string must be writable and afterwards
        // holds the real folder's path.
        std::string name = (fs::temp_directory_path() / "storage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir = name;
    }
    void TearDown() override {
        // The override is not held by the fixture, so it would outlast this test and point the
        // next one at a removed folder.
        setDataFolder({});
        fs::remove_all(dir);
    }
    static void put(const fs::path& file, const std::string& text) {
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path dir;
};

// Sets or unsets an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, since setenv may invalidate the pointer that getenv gave.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(StorageTest, DefaultFolderFollowsXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so the last three cases fall back to
    // HOME.
    const std::vector<Case> cases = {
        {"/srv/data", "/srv/data/lookout"},
        {std::nullopt, "/home/p/.local/share/lookout"},
        {"", "/home/p/.local/share/lookout"},
        {"relative/data", "/home/p/.local/share/lookout"},
    };
    EnvVar home("HOME", "/home/p");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(defaultDataFolder(), fs::path(c.expected));
    }
}

TEST_F(StorageTest, FolderIsCreatedOnDemandAndOverrideCanBeUndone) {
    // Once the override is dropped the default folder gets created too, so it is pointed into the
    // temporary folder rather than at the user's real one.
    EnvVar xdg("XDG_DATA_HOME", (dir / "xdg").string());
    setDataFolder(dir / "given" / "deeper");
    EXPECT_EQ(dataFolder(), dir / "given" / "deeper");
    EXPECT_TRUE(fs::is_directory(dir / "given" / "deeper"));
    setDataFolder({});
    EXPECT_EQ(dataFolder(), dir / "xdg" / "lookout");
    EXPECT_TRUE(fs::is_directory(dir / "xdg" / "lookout"));
}

TEST_F(StorageTest, FolderBlockedByAFileThrows) {
    put(dir / "blocked", "x");
    setDataFolder(dir / "blocked");
    EXPECT_THROW(dataFolder(), StorageError);
}

TEST_F(StorageTest, ReadGivesTheExactBytesAndNamesAMissingFile) {
    // The length 12 is given because a plain literal would end at the NUL: 4 letters, CR, LF, NUL,
    // 4 letters and 0xff.
    std::string bytes("line\r\n\0tail\xff", 12);
    put(dir / "f", bytes);
    EXPECT_EQ(readTextFile(dir / "f"), bytes);
    put(dir / "empty", "");
    EXPECT_EQ(readTextFile(dir / "empty"), "");
    try {
        readTextFile(dir / "missing");
        FAIL() << "no exception";
    } catch (const StorageError& e) {
        EXPECT_NE(std::string(e.what()).find((dir / "missing").string()), std::string::npos) << e.what();
    }
    EXPECT_THROW(readTextFile(dir), StorageError);
}

TEST_F(StorageTest, ReadRefusesAFifoAndAFileOverTheLimitInsteadOfWaitingOrReadingIt) {
    // The FIFO has no writer, so an ordinary blocking open for reading would hang the test. The
    // limit is inclusive: 100 bytes are read, 101 are refused.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    put(dir / "big", std::string(101, 'x'));
    put(dir / "fits", std::string(100, 'x'));
    for (const auto& [name, mention] : {std::pair{"fifo", "not a regular file"}, std::pair{"big", "larger than"}}) {
        try {
            readTextFile(dir / name, 100);
            ADD_FAILURE() << name << ": read";
        } catch (const StorageError& e) {
            EXPECT_NE(std::string(e.what()).find((dir / name).string() + ": " + mention), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(readTextFile(dir / "fits", 100).size(), 100u);
}

TEST_F(StorageTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    writeTextFileAtomic(dir / "save.json", "old");
    writeTextFileAtomic(dir / "save.json", "the new text");
    EXPECT_EQ(readTextFile(dir / "save.json"), "the new text");
    EXPECT_EQ(names(), std::vector<std::string>{"save.json"});
}

TEST_F(StorageTest, FailedWriteThrowsAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& dir)> target;  // sets the failure up
    };
    const std::vector<Case> cases = {
        {"folder missing", [](const fs::path& dir) { return dir / "nowhere" / "save.json"; }},
        {"a folder has the target's name",
         [](const fs::path& dir) {
             // A folder with content cannot be replaced by renaming a file over it.
             fs::create_directories(dir / "save.json" / "inside");
             return dir / "save.json";
         }},
        {"disk full part-way",
         [](const fs::path& dir) {
             put(dir / "save.json", "old");
             ::signal(SIGXFSZ, SIG_IGN);
             // The old 3-byte file is written before the limit applies. Only the soft limit drops,
             // to 4 bytes, so it can be raised again. The 28-character text then fails, and with
             // SIGXFSZ ignored that is a write error instead of a signal ending the process.
             rlimit limit{4, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &limit);
             return dir / "save.json";
         }},
    };
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path target = c.target(dir);
        // Listed after the case's setup, so the files it made count as present and a leftover
        // temporary file would show as a difference.
        auto before = names();
        bool wasFile = fs::is_regular_file(target);
        std::string old = wasFile ? readTextFile(target) : "";
        EXPECT_THROW(writeTextFileAtomic(target, "a text longer than the limit"), StorageError);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(names(), before);
        if (wasFile) {
            EXPECT_EQ(readTextFile(target), old);
        }
        // Clears what the setup made, so the next case starts from an empty folder.
        fs::remove_all(target);
    }
    ::signal(SIGXFSZ, SIG_DFL);
}

TEST_F(StorageTest, MoveAsideTakesTheFirstFreeNameAndNeverReplacesOne) {
    struct Case {
        std::vector<std::string> taken;
        std::string expected;
    };
    // The lowest free number wins, even in a gap: with 1 and 3 taken the file becomes bad-2, not
    // bad-4.
    const std::vector<Case> cases = {
        {{}, "save.json.bad-1"},
        {{"save.json.bad-1"}, "save.json.bad-2"},
        {{"save.json.bad-1", "save.json.bad-3"}, "save.json.bad-2"},
        {{"save.json.bad-1", "save.json.bad-2"}, "save.json.bad-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        for (const auto& name : c.taken) put(dir / name, "kept " + name);
        put(dir / "save.json", "bad");
        EXPECT_EQ(moveAside(dir / "save.json", "bad"), dir / c.expected);
        EXPECT_FALSE(fs::exists(dir / "save.json"));
        EXPECT_EQ(readTextFile(dir / c.expected), "bad");
        for (const auto& name : c.taken) EXPECT_EQ(readTextFile(dir / name), "kept " + name);
        for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    }
    EXPECT_THROW(moveAside(dir / "missing", "bad"), StorageError);
}

}  // namespace
}  // namespace engine

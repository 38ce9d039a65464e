/*
 * Supplies what save tests need: a filled root record, a scoped cap on file size and a fixture
 * that points the engine's data folder at a temporary directory. The fixture also adds a ring
 * buffer to the default logger, which logged() searches. Both the data folder and the logger are
 * shared by the process, so TearDown has to undo them, and a derived fixture must call the base
 * SetUp and TearDown.
 */
#pragma once
// A fresh data folder per test, and a capture of the log lines written meanwhile.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
#include "engine/storage/text_file.h"
#include "game/state/DataList.h"
#include "game/state/DataSaveManager.h"

// Every field away from its initial value and unlike every other field of its type, so a read that is lost
// or lands in the wrong field changes the round trip. Records differ from each other too.
inline DataList everyFieldSet(int records) {
    using TemplateRef = engine::AssetRef<engine::Template>;
    // The count must not be negative, because the cast to size_t would turn it into a huge size.
    DataList root;
    root.BGM = 0.3f;
    root.FX = 0.25f;
    root.EAX = 0.125f;
    root.scrollSpeed = 1.5f;
    root.fullScreen = false;
    root.languageID = 2;
    root.renderScale = 1.0f;
    root.renderScaleIndex = 0;
    root.dogStageScore = 4200;
    root.getDogNum = 7;
    root.plantGrowState = {true, false, true, true};
    root.dataList.resize(static_cast<std::size_t>(records));
    for (int i = 0; i < records; ++i) {
        StageData& r = root.dataList[static_cast<std::size_t>(i)];
        // The four flags repeat with periods 2, 3, 4 and 5, so together they start over only after
        // 60 records. Record 0 gives false, true, true, true and record 1 gives true, true, false,
        // true.
        r.isFinish = i % 2 == 1;
        r.isUnlock = i % 3 != 2;
        r.isPlayedAds = i % 4 == 0;
        r.isPlay = i % 5 != 4;
        r.bagSlotFull = {true, false, i % 2 == 0};
        // The empty reference in the middle makes the round trip cover an empty slot between two
        // full ones. Record 4 ends with "Prefabs/Items/rope_4".
        r.bagSlotItem = {TemplateRef("Prefabs/Items/key_icon"), TemplateRef(), TemplateRef("Prefabs/Items/rope_" + std::to_string(i))};
        r.isUsingItem = {false, true, i % 3 == 0};
        r.actionItemName = {"key", "", "rope" + std::to_string(i)};
        // These five arrays have lengths 2, 4, 5, 3 and 6, so a swap among them shows in the size
        // alone.
        r.onlyHavePart = {true, i % 2 == 0};
        r.havePart = {false, true, true, i % 3 == 1};
        r.haveTarget = {true, false, true, true, i % 4 == 1};
        r.haveAction = {i % 2 == 1, true, false};
        r.haveUsingObject = {false, false, true, i % 5 == 0, true, false};
        r.currentPart = 10 + i;
    }
    return root;
}

// Makes every write past `bytes` fail, as a full disk does, for one scope.
class FileSizeLimit {
public:
    // Crossing the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write returns an error instead.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so lowering that would make the restore fail.
        rlimit limit{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, SIG_DFL);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X characters in place, so it needs a
        // writable string and not a temporary or a literal.
        std::string name = (std::filesystem::temp_directory_path() / "save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir = name;
        engine::setDataFolder(dir);
        // The buffer holds the latest 64 lines; older ones drop out and logged() no longer finds
        // them.
        log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        spdlog::default_logger()->sinks().push_back(log);
    }
    void TearDown() override {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), log), sinks.end());
        engine::setDataFolder({});
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path savePath() const { return dir / "ThereIsNoSaveFileHere.json"; }
    bool saveExists() const { return std::filesystem::exists(savePath()); }
    std::string saveText() const { return engine::readTextFile(savePath()); }
    void putSave(const std::string& text) const { engine::writeTextFileAtomic(savePath(), text); }
    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Forgets the lines captured so far.
    void restartLog() {
        // The new sink takes the old one's position in the logger, so capture goes on without a
        // second copy of each line.
        auto fresh = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        auto& sinks = spdlog::default_logger()->sinks();
        // std::replace needs the old and new values in one type, hence the pointer to the base
        // sink.
        std::shared_ptr<spdlog::sinks::sink> old = log;
        std::replace(sinks.begin(), sinks.end(), old, std::shared_ptr<spdlog::sinks::sink>(fresh));
        log = fresh;
    }
    bool logged(const std::string& part) const {
        for (const auto& line : log->last_formatted())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> log;
};

#pragma once
// A fresh data folder per test, and a capture of the log lines written meanwhile.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
#include "engine/storage/text_file.h"
#include "game/state/DataSaveManager.h"

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (std::filesystem::temp_directory_path() / "save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir = name;
        engine::setDataFolder(dir);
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
        auto fresh = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        auto& sinks = spdlog::default_logger()->sinks();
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

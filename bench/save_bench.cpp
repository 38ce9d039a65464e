// The cost of a save against the bare write, sync and rename of the same bytes, in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/storage/data_folder.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SaveFileJson.h"

namespace {

using TemplateRef = engine::AssetRef<engine::Template>;

// Every stage played part-way: 6 targets, 4 parts, 2 tools, 3 action objects.
DataList realisticRoot() {
    DataList root;
    root.dataList.resize(13);
    for (int i = 0; i < 13; ++i) {
        StageData& r = root.dataList[i];
        r.isUnlock = r.isPlayedAds = r.isPlay = true;
        r.bagSlotFull = {true, false};
        // Slot 0 is filled and slot 1 is empty, in step with `bagSlotFull` above and
        // `actionItemName` below. The stage number in the names makes each stage's text differ.
        r.bagSlotItem = {TemplateRef("Prefabs/Items/stage" + std::to_string(i) + "_tool_icon"), TemplateRef()};
        r.isUsingItem = {true, false};
        r.actionItemName = {"tool" + std::to_string(i), ""};
        r.onlyHavePart = {true, false};
        r.havePart = {true, false};
        r.haveTarget = {true, false, true, false, true, false};
        r.haveAction = {true, false};
        r.haveUsingObject = {true, false, false};
        r.currentPart = 1;
    }
    return root;
}

// The folder is made on the first call and shared by all later ones. mkdtemp writes the unique
// letters over the X's in `name` itself, so the path is built from `name` only afterwards.
std::filesystem::path benchFolder() {
    static std::filesystem::path folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "save-bench-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        return std::filesystem::path(name);
    }();
    return folder;
}

void SaveData(benchmark::State& state) {
    // The data folder is redirected before the manager is built, so the benchmark's saves stay
    // away from a player's real data and go when main removes the folder.
    engine::setDataFolder(benchFolder());
    DataSaveManager manager;
    manager.stageData = realisticRoot();
    for (auto _ : state) manager.SaveData();
    // Bytes per save times iterations lets the library print a throughput. The text is built again
    // here, after the loop, so that this does not count as save time.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(saveFileText(manager.stageData).size()));
}

// The text alone, without the disk: what the save adds to the bare write below.
void SaveFileText(benchmark::State& state) {
    const DataList root = realisticRoot();
    for (auto _ : state) benchmark::DoNotOptimize(saveFileText(root));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(saveFileText(root).size()));
}

// The text is built once, before the loop, so only the file work is timed.
void bareWrite(benchmark::State& state, bool syncFolder) {
    const std::string text = saveFileText(realisticRoot());
    const auto target = benchFolder() / "bare.json";
    // The temporary file sits in the target's own folder because rename cannot cross file systems,
    // and within one it replaces the target in a single step.
    const auto temp = benchFolder() / "bare.json.tmp";
    for (auto _ : state) {
        FILE* f = std::fopen(temp.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        // fsync only reaches what the kernel already holds, so the bytes still in the stdio buffer
        // must be flushed first.
        std::fflush(f);
        ::fsync(::fileno(f));
        std::fclose(f);
        std::rename(temp.c_str(), target.c_str());
        if (syncFolder) {
            // A rename changes the folder's entries, not the file's contents, so it takes an fsync
            // on the folder itself to make it durable. Opening and closing the folder are part of
            // the measured cost.
            int folder = ::open(benchFolder().c_str(), O_RDONLY | O_DIRECTORY);
            ::fsync(folder);
            ::close(folder);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The registered name comes from the function, so each variant needs its own wrapper for main to
// look up.
void BareWriteSyncRename(benchmark::State& state) { bareWrite(state, false); }

// The save also syncs the folder so that the rename survives a power loss; this shows what that costs.
void BareWriteSyncRenameSyncFolder(benchmark::State& state) { bareWrite(state, true); }

BENCHMARK(SaveData)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveFileText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareWriteSyncRename)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareWriteSyncRenameSyncFolder)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration so the ratio can be printed at the end; with repetitions,
// the median of them, since one slow fsync can double a single run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // With repetitions the single runs are skipped and only the median is stored. It goes
            // under `run_name`, because benchmark_name() would add "_median" and main's lookup of
            // "SaveData" would miss it.
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
            else if (median)
                microseconds[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> microseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Runs after the last benchmark, since they all write here. If a filter left none that used
    // the folder, this call creates it and removes it at once.
    std::filesystem::remove_all(benchFolder());
    auto save = reporter.microseconds.find("SaveData");
    auto bare = reporter.microseconds.find("BareWriteSyncRename");
    // The ratio needs both times, so a filtered run that lacks either ends normally without a
    // summary.
    if (save == reporter.microseconds.end() || bare == reporter.microseconds.end()) return 0;
    auto text = reporter.microseconds.find("SaveFileText");
    auto synced = reporter.microseconds.find("BareWriteSyncRenameSyncFolder");
    // No line break yet: the two optional parts below extend the same line when their benchmarks
    // ran. A save of 300 us against a bare write of 200 us prints a ratio of 1.50.
    std::printf("SaveData %.1f us, bare write + fsync + rename %.1f us, ratio %.2f", save->second, bare->second,
                save->second / bare->second);
    if (text != reporter.microseconds.end()) std::printf("; the text alone %.1f us", text->second);
    if (synced != reporter.microseconds.end())
        std::printf("; against the bare write with the folder synced too (%.1f us) %.2f", synced->second,
                    save->second / synced->second);
    std::printf("\n");
    return 0;
}

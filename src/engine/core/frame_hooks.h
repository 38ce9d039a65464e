#pragma once
// The work services add to the phases of the frame. Work added while a phase runs joins that phase from
// the next frame on, so the running list never changes; work added to a later phase runs this frame.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/frame_phase.h"

namespace engine {

class Engine;

class FrameHooks {
public:
    using Hook = std::function<void(Engine&)>;
    void add(FramePhase phase, PhaseOrder order, Hook hook) {
        if (running_ == phase) {
            pending_.emplace_back(order, std::move(hook));
            return;
        }
        insert(hooks(phase), order, std::move(hook));
    }
    void run(FramePhase phase, Engine& engine) {
        running_ = phase;
        for (auto& [order, hook] : hooks(phase)) hook(engine);
        running_.reset();
        for (auto& [order, hook] : pending_) insert(hooks(phase), order, std::move(hook));
        pending_.clear();
    }

private:
    using List = std::vector<std::pair<PhaseOrder, Hook>>;
    List& hooks(FramePhase phase) { return byPhase_[static_cast<size_t>(phase)]; }
    static void insert(List& list, PhaseOrder order, Hook hook) {
        auto at = std::upper_bound(list.begin(), list.end(), order, [](PhaseOrder o, auto& e) { return o < e.first; });
        list.emplace(at, order, std::move(hook));
    }
    std::array<List, kFramePhaseCount> byPhase_;
    List pending_;
    std::optional<FramePhase> running_;
};

}  // namespace engine

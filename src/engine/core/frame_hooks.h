#pragma once
// Ordered per-frame work of the engine's services. A hook may add hooks (a service made on first use from
// inside another service's work): those join from the next run on, so the running list never changes.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Engine;

class FrameHooks {
public:
    using Hook = std::function<void(Engine&)>;
    void add(int order, Hook hook) {
        if (running_) {
            pending_.emplace_back(order, std::move(hook));
            return;
        }
        insert(order, std::move(hook));
    }
    void run(Engine& engine) {
        running_ = true;
        for (auto& [order, hook] : hooks_) hook(engine);
        running_ = false;
        for (auto& [order, hook] : pending_) insert(order, std::move(hook));
        pending_.clear();
    }

private:
    void insert(int order, Hook hook) {
        hooks_.emplace_back(order, std::move(hook));
        std::stable_sort(hooks_.begin(), hooks_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    }
    std::vector<std::pair<int, Hook>> hooks_;
    std::vector<std::pair<int, Hook>> pending_;
    bool running_ = false;
};

}  // namespace engine

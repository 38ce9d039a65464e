#pragma once
// Work posted from any thread runs on the main thread at the start of the next frame.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}
    void post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Main thread only. Work posted while draining runs next frame.
    void drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(queue_);
        }
        for (auto& work : batch) work();
    }

private:
    std::thread::id mainThread_;
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine

#pragma once
// The confirm dialog's pending action: a shared data asset that lives for the whole run, named by the title
// menu and by the dialog's template alike, so the one adds the action and the other runs or drops it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CallbackAO {
public:
    // Actions without arguments, run in the order they were added.
    class Chain {
    public:
        void AddListener(std::function<void()> action) { actions_.push_back(std::move(action)); }
        void RemoveAllListeners() { actions_.clear(); }
        bool empty() const { return actions_.empty(); }
        size_t size() const { return actions_.size(); }
        void Invoke();

    private:
        std::vector<std::function<void()>> actions_;
    };

    Chain OnCallEvent;

    void UseOnCall();

    // Read from a data file "{}" of the asset folder ("Data/DoubleCheck.json"); the same path gives the same
    // asset for the rest of the run.
    static std::shared_ptr<CallbackAO> loadFile(const std::string& resourcePath);
};

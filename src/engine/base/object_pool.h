#pragma once
// A pool of reusable items with the usual four callbacks. Releasing an item that is already in the pool is a
// programming error and throws, because handing the same object out twice corrupts whoever holds it.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

template <class T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    ObjectPool(Callbacks callbacks, size_t capacity = 10, size_t maxSize = 10000)
        : cb_(std::move(callbacks)), maxSize_(maxSize) {
        free_.reserve(capacity);
    }

    T get() {
        T item;
        if (free_.empty()) {
            item = cb_.create();
            ++countAll_;
        } else {
            item = std::move(free_.back());
            free_.pop_back();
        }
        if (cb_.onGet) cb_.onGet(item);
        return item;
    }

    void release(T item) {
        if (std::find(free_.begin(), free_.end(), item) != free_.end())
            throw std::logic_error("object released to its pool twice");
        if (cb_.onRelease) cb_.onRelease(item);
        if (free_.size() < maxSize_) {
            free_.push_back(std::move(item));
        } else {
            if (cb_.onDestroy) cb_.onDestroy(item);
            --countAll_;
        }
    }

    void clear() {
        for (T& item : free_)
            if (cb_.onDestroy) cb_.onDestroy(item);
        countAll_ -= free_.size();
        free_.clear();
    }

    size_t countInactive() const { return free_.size(); }
    size_t countAll() const { return countAll_; }
    size_t countActive() const { return countAll_ - free_.size(); }

private:
    Callbacks cb_;
    size_t maxSize_;
    std::vector<T> free_;
    size_t countAll_ = 0;
};

}  // namespace engine

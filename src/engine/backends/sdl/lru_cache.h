#pragma once
// Values by key under a byte budget; the least recently used go first. The newest value always stays,
// even alone over budget: it is about to be drawn.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

template <typename Value>
class LruCache {
public:
    explicit LruCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}

    // Marks the value as just used.
    Value* find(const std::string& key) {
        auto it = byKey_.find(key);
        if (it == byKey_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->round = round_;
        return &it->second->value;
    }
    // Uses are counted in rounds (a frame's): the values not used since the last new round go.
    void newRound() { ++round_; }
    void dropUnusedThisRound() {
        while (!entries_.empty() && entries_.back().round != round_) erase(std::prev(entries_.end()));
    }
    // The values inserted `whileUsed` that were not used this round go; the rest stay.
    void dropUnusedWhileUsed() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            auto next = std::next(it);
            if (it->whileUsed && it->round != round_) erase(it);
            it = next;
        }
    }
    bool contains(const std::string& key) const { return byKey_.count(key) > 0; }  // leaves the order as it is
    bool usedThisRound(const std::string& key) const {
        auto it = byKey_.find(key);
        return it != byKey_.end() && it->second->round == round_;
    }
    void erase(const std::string& key) {
        if (auto it = byKey_.find(key); it != byKey_.end()) erase(it->second);
    }
    // `whileUsed`: the value goes as soon as a round passes without a use (see dropUnusedWhileUsed).
    Value& insert(const std::string& key, Value value, std::size_t bytes, bool whileUsed = false) {
        if (auto it = byKey_.find(key); it != byKey_.end()) erase(it->second);
        entries_.push_front({key, std::move(value), bytes, round_, whileUsed});
        byKey_[key] = entries_.begin();
        bytes_ += bytes;
        while (bytes_ > maxBytes_ && entries_.size() > 1) erase(std::prev(entries_.end()));
        return entries_.front().value;
    }
    void clear() {
        byKey_.clear();
        entries_.clear();
        bytes_ = 0;
    }
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t bytes;
        unsigned round;
        bool whileUsed;
    };
    void erase(typename std::list<Entry>::iterator it) {
        bytes_ -= it->bytes;
        byKey_.erase(it->key);
        entries_.erase(it);
    }

    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    unsigned round_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, typename std::list<Entry>::iterator> byKey_;
};

}  // namespace engine

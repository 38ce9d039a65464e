#pragma once
// A table of slots reached by index plus generation. Index 0 is never handed out, so a zeroed id is null;
// erasing a slot bumps its generation, so an id kept after erase() is rejected even once the slot is reused.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// The tag only keeps ids of different tables apart.
template <class Tag>
struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    bool operator==(const SlotId&) const = default;
};

template <class Id, class T>
class SlotMap {
public:
    SlotMap() : slots_(1) {}

    // A reused slot still holds what its last occupant left: its storage is reused, and the caller
    // overwrites what it must. A new slot holds T{}. Only growing the table allocates.
    Id insert() {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
            free_.reserve(slots_.capacity());  // so erase() never allocates; grows as often as slots_
        }
        slots_[index].live = true;
        ++live_;
        return Id{index, slots_[index].generation};
    }

    // False, changing nothing, for a null or stale id.
    bool erase(Id id) {
        if (!find(id)) return false;
        Slot& slot = slots_[id.index];
        slot.live = false;
        ++slot.generation;
        free_.push_back(id.index);
        --live_;
        return true;
    }

    T* find(Id id) { return const_cast<T*>(std::as_const(*this).find(id)); }
    const T* find(Id id) const {
        if (!id || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.live && slot.generation == id.generation ? &slot.value : nullptr;
    }

    // By bare index, for callers that keep indices of live slots (in a running list, in a tree's user data).
    T& operator[](uint32_t index) { return slots_[index].value; }
    const T& operator[](uint32_t index) const { return slots_[index].value; }
    Id idAt(uint32_t index) const { return Id{index, slots_[index].generation}; }

    size_t liveCount() const { return live_; }

private:
    struct Slot {
        T value{};
        uint32_t generation = 1;
        bool live = false;
    };
    std::vector<Slot> slots_;  // slot 0 stands for null and is never live
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace engine

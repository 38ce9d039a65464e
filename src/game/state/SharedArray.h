#pragma once
// An array that several owners hold at once: the live stage state and the stage's save record must see
// the same flags, so copying or assigning one shares the elements instead of duplicating them.
#include <concepts>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class SharedArray {
    // std::vector<bool> hands out proxies, not bool&; a deque of bool gives real references.
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

public:
    SharedArray() : items_(std::make_shared<Storage>()) {}
    SharedArray(std::initializer_list<T> values) : items_(std::make_shared<Storage>(values)) {}
    explicit SharedArray(std::size_t count, const T& value = T{})
        : items_(std::make_shared<Storage>(count, value)) {}

    // Copies and moves both share, so no SharedArray is ever left without storage.
    SharedArray(const SharedArray&) = default;
    SharedArray& operator=(const SharedArray&) = default;

    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    // Checked: an index outside the array throws std::out_of_range naming it as given (-5, not 2^64 - 5).
    template <std::integral I>
    T& operator[](I i) {
        return (*items_)[checked(i)];
    }
    template <std::integral I>
    const T& operator[](I i) const {
        return (*items_)[checked(i)];
    }

    void resize(std::size_t count) { items_->resize(count); }
    void push_back(const T& value) { items_->push_back(value); }

    auto begin() { return items_->begin(); }
    auto end() { return items_->end(); }
    auto begin() const { return items_->cbegin(); }
    auto end() const { return items_->cend(); }

    std::vector<T> values() const { return std::vector<T>(items_->begin(), items_->end()); }
    bool sharesWith(const SharedArray& other) const { return items_ == other.items_; }

private:
    template <std::integral I>
    std::size_t checked(I i) const {
        if (!std::in_range<std::size_t>(i) || static_cast<std::size_t>(i) >= items_->size())
            throw std::out_of_range("index " + std::to_string(i) + " is outside an array of " +
                                    std::to_string(items_->size()));
        return static_cast<std::size_t>(i);
    }

    std::shared_ptr<Storage> items_;
};

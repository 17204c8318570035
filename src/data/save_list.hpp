#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A list field of a save record. Besides its elements it carries the capacity and the change
// counter that the save file stores. They follow the growth rules of the lists the files were
// first written with, and a list read from a file keeps the values it was read with.
template <class T>
class SaveList {
  public:
    SaveList() = default;

    // A list as read from a file: its elements, the length of its element array and its counter.
    SaveList(std::vector<T> items, std::int32_t capacity, std::int32_t version)
        : items_(std::move(items)), capacity_(capacity), version_(version) {
        if (capacity_ < 0 || items_.size() > static_cast<std::size_t>(capacity_)) {
            throw std::invalid_argument("SaveList: capacity " + std::to_string(capacity_) +
                                        " cannot hold " + std::to_string(items_.size()) +
                                        " elements");
        }
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::int32_t capacity() const { return capacity_; }
    std::int32_t version() const { return version_; }
    const std::vector<T>& items() const { return items_; }

    T& operator[](std::size_t index) { return items_[checked(index)]; }
    const T& operator[](std::size_t index) const { return items_[checked(index)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void add(T item) {
        growForOneMore();
        items_.push_back(std::move(item));
        touch();
    }

    void insert(std::size_t index, T item) {
        if (index > items_.size()) outOfRange(index);
        growForOneMore();
        // Appended and rotated into place: vector::insert at a checked position trips a false
        // bounds warning of GCC 12 in optimised builds.
        items_.push_back(std::move(item));
        std::rotate(items_.begin() + static_cast<std::ptrdiff_t>(index), items_.end() - 1,
                    items_.end());
        touch();
    }

    void removeAt(std::size_t index) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(checked(index)));
        touch();
    }

    void clear() {
        items_.clear();
        touch();
    }

    bool operator==(const SaveList&) const = default;

  private:
    std::size_t checked(std::size_t index) const {
        if (index >= items_.size()) outOfRange(index);
        return index;
    }

    [[noreturn]] void outOfRange(std::size_t index) const {
        throw std::out_of_range("SaveList: index " + std::to_string(index) + " outside a list of " +
                                std::to_string(items_.size()));
    }

    // An empty array grows to 4 slots, a full one doubles.
    void growForOneMore() {
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        if (items_.size() < static_cast<std::size_t>(capacity_)) return;
        if (capacity_ == kMax) throw std::length_error("SaveList: the list is full");
        const std::int64_t doubled = capacity_ == 0 ? 4 : std::int64_t{capacity_} * 2;
        capacity_ = static_cast<std::int32_t>(doubled > kMax ? kMax : doubled);
    }

    // The counter wraps around like the 32-bit counter it mirrors.
    void touch() {
        version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1u);
    }

    std::vector<T> items_;
    std::int32_t capacity_ = 0;
    std::int32_t version_ = 0;
};

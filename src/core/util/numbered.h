#pragma once
// An array numbered from 1, as the program's lists and tables are at their interfaces.
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace spanwright {

template <class T>
class Numbered {
public:
    Numbered() = default;
    explicit Numbered(std::size_t count) : items_(count) {}

    // Element i, for i from 1 to size(). Out-of-range access throws rather than reading past the end.
    T& operator[](std::size_t i) { return items_.at(i - 1); }
    const T& operator[](std::size_t i) const { return items_.at(i - 1); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }
    void resize(std::size_t count) { items_.resize(count); }
    void push_back(const T& item) { items_.push_back(item); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    std::vector<T>& values() { return items_; }
    const std::vector<T>& values() const { return items_; }

private:
    std::vector<T> items_;
};

}  // namespace spanwright

#pragma once
#include <algorithm>
#include <vector>

// A list that is cleared without giving up its elements, so that refilling it up to its largest earlier
// size allocates nothing. Elements past Count are spare slots that keep their old values.
template <class T>
class ZeroMemoryReleaseList {
public:
    std::vector<T> list;

    int Count() const { return count_; }
    // Never below 0.
    void SetCount(int count) { count_ = std::max(count, 0); }

    void Clear() { count_ = 0; }
    void Add(const T& item) {
        ++count_;
        if (list.size() < static_cast<size_t>(count_))
            list.push_back(item);
        else
            list[count_ - 1] = item;
    }
    // Sorts the elements in use (at most as many as the list holds); spare slots are untouched.
    template <class Compare>
    void Sort(Compare comparer) {
        auto end = list.begin() + std::min(static_cast<size_t>(count_), list.size());
        std::sort(list.begin(), end, comparer);
    }

    // Bounded by the list, not by Count, so spare slots can be read and written; out of range throws.
    T& operator[](int index) { return list.at(static_cast<size_t>(index)); }
    const T& operator[](int index) const { return list.at(static_cast<size_t>(index)); }

private:
    int count_ = 0;
};

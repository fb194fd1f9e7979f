#pragma once
#include <cassert>
#include <memory>
#include <span>
#include <utility>

namespace QZPhysics {

// A growable array list that never gives storage back when emptied: a list refilled every step
// allocates only when it grows past its largest size so far. Slots past Count hold the empty value
// T{} after a removal, or old elements after Clear.
template <class T>
class QZBetterList {
public:
    // Greater than 0 when the left element must go after the right one.
    using CompareFunc = int (*)(const T&, const T&);

    QZBetterList() = default;
    QZBetterList(const QZBetterList&) = delete;
    QZBetterList& operator=(const QZBetterList&) = delete;

    int Count() const { return size; }
    int Capacity() const { return capacity; }
    bool HasStorage() const { return buffer != nullptr; }

    // Callers pass an index below Count; debug builds check it.
    T& operator[](int index) {
        assert(index >= 0 && index < size);
        return buffer[index];
    }
    const T& operator[](int index) const {
        assert(index >= 0 && index < size);
        return buffer[index];
    }

    void AllocateMore() {
        int newCapacity = buffer ? (capacity * 2 > 32 ? capacity * 2 : 32) : 32;
        auto grown = std::make_unique<T[]>(newCapacity);
        for (int i = 0; i < size; ++i) grown[i] = std::move(buffer[i]);
        buffer = std::move(grown);
        capacity = newCapacity;
    }

    void Add(const T& item) {
        if (!buffer || size == capacity) AllocateMore();
        buffer[size++] = item;
    }

    // other must not be this list: its Count is read again before each element.
    void AddRange(const QZBetterList* other) {
        if (!other) return;
        for (int i = 0; i < other->size; ++i) Add(other->buffer[i]);
    }

    void Insert(int index, const T& item) {
        if (!buffer || size == capacity) AllocateMore();
        if (index >= size) {
            buffer[size++] = item;
            return;
        }
        for (int i = size; i > index; --i) buffer[i] = std::move(buffer[i - 1]);
        buffer[index] = item;
        ++size;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    bool Remove(const T& item) {
        int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        if (!buffer || index >= size) return;
        for (int i = index; i + 1 < size; ++i) buffer[i] = std::move(buffer[i + 1]);
        buffer[--size] = T{};
    }

    T Pop() {
        if (!buffer || size == 0) return T{};
        T last = std::move(buffer[size - 1]);
        buffer[--size] = T{};
        return last;
    }

    void Clear() { size = 0; }

    void Release() {
        buffer.reset();
        capacity = 0;
        size = 0;
    }

    void Trim() {
        if (size == 0) {
            Release();
        } else if (size < capacity) {
            auto exact = std::make_unique<T[]>(size);
            for (int i = 0; i < size; ++i) exact[i] = std::move(buffer[i]);
            buffer = std::move(exact);
            capacity = size;
        }
    }

    // The list's own storage after Trim (not a copy): writes through the list land in it until the list
    // grows. An empty list gives an empty view with no data.
    std::span<T> ToArray() {
        Trim();
        if (!buffer) return {};
        return std::span<T>(buffer.get(), static_cast<size_t>(capacity));
    }

    // A bubble sort that restarts each pass just before the first exchange of the pass before; stable.
    template <class Compare>
    void Sort(Compare compare) {
        int start = 0;
        int last = size - 1;
        while (start < last) {
            bool changed = false;
            for (int i = start; i < last; ++i) {
                if (compare(buffer[i], buffer[i + 1]) > 0) {
                    std::swap(buffer[i], buffer[i + 1]);
                    changed = true;
                } else if (!changed) {
                    start = i > 0 ? i - 1 : 0;
                }
            }
            if (!changed) break;
        }
    }

    // Enumeration reads the size and the storage afresh at every step: elements added meanwhile are
    // yielded too, and removing the element just yielded skips the one after it.
    class Iterator {
    public:
        Iterator(QZBetterList* list, int index) : list_(list), index_(index) {}
        T& operator*() const { return list_->buffer[index_]; }
        T* operator->() const { return &list_->buffer[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator&) const { return index_ < list_->size && list_->buffer; }

    private:
        QZBetterList* list_;
        int index_;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, 0); }

private:
    int IndexOf(const T& item) const {
        if (!buffer) return -1;
        for (int i = 0; i < size; ++i)
            if (buffer[i] == item) return i;
        return -1;
    }

    std::unique_ptr<T[]> buffer;
    int capacity = 0;
    int size = 0;
};

}  // namespace QZPhysics

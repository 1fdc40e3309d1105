/*
 * A std::list that Push keeps at a fixed size by dropping the oldest entry: with a maximum of 3,
 * pushing 4 onto 1, 2, 3 leaves 2, 3, 4.
 */
#pragma once

#include <list>
#include <utility>

/// The latest entries of a stream, oldest first.
template <class T>
class LimitedSizeList : public std::list<T> {
public:
    explicit LimitedSizeList(int maxSize) : _maxSize(maxSize) {}

    int Count() const { return static_cast<int>(this->size()); }

    void Push(T item) {
        this->push_back(std::move(item));
        if (Count() > _maxSize) this->pop_front();
    }

private:
    int _maxSize;
};

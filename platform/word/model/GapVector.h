#pragma once
// A list that keeps a gap where it was last edited, like the story's text:
// erasing or inserting element after element near one another (deleting
// note after note walking through a document) moves only the elements
// between one edit and the next instead of every element after each one.
//
// Example: GapVector<int> v; v.push_back(1); v.push_back(2); v.push_back(3);
// v.erase(1); v.insert(0, 7);  // 7 1 3
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace quillo::word::model {

template <class T>
class GapVector {
public:
    size_t size() const { return v_.size() - gapLength_; }
    bool empty() const { return size() == 0; }
    // Where the gap is: inserting or erasing there moves no element.
    size_t gapStart() const { return gapStart_; }
    const T& operator[](size_t i) const { return v_[slot(i)]; }
    T& operator[](size_t i) { return v_[slot(i)]; }

    void clear()
    {
        v_.clear();
        gapStart_ = 0;
        gapLength_ = 0;
    }
    void push_back(T value) { insert(size(), std::move(value)); }
    void emplace_back() { insert(size(), T{}); }
    // Inserts value before element i (at the end for i = size()).
    void insert(size_t i, T value)
    {
        i = std::min(i, size());
        if (gapLength_ == 0) {
            // Room at the end for half the list again, so that appending
            // or inserting in one place does not copy the list each time.
            moveGapTo(size());
            const size_t grow = v_.size() / 2 + 4;
            v_.resize(v_.size() + grow);
            gapLength_ = grow;
        }
        moveGapTo(i);
        v_[gapStart_] = std::move(value);
        ++gapStart_;
        --gapLength_;
    }
    void erase(size_t i)
    {
        if (i >= size())
            return;
        moveGapTo(i);
        v_[gapStart_ + gapLength_] = T{};
        ++gapLength_;
    }

private:
    size_t slot(size_t i) const { return i < gapStart_ ? i : i + gapLength_; }
    void moveGapTo(size_t i)
    {
        if (i < gapStart_)
            std::move_backward(v_.begin() + std::ptrdiff_t(i), v_.begin() + std::ptrdiff_t(gapStart_),
                               v_.begin() + std::ptrdiff_t(gapStart_ + gapLength_));
        else if (i > gapStart_)
            std::move(v_.begin() + std::ptrdiff_t(gapStart_ + gapLength_), v_.begin() + std::ptrdiff_t(i + gapLength_),
                      v_.begin() + std::ptrdiff_t(gapStart_));
        gapStart_ = i;
    }

    std::vector<T> v_;
    size_t gapStart_ = 0;
    size_t gapLength_ = 0;
};

}  // namespace quillo::word::model

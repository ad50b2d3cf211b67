// The framework's growable array of values (child lists, regions, stacks,
// search results). Growth: appending to a full array makes room for 2 on
// the first append and then doubles; Reserve and Insert grow the block to
// exactly the size asked. Element access does no range check; PopLast on
// an empty array does nothing.
#pragma once

#include <cstdint>
#include <utility>

template <typename T>
class DynArray {
 public:
  DynArray() = default;
  DynArray(const DynArray& other) { CopyFrom(other); }
  DynArray& operator=(const DynArray& other) {
    if (this != &other) {
      Clear();
      CopyFrom(other);
    }
    return *this;
  }
  DynArray(DynArray&& other) noexcept { Steal(other); }
  DynArray& operator=(DynArray&& other) noexcept {
    if (this != &other) {
      Clear();
      Steal(other);
    }
    return *this;
  }
  ~DynArray() { delete[] data_; }

  int32_t GetCount() const { return count_; }
  int32_t GetCapacity() const { return capacity_; }
  bool IsEmpty() const { return count_ == 0; }
  // Null while the array is empty and was never grown.
  T* GetData() { return data_; }
  const T* GetData() const { return data_; }

  T& operator[](int32_t index) { return data_[index]; }
  const T& operator[](int32_t index) const { return data_[index]; }
  T& Last() { return data_[count_ - 1]; }
  const T& Last() const { return data_[count_ - 1]; }
  T* begin() { return data_; }
  T* end() { return data_ + count_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + count_; }

  void Append(const T& value) {
    if (count_ == capacity_) Grow(capacity_ == 0 ? 2 : capacity_ * 2);
    data_[count_++] = value;
  }

  // Grows the block to exactly n values when n exceeds the capacity.
  void Reserve(int32_t n) {
    if (n > capacity_) Grow(n);
  }

  // Stores the value before index (0 to count); later values move up.
  void Insert(int32_t index, const T& value) {
    Reserve(count_ + 1);
    for (int32_t i = count_; i > index; --i) data_[i] = std::move(data_[i - 1]);
    data_[index] = value;
    ++count_;
  }

  // Removes the value at index (0 to count - 1); the block stays allocated.
  void Erase(int32_t index) {
    for (int32_t i = index; i + 1 < count_; ++i) data_[i] = std::move(data_[i + 1]);
    --count_;
    data_[count_] = T();
  }

  void PopLast() {
    if (count_ > 0) {
      --count_;
      data_[count_] = T();
    }
  }

  // Index of the first value equal to value, -1 when there is none.
  int32_t Find(const T& value) const {
    for (int32_t i = 0; i < count_; ++i) {
      if (data_[i] == value) return i;
    }
    return -1;
  }

  // Empties the array and keeps the block for what is appended next.
  void RemoveAll() {
    for (int32_t i = 0; i < count_; ++i) data_[i] = T();
    count_ = 0;
  }

  // Frees the block: data null, count and capacity 0.
  void Clear() {
    delete[] data_;
    data_ = nullptr;
    count_ = 0;
    capacity_ = 0;
  }

  void Swap(DynArray& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(count_, other.count_);
    std::swap(capacity_, other.capacity_);
  }

 private:
  void Grow(int32_t capacity) {
    T* block = new T[capacity]();
    for (int32_t i = 0; i < count_; ++i) block[i] = std::move(data_[i]);
    delete[] data_;
    data_ = block;
    capacity_ = capacity;
  }

  void CopyFrom(const DynArray& other) {
    Reserve(other.capacity_);
    for (int32_t i = 0; i < other.count_; ++i) Append(other.data_[i]);
  }

  void Steal(DynArray& other) {
    data_ = other.data_;
    count_ = other.count_;
    capacity_ = other.capacity_;
    other.data_ = nullptr;
    other.count_ = 0;
    other.capacity_ = 0;
  }

  T* data_ = nullptr;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
};

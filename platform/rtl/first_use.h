// A global object made at its first use instead of at program start. A large table whose
// constructor writes its pages costs those page faults at every start, also in a session
// that never needs it. Used like a pointer that never changes; the object is never
// destroyed, so nothing that runs at the program's end finds it gone.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>

namespace rtl {

// `Tag` tells apart two objects of the same type.
template <class T, class Tag = T>
class FirstUse {
  public:
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }
    template <class I>
    decltype(auto) operator[](I i) const {
        return (*Get())[i];
    }
    T* Get() const {
        T* p = pointer_.load(std::memory_order_acquire);
        return p ? p : Make();
    }
    // Asking makes nothing: a reset need not make what was never used.
    bool Made() const { return pointer_.load(std::memory_order_acquire) != nullptr; }

  private:
    static T* Make() {
        std::call_once(once_, [] { pointer_.store(new (storage_) T, std::memory_order_release); });
        return pointer_.load(std::memory_order_acquire);
    }
    // Static storage stays untouched, and costs no page, until the object is made.
    alignas(T) inline static std::byte storage_[sizeof(T)];
    inline static std::once_flag once_;
    inline static std::atomic<T*> pointer_{nullptr};
};

// An empty record that answers for an index out of range, made at its first use. Kept as a
// constant (`static const T leer{}`) it would lie in the program image with the pointers it
// holds, and a position-independent program relocates those pages at every start.
template <class T>
const T& EmptyOnFirstUse() {
    static const T* const leer = new T{};
    return *leer;
}

} // namespace rtl

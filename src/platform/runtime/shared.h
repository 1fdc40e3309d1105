#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/runtime/error.h"

namespace detail {

struct SharedCount {
    virtual ~SharedCount() = default;
    void Release() noexcept;
    int owners = 1;
};

/// Blocks of one size that are kept for reuse by their thread instead of going back to the heap. They are taken from
/// the heap a slab at a time, as a battle's first records would otherwise cost an allocation each.
template <std::size_t kSize>
class Recycler {
public:
    static void* Take() {
        Stack* stack = Own();
        if (!stack) return ::operator new(kSize);
        if (!stack->top) stack->AddSlab();
        return std::exchange(stack->top, stack->top->next);
    }
    /// Once the thread's blocks are gone, a block given back is left to the end of the process.
    static void Give(void* block) noexcept {
        if (Stack* stack = Own()) stack->top = new (block) Free{stack->top};
    }

private:
    static constexpr std::size_t kBlocksPerSlab = 64;
    /// Leaves the blocks of a slab aligned as the heap aligns.
    static constexpr std::size_t kSlabHeader = alignof(std::max_align_t);

    struct Free {
        Free* next;
    };
    struct Slab {
        Slab* next;
    };
    struct Stack {
        Stack() = default;
        Stack(const Stack&) = delete;
        Stack& operator=(const Stack&) = delete;
        /// An object that outlives the thread's blocks, such as one that a static holds, keeps every slab.
        ~Stack() {
            tGone = true;
            std::size_t free = 0;
            for (const Free* block = top; block; block = block->next) ++free;
            if (free != slabCount * kBlocksPerSlab) return;
            while (slabs) ::operator delete(std::exchange(slabs, slabs->next));
        }
        void AddSlab() {
            auto* memory = static_cast<std::byte*>(::operator new(kSlabHeader + kSize * kBlocksPerSlab));
            slabs = new (memory) Slab{slabs};
            ++slabCount;
            // Stacked from the last, so that they are taken in the order of their addresses.
            for (std::size_t block = kBlocksPerSlab; block-- > 0;)
                top = new (memory + kSlabHeader + block * kSize) Free{top};
        }
        Free* top = nullptr;
        Slab* slabs = nullptr;
        std::size_t slabCount = 0;
    };
    /// Null once the thread's blocks are gone.
    static Stack* Own() {
        if (tGone) return nullptr;
        thread_local Stack stack;
        return &stack;
    }
    static inline thread_local bool tGone = false;
};

/// A class that says `static constexpr bool kRecycled = true;` is made and dropped so often that its blocks are
/// reused. Not under AddressSanitizer, which is to see every use after free.
template <class T>
constexpr bool kRecycled = [] {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    return false;
#else
    if constexpr (requires { T::kRecycled; }) return T::kRecycled;
    return false;
#endif
}();

template <class T>
struct SharedBlock final : SharedCount {
    template <class... Arguments>
    explicit SharedBlock(Arguments&&... arguments) : object(std::forward<Arguments>(arguments)...) {}
    T object;

    static void* operator new(std::size_t size) {
        if constexpr (kRecycled<T>) return Recycler<sizeof(SharedBlock)>::Take();
        return ::operator new(size);
    }
    static void operator delete(void* block) noexcept {
        if constexpr (kRecycled<T>) return Recycler<sizeof(SharedBlock)>::Give(block);
        ::operator delete(block);
    }
};

struct SharedAccess;

}  // namespace detail

/// Shared ownership on the main thread. Using an empty one throws instead of crashing.
/// `T` may be incomplete wherever the object itself is not used.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(const Shared& other) : Shared(other._object, other._count) {}
    Shared(Shared&& other) noexcept : _object(other._object), _count(other._count) {
        other._object = nullptr;
        other._count = nullptr;
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Shared(const Shared<U>& other) : Shared(other._object, other._count) {}
    ~Shared() {
        if (_count) _count->Release();
    }

    Shared& operator=(Shared other) noexcept {
        std::swap(_object, other._object);
        std::swap(_count, other._count);
        return *this;
    }

    T* operator->() const {
        if (!_object) ThrowEmpty(typeid(Shared));
        return _object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _object != nullptr; }

    /// Null when empty.
    T* Get() const { return _object; }
    /// How many hold the object, this one included; 0 when empty.
    int OwnerCount() const { return _count ? _count->owners : 0; }

    /// The same object as a derived class, or empty when it is not one.
    template <class Derived>
    Shared<Derived> As() const {
        Derived* derived = dynamic_cast<Derived*>(_object);
        return derived ? Shared<Derived>(derived, _count) : nullptr;
    }

    template <class U>
    bool operator==(const Shared<U>& other) const {
        return _count == other._count;
    }
    bool operator==(std::nullptr_t) const { return _object == nullptr; }

private:
    template <class>
    friend class Shared;
    friend detail::SharedAccess;

    Shared(T* object, detail::SharedCount* count) : _object(object), _count(count) {
        if (_count) ++_count->owners;
    }

    T* _object = nullptr;
    detail::SharedCount* _count = nullptr;
};

/// A base for classes that hand themselves out with `SharedFrom(this)`.
class Shareable {
protected:
    Shareable() = default;
    Shareable(const Shareable&) {}
    Shareable& operator=(const Shareable&) { return *this; }  // NOLINT: the count belongs to the place, not the value.
    ~Shareable() = default;

private:
    friend detail::SharedAccess;
    detail::SharedCount* _sharedCount = nullptr;
};

struct detail::SharedAccess {
    template <class T>
    static Shared<T> Adopt(SharedBlock<T>* block) {
        if constexpr (std::is_base_of_v<Shareable, T>) block->object.Shareable::_sharedCount = block;
        Shared<T> shared;
        shared._object = &block->object;
        shared._count = block;
        return shared;
    }

    template <class T>
    static Shared<T> From(T* object) {
        SharedCount* count = static_cast<const Shareable*>(object)->_sharedCount;
        if (!count) throw Error("SharedFrom on a " + TypeName(typeid(T)) + " that MakeShared did not make");
        return Shared<T>(object, count);
    }
};

template <class T, class... Arguments>
Shared<T> MakeShared(Arguments&&... arguments) {
    return detail::SharedAccess::Adopt(new detail::SharedBlock<T>(std::forward<Arguments>(arguments)...));
}

/// Another owner of a `Shareable` object that `MakeShared` made.
template <class T>
Shared<T> SharedFrom(T* object) {
    return detail::SharedAccess::From(object);
}

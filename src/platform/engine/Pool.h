#pragma once
// Recycled small blocks for objects, components and their life tokens.
//
// Building a template copy makes thousands of these at once, and dropping it frees
// them all together: more than the system allocator's per-thread cache takes, so
// each would otherwise go the slow way through its bins. Freed blocks wait here, one
// list per size, and the next copy reuses them. Sanitized builds skip the pool, so a
// use after free is still reported.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace engine::pool {

// Free lists by size, in 16-byte steps up to 1 KiB; larger blocks go straight to the
// system. Trivially destructible, so a block freed late in the exit still finds it.
class BlockPool {
public:
    static constexpr std::size_t kStep = 16;  // the system allocator's alignment
    static constexpr std::size_t kClasses = 64;
    static constexpr std::uint32_t kKeep = 1u << 16;  // blocks kept per size; more go back

    void* Allocate(std::size_t bytes);
    void Free(void* p, std::size_t bytes) noexcept;
    // Hands every kept block back to the system.
    void Release() noexcept;

private:
    struct Block {
        Block* next;
    };
    struct List {
        Block* head = nullptr;
        std::uint32_t count = 0;
    };
    List lists_[kClasses];
};

// The engine's pool, one per thread (the engine makes its objects on the main thread).
void* Allocate(std::size_t bytes);
void Free(void* p, std::size_t bytes) noexcept;

// For std::allocate_shared.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const { return true; }
};

// Lists of children and components, which a template copy makes by the thousand.
template <class T>
using Vector = std::vector<T, Allocator<T>>;

}  // namespace engine::pool

// Class-scope allocation functions that route a class and its subclasses through the pool.
#define ENGINE_POOLED_NEW                                                                                  \
    static void* operator new(std::size_t n) { return ::engine::pool::Allocate(n); }                     \
    static void operator delete(void* p, std::size_t n) noexcept { ::engine::pool::Free(p, n); }         \
    static void* operator new(std::size_t n, std::align_val_t a) { return ::operator new(n, a); }        \
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept {                     \
        ::operator delete(p, a); /* the unsized form: clang leaves sized deallocation off */              \
    }

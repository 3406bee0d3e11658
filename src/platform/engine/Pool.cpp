/*
 * Keeps freed small blocks on one list per size class, so a later request of that class skips the
 * system allocator. The size passed to Free picks the list, so it must fall in the same class as
 * the size passed to Allocate. The last two functions use a pool per thread, or the system
 * directly in sanitized builds.
 */
#include "platform/engine/Pool.h"

#include <type_traits>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_OFF 1
#endif
#endif

namespace engine::pool {

static_assert(std::is_trivially_destructible_v<BlockPool>);

void* BlockPool::Allocate(std::size_t bytes) {
    // Rounds up: 1 to 16 bytes give class 1, 17 gives class 2.
    const std::size_t c = (bytes + kStep - 1) / kStep;
    if (c == 0 || c > kClasses) return ::operator new(bytes);
    List& l = lists_[c - 1];
    if (Block* b = l.head) {
        l.head = b->next;
        --l.count;
        return b;
    }
    // Allocates the full class size, so the block later fits any request of its class.
    return ::operator new(c * kStep);
}

void BlockPool::Free(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    const std::size_t c = (bytes + kStep - 1) / kStep;
    if (c == 0 || c > kClasses || lists_[c - 1].count >= kKeep) {
        ::operator delete(p);
        return;
    }
    List& l = lists_[c - 1];
    auto* b = static_cast<Block*>(p);
    b->next = l.head;
    l.head = b;
    ++l.count;
}

void BlockPool::Release() noexcept {
    for (List& l : lists_) {
        while (Block* b = l.head) {
            l.head = b->next;
            ::operator delete(b);
        }
        l.count = 0;
    }
}

#ifndef ENGINE_POOL_OFF
namespace {
thread_local BlockPool threadPool;
}
void* Allocate(std::size_t bytes) { return threadPool.Allocate(bytes); }
void Free(void* p, std::size_t bytes) noexcept { threadPool.Free(p, bytes); }
#else
// Sanitized builds: every block to the system, so a use after free is still caught.
void* Allocate(std::size_t bytes) { return ::operator new(bytes); }
void Free(void* p, std::size_t) noexcept { ::operator delete(p); }
#endif

}  // namespace engine::pool

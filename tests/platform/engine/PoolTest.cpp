#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/Pool.h"

using engine::pool::BlockPool;

// Every block holds the size asked for (the sanitizer sees a short one when it is
// filled, also past the largest step), and a freed block serves the next request of
// its own size step only.
TEST(BlockPool, RecyclesBlocksWithinTheirSizeStep) {
    BlockPool pool;
    enum Outcome { Same, Other, System };  // System: not kept, the system may hand it out again
    struct Case {
        size_t freed, asked;
        Outcome outcome;
    } cases[] = {
        {1, 16, Same},      {16, 16, Same},    {16, 17, Other},  {24, 17, Same},       {100, 112, Same},
        {112, 113, Other}, {1024, 1009, Same}, {1025, 1025, System}, {5000, 5000, System},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freed << " then " << c.asked);
        void* p = pool.Allocate(c.freed);
        std::memset(p, 0xA5, c.freed);
        pool.Free(p, c.freed);
        void* q = pool.Allocate(c.asked);
        std::memset(q, 0x5A, c.asked);
        if (c.outcome == Same) {
            EXPECT_EQ(q, p);
        } else if (c.outcome == Other) {
            EXPECT_NE(q, p);
        }
        pool.Free(q, c.asked);
    }
    pool.Release();  // the leak checker sees any block it lost
}

#include "PartRing.h"
#include "ThreadSleeps.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Every worker has left, as one does that finds no memory, while the writer
// waits for the next part; the reader then publishes a part to convert. The
// writer is the only one left to convert it, so it must be woken for it.
TEST(PartRingTest, AWriterWithoutWorkersIsWokenForAPartToConvert)
{
    PartRing ring(2);
    ring.prepare(16, 64);
    ring.join();
    ring.leave();
    std::atomic<pid_t> writer = 0;
    auto next = std::async(std::launch::async, [&] {
        writer = currentThreadId();
        return ring.next();
    });
    while (writer == 0 || !threadSleeps(writer))
        std::this_thread::yield();

    Part* const part = ring.acquire();
    part->kind = Part::Kind::Text;
    ring.publish(true);
    // Only a guard against hanging: a writer that was not woken sleeps for good.
    const bool woken = next.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
    ring.stop();
    EXPECT_TRUE(woken);
    EXPECT_EQ(next.get(), part);
}

} // namespace

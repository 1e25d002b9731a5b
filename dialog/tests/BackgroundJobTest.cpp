// Where the background job's thread cannot be made, a job runs on the
// caller's thread before Start returns, once; the next job tries again.

#include "BackgroundJob.h"
#include "ThreadCreationLimit.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(BackgroundJobTest, JobRunsOnTheCallerWhereNoThreadCanBeMade)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    BackgroundJob job;
    {
        const ThreadCreationLimit limit(0);
        job.Start([&] { ranOn.push_back(std::this_thread::get_id()); });
        ASSERT_EQ(limit.refused(), 1u);
        ASSERT_EQ(ranOn.size(), 1u);
        EXPECT_EQ(ranOn[0], caller);
    }
    job.Start([&] { ranOn.push_back(std::this_thread::get_id()); });
    job.Wait();
    ASSERT_EQ(ranOn.size(), 2u);
    EXPECT_NE(ranOn[1], caller);
}

}

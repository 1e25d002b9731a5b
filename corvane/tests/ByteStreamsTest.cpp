#include <corvane/ByteStreams.h>
#include "StopSignal.h"
#include "ThreadSleeps.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A reader slower than the writer fills a pipe in non-blocking mode: the
// write waits for room instead of failing, so every byte arrives.
TEST(FdSinkTest, WaitsForRoomOnANonBlockingDescriptor)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const int readEnd = ends[0];
    const int writeEnd = ends[1];
    ASSERT_EQ(::fcntl(writeEnd, F_SETFL, ::fcntl(writeEnd, F_GETFL) | O_NONBLOCK), 0);
    // The pipe is full before the sink's first write.
    std::string sent;
    const char filler[4096] = {};
    for (ssize_t n; (n = ::write(writeEnd, filler, sizeof filler)) > 0;)
        sent.append(filler, static_cast<std::size_t>(n));
    ASSERT_EQ(errno, EAGAIN);

    std::string payload;
    for (int i = 0; payload.size() < 256 * 1024; ++i)
        payload += std::to_string(i) + '\n';
    sent += payload;
    std::error_code failure;
    std::thread writer([&] {
        try {
            FdSink(writeEnd).write(payload);
        } catch (const WriteError& e) {
            failure = e.code();
        }
        ::close(writeEnd);
    });
    std::string received;
    char buffer[65536];
    for (ssize_t n; (n = ::read(readEnd, buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(n));
    writer.join();
    ::close(readEnd);
    EXPECT_FALSE(failure) << failure.message();
    EXPECT_TRUE(received == sent) << received.size() << " of " << sent.size() << " bytes";
}

class EmptyPipeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::pipe(m_ends), 0);
        ASSERT_EQ(::fcntl(m_ends[0], F_SETFL, ::fcntl(m_ends[0], F_GETFL) | O_NONBLOCK), 0);
    }

    void TearDown() override
    {
        if (m_ends[1] >= 0)
            ::close(m_ends[1]);
        ::close(m_ends[0]);
    }

    // Reads from the empty pipe on a thread of its own, once the reading
    // thread sleeps does what the test gives, and returns what the read gave.
    std::optional<std::size_t> readWhileAsleep(std::optional<std::size_t> (*reads)(FdSource&, char*, std::size_t),
                                               auto whileAsleep)
    {
        std::atomic<pid_t> reader = 0;
        std::atomic<bool> done = false;
        std::optional<std::size_t> got;
        std::thread reading([&] {
            reader = currentThreadId();
            FdSource source(m_ends[0]);
            try {
                got = reads(source, m_buffer, sizeof m_buffer);
            } catch (const ReadError& e) {
                m_failure = e.code();
            }
            done = true;
        });
        while (!done && (reader == 0 || !threadSleeps(reader)))
            std::this_thread::yield();
        if (!done)
            whileAsleep();
        reading.join();
        return got;
    }

    int m_ends[2] = { -1, -1 };
    char m_buffer[64] = {};
    std::error_code m_failure;
};

// Standard input in non-blocking mode is waited for, as a blocking one is,
// instead of failing with "Resource temporarily unavailable".
TEST_F(EmptyPipeTest, ANonBlockingDescriptorIsWaitedFor)
{
    const auto got = readWhileAsleep([](FdSource& source, char* data, std::size_t size) -> std::optional<std::size_t> {
        return source.read(data, size);
    }, [this] { ASSERT_EQ(::write(m_ends[1], "10\n", 3), 3); });
    EXPECT_FALSE(m_failure) << m_failure.message();
    EXPECT_EQ(got, 3u);
    EXPECT_EQ(std::string(m_buffer, 3), "10\n");
}

// A stop ends a read that waits for a pipe whose writer stays.
TEST_F(EmptyPipeTest, AStopEndsTheWait)
{
    static StopSignal stop;
    const auto got = readWhileAsleep([](FdSource& source, char* data, std::size_t size) {
        return source.readUnlessStopped(data, size, stop);
    }, [] { stop.raise(); });
    EXPECT_FALSE(m_failure) << m_failure.message();
    EXPECT_EQ(got, std::nullopt);
}

} // namespace

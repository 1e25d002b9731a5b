#include "ByteStreams.h"

#include <gtest/gtest.h>

#include <cerrno>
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

} // namespace

#pragma once

// Files that cannot be read, each made in a test's folder: what a drop or the
// command line may name, and what must show as the empty conversion.

#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

struct UnreadableCase {
    const char* name;
    std::function<std::string(const TempDir&)> make;
};

inline std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) { return out << c.name; }

inline const UnreadableCase kUnreadableFiles[] = {
    { "missing", [](const TempDir& dir) { return (dir.path() / "missing.txt").string(); } },
    { "folder", [](const TempDir& dir) { return dir.path().string(); } },
    { "fifo",
      [](const TempDir& dir) {
          const std::string fifo = (dir.path() / "fifo").string();
          EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
          return fifo;
      } },
    { "device", [](const TempDir&) { return std::string("/dev/zero"); } },
    // Root may read any mode, but not the process's memory from its start.
    { "noPermission",
      [](const TempDir& dir) {
          if (::geteuid() == 0)
              return std::string("/proc/self/mem");
          const std::string secret = dir.write("secret.txt", "12");
          ::chmod(secret.c_str(), 0);
          return secret;
      } },
    { "nameTooLong", [](const TempDir&) { return "/" + std::string(PATH_MAX, 'x'); } },
};

// The row's name, for the test's own name.
inline std::string unreadableName(const testing::TestParamInfo<UnreadableCase>& row)
{
    return row.param.name;
}

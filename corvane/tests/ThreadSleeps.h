#pragma once

#include <fstream>
#include <string>

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

// The kernel's number of the calling thread, for threadSleeps.
inline pid_t currentThreadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

// Whether the thread sleeps: waits in the kernel, as in a read, a poll or a
// condition variable's wait. A test that must act while another thread
// waits, and not before, waits for this.
inline bool threadSleeps(pid_t thread)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string pid, name, state;
    stat >> pid >> name >> state;
    return state == "S";
}

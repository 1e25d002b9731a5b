#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own that runs one job at a time, for work that would keep
// the windows from their events. The thread is made for the first job, and
// where it cannot be made the job runs on the caller's thread.
class BackgroundJob {
public:
    BackgroundJob() = default;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    // Waits for the job, then ends the thread.
    ~BackgroundJob();

    // Starts job; the job started before must be over (see Wait).
    void Start(std::function<void()> job);
    // Blocks until the job started last is over. What it wrote is then
    // visible to the caller.
    void Wait();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void()> m_job;
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread;
};

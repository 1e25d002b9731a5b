/*
 * Passes jobs to a single worker thread through m_job and m_busy, both guarded by m_mutex. Start
 * sets m_busy, Run clears it when the job is over, and Wait and the destructor block until then.
 */
#include "BackgroundJob.h"

#include <cassert>
#include <exception>

BackgroundJob::~BackgroundJob()
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_busy; });
        m_ending = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundJob::Start(std::function<void()> job)
{
    if (!m_thread.joinable()) {
        try {
            m_thread = std::thread(&BackgroundJob::Run, this);
        } catch (const std::exception&) {
            job();
            return;
        }
    }
    {
        const std::lock_guard lock(m_mutex);
        assert(!m_busy);
        m_job = std::move(job);
        m_busy = true;
    }
    m_changed.notify_all();
}

void BackgroundJob::Wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_busy; });
}

void BackgroundJob::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_busy || m_ending; });
        if (!m_busy)
            return;
        std::function<void()> job = std::move(m_job);
        // The job runs unlocked, so Wait can take the mutex and sleep meanwhile.
        lock.unlock();
        job();
        // What the job captured is destroyed before m_busy clears, hence before Wait returns.
        job = nullptr;
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

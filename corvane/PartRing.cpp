#include "PartRing.h"

#include <algorithm>

Part* PartRing::acquire()
{
    std::unique_lock lock(m_mutex);
    m_readerWakes.wait(lock, [this] { return m_stopped || m_published - m_released < m_parts.size(); });
    return m_stopped ? nullptr : &m_parts[slot(m_published)];
}

void PartRing::publish(bool needsWork)
{
    {
        const std::lock_guard lock(m_mutex);
        m_states[slot(m_published)] = needsWork ? State::Queued : State::Done;
        ++m_published;
    }
    if (needsWork)
        m_workersWake.notify_one();
    else
        m_writerWakes.notify_one();
}

void PartRing::close()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_workersWake.notify_all();
    m_writerWakes.notify_one();
}

Part* PartRing::claim()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Parts that need no worker are passed over, and the writer may be done with them already.
        m_claimed = std::max(m_claimed, m_released);
        while (m_claimed < m_published && m_states[slot(m_claimed)] != State::Queued)
            ++m_claimed;
        if (m_stopped || (m_closed && m_claimed == m_published))
            return nullptr;
        if (m_claimed < m_published) {
            m_states[slot(m_claimed)] = State::Working;
            return &m_parts[slot(m_claimed++)];
        }
        m_workersWake.wait(lock);
    }
}

void PartRing::complete(Part& part)
{
    {
        const std::lock_guard lock(m_mutex);
        m_states[static_cast<std::size_t>(&part - m_parts.data())] = State::Done;
    }
    m_writerWakes.notify_one();
}

Part* PartRing::next()
{
    std::unique_lock lock(m_mutex);
    m_writerWakes.wait(lock, [this] {
        return m_stopped || (m_closed && m_released == m_published) ||
               (m_released < m_published && m_states[slot(m_released)] == State::Done);
    });
    if (m_stopped || m_released == m_published)
        return nullptr;
    return &m_parts[slot(m_released)];
}

void PartRing::release()
{
    {
        const std::lock_guard lock(m_mutex);
        m_states[slot(m_released)] = State::Free;
        ++m_released;
    }
    m_readerWakes.notify_one();
}

void PartRing::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_stopSignal.raise();
    m_readerWakes.notify_all();
    m_workersWake.notify_all();
    m_writerWakes.notify_all();
}

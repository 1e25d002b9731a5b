#include "PartRing.h"

#include <algorithm>
#include <new>

void PartRing::prepare(std::size_t partSize, std::size_t outputRoom)
{
    m_outputRoom = outputRoom;
    std::size_t ready = 0;
    try {
        for (; ready < m_parts.size(); ++ready) {
            Part& part = m_parts[ready];
            part.buffer = std::make_unique_for_overwrite<char[]>(partSize);
            part.capacity = partSize;
            part.out.reserve(outputRoom);
            part.reports.reserve(outputRoom);
        }
    } catch (const std::bad_alloc&) {
        if (ready == 0)
            throw;
        m_parts.resize(ready);
        m_states.resize(ready);
    }
}

Part* PartRing::acquire()
{
    std::unique_lock lock(m_mutex);
    m_readerWakes.wait(lock, [this] { return m_stopped || m_published - m_released < m_parts.size(); });
    return m_stopped ? nullptr : &m_parts[slot(m_published)];
}

void PartRing::publish(bool needsWork)
{
    bool forWriter = !needsWork;
    {
        const std::lock_guard lock(m_mutex);
        m_states[slot(m_published)] = needsWork ? State::Queued : State::Done;
        ++m_published;
        // With every worker gone, a part to convert is the writer's too.
        forWriter = forWriter || m_workers == 0;
    }
    if (needsWork)
        m_workersWake.notify_one();
    if (forWriter)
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
        // Closing alone isn't enough to leave: queued parts are still handed out first.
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
        // The slot is found from the part's address, so part must be an element of this ring.
        m_states[static_cast<std::size_t>(&part - m_parts.data())] = State::Done;
    }
    m_writerWakes.notify_one();
}

bool PartRing::handOver(Part& part)
{
    std::unique_lock lock(m_mutex);
    part.pieceWaits = true;
    m_writerWakes.notify_one();
    m_piecesTaken.wait(lock, [&] { return m_stopped || !part.pieceWaits; });
    return !m_stopped;
}

void PartRing::join()
{
    const std::lock_guard lock(m_mutex);
    ++m_workers;
}

void PartRing::leave()
{
    {
        const std::lock_guard lock(m_mutex);
        --m_workers;
    }
    m_writerWakes.notify_one();
}

Part* PartRing::next()
{
    std::unique_lock lock(m_mutex);
    const auto ready = [this](std::size_t i) {
        return m_states[i] == State::Done || m_parts[i].pieceWaits || (m_workers == 0 && m_states[i] == State::Queued);
    };
    m_writerWakes.wait(lock, [&] {
        return m_stopped || (m_closed && m_released == m_published) ||
               (m_released < m_published && ready(slot(m_released)));
    });
    if (m_stopped || m_released == m_published)
        return nullptr;
    // A part that no worker is left to convert is the writer's.
    if (m_states[slot(m_released)] == State::Queued)
        m_states[slot(m_released)] = State::Working;
    return &m_parts[slot(m_released)];
}

void PartRing::takePiece(Part& part)
{
    {
        const std::lock_guard lock(m_mutex);
        part.out.clear();
        part.reports.clear();
        part.pieceWaits = false;
        part.piecesTaken = true;
    }
    m_piecesTaken.notify_all();
}

// Ends the use of the part that next returned, as the reader may refill it at once.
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
    m_piecesTaken.notify_all();
}

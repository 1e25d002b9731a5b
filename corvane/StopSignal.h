#pragma once

// A one-way flag that a thread waiting in poll() sees: once raised, its
// descriptor stays readable, so a read that waits among other descriptors
// for it ends at once.
class StopSignal {
public:
    // Throws std::system_error when the system has no descriptor to give.
    StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;
    ~StopSignal();

    void raise();
    int fd() const { return m_fd; }

private:
    int m_fd;
};

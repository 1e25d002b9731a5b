#pragma once

#include <corvane/ByteStreams.h>
#include "PartRing.h"

#include <string>
#include <string_view>

// Appends what a worker's conversion writes to its part's output or to its
// reports. When the two together would pass the ring's output room, it fills
// the room, hands the part to the writer and waits until the writer has taken
// what it holds, so that a part's output, however large, is held a room at a time.
class PartSink : public ByteSink {
public:
    // Thrown from write when the run stopped while the worker waited.
    struct Stopped { };

    PartSink(PartRing& ring, std::string Part::*text) : m_ring(ring), m_text(text) { }

    void write(std::string_view bytes) override;

    Part* part = nullptr;

private:
    PartRing& m_ring;
    std::string Part::*m_text;
};

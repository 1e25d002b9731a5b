#pragma once

// The file a drop benchmark drops: hexadecimal values, as many megabytes of
// them as asked, in a name of this process's own under /tmp, removed again
// when the object goes.

#include "SampleTexts.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

class SampleFile {
public:
    explicit SampleFile(std::size_t megabytes)
    {
        std::ofstream(m_name, std::ios::binary) << hexValues(megabytes << 20);
    }
    SampleFile(const SampleFile&) = delete;
    SampleFile& operator=(const SampleFile&) = delete;
    ~SampleFile() { std::remove(m_name.c_str()); }

    const std::string& name() const { return m_name; }

private:
    std::string m_name = "/tmp/corvane-drop-bench-" + std::to_string(::getpid()) + ".txt";
};

#pragma once

#include <corvane/ByteStreams.h>
#include "Settings.h"

#include <cstdint>
#include <optional>
#include <string>

// The name that messages give an input: the file's, <stdin> for "-", <arg> for a text.
std::string inputName(const Input& input);

// One input open for reading: a file, which is closed when this goes,
// standard input, or a text of the command line. A file that cannot be
// opened throws ReadError.
class InputSource {
public:
    InputSource(const Input& input, ByteSource& standardInput);
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;
    ~InputSource();

    ByteSource& source() { return *m_source; }

    // The size of a text or a regular file, which is then read ahead in order.
    std::optional<std::uint64_t> size() const;

private:
    const Input& m_input;
    int m_fd = -1;
    std::optional<TextSource> m_text;
    std::optional<FdSource> m_file;
    ByteSource* m_source;
};

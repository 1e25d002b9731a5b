/*
 * Settles the choice by the cheapest question first: the job count, then whether anything but
 * argument text is read, and only then the sizes of the inputs, which are not looked at when the
 * count was given.
 */
#include "ThreadChoice.h"

#include <sys/stat.h>

namespace {

// The bytes of the regular files among the inputs.
std::uint64_t knownInputBytes(const Settings& settings, const ByteSource& standardInput)
{
    std::uint64_t bytes = settings.inputs.empty() ? standardInput.knownSize().value_or(0) : 0;
    for (const Input& input : settings.inputs) {
        if (input.kind != Input::Kind::File)
            continue;
        if (input.content == "-") {
            bytes += standardInput.knownSize().value_or(0);
            continue;
        }
        // A path that stat() cannot examine adds nothing to the sum and raises no error here.
        struct stat info {};
        if (::stat(input.content.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            bytes += static_cast<std::uint64_t>(info.st_size);
    }
    return bytes;
}

} // namespace

bool convertsOnThreads(const Settings& settings, const ByteSource& standardInput)
{
    if (settings.jobs <= 1)
        return false;
    bool readsAFile = settings.inputs.empty();
    for (const Input& input : settings.inputs)
        readsAFile = readsAFile || input.kind == Input::Kind::File;
    if (!readsAFile)
        return false;
    return settings.jobsGiven || knownInputBytes(settings, standardInput) >= minThreadedInputBytes;
}

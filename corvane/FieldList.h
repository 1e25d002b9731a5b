#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The tokens of each line to convert, counted from 1, as cut -f lists its
// fields: "2", "1,3", "2-4", "3-", "-2". An empty list takes every token.
class FieldList {
public:
    FieldList() = default;

    // Reads a list; throws std::invalid_argument with the reason when it is no list.
    static FieldList parse(std::string_view text);

    bool takesAll() const { return m_ranges.empty(); }

    bool takes(std::uint64_t field) const
    {
        for (const Range& range : m_ranges)
            if (field >= range.first && field <= range.last)
                return true;
        return m_ranges.empty();
    }

private:
    struct Range {
        std::uint64_t first;
        std::uint64_t last;
    };

    std::vector<Range> m_ranges;
};

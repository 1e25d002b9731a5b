// The strip along one edge of a client rectangle that does not start at the origin.

#include "DockedRect.h"

#include <banner/BannerFlags.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct DockedCase {
    const char* name;
    DWORD edge;
    CRect strip;
};

// GoogleTest prints a failing case through this operator, so the report shows its name.
std::ostream& operator<<(std::ostream& out, const DockedCase& c) { return out << c.name; }

class DockedRectTest : public testing::TestWithParam<DockedCase> { };

TEST_P(DockedRectTest, CutsTheStripOffTheFirstEdgeSet)
{
    // The client area is 100 by 50 and the strip 15 thick, so the right strip starts at 110 - 15 =
    // 95 and the bottom one at 70 - 15 = 55.
    EXPECT_EQ(DockedRect(CRect(10, 20, 110, 70), GetParam().edge, 15), GetParam().strip);
}

// With two edges set, left wins over right, right over top, and top over bottom. With no known
// edge, the whole rectangle comes back.
const DockedCase edges[] = {
    { "left", EDGE_LEFT, { 10, 20, 25, 70 } },
    { "right", EDGE_RIGHT, { 95, 20, 110, 70 } },
    { "top", EDGE_TOP, { 10, 20, 110, 35 } },
    { "bottom", EDGE_BOTTOM, { 10, 55, 110, 70 } },
    { "none", 0, { 10, 20, 110, 70 } },
    { "unknownBitsOnly", 0x30, { 10, 20, 110, 70 } },
    { "leftBeforeRight", EDGE_LEFT | EDGE_RIGHT, { 10, 20, 25, 70 } },
    { "rightBeforeTop", EDGE_RIGHT | EDGE_TOP, { 95, 20, 110, 70 } },
    { "topBeforeBottom", EDGE_TOP | EDGE_BOTTOM, { 10, 20, 110, 35 } },
};
// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Edges, DockedRectTest, testing::ValuesIn(edges),
                         [](const testing::TestParamInfo<DockedCase>& row) { return std::string(row.param.name); });

}

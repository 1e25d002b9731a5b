// Window geometry: a top-level window's outer rectangle is its client area
// and a fixed frame, on every platform; children live in their parent's
// client coordinates; SetWindowPos and MoveWindow deliver WM_SIZE before
// they return; EnumChildWindows reaches every descendant.

#include "CoreTestKit.h"

#include <ostream>
#include <string>

namespace {

// A window that records its size messages; onSize runs inside them.
class SizedWindow : public CWnd {
public:
    // Gets one entry for each size message, oldest first. The message sent on creation counts too,
    // so a test that counts later ones clears the list first.
    std::vector<CSize> sizes;
    // May be empty; OnSize checks before calling it.
    std::function<void(SizedWindow&)> onSize;

protected:
    // The size is recorded before the callback runs, so the callback already finds its own message
    // in the list.
    void OnSize(UINT type, int cx, int cy)
    {
        CWnd::OnSize(type, cx, cy);
        sizes.push_back({ cx, cy });
        if (onSize)
            onSize(*this);
    }
    DECLARE_MESSAGE_MAP()
};

// The map entry is what routes WM_SIZE to OnSize; messages without an entry go on to CWnd.
BEGIN_MESSAGE_MAP(SizedWindow, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

// Two children in a top-level window, and a grandchild in the first.
class GeometryWindows {
protected:
    // The top window starts hidden, as its style lacks WS_VISIBLE. The control ids 1, 2 and 3 are
    // what the enumeration test expects to collect.
    GeometryWindows()
    {
        // Later tests create windows by this class name as a literal, so the spellings have to
        // match.
        const char* name = coretest::plainClass("CoreGeometryWindow");
        EXPECT_TRUE(top.CreateEx(0, name, "top", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CRect(100, 80, 700, 480), nullptr, 0));
        EXPECT_TRUE(child.Create(name, "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 40), &top, 1));
        EXPECT_TRUE(grandchild.Create(name, "", WS_CHILD | WS_VISIBLE, CRect(1, 2, 11, 12), &child, 2));
        EXPECT_TRUE(second.Create(name, "", WS_CHILD | WS_VISIBLE, CRect(200, 20, 300, 40), &top, 3));
    }

    static CRect windowRect(const CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }
    static CRect clientRect(const CWnd& window)
    {
        CRect rect;
        window.GetClientRect(&rect);
        return rect;
    }
    // Gives the outer rectangle in the client coordinates of the top window, whatever the window's
    // own parent is. Moving the top window therefore does not change the result for its children.
    CRect placeInTop(const CWnd& window) const
    {
        CRect rect = windowRect(window);
        top.ScreenToClient(&rect);
        return rect;
    }

    // Members are destroyed in reverse order, so the children go before the windows that contain
    // them.
    SizedWindow top;
    SizedWindow child;
    CWnd grandchild;
    CWnd second;
};

class GeometryTest : public testing::Test, protected GeometryWindows { };

// The windows live in a class of their own because TestWithParam already derives from
// testing::Test; this way plain and parameterised tests share them without a second Test base.
template <typename Row>
class GeometryRowTest : public testing::TestWithParam<Row>, protected GeometryWindows { };

using ShownOrHiddenTest = GeometryRowTest<bool>;
INSTANTIATE_TEST_SUITE_P(Both, ShownOrHiddenTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) { return row.param ? "shown" : "hidden"; });

// A caption adds 26 pixels above the client area and a border of 3 around
// it, whether the window is shown or not.
TEST_P(ShownOrHiddenTest, TheOuterRectangleAddsAFixedFrameToTheClientArea)
{
    top.ShowWindow(GetParam() ? SW_SHOW : SW_HIDE);
    winsys::test::processEvents();
    EXPECT_EQ(windowRect(top), CRect(100, 80, 700, 480));
    // 600 - 3 - 3 = 594 wide and 400 - 26 - 3 = 371 high: the 26 pixels at the top already include
    // the border there.
    EXPECT_EQ(clientRect(top), CRect(0, 0, 594, 371));
    CPoint origin(0, 0);
    top.ClientToScreen(&origin);
    // The client origin is the outer corner plus the frame: 100 + 3 and 80 + 26.
    EXPECT_EQ(origin, CPoint(103, 106));
}

struct FrameCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    DWORD style;
    CRect client;
};

// Lets a failing test print the row's name; without it googletest would dump the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const FrameCase& c) { return out << c.name; }

using FramePerStyleTest = GeometryRowTest<FrameCase>;

TEST_P(FramePerStyleTest, TheFrameFollowsTheStyle)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, "CoreGeometryWindow", "", GetParam().style, CRect(10, 10, 210, 110), nullptr, 0));
    EXPECT_EQ(windowRect(window), CRect(10, 10, 210, 110));
    EXPECT_EQ(clientRect(window), GetParam().client);
}

// Each client area is what the frame leaves of a 200 by 100 outer rectangle. The caption takes 6
// across and 29 down, the thick frame 3 on each side, the plain border 1 on each side.
const FrameCase frames[] = {
    { "caption", WS_POPUP | WS_CAPTION, { 0, 0, 194, 71 } },
    { "thickFrame", WS_POPUP | WS_THICKFRAME, { 0, 0, 194, 94 } },
    { "border", WS_POPUP | WS_BORDER, { 0, 0, 198, 98 } },
    { "none", WS_POPUP, { 0, 0, 200, 100 } },
};
INSTANTIATE_TEST_SUITE_P(Styles, FramePerStyleTest, testing::ValuesIn(frames),
                         [](const testing::TestParamInfo<FrameCase>& row) { return std::string(row.param.name); });

TEST_F(GeometryTest, ChildrenLiveInTheirParentsClientCoordinates)
{
    // The parent's client origin is at (103, 106) on the screen, so (10, 20) lands at (113, 126).
    EXPECT_EQ(windowRect(child), CRect(113, 126, 213, 146));
    // A child without a border style has no frame: its client area is as large as its outer
    // rectangle.
    EXPECT_EQ(clientRect(child), CRect(0, 0, 100, 20));
    EXPECT_EQ(placeInTop(child), CRect(10, 20, 110, 40));
    // Offsets add up through the levels: (113, 126) plus (1, 2) is (114, 128).
    EXPECT_EQ(windowRect(grandchild), CRect(114, 128, 124, 138));
    EXPECT_EQ(::GetParent(grandchild.m_hWnd), child.m_hWnd);
    EXPECT_EQ(grandchild.GetParent(), &child);
}

struct PositionCase {
    const char* name;
    UINT flags;
    // In screen coordinates, while childRect is in the client coordinates of the top window.
    CRect topRect;
    CRect childRect;
};

std::ostream& operator<<(std::ostream& out, const PositionCase& c) { return out << c.name; }

using SetWindowPosTest = GeometryRowTest<PositionCase>;

TEST_P(SetWindowPosTest, KeepsWhatItsFlagsSay)
{
    const PositionCase& c = GetParam();
    // Both windows get the same numbers, so a row shows which of them the flags discard. Every row
    // has SWP_NOZORDER, so the null window to insert after plays no part.
    EXPECT_TRUE(top.SetWindowPos(nullptr, 50, 60, 300, 200, c.flags));
    EXPECT_TRUE(child.SetWindowPos(nullptr, 50, 60, 300, 200, c.flags));
    EXPECT_EQ(windowRect(top), c.topRect);
    EXPECT_EQ(placeInTop(child), c.childRect);
}

// Edges follow from the part that is kept. For sizeOnly the top window stays at (100, 80) and ends
// at (400, 280); for moveOnly it keeps 600 by 400 and ends at (650, 460).
const PositionCase positions[] = {
    { "moveAndSize", SWP_NOZORDER, { 50, 60, 350, 260 }, { 50, 60, 350, 260 } },
    { "sizeOnly", SWP_NOZORDER | SWP_NOMOVE, { 100, 80, 400, 280 }, { 10, 20, 310, 220 } },
    { "moveOnly", SWP_NOZORDER | SWP_NOSIZE, { 50, 60, 650, 460 }, { 50, 60, 150, 80 } },
    { "neither", SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE, { 100, 80, 700, 480 }, { 10, 20, 110, 40 } },
};
// Each row runs with newly created windows, so no row starts from the rectangles another one left.
INSTANTIATE_TEST_SUITE_P(Flags, SetWindowPosTest, testing::ValuesIn(positions),
                         [](const testing::TestParamInfo<PositionCase>& row) { return std::string(row.param.name); });

TEST_F(GeometryTest, MoveWindowPlacesTheOuterRectangle)
{
    child.MoveWindow(CRect(5, 6, 55, 36));
    EXPECT_EQ(placeInTop(child), CRect(5, 6, 55, 36));
    top.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(windowRect(top), CRect(0, 0, 300, 200));
    // The size given is the outer one: 300 - 6 = 294 and 200 - 29 = 171 remain for the client
    // area.
    EXPECT_EQ(clientRect(top), CRect(0, 0, 294, 171));
}

// The parent's size handler runs inside the resize, so what it does to its
// children is done when SetWindowPos returns, shown or hidden; the event
// loop brings no second message for the same size.
TEST_P(ShownOrHiddenTest, TheSizeHandlerRunsInsideTheResize)
{
    const bool shown = GetParam();
    top.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    winsys::test::processEvents();
    // Drops the messages from creation and showing, so that the count below covers the resize
    // alone.
    top.sizes.clear();
    std::vector<CRect> clientsSeen;
    top.onSize = [&](SizedWindow& w) {
        clientsSeen.push_back(clientRect(w));
        second.MoveWindow(CRect(0, 0, clientRect(w).Width(), 10));
    };
    top.SetWindowPos(nullptr, 0, 0, 600, 450 + (shown ? 10 : 0), SWP_NOZORDER | SWP_NOMOVE);
    // The frame comes off the outer size: 450 - 29 = 421 hidden, 460 - 29 = 431 shown.
    const CSize expected(594, 421 + (shown ? 10 : 0));
    ASSERT_EQ(top.sizes, std::vector<CSize> { expected });
    EXPECT_EQ(clientsSeen, std::vector<CRect> { CRect(CPoint(0, 0), expected) });
    EXPECT_EQ(placeInTop(second), CRect(0, 0, 594, 10));
    winsys::test::processEvents();
    // Still one entry after the event loop has run, so the size was not delivered a second time.
    EXPECT_EQ(top.sizes.size(), 1u);
    // The handler refers to locals of this test, and the top window outlives them.
    top.onSize = nullptr;
}

TEST_F(GeometryTest, ANewWindowGetsItsSizeAtOnce)
{
    SizedWindow window;
    ASSERT_TRUE(window.Create("CoreGeometryWindow", "", WS_CHILD, CRect(0, 0, 30, 40), &top, 9));
    EXPECT_EQ(window.sizes, std::vector<CSize> { CSize(30, 40) });
    window.MoveWindow(CRect(5, 5, 35, 45));
    // The move keeps the size at 30 by 40, and a move alone sends no size message.
    EXPECT_EQ(window.sizes.size(), 1u);
}

BOOL CALLBACK collect(HWND window, LPARAM list)
{
    auto* ids = reinterpret_cast<std::vector<int>*>(list);
    ids->push_back(::GetDlgCtrlID(window));
    // Returning false ends the enumeration. The limit of 10 keeps a faulty walk from running on;
    // three descendants never reach it.
    return ids->size() < 10;
}

BOOL CALLBACK stopAtTwo(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<int>*>(list)->push_back(::GetDlgCtrlID(window));
    // The id is stored before the decision, so the window that stops the walk is in the list as
    // well.
    return ::GetDlgCtrlID(window) != 2;
}

TEST_F(GeometryTest, EnumChildWindowsVisitsEveryDescendantInOrder)
{
    std::vector<int> ids;
    EXPECT_TRUE(EnumChildWindows(top.m_hWnd, &collect, reinterpret_cast<LPARAM>(&ids)));
    // The grandchild, 2, comes straight after its parent and before the parent's sibling, 3.
    EXPECT_EQ(ids, (std::vector<int> { 1, 2, 3 }));
    ids.clear();
    EnumChildWindows(top.m_hWnd, &stopAtTwo, reinterpret_cast<LPARAM>(&ids));
    EXPECT_EQ(ids, (std::vector<int> { 1, 2 }));
    ids.clear();
    EnumChildWindows(grandchild.m_hWnd, &collect, reinterpret_cast<LPARAM>(&ids));
    // The window passed in is not visited itself, so one without children yields nothing.
    EXPECT_TRUE(ids.empty());
}

}

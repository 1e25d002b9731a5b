// Window geometry: a top-level window's outer rectangle is its client area
// and a fixed frame, on every platform; children live in their parent's
// client coordinates; SetWindowPos and MoveWindow deliver WM_SIZE before
// they return; EnumChildWindows reaches every descendant.

#include "CoreTestKit.h"

#include <string>

namespace {

// A window that records its size messages; onSize runs inside them.
class SizedWindow : public CWnd {
public:
    // Filled in the order of arrival, starting with the message sent while the window is created.
    std::vector<CSize> sizes;
    std::function<void(SizedWindow&)> onSize;

protected:
    // Runs the base handler, then records, then calls back, so a callback that looks at the list
    // sees the current size as its last entry.
    void OnSize(UINT type, int cx, int cy)
    {
        CWnd::OnSize(type, cx, cy);
        sizes.push_back({ cx, cy });
        if (onSize)
            onSize(*this);
    }
    DECLARE_MESSAGE_MAP()
};

// Connects WM_SIZE with OnSize; without the entry the list would stay empty.
BEGIN_MESSAGE_MAP(SizedWindow, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class GeometryTest : public testing::Test {
protected:
    // Builds the window tree anew for each test, but a test that loops over cases keeps using the
    // same windows and has to undo what the previous pass left behind.
    GeometryTest()
    {
        const char* name = coretest::plainClass("CoreGeometryWindow");
        EXPECT_TRUE(top.CreateEx(0, name, "top", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CRect(100, 80, 700, 480), nullptr, 0));
        // Child rectangles are relative to the client area of the parent, and the last argument is
        // the control id that the enumeration callbacks read.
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
    // Goes through screen coordinates, so it also works for windows that are not direct children
    // of the top window.
    CRect placeInTop(const CWnd& window) const
    {
        CRect rect = windowRect(window);
        top.ScreenToClient(&rect);
        return rect;
    }

    // The parent is declared before its children and is therefore destroyed after them.
    SizedWindow top;
    SizedWindow child;
    CWnd grandchild;
    CWnd second;
};

// A caption adds 26 pixels above the client area and a border of 3 around
// it, whether the window is shown or not.
TEST_F(GeometryTest, TheOuterRectangleAddsAFixedFrameToTheClientArea)
{
    // Hidden comes first, which is also the state the fixture leaves the top window in.
    for (bool shown : { false, true }) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        top.ShowWindow(shown ? SW_SHOW : SW_HIDE);
        winsys::test::processEvents();
        EXPECT_EQ(windowRect(top), CRect(100, 80, 700, 480));
        // Width loses 3 on both sides, 600 - 6 = 594; height loses 26 above and 3 below, 400 - 29
        // = 371.
        EXPECT_EQ(clientRect(top), CRect(0, 0, 594, 371));
        CPoint origin(0, 0);
        top.ClientToScreen(&origin);
        EXPECT_EQ(origin, CPoint(103, 106));
    }
}

TEST_F(GeometryTest, TheFrameFollowsTheStyle)
{
    struct FrameCase {
        DWORD style;
        CRect client;
    };
    // The outer rectangle is 200 by 100 in each case. A caption leaves 200 - 6 by 100 - 29, a
    // thick frame 200 - 6 by 100 - 6, a thin border 200 - 2 by 100 - 2, and a bare popup all of
    // it.
    const std::vector<FrameCase> cases = {
        { WS_POPUP | WS_CAPTION, { 0, 0, 194, 71 } },
        { WS_POPUP | WS_THICKFRAME, { 0, 0, 194, 94 } },
        { WS_POPUP | WS_BORDER, { 0, 0, 198, 98 } },
        { WS_POPUP, { 0, 0, 200, 100 } },
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.style);
        // Lives for one pass only, so each style is tested on a window created with it.
        CWnd window;
        ASSERT_TRUE(window.CreateEx(0, "CoreGeometryWindow", "", c.style, CRect(10, 10, 210, 110), nullptr, 0));
        EXPECT_EQ(windowRect(window), CRect(10, 10, 210, 110));
        EXPECT_EQ(clientRect(window), c.client);
    }
}

TEST_F(GeometryTest, ChildrenLiveInTheirParentsClientCoordinates)
{
    // 103 + 10 and 106 + 20, where (103, 106) is the screen position of the parent's client area.
    EXPECT_EQ(windowRect(child), CRect(113, 126, 213, 146));
    EXPECT_EQ(clientRect(child), CRect(0, 0, 100, 20));
    EXPECT_EQ(placeInTop(child), CRect(10, 20, 110, 40));
    EXPECT_EQ(windowRect(grandchild), CRect(114, 128, 124, 138));
    EXPECT_EQ(::GetParent(grandchild.m_hWnd), child.m_hWnd);
    // The parent comes back as the fixture's own object, not as another wrapper for its handle.
    EXPECT_EQ(grandchild.GetParent(), &child);
}

struct PositionCase {
    const char* name;
    UINT flags;
    CRect topRect;
    CRect childRect;
};

TEST_F(GeometryTest, SetWindowPosKeepsWhatItsFlagsSay)
{
    // Where a flag keeps the position, the right and bottom edges still move: the child at (10,
    // 20) sized to 300 by 200 ends at (310, 220). Where it keeps the size, the child of 100 by 20
    // moved to (50, 60) ends at (150, 80).
    const std::vector<PositionCase> cases = {
        { "move and size", SWP_NOZORDER, { 50, 60, 350, 260 }, { 50, 60, 350, 260 } },
        { "size only", SWP_NOZORDER | SWP_NOMOVE, { 100, 80, 400, 280 }, { 10, 20, 310, 220 } },
        { "move only", SWP_NOZORDER | SWP_NOSIZE, { 50, 60, 650, 460 }, { 50, 60, 150, 80 } },
        { "neither", SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE, { 100, 80, 700, 480 }, { 10, 20, 110, 40 } },
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts both windows back to the fixture's rectangles. Without this, "size only" would
        // start at (50, 60), where the first case moved them, and not at (100, 80).
        top.SetWindowPos(nullptr, 100, 80, 600, 400, SWP_NOZORDER);
        child.SetWindowPos(nullptr, 10, 20, 100, 20, SWP_NOZORDER);
        EXPECT_TRUE(top.SetWindowPos(nullptr, 50, 60, 300, 200, c.flags));
        EXPECT_TRUE(child.SetWindowPos(nullptr, 50, 60, 300, 200, c.flags));
        EXPECT_EQ(windowRect(top), c.topRect);
        // Measured against the top window's client area, so the top window's own move does not
        // show up here.
        EXPECT_EQ(placeInTop(child), c.childRect);
    }
}

TEST_F(GeometryTest, MoveWindowPlacesTheOuterRectangle)
{
    child.MoveWindow(CRect(5, 6, 55, 36));
    EXPECT_EQ(placeInTop(child), CRect(5, 6, 55, 36));
    top.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(windowRect(top), CRect(0, 0, 300, 200));
    // MoveWindow sets the outer size; the frame takes 6 from the width and 29 from the height.
    EXPECT_EQ(clientRect(top), CRect(0, 0, 294, 171));
}

// The parent's size handler runs inside the resize, so what it does to its
// children is done when SetWindowPos returns, shown or hidden; the event
// loop brings no second message for the same size.
TEST_F(GeometryTest, TheSizeHandlerRunsInsideTheResize)
{
    for (bool shown : { false, true }) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        top.ShowWindow(shown ? SW_SHOW : SW_HIDE);
        winsys::test::processEvents();
        // Forgets creation, showing and the previous pass, leaving only the resize to be counted.
        top.sizes.clear();
        std::vector<CRect> clientsSeen;
        top.onSize = [&](SizedWindow& w) {
            clientsSeen.push_back(clientRect(w));
            // Resizes a sibling-level child from within the message; its new place is checked
            // after SetWindowPos returns, before events are processed again.
            second.MoveWindow(CRect(0, 0, clientRect(w).Width(), 10));
        };
        // The second pass asks for 10 more in height. The window still has the first pass's size,
        // and asking for the same one again would bring no size message.
        top.SetWindowPos(nullptr, 0, 0, 600, 450 + (shown ? 10 : 0), SWP_NOZORDER | SWP_NOMOVE);
        const CSize expected(594, 421 + (shown ? 10 : 0));
        // Compares the whole list, so a duplicate message fails as surely as a wrong size.
        ASSERT_EQ(top.sizes, std::vector<CSize> { expected });
        EXPECT_EQ(clientsSeen, std::vector<CRect> { CRect(CPoint(0, 0), expected) });
        EXPECT_EQ(placeInTop(second), CRect(0, 0, 594, 10));
        winsys::test::processEvents();
        EXPECT_EQ(top.sizes.size(), 1u);
        // The callback holds a reference to this pass's clientsSeen. It is removed before that
        // vector dies, as the next pass shows the window again and could otherwise call it.
        top.onSize = nullptr;
    }
}

TEST_F(GeometryTest, ANewWindowGetsItsSizeAtOnce)
{
    SizedWindow window;
    ASSERT_TRUE(window.Create("CoreGeometryWindow", "", WS_CHILD, CRect(0, 0, 30, 40), &top, 9));
    // The message arrives during Create, even though the window is not visible.
    EXPECT_EQ(window.sizes, std::vector<CSize> { CSize(30, 40) });
    window.MoveWindow(CRect(5, 5, 35, 45));
    // Position changed, size did not: 35 - 5 = 30 and 45 - 5 = 40, so the count stays at one.
    EXPECT_EQ(window.sizes.size(), 1u);
}

BOOL CALLBACK collect(HWND window, LPARAM list)
{
    // The LPARAM carries the address of the caller's vector, which must be a std::vector<int> that
    // lives through the enumeration.
    auto* ids = reinterpret_cast<std::vector<int>*>(list);
    ids->push_back(::GetDlgCtrlID(window));
    // True asks for the next window; the cap only matters if the walk returns more than the three
    // expected.
    return ids->size() < 10;
}

BOOL CALLBACK stopAtTwo(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<int>*>(list)->push_back(::GetDlgCtrlID(window));
    // Stops at the grandchild, so the window with id 3 must not appear.
    return ::GetDlgCtrlID(window) != 2;
}

TEST_F(GeometryTest, EnumChildWindowsVisitsEveryDescendantInOrder)
{
    std::vector<int> ids;
    EXPECT_TRUE(EnumChildWindows(top.m_hWnd, &collect, reinterpret_cast<LPARAM>(&ids)));
    // Depth first: child 1, its own child 2, then the second child 3.
    EXPECT_EQ(ids, (std::vector<int> { 1, 2, 3 }));
    ids.clear();
    EnumChildWindows(top.m_hWnd, &stopAtTwo, reinterpret_cast<LPARAM>(&ids));
    EXPECT_EQ(ids, (std::vector<int> { 1, 2 }));
    ids.clear();
    // A window without descendants gives no callbacks at all, not even one for itself.
    EnumChildWindows(grandchild.m_hWnd, &collect, reinterpret_cast<LPARAM>(&ids));
    EXPECT_TRUE(ids.empty());
}

}

// Window classes are registered by name; a window object creates a child of
// a registered class inside a dialog and gets its WM_SIZE, WM_PAINT and
// WM_ERASEBKGND through its map; the default erase uses the class's brush.

#include "CoreTestKit.h"

#include <winsys/CBitmap.h>
#include <winsys/CBrush.h>
#include <winsys/CException.h>
#include <winsys/CPaintDC.h>
#include <winsys/FaultInjection.h>
#include <winsys/SysColors.h>


namespace {

// Differs from white and from the button face colour, so a single pixel tells who painted it.
constexpr COLORREF kRed = RGB(220, 20, 30);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The colour that the window shows at point, in its client coordinates.
COLORREF shownAt(const CWnd& window, CPoint point)
{
    CBitmap shot;
    // The grabbed bitmap's handle passes to shot, which frees it at the end of the function.
    shot.Attach(winsys::test::grabWindow(window.m_hWnd));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&shot);
    const COLORREF colour = dc.GetPixel(point);
    // The old bitmap goes back before dc and shot are destroyed, since a bitmap should not be
    // deleted while a device context has it selected.
    dc.SelectObject(old);
    return colour;
}

TEST(WindowClass, RegistersOncePerName)
{
    WNDCLASS info;
    info.lpfnWndProc = ::DefWindowProc;
    info.hCursor = LoadCursor(nullptr, IDC_ARROW);
    info.lpszClassName = "CoreRegistered";
    EXPECT_FALSE(GetClassInfo(AfxGetInstanceHandle(), "CoreRegistered", nullptr));
    EXPECT_TRUE(RegisterClass(&info));
    // RegisterClass refuses a name that is taken, while AfxRegisterClass counts a class that is
    // already registered as success.
    EXPECT_FALSE(RegisterClass(&info));
    EXPECT_TRUE(AfxRegisterClass(&info));

    WNDCLASS found;
    // The lookup ignores case and returns the name as it was registered.
    EXPECT_TRUE(GetClassInfo(AfxGetInstanceHandle(), "coreregistered", &found));
    EXPECT_STREQ(found.lpszClassName, "CoreRegistered");
    EXPECT_EQ(found.hCursor, LoadCursor(nullptr, IDC_ARROW));
    EXPECT_NE(found.hCursor, nullptr);

    WNDCLASS unnamed;
    EXPECT_FALSE(AfxRegisterClass(&unnamed));
}

TEST(WindowClass, AFailedRegistrationIsReported)
{
    WNDCLASS info;
    info.lpfnWndProc = ::DefWindowProc;
    info.lpszClassName = "CoreRefused";
    winsys::test::setClassRegistrationFails(true);
    const BOOL registered = AfxRegisterClass(&info);
    // The switch is turned off before anything is checked, so the failure cannot spread to later
    // registrations; the result waits in a local.
    winsys::test::setClassRegistrationFails(false);
    EXPECT_FALSE(registered);
    EXPECT_FALSE(GetClassInfo(AfxGetInstanceHandle(), "CoreRefused", nullptr));
    try {
        AfxThrowResourceException();
    } catch (CResourceException* e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
        // The exception is caught by pointer, so the handler has to release it.
        e->Delete();
    }
}

// A child window that paints itself red, or leaves its paint to the default.
class PaintedChild : public CWnd {
public:
    std::vector<CSize> sizes;
    int paints = 0;
    int erases = 0;
    bool paintRed = true;
    // TRUE makes the erase handler claim the work without drawing; FALSE passes the message to the
    // base class, which uses the class brush.
    BOOL eraseResult = TRUE;
    HDC eraseDc = nullptr;
    HDC paintDc = nullptr;

protected:
    void OnPaint()
    {
        ++paints;
        // Constructing the paint DC sends WM_ERASEBKGND, so OnEraseBkgnd has run and set eraseDc
        // before paintDc is stored.
        CPaintDC dc(this);
        paintDc = dc.GetSafeHdc();
        if (paintRed) {
            CRect client;
            GetClientRect(&client);
            dc.FillSolidRect(&client, kRed);
        }
    }
    BOOL OnEraseBkgnd(CDC* dc)
    {
        ++erases;
        eraseDc = dc ? dc->GetSafeHdc() : nullptr;
        return eraseResult ? TRUE : CWnd::OnEraseBkgnd(dc);
    }
    void OnSize(UINT type, int cx, int cy)
    {
        CWnd::OnSize(type, cx, cy);
        sizes.push_back({ cx, cy });
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedChild, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

class ClassWindowTest : public testing::Test {
protected:
    ClassWindowTest()
    {
        // The constructor runs for each test, but these statics are set up once, so each class
        // name is registered once per process. The brush is static too, because the class goes on
        // using its handle.
        static CBrush white(kWhite);
        static const char* const painted = coretest::plainClass("CoreClassWindow");
        static const char* const brushed = coretest::plainClass("CoreBrushedWindow", static_cast<HBRUSH>(white));
        paintedClass = painted;
        brushedClass = brushed;
        EXPECT_TRUE(dialog.Create(coretest::kRadioDialogId));
        dialog.ShowWindow(SW_SHOW);
    }

    CDialog dialog { coretest::kRadioDialogId };
    const char* paintedClass;
    const char* brushedClass;
    const CRect place { 100, 120, 160, 150 };
    // The middle of place, in the dialog's client coordinates: (100 + 160) / 2 is 130 and (120 +
    // 150) / 2 is 135.
    const CPoint inside { 130, 135 };
};

TEST_F(ClassWindowTest, AChildGetsItsSizeAndPaintThroughItsMap)
{
    PaintedChild child;
    ASSERT_TRUE(child.Create(paintedClass, "", WS_CHILD | WS_VISIBLE, place, &dialog, 65520));
    // Creation alone sends one WM_SIZE, with the extent of place: 160 - 100 by 150 - 120.
    EXPECT_EQ(child.sizes, std::vector<CSize> { CSize(60, 30) });
    EXPECT_EQ(dialog.GetDlgItem(65520), &child);

    EXPECT_EQ(shownAt(child, { 3, 3 }), kRed);
    EXPECT_GE(child.paints, 1);
    // Each paint brings exactly one erase, and both draw through the same device context.
    EXPECT_EQ(child.erases, child.paints);
    EXPECT_EQ(child.eraseDc, child.paintDc);
    // A grab of the dialog includes its children, so the child's red shows there as well.
    EXPECT_EQ(shownAt(dialog, inside), kRed);

    child.MoveWindow(CRect(0, 0, 80, 40));
    EXPECT_EQ(child.sizes.back(), CSize(80, 40));
}

struct EraseCase {
    const char* name;
    bool brushed;
    // Becomes the child's eraseResult, so TRUE means that the class brush is not used.
    BOOL handlerErases;
    bool white;
};

// A handler that returns TRUE keeps the class brush back; without a brush
// nothing erases, and the dialog shows through.
TEST_F(ClassWindowTest, TheDefaultEraseFillsWithTheClassBrush)
{
    const std::vector<EraseCase> cases = {
        { "brush, default erase", true, FALSE, true },
        { "brush, erase suppressed", true, TRUE, false },
        { "no brush", false, FALSE, false },
    };
    for (const EraseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new child for each case; it is destroyed at the end of the pass, which frees the id 7
        // for the next one.
        PaintedChild child;
        // With the red fill off, the pixel shows only what the erase left behind.
        child.paintRed = false;
        child.eraseResult = c.handlerErases;
        ASSERT_TRUE(child.Create(c.brushed ? brushedClass : paintedClass, "", WS_CHILD | WS_VISIBLE, place, &dialog, 7));
        const COLORREF shown = shownAt(child, { 3, 3 });
        EXPECT_GE(child.erases, 1);
        if (c.white)
            EXPECT_EQ(shown, kWhite);
        else
            EXPECT_EQ(shown, GetSysColor(COLOR_BTNFACE));
    }
}

TEST_F(ClassWindowTest, CreationFailsWithoutAClassOrAParent)
{
    CWnd window;
    EXPECT_FALSE(window.Create("CoreNoSuchClass", "", WS_CHILD, place, &dialog, 1));
    // The class is registered this time, but WS_CHILD needs a parent. Neither failure leaves a
    // handle in the object.
    EXPECT_FALSE(window.Create(paintedClass, "", WS_CHILD, place, nullptr, 1));
    EXPECT_EQ(window.m_hWnd, nullptr);
}

TEST_F(ClassWindowTest, APaintSurfaceOutsideThePaintDrawsNowhere)
{
    PaintedChild child;
    ASSERT_TRUE(child.Create(paintedClass, "", WS_CHILD | WS_VISIBLE, place, &dialog, 7));
    const int erases = child.erases;
    // Built outside WM_PAINT, the surface still has a handle, but no erase is sent for it, so the
    // count taken above stays the same.
    CPaintDC dc(&child);
    EXPECT_NE(dc.GetSafeHdc(), nullptr);
    dc.FillSolidRect(0, 0, 10, 10, kRed);
    EXPECT_EQ(child.erases, erases);
}

}

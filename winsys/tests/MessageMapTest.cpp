// Messages reach handlers through the message maps: single entries, command
// ranges with both ends included, the base class's map, the application for
// the main window's commands, and the default handling, which for a control
// is the control's own behaviour.

#include "CoreTestKit.h"

#include <winsys/CWinApp.h>

#include <QImage>
#include <QPixmap>

#include <set>
#include <string>

namespace {

using coretest::widgetOf;

// The handlers append to one log that DerivedTarget shares, so a test can read from it which map
// answered a message.
class BaseTarget : public CWnd {
public:
    std::vector<std::string> log;

protected:
    void OnBaseOnly() { log.push_back("base 200"); }
    void OnShared() { log.push_back("base 201"); }
    // Returns the sum of both parameters, so a swapped, lost or truncated value shows in the
    // result: 40 and 2 give 42.
    LRESULT OnUser(WPARAM wParam, LPARAM lParam)
    {
        log.push_back("user");
        return static_cast<LRESULT>(wParam) + lParam;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseTarget, CWnd)
    ON_COMMAND(200, &BaseTarget::OnBaseOnly)
    ON_COMMAND(201, &BaseTarget::OnShared)
    ON_MESSAGE(WM_USER + 1, &BaseTarget::OnUser)
END_MESSAGE_MAP()

class DerivedTarget : public BaseTarget {
protected:
    void OnDerivedShared() { log.push_back("derived 201"); }
    void OnRange(UINT id) { log.push_back("range " + std::to_string(id)); }

    DECLARE_MESSAGE_MAP()
};

// The second name links this map to the one searched next. 201 has an entry in both maps and is
// answered here; 200 has none here and goes on to BaseTarget.
BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
    ON_COMMAND(201, &DerivedTarget::OnDerivedShared)
    ON_COMMAND_RANGE(300, 305, &DerivedTarget::OnRange)
END_MESSAGE_MAP()

class MessageMapTest : public testing::Test {
protected:
    MessageMapTest()
    {
        target.CreateEx(0, coretest::plainClass("CoreMapTarget"), "target", WS_POPUP, CRect(10, 10, 110, 60), nullptr, 0);
    }

    // Sends one command and returns the handlers it reached. The log is cleared first, and
    // SendMessage returns only after the handlers have run, so the result belongs to this command
    // alone. MAKEWPARAM puts the id in the low word and the notification code in the high word.
    std::vector<std::string> command(WORD id, WORD code = 0)
    {
        target.log.clear();
        target.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), 0);
        return target.log;
    }

    DerivedTarget target;
};

TEST_F(MessageMapTest, CommandsFindTheFirstMatchingEntryFromTheDerivedMapUp)
{
    using Log = std::vector<std::string>;
    EXPECT_EQ(command(200), (Log { "base 200" }));
    EXPECT_EQ(command(201), (Log { "derived 201" }));
    EXPECT_EQ(command(202), Log {});
    // 299 and 306 lie just outside the range 300 to 305, so they catch an end that is off by one.
    EXPECT_EQ(command(299), Log {});
    EXPECT_EQ(command(300), (Log { "range 300" }));
    EXPECT_EQ(command(303), (Log { "range 303" }));
    EXPECT_EQ(command(305), (Log { "range 305" }));
    EXPECT_EQ(command(306), Log {});
    // A notification other than a click is no command.
    EXPECT_EQ(command(300, 5), Log {});
}

TEST_F(MessageMapTest, MessageHandlersGetTheParametersAndGiveTheResult)
{
    EXPECT_EQ(target.SendMessage(WM_USER + 1, 40, 2), 42);
    EXPECT_EQ(target.log, std::vector<std::string> { "user" });
    // No map has an entry for this message, so the result is the 0 of the default handling.
    EXPECT_EQ(target.SendMessage(WM_USER + 2, 40, 2), 0);
}

class HelpApp : public CWinApp {
public:
    HelpApp() : CWinApp("help test") { }
    int helps = 0;

protected:
    void OnHelpCommand() { ++helps; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpApp, CWinApp)
    ON_COMMAND(ID_HELP, &HelpApp::OnHelpCommand)
END_MESSAGE_MAP()

TEST_F(MessageMapTest, CommandsThatTheMainWindowLeavesGoToTheApplication)
{
    HelpApp app;
    target.SendMessage(WM_COMMAND, ID_HELP, 0);
    // The application exists but does not yet name target as its main window, so the command stops
    // at the target.
    EXPECT_EQ(app.helps, 0);
    app.m_pMainWnd = &target;
    target.SendMessage(WM_COMMAND, ID_HELP, 0);
    EXPECT_EQ(app.helps, 1);
    // The target's own map answers 200, and the application's count stays at 1.
    EXPECT_EQ(command(200), std::vector<std::string> { "base 200" });
    EXPECT_EQ(app.helps, 1);
}

TEST_F(MessageMapTest, AWindowWithoutObjectGetsTheDefaultHandling)
{
    CWnd child;
    ASSERT_TRUE(child.Create("STATIC", "x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 10), &target, 7));
    // Detach parts the window from its object without destroying it, so the WM_CLOSE below finds
    // no message map to go through.
    const HWND handle = child.Detach();
    // Closing a window that is not a dialog destroys it.
    ::SendMessage(handle, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(handle));
}

// A push button whose paint handler passes the message on, or keeps it back.
class PaintingButton : public CWnd {
public:
    bool passOn = true;
    int paints = 0;

protected:
    // Counts before it decides, so a paint that is kept back is counted too. Default() hands the
    // message being handled to the control's own painting.
    void OnPaint()
    {
        ++paints;
        if (passOn)
            Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintingButton, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

std::set<QRgb> colours(const QImage& image)
{
    // A set keeps each colour once, so its size tells a drawn control from a blank area.
    std::set<QRgb> result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result.insert(image.pixel(x, y));
    return result;
}

TEST_F(MessageMapTest, DefaultPaintsTheControlItselfAndAHandlerCanKeepItBack)
{
    CWnd plain;
    ASSERT_TRUE(plain.Create("BUTTON", "Press", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 5, 85, 35), &target, 8));
    PaintingButton button;
    // Detach comes first so that the handle belongs to one object at a time; from here on the
    // button's messages pass through PaintingButton's map.
    ASSERT_TRUE(button.SubclassWindow(plain.Detach()));

    // grab() renders the widget before it returns, so the paint count can be checked at once.
    const QImage painted = widgetOf(&button)->grab().toImage();
    EXPECT_EQ(button.paints, 1);
    EXPECT_GT(colours(painted).size(), 2u);

    button.passOn = false;
    const QImage keptBack = widgetOf(&button)->grab().toImage();
    EXPECT_EQ(button.paints, 2);
    // Nothing draws the button's frame or label now, so a single background colour is left.
    EXPECT_EQ(colours(keptBack).size(), 1u);
}

}

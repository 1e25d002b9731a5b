// Registering the control's window class by name.

#include <banner/CWndUtil.h>

#include <winsys/CException.h>
#include <winsys/FaultInjection.h>
#include <winsys/WindowClass.h>

#include <gtest/gtest.h>

namespace {

// Checks that registration through CWndUtil gives the class the expected attributes, that a
// repeated call succeeds without registering again, and that a refused registration throws. Both
// tests switch simulated registration failure on and must switch it off again before they end.
TEST(CWndUtilTest, RegistersTheClassOnce)
{
    CWndUtil util("CWndUtilTestClass");
    WNDCLASS info;
    // The name must be unknown at first; otherwise the call below would succeed without
    // registering anything, and the checks would read a class made elsewhere.
    ASSERT_FALSE(GetClassInfo(AfxGetInstanceHandle(), "CWndUtilTestClass", &info));
    EXPECT_TRUE(util.RegisterWndClass());
    ASSERT_TRUE(GetClassInfo(AfxGetInstanceHandle(), "CWndUtilTestClass", &info));
    EXPECT_EQ(info.style, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS);
    EXPECT_EQ(info.lpfnWndProc, &DefWindowProc);
    EXPECT_EQ(info.hCursor, LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(info.hIcon, nullptr);
    EXPECT_EQ(info.hbrBackground, nullptr);
    EXPECT_EQ(info.lpszMenuName, nullptr);
    EXPECT_EQ(info.cbClsExtra, 0);
    EXPECT_EQ(info.cbWndExtra, 0);
    EXPECT_EQ(info.hInstance, AfxGetInstanceHandle());
    EXPECT_STREQ(info.lpszClassName, "CWndUtilTestClass");

    // A class the program knows is not registered again, so a failing registration does not matter.
    winsys::test::setClassRegistrationFails(true);
    EXPECT_TRUE(util.RegisterWndClass());
    winsys::test::setClassRegistrationFails(false);
}

TEST(CWndUtilTest, FailedRegistrationThrowsTheResourceException)
{
    // A name of its own matters here: a class already registered would return true before reaching
    // the failing registration.
    CWndUtil util("CWndUtilTestRefused");
    winsys::test::setClassRegistrationFails(true);
    // The exception is thrown as a pointer, in the MFC manner, so the expected type is the pointer
    // type.
    EXPECT_THROW(util.RegisterWndClass(), CResourceException*);
    winsys::test::setClassRegistrationFails(false);
}

}

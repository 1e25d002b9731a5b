// Corvane_demo FILE reads the file as the dialog opens; a drop comes to the
// dialog once it has been shown and painted. Whatever address space the
// dialog takes on between the two is missing from a drop's reach under an
// address-space limit, so it must stay small: beyond the stacks of the
// threads that Qt starts to paint, a few megabytes.

#include "CCorvane_demoDlg.h"
#include "MemoryLimit.h"

#include <winsys/CGdiObject.h>
#include <winsys/TestInput.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <pthread.h>

namespace {

// A field of /proc/self/status, in the kilobytes it is given in.
long statusField(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string field;
    long value = 0;
    while (status >> field) {
        if (field == name + ":" && status >> value)
            return value;
    }
    return -1;
}

long stackKilobytes()
{
    pthread_attr_t attributes;
    std::size_t size = 0;
    if (pthread_getattr_default_np(&attributes) != 0)
        return 0;
    pthread_attr_getstacksize(&attributes, &size);
    pthread_attr_destroy(&attributes);
    return static_cast<long>(size >> 10);
}

TEST(IdleAddressSpace, AShownAndPaintedDialogKeepsTheRoomItOpenedWith)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the sanitizer's allocator reserves its own address space";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CCorvane_demoDlg dialog;
            dialog.Create(IDD_CORVANE_DEMO_DIALOG);
            const long opened = statusField("VmSize");
            const long threads = statusField("Threads");
            for (const int width : { 500, 900, 1400 }) {
                dialog.MoveWindow(0, 0, width, width * 3 / 4);
                DeleteObject(winsys::test::grabWindow(dialog.m_hWnd));
                winsys::test::processEvents();
            }
            const long stacks = (statusField("Threads") - threads) * stackKilobytes();
            const long grown = statusField("VmSize") - opened - stacks;
            std::fprintf(stderr, "grown by %ld kB beyond %ld kB of new stacks\n", grown, stacks);
            dialog.DestroyWindow();
            std::_Exit(grown < (16 << 10) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}

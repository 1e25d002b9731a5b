// Icons of windows: WM_SETICON sets the window's icon, WM_QUERYDRAGICON
// reaches its handler, and a static icon control shows its icon resource.

#include "CoreTestKit.h"

#include "gdi/QtAccess.h"

#include <winsys/CWinApp.h>
#include <winsys/Icons.h>

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QLabel>

namespace {

using coretest::widgetOf;

constexpr UINT kIconId = 9300;
constexpr UINT kAboutId = 9301;

QImage solid(QRgb colour)
{
    // qRgb gives an alpha of 255, so the image is opaque and a pixel read back later can be
    // compared with the same qRgb value.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// An about box: a static icon showing resource kIconId, and OK.
const winsys::DialogTemplateResource about(kAboutId, [] {
    winsys::DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog.cx = 235;
    dialog.cy = 55;
    dialog.caption = "About";
    dialog.items = {
        { .kind = winsys::DialogItemKind::StaticIcon, .x = 11, .y = 17, .cx = 20, .cy = 20, .iconId = kIconId },
        { .kind = winsys::DialogItemKind::DefPushButton, .id = IDOK, .text = "OK", .x = 178, .y = 7, .cx = 50, .cy = 16,
          .style = WS_GROUP | WS_TABSTOP },
    };
    return dialog;
}());

// Answers WM_QUERYDRAGICON through its message map with the icon it was given. It only keeps the
// handle; the test that made the icon destroys it.
class DragIconDialog : public CDialog {
public:
    explicit DragIconDialog(HICON icon) : CDialog(coretest::kRadioDialogId), m_icon(icon) { }

protected:
    HCURSOR OnQueryDragIcon() { return m_icon; }
    DECLARE_MESSAGE_MAP()

private:
    HICON m_icon;
};

BEGIN_MESSAGE_MAP(DragIconDialog, CDialog)
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

TEST(WindowIcon, SetIconSetsTheWindowIconAndGivesThePreviousOne)
{
    const HICON big = winsys::createIcon(solid(qRgb(200, 0, 0)));
    const HICON small = winsys::createIcon(solid(qRgb(0, 200, 0)));
    DragIconDialog dialog(big);
    ASSERT_TRUE(dialog.Create(coretest::kRadioDialogId));
    EXPECT_TRUE(widgetOf(&dialog)->windowIcon().isNull());

    // Each size has its own slot, and SetIcon gives back what that slot held: nothing for the
    // first big and the first small icon, then small when big takes its place.
    EXPECT_EQ(dialog.SetIcon(big, TRUE), nullptr);
    EXPECT_EQ(dialog.SetIcon(small, FALSE), nullptr);
    EXPECT_EQ(dialog.SetIcon(big, FALSE), small);
    EXPECT_EQ(dialog.GetIcon(TRUE), big);
    EXPECT_EQ(dialog.GetIcon(FALSE), big);
    // Both slots hold the red icon by now, so the pixel must be red whichever of them the widget
    // shows.
    const QImage shown = widgetOf(&dialog)->windowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(shown.pixel(16, 16), qRgb(200, 0, 0));

    EXPECT_EQ(reinterpret_cast<HICON>(dialog.SendMessage(WM_QUERYDRAGICON)), big);
    dialog.DestroyWindow();
    DestroyIcon(big);
    DestroyIcon(small);
}

TEST(WindowIcon, AStaticIconShowsItsResourceAtTheStandardSize)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The resource is registered as PNG bytes, before the dialog whose template names kIconId is
    // created.
    solid(qRgb(0, 0, 210)).save(&buffer, "PNG");
    RegisterIconResource(kIconId, png.constData(), static_cast<std::size_t>(png.size()));
    EXPECT_NE(CWinApp("icons").LoadIcon(kIconId), nullptr);

    CDialog dialog(kAboutId);
    ASSERT_TRUE(dialog.Create(kAboutId));
    QLabel* label = nullptr;
    // The icon is the template's only static item, so the loop simply takes the last label it
    // finds.
    for (QLabel* l : widgetOf(&dialog)->findChildren<QLabel*>())
        label = l;
    ASSERT_NE(label, nullptr);
    const QImage shown = label->pixmap().toImage();
    // The template gives the item 20 by 20, but the picture is expected at 32 by 32.
    EXPECT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(shown.pixel(16, 16), qRgb(0, 0, 210));
}

}

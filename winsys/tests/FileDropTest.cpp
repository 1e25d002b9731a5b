// Local files dropped from a file manager (text/uri-list) become
// WM_DROPFILES on the nearest enclosing window that accepts files, with the
// names as the file system's bytes.

#include "CoreTestKit.h"

#include "core/FileDrop.h"

#include <winsys/CEdit.h>
#include <winsys/DragDrop.h>

#include <QApplication>
#include <QByteArray>
#include <QDropEvent>
#include <QMimeData>
#include <QWindow>

#include <string>

namespace {

using Names = std::vector<std::string>;

// These tests drive file drops through real windows and check which object gets WM_DROPFILES and
// what its handle says. The fixture opens a dialog with an edit control bound to its own object;
// both handlers turn the drop handle into a Received at once, because the handle is dead after the
// message, and the tests compare those records. Plain drops go in through winsys::test::dropFiles,
// while dragAndDrop sends Qt drag events itself so that the accepted action can be seen too. The
// URI list parser is tested on its own, without a window.
struct Received {
    Names files;
    CPoint point;
    BOOL inClient = FALSE;
};

// Asks for the count with index 0xFFFFFFFF, then for each name twice: a null buffer gives the
// length without the terminator, and the second call fills a string of that length. The buffer
// size is size() + 1 because DragQueryFile also writes a NUL, which lands on the string's own
// terminator.
Received readDrop(HDROP drop)
{
    Received received;
    const UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::string name(DragQueryFile(drop, i, nullptr, 0), '\0');
        DragQueryFile(drop, i, name.data(), static_cast<UINT>(name.size() + 1));
        received.files.push_back(name);
    }
    received.inClient = DragQueryPoint(drop, &received.point);
    return received;
}

class DropDialog : public CDialog {
public:
    DropDialog() : CDialog(coretest::kRadioDialogId) { }
    std::vector<Received> drops;

protected:
    void OnDropFiles(HDROP drop)
    {
        drops.push_back(readDrop(drop));
        CDialog::OnDropFiles(drop);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DropDialog, CDialog)
    ON_WM_DROPFILES()
END_MESSAGE_MAP()

class DropEdit : public CEdit {
public:
    std::vector<Received> drops;
    // When false, the handler returns without DragFinish and leaves the release to the sender of
    // the message.
    bool finish = true;
    // Runs inside the handler before DragFinish, the last moment at which the handle still answers
    // queries.
    std::function<void(HDROP)> inspect;

protected:
    void OnDropFiles(HDROP drop)
    {
        drops.push_back(readDrop(drop));
        if (inspect)
            inspect(drop);
        if (finish) {
            DragFinish(drop);
            // A finished handle reports no files, so everything needed from it must be read before
            // this point.
            EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0), 0u);
        }
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DropEdit, CEdit)
    ON_WM_DROPFILES()
END_MESSAGE_MAP()

class FileDropTest : public testing::Test {
protected:
    FileDropTest()
    {
        EXPECT_TRUE(dialog.Create(coretest::kRadioDialogId));
        // Binds the dialog's existing control 1000 to the edit object, so that its messages reach
        // DropEdit's map. The dialog must have been created first. No test here calls
        // DragAcceptFiles(TRUE): they rely on both windows accepting files from creation.
        EXPECT_TRUE(edit.SubclassDlgItem(1000, &dialog));
        dialog.ShowWindow(SW_SHOW);
    }

    // The centre of a control, in the dialog's client coordinates.
    CPoint centreOf(int id) const
    {
        CRect rect;
        dialog.GetDlgItem(id)->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return rect.CenterPoint();
    }

    void drop(CPoint at, const Names& files) { winsys::test::dropFiles(dialog.m_hWnd, at, files); }

    DropDialog dialog;
    // Declared after dialog, so it is destroyed first, while the dialog object still exists.
    DropEdit edit;
};

TEST_F(FileDropTest, ADropOnTheEditControlReachesItsObject)
{
    const Names files = { "/tmp/first file.txt", "/tmp/second" };
    drop(centreOf(1000), files);
    ASSERT_EQ(edit.drops.size(), 1u);
    EXPECT_EQ(edit.drops[0].files, files);
    EXPECT_TRUE(edit.drops[0].inClient);
    CRect client;
    edit.GetClientRect(&client);
    // The drop was aimed in the dialog's coordinates but arrives in the edit control's own client
    // coordinates. The window's centre is also the client area's centre only while its border is
    // equally wide on opposite sides.
    EXPECT_EQ(edit.drops[0].point, client.CenterPoint());
    EXPECT_TRUE(dialog.drops.empty());
}

TEST_F(FileDropTest, ADropElsewhereReachesTheDialog)
{
    // Two other controls and a bare spot of the dialog. The dialog is the receiver each time, so
    // the point arrives as it was sent, in dialog coordinates.
    for (CPoint at : { centreOf(101), centreOf(IDOK), CPoint(250, 5) }) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        drop(at, { "/tmp/x" });
        ASSERT_FALSE(dialog.drops.empty());
        EXPECT_EQ(dialog.drops.back().files, Names { "/tmp/x" });
        EXPECT_EQ(dialog.drops.back().point, at);
    }
    EXPECT_EQ(dialog.drops.size(), 3u);
    EXPECT_TRUE(edit.drops.empty());
}

TEST_F(FileDropTest, AWindowThatStopsAcceptingFilesPassesTheDropOn)
{
    edit.DragAcceptFiles(FALSE);
    EXPECT_FALSE(edit.GetExStyle() & WS_EX_ACCEPTFILES);
    drop(centreOf(1000), { "/tmp/y" });
    EXPECT_TRUE(edit.drops.empty());
    EXPECT_EQ(dialog.drops.size(), 1u);
    dialog.DragAcceptFiles(FALSE);
    // With both windows refusing, nobody is left to take the drop, and the count stays at the 1
    // from the previous drop.
    drop(centreOf(1000), { "/tmp/z" });
    EXPECT_EQ(dialog.drops.size(), 1u);
}

// The name is the path's bytes, whatever they are; the drop is released
// after the message even when the handler does not finish it.
TEST_F(FileDropTest, NamesAreTheFileSystemsBytes)
{
    edit.finish = false;
    // 0xFF and 0xFE never occur in UTF-8, and % and # have a meaning in URIs; all must arrive
    // unchanged.
    const Names files = { "/tmp/\xFF\xFE odd%name#.txt", "/tmp/caf\xC3\xA9" };
    drop(centreOf(1000), files);
    ASSERT_EQ(edit.drops.size(), 1u);
    EXPECT_EQ(edit.drops[0].files, files);
}

TEST_F(FileDropTest, DragQueryFileCutsTheNameToTheBuffer)
{
    std::string cut;
    UINT copied = 0;
    UINT length = 0;
    // Starts at 1 so that the 0 expected below can only come from the call.
    UINT beyond = 1;
    edit.inspect = [&](HDROP drop) {
        // Five bytes hold four characters and the NUL: "/tmp/abcdef" is cut to "/tmp" and the
        // result is 4, while the null buffer query still gives the full 11. Index 1 is past the
        // single file and gives 0.
        char buffer[5] = {};
        copied = DragQueryFile(drop, 0, buffer, sizeof buffer);
        cut = buffer;
        length = DragQueryFile(drop, 0, nullptr, 0);
        beyond = DragQueryFile(drop, 1, buffer, sizeof buffer);
    };
    drop(centreOf(1000), { "/tmp/abcdef" });
    EXPECT_EQ(copied, 4u);
    EXPECT_EQ(cut, "/tmp");
    EXPECT_EQ(length, 11u);
    EXPECT_EQ(beyond, 0u);
}

// What a drag and its drop ended as, seen from the source.
struct DragOutcome {
    Qt::DropAction proposed = Qt::IgnoreAction;
    bool enterAccepted = false;
    Qt::DropAction enterAction = Qt::IgnoreAction;
    bool moveAccepted = false;
    Qt::DropAction moveAction = Qt::IgnoreAction;
    bool dropAccepted = false;
    Qt::DropAction dropAction = Qt::IgnoreAction;
};

// Drags a file over the window at point, moves it there and drops it, with
// the actions a source offers and the keys held, which choose the action
// that the drag proposes.
DragOutcome dragAndDrop(HWND window, CPoint point, Qt::DropActions offered, Qt::KeyboardModifiers keys)
{
    QWidget* top = coretest::widgetOf(window)->window();
    QWindow* native = top->windowHandle();
    // The events go to the top-level native window, so the point is taken from the target widget's
    // coordinates through global ones to that window's.
    const QPointF at = top->mapFromGlobal(coretest::widgetOf(window)->mapToGlobal(QPoint(point.x, point.y)));
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), "file:///tmp/moved.txt\r\n");
    DragOutcome outcome;
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, keys);
    outcome.proposed = enter.proposedAction();
    QApplication::sendEvent(native, &enter);
    outcome.enterAccepted = enter.isAccepted();
    outcome.enterAction = enter.dropAction();
    QDragMoveEvent move(at.toPoint(), offered, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(native, &move);
    outcome.moveAccepted = move.isAccepted();
    outcome.moveAction = move.dropAction();
    QDropEvent drop(at, offered, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(native, &drop);
    outcome.dropAccepted = drop.isAccepted();
    outcome.dropAction = drop.dropAction();
    return outcome;
}

struct OfferCase {
    const char* label;
    Qt::DropActions offered;
    Qt::KeyboardModifiers keys;
    Qt::DropAction proposed;
    // IgnoreAction for a drop that is refused.
    Qt::DropAction taken;
};

// The files stay where they are: a drop is taken as a copy, or as a link,
// whatever the source proposes, and one that offers neither is refused.
TEST_F(FileDropTest, ADropIsTakenAsACopyOrALinkAndNeverAsAMove)
{
    const OfferCase cases[] = {
        { "copy", Qt::CopyAction, Qt::NoModifier, Qt::CopyAction, Qt::CopyAction },
        { "copy or move, move proposed", Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier, Qt::MoveAction, Qt::CopyAction },
        { "all three, move proposed", Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::ShiftModifier, Qt::MoveAction, Qt::CopyAction },
        { "all three, link proposed", Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::ControlModifier | Qt::ShiftModifier, Qt::LinkAction, Qt::LinkAction },
        { "link or move, move proposed", Qt::LinkAction | Qt::MoveAction, Qt::ShiftModifier, Qt::MoveAction, Qt::LinkAction },
        { "move only", Qt::MoveAction, Qt::NoModifier, Qt::MoveAction, Qt::IgnoreAction },
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.label);
        edit.drops.clear();
        const DragOutcome outcome = dragAndDrop(edit.m_hWnd, CPoint(10, 10), c.offered, c.keys);
        // Checks the premise of the case: Qt derives the proposal from the offered actions and the
        // keys. Shift with copy and move offered must propose a move, or the copy expected below
        // would prove nothing.
        ASSERT_EQ(outcome.proposed, c.proposed);
        const bool taken = c.taken != Qt::IgnoreAction;
        EXPECT_EQ(outcome.enterAccepted, taken);
        EXPECT_EQ(outcome.moveAccepted, taken);
        EXPECT_EQ(outcome.dropAccepted, taken);
        if (taken) {
            EXPECT_EQ(outcome.enterAction, c.taken);
            EXPECT_EQ(outcome.moveAction, c.taken);
            EXPECT_EQ(outcome.dropAction, c.taken);
        }
        EXPECT_EQ(edit.drops.size(), taken ? 1u : 0u);
    }
    // The dialog accepts files as well, yet the move-only drop that the edit control refuses is
    // not handed on to it.
    EXPECT_TRUE(dialog.drops.empty());
}

struct UriCase {
    const char* list;
    Names files;
};

TEST(UriList, GivesTheLocalFilesDecoded)
{
    // Only an empty host, no host part or "localhost" counts as local; comments, blank lines and
    // other schemes are skipped. Escapes decode to raw bytes, so %FF becomes the single byte 0xFF.
    const std::vector<UriCase> cases = {
        { "file:///tmp/a%20b\r\nfile:///c\r\n", { "/tmp/a b", "/c" } },
        { "file:///only-lf\nfile:///second", { "/only-lf", "/second" } },
        { "# a comment\r\n\r\nfile:///kept\r\n", { "/kept" } },
        { "file://localhost/here", { "/here" } },
        { "file://elsewhere/there", {} },
        { "file:/short", { "/short" } },
        { "http://example.org/a\r\nsmb://server/share/b", {} },
        { "file:///%FFx", { "/\xFFx" } },
        // No file has a NUL in its name.
        { "file:///a%00b", {} },
        { "", {} },
    };
    for (const UriCase& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(winsys::localFilesOfUriList(QByteArray(c.list)), c.files);
    }
}

}

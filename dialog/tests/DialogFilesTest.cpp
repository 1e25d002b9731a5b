// Open and Save As through the desktop's file chooser, from the keys and
// from both menus: an opened file is read as a drop of it is, and a save
// writes the text shown byte for byte, or says why it could no

#include "DialogFixture.h"

#include <winsys/CMenu.h>
#include <winsys/ModalDialogs.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using winsys::test::Key;

std::string contents(const std::filesystem::path& file)
{
    std::error_code error;
    std::string bytes(std::filesystem::file_size(file, error), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return error ? std::string("(missing)") : bytes;
}

class DialogFilesTest : public MainDialogTest {
public:
    ~DialogFilesTest() override { winsys::test::closePopupMenu(); }

    // Runs command, which opens the chooser, and answers it with path, or
    // cancels it for an empty path.
    void choose(const std::string& path, const std::function<void()>& command)
    {
        bool answered = false;
        winsys::test::postTask([&] {
            answered = path.empty() ? winsys::test::cancelFileChooser() : winsys::test::answerFileChooser(path);
        });
        command();
        waitForConversion();
        EXPECT_TRUE(answered) << "no file chooser opened";
    }

    void pressCtrl(Key key) { winsys::test::pressKey(::GetFocus() ? ::GetFocus() : m_dialog.m_hWnd, key); }

    void chooseFromEditMenu(UINT id)
    {
        winsys::test::rightClick(item(IDC_TEXT_VIEW), { 30, 30 });
        winsys::test::chooseMenuEntry(winsys::test::openPopupMenu(), id);
    }
};

TEST_F(DialogFilesTest, OpenReadsTheChosenFileAsADropDoes)
{
    const struct {
        const char* name;
        std::function<void()> open;
    } ways[] = {
        { "Ctrl+O", [this] { pressCtrl(Key::CtrlO); } },
        { "the system menu", [this] { winsys::test::chooseSystemMenuEntry(m_dialog.m_hWnd, IDM_OPEN); } },
        { "the edit view's menu", [this] { chooseFromEditMenu(ID_FILE_OPEN); } },
    };
    int n = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string value = std::to_string(++n);
        choose(m_dir.write("open.txt", value + "0, FF"), [&] { way.open(); });
        EXPECT_EQ(shown(), std::to_string(n * 16) + "; 255");
        // Cancelling changes nothing.
        choose("", [&] { way.open(); });
        EXPECT_EQ(shown(), std::to_string(n * 16) + "; 255");
    }
}

TEST_F(DialogFilesTest, TheSystemMenuHasOpenAndSaveAsBeforeTheAboutEntry)
{
    CMenu* menu = m_dialog.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = menu->GetMenuItemCount();
    ASSERT_GE(count, 6);
    EXPECT_EQ(menu->GetMenuItemID(count - 4), IDM_OPEN);
    EXPECT_EQ(menu->GetMenuItemID(count - 3), IDM_SAVE_AS);
    EXPECT_EQ(menu->GetMenuItemID(count - 1), IDM_ABOUTBOX);
}

// Every byte the edit view shows reaches the file: the conversion, the
// original (up to its NUL, as it is shown) and what the user typed.
TEST_F(DialogFilesTest, SaveAsWritesTheTextShownByteForByte)
{
    const std::string original = std::string("ff\r\n\x01\xfe 10", 10);
    dropOnEditView(original + std::string(1, '\0') + "20");
    const auto target = m_dir.path() / "saved.txt";
    const struct {
        const char* name;
        std::function<void()> show;
        std::function<void()> save;
    } cases[] = {
        { "the conversion", [] {}, [this] { pressCtrl(Key::CtrlS); } },
        { "the original", [this] { click(IDC_SHOW_ORIGINAL); },
          [this] { winsys::test::chooseSystemMenuEntry(m_dialog.m_hWnd, IDM_SAVE_AS); } },
        { "typed text", [this] { winsys::test::typeText(item(IDC_TEXT_VIEW), "typed\xe9"); },
          [this] { chooseFromEditMenu(ID_FILE_SAVE_AS); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        const std::string before = shown();
        std::filesystem::remove(target);
        choose(target.string(), [&] { c.save(); });
        EXPECT_EQ(contents(target), before);
        EXPECT_EQ(shown(), before);
    }
    EXPECT_EQ(contents(target).substr(0, 6), "typed\xe9");
}

// A failed save says why in a message box and leaves the target and the
// text shown as they were, with no file of its own left behind. (The other
// failures are FileSaveTest's.)
TEST_F(DialogFilesTest, AFailedSaveSaysWhyAndChangesNothing)
{
    dropOnEditView("FF");
    const std::string target = m_dir.write("keptxt", "old");
    const std::string path = (m_dir.path() / "gone" / "keptxt").string();
    winsys::test::postTask([&] { winsys::test::answerFileChooser(path); });
    // The box opens once the chooser has closed and the save has failed.
    std::string text;
    bool boxed = false;
    bool finished = false;
    std::function<void()> answerBox = [&] {
        if (winsys::test::messageBoxIsOpen()) {
            text = winsys::test::messageBoxText();
            boxed = winsys::test::closeMessageBox();
        } else if (!finished) {
            winsys::test::postTask(answerBox);
        }
    };
    winsys::test::postTask(answerBox);
    pressCtrl(Key::CtrlS);
    finished = true;
    EXPECT_TRUE(boxed);
    EXPECT_NE(text.find("No such file or directory"), std::string::npos) << text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_EQ(shown(), "255");
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 2) << "a temporary file stayed";
}

}

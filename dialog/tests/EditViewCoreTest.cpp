#include "TempDir.h"

#include <dialog/EditViewCore.h>

#include <gtest/gtest.h>

namespace {

class EditViewCoreTest : public testing::Test {
protected:
    TempDir m_dir;
    EditViewCore m_core;
};

TEST_F(EditViewCoreTest, NothingLoadedConvertsToTheEmptyText)
{
    EXPECT_EQ(m_core.OriginalText(), "");
    EXPECT_EQ(m_core.ConvertedText(), "");
}

TEST_F(EditViewCoreTest, LoadedFileConvertsFromHexToDecAtFirst)
{
    m_core.LoadFile(m_dir.write("values.txt", "FA1E1FAC, FA1E1FAD"));
    EXPECT_EQ(m_core.ConvertedText(), "4196278188; 4196278189");
    EXPECT_EQ(m_core.OriginalText(), "FA1E1FAC, FA1E1FAD");
}

// The kept text is converted again for new kinds; the file is not read again.
TEST_F(EditViewCoreTest, NewKindsConvertTheKeptText)
{
    std::string name = m_dir.write("values.txt", "12, 255\n");
    m_core.LoadFile(name);
    m_dir.write("values.txt", "1");

    m_core.SetKinds(Dec, Hex);
    EXPECT_EQ(m_core.ConvertedText(), "0xc; 0xff");
    m_core.SetKinds(Oct, Bin);
    EXPECT_EQ(m_core.ConvertedText(), "00000000000000000000000000001010; 00000000000000000000000010101101");
    EXPECT_EQ(m_core.OriginalText(), "12, 255\n");
}

TEST_F(EditViewCoreTest, FileThatCannotBeReadForgetsThePreviousText)
{
    m_core.LoadFile(m_dir.write("values.txt", "FA1E1FAC"));
    m_core.LoadFile((m_dir.path() / "missing").string());
    EXPECT_EQ(m_core.OriginalText(), "");
    EXPECT_EQ(m_core.ConvertedText(), "");
}

}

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

struct KindsStep {
    RadixKind from;
    RadixKind to;
    const char* converted;
};

// A conversion reads the kept text in the source kind of the moment, after a
// change of the target kind alone as after a change of the source kind, and
// a new file is read afresh in the same kinds. The kept text stays the
// file's, wherever it is held.
TEST_F(EditViewCoreTest, EachConversionTakesTheKindsOfTheMoment)
{
    const KindsStep steps[] = {
        { Hex, Dec, "16; 17" },
        { Hex, Oct, "020; 021" },
        { Dec, Oct, "012; 013" },
        { Dec, Hex, "0xa; 0xb" },
        { Bin, Hex, "0x2; 0x3" },
        { Bin, Dec, "2; 3" },
        { Hex, Hex, "0x10; 0x11" },
        { Oct, Dec, "8; 9" },
    };
    m_core.LoadFile(m_dir.write("values.txt", "10, 11"));
    for (const KindsStep& step : steps) {
        SCOPED_TRACE(step.converted);
        m_core.SetKinds(step.from, step.to);
        EXPECT_EQ(m_core.ConvertedText(), step.converted);
        EXPECT_EQ(m_core.ConvertedText(), step.converted);
        EXPECT_EQ(m_core.OriginalText(), "10, 11");
    }
    m_core.LoadFile(m_dir.write("other.txt", "20"));
    EXPECT_EQ(m_core.ConvertedText(), "16");
}

TEST_F(EditViewCoreTest, FileThatCannotBeReadForgetsThePreviousText)
{
    m_core.LoadFile(m_dir.write("values.txt", "FA1E1FAC"));
    m_core.LoadFile((m_dir.path() / "missing").string());
    EXPECT_EQ(m_core.OriginalText(), "");
    EXPECT_EQ(m_core.ConvertedText(), "");
}

}

/*
 * Checks the bytes a TextFile leaves on disk and how it reports errors. UTF-8 text goes in, is
 * converted to Windows-1252 and waits in a buffer that is written out when it fills, at close or
 * in the destructor. The tests therefore close or destroy the file before reading it back.
 * Failures are provoked with a missing folder and with /dev/full.
 */
#include "shell/text/text_file.hpp"

#include "output_folder.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

using namespace shell;
using texttest::readBytes;

namespace {

class TextFileTest : public testing::Test {
protected:
    texttest::OutputFolder folder;
    // Built from folder, which must stay declared above it because members are initialized in that
    // order.
    std::string path = folder.file("out.txt");
};

TEST_F(TextFileTest, WritesWindows1252WithCrLf)
{
    TextFile file(path);
    file.writeLine("|0000|ação|");
    file.write("€");
    file.write("Ж");
    file.newLine();
    file.close();
    // The euro sign has a Windows-1252 byte, 80 hex; the Cyrillic letter has none, so it becomes
    // "?" and is the one replacement counted.
    EXPECT_EQ(readBytes(path), "|0000|a\xE7\xE3o|\r\n\x80?\r\n");
    EXPECT_EQ(file.replacedCharacters(), 1u);
}

TEST_F(TextFileTest, TruncatesAnExistingFile)
{
    std::ofstream(path) << "an older and longer content\n";
    TextFile file(path);
    file.writeLine("new");
    file.close();
    EXPECT_EQ(readBytes(path), "new\r\n");
}

TEST_F(TextFileTest, DestructorFlushes)
{
    {
        TextFile file(path);
        file.writeLine("kept");
    }
    EXPECT_EQ(readBytes(path), "kept\r\n");
}

// With a buffer smaller than the text, the text goes out in parts; no character may be cut
// between two parts.
TEST_F(TextFileTest, TextLongerThanTheBufferKeepsEveryCharacter)
{
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "ação€";
    text += "\U0001F600";
    const std::string expected = windows1252::toWindows1252(text) + "\r\n";
    // "ação€" takes 9 bytes in UTF-8, so the text is about 900 bytes against a buffer of 64.
    // Shifting it by 0 to 3 bytes moves the borders between parts through the characters of two to
    // four bytes. The emoji at the end must count as one replacement, not one per byte.
    for (std::size_t offset = 0; offset < 4; ++offset) {
        TextFile file(path, 64);
        file.write(std::string(offset, 'x'));
        file.writeLine(text);
        file.close();
        EXPECT_EQ(readBytes(path), std::string(offset, 'x') + expected) << "offset " << offset;
        EXPECT_EQ(file.replacedCharacters(), 1u);
    }
}

TEST_F(TextFileTest, CreateFailureNamesThePathAndTheSystemError)
{
    const std::string missing = folder.file("no-such-folder/out.txt");
    try {
        TextFile file(missing);
        FAIL() << "no error";
    } catch (const TextFileError& e) {
        EXPECT_EQ(e.path(), missing);
        EXPECT_EQ(e.errorNumber(), ENOENT);
        EXPECT_EQ(std::string(e.what()), "Cannot create file '" + missing + "': No such file or directory");
    }
}

TEST_F(TextFileTest, WriteAfterCloseRaises)
{
    TextFile file(path);
    file.close();
    // Closing twice is allowed; writing afterwards is not.
    file.close();
    EXPECT_THROW(file.writeLine("late"), TextFileError);
}

// /dev/full accepts the open and refuses every write with ENOSPC, as a full disk does.
TEST(TextFileOnFullDevice, CloseReportsTheFailedFlush)
{
    TextFile file("/dev/full");
    // The short line fits the buffer, so the device refuses it no earlier than at close.
    file.writeLine("line");
    try {
        file.close();
        FAIL() << "no error";
    } catch (const TextFileError& e) {
        EXPECT_EQ(e.path(), "/dev/full");
        EXPECT_EQ(e.errorNumber(), ENOSPC);
        EXPECT_NE(std::string(e.what()).find("/dev/full"), std::string::npos);
    }
    // The failed close still lets go of the file, and a second one does not report the error
    // again.
    EXPECT_FALSE(file.isOpen());
    EXPECT_NO_THROW(file.close());
}

TEST(TextFileOnFullDevice, FullBufferRaisesAtTheWriteAndEveryWriteAfter)
{
    TextFile file("/dev/full", 64);
    file.write(std::string(60, 'a'));
    // 60 and 10 characters exceed the 64 of the buffer, which forces a write to the device. The
    // error then sticks: even the single "c" below raises.
    EXPECT_THROW(file.write(std::string(10, 'b')), TextFileError);
    EXPECT_THROW(file.write("c"), TextFileError);
    // The failure was reported: closing only lets go of the file.
    EXPECT_NO_THROW(file.close());
}

TEST(TextFileOnFullDevice, DestructorNeverThrows)
{
    // The failed flush happens in the destructor, where an escaping exception would by default end
    // the program.
    EXPECT_NO_THROW({
        TextFile file("/dev/full");
        file.writeLine("lost");
    });
}

}

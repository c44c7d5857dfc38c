// A failed run leaves the path as it was: the earlier file back, nothing beside it; when the
// earlier file cannot go back (or the new one cannot be taken out) the run says so and where the
// earlier file waits. A withdrawn file takes the earlier one away only with a completed run.

#include "shell/text/output_file.hpp"

#include "tests/shell/text/output_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using shell::OutputFile;
using texttest::readBytes;

class OutputFileTest : public testing::Test {
protected:
    void earlier() { std::ofstream(path, std::ios::binary) << "earlier"; }
    // Puts a folder with a file in it where the new file stands: nothing can be renamed onto
    // it or remove it.
    void blockPath()
    {
        fs::remove(path);
        fs::create_directory(path);
        std::ofstream(path + "/inside") << "x";
    }
    void expectNothingBeside()
    {
        EXPECT_FALSE(fs::exists(OutputFile::partialPath(path)));
        EXPECT_FALSE(fs::exists(OutputFile::asidePath(path)));
    }

    texttest::OutputFolder folder;
    std::string path = folder.file("declaracao.txt");
};

TEST_F(OutputFileTest, FailedCommitPutsTheEarlierFileBackOrRemovesTheNewOne)
{
    for (bool withEarlier : {true, false}) {
        fs::remove(path);
        if (withEarlier)
            earlier();
        OutputFile file(path);
        file.file().writeLine("new");
        EXPECT_THROW(file.complete([] { throw std::runtime_error("stamp refused"); }), std::runtime_error);
        EXPECT_EQ(fs::exists(path), withEarlier);
        if (withEarlier)
            EXPECT_EQ(readBytes(path), "earlier");
        expectNothingBeside();
    }
}

// The earlier file waits aside and cannot go back, or the new file cannot be taken out: the
// run says so, with where the earlier file waits and the run's own error.
TEST_F(OutputFileTest, PathThatCannotBePutBackIsReportedWithTheEarlierFilesPlaceAndTheRunsError)
{
    for (bool withEarlier : {true, false}) {
        SCOPED_TRACE(withEarlier ? "earlier file" : "no earlier file");
        fs::remove_all(path);
        fs::remove_all(OutputFile::asidePath(path));
        if (withEarlier)
            earlier();
        OutputFile file(path);
        file.file().writeLine("new");
        try {
            file.complete([&] {
                blockPath();
                throw std::runtime_error("stamp refused");
            });
            ADD_FAILURE() << "no error";
        } catch (const shell::RestoreFailed& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("stamp refused"), std::string::npos) << text;
            if (withEarlier) {
                EXPECT_EQ(error.aside(), OutputFile::asidePath(path));
                EXPECT_EQ(readBytes(error.aside()), "earlier");
                EXPECT_NE(text.find(OutputFile::asidePath(path)), std::string::npos) << text;
            } else {
                EXPECT_TRUE(error.aside().empty());
            }
        }
    }
}

TEST_F(OutputFileTest, WithdrawnFileTakesTheEarlierOneAwayOnlyWhenTheRunCompletes)
{
    earlier();
    {
        OutputFile file(path);
        file.withdraw();
        EXPECT_THROW(file.complete([] { throw std::runtime_error("stamp refused"); }), std::runtime_error);
    }
    EXPECT_EQ(readBytes(path), "earlier");
    expectNothingBeside();

    OutputFile file(path);
    file.withdraw();
    file.complete();
    EXPECT_FALSE(fs::exists(path));
    expectNothingBeside();
}

}

#include "engine/platform/Files.h"
#include "support/TempDataFolder.h"

namespace vorn {
namespace {

class FilesTest : public testing::TempDataFolder {
protected:
    std::string PathOf(const std::string& name) const { return Root() + "/" + name; }
    std::string Read(const std::string& path) const { return Files::ReadAll(path).data; }
};

TEST_F(FilesTest, WriteReplacesTheWholeFileAndKeepsThePreviousAsBackup) {
    std::string path = PathOf("record");
    ASSERT_TRUE(Files::WriteAtomic(path, "a long first version"));
    EXPECT_FALSE(Files::Exists(Files::BackupPath(path)));
    ASSERT_TRUE(Files::WriteAtomic(path, "short"));
    EXPECT_EQ(Read(path), "short");
    EXPECT_EQ(Read(Files::BackupPath(path)), "a long first version");
    EXPECT_FALSE(Files::Exists(Files::TemporaryPath(path)));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    for (WriteStage stage : {WriteStage::Open, WriteStage::Write, WriteStage::Sync, WriteStage::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        std::string path = PathOf("record" + std::to_string(static_cast<int>(stage)));
        Files::FailWritesAt(WriteStage::None);
        ASSERT_TRUE(Files::WriteAtomic(path, "old content that must survive"));
        Files::FailWritesAt(stage);
        std::string error;
        EXPECT_FALSE(Files::WriteAtomic(path, "new content", &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(Read(path), "old content that must survive");
        EXPECT_FALSE(Files::Exists(Files::TemporaryPath(path)));
    }
}

TEST_F(FilesTest, AFailedFirstWriteCreatesNothing) {
    Files::FailWritesAt(WriteStage::Write);
    EXPECT_FALSE(Files::WriteAtomic(PathOf("new"), "data"));
    EXPECT_EQ(Files::List(Root()), std::vector<std::string>{});
}

TEST_F(FilesTest, InjectedFailureWaitsForTheGivenNumberOfWrites) {
    Files::FailWritesAt(WriteStage::Rename, 1);
    EXPECT_TRUE(Files::WriteAtomic(PathOf("a"), "1"));
    EXPECT_FALSE(Files::WriteAtomic(PathOf("b"), "2"));
    EXPECT_FALSE(Files::WriteAtomic(PathOf("c"), "3"));
    Restart();
    EXPECT_TRUE(Files::WriteAtomic(PathOf("c"), "3")) << "the fault went with its runtime";
}

TEST_F(FilesTest, ReadTellsMissingFromUnreadable) {
    EXPECT_TRUE(Files::ReadAll(PathOf("none")).Missing());
    ASSERT_TRUE(Files::MakeFolder(PathOf("folder")));
    ReadResult folder = Files::ReadAll(PathOf("folder"));
    EXPECT_EQ(folder.status, ReadResult::Status::Failed);
    EXPECT_FALSE(folder.error.empty());
}

TEST_F(FilesTest, DeleteOfAMissingFileIsANoOp) {
    EXPECT_TRUE(Files::Delete(PathOf("none")));
    ASSERT_TRUE(Files::WriteAtomic(PathOf("x"), "1"));
    EXPECT_TRUE(Files::Delete(PathOf("x")));
    EXPECT_FALSE(Files::Exists(PathOf("x")));
}

TEST_F(FilesTest, FoldersAreMadeWithParentsAndListedSorted) {
    ASSERT_TRUE(Files::MakeFolder(PathOf("a/b/c")));
    ASSERT_TRUE(Files::WriteAtomic(PathOf("a/b/zeta"), ""));
    ASSERT_TRUE(Files::WriteAtomic(PathOf("a/b/alpha"), ""));
    EXPECT_EQ(Files::List(PathOf("a/b")), (std::vector<std::string>{"alpha", "c", "zeta"}));
    EXPECT_TRUE(Files::List(PathOf("missing")).empty());
}

}  // namespace
}  // namespace vorn

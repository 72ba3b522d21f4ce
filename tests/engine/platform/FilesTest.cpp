/*
 * Tests the file layer that saves records. A write goes to a temporary file that is then renamed
 * over the target, with the previous content kept as a backup, so a failure at any tested stage
 * leaves the old file whole. FailWritesAt injects such failures and stays armed until it is reset
 * or the runtime is restarted. The remaining tests cover the cause given for a failure, reading,
 * listing and deleting, and paths occupied by links, pipes, devices or folders.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/platform/Files.h"
#include "support/TempDataFolder.h"

namespace vorn {
namespace {

class FilesTest : public testing::TempDataFolder {
protected:
    std::string PathOf(const std::string& name) const { return Root() + "/" + name; }
    // Drops the read status, so a comparison proves a successful read only when the expected
    // content is not empty.
    std::string Read(const std::string& path) const { return Files::ReadAll(path).data; }
};

TEST_F(FilesTest, WriteReplacesTheWholeFileAndKeepsThePreviousAsBackup) {
    std::string path = PathOf("record");
    ASSERT_TRUE(Files::WriteAtomic(path, "a long first version"));
    EXPECT_FALSE(Files::Exists(Files::BackupPath(path)));
    // The second text is shorter than the first. Writing over the file in place without cutting it
    // would leave a tail of the old text.
    ASSERT_TRUE(Files::WriteAtomic(path, "short"));
    EXPECT_EQ(Read(path), "short");
    EXPECT_EQ(Read(Files::BackupPath(path)), "a long first version");
    EXPECT_FALSE(Files::Exists(Files::TemporaryPath(path)));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    for (WriteStage stage : {WriteStage::Open, WriteStage::Write, WriteStage::Sync, WriteStage::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        // Each stage gets its own file, so one pass cannot lean on what another left behind.
        std::string path = PathOf("record" + std::to_string(static_cast<int>(stage)));
        // The pass before left its failure armed. Without this reset the old content could not be
        // written.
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
    // The empty list covers the temporary file as well as the target.
    EXPECT_EQ(Files::List(Root()), std::vector<std::string>{});
}

TEST_F(FilesTest, InjectedFailureWaitsForTheGivenNumberOfWrites) {
    // The number counts the writes let through first: with 1, the first succeeds and the second
    // fails. The third fails too, as the fault is not used up.
    Files::FailWritesAt(WriteStage::Rename, 1);
    EXPECT_TRUE(Files::WriteAtomic(PathOf("a"), "1"));
    EXPECT_FALSE(Files::WriteAtomic(PathOf("b"), "2"));
    EXPECT_FALSE(Files::WriteAtomic(PathOf("c"), "3"));
    Restart();
    EXPECT_TRUE(Files::WriteAtomic(PathOf("c"), "3")) << "the fault went with its runtime";
}

TEST(WriteCauseTest, EveryErrorNumberASaveMeetsHasItsKind) {
    struct Case {
        int err;
        WriteCause cause;
    };
    // Zero is no error. A full disk, a spent quota and a file that is too big share one kind, and
    // numbers without a kind of their own, such as EINVAL, become Other.
    for (Case c :
         {Case{0, WriteCause::None}, Case{ENOSPC, WriteCause::NoSpace}, Case{EDQUOT, WriteCause::NoSpace},
          Case{EFBIG, WriteCause::NoSpace}, Case{EACCES, WriteCause::Permission},
          Case{EPERM, WriteCause::Permission}, Case{EROFS, WriteCause::ReadOnly},
          Case{EISDIR, WriteCause::InTheWay}, Case{ENOTDIR, WriteCause::InTheWay},
          Case{EEXIST, WriteCause::InTheWay}, Case{ENOTEMPTY, WriteCause::InTheWay},
          Case{ELOOP, WriteCause::LinkRefused}, Case{EIO, WriteCause::Device},
          Case{EINVAL, WriteCause::Other}, Case{ENAMETOOLONG, WriteCause::Other}})
        EXPECT_EQ(WriteCauseOf(c.err), c.cause) << std::strerror(c.err);
}

TEST_F(FilesTest, AFailedWriteTellsItsCause) {
    WriteCause cause = WriteCause::None;
    std::string error;
    ASSERT_TRUE(Files::WriteAtomic(PathOf("plain"), "x"));
    // The path uses a regular file as if it were a folder, so the system refuses it without an
    // injected failure.
    EXPECT_FALSE(Files::WriteAtomic(PathOf("plain/inside"), "x", &error, &cause));
    EXPECT_EQ(cause, WriteCause::InTheWay) << error;
    EXPECT_FALSE(Files::MakeFolder(PathOf("plain/sub"), &error, &cause));
    EXPECT_EQ(cause, WriteCause::InTheWay) << error;
    Files::FailWritesAt(WriteStage::Write);
    EXPECT_FALSE(Files::WriteAtomic(PathOf("full"), "data", &error, &cause));
    // An injected failure at the write stage is reported as a full disk.
    EXPECT_EQ(cause, WriteCause::NoSpace) << error;
}

TEST_F(FilesTest, ReadTellsMissingFromUnreadable) {
    EXPECT_TRUE(Files::ReadAll(PathOf("none")).Missing());
    ASSERT_TRUE(Files::MakeFolder(PathOf("folder")));
    ReadResult folder = Files::ReadAll(PathOf("folder"));
    // The folder exists, so the result has to be Failed, not Missing; a caller could otherwise
    // take an unreadable record for one not yet saved.
    EXPECT_EQ(folder.status, ReadResult::Status::Failed);
    EXPECT_FALSE(folder.error.empty());
}

TEST_F(FilesTest, DeleteOfAMissingFileIsANoOp) {
    // The file being gone is the wanted outcome, so a missing one counts as success.
    EXPECT_TRUE(Files::Delete(PathOf("none")));
    ASSERT_TRUE(Files::WriteAtomic(PathOf("x"), "1"));
    EXPECT_TRUE(Files::Delete(PathOf("x")));
    EXPECT_FALSE(Files::Exists(PathOf("x")));
}

TEST_F(FilesTest, FoldersAreMadeWithParentsAndListedSorted) {
    ASSERT_TRUE(Files::MakeFolder(PathOf("a/b/c")));
    ASSERT_TRUE(Files::WriteAtomic(PathOf("a/b/zeta"), ""));
    ASSERT_TRUE(Files::WriteAtomic(PathOf("a/b/alpha"), ""));
    // Created as c, zeta, alpha and listed by name. Folders are included, and the entries come
    // without their path.
    EXPECT_EQ(Files::List(PathOf("a/b")), (std::vector<std::string>{"alpha", "c", "zeta"}));
    EXPECT_TRUE(Files::List(PathOf("missing")).empty());
}

class HostileFilesTest : public testing::TempDataFolder {
protected:
    std::string In(const std::string& name) const { return Root() + "/" + name; }
};

// Each entry could hurt a plain read: opening a pipe without a writer blocks, and /dev/zero has no
// end. Such paths must be refused with a reason and no data, and not be reported as missing.
TEST_F(HostileFilesTest, OnlyRegularFilesBelowTheLimitAreRead) {
    ASSERT_EQ(::mkfifo(In("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(In("folder"));
    std::filesystem::create_symlink("/dev/zero", In("zero"));
    {
        std::ofstream big(In("big"));
        // Seeking to the limit and writing one byte makes the file one byte too large without
        // filling it. The scope closes the stream, so the size is final before the read.
        big.seekp(Files::kMaxReadSize);
        big << 'x';
    }
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"pipe", "not a regular file"},
                 {"folder", "folder"},
                 {"zero", "not a regular file"},
                 {"big", "larger than"}};
    for (const auto& c : cases) {
        ReadResult read = Files::ReadAll(In(c.name));
        EXPECT_FALSE(read.Ok()) << c.name;
        EXPECT_FALSE(read.Missing()) << c.name;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
        EXPECT_TRUE(read.data.empty()) << c.name;
    }
}

TEST_F(HostileFilesTest, APlantedTemporaryLinkIsNotWrittenThrough) {
    std::string outside = In("outside.txt");
    ASSERT_TRUE(Files::WriteAtomic(outside, "untouched"));
    std::string record = In("record.dat");
    // The link waits at the path the next write uses for its temporary file. Opening it as it
    // stands would put the new data into the outside file.
    std::filesystem::create_symlink(outside, Files::TemporaryPath(record));
    ASSERT_TRUE(Files::WriteAtomic(record, "saved"));
    EXPECT_EQ(Files::ReadAll(outside).data, "untouched");
    EXPECT_EQ(Files::ReadAll(record).data, "saved");
    // Renaming the link itself into place would make the record a link, which this rules out.
    EXPECT_FALSE(std::filesystem::is_symlink(record));
}

TEST_F(HostileFilesTest, AFolderInPlaceOfARecordOrItsBackupIsSetAsideAndSavesGoOn) {
    for (const std::string& blocked : {std::string("record.dat"), Files::BackupPath("other.dat")}) {
        // Cuts the name after ".dat", so the backup's path leads back to its record while a plain
        // record name stays as it is.
        std::string record = In(blocked.substr(0, blocked.find(".dat") + 4));
        ASSERT_TRUE(Files::WriteAtomic(record, "first")) << blocked;
        // For the backup there is nothing to remove yet, as a first write makes none; remove then
        // just returns false.
        std::filesystem::remove(In(blocked));
        // The folder inside makes the obstacle non-empty, so it cannot be removed like a file or
        // an empty folder.
        std::filesystem::create_directories(In(blocked) + "/inside");
        // The first write has to move the obstacle aside; the second shows that saving goes on
        // normally afterwards.
        for (const char* data : {"second", "third"}) {
            std::string error;
            EXPECT_TRUE(Files::WriteAtomic(record, data, &error)) << blocked << ": " << error;
            EXPECT_EQ(Files::ReadAll(record).data, data) << blocked;
        }
        EXPECT_TRUE(std::filesystem::is_directory(In(blocked) + ".damaged/inside")) << "kept, not deleted";
    }
}

}  // namespace
}  // namespace vorn

/*
 * Reads, writes and manages files, reporting failures through return values, error texts and, for
 * some calls, a coarse cause. The central path is WriteAtomic: the data goes to a temporary file
 * and is flushed, the current file is kept as the backup, and a rename puts the new one in place.
 * A failure before that rename leaves the target's old content whole. Write faults can be injected
 * per runtime at each stage, and they pass through the same error handling as real ones.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

namespace fs = std::filesystem;

namespace vorn {

namespace {
struct WriteFault final : EngineModule {
    WriteStage stage = WriteStage::None;
    int writesLeft = 0;
};

// Without a runtime (tools) no fault is injected.
WriteFault* Fault() {
    return FindRuntimeState<WriteFault>();
}

bool FaultStrikes(WriteStage stage) {
    WriteFault* fault = Fault();
    // Once writesLeft reaches zero the fault strikes on every attempt, because failed writes do
    // not change the counter.
    return fault && fault->stage == stage && fault->writesLeft <= 0;
}

// Always returns false, so a caller can report and leave in one statement. The errno value comes
// in as an argument because cleanup calls may overwrite the global one.
bool Fail(std::string* error, const std::string& what, const std::string& path, int err,
          WriteCause* cause = nullptr) {
    if (error) *error = what + " " + path + ": " + std::strerror(err);
    if (cause) *cause = WriteCauseOf(err);
    return false;
}
bool Fail(std::string* error, const std::string& what, const std::string& path, const std::error_code& ec,
          WriteCause* cause = nullptr) {
    if (error) *error = what + " " + path + ": " + ec.message();
    if (cause)
        *cause = ec.category() == std::generic_category() || ec.category() == std::system_category()
                     ? WriteCauseOf(ec.value())
                     : WriteCause::Other;
    return false;
}

// On false, errno holds the reason, and callers must save it before closing the descriptor.
bool WriteAllBytes(int fd, std::string_view data) {
    size_t written = 0;
    // An injected write failure stops half-way, as a full disk would.
    size_t limit = FaultStrikes(WriteStage::Write) ? data.size() / 2 : data.size();
    while (written < limit) {
        ssize_t n = ::write(fd, data.data() + written, limit - written);
        if (n < 0) {
            // A signal arrived before anything was written, so the same piece is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept fewer bytes than asked: if 4 of 10 are taken, the next turn sends the 6
        // from offset 4.
        written += static_cast<size_t>(n);
    }
    // Reached only with an injected fault. For 10 bytes, 5 are really written before the disk is
    // reported full.
    if (limit < data.size()) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    // A bare file name has no parent part, and its folder is the working directory.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Failures are ignored here, since the new file is already in place and the save has
    // succeeded.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// What lies at `path` when it is there but is no regular file (a folder, a pipe, a device, a
// link), else null.
const char* OddEntry(const std::string& path) {
    struct stat st {};
    // lstat looks at a link itself rather than its target, so even a link to a regular file counts
    // as odd. If the lookup fails, null is returned and the later file operations meet the
    // problem.
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return nullptr;
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISLNK(st.st_mode)) return "a symbolic link";
    if (S_ISFIFO(st.st_mode)) return "a pipe";
    return "a special file";
}

// Something that is not a file standing where a save goes would make every later save fail; it
// is moved aside under a free name (not ours to delete) and the save goes on.
bool SetAsideOddEntry(const std::string& path, std::string* error, WriteCause* cause) {
    const char* odd = OddEntry(path);
    if (!odd) return true;
    std::string aside = path + ".damaged";
    // Tries ".damaged", then ".damaged2" up to ".damaged99". Only ENOENT proves a name free; any
    // other access error counts as taken, and the limit ends the loop if the error persists.
    for (int n = 2; ::access(aside.c_str(), F_OK) == 0 || errno != ENOENT; ++n) {
        if (n > 99)
            return Fail(error, std::string("cannot set aside ") + odd + " standing in place of", path, EEXIST,
                        cause);
        aside = path + ".damaged" + std::to_string(n);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        Fail(error, std::string("cannot set aside ") + odd + " standing in place of", path, errno, cause);
        // Unless the folder itself refuses the write, the entry is what stops the save.
        if (cause && *cause == WriteCause::Other) *cause = WriteCause::InTheWay;
        return false;
    }
    Log::Error(std::string(odd) + " stood in place of " + path + "; it was moved to " + aside);
    return true;
}

// The current file becomes the backup without ever leaving the target missing: a second name
// for it is made first and then moved over the old backup.
bool KeepBackup(const std::string& path, std::string* error, WriteCause* cause) {
    std::error_code ec;
    // A first save has nothing to back up, which counts as success.
    if (!fs::exists(path, ec)) return true;
    std::string backup = Files::BackupPath(path);
    if (!SetAsideOddEntry(backup, error, cause)) return false;
    std::string staging = backup + ".tmp";
    // A staging name left by an interrupted save would make the hard link fail with "exists".
    fs::remove(staging, ec);
    fs::create_hard_link(path, staging, ec);
    if (ec) {
        // Some file systems have no hard links; a full copy then serves as the backup, at the cost
        // of writing the data again.
        ec.clear();
        fs::copy_file(path, staging, fs::copy_options::overwrite_existing, ec);
        if (ec) return Fail(error, "cannot keep a backup of", path, ec, cause);
    }
    // The rename replaces the old backup in one step, so a failure up to here leaves that backup
    // as it was.
    fs::rename(staging, backup, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(staging, ignored);
        return Fail(error, "cannot keep a backup of", path, ec, cause);
    }
    return true;
}
}  // namespace

// Sorts errno values into the few causes a caller can act on. Unlisted ones become Other, which
// SetAsideOddEntry relies on: an EBUSY from its rename is Other here and is then reported as
// InTheWay.
WriteCause WriteCauseOf(int err) {
    switch (err) {
        case 0:
            return WriteCause::None;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return WriteCause::NoSpace;
        case EACCES:
        case EPERM:
            return WriteCause::Permission;
        case EROFS:
            return WriteCause::ReadOnly;
        case EISDIR:
        case ENOTDIR:
        case EEXIST:
        case ENOTEMPTY:
            return WriteCause::InTheWay;
        case ELOOP:
        case EMLINK:
            return WriteCause::LinkRefused;
        case EIO:
            return WriteCause::Device;
        default:
            return WriteCause::Other;
    }
}

ReadResult Files::ReadAll(const std::string& path) {
    ReadResult result;
    // Not blocking, so a pipe planted in place of a file cannot hang the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is not treated as a failure: the result goes back untouched, with no
        // error text.
        if (errno == ENOENT) return result;
        result.status = ReadResult::Status::Failed;
        result.error = "cannot open " + path + ": " + std::strerror(errno);
        return result;
    }
    auto refuse = [&](const std::string& why) {
        ::close(fd);
        result.status = ReadResult::Status::Failed;
        result.error = "cannot read " + path + ": " + why;
        result.data.clear();
        return result;
    };
    struct stat st {};
    // Checks the opened descriptor, not the path, so the file examined is the one read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return refuse(S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file");
    if (st.st_size > kMaxReadSize) return refuse("larger than " + std::to_string(kMaxReadSize) + " bytes");
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = ReadResult::Status::Failed;
            result.error = "cannot read " + path + ": " + std::strerror(errno);
            result.data.clear();
            ::close(fd);
            return result;
        }
        // Appended before the size test, so the data can pass the limit by at most one buffer
        // before it is refused.
        result.data.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (result.data.size() > size_t(kMaxReadSize))
            return refuse("larger than " + std::to_string(kMaxReadSize) + " bytes");
    }
    ::close(fd);
    result.status = ReadResult::Status::Ok;
    return result;
}

bool Files::WriteAtomic(const std::string& path, std::string_view data, std::string* error,
                        WriteCause* cause) {
    std::string temporary = TemporaryPath(path);
    // Removes the temporary file and then reports. The errno is received by value, so the unlink
    // cannot disturb it.
    auto abandon = [&](const char* what, int err) {
        ::unlink(temporary.c_str());
        return Fail(error, what, path, err, cause);
    };

    if (!SetAsideOddEntry(path, error, cause)) return false;
    // A leftover temporary (or a link planted in its place) is removed, never written through:
    // the new one is created exclusively and a link is not followed.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return Fail(error, "cannot remove the old temporary file of", path, errno, cause);
    int fd = FaultStrikes(WriteStage::Open)
                 ? (errno = EACCES, -1)
                 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return abandon("cannot create a temporary file for", errno);
    if (!WriteAllBytes(fd, data)) {
        int err = errno;
        ::close(fd);
        return abandon("cannot write", err);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the
    // target's name on an empty or partial file.
    if (FaultStrikes(WriteStage::Sync) || ::fsync(fd) != 0) {
        int err = FaultStrikes(WriteStage::Sync) ? EIO : errno;
        ::close(fd);
        return abandon("cannot flush", err);
    }
    if (::close(fd) != 0) return abandon("cannot close", errno);

    std::string backupError;
    // Done only after the new data is safely flushed, so a failed write does not disturb the
    // previous backup. KeepBackup has already filled in the cause and the message, so abandon is
    // not used.
    if (!KeepBackup(path, &backupError, cause)) {
        ::unlink(temporary.c_str());
        if (error) *error = backupError;
        return false;
    }
    if (FaultStrikes(WriteStage::Rename)) return abandon("cannot replace", EIO);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon("cannot replace", errno);
    SyncFolderOf(path);
    // Counts successful atomic writes only. With afterWrites 2 the counter goes 2, 1, 0, and the
    // third write fails.
    if (WriteFault* fault = Fault(); fault && fault->stage != WriteStage::None) --fault->writesLeft;
    return true;
}

// Truncates the target at once, with no temporary file, backup or flush, so a failure part-way
// leaves it shortened. An injected Write fault strikes here too, but these writes do not count
// towards it.
bool Files::WriteInPlace(const std::string& path, std::string_view data, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create", path, errno);
    if (!WriteAllBytes(fd, data)) {
        int err = errno;
        ::close(fd);
        return Fail(error, "cannot write", path, err);
    }
    if (::close(fd) != 0) return Fail(error, "cannot close", path, errno);
    return true;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Compares the files themselves rather than the spelling, so two hard links to one file match.
    // An error, such as a missing path, gives false.
    return fs::equivalent(a, b, ec) && !ec;
}

bool Files::Delete(const std::string& path, std::string* error) {
    std::error_code ec;
    // Removing a path that does not exist is no error, so it returns true.
    fs::remove(path, ec);
    if (ec) return Fail(error, "cannot delete", path, ec);
    return true;
}

bool Files::Move(const std::string& from, const std::string& to, std::string* error) {
    std::error_code ec;
    // An existing file at the destination is replaced. A rename cannot cross file systems, so such
    // a move fails instead of turning into a copy.
    fs::rename(from, to, ec);
    if (ec) return Fail(error, "cannot move", from, ec);
    return true;
}

bool Files::Copy(const std::string& from, const std::string& to, std::string* error) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return Fail(error, "cannot copy", from, ec);
    return true;
}

bool Files::MakeFolder(const std::string& path, std::string* error, WriteCause* cause) {
    std::error_code ec;
    // Missing parents are made as well, and a folder that already exists counts as success.
    fs::create_directories(path, ec);
    if (ec) return Fail(error, "cannot create the folder", path, ec, cause);
    return true;
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the walk quietly, so an unreadable or missing folder gives an empty list.
    // Names of subfolders are included.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The fault stays armed until this is called again; WriteStage::None turns it off.
void Files::FailWritesAt(WriteStage stage, int afterWrites) {
    WriteFault& fault = RuntimeState<WriteFault>("the injected write faults");
    fault.stage = stage;
    fault.writesLeft = afterWrites;
}

}  // namespace vorn

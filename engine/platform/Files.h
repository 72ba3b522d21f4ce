#pragma once
// Whole-file helpers for saves and settings. Writes are atomic: the data goes to a temporary
// file beside the target, is flushed to the disk and then renamed over the target, so a crash
// or a full disk leaves either the old file or the new one, never a mix. The previous version
// stays beside it as a backup (BackupPath).
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// Where an injected write failure strikes (tests only: CI runs as root, so a read-only folder
// does not make a write fail).
enum class WriteStage { None, Open, Write, Sync, Rename };

// What kind of fault made a write fail, for the player's message (the error text is for the log).
enum class WriteCause {
    None,
    NoSpace,      // the disk or the quota is full
    Permission,   // the folder or the file may not be written
    ReadOnly,     // the file system is mounted read-only
    InTheWay,     // a folder or other entry stands where the file goes and cannot be moved aside
    LinkRefused,  // a symbolic link stands where the file goes
    Device,       // the disk reported an error
    Other,
};
WriteCause WriteCauseOf(int err);

struct ReadResult {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string data;
    std::string error;  // for the log; names the file
    bool Ok() const { return status == Status::Ok; }
    bool Missing() const { return status == Status::Missing; }
};

class Files {
public:
    // Larger files are refused: nothing the game keeps comes near it.
    static constexpr long long kMaxReadSize = 64LL << 20;

    // Only regular files are read (a pipe, device or folder is refused, never waited on).
    static ReadResult ReadAll(const std::string& path);
    // Replaces the file's whole content; on failure the old file is left as it was and false is
    // returned with the reason in `error`.
    // `cause`, when given, gets the kind of the failure.
    static bool WriteAtomic(const std::string& path, std::string_view data, std::string* error = nullptr,
                            WriteCause* cause = nullptr);
    // Writes in place (for outputs such as a screenshot, which may go to a device); every
    // failure, also one reported only when the file is closed, is returned.
    static bool WriteInPlace(const std::string& path, std::string_view data, std::string* error = nullptr);
    static bool Exists(const std::string& path);
    // Both paths name one file (also true on a file system that ignores letter case).
    static bool SameFile(const std::string& a, const std::string& b);
    // Nothing to do when the file is missing; that counts as success.
    static bool Delete(const std::string& path, std::string* error = nullptr);
    static bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);
    static bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr);
    // Creates the folder and any missing parents.
    static bool MakeFolder(const std::string& path, std::string* error = nullptr,
                           WriteCause* cause = nullptr);
    // Names of the entries of a folder, sorted; empty when the folder is missing.
    static std::vector<std::string> List(const std::string& folder);

    static std::string BackupPath(const std::string& path) { return path + ".bak"; }
    static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }

    // Every write after the first `afterWrites` successful ones fails at `stage`, until the
    // next call or the end of the current runtime.
    static void FailWritesAt(WriteStage stage, int afterWrites = 0);
};

}  // namespace vorn

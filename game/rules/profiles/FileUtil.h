#pragma once
// Record files in the data folder. Every path is relative to the data folder. A development run
// reads and writes JSON, the shipped game the binary encoding; the two also keep their
// profiles in different folders, so a file is always read in the encoding it was written in.
// Writes are atomic and keep the previous file as a backup.
#include <optional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/rules/profiles/RecordEncoding.h"

namespace vorn::game {

template <class T>
struct LoadedRecord {
    std::optional<T> record;  // empty when the file is missing or cannot be read
    bool missing = false;     // no such file, which is not an error
    std::string error;        // why a file that exists could not be read; names the file
};

class FileUtil {
public:
    static RecordFormat CurrentFormat() {
        return Application::IsDevRun() ? RecordFormat::Json : RecordFormat::Binary;
    }
    static std::string FullPath(const std::string& path) { return DataFolder::Join(path); }

    template <class T>
    static bool Save(const T& record, const std::string& path, std::string* error = nullptr,
                     WriteCause* cause = nullptr) {
        return SaveAs(CurrentFormat(), record, path, error, cause);
    }
    template <class T>
    static bool SaveAsJson(const T& record, const std::string& path, std::string* error = nullptr) {
        return SaveAs(RecordFormat::Json, record, path, error, nullptr);
    }
    template <class T>
    static bool SaveAsBinary(const T& record, const std::string& path, std::string* error = nullptr) {
        return SaveAs(RecordFormat::Binary, record, path, error, nullptr);
    }

    template <class T>
    static LoadedRecord<T> Load(const std::string& path) {
        return LoadAs<T>(CurrentFormat(), path);
    }
    template <class T>
    static LoadedRecord<T> LoadJson(const std::string& path) {
        return LoadAs<T>(RecordFormat::Json, path);
    }
    template <class T>
    static LoadedRecord<T> LoadBinary(const std::string& path) {
        return LoadAs<T>(RecordFormat::Binary, path);
    }

    static bool Exist(const std::string& path) { return Files::Exists(FullPath(path)); }
    static bool Rename(const std::string& oldPath, const std::string& newPath) {
        return Files::Move(FullPath(oldPath), FullPath(newPath));
    }
    // Nothing happens when the file is missing.
    static bool Delete(const std::string& path, std::string* error = nullptr) {
        return Files::Delete(FullPath(path), error);
    }

private:
    template <class T>
    static bool SaveAs(RecordFormat format, const T& record, const std::string& path, std::string* error,
                       WriteCause* cause);
    template <class T>
    static LoadedRecord<T> LoadAs(RecordFormat format, const std::string& path);
};

template <class T>
bool FileUtil::SaveAs(RecordFormat format, const T& record, const std::string& path, std::string* error,
                      WriteCause* cause) {
    std::string bytes, why;
    std::string full = FullPath(path);
    WriteCause kind = WriteCause::None;
    bool ok = RecordEncoding::Encode(format, record, bytes, why);
    if (ok) {
        std::string folder = full.substr(0, full.rfind('/'));
        ok = Files::MakeFolder(folder, &why, &kind) && Files::WriteAtomic(full, bytes, &why, &kind);
    } else {
        why = full + ": " + why;
        kind = WriteCause::Other;
    }
    if (!ok && error) *error = why;
    if (!ok && cause) *cause = kind;
    return ok;
}

template <class T>
LoadedRecord<T> FileUtil::LoadAs(RecordFormat format, const std::string& path) {
    LoadedRecord<T> out;
    std::string full = FullPath(path);
    ReadResult file = Files::ReadAll(full);
    if (file.Missing()) {
        out.missing = true;
    } else if (!file.Ok()) {
        out.error = file.error;
    } else {
        T record;
        std::string why;
        if (RecordEncoding::Decode(format, file.data, record, why))
            out.record = std::move(record);
        else
            out.error = full + ": " + why;
    }
    return out;
}

}  // namespace vorn::game

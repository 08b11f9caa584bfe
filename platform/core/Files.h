// The client's home folder and its files. Names the client uses are relative
// to the home folder (a leading "./" or ".\" too), resolve case-insensitively
// with "\" and "/" alike; a new file keeps the caller's spelling.
#pragma once

#include <cstdio>
#include <string>

#include "platform/core/Types.h"

namespace platform {

void SetHomeFolder(const std::string& folder);
const std::string& HomeFolder();
// The host path of a client file name: the existing entry if one matches
// case-insensitively, else the caller's spelling under the deepest existing
// folder. Absolute host paths pass through unchanged.
std::string ResolvePath(const char* name);
// The host path of a client file name as spelled, asking nothing of the disk
// (absolute host paths pass through): the name memory files are held under.
std::string SpelledPath(const char* name);
// Largest configuration file the readers take (ini files, text tables,
// layouts); data files have a larger limit of their own.
constexpr long long kMaxConfigFileSize = 16LL << 20;
constexpr long long kMaxDataFileSize = 256LL << 20;

// One version of a file: a change to the file changes its stamp.
struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0, mtimeNs = 0, ctimeNs = 0;
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs;
    }
};

// fopen over the resolver, for regular files only: anything else (a folder,
// a named pipe, a device) is not opened, with a log line, and opening never
// waits. Writing modes create missing parent folders only when `makeFolders`
// is set.
FILE* OpenFile(const char* name, const char* mode, bool makeFolders = false);
// OpenFile for reading a configuration file: larger than kMaxConfigFileSize
// is refused too, with a log line.
FILE* OpenConfigFile(const char* name, const char* mode = "rb");
// True for an existing entry that is not a folder.
bool FileExists(const char* name);
// The whole of a regular file of at most `maxSize` bytes (a larger one is
// refused with a log line); `stamp`, when given, gets the version read.
bool ReadWholeFile(const char* name, std::string& bytes, long long maxSize = kMaxConfigFileSize,
                   FileStamp* stamp = nullptr);
// The stamp of an existing regular file; false for anything else.
bool GetFileStamp(const char* name, FileStamp& stamp);
bool WriteWholeFile(const char* name, const std::string& bytes);
// Creates every missing folder of `name` (a folder path).
bool MakeFolders(const char* name);
// Modification time, seconds since the epoch; 0 when missing.
long long FileModifiedTime(const char* name);

}  // namespace platform

BOOL CreateDirectoryA(const char* name, void* security);
BOOL DeleteFileA(const char* name);
BOOL MoveFileA(const char* from, const char* to);
// Windows attribute probe: INVALID_FILE_ATTRIBUTES when missing.
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
DWORD GetFileAttributesA(const char* name);
// The executable's own host path ("/" separators); cut and terminated when
// `size` is too small, returning `size` then, else the length.
DWORD GetModuleFileNameA(void* module, char* buf, DWORD size);

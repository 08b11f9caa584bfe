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
// fopen over the resolver; writing modes create missing parent folders only
// when `makeFolders` is set.
FILE* OpenFile(const char* name, const char* mode, bool makeFolders = false);
// True for an existing entry that is not a folder.
bool FileExists(const char* name);
bool ReadWholeFile(const char* name, std::string& bytes);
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

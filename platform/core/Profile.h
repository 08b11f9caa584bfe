// Private-profile (ini) functions with the original semantics: sections and
// keys match case-insensitively, the first match wins, the default answers a
// missing file, section or key; writing creates what is missing and keeps every
// other line byte for byte. Only regular files of at most kMaxConfigFileSize
// bytes are read (anything else is missing, with a log line); a file is parsed
// once per change and kept while its inode, size and times stay the same, and
// a write is seen by the next read.
#pragma once

#include <string>

#include "platform/core/Types.h"

// Copies the value (or default) into buf, bounded, DBCS-safe; returns its length.
DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* buf, DWORD size, const char* fileName);
// Leading decimal digits of the value ("640px" -> 640); the default when the
// key is missing or holds no number.
UINT GetPrivateProfileIntA(const char* section, const char* key, int defaultValue, const char* fileName);
// A null key deletes the section, a null value deletes the key.
BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* fileName);

namespace platform {

// Many writes to one file for the price of one: the file is read once, each
// write changes the text as WritePrivateProfileStringA would, and Commit
// stores the result once, byte for byte what the writes one at a time leave.
// A file that exists but cannot be read takes no writes (Commit is FALSE).
class ProfileWriter {
public:
    explicit ProfileWriter(const char* fileName);
    void Write(const char* section, const char* key, const char* value);
    void WriteInt(const char* section, const char* key, int value);
    BOOL Commit();

private:
    std::string m_strFile;
    std::string m_strText;
    bool m_bReadable = false;
    bool m_bChanged = false;
};

// Drops every parsed file (for measurements that start cold).
void ForgetProfileCache();
}  // namespace platform

// The registry, kept as a per-user ini file of our own: one section per key
// ("[HKEY_LOCAL_MACHINE\SOFTWARE\...]"), one "name=value" line per value,
// "@" for the default value, texts in UTF-8 (GBK in memory), numbers as
// "dword:xxxxxxxx". The file is "$XDG_CONFIG_HOME/varnel/registry.ini"
// (else "~/.config/varnel/registry.ini"); tests point it elsewhere.
#pragma once

#include <string>

#include "platform/core/Types.h"

struct HKEY__;
typedef HKEY__* HKEY;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002)))

typedef LONG LSTATUS;
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_MORE_DATA = 234;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;

constexpr DWORD KEY_QUERY_VALUE = 0x0001;
constexpr DWORD KEY_SET_VALUE = 0x0002;
constexpr DWORD KEY_READ = 0x20019;
constexpr DWORD KEY_WRITE = 0x20006;
constexpr DWORD KEY_ALL_ACCESS = 0xF003F;

// Opens an existing key; ERROR_FILE_NOT_FOUND when it is not there.
LSTATUS RegOpenKeyExA(HKEY hKey, const char* pszSubKey, DWORD dwOptions, DWORD samDesired, HKEY* phkResult);
// Opens the key, creating it (and its file) when missing.
LSTATUS RegCreateKeyExA(HKEY hKey, const char* pszSubKey, DWORD dwReserved, char* pszClass, DWORD dwOptions,
                        DWORD samDesired, void* pSecurity, HKEY* phkResult, DWORD* pdwDisposition);
// REG_SZ (the bytes up to the first NUL) and REG_DWORD (four bytes) are kept.
LSTATUS RegSetValueExA(HKEY hKey, const char* pszValueName, DWORD dwReserved, DWORD dwType, const BYTE* pData,
                       DWORD cbData);
// A text comes back with its terminator; ERROR_MORE_DATA (and the size
// needed) when the buffer is too small, the buffer then left untouched.
LSTATUS RegQueryValueExA(HKEY hKey, const char* pszValueName, DWORD* pdwReserved, DWORD* pdwType, BYTE* pData,
                         DWORD* pcbData);
LSTATUS RegCloseKey(HKEY hKey);

namespace platform {

// The registry file's host path; an empty path goes back to the default.
void SetRegistryFile(const std::string& path);
std::string RegistryFile();

}  // namespace platform

/*
 * Answers volume queries from a table of serial numbers by drive letter, with drive c falling back
 * to a number derived from the home folder's file system. The query, the setter and the reset
 * share that table under one mutex. Letters are lowercased on both sides, so "C:" and 'c' meet in
 * one entry.
 */
#include "platform/core/Volumes.h"

#include <cctype>
#include <map>
#include <mutex>
#include <sys/statvfs.h>

#include "platform/core/Files.h"
#include "platform/core/Gbk.h"

namespace {

std::mutex& VolumeLock() {
    static std::mutex s_lock;
    return s_lock;
}

std::map<char, DWORD>& VolumeSerials() {
    static std::map<char, DWORD> s_serials;
    return s_serials;
}

// The home folder's file system id, folded to 32 bits.
DWORD HomeVolumeSerial() {
    struct statvfs st{};
    if (statvfs(platform::HomeFolder().c_str(), &st) != 0) return 0;
    const unsigned long long id = st.f_fsid;
    // XOR folds the upper half into the lower: an id of 0x100000002 gives 3. A failed statvfs
    // gives 0, which the query below reads as a missing drive.
    return static_cast<DWORD>(id ^ (id >> 32));
}

}  // namespace

BOOL GetVolumeInformationA(const char* pszRootPathName, char* pszVolumeName, DWORD nVolumeNameSize,
                           DWORD* pdwSerialNumber, DWORD* pdwMaxComponentLength, DWORD* pdwFileSystemFlags,
                           char* pszFileSystemName, DWORD nFileSystemNameSize) {
    if (!pszRootPathName || !std::isalpha(static_cast<unsigned char>(pszRootPathName[0])) ||
        pszRootPathName[1] != ':')
        return FALSE;
    const char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(pszRootPathName[0])));
    DWORD serial = 0;
    {
        std::lock_guard<std::mutex> lock(VolumeLock());
        auto it = VolumeSerials().find(drive);
        // A stored entry wins even when it is 0, so setting c to 0 hides that drive instead of
        // falling back to the home folder.
        if (it != VolumeSerials().end())
            serial = it->second;
        else if (drive == 'c')
            serial = HomeVolumeSerial();
    }
    if (serial == 0) return FALSE;
    if (pdwSerialNumber) *pdwSerialNumber = serial;
    if (pdwMaxComponentLength) *pdwMaxComponentLength = 255;
    if (pdwFileSystemFlags) *pdwFileSystemFlags = 0;
    if (pszVolumeName && nVolumeNameSize) pszVolumeName[0] = '\0';
    if (pszFileSystemName && nFileSystemNameSize) platform::CopyGbk(pszFileSystemName, nFileSystemNameSize, "host");
    return TRUE;
}

namespace platform {

void SetVolumeSerial(char chDrive, DWORD dwSerial) {
    std::lock_guard<std::mutex> lock(VolumeLock());
    VolumeSerials()[static_cast<char>(std::tolower(static_cast<unsigned char>(chDrive)))] = dwSerial;
}

void ResetVolumesForTest() {
    std::lock_guard<std::mutex> lock(VolumeLock());
    VolumeSerials().clear();
}

}  // namespace platform

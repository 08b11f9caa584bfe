// Volume information. Drive roots ("c:\") are the machine's volumes of the
// original platform; here "c:\" is the file system the home folder lives on
// and no other drive exists, unless a test sets serial numbers of its own.
#pragma once

#include "platform/core/Types.h"

BOOL GetVolumeInformationA(const char* pszRootPathName, char* pszVolumeName, DWORD nVolumeNameSize,
                           DWORD* pdwSerialNumber, DWORD* pdwMaxComponentLength, DWORD* pdwFileSystemFlags,
                           char* pszFileSystemName, DWORD nFileSystemNameSize);

namespace platform {

// Serial numbers by drive letter from now on ('c' and 'd'); a serial of 0
// makes that drive missing. ResetVolumesForTest goes back to the system's.
void SetVolumeSerial(char chDrive, DWORD dwSerial);
void ResetVolumesForTest();

}  // namespace platform

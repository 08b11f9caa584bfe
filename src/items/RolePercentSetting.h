// The per-look action-speed percent table "ini/RolePercent.ini": [<look>]
// RolePercent, switched on by [Control] Enable.
#pragma once

#include "platform/core/Types.h"

class CMyIni;

class CRolePercentSetting {
public:
    CRolePercentSetting() = default;
    ~CRolePercentSetting();
    CRolePercentSetting(const CRolePercentSetting&) = delete;
    CRolePercentSetting& operator=(const CRolePercentSetting&) = delete;

    // Reads the switch and, when it is on, the whole file.
    void Load();
    // 0 unless switched on and read; else RolePercent of the section named by
    // the key's low 16 bits in decimal.
    int GetPercent(DWORD dwKey) const;
    // Writes RolePercent of the look's section and, when switched on, reads
    // the file again. TRUE.
    BOOL SetPercent(DWORD dwLook, int nPercent);
    BOOL IsEnabled() const { return m_bEnable; }

private:
    void Release();

    BOOL m_bEnable = FALSE;
    CMyIni* m_pIni = nullptr;
};

// Read at start-up, released at exit.
extern CRolePercentSetting g_objRolePercentSetting;

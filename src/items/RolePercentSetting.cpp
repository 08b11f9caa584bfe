/*
 * Holds the ini in memory while its switch is on. Load drops the old copy, reads the switch and
 * only then makes a new one. GetPercent answers from that copy, while SetPercent writes to the
 * file itself.
 */
#include "items/RolePercentSetting.h"

#include <cstdio>

#include "base/IniGet.h"
#include "base/MyIni.h"
#include "platform/core/Profile.h"

namespace {
const char kRolePercentFile[] = "ini/RolePercent.ini";

void LookSection(DWORD dwLook, char (&szSection)[16]) {
    // Only the low 16 bits name the section, so 0x10005 and 5 both give "5".
    std::snprintf(szSection, sizeof szSection, "%u", static_cast<unsigned>(dwLook & 0xFFFF));
}
}  // namespace

CRolePercentSetting g_objRolePercentSetting;

CRolePercentSetting::~CRolePercentSetting() { Release(); }

void CRolePercentSetting::Release() {
    delete m_pIni;
    m_pIni = nullptr;
}

void CRolePercentSetting::Load() {
    Release();
    int nEnable = 0;
    IniDataGet(kRolePercentFile, "Control", "Enable", &nEnable, FALSE);
    m_bEnable = nEnable != 0;
    if (m_bEnable) m_pIni = CreateMyIni(kRolePercentFile, false);
}

int CRolePercentSetting::GetPercent(DWORD dwKey) const {
    if (!m_bEnable || !m_pIni) return 0;
    char szSection[16];
    LookSection(dwKey, szSection);
    return m_pIni->GetData(szSection, "RolePercent");
}

BOOL CRolePercentSetting::SetPercent(DWORD dwLook, int nPercent) {
    char szSection[16];
    LookSection(dwLook, szSection);
    char szPercent[16];
    std::snprintf(szPercent, sizeof szPercent, "%d", nPercent);
    WritePrivateProfileStringA(szSection, "RolePercent", szPercent, kRolePercentFile);
    // The copy in memory does not see the write above, so it has to be read again.
    if (m_bEnable) Load();
    return TRUE;
}

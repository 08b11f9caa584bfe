#include "map/ChangeMapAni.h"

#include <cstdio>
#include <cstdlib>

#include "base/IniGet.h"
#include "base/PostCmd.h"
#include "platform/core/Clock.h"

namespace {

constexpr const char* kChangeMapTextIni = "ini/MapChangeText.ini";
constexpr DWORD kCmdChangeMapScreen = 3952;
constexpr int kChangeMapMaxLoadSeconds = 100;

std::string ChangeMapString(const char* pszSection, const char* pszKey) {
    char szValue[1024] = "";
    if (!IniStringGetEx(kChangeMapTextIni, pszSection, pszKey, szValue, sizeof szValue, FALSE)) return "";
    return szValue;
}

int ChangeMapNumber(const char* pszSection, const char* pszKey, int nDefault) {
    int nValue = nDefault;
    if (!IniDataGet(kChangeMapTextIni, pszSection, pszKey, &nValue, FALSE)) return nDefault;
    return nValue;
}

}  // namespace

int CChangeMapAni::LoadText(int idMap) {
    char szSection[16];
    std::snprintf(szSection, sizeof szSection, "%d", idMap);
    m_strText = ChangeMapString(szSection, "Text");
    const std::string strColor = ChangeMapString(szSection, "Color");
    m_dwTextColor = static_cast<DWORD>(std::strtoul(strColor.c_str(), nullptr, 16));
    m_strBarBgTitle = ChangeMapString(szSection, "LBGTitle");
    m_strBarMaskTitle = m_strBarBgTitle.empty() ? "" : ChangeMapString(szSection, "MskTitle");
    m_strAniTitle = ChangeMapString(szSection, "ChangeTitle");
    if (m_strAniTitle.empty()) m_strAniTitle = "ChangeMapAni";
    int nLoad = ChangeMapNumber(szSection, "LoadTime", 0);
    if (nLoad > kChangeMapMaxLoadSeconds) nLoad = kChangeMapMaxLoadSeconds;
    if (nLoad < 0) nLoad = 0;
    m_dwLoadTime = static_cast<DWORD>(nLoad) * 1000;
    m_bHShow = ChangeMapNumber(szSection, "HShow", 0) > 0;
    m_nShowX = ChangeMapNumber(szSection, "ShowX", 100);
    m_nShowY = ChangeMapNumber(szSection, "ShowY", 100);
    return 1;
}

int CChangeMapAni::Begin(BOOL bShow) {
    if (!bShow) {
        m_bRunning = FALSE;
        PostCmd(kCmdChangeMapScreen, 0);
        if (m_observer) m_observer(-1);
        return 1;
    }
    if (m_bRunning) return 1;
    m_bRunning = TRUE;
    m_nProgress = 0;
    m_dwBeginTime = timeGetTime();
    PostCmd(kCmdChangeMapScreen, 1);
    if (m_observer) m_observer(-2);
    return 1;
}

void CChangeMapAni::SetProgress(int nProgress) {
    m_nProgress = nProgress < 0 ? 0 : (nProgress > 100 ? 100 : nProgress);
    if (m_observer) m_observer(m_nProgress);
}

CChangeMapAni* GetChangeMapAni() {
    static CChangeMapAni s_objAni;
    return &s_objAni;
}

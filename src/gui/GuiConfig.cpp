/*
 * Places windows from ini sections and remembers which id each handle was laid out with.
 * ApplyWindowLayout fills that handle map, and the rest leans on it: section names take the
 * parent's id from it, and the later moves find their windows through it. A parent therefore has
 * to be laid out before its children, or their sections are looked up under parent 0. Reload has
 * to run before the layout calls, since they answer FALSE or do nothing until the layout file is
 * open.
 */
#include "gui/GuiConfig.h"

#include <cstdio>
#include <cstring>

#include "base/IniGet.h"
#include "base/MyIni.h"
#include "base/PostCmd.h"
#include "platform/core/Gbk.h"
#include "platform/core/Profile.h"
#include "platform/data/RoleData.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"
#include "shell/MyShellDlg.h"

CGuiConfig g_objGuiConfig;

namespace {

const char* const kGuiLayoutFile = "ini/GUI.ini";
const char* const kGuiSmallLayoutFile = "ini/GUI_800_600.ini";
const char* const kGuiAniGroupFile = "ini/AniGroup.ini";

// A window's rectangle in its parent's client pixels (screen pixels without one).
RECT GuiRectInParent(HWND hWnd) {
    RECT r{0, 0, 0, 0};
    ::GetWindowRect(hWnd, &r);
    HWND hParent = ::GetParent(hWnd);
    // For a popup GetParent answers the owner, so an owned popup is measured from its owner's
    // client area.
    if (hParent) {
        POINT a{r.left, r.top}, b{r.right, r.bottom};
        ::ScreenToClient(hParent, &a);
        ::ScreenToClient(hParent, &b);
        r = RECT{a.x, a.y, b.x, b.y};
    }
    return r;
}

void GuiWriteInt(const char* pszSection, const char* pszKey, int nValue, const char* pszFile) {
    char szValue[16];
    std::snprintf(szValue, sizeof szValue, "%d", nValue);
    WritePrivateProfileStringA(pszSection, pszKey, szValue, pszFile);
}

// "<key>" for variant 1, "<key>_<n>" otherwise.
std::string GuiVariantKey(const char* pszKey, int nVariant) {
    // Variant 2 of "OffsetX" is "OffsetX_2"; 0 and negative variants also fall back to the plain
    // key.
    if (nVariant <= 1) return pszKey;
    char szKey[64];
    std::snprintf(szKey, sizeof szKey, "%s_%d", pszKey, nVariant);
    return szKey;
}

std::string GuiStringOr(const CMyIni& ini, const char* pszSection, const std::string& strKey) {
    // An absent key comes back as null, which a std::string must not be built from.
    const char* pszValue = ini.GetString(pszSection, strKey.c_str());
    return pszValue ? pszValue : "";
}

}  // namespace

CGuiConfig::CGuiConfig() : m_strFileName(kGuiLayoutFile) {}

CGuiConfig::~CGuiConfig() {
    try {
        m_pIni.reset();
        m_pAniGroupIni.reset();
    } catch (...) {
    }
}

// The WriteTitle switch ends up in m_bCreateAll, the answer of IsCreateAll; the titles
// ApplyWindowLayout records depend on State alone. The flag set at the end keeps Reload from
// reading the switches again.
void CGuiConfig::ReadAutoWrite() {
    int nState = 0, nWriteTitle = 0;
    IniDataGet("GuiSetup.ini", "AutoWrite", "State", &nState, FALSE);
    IniDataGet("GuiSetup.ini", "AutoWrite", "WriteTitle", &nWriteTitle, FALSE);
    m_bAutoWrite = nState != 0;
    m_bCreateAll = nWriteTitle != 0;
    m_bSetupRead = true;
}

// The new file object is made first and then replaces the old one. If none can be made m_pIni
// becomes null, which is why the users of the layout test it.
void CGuiConfig::OpenLayout() { m_pIni.reset(CreateMyIni(m_strFileName.c_str(), false)); }

void CGuiConfig::Reload() {
    // The switches are read once, when the client folder is known.
    if (!m_bSetupRead) ReadAutoWrite();
    OpenLayout();
    ReloadAniGroup();
}

void CGuiConfig::ReloadAniGroup() { m_pAniGroupIni.reset(CreateMyIni(kGuiAniGroupFile, false)); }

// 0 stands for both a null handle and a window that was never laid out, so 0 can't serve as a real
// id; ApplyWindowLayout turns such ids away.
int CGuiConfig::GetWindowId(HWND hWnd) const {
    if (!hWnd) return 0;
    auto it = m_mapWndId.find(hWnd);
    return it == m_mapWndId.end() ? 0 : it->second;
}

std::string CGuiConfig::SectionOf(HWND hWnd, int nId) const {
    char szSection[32];
    // Control 15 in a dialog laid out as 120 has section "120-15"; if the dialog's handle is not
    // in the map, the name becomes "0-15".
    std::snprintf(szSection, sizeof szSection, "%d-%d", GetWindowId(::GetParent(hWnd)), nId);
    return szSection;
}

BOOL CGuiConfig::ApplyWindowLayout(CWnd* pWnd, int nId, std::string& strSkin) {
    if (nId <= 0 || !m_pIni || !pWnd || !pWnd->GetSafeHwnd()) return FALSE;
    HWND hWnd = pWnd->GetSafeHwnd();
    // Recorded before the section is looked up, so a window without a section still gives its
    // children their parent id. A handle value the system has reused simply gets its new id.
    m_mapWndId[hWnd] = nId;
    const std::string strSection = SectionOf(hWnd, nId);
    const char* pszSection = strSection.c_str();
    const RECT rc = GuiRectInParent(hWnd);
    if (!m_pIni->IsSectionExist(pszSection)) {
        if (m_bAutoWrite) {
            const char* pszFile = m_strFileName.c_str();
            GuiWriteInt(pszSection, "x", rc.left, pszFile);
            GuiWriteInt(pszSection, "y", rc.top, pszFile);
            GuiWriteInt(pszSection, "w", rc.right - rc.left, pszFile);
            GuiWriteInt(pszSection, "h", rc.bottom - rc.top, pszFile);
            char szTitle[64];
            ::GetWindowTextA(hWnd, szTitle, sizeof szTitle);
            WritePrivateProfileStringA(pszSection, "Title", szTitle, pszFile);
        }
        return FALSE;
    }
    int x = m_pIni->GetData(pszSection, "x");
    int y = m_pIni->GetData(pszSection, "y");
    int w = m_pIni->GetData(pszSection, "w");
    int h = m_pIni->GetData(pszSection, "h");
    // Each value of -1 keeps the current one on its own: for a window at (12, 30), x = -1 and y =
    // 40 give (12, 40). MoveBySection treats the size differently.
    if (x == -1) x = rc.left;
    if (y == -1) y = rc.top;
    if (w == -1) w = rc.right - rc.left;
    if (h == -1) h = rc.bottom - rc.top;
    ::MoveWindow(hWnd, x, y, w, h, FALSE);
    // Without the key strSkin is left alone, so the caller's own skin name stays in force.
    if (const char* pszSkin = m_pIni->GetString(pszSection, "AniSection")) strSkin = pszSkin;
    ApplyLink(hWnd, pszSection);
    return TRUE;
}

// A link is either literal text or a mark such as "<LinkID=7>", whose number is looked up as the
// code "7" in the role data. A mark that can't be read or has no text leaves the window's user
// data as it was.
void CGuiConfig::ApplyLink(HWND hWnd, const char* pszSection) {
    const char* pszLink = m_pIni->GetString(pszSection, "link");
    if (!pszLink || !pszLink[0]) return;
    char szText[256] = "";
    if (const char* pszMark = std::strstr(pszLink, "<LinkID=")) {
        int nLinkId = 0;
        if (std::sscanf(pszMark, "<LinkID=%d>", &nLinkId) != 1) return;
        char szCode[16];
        std::snprintf(szCode, sizeof szCode, "%d", nLinkId);
        IRoleDataEx* pRoleData = RoleDataQueryEx();
        if (!pRoleData) return;
        pRoleData->QueryInfo38(szCode, szText, sizeof szText);
        if (!szText[0]) return;
    } else {
        platform::CopyGbk(szText, sizeof szText, pszLink);
    }
    // The size after the append is the 1-based index, so the first link gives 1 and 0 can mean no
    // link. Entries are not removed here, because windows hold their indexes; laying a window out
    // again appends a fresh entry.
    m_vecLink.push_back(szText);
    ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, static_cast<intptr_t>(m_vecLink.size()));
}

void CGuiConfig::WriteSkinName(CWnd* pWnd, int nId, const char* pszName) {
    if (!m_bAutoWrite || !m_pIni || !pWnd || !pWnd->GetSafeHwnd()) return;
    const std::string strSection = SectionOf(pWnd->GetSafeHwnd(), nId);
    if (!m_pIni->IsSectionExist(strSection.c_str())) return;
    // A null name is written as an empty value, because passing null to this call would delete the
    // key.
    WritePrivateProfileStringA(strSection.c_str(), "AniSection", pszName ? pszName : "", m_strFileName.c_str());
}

void CGuiConfig::SaveDialogRect(CWnd* pWnd, int nId, int x, int y, int nWidth, int nHeight) {
    if (!m_bAutoWrite || !m_pIni || !pWnd || !pWnd->GetSafeHwnd()) return;
    const std::string strSection = SectionOf(pWnd->GetSafeHwnd(), nId);
    const char* pszSection = strSection.c_str();
    // Only sections already in the opened file are updated; new ones are started by
    // ApplyWindowLayout.
    if (!m_pIni->IsSectionExist(pszSection)) return;
    const char* pszFile = m_strFileName.c_str();
    GuiWriteInt(pszSection, "x", x, pszFile);
    GuiWriteInt(pszSection, "y", y, pszFile);
    GuiWriteInt(pszSection, "w", nWidth, pszFile);
    GuiWriteInt(pszSection, "h", nHeight, pszFile);
}

BOOL CGuiConfig::LoadDialogLayout(CWnd* pWnd, int nId, int nVariant, GuiDialogLayout& layout) {
    if (!m_pIni || !m_pAniGroupIni || nVariant <= 0 || !pWnd || !pWnd->GetSafeHwnd()) return FALSE;
    HWND hWnd = pWnd->GetSafeHwnd();
    const std::string strSection = SectionOf(hWnd, nId);
    const char* pszSection = strSection.c_str();
    if (!m_pIni->IsSectionExist(pszSection)) return FALSE;
    const CMyIni& ini = *m_pIni;
    auto value = [&](const char* pszKey) { return ini.GetData(pszSection, GuiVariantKey(pszKey, nVariant).c_str()); };
    layout.nOrderFrame = value("OrderFrame");
    layout.nAniGroup = value("AniGroup");
    layout.nMoveable = value("Moveable");
    layout.nFrame = value("Frame");
    layout.nOffsetX = value("OffsetX");
    layout.nOffsetY = value("OffsetY");
    layout.nFlyDir = value("FlyDir");
    layout.strAniSection = GuiStringOr(ini, pszSection, GuiVariantKey("AniSection", nVariant));
    layout.strSoundOpen = GuiStringOr(ini, pszSection, GuiVariantKey("SoundOpen", nVariant));
    layout.strSoundClose = GuiStringOr(ini, pszSection, GuiVariantKey("SoundClose", nVariant));
    // Variant 1 leaves the window where it is and is the only one to read the two effects; for
    // other variants the effect strings keep what the caller had in them.
    if (nVariant == 1) {
        layout.strBgEffect = GuiStringOr(ini, pszSection, "BgEffect");
        layout.strFgEffect = GuiStringOr(ini, pszSection, "FgEffect");
        return TRUE;
    }
    const int x = value("x"), y = value("y"), w = value("w"), h = value("h");
    // Unlike in ApplyWindowLayout, -1 has no special meaning for x and y here: they are used as
    // they stand once both sizes are positive.
    if (w > 0 && h > 0) ::MoveWindow(hWnd, x, y, w, h, FALSE);
    return TRUE;
}

BOOL CGuiConfig::LoadAniGroup(const char* pszGroup, std::vector<GuiAniGroupItem>& vecItem) {
    if (!m_pAniGroupIni || !pszGroup || !pszGroup[0]) return FALSE;
    const CMyIni& ini = *m_pAniGroupIni;
    const int nAmount = ini.GetData(pszGroup, "Amount");
    // A frame count beyond any real group is a broken file, not a request for memory.
    constexpr int kMaxGroupFrames = 4096;
    for (int i = 1; i <= nAmount && i <= kMaxGroupFrames; ++i) {
        char szKey[32];
        GuiAniGroupItem item;
        std::snprintf(szKey, sizeof szKey, "Frame_%d", i);
        item.nFrame = ini.GetData(pszGroup, szKey);
        std::snprintf(szKey, sizeof szKey, "Top_%d", i);
        item.nTop = ini.GetData(pszGroup, szKey);
        std::snprintf(szKey, sizeof szKey, "Left_%d", i);
        item.nLeft = ini.GetData(pszGroup, szKey);
        std::snprintf(szKey, sizeof szKey, "Section_%d", i);
        item.strSection = GuiStringOr(ini, pszGroup, szKey);
        vecItem.push_back(item);
    }
    // TRUE means the file was open and the name not empty, not that frames were added: an amount
    // of 0 also ends here.
    return TRUE;
}

const char* CGuiConfig::GetLayoutString(CWnd* pWnd, int nId, const char* pszKey) {
    if (!g_pShellDlg || !g_pShellDlg->m_bInitOk || !m_pIni || !pWnd || !pszKey) return nullptr;
    const std::string strSection = SectionOf(pWnd->GetSafeHwnd(), nId);
    return m_pIni->GetString(strSection.c_str(), pszKey);
}

// Handles of destroyed windows are dropped from the map on the way, up to the point where a match
// is found. If several windows share both ids, the first in handle order is returned.
HWND CGuiConfig::FindLaidOut(int nParentId, int nId) {
    for (auto it = m_mapWndId.begin(); it != m_mapWndId.end();) {
        if (!::IsWindow(it->first)) {
            it = m_mapWndId.erase(it);
            continue;
        }
        if (it->second == nId) {
            HWND hParent = ::GetParent(it->first);
            // An unregistered parent also has id 0, so for parent 0 the handle itself is compared
            // with the main window; otherwise a child of some unrelated window could match.
            const bool bParentMatches =
                nParentId == 0 ? hParent && hParent == g_hwnd.load() : GetWindowId(hParent) == nParentId;
            if (bParentMatches) return it->first;
        }
        ++it;
    }
    return nullptr;
}

void CGuiConfig::MoveBySection(HWND hWnd, const char* pszSection) {
    const RECT rc = GuiRectInParent(hWnd);
    int x = m_pIni->GetData(pszSection, "x");
    int y = m_pIni->GetData(pszSection, "y");
    int w = m_pIni->GetData(pszSection, "w");
    int h = m_pIni->GetData(pszSection, "h");
    // These rules differ from ApplyWindowLayout: x and y both 0 keep the current place, and -1 in
    // either size keeps both. So 0, 0, -1, 50 leaves the window entirely unchanged, while 0, 5
    // moves it to the left edge.
    if (x == 0 && y == 0) {
        x = rc.left;
        y = rc.top;
    }
    if (x == -1) x = rc.left;
    if (y == -1) y = rc.top;
    if (w == -1 || h == -1) {
        w = rc.right - rc.left;
        h = rc.bottom - rc.top;
    }
    ::MoveWindow(hWnd, x, y, w, h, FALSE);
}

BOOL CGuiConfig::MoveCtrl(int nParentId, int nId) {
    if (!m_pIni) return FALSE;
    HWND hWnd = FindLaidOut(nParentId, nId);
    if (!hWnd) return FALSE;
    char szSection[32];
    std::snprintf(szSection, sizeof szSection, "%d-%d", nParentId, nId);
    if (!m_pIni->IsSectionExist(szSection)) return FALSE;
    MoveBySection(hWnd, szSection);
    return TRUE;
}

BOOL CGuiConfig::ReloadAndMoveCtrl(int nParentId, int nId) {
    OpenLayout();
    return MoveCtrl(nParentId, nId);
}

void CGuiConfig::SwitchLayout(int nMode) {
    m_strFileName = nMode == 1 ? kGuiSmallLayoutFile : kGuiLayoutFile;
    ApplyAllLayout();
}

void CGuiConfig::ApplyAllLayout() {
    OpenLayout();
    if (!m_pIni) return;
    // The ids are gathered first, so the walk over the sections is finished before MoveCtrl
    // queries the same file object.
    std::vector<std::pair<int, int>> vecIds;
    for (m_pIni->FirstSection(); const char* pszSection = m_pIni->GetCurSection(); m_pIni->NextSection()) {
        int nParentId = 0, nId = 0;
        char cEnd = 0;
        // The trailing %c catches leftovers: "12-34" converts two values and is taken, "12-34x"
        // converts three and "12" one, and both are passed over.
        if (std::sscanf(pszSection, "%d-%d%c", &nParentId, &nId, &cEnd) == 2) vecIds.push_back({nParentId, nId});
    }
    for (const auto& ids : vecIds) MoveCtrl(ids.first, ids.second);
}

void CGuiConfig::SetTitleAid(BOOL bOn, HWND hWatch) {
    m_bTitleAid = bOn;
    m_hTitleAidWnd = hWatch;
    if (!bOn) m_strTitleAidText.clear();
}

void CGuiConfig::SetTitleAidText(const char* pszText) { m_strTitleAidText = pszText ? pszText : ""; }

void CGuiConfig::GetWindowUnderCursor(int& nParentId, int& nId) {
    nParentId = 0;
    nId = 0;
    if (!m_bTitleAid) return;
    HWND hWnd = m_hTitleAidWnd;
    if (hWnd) {
        // The watched window answers a single call; the next one goes by the cursor again.
        m_hTitleAidWnd = nullptr;
    } else {
        POINT pt{0, 0};
        GetCursorPos(&pt);
        hWnd = WindowFromPoint(pt);
    }
    if (!hWnd) return;
    nId = GetWindowId(hWnd);
    nParentId = GetWindowId(::GetParent(hWnd));
}

void TakeCtrlPlace(CWnd* pWnd, int nDlgX, int nDlgY, int& nCtrlX, int& nCtrlY, int& nWidth, int& nHeight) {
    RECT rc{0, 0, 0, 0};
    pWnd->GetWindowRect(&rc);
    // The dialog's place must be in screen pixels like the control's: a control at (130, 220) in a
    // dialog at (100, 200) gets (30, 20).
    nCtrlX = rc.left - nDlgX;
    nCtrlY = rc.top - nDlgY;
    nWidth = rc.right - rc.left;
    nHeight = rc.bottom - rc.top;
}

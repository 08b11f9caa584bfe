#include "ui/character/DlgXpBar.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "social/GuideManager.h"
#include "views/PkGame.h"

namespace {

constexpr DWORD kCmdXpSkill = 78, kCmdXpHint = 1245, kCmdMessageBox = 1197, kCmdPendingXp = 3934;
constexpr DWORD kTextNoReviveHere = 141910;
constexpr DWORD kTextGuideOffset = 300402;
constexpr int kStatusFlying = 87, kStatusNoXpA = 102, kStatusNoXpB = 121, kStatusXpBlocked = 65;
constexpr unsigned long long kMapNoReviveHere = 0x40000, kMapNoToggleRevive = 0x80;
constexpr unsigned long long kMapNoXpBar = 0x2000ULL << 32;
constexpr DWORD kXpTipColour = 0xffffff;

int XpScreenW() { return CMyBitmap::GetScreenWidth(); }
int XpScreenH() { return CMyBitmap::GetScreenHeight(); }

unsigned long long XpMapFlags() {
    CGameMap* pMap = GetGameMap();
    return pMap ? pMap->GetFlag() : 0;
}

int XpTextLength(const char* psz) { return static_cast<int>(std::strlen(psz)); }

void XpTip(const char* pszText, int x, int y, int nWidth) { ShowNormalMsgBox(pszText, x, y, nWidth, kXpTipColour, 0); }

}  // namespace

CDlgXpBar::CDlgXpBar(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {
    m_nGuideOffset = std::atoi(GameText(kTextGuideOffset));
}

void CDlgXpBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int k = 0; k < SLOTS; ++k) DDX_Control(pDX, IDC_FIRST_SLOT + SLOTS - 1 - k, m_imgSlot[SLOTS - 1 - k]);
}

void CDlgXpBar::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_FIRST_SLOT, &CDlgXpBar::OnBtnSlot0);
    PushMsgMap(WM_COMMAND, IDC_FIRST_SLOT + 1, &CDlgXpBar::OnBtnSlot1);
    PushMsgMap(WM_COMMAND, IDC_FIRST_SLOT + 2, &CDlgXpBar::OnBtnSlot2);
    // The images report their press on release.
    PushMsgMap(WM_LBUTTONUP, IDC_FIRST_SLOT, &CDlgXpBar::OnBtnSlot0);
    PushMsgMap(WM_LBUTTONUP, IDC_FIRST_SLOT + 1, &CDlgXpBar::OnBtnSlot1);
    PushMsgMap(WM_LBUTTONUP, IDC_FIRST_SLOT + 2, &CDlgXpBar::OnBtnSlot2);
}

BOOL CDlgXpBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvImage& img : m_imgSlot) {
        AddCtrl(&img);
        img.SetIconKind(13);
        img.ShowWindow(SW_HIDE);
    }
    return TRUE;
}

// --- the XP lists ---------------------------------------------------------------------------------

int CDlgXpBar::ListCount() const {
    switch (m_ucListKind) {
    case 0: return g_objHero.GetXpMagicAmount();
    case 1: return g_objHero.GetKind3MagicAmount();
    default: return g_objHero.GetKind3MagicAmount() + g_objHero.GetXpMagicAmount();
    }
}

CMagic* CDlgXpBar::ListMagic(int nSlot) const {
    switch (m_ucListKind) {
    case 0: return g_objHero.GetXpMagicByIndex(nSlot);
    case 1: return g_objHero.GetKind3MagicByIndex(nSlot);
    default: {
        const int nSecond = g_objHero.GetKind3MagicAmount();
        return nSlot < nSecond ? g_objHero.GetKind3MagicByIndex(nSlot) : g_objHero.GetXpMagicByIndex(nSlot - nSecond);
    }
    }
}

BOOL CDlgXpBar::IsLeftOut(const CMagic* pMagic) const {
    return !pMagic || (g_objHero.GetViewInfo(18) != 0 && pMagic->GetSort() == 19);
}

BOOL CDlgXpBar::IsXpUsable(const CMagic& magic) const {
    const int nProfession = g_objHero.GetProfession();
    const DWORD dwWeapon = magic.m_infoMagicType.dwWeaponType;
    if ((nProfession == 10 || nProfession == 30) && dwWeapon != 0) {
        const CItem* pItem = g_objHero.GetEquipment(4);
        if (!pItem) pItem = g_objHero.GetEquipment(5);
        if (!pItem) return FALSE;
        const DWORD w = pItem->GetTypeID() / 1000;
        if (dwWeapon == 400 ? (w != 410 && w != 420) : w != dwWeapon) return FALSE;
    }
    if (magic.GetXpKind() == 3 && g_objHero.GetTeamMemberAmount() == 1) return FALSE;
    return TRUE;
}

void CDlgXpBar::ShowXpSkills(int nListKind) {
    m_ucListKind = static_cast<BYTE>(nListKind & 3);
    m_dwListKindArg = static_cast<DWORD>(nListKind);
    int nMin = 2, nMax = 6;
    GetLevelData().GetLevel("ROLE", "TyroHelpXP_MinLevel", &nMin);
    GetLevelData().GetLevel("ROLE", "TyroHelpXP_MaxLevel", &nMax);
    if (g_objHero.GetLevel() >= nMin && g_objHero.GetLevel() <= nMax) PostCmd(kCmdXpHint, 0);
    m_ucMode = MODE_XP;
    m_ucBooth = 0;
    m_bFlight = FALSE;
    if (m_ucListKind != 1) m_ucXpListShown = 1;
    if (m_ucListKind != 0) m_ucSecondListShown = 1;
    const int nCount = ListCount();
    for (int i = 0; i < nCount && i < SLOTS; ++i) {
        CMagic* pMagic = ListMagic(i);
        if (IsLeftOut(pMagic)) continue;
        m_idSlotType[i] = pMagic->GetType();
        m_bUsable[i] = IsXpUsable(*pMagic);
        char szTitle[32];
        std::snprintf(szTitle, sizeof szTitle, "%u", pMagic->GetType() * 10);
        m_imgSlot[i].SetIconKind(13);
        m_imgSlot[i].SetIcon(szTitle, pMagic->GetType(), static_cast<DWORD>(m_bUsable[i]), 0, 0);
        m_imgSlot[i].ShowWindow(SW_SHOW);
    }
    ShowWindow(SW_SHOW);
}

void CDlgXpBar::UpdateUsable() {
    const int nCount = ListCount();
    for (int i = 0; i < nCount && i < SLOTS; ++i) {
        CMagic* pMagic = ListMagic(i);
        if (IsLeftOut(pMagic)) continue;
        m_idSlotType[i] = pMagic->GetType();
        m_bUsable[i] = IsXpUsable(*pMagic);
    }
}

void CDlgXpBar::ClearImages() {
    m_ucXpListShown = 0;
    m_ucSecondListShown = 0;
    for (CKvImage& img : m_imgSlot) {
        img.ClearIcon();
        DelWindowEffect(&img, nullptr);
        img.ShowWindow(SW_HIDE);
    }
}

void CDlgXpBar::MoveBar(int x, int nWidth, int nHeight) {
    MoveWindow(x, XpScreenH() - 165 + GetYOffset(), nWidth, nHeight, TRUE);
}

void CDlgXpBar::SetPicture(int nSlot, const char* pszTitle) {
    m_imgSlot[nSlot].SetIconKind(0);
    m_imgSlot[nSlot].SetIcon(pszTitle, 0, 0, 1, 0);
    m_imgSlot[nSlot].ShowWindow(SW_SHOW);
}

void CDlgXpBar::SelectXpSkill(DWORD idMagicType) {
    for (int i = 0; i < SLOTS; ++i) {
        if (m_idSlotType[i] != idMagicType || idMagicType == 0) continue;
        m_ucSelected = static_cast<BYTE>(i + 1);
        m_idSelected = idMagicType;
        for (DWORD& id : m_idSlotType) id = 0;
        break;
    }
    ClearImages();
    CMagic* pMagic = g_objHero.GetMagic(idMagicType);
    if (pMagic && pMagic->GetType() == idMagicType) {
        m_idSlotType[0] = idMagicType;
        char szTitle[32];
        std::snprintf(szTitle, sizeof szTitle, "%u", idMagicType);
        int nSlot = 0;
        if (pMagic->m_infoMagicType.dwColumn59 & 1) {
            g_objHero.BeginFlight();
            m_bFlight = TRUE;
            MoveWindow(XpScreenW() - 155, XpScreenH() - 165 + GetYOffset(), 100, 100, TRUE);
            m_imgSlot[0].SetIconKind(2);
            m_imgSlot[0].SetIcon("flydown", 0, 0, 1, 0);
            m_imgSlot[0].ShowWindow(SW_SHOW);
            nSlot = 1;
        } else {
            MoveWindow(XpScreenW() - 105, XpScreenH() - 165 + GetYOffset(), 50, 100, TRUE);
        }
        m_imgSlot[nSlot].SetIconKind(13);
        m_imgSlot[nSlot].SetIcon(szTitle, idMagicType, 0, 0, 0);
        m_imgSlot[nSlot].ShowWindow(SW_SHOW);
    }
    if (g_objHero.GetTeamMemberAmount() > 0) {
        m_objEffect.Add("interface057");
        m_ucTeam = 1;
    } else {
        m_ucTeam = 0;
    }
}

// --- presses ---------------------------------------------------------------------------------------

BOOL CDlgXpBar::CanPressRevive() const {
    return (g_objHero.CanRevive() || g_objHero.IsReviveReady()) && !g_objHero.IsMoving();
}

void CDlgXpBar::UseXpSlot(int nSlot) {
    if (!m_bUsable[nSlot] || g_objHero.TestStatusBit(kStatusNoXpA) || g_objHero.TestStatusBit(kStatusNoXpB)) return;
    AddWindowEffect(&m_imgSlot[nSlot], "interface000", 0, false);
    PostCmd(kCmdXpSkill, m_idSlotType[nSlot]);
}

void CDlgXpBar::OnBtnSlot0() {
    if (m_ucMode == MODE_PROTECTION) return;
    UpdateUsable();
    if (m_bRevive) {
        if (!CanPressRevive()) return;
        switch (m_nReviveKind) {
        case 1:
        case 2: g_objHero.SendReviveRequest(2); break;
        case 3:
            if (XpMapFlags() & kMapNoReviveHere)
                PostCmd(kCmdMessageBox, kTextNoReviveHere);
            else
                g_objHero.SendReviveRequest(1);
            break;
        case 4: g_objHero.SendReviveRequest(0); break;
        default: break;
        }
        return;
    }
    if (m_ucBooth) {
        POINT pt{0, 0};
        GetCursorPos(&pt);
        RECT rc{};
        m_imgSlot[0].GetWindowRect(&rc);
        if (pt.x >= rc.left && pt.x < rc.left + 30 && pt.y >= rc.top && pt.y < rc.top + 30)
            GetBoothBusiness()->StopHawking();
        return;
    }
    if (m_bFlight && g_objHero.TestStatusBit(kStatusFlying)) {
        g_objHero.EndFlight();
        return;
    }
    UseXpSlot(0);
}

void CDlgXpBar::OnBtnSlot1() {
    if (m_ucMode == MODE_PROTECTION) return;
    UpdateUsable();
    if (m_bRevive) {
        if (!CanPressRevive()) return;
        if (m_nReviveKind == 1) {
            if (XpMapFlags() & kMapNoReviveHere)
                PostCmd(kCmdMessageBox, kTextNoReviveHere);
            else
                g_objHero.SendReviveRequest(1);
        } else if (m_nReviveKind == 2 || m_nReviveKind == 3) {
            g_objHero.SendReviveRequest(0);
        }
        return;
    }
    UseXpSlot(1);
}

void CDlgXpBar::OnBtnSlot2() {
    if (m_ucMode == MODE_PROTECTION) return;
    UpdateUsable();
    if (!m_bRevive || !g_objHero.CanRevive() || g_objHero.IsMoving()) return;
    if (m_nReviveKind == 1) g_objHero.SendReviveRequest(0);
    if (m_idReviveTimer != 0) KillTimer(m_idReviveTimer);
    m_idReviveTimer = 0;
}

BOOL CDlgXpBar::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && m_ucMode == MODE_XP) {
        for (int i = 0; i < SLOTS; ++i) {
            if (!IsCursorInWindow(&m_imgSlot[i])) continue;
            if (i >= 2 && m_bUsable[i]) {
                AddWindowEffect(&m_imgSlot[i], "interface000", 0, false);
                PostCmd(kCmdXpSkill, m_idSlotType[i]);
            }
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgXpBar::OnTimer(UINT_PTR id) {
    if (id == TIMER_REVIVE && id == m_idReviveTimer) {
        g_objHero.SendReviveRequest(0);
        KillTimer(m_idReviveTimer);
        m_idReviveTimer = 0;
        return;
    }
    CKvDialog::OnTimer(id);
}

// --- revive, protection, booth -----------------------------------------------------------------------

BOOL CDlgXpBar::IsVipCase() const {
    CPkGame* pGame = GetPkGame();
    return g_objHero.GetVipInfo().dwLevel >= 5 && pGame && pGame->GetState() != 0 && !g_objHero.IsOnRestrictedMap();
}

void CDlgXpBar::DropSelection() {
    if (m_ucSelected == 0) return;
    m_ucSelected = 0;
    PostCmd(kCmdXpSkill, 0);
}

void CDlgXpBar::ShowRevive(int bOn) {
    ClearImages();
    if (!bOn) {
        m_bRevive = FALSE;
        return;
    }
    m_bRevive = TRUE;
    const BOOL bToggle = g_objHero.GetToggleState() != 0;
    const char* pszVip = g_objHero.m_ucVipRevive ? "viprelive2" : "viprelive1";
    const int W = XpScreenW();
    if (IsVipCase() && bToggle) {
        m_nReviveKind = 1;
        MoveBar(W - 205, 150, 150);
        SetPicture(0, pszVip);
        SetPicture(1, "relive");
        SetPicture(2, "Image140");
    } else if (IsVipCase()) {
        m_nReviveKind = 2;
        MoveBar(W - 155, 100, 100);
        SetPicture(0, pszVip);
        SetPicture(1, "Image140");
    } else if (bToggle && !(XpMapFlags() & kMapNoToggleRevive)) {
        m_nReviveKind = 3;
        MoveBar(W - 155, 100, 100);
        SetPicture(0, "relive");
        SetPicture(1, "Image140");
    } else {
        m_nReviveKind = 4;
        MoveBar(W - 105, 50, 100);
        SetPicture(0, "Image140");
    }
    m_idReviveTimer = SetTimer(TIMER_REVIVE, REVIVE_WAIT);
    ShowWindow(SW_SHOW);
    DropSelection();
    m_ucMode = MODE_NONE;
}

void CDlgXpBar::EnterReliveEgis() {
    ClearImages();
    GetGameViewRect(&m_rcSaved);
    MoveBar(XpScreenW() - 105, 50, 100);
    SetPicture(0, "ReliveEgis");
    ShowWindow(SW_SHOW);
    m_ucSavedMode = m_ucMode;
    m_ucMode = MODE_PROTECTION;
}

void CDlgXpBar::LeaveReliveEgis() {
    if (m_ucMode != MODE_PROTECTION) return;
    if (g_objHero.GetToggleState() != 0) m_imgSlot[1].SetIconKind(13);
    const BYTE ucSelected = m_ucSelected;
    const DWORD idSelected = m_idSelected;
    ShowWindow(SW_HIDE);
    if (m_ucSavedMode == MODE_XP) {
        m_ucSelected = ucSelected;
        m_ucMode = MODE_XP;
        CGameMap* pMap = GetGameMap();
        const BOOL bAreaFree = !pMap || (!pMap->IsRegion128OrFlag() && !pMap->IsRegion8192OrFlag());
        if (g_objHero.GetXpPoints() >= CHero::GetMaxXp() && !g_objHero.TestStatusBit(kStatusXpBlocked) && bAreaFree &&
            m_bXpActive) {
            ShowXpSkills(static_cast<int>(m_dwListKindArg));
            if (m_ucSelected != 0) {
                PostCmd(kCmdPendingXp, idSelected);
                SelectXpSkill(idSelected);
                PostCmd(kCmdXpSkill, idSelected);
            }
        }
    }
    MoveWindow(&m_rcSaved, TRUE);
}

void CDlgXpBar::SetBoothMode(int bOn) {
    ClearImages();
    if (!bOn) {
        m_ucBooth = 0;
        m_imgSlot[0].SetIconKind(13);
        ShowWindow(SW_HIDE);
        return;
    }
    m_ucBooth = 1;
    m_ucMode = MODE_BOOTH;
    RECT rc{};
    GetWindowRect(&rc);
    MoveBar(XpScreenW() - 110, rc.right - rc.left, rc.bottom - rc.top);
    SetPicture(0, "Image141");
    ShowWindow(SW_SHOW);
    DropSelection();
}

void CDlgXpBar::ResetModes() {
    SetBoothMode(0);
    m_bRevive = FALSE;
}

void CDlgXpBar::SetTeamEffect(int bOn) {
    const char* pszEffect = bOn ? "interface061" : "interface064";
    if (m_objEffect.Test(pszEffect)) return;
    m_ucPulse = bOn ? 4 : 0;
    m_objEffect.Clear();
    m_objEffect.Add(pszEffect);
}

int CDlgXpBar::GetYOffset() {
    CGuideManager* pGuide = GetGuideManager();
    const int nOffset = pGuide && pGuide->GetGuideMode() != 0 ? m_nGuideOffset : 0;
    g_objHero.SetXpBarOffset(nOffset);
    return nOffset;
}

void CDlgXpBar::Relayout() {
    RECT rc{};
    GetWindowRect(&rc);
    MoveWindow(rc.left, XpScreenH() - 165 + GetYOffset(), rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

void CDlgXpBar::ApplyGuideOffset() {
    if (!IsWindowVisible()) return;
    RECT rc{};
    GetWindowRect(&rc);
    if (rc.top < XpScreenH() - 165) return;
    MoveWindow(rc.left, rc.top + GetYOffset(), rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

BOOL CDlgXpBar::IsHovered() {
    if (!IsWindowVisible() || m_ucMode != MODE_XP) return FALSE;
    for (CKvImage& img : m_imgSlot)
        if (img.IsHovered() || img.m_bMouseOver) return TRUE;
    return FALSE;
}

int CDlgXpBar::GetPeriodState() const {
    const DWORD dwStart = g_objHero.m_dwXpPeriodStart;
    if (dwStart == 0) return 0;
    return static_cast<int>(timeGetTime() - (dwStart + g_objHero.m_dwXpPeriodLength * 4 / 5)) > 0 ? 3 : 0;
}

void CDlgXpBar::UpdateIconEffects() {
    const int s = m_dwXpShownTime != 0 && timeGetTime() - m_dwXpShownTime > 25000 ? 4 : 0;
    for (int i = 0; i < SLOTS; ++i) {
        if (!m_bUsable[i] || m_idSlotType[i] == 0) continue;
        char szName[32];
        std::snprintf(szName, sizeof szName, "%u%d", m_idSlotType[i], s);
        if (HasWindowEffect(&m_imgSlot[i], szName)) continue;
        DelWindowEffect(&m_imgSlot[i], nullptr);
        AddWindowEffect(&m_imgSlot[i], szName, 1, true);
    }
}

// --- drawing -------------------------------------------------------------------------------------------

void CDlgXpBar::ShowTips() {
    RECT rc{};
    GetWindowRect(&rc);
    if (m_ucSelected == 0) {
        if (m_ucMode == MODE_PROTECTION) {
            XpTip(GameText(142560), rc.left, rc.top + 22, XpTextLength(GameText(142560)) / 2);
        } else if (m_ucMode == MODE_XP) {
            const char* psz = GameText(120000);
            const int n = XpTextLength(psz);
            const int x = rc.left + 7 * n > XpScreenW() ? XpScreenW() - 50 - 7 * n : rc.left;
            XpTip(psz, x, rc.top + 36 - (m_bUsable[7] ? 50 : 0), n / 2);
            UpdateIconEffects();
        }
        return;
    }
    if (m_ucMode == MODE_PROTECTION) {
        XpTip(GameText(142560), rc.left, rc.top + 22, XpTextLength(GameText(142560)) / 2);
        return;
    }
    char szName[32];
    std::snprintf(szName, sizeof szName, "%u%d", m_idSelected, GetPeriodState());
    AddWindowEffect(&m_imgSlot[m_bFlight ? 1 : 0], szName, 1, true);
    if (g_objHero.TestStatusBit(kStatusFlying) && IsCursorInWindow(&m_imgSlot[0])) {
        const char* psz = GameText(120108);
        XpTip(psz, rc.left - (14 * XpTextLength(psz)) / 4, rc.top + 36, XpTextLength(psz) / 2);
    }
}

BOOL CDlgXpBar::Show() {
    if (m_ucMode == MODE_XP && (XpMapFlags() & kMapNoXpBar)) {
        ShowWindow(SW_HIDE);
        return FALSE;
    }
    if (!IsWindowVisible()) {
        m_ucFirstFrame = 1;
        return FALSE;
    }
    CJxDialog::Show();
    RECT rc{};
    GetWindowRect(&rc);
    if (m_ucBooth) {
        if (m_ucFirstFrame) {
            m_dwBoothTipStart = timeGetTime();
            m_ucFirstFrame = 0;
        } else if (timeGetTime() - m_dwBoothTipStart >= 500) {
            XpTip(GameText(10754), rc.left, rc.top + 50, XpTextLength(GameText(10754)) / 2);
        }
        return TRUE;
    }
    m_ucFirstFrame = 1;
    if (m_bRevive) {
        const BOOL bToggle = g_objHero.GetToggleState() != 0;
        if (IsVipCase()) {
            const char* psz = nullptr;
            if (IsCursorInWindow(&m_imgSlot[0]))
                psz = GameText(g_objHero.m_ucVipRevive ? 160707 : 160706);
            else if (bToggle && IsCursorInWindow(&m_imgSlot[1]))
                psz = GameText(120136);
            if (psz)
                XpTip(psz, std::strtol(GameText(160771), nullptr, 10), std::strtol(GameText(160772), nullptr, 10),
                    std::strtol(GameText(160770), nullptr, 10));
        } else if (bToggle && !(XpMapFlags() & kMapNoToggleRevive) && IsCursorInWindow(&m_imgSlot[0])) {
            const char* psz = GameText(120136);
            XpTip(psz, rc.left - 7 * XpTextLength(psz), rc.top + 36, XpTextLength(psz) / 2);
        }
        return TRUE;
    }
    UpdateUsable();
    ShowTips();
    if (g_objHero.GetTeamMemberAmount() > 0 && m_ucSelected != 0 && m_ucTeam && !m_objEffect.Test("interface057") &&
        !m_objEffect.Test("interface064") && !m_objEffect.Test("interface061")) {
        m_objEffect.Add("interface064");
        m_objEffect.Clear();
    }
    if (m_ucPulse > 0 && RandomInt(2, FALSE) == 1) {
        --m_ucPulse;
        m_objEffect.CallSlot12(0, 1, 0, -1);
    }
    m_objEffect.Process();
    m_objEffect.Show(rc.left + (m_bFlight ? 50 : 0), rc.top);
    return TRUE;
}

LRESULT CDlgXpBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (!wParam) {
            for (BOOL& b : m_bUsable) b = FALSE;
            m_ucPulse = 0;
            m_dwXpShownTime = 0;
            m_objEffect.Clear();
            ClearImages();
            const POINT pt = GetPosGUI();
            SetWindowPos(pt.x, pt.y);
            DropSelection();
        }
        break;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) return 1;
        break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

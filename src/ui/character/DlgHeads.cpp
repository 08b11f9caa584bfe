/*
 * Draws the hero's head portrait once per frame and raises its warnings. Show drives it all: it
 * copies the hero's state into the controls, draws them, then lays effects, the experience ball
 * and the level digits on top. Two effect sets share one position: the danger set is drawn beneath
 * the controls, the portrait set above them. Remembered level and life values let a frame notice
 * changes, so the refresh has to come before the steps that read its results.
 */
#include "ui/character/DlgHeads.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowRect.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "ui/main/StatusIconBar.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

// The control animation file of a window's GUI manager.
const char* ControlAni(const CJxBaseWindow& wnd) {
    // A window without a GUI manager falls back to the default control file, so the callers need
    // no null check on the name.
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    return pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
}
constexpr DWORD kTextLowLife = 127055, kTextTeamBall = 290009, kTextDigitWidth = 340188;
constexpr int kDefaultDigitWidth = 10;
constexpr DWORD kSoundDanger = 10108;
constexpr DWORD kLowLifeWarnGap = 3000, kAttackerRecent = 3000;
// The fill that counts as 100 percent; a stored value above it is treated as empty, not capped.
constexpr int kExpBallFull = 100000;
// The players' and the creatures' role ids.
bool IsPlayerOrCreatureId(OBJID id) { return IsPlayerId(id) || (id >= 2000000000u && id <= 3999999999u); }

// The life and mana the head shows: the spirit's in spirit mode, else the hero's.
struct HeadValues {
    DWORD dwLife, dwMaxLife, dwMana, dwMaxMana;
};

// The spirit's figures replace the hero's only while a spirit exists and its type is 1. The hero's
// maximum life of zero becomes 1, which keeps the life bar's range from being empty.
HeadValues ReadValues() {
    CPlayer* pSpirit = g_objHero.GetHolySpirit();
    if (pSpirit && g_objHero.GetHolySpiritType() == 1)
        return {pSpirit->GetLife(), pSpirit->GetMaxLife(), pSpirit->GetMana(), pSpirit->GetMaxMana()};
    DWORD dwMaxLife = g_objHero.GetMaxLife();
    return {g_objHero.GetLife(), dwMaxLife ? dwMaxLife : 1, g_objHero.GetMana(), g_objHero.GetMaxMana()};
}

}  // namespace

CDlgRoleHead::CDlgRoleHead(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgRoleHead::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgPortrait.SetIconStyle(nullptr, 3, -1, nullptr);
    for (CKvProgress* pBar : {&m_prgLife, &m_prgMana, &m_prgStamina, &m_prgStaminaBand, &m_prgStaminaUpper})
        pBar->PreSetParam(0, 100, 1, 0, nullptr);
}

void CDlgRoleHead::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PORTRAIT, m_imgPortrait);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LIFE, m_prgLife);
    DDX_Control(pDX, IDC_MANA, m_prgMana);
    DDX_Control(pDX, IDC_STAMINA, m_prgStamina);
    DDX_Control(pDX, IDC_STAMINA_UPPER, m_prgStaminaUpper);
    DDX_Control(pDX, IDC_STAMINA_BAND, m_prgStaminaBand);
    DDX_Control(pDX, IDC_LIFE_TIP, m_staLifeTip);
    DDX_Control(pDX, IDC_MANA_TIP, m_staManaTip);
    DDX_Control(pDX, IDC_STAMINA_TIP, m_staStaminaTip);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_EXP_BALL, m_staExpBall);
    DDX_Control(pDX, IDC_BK, m_staBk);
    DDX_Control(pDX, IDC_DLG_BK, m_staDlgBk);
    DDX_Control(pDX, IDC_SOUL, m_staSoul);
    DDX_Control(pDX, IDC_SOUL_MASK, m_staSoulMask);
}

void CDlgRoleHead::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_AUTO_MERGE, &CDlgRoleHead::OnBtnAutoMerge);
}

BOOL CDlgRoleHead::OnInitDialog() {
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staBk, &m_staDlgBk, &m_imgPortrait, &m_staName, &m_prgLife, &m_prgMana, &m_prgStamina,
             &m_prgStaminaBand, &m_prgStaminaUpper, &m_staLifeTip, &m_staManaTip, &m_staStaminaTip, &m_staLevel,
             &m_staExpBall, &m_staSoul, &m_staSoulMask})
        AddCtrl(pCtrl, TRUE);
    // The three buttons keep their template controls; only the merge button acts.
    for (int nId : {1898, static_cast<int>(IDC_AUTO_MERGE), 1900})
        if (CJxCtrl* pButton = GetCtrl(nId)) AddCtrl(pButton, TRUE);
    // Starts hidden; ShowExpBall makes it visible from the first drawn frame on.
    m_staExpBall.ShowWindow(SW_HIDE);
    // Stays null when the role data is not available, and ShowStaminaEffect then does nothing.
    if (IRoleData* pData = RoleDataQuery()) m_pStaminaMarks = pData->QueryInfo73(0, 2);
    RECT rc{};
    // The selector gets the main window's width and height from origin (0, 0), not its place on
    // the desktop.
    if (HWND hMain = g_hwnd.load(); hMain && ::GetWindowRect(hMain, &rc))
        g_objHero.GetTargetSelector().SetSelectRect(0, 0, rc.right - rc.left, rc.bottom - rc.top);
    return TRUE;
}

LRESULT CDlgRoleHead::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Clearing the time lets the low-life message appear at once after the head is shown or
    // hidden, without waiting out the old gap.
    if (message == WM_SHOWWINDOW) m_dwNextLowLifeWarn = 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgRoleHead::PreTranslateMessage(MSG* pMsg) {
    // The icon bar beside the head gets the click first; if it takes it, the message goes no
    // further.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN)
        if (CStatusIconBar* pBar = GetStatusIconBar(); pBar && pBar->OnClick()) return TRUE;
    // Unlike the icon bar's click, the double click still reaches the base dialog afterwards.
    if (pMsg && pMsg->message == WM_LBUTTONDBLCLK && m_imgPortrait.m_bMouseOver) {
        g_objHero.QueryFamilyInfo();
        PostCmd(4261, 0);
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgRoleHead::OnBtnAutoMerge() { PostCmd(223, 1); }

// ShowAutoRun calls this every frame, so the Test keeps an effect that is already in the set from
// being added again and again.
void CDlgRoleHead::AddEffect(const char* pszName, BOOL bRepeat) {
    if (!m_bEffectsAllowed || !pszName || m_objPortraitEffect.Test(pszName)) return;
    m_objPortraitEffect.Add(pszName, FALSE, 0, 0, bRepeat ? 1 : 0);
}

// Works on the portrait set only; the danger effect is not touched, even when everything is
// cleared.
void CDlgRoleHead::DelEffect(const char* pszName) {
    if (!pszName || !*pszName) {
        m_objPortraitEffect.Clear();
        return;
    }
    if (m_objPortraitEffect.Test(pszName)) m_objPortraitEffect.Del(pszName);
}

void CDlgRoleHead::ShowSoulEffect(BOOL bFlag) { m_objPortraitEffect.Add(bFlag ? "hunpo02" : "hunpo01"); }

// Leaves a set that already holds the effect as it is, so repeated calls do not restart it.
// Otherwise the whole set is emptied, auto-run effects included; ShowAutoRun puts those back later
// in the same frame while a path is active.
void CDlgRoleHead::ShowAlone(CGameEffectSet& set, const char* pszName) {
    if (set.Test(pszName)) return;
    set.Clear();
    set.Add(pszName);
}

// Converts the fixed screen point (9, 7) through world to background coordinates, so the effects
// stay on the portrait when the map scrolls. Without a map the raw screen point is returned.
POINT CDlgRoleHead::GetEffectPos() {
    POINT pt{9, 7};
    if (CGameMap* pMap = GetGameMap()) {
        int nWorldX = 0, nWorldY = 0;
        pMap->Screen2World(9, 7, &nWorldX, &nWorldY);
        pMap->World2Bg(nWorldX, nWorldY, reinterpret_cast<int*>(&pt.x), reinterpret_cast<int*>(&pt.y));
    }
    return pt;
}

void CDlgRoleHead::Refresh() {
    const HeadValues v = ReadValues();
    m_prgLife.ResetValue(0, static_cast<int>(v.dwMaxLife));
    m_prgLife.m_nValue = static_cast<int>(v.dwLife);
    m_prgMana.ResetValue(0, static_cast<int>(v.dwMaxMana));
    m_prgMana.m_nValue = static_cast<int>(v.dwMana);
    m_prgStamina.ResetValue(0, 100);
    m_prgMana.ShowWindow(SW_SHOW);
    m_imgPortrait.SetIcon(nullptr, g_objHero.GetFace() & 0xFFFF, g_objHero.GetLook() & 0xFFFF, 3, 0);
    // The level-up effect when the level's digits change (never on the first refresh).
    const int nLevel = g_objHero.GetLevel();
    if (m_nLastLevel != 0 && nLevel != m_nLastLevel) ShowAlone(m_objPortraitEffect, "interface005");
    // DrawLevel prints this stored value, not the hero's level, so the refresh has to run before
    // it.
    m_nLastLevel = nLevel;
    m_staName.SetWindowTextA(g_objHero.GetName());
    // Read from the hero directly, so this warning follows the hero's own life even while the bars
    // show the spirit's.
    const DWORD dwLife = g_objHero.GetLife(), dwMaxLife = std::max<DWORD>(g_objHero.GetMaxLife(), 1);
    // The whole percentage must be under 30 and the hero alive: 299 of 1000 gives 29 and warns,
    // 300 gives 30 and does not. The product is 64-bit because life times 100 can exceed a DWORD.
    if (dwLife > 0 && static_cast<unsigned long long>(dwLife) * 100 / dwMaxLife < 30) {
        // The sound is tied to adding the effect, so it plays once per run of the effect and not
        // on every frame.
        if (!m_objDangerEffect.Test("Danger")) {
            m_objDangerEffect.Add("Danger");
            if (g_pShellDlg) g_pShellDlg->PlayUISound(kSoundDanger);
        }
        const DWORD dwNow = timeGetTime();
        // The chat text has its own timer: at most one round every 3000 ms, each round adding the
        // line twice.
        if (m_dwNextLowLifeWarn < dwNow) {
            m_dwNextLowLifeWarn = dwNow + kLowLifeWarnGap;
            for (int i = 0; i < 2; ++i) g_objChatMsgManager.AddMsgById(kTextLowLife, 2005, 0xFF0000, 0, 0, 0);
        }
    }
    const OBJID idAttacker = g_objHero.m_idAttackTarget;
    // The unsigned difference stays right when the clock wraps. Testing for the effect also keeps
    // the sound from playing twice when the low-life check above has just added it.
    if (idAttacker != 0 && timeGetTime() - g_objHero.m_dwAttackTime < kAttackerRecent && IsPlayerOrCreatureId(idAttacker) &&
        !m_objDangerEffect.Test("Danger")) {
        m_objDangerEffect.Add("Danger");
        if (g_pShellDlg) g_pShellDlg->PlayUISound(kSoundDanger);
    }
}

// Splits stamina over three overlaid bars once the limit exceeds 100. With limit 150, energy 130
// and bonus 20, the base bar gets 100, the band 120 and the upper bar 130, all on a 0 to 150
// range. With bonus 40 the band takes 130 and the upper bar stays at 0.
void CDlgRoleHead::RefreshStaminaBars() {
    int nBonus = 0;
    if (CCounsellorManager* pManager = GetCounsellorManager())
        if (const CCounsellorRecord* pRecord = pManager->GetCounsellor(8)) {
            CCounsellorShow info;
            // The fraction of the bonus is dropped, so a value below 1 counts as no bonus.
            if (pManager->ShowCounsellorInfo(pRecord, &info, 0) && info.fValue > 0.0f) nBonus = static_cast<int>(info.fValue);
        }
    const int m = g_objHero.m_nEnergyLimit;
    const int s = std::min(g_objHero.m_nEnergy, m);
    // At a limit of 100 or less the single bar shows a percentage: 40 of 80 fills it to 50. A zero
    // limit gives 0 instead of a division by zero.
    const int nPercent = s > 0 && m > 0 ? static_cast<int>(static_cast<long long>(s) * 100 / m) : 0;
    if (m <= 100) {
        m_prgStaminaBand.ShowWindow(SW_HIDE);
        m_prgStaminaUpper.ShowWindow(SW_HIDE);
        m_prgStamina.ResetValue(0, 100);
        m_prgStamina.m_nValue = nPercent;
    } else {
        for (CKvProgress* pBar : {&m_prgStamina, &m_prgStaminaBand, &m_prgStaminaUpper}) pBar->ResetValue(0, m);
        if (s <= 100) {
            m_prgStamina.m_nValue = s;
            m_prgStaminaUpper.m_nValue = 0;
            m_prgStaminaBand.m_nValue = 0;
        } else {
            m_prgStamina.m_nValue = 100;
            // Without a counsellor's bonus there is no band above 100: the band bar takes it all.
            if (nBonus == 0 || s <= nBonus + 100) {
                m_prgStaminaUpper.m_nValue = 0;
                m_prgStaminaBand.m_nValue = s;
            } else {
                m_prgStaminaBand.m_nValue = nBonus + 100;
                m_prgStaminaUpper.m_nValue = s;
            }
        }
        m_prgStaminaUpper.ShowWindow(SW_SHOW);
        m_prgStaminaBand.ShowWindow(SW_SHOW);
    }
    m_prgStamina.ShowWindow(SW_SHOW);
}

// Needs five values because the fifth is read. If the marks were 20 and 80, energy 20 would get
// the low effect, 90 the high one, and 50 or 100 neither.
void CDlgRoleHead::ShowStaminaEffect() {
    if (!m_pStaminaMarks || m_pStaminaMarks->vecValue.size() < 5) return;
    const int s = std::min(g_objHero.m_nEnergy, g_objHero.m_nEnergyLimit);
    if (s <= m_pStaminaMarks->vecValue[2])
        m_prgStamina.AddEffect("interface190");
    else if (s > m_pStaminaMarks->vecValue[4] && s < 100)
        m_prgStamina.AddEffect("interface191");
    else
        m_prgStamina.DelEffect("");
}

// Each tip is set again only when its text has changed, since this runs every frame.
void CDlgRoleHead::ShowTips() {
    const HeadValues v = ReadValues();
    const int nStamina = g_objHero.m_nEnergy, nMaxStamina = g_objHero.m_nEnergyLimit;
    char szTip[64];
    std::snprintf(szTip, sizeof szTip, "HP:%u/%u", v.dwLife, v.dwMaxLife);
    if (m_staLifeTip.GetTipText() != szTip) m_staLifeTip.SetTipShow(szTip, 0xFFFFFFFF, nullptr);
    std::snprintf(szTip, sizeof szTip, "MP:%u/%u", v.dwMana, v.dwMaxMana);
    if (m_staManaTip.GetTipText() != szTip) m_staManaTip.SetTipShow(szTip, 0xFFFFFFFF, nullptr);
    std::snprintf(szTip, sizeof szTip, "SP:%d/%d", std::min(nStamina, nMaxStamina), nMaxStamina);
    if (m_staStaminaTip.GetTipText() != szTip) m_staStaminaTip.SetTipShow(szTip, 0xFFFFFFFF, nullptr);
}

// Acts only on frames where the hero's life has changed. A drop to a third of the maximum or less
// is the low-life alert: from 400 to 300 of 900 qualifies, as 300 times 3 is 900. Any other
// change, a gain included, is tested for the PK alert instead. The kind is reset each frame, but
// the effect it started stays in the portrait set.
void CDlgRoleHead::CheckAlert() {
    m_ucAlertKind = ALERT_NONE;
    const DWORD dwLife = g_objHero.GetLife();
    if (dwLife != m_dwLastLife) {
        const DWORD dwMaxLife = std::max<DWORD>(g_objHero.GetMaxLife(), 1);
        if (dwLife < m_dwLastLife && static_cast<unsigned long long>(dwLife) * 3 <= dwMaxLife) {
            m_ucAlertKind = ALERT_LOW_LIFE;
        } else {
            // The stored id may belong to a role no longer in the player set, so the lookup can
            // return null.
            CPlayer* pAttacker = GetPlayerSet().GetPlayer(g_objHero.m_idAttackTarget, FALSE);
            if (pAttacker && (IsPlayerId(pAttacker->GetID()) || pAttacker->m_Info.bOwned) && g_nPkMode == 1)
                m_ucAlertKind = ALERT_PK;
        }
        m_dwLastLife = dwLife;
    }
    if (m_ucAlertKind == ALERT_LOW_LIFE) ShowAlone(m_objPortraitEffect, "interface006");
    if (m_ucAlertKind == ALERT_PK) ShowAlone(m_objPortraitEffect, "PK-Alert");
}

void CDlgRoleHead::ShowAutoRun() {
    CAutoPathManager* pPath = GetAutoPathManager();
    if (!pPath) return;
    if (pPath->IsSearching() || pPath->IsWalking()) {
        // Walking takes precedence when a search is running as well; the other effect is removed
        // first so that the two never show together.
        if (pPath->IsWalking()) {
            DelEffect("autorun_wait");
            AddEffect("autorun", FALSE);
        } else {
            DelEffect("autorun");
            AddEffect("autorun_wait", FALSE);
        }
        if (pPath->IsSearchFailed()) pPath->Stop();
    }
}

void CDlgRoleHead::ShowExpBall() {
    const CItem* pBall = g_objHero.GetEquipment(12);
    m_staExpBall.ShowWindow(SW_SHOW);
    if (!pBall || !pBall->IsExpBall()) return;
    int v = pBall->m_nStoredExp;
    // An out-of-range fill is shown as empty, which also keeps the cut below inside the picture.
    if (v < 0 || v > kExpBallFull) v = 0;
    RECT rcBox;
    m_staExpBall.GetWindowRect(&rcBox);
    POINT ptCursor{};
    GetCursorPos(&ptCursor);
    const bool bHovered = ptCursor.x >= rcBox.left && ptCursor.x < rcBox.right && ptCursor.y >= rcBox.top &&
                          ptCursor.y < rcBox.bottom;
    const int x = rcBox.left, y = rcBox.top;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(ControlAni(*this), "ExpBall", 1, 30000) : nullptr;
    if (!pAni) return;
    pAni->Show(0, x, y, 0, 0);
    int w = 0, h = 0;
    pAni->GetSize(1, w, h);
    // The first picture row to draw, so the fill rises from the bottom. With a 32-pixel picture
    // and a fill of 50000 it is 16: rows 16 to 32 are drawn 16 pixels down. An empty ball gives
    // 32, which leaves no rows and skips the drawing.
    const int o = static_cast<int>(32.0f - static_cast<float>(h) * static_cast<float>(v) * 0.00001f);
    if (h - o > 0 && o >= 0) {
        const RECT rcSource{0, o, w, h};
        pAni->ShowEx(1, x, y + o, &rcSource, w, h - o, 150, 0);
    }
    CGameMap* pMap = GetGameMap();
    // The third frame covers the ball under any one of these conditions; the percentage tip is
    // replaced only in the team case.
    if ((pMap && (pMap->GetFlag() & 0x8000)) || g_objHero.GetTeamMemberAmount() > 0 || g_objHero.TestStatusBit(65))
        pAni->Show(2, x, y, 150, 0);
    if (bHovered) {
        char szTip[64];
        if (g_objHero.GetTeamMemberAmount() > 0)
            std::snprintf(szTip, sizeof szTip, "%s", GameText(kTextTeamBall));
        else
            std::snprintf(szTip, sizeof szTip, "%0.5f%%", v * 0.001);
        RECT rcClient = rcBox;
        // The cursor test needed screen coordinates, while the tip is placed relative to this
        // dialog.
        ScreenToClient(&rcClient);
        ShowNormalMsgBox(szTip, rcClient.left, rcClient.top + 5, 8, static_cast<DWORD>(-1), 0);
    }
}

void CDlgRoleHead::DrawLevel() {
    int nWidth = GameTextNumber(kTextDigitWidth);
    // A width of zero would draw all digits on one spot, so it falls back to 10.
    if (nWidth == 0) nWidth = kDefaultDigitWidth;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(ControlAni(*this), "Num_Humanlev", 1, 30000) : nullptr;
    if (!pAni) return;
    char szLevel[16];
    std::snprintf(szLevel, sizeof szLevel, "%d", m_nLastLevel);
    const int nDigits = static_cast<int>(std::strlen(szLevel));
    RECT rcBox;
    m_staLevel.GetWindowRect(&rcBox);
    // Centres the number in its box: three digits of width 10 in a box 40 wide start 5 pixels in.
    int x = rcBox.left + (rcBox.right - rcBox.left - nDigits * nWidth) / 2;
    const int y = rcBox.top;
    for (const char* p = szLevel; *p; ++p) {
        if (*p < '0' || *p > '9') continue;
        // The animation's frame index is the digit itself.
        pAni->Show(*p - '0', x, y, 0, 0);
        x += nWidth;
    }
}

// A hidden head does nothing at all, so its effects, its alerts and the icon bar it drives pause
// with it.
BOOL CDlgRoleHead::Show() {
    if (!IsWindowVisible()) return TRUE;
    const POINT ptEffect = GetEffectPos();
    m_objDangerEffect.Process();
    m_objDangerEffect.Show(ptEffect.x, ptEffect.y);
    Refresh();
    const int nProfession = g_objHero.GetProfession();
    if (nProfession == 10 || nProfession == 20 || nProfession == 30 || nProfession == 40) LoadBackGroundOffset(1);
    ShowStaminaEffect();
    // Has to follow Refresh, which sets the stamina bar's range back to 100; this call widens it
    // again for higher limits.
    RefreshStaminaBars();
    ShowTips();
    CJxDialog::Show();
    // Runs before the portrait set is processed, so an alert raised now is drawn in this same
    // frame.
    CheckAlert();
    m_objPortraitEffect.Process();
    m_objPortraitEffect.Show(ptEffect.x, ptEffect.y);
    ShowAutoRun();
    ShowExpBall();
    DrawLevel();
    IDiZarMgr* pMgr = QueryGuiMgr();
    // The icon bar is drawn when there is no GUI manager or when neither of its two slots answers
    // true.
    if (!pMgr || (!pMgr->Slot20() && !pMgr->Slot41()))
        if (CStatusIconBar* pBar = GetStatusIconBar()) pBar->Show();
    return TRUE;
}


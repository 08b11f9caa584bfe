#include "ui/activities/DlgCelebChallenge.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgCastle.h"
#include "platform/core/Clock.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "social/SocialManagers.h"
#include "views/HallOfFame.h"

namespace celebrity {

constexpr WORD kActionDetails = 51, kActionResultSeen = 52;
constexpr int kActionFreshData = 290;
constexpr DWORD kTextRank = 220031, kTextTooStrong = 220211, kCmdShowMsgText = 1197, kCmdRankConfirm = 3413,
                kTextRankConfirm = 220026, kRankConfirmKind = 100084;
constexpr DWORD kProfessionTextBase = 310225;
// Equipment positions of the six icons: helmet, necklace, bracelet, armour, shoes, weapon.
constexpr int kEquipCtrl[6] = {3283, 3284, 3285, 3286, 3287, 3288};
constexpr float kTurnPerMs = 0.08f;

void SetNumber(CKvStatic& sta, int nValue) { sta.SetWindowTextA(std::to_string(nValue).c_str()); }

void SetPair(CKvStatic& sta, int nFirst, int nSecond) {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%d/%d", nFirst, nSecond);
    sta.SetWindowTextA(szText);
}

}  // namespace celebrity

namespace cel = celebrity;

// --- the challenge window -----------------------------------------------------------------------

void CDlgCelebChallenge::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_RANK, m_staRank);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_PROFESSION, m_staProfession);
    DDX_Control(pDX, IDC_LIFE, m_staLife);
    DDX_Control(pDX, IDC_MANA, m_staMana);
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, IDC_VALUE_FIRST + i, m_staValue[i]);
    for (int i = 0; i < 6; ++i) DDX_Control(pDX, cel::kEquipCtrl[i], m_imgEquip[i]);
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, IDC_CREATURE_FIRST + i, m_imgCreature[i]);
    DDX_Control(pDX, IDC_POWER, m_imgPower);
    DDX_Control(pDX, IDC_REWARD, m_btnReward);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_APPLY, m_btnApply);
}

BOOL CDlgCelebChallenge::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* pSta : {&m_staName, &m_staRank, &m_staLevel, &m_staProfession, &m_staLife, &m_staMana})
        AddCtrl(pSta, FALSE);
    for (CKvStatic& sta : m_staValue) AddCtrl(&sta, FALSE);
    for (CKvImage& img : m_imgEquip) {
        AddCtrl(&img, TRUE);
        img.SetIconKind(28);
        img.SetWindowTextA("");
    }
    for (CKvImage& img : m_imgCreature) {
        AddCtrl(&img, TRUE);
        img.SetIconKind(27);
        img.SetWindowTextA("");
    }
    AddCtrl(&m_imgPower, FALSE);
    m_imgPower.SetWindowTextA("");
    for (CKvButton* pBtn : {&m_btnReward, &m_btnHelp, &m_btnTurnLeft, &m_btnTurnRight, &m_btnClose, &m_btnApply})
        AddCtrl(pBtn, TRUE);
    return TRUE;
}

void CDlgCelebChallenge::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_APPLY, [this] { OnApply(); });
}

void CDlgCelebChallenge::Show(DWORD idKey, int nMode) {
    m_bViewOnly = nMode != 0;
    ShowWindow(SW_SHOW);
    CMsgCastle msg;
    if (msg.Create(cel::kActionDetails, idKey)) msg.Send();
}

void CDlgCelebChallenge::Refresh() {
    const CFamilyRankManager::CShownRecord* pRecord = GetFamilyRankManager()->GetShownRecord();
    if (!pRecord) return;
    ShowWindow(SW_SHOW);
    m_btnApply.ShowWindow(m_bViewOnly ? SW_HIDE : SW_SHOW);
    m_btnApply.SetBackGroundAni(pRecord->idRole == g_objHero.GetID() ? "Celeb_ChgposeBtn" : "Celeb_ApplyFightBtn");
    for (CKvImage& img : m_imgEquip) img.ClearIcon();
    char szName[sizeof pRecord->szName + 1] = {};
    std::memcpy(szName, pRecord->szName, sizeof pRecord->szName);
    m_staName.SetWindowTextA(szName);
    char szRank[128];
    FormatGameText(szRank, sizeof szRank, GameText(cel::kTextRank), {pRecord->nRank + 1});
    m_staRank.SetWindowTextA(szRank);
    cel::SetNumber(m_staLevel, pRecord->nLevel);
    const int nProfession = pRecord->nProfession;
    m_staProfession.SetWindowTextA(nProfession >= 10 && nProfession <= 40
                                       ? GameText(cel::kProfessionTextBase + static_cast<DWORD>(nProfession / 10))
                                       : "");
    cel::SetPair(m_staLife, pRecord->nLife, pRecord->nMaxLife);
    cel::SetPair(m_staMana, pRecord->nMana, pRecord->nMaxMana);
    const int anValue[5] = {pRecord->nPhysicalAttack, pRecord->nPhysicalDefence, pRecord->nMagicAttack,
                            pRecord->nMagicDefence, pRecord->nDodge};
    for (int i = 0; i < 5; ++i) cel::SetNumber(m_staValue[i], anValue[i]);
    for (int i = 0; i < 3; ++i) {
        if (pRecord->adwCreatureType[i] != 0)
            m_imgCreature[i].SetIcon(nullptr, pRecord->adwCreatureType[i] % 100000, 0, 0, 0);
        else
            m_imgCreature[i].ClearIcon();
    }
}

void CDlgCelebChallenge::RefreshCreatures() {
    // The preview figure's equipment arrives with the figure; the icons
    // stay empty until the figure holds it.
    for (CKvImage& img : m_imgEquip) img.ClearIcon();
}

void CDlgCelebChallenge::OnApply() {
    if (m_bViewOnly) return;
    const CFamilyRankManager::CShownRecord* pRecord = GetFamilyRankManager()->GetShownRecord();
    if (!pRecord) return;
    if (pRecord->idRole == g_objHero.GetID()) {
        PostCmd(CDlgCelebStatueResult::CMD_STATUE_POSE, 0);
        ShowWindow(SW_HIDE);
        return;
    }
    const int nHeroRank = GetHallOfFame()->m_nHeroRank;
    if (static_cast<long long>(pRecord->nBattlePower) - g_objHero.m_nBattlePower >= POWER_MARGIN) {
        PostCmd(cel::kCmdShowMsgText, cel::kTextTooStrong);
    } else if (nHeroRank != -1 && nHeroRank < pRecord->nRank) {
        PostCmd(cel::kCmdRankConfirm, 0);
    } else {
        CHallOfFame::SendCelebChallenge(pRecord->dwFirst);
    }
    ShowWindow(SW_HIDE);
}

LRESULT CDlgCelebChallenge::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        m_fAngle = 0.0f;
        m_dwLastTurn = timeGetTime();
        // Fresh data at most every 20 s.
        if (!m_bRefreshed || timeGetTime() - m_dwLastRefresh > REFRESH_MS) {
            m_bRefreshed = TRUE;
            m_dwLastRefresh = timeGetTime();
            CHallOfFame::SendFameQuery(cel::kActionFreshData);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgCelebChallenge::Show() {
    if (!IsWindowVisible()) return FALSE;
    const DWORD dwNow = timeGetTime();
    const bool bTurning = (m_btnTurnLeft.IsMouseIntersect() || m_btnTurnRight.IsMouseIntersect()) &&
                          (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    if (bTurning) m_fAngle -= cel::kTurnPerMs * static_cast<float>(dwNow - m_dwLastTurn);
    m_dwLastTurn = dwNow;
    CKvDialog::Show();
    // The battle power beside its icon.
    if (const CFamilyRankManager::CShownRecord* pRecord = GetFamilyRankManager()->GetShownRecord()) {
        RECT rc{};
        m_imgPower.GetWindowRect(&rc);
        platform::gui::DrawPicture(g_szControlAni, "Celeb_FightIco", 0, rc.left, rc.top);
        platform::gui::DrawTextLine(rc.left + 23, rc.top, std::to_string(pRecord->nBattlePower), 0xffd860, 14);
    }
    return TRUE;
}

// --- the statue result --------------------------------------------------------------------------

void CDlgCelebStatueResult::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_STATUE, m_btnStatue);
}

BOOL CDlgCelebStatueResult::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, FALSE);
    AddCtrl(&m_btnOk, TRUE);
    AddCtrl(&m_btnStatue, TRUE);
    return TRUE;
}

void CDlgCelebStatueResult::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, IDC_STATUE, [this] {
        PostCmd(CMD_STATUE_POSE, 0);
        ShowWindow(SW_HIDE);
    });
}

void CDlgCelebStatueResult::Open() {
    if (!IsWindowVisible()) ShowNext();
}

BOOL CDlgCelebStatueResult::ShowNext() {
    CChallengeEvent event{};
    if (!GetHallOfFame()->Pop(&event)) return FALSE;
    event.szText[sizeof event.szText - 1] = '\0';
    ShowResult(event.nType, event.nValue1, event.nValue2, event.szText);
    return TRUE;
}

void CDlgCelebStatueResult::ShowResult(int nKind, int nOldRank, int nNewRank, const char* pszName) {
    ShowWindow(SW_SHOW);
    const char* pszText = pszName ? pszName : "";
    char szText[512] = "";
    const char* pszBackground = "Celeb_CommonBG";
    BOOL bStatue = FALSE;
    auto format = [&](DWORD idText, std::initializer_list<GameTextArg> args) {
        FormatGameText(szText, sizeof szText, GameText(idText), args);
    };
    switch (nKind) {
    case 0: std::snprintf(szText, sizeof szText, "%s", pszText); break;
    case 1:
        pszBackground = "Celeb_SucessBG";
        if (nOldRank == -1 && nNewRank == -1) {
            format(220030, {});
        } else if (nOldRank < nNewRank || (nOldRank >= 0 && nNewRank == -1)) {
            format(220028, {nOldRank + 1, pszText, nOldRank + 1});
            bStatue = TRUE;
        } else if (nOldRank == nNewRank) {
            format(190106, {nOldRank + 1, pszText});
            bStatue = TRUE;
        } else {
            format(220029, {});
        }
        break;
    case 2: pszBackground = "Celeb_FailBG"; break;
    case 3:
        if (nNewRank == nOldRank)
            format(220034, {pszText});
        else if (nOldRank != -1)
            format(220033, {pszText, nNewRank + 1, nOldRank + 1});
        else
            format(220035, {pszText});
        break;
    case 4: format(220036, {}); break;
    default: break;
    }
    SetBackGroundAni(pszBackground);
    m_staText.SetWindowTextA(szText);
    m_staText.ShowWindow(nKind == 2 ? SW_HIDE : SW_SHOW);
    m_bStatue = bStatue;
    m_btnStatue.SetBackGroundAni(bStatue ? "Celeb_FoundEffigyBtn" : "Celeb_FoundEffigyBtnUnclick");
    m_btnStatue.EnableWindow(bStatue);
}

void CDlgCelebStatueResult::OnOk() {
    if (!ShowNext()) ShowWindow(SW_HIDE);
    CMsgCastle msg;
    if (msg.Create(cel::kActionResultSeen, static_cast<DWORD>(0))) msg.Send();
}

#include "ui/activities/DlgMissionSignUp.h"

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "views/MissionManager.h"

namespace mission_signup {

constexpr DWORD kCmdItemTipOn = 11;
constexpr DWORD kCmdItemTipOff = 12;
constexpr DWORD kItemTipSource = 243;
constexpr DWORD kCmdRecordPage = 3704;
constexpr DWORD kCmdSwitchSignUp = 3822;
constexpr DWORD kCmdPaidSignUp = 3823;
constexpr DWORD kCmdSeats = 3825;
constexpr DWORD kCmdNotice = 1197;
constexpr int kConfirmKindCmd = 100001;
constexpr int kConfirmKindData = 100002;
constexpr DWORD kMemberColour = 0x00CFBD40;
constexpr DWORD kWhite = 0x00FFFFFF;

const platform::data::CMissionTypeInfo* TypeRecord(DWORD idType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable55()->Find(idType) : nullptr;
}

// The entry of a key in one of the lists and its type record; FALSE without both.
BOOL FindMission(int nKey, BOOL bRunning, const CMissionManager::CListEntry*& pEntry,
                 const platform::data::CMissionTypeInfo*& pType) {
    pEntry = GetMissionManager()->FindListEntry(static_cast<DWORD>(nKey), bRunning != FALSE);
    pType = pEntry ? TypeRecord(pEntry->dwType) : nullptr;
    return pType != nullptr;
}

void SetFormatted(CKvStatic& sta, const char* pszFormat, std::initializer_list<GameTextArg> args) {
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, pszFormat, args);
    sta.SetWindowTextA(szText);
}

}  // namespace mission_signup


// --- the brief page ---------------------------------------------------------------

void CDlgMissionBrief::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    static const int kCaption[CAPTIONS] = {3302, 3312, 3303, 3313, 3304, 3306, 3305};
    for (int i = 0; i < CAPTIONS; ++i) DDX_Control(pDX, kCaption[i], m_staCaption[i]);
    DDX_Control(pDX, IDC_TIME, m_staTime);
    DDX_Control(pDX, IDC_COUNTDOWN, m_staCountdown);
    DDX_Control(pDX, IDC_TYPE, m_staType);
    DDX_Control(pDX, IDC_MEMBERS, m_staMembers);
    DDX_Control(pDX, IDC_STRENGTH, m_staStrength);
    DDX_Control(pDX, IDC_BRIEFING, m_staBriefing);
    DDX_Control(pDX, IDC_KEY_POINTS, m_staKeyPoints);
    DDX_Control(pDX, IDC_FASTEST, m_btnFastest);
    DDX_Control(pDX, IDC_DETAILS, m_btnDetails);
    DDX_Control(pDX, IDC_VIP, m_imgVip);
}

void CDlgMissionBrief::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_DETAILS, [] { PostCmd(mission_signup::kCmdRecordPage, 0); });
}

BOOL CDlgMissionBrief::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < CAPTIONS; ++i) {
        AddCtrl(&m_staCaption[i], 1);
        m_staCaption[i].SetWindowTextA(GameText(280024 + static_cast<DWORD>(i)));
    }
    for (CKvStatic* p : {&m_staTime, &m_staCountdown, &m_staType, &m_staMembers, &m_staStrength, &m_staBriefing,
                         &m_staKeyPoints}) {
        AddCtrl(p, 1);
        p->SetWindowTextA("");
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnFastest, &m_btnDetails, &m_imgVip}) AddCtrl(p, 1);
    m_imgVip.ShowWindow(SW_HIDE);
    if (GetMissionManager()->IsVipLevelEnough()) {
        char szTip[256] = "";
        FormatGameText(szTip, sizeof szTip, GameText(280003), {static_cast<unsigned>(g_objHero.GetVipInfo().dwLevel)});
        m_imgVip.SetTipShow(szTip);
    }
    return TRUE;
}

LRESULT CDlgMissionBrief::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) m_btnFastest.SetWindowTextA("");
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgMissionBrief::Fill(int nKey, BOOL bRunning) {
    const CMissionManager::CListEntry* pEntry = nullptr;
    const platform::data::CMissionTypeInfo* pType = nullptr;
    if (!mission_signup::FindMission(nKey, bRunning, pEntry, pType)) return;
    CMissionManager* pMgr = GetMissionManager();

    char szPower[128] = "";
    if (pType->nBattlePower != 0) FormatGameText(szPower, sizeof szPower, GameText(280033), {pType->nBattlePower});
    char szStrength[256] = "";
    FormatGameText(szStrength, sizeof szStrength, GameText(280034), {pType->nMinLevel, szPower});
    if (pType->nMaxLevel != 0) {
        char szWithMax[256] = "";
        FormatGameText(szWithMax, sizeof szWithMax, GameText(280035), {szStrength, pType->nMaxLevel});
        SafeStrCopy(szStrength, sizeof szStrength, szWithMax);
    }
    m_staStrength.SetWindowTextA(szStrength);

    const int nNeed = pType->nMinCount;
    if (pEntry->usCount < nNeed) {
        mission_signup::SetFormatted(m_staMembers, "%d/%d", {static_cast<int>(pEntry->usCount), nNeed});
        m_staMembers.SetFontColor(mission_signup::kMemberColour);
        m_imgVip.ShowWindow(SW_HIDE);
    } else {
        mission_signup::SetFormatted(m_staMembers, "%d/%d", {nNeed, nNeed});
        if (pMgr->IsVipLevelEnough()) {
            m_staMembers.SetFontColor(mission_signup::kWhite);
            m_imgVip.ShowWindow(SW_SHOW);
            m_imgVip.AddFgEffect("VIP_signup2");
        } else {
            m_staMembers.SetFontColor(mission_signup::kMemberColour);
            m_imgVip.ShowWindow(SW_HIDE);
        }
    }

    m_staType.SetWindowTextA(pType->strTypeText.c_str());
    const time_t tStart = static_cast<time_t>(pEntry->dwTime);
    std::tm local{};
    if (localtime_r(&tStart, &local))
        mission_signup::SetFormatted(m_staTime, "%d:%02d:%02d", {local.tm_hour, local.tm_min, local.tm_sec});
    else
        m_staTime.SetWindowTextA("");
    m_staBriefing.SetWindowTextA(pType->strBriefing.c_str());
    m_staKeyPoints.SetWindowTextA(pType->strKeyPoints.c_str());

    const DWORD dwFastest = pEntry->dwF;
    char szElapsed[128] = "";
    FormatGameText(szElapsed, sizeof szElapsed, GameText(240048),
                   {static_cast<unsigned>(dwFastest / 60000), static_cast<unsigned>(dwFastest / 1000 % 60),
                    static_cast<unsigned>(dwFastest % 1000)});
    char szFastest[256] = "";
    FormatGameText(szFastest, sizeof szFastest, "%s%s", {GameText(240049), szElapsed});
    m_btnFastest.SetWindowTextA(szFastest);

    // The record holder's mission types (the server's record-holder answer).
    if (pMgr->HasKey(static_cast<int>(pEntry->dwType)))
        m_btnDetails.AddFgEffect("record_holder2");
    else
        m_btnDetails.DeleteFgEffect("record_holder2");
}

// --- the background and strategy pages -------------------------------------------------

void CDlgMissionBackground::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3309, m_staCaptionName);
    DDX_Control(pDX, 3310, m_staCaptionText);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_TEXT, m_staText);
}

BOOL CDlgMissionBackground::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* p : {&m_staCaptionName, &m_staCaptionText, &m_staName, &m_staText}) AddCtrl(p, 1);
    m_staCaptionName.SetWindowTextA(GameText(280040));
    m_staCaptionText.SetWindowTextA(GameText(280041));
    m_staName.SetWindowTextA("");
    m_staText.SetWindowTextA("");
    return TRUE;
}

void CDlgMissionBackground::Fill(int nKey, BOOL bRunning) {
    const CMissionManager::CListEntry* pEntry = GetMissionManager()->FindListEntry(static_cast<DWORD>(nKey), bRunning);
    if (!pEntry) return;
    const platform::data::CMissionTypeInfo* pType = mission_signup::TypeRecord(pEntry->dwType);
    m_staName.SetWindowTextA(pType ? pType->strName.c_str() : "");
    m_staText.SetWindowTextA(pType ? pType->strBackground.c_str() : "");
}

void CDlgMissionStrategy::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3370, m_staCaption);
    DDX_Control(pDX, IDC_TEXT, m_staText);
}

BOOL CDlgMissionStrategy::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staCaption, 1);
    AddCtrl(&m_staText, 1);
    m_staCaption.SetWindowTextA(GameText(280075));
    m_staText.SetWindowTextA("");
    return TRUE;
}

// --- the sign-up window ----------------------------------------------------------------

void CDlgMissionSignUp::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SIGN_UP, m_btnSignUp);
    DDX_Control(pDX, IDC_PAID, m_btnPaid);
    DDX_Control(pDX, IDC_SEAT, m_btnSeat);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CLOSE_X, m_btnCloseX);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_GOLD_CAPTION, m_staGoldCaption);
    DDX_Control(pDX, IDC_GOLD, m_staGold);
    DDX_Control(pDX, IDC_EXP_CAPTION, m_staExpCaption);
    DDX_Control(pDX, IDC_EXP, m_staExp);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_REWARD, m_imgReward);
    DDX_Control(pDX, IDC_REWARD_FRAME, m_imgRewardFrame);
    static const int kTab[PAGES] = {IDC_TAB_BRIEF, IDC_TAB_BACKGROUND, IDC_TAB_RECORDS, IDC_TAB_STRATEGY};
    for (int i = 0; i < PAGES; ++i) DDX_Control(pDX, kTab[i], m_chkTab[i]);
}

void CDlgMissionSignUp::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SIGN_UP, [this] { OnSignUp(FALSE); });
    PushMsgMap(WM_COMMAND, IDC_PAID, [this] { OnSignUp(TRUE); });
    PushMsgMap(WM_COMMAND, IDC_SEAT, [] { PostCmd(mission_signup::kCmdSeats, 0); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE_X, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_TAB_BRIEF, [this] { OnTab(PAGE_BRIEF); });
    PushMsgMap(WM_COMMAND, IDC_TAB_BACKGROUND, [this] { OnTab(PAGE_BACKGROUND); });
    PushMsgMap(WM_COMMAND, IDC_TAB_RECORDS, [this] { OnTab(PAGE_RECORDS); });
    PushMsgMap(WM_COMMAND, IDC_TAB_STRATEGY, [this] { OnTab(PAGE_STRATEGY); });
}

BOOL CDlgMissionSignUp::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_imgRewardFrame, &m_imgReward, &m_staGoldCaption,
                                                       &m_staGold, &m_staExpCaption, &m_staExp, &m_btnSignUp,
                                                       &m_btnPaid, &m_btnSeat, &m_btnClose, &m_btnCloseX, &m_btnHelp})
        AddCtrl(p, 1);
    for (CKvCheck& tab : m_chkTab) {
        AddCtrl(&tab, 1);
        tab.SetCheck(0);
        // The checked tab keeps its pressed picture: it marks the page shown.
        tab.SetAdjustStatus(TRUE);
    }
    m_btnSignUp.SetTipShow(GameText(280022));
    m_btnPaid.SetTipShow(GameText(280023));
    m_staGoldCaption.SetWindowTextA(GameText(280031));
    m_staExpCaption.SetWindowTextA(GameText(280032));
    m_staExp.SetWindowTextA("");
    m_staGold.SetWindowTextA("");
    return TRUE;
}

CKvCheck& CDlgMissionSignUp::Tab(int nPage) { return m_chkTab[nPage]; }

CKvDialog& CDlgMissionSignUp::Page(int nPage) {
    switch (nPage) {
        case PAGE_BACKGROUND: return m_dlgBackground;
        case PAGE_RECORDS: return m_dlgRecordList;
        case PAGE_STRATEGY: return m_dlgStrategy;
        default: return m_dlgBrief;
    }
}

LRESULT CDlgMissionSignUp::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CKvDialog::WindowProc(message, wParam, lParam);
    if (message == WM_SHOWWINDOW) {
        for (int i = 0; i < PAGES; ++i) {
            Tab(i).SetCheck(wParam && i == PAGE_BRIEF);
            Page(i).ShowWindow(SW_HIDE);
        }
        m_nCurPage = PAGE_BRIEF;
        m_bRecordPage = FALSE;
        m_nRewardHover = -1;
        LoadBackGroundOffset(1);
        ShowRewards(TRUE);
        if (wParam) {
            m_btnSignUp.ShowWindow(SW_HIDE);
            m_btnPaid.ShowWindow(SW_HIDE);
            m_dlgBrief.ShowWindow(SW_SHOW);
        }
    }
    return result;
}

BOOL CDlgMissionSignUp::PreTranslateMessage(MSG* pMsg) {
    // The pages are children: the record page picks its lines from the presses.
    if (m_dlgRecordList.IsWindowVisible() && m_dlgRecordList.PreTranslateMessage(pMsg)) return TRUE;
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgMissionSignUp::Fill(int nKey, BOOL bRunning) {
    const CMissionManager::CListEntry* pEntry = nullptr;
    const platform::data::CMissionTypeInfo* pType = nullptr;
    if (!mission_signup::FindMission(nKey, bRunning, pEntry, pType)) return;
    CMissionManager* pMgr = GetMissionManager();
    m_idType = pEntry->dwType;

    m_btnSignUp.ShowWindow(SW_HIDE);
    m_btnPaid.ShowWindow(SW_HIDE);
    const BOOL bSignedHere = pMgr->IsTeleportReady() && pMgr->GetTeleportKey() == nKey;
    if (pMgr->GetTeleportKey() != nKey && !bRunning) {
        if (pMgr->IsVipLevelEnough() || pEntry->usCount < pType->nMinCount)
            m_btnSignUp.ShowWindow(SW_SHOW);
        else
            m_btnPaid.ShowWindow(SW_SHOW);
    }
    m_btnSeat.ShowWindow(bSignedHere ? SW_SHOW : SW_HIDE);

    const long long i64Need = g_objHero.CheckLevelData(0, g_objHero.GetLevel());
    const double dLevel = i64Need > 0 ? g_objHero.GetLevel() + static_cast<double>(g_objHero.GetExp()) / i64Need
                                      : static_cast<double>(g_objHero.GetLevel());
    mission_signup::SetFormatted(m_staExp, GameText(280036), {dLevel, g_objHero.GetLevelAfterExp(pType->dwRewardExp)});
    char szGold[256] = "";
    std::snprintf(szGold, sizeof szGold, "%u", static_cast<unsigned>(pType->dwRewardGold));
    FormatThousands(szGold);
    m_staGold.SetWindowTextA(szGold);
    m_idRewardItem = pType->idRewardItem;

    m_nKey = nKey;
    m_bFromRunning = bRunning;
    FillPage();
}

void CDlgMissionSignUp::FillPage() {
    switch (m_nCurPage) {
        case PAGE_BRIEF: m_dlgBrief.Fill(m_nKey, m_bFromRunning); break;
        case PAGE_BACKGROUND: m_dlgBackground.Fill(m_nKey, m_bFromRunning); break;
        case PAGE_RECORDS: m_dlgRecordList.SetMission(m_idType); break;
        default: break;
    }
}

void CDlgMissionSignUp::ShowRewards(BOOL bShow) {
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staGoldCaption, &m_imgRewardFrame, &m_imgReward,
                                                       &m_staExpCaption, &m_staExp, &m_staGold})
        p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CDlgMissionSignUp::OnTab(int nPage) {
    // One tab always stays checked.
    if (nPage == m_nCurPage) {
        Tab(nPage).SetCheck(1);
        return;
    }
    SwitchPage(nPage);
}

void CDlgMissionSignUp::SwitchPage(int nPage) {
    LoadBackGroundOffset(nPage == PAGE_RECORDS ? 2 : 1);
    ShowRewards(nPage != PAGE_RECORDS);
    Page(m_nCurPage).ShowWindow(SW_HIDE);
    Tab(m_nCurPage).SetCheck(0);
    m_nCurPage = nPage;
    m_bRecordPage = nPage == PAGE_RECORDS;
    Tab(nPage).SetCheck(1);
    Page(nPage).ShowWindow(SW_SHOW);
    FillPage();
}

void CDlgMissionSignUp::ShowRecordPage() {
    if (m_nCurPage != PAGE_RECORDS) SwitchPage(PAGE_RECORDS);
    Tab(PAGE_RECORDS).SetCheck(1);
}

void CDlgMissionSignUp::SetBackSection(BOOL bFlag) { LoadBackGroundOffset(bFlag ? 2 : 3); }

void CDlgMissionSignUp::OnSignUp(BOOL bPaid) {
    CMissionManager* pMgr = GetMissionManager();
    if (pMgr->GetTeleportKey() == m_nKey && pMgr->IsTeleportReady()) return;
    if (bPaid && g_objHero.GetEMoney() <= 1) {
        PostCmd(mission_signup::kCmdNotice, 280080);
        return;
    }
    if (pMgr->IsTeleportReady()) {
        CMyData data;
        data["strTextCFM"].SetString(GameText(bPaid ? 280229 : 280076));
        data["PostCmdOkIdCFM"].SetInt(mission_signup::kCmdSwitchSignUp);
        data["mission_id"].SetInt(m_nKey);
        data["bPay"].SetInt(bPaid ? 1 : 0);
        data["subconfirmTypeCFM"].SetInt(mission_signup::kConfirmKindCmd);
        PostCmdData1128(data, mission_signup::kConfirmKindData);
        return;
    }
    if (!bPaid) {
        pMgr->SendJoinRequest(m_nKey, false);
        return;
    }
    const CMissionManager::CListEntry* pEntry = nullptr;
    const platform::data::CMissionTypeInfo* pType = nullptr;
    char szText[512] = "";
    if (mission_signup::FindMission(m_nKey, FALSE, pEntry, pType))
        FormatGameText(szText, sizeof szText, GameText(280081), {pType->strName.c_str()});
    else
        SafeStrCopy(szText, sizeof szText, GameText(280082));
    CMyData data;
    data["strTextCFM"].SetString(szText);
    data["PostCmdOkIdCFM"].SetInt(mission_signup::kCmdPaidSignUp);
    data["PostCmdOkDataCFM"].SetInt(m_nKey);
    data["subconfirmTypeCFM"].SetInt(mission_signup::kConfirmKindCmd);
    PostCmdData1128(data, mission_signup::kConfirmKindCmd);
}

BOOL CDlgMissionSignUp::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!m_imgReward.IsWindowVisible()) return bShown;
    const int nHover = m_imgReward.IsMouseIntersect() ? 1 : 0;
    if (nHover != m_nRewardHover) {
        m_nRewardHover = nHover;
        PostCmd(nHover ? mission_signup::kCmdItemTipOn : mission_signup::kCmdItemTipOff, nHover ? mission_signup::kItemTipSource : 0);
    }
    RECT rc{};
    m_imgReward.GetWindowRect(&rc);
    IRoleData* pRoleData = RoleDataQuery();
    platform::data::IDataAni* pAni = pRoleData && m_idRewardItem ? pRoleData->QueryAni68(m_idRewardItem, 0) : nullptr;
    if (pAni) {
        int nWidth = 0, nHeight = 0;
        if (pAni->GetSize(0, nWidth, nHeight)) {
            const RECT rcSrc{0, 0, nWidth, nHeight};
            pAni->ShowEx(0, rc.left, rc.top, &rcSrc, rc.right - rc.left, rc.bottom - rc.top, 0, 0);
        }
    }
    return bShown;
}

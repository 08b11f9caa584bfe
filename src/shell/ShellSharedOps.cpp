// Operations of the main window that several command bodies, the mouse
// handlers and the frame share: the hero's mentor relations for the chat
// partner library, the two teacher checks of the mouse modes 30 and 31, the
// chat line report questions, the chat-head shortcuts, the alternate-character
// window, the title bar's move, the child client's steps and small helpers.
#include <cstdio>
#include <cstring>

#include "base/LevelData.h"
#include "base/MyData.h"
#include "base/MyDataParser.h"
#include "chat/ChatFaceManager.h"
#include "chat/GameUtilMgr.h"
#include "commands/CommandReplies.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "map/GameMap.h"
#include "network/Network.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "role/RoleId.h"
#include "shell/MProcessManager.h"
#include "shell/MyCopyDataMsg.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/TradeDialogs.h"
#include "views/BattlePowerManager.h"
#include "views/MissionManager.h"


namespace {

constexpr DWORD kTextRelationTitle = 230058;
constexpr int kRelationKindApplicants = 4;
constexpr int kRelationKindMembers = 5;

// The field of a list entry: "<n>_MY_DATA_INT_INDEX".
CMyData& ListEntry(CMyData& data, int nIndex) {
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "%d%s", nIndex, MY_DATA_INT_INDEX_SUFFIX);
    return data[szKey];
}

// The fields are told apart only by their index, 0 to 4, so callers must keep this argument order.
// A null name is written as empty text.
void WriteRelationEntry(CMyData& entry, int nLook, const char* pszName, int nValue32, int nValue16, int nValue8) {
    ListEntry(entry, 0).SetInt(nLook);
    ListEntry(entry, 1).SetString(pszName ? pszName : "");
    ListEntry(entry, 2).SetInt(nValue32);
    ListEntry(entry, 3).SetInt(nValue16);
    ListEntry(entry, 4).SetInt(nValue8);
}

void WriteRecordEntry(CMyData& entry, const CRoleListInfo& record) {
    WriteRelationEntry(entry, static_cast<int>(record.GetLookFace()), record.szName, static_cast<int>(record.dwValue),
                       record.usValue, record.ucValue8);
}

void WriteHeroEntry(CMyData& entry) {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    // The hero has no list record, so its nobility rank and battle power fill the places that
    // records fill with dwValue and usValue. Without a power manager the power is 0, and the last
    // field is fixed at 1.
    WriteRelationEntry(entry, static_cast<int>(g_objHero.GetLookFace()), g_objHero.GetName(),
                       g_objHero.GetNobilityRank(), pPower ? pPower->GetTotalPower() : 0, 1);
}

}  // namespace

const char* CMyData::GetText() {
    CMyString strText;
    // The text is kept in m_strIndexKey so that the returned pointer outlives this call. It stays
    // valid only until that member changes, for example at the next GetText, or until the object
    // is destroyed.
    MyDataToText(strText, *this);
    m_strIndexKey = strText;
    return m_strIndexKey.c_str();
}

void CMyShellDlg::AppendRelationEntries(const std::deque<CRoleListInfo*>& list, CMyData& data, int nFirst) {
    // With nFirst 1 and a list of a record, a null and another record, entries 1 and 3 are written
    // and 2 is left out.
    int nIndex = nFirst;
    for (const CRoleListInfo* pRecord : list) {
        // A missing record keeps its place in the list.
        if (pRecord) WriteRecordEntry(ListEntry(data, nIndex), *pRecord);
        ++nIndex;
    }
}

// Builds two lists and hands each over as text. The hero is entry 0 among the applicants but entry
// 1 among the members, where entry 0 belongs to the kind-4 member; the records appended after them
// therefore start at 1 and 2.
void CMyShellDlg::SendTutorInfoToPartner() {
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    ITutor* pTutor = GetTutor();
    if (!pChater || !pTutor) return;
    CMyData applicants;
    WriteHeroEntry(ListEntry(applicants, 0));
    std::deque<CRoleListInfo*> list;
    pTutor->BuildKind8List(list);
    AppendRelationEntries(list, applicants, 1);
    pChater->SetRelationData(GameText(kTextRelationTitle), kRelationKindApplicants, applicants.GetText());

    CMyData members;
    // When there is no such member, entry 0 is still written with blank values, so the hero and
    // the following records keep their positions.
    if (const CRoleListInfo* pTutorRecord = pTutor->GetKind4Member())
        WriteRecordEntry(ListEntry(members, 0), *pTutorRecord);
    else
        WriteRelationEntry(ListEntry(members, 0), 0, "", 0, 0, 0);
    WriteHeroEntry(ListEntry(members, 1));
    // The same deque serves both lists, so the records of the first are removed before the second
    // is built.
    list.clear();
    pTutor->BuildSectList(list);
    AppendRelationEntries(list, members, 2);
    pChater->SetRelationData(GameText(kTextRelationTitle), kRelationKindMembers, members.GetText());
}

BOOL CMyShellDlg::CanTeachNow(int nMode) {
    // The starting value of 100 applies if the level data lookup writes nothing.
    int nMinLevel = 100;
    GetLevelData().GetLevel("ROLE", "CanbeTeacher_MinLevel", &nMinLevel);
    CGuideManager* pGuide = GetGuideManager();
    // Mode 31 counts the remaining syndicate guides, other modes count full hundreds of the guide
    // value: 99 gives 0 and is refused below, 100 gives 1.
    const int nRoom = nMode == 31 ? pGuide->GetSynGuideRemain() : static_cast<int>(pGuide->GetGuideValue() / 100);
    // The comma expression shows the line and then returns FALSE. The tests run in order, so the
    // player sees only the first reason that applies.
    if (g_objHero.TestStatusBit(65) || g_objHero.TestStatusBit(66)) return cmdreply::SystemLine(160932), FALSE;
    if (nRoom < 1) return cmdreply::SystemLine(160933), FALSE;
    if (g_objHero.GetLevel() < nMinLevel) return cmdreply::SystemLine(160934), FALSE;
    if (g_objHero.TestStatusBit(102)) return cmdreply::SystemLine(161056), FALSE;
    return TRUE;
}

void CMyShellDlg::CanBeTeacher(CPlayer* pRole, int nMode) {
    // CanTeachNow has already shown its reason when it fails, so this return adds no text.
    if (!pRole || !CanTeachNow(nMode)) return;
    if (!IsPlayerId(pRole->GetRoleId()) && !pRole->m_Info.bOwned) return;
    int nMargin = 20;
    GetLevelData().GetLevel("ROLE", "CanbeTeacherHigher_MinLevel", &nMargin);
    if (pRole->TestStatusBit(65)) {
        char szText[256] = "";
        cmdreply::Format(szText, sizeof szText, 160935, {pRole->GetName()});
        cmdreply::SystemText(szText);
        return;
    }
    // The hero must be at least the margin above the target: with 20, a target of level 80 needs a
    // hero of level 100, and 99 gives 160936.
    if (g_objHero.GetLevel() < pRole->GetLevel() + nMargin) return cmdreply::SystemLine(160936);
    CGuideManager* pGuide = GetGuideManager();
    if (nMode == 30) {
        pGuide->SendInstruct(pRole->GetRoleId());
        pGuide->SetFlags(4, 1);
        return;
    }
    if (nMode != 31) return;
    CSyndicateManager* pTheirs = pRole->GetSynMgr();
    CSyndicateManager* pOurs = g_objHero.GetSynMgr();
    const char* pszTheirs = pTheirs ? pTheirs->GetSynName() : "";
    const char* pszOurs = pOurs ? pOurs->GetSynName() : "";
    // The syndicates are compared by name, but the target's id must also be nonzero, so two roles
    // without a syndicate do not pass as equal. The inner null checks are needed because strcmp
    // must not be given a null pointer.
    if (!pTheirs || pTheirs->GetSynId() == 0 || std::strcmp(pszTheirs ? pszTheirs : "", pszOurs ? pszOurs : "") != 0)
        return cmdreply::SystemLine(160937);
    // A name the guide manager already holds stops the syndicate request before it is sent and
    // before flag 8 is set.
    if (pGuide->HasName(pRole->GetName())) return cmdreply::SystemLine(161060);
    pGuide->SendSynInstruct(pRole->GetRoleId());
    pGuide->SetFlags(8, 1);
}

namespace {

// The report of the newest chat line that carried a line id.
void ConfirmReport(DWORD idText, DWORD dwKind) {
    const char* pszSender = g_objChatMsgManager.GetPickedName();
    if (CGameUtilMgr::IsGmOrPm(pszSender)) return cmdreply::SystemLine(190045);
    const int idLine = g_objChatMsgManager.GetPickedLineId();
    // Id 0 means no line was picked, and the call ends without a text; a line already reported
    // gets one.
    if (idLine == 0) return;
    if (idLine == g_objChatMsgManager.GetReportedLineId()) return cmdreply::SystemLine(190051);
    CMyData data;
    // The line id travels in the box's data, so the answer refers to this line even if another is
    // picked while the box is open.
    data["targetIDCFM"].SetInt(idLine);
    PostConfirmBox(data, GameText(idText), dwKind, 0, 0, 0);
}

}  // namespace

// Both report questions share the tests of ConfirmReport, including the one for the last reported
// line, and differ only in text and box kind.
void CMyShellDlg::ConfirmLineReport() { ConfirmReport(190020, 100043); }
void CMyShellDlg::ConfirmLineReport2() { ConfirmReport(190022, 100044); }

void CMyShellDlg::AddChatFace(const char* pszName, int nValue, int nType, int nKind) {
    if (!pszName) return;
    CChatFaceManager& faces = GetChatFaceManager();
    // The face is added first so that OpenChatWithFace can find it by name and reset its state.
    faces.AddItem(pszName, nValue, nType, nKind);
    OpenChatWithFace(pszName, nValue, nType, nKind);
}

void CMyShellDlg::OpenChatWithFace(const char* pszName, int nValue, int nType, int nKind) {
    if (!pszName) return;
    // A missing chat head is no obstacle: only the state reset is skipped, and the window opens
    // anyway.
    if (CChatHeadItem* pItem = GetChatFaceManager().FindItemByName(pszName, nType, nKind)) pItem->SetState(0);
    OpenChatWindow(pszName, nValue, nType);
}

BOOL CMyShellDlg::RunRegionTriggerAtCursor() {
    CGameMap* pMap = GetGameMap();
    const int nRegion = pMap ? pMap->GetRegionSet().GetRegionUnderMouse(pMap) : 0;
    // A missing map also gives region 0, so pMap is known to be valid past this line. TRUE is
    // returned only when a trigger was actually run.
    if (nRegion == 0) return FALSE;
    int nTrigger = 0, nValue = 0;
    pMap->GetRegionSet().GetRegionInfo(nRegion, &nTrigger, &nValue, nullptr, 0);
    if (nTrigger == 0) return FALSE;
    g_objHero.ExecTrigger(static_cast<DWORD>(nTrigger), 0, 0);
    return TRUE;
}

void CMyShellDlg::OpenAltCharWindow() {
    if (GetDlgBeginnerReward().IsLocked()) {
        cmdreply::SystemLine(130006);
        return;
    }
    CDlgMain& main = GetDlgMain();
    // The manager window needs level 50 and at least one role, or IsXiuzhenOpen on its own at any
    // level. A hero of level 49 with roles otherwise gets the choice window.
    const BOOL bManager = (g_objHero.GetLevel() >= 50 && GetKeyedDataMgr()->GetRoleAmount() > 0) || g_objHero.IsXiuzhenOpen();
    main.ClosePanel(1);
    if (bManager) {
        main.SetPanelKind(2, 251);
        GetDlgAltCharManager().ShowWindow(SW_SHOW);
        GetDlgAltCharManager().Refresh();
        return;
    }
    main.SetPanelKind(2, 250);
    GetDlgAltCharChoice().ShowWindow(SW_SHOW);
}

BOOL CMyShellDlg::ReportPositionToMain() {
    CMProcessManager* pManager = CMProcessManager::Instance();
    // Only a client in mode 1 takes these steps; in other modes FALSE comes back and nothing is
    // closed.
    if (pManager->GetMode() != 1) return FALSE;
    int x = 0, y = 0;
    GetKeyedDataMgr()->GetStripPos(x, y);
    const HWND hPeer = pManager->GetMainWnd();
    CMyCommandMsg msg;
    // If Create fails, only the position message is left out; the notice and the exit still
    // follow. The notice goes to the main window before ExitClient, and the network is destroyed
    // last.
    if (msg.Create(hPeer, 2028, static_cast<DWORD>(x), static_cast<DWORD>(y), 0)) msg.Send();
    pManager->NotifyMain(hPeer, 5);
    pManager->ExitClient();
    g_objNetwork.Destroy();
    return TRUE;
}

void CMyShellDlg::ResetGuiFocus(int nValue) {
    if (m_pGuiMgr) m_pGuiMgr->SetFocusValue(nValue);
}

void CMyShellDlg::HideItemBag() {
    GetDlgItemBag().ShowWindow(SW_HIDE);
    m_nBagLink = 0;
}

void CMyShellDlg::OpenVip() {
    // While a modal window is shown, the player gets a text and the button's action does not run.
    if (GetDlgMain().IsModalShown()) return cmdreply::SystemLine(161466);
    GetDlgMain().OnBtnVip();
}

void CMyShellDlg::StartMissionCountdown() {
    // The light effect counts down what is left of the mission.
    const DWORD dwNow = timeGetTime();
    const DWORD dwEnd = GetMissionManager()->GetCountdownEnd();
    m_bMissionCountdown = TRUE;
    CDlgLightEffect& light = GetDlgLightEffect();
    light.SetMode(CDlgLightEffect::MODE_LONG_SECONDS);
    light.SetHundredsVisible(TRUE);
    // The signed view of the difference keeps an expired end from becoming a huge count: end 5000
    // and now 7000 give -2000, so 0 is used. It also holds across a timer wrap: end 100 and now
    // 0xFFFFFF9C leave 200 ms.
    light.Start(static_cast<int>(dwEnd - dwNow) > 0 ? dwEnd - dwNow : 0, 0);
}

void CMyShellDlg::StopMissionCountdown() {
    m_bMissionCountdown = FALSE;
    GetDlgLightEffect().Close();
}

BOOL CMyShellDlg::IsFrameVisible() const {
    // Asks about the parent window, not this dialog. Without a window handle the parent stays null
    // and the answer is FALSE.
    const HWND hFrame = GetSafeHwnd() ? ::GetParent(GetSafeHwnd()) : nullptr;
    return hFrame && ::IsWindowVisible(hFrame);
}

/*
 * Shows the mission the player has signed up for, reading its data from the mission manager.
 * Showing the departure window asks the server for the list and sets m_tDepart, which Show then
 * turns into the countdown. RefreshSeats draws the plan from the manager's seat entries. A press
 * on a taken seat either fills the seat window from a detail the manager already holds or asks the
 * server for it, and ShowSeatDetail opens the window once that detail has arrived. The countdown
 * bar works without the other two: it reads the start from the manager and hides itself when the
 * time is over.
 */
#include "ui/activities/DlgMissionDepart.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/DebugLog.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "gui/TimeNow.h"
#include "hero/Hero.h"
#include "messages/MsgDungeonList.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "social/ProfessionTable.h"
#include "views/MissionManager.h"

namespace mission_depart {

// Indexed by seat number less one, since the dialog's ids follow no regular step: seat 5 is 1615
// and seat 6 is 3354. The order decides which picture stands for which seat, so an entry may not
// move on its own.
constexpr int kSeatCtrl[CDlgMissionDepart::SEATS] = {
    3350, 3351, 3352, 3353, 1615, 3354, 3360, 3361, 3363, 3364, 3358, 3368, 3369, 3371,
    3372, 3362, 3373, 3375, 3376, 3377, 3366, 3379, 3380, 3381, 3382, 3370, 3383, 3384,
    3385, 3386, 3374, 3387, 3388, 3389, 3390, 3378, 3394, 3395, 3396, 3397};
constexpr DWORD kCaptionColour = 0x008DAF77;
constexpr DWORD kValueColour = 0x00CFBD40;
constexpr DWORD kWhite = 0x00FFFFFF;
constexpr DWORD kCmdSignUpWindow = 3821;
constexpr DWORD kCmdGiveUp = 3822;
constexpr int kConfirmKindCmd = 100001;
constexpr int kConfirmKindData = 100002;
constexpr int kSeatDetailAction = 2;
constexpr DWORD kChannelSystem = 2005;
constexpr DWORD kRed = 0xff0000;
// The seat detail as the server sends it (64 bytes).
constexpr unsigned kNameAt = 6, kProfessionAt = 22, kNobilityAt = 23, kLegionAt = 24, kFamilyAt = 40,
                   kLevelAt = 56, kPowerAt = 60, kFieldSize = 16;

// Null without the client data or without a record of this type, so callers test the result before
// they use it.
const platform::data::CMissionTypeInfo* TypeRecord(DWORD idType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable55()->Find(idType) : nullptr;
}

// The k...At offsets count bytes from the first of the detail's DWORDs, so the text and number
// fields are read through this byte view.
const BYTE* DetailBytes(const CMissionManager::CTypeRecord& detail) {
    return reinterpret_cast<const BYTE*>(detail.dwValue);
}

// A text field of the detail, cut at its end and never inside a character.
std::string DetailText(const CMissionManager::CTypeRecord& detail, unsigned nAt) {
    // One byte more than the field: a text that fills its 16 bytes has no terminator of its own,
    // which is also why the length comes from strnlen.
    char szText[kFieldSize + 1] = "";
    const char* pField = reinterpret_cast<const char*>(DetailBytes(detail) + nAt);
    SafeStrCopy(szText, sizeof szText, std::string(pField, strnlen(pField, kFieldSize)).c_str());
    return szText;
}

// Copies the bytes instead of casting the pointer, so an offset need not be aligned for a DWORD.
// The highest one used, kPowerAt, ends at byte 64, the end of the detail.
DWORD DetailDword(const CMissionManager::CTypeRecord& detail, unsigned nAt) {
    DWORD dw = 0;
    std::memcpy(&dw, DetailBytes(detail) + nAt, sizeof dw);
    return dw;
}

// The picture comes from decimal digits of the look: 1231003 gives 1231003 / 10000 % 1000 = 123
// and a last digit of 3. The digits between them are ignored.
void SetPortrait(CKvImage& img, DWORD dwLook) { img.SetIcon(nullptr, dwLook / 10000 % 1000, dwLook % 10, 1, 0); }

// The seat of a 12-byte seat entry and its VIP level.
int SeatOf(const CMissionManager::CStage& seat) { return static_cast<int>(seat.dwKeyAndC & 0xffff); }
// One DWORD packs both values: 0x00040007 is seat 7 with VIP level 4. The mask drops the top byte.
int VipOf(const CMissionManager::CStage& seat) { return static_cast<int>((seat.dwKeyAndC >> 16) & 0xff); }

}  // namespace mission_depart

namespace md = mission_depart;

// --- the seat window ---------------------------------------------------------------------

void CDlgMissionSeat::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The position in this table ties a caption to its text in OnInitDialog, and the position in
    // kValue is the index Fill writes to. Reordering one table alone would put texts beside the
    // wrong values.
    static const int kCaption[CAPTIONS] = {3329, 3331, 3332, 3333, 3334, 3335, 3337, 3336};
    static const int kValue[VALUES] = {IDC_SEAT,  IDC_NAME,     IDC_PROFESSION, IDC_LEVEL,
                                       IDC_POWER, IDC_NOBILITY, IDC_LEGION,     IDC_FAMILY};
    for (int i = 0; i < CAPTIONS; ++i) DDX_Control(pDX, kCaption[i], m_staCaption[i]);
    for (int i = 0; i < VALUES; ++i) DDX_Control(pDX, kValue[i], m_staValue[i]);
    DDX_Control(pDX, IDC_PORTRAIT, m_imgPortrait);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgMissionSeat::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgMissionSeat::OnInitDialog() {
    CKvDialog::OnInitDialog();
    static const DWORD kText[CAPTIONS] = {280045, 280048, 280046, 280049, 280052, 280047, 280051, 280050};
    AddCtrl(&m_imgPortrait, 1);
    m_imgPortrait.SetIconStyle(nullptr, 3, -1, nullptr);
    for (int i = 0; i < CAPTIONS; ++i) {
        AddCtrl(&m_staCaption[i], 1);
        m_staCaption[i].SetWindowTextA(GameText(kText[i]));
        m_staCaption[i].SetFontColor(md::kCaptionColour);
    }
    // The values start blank and get their texts from Fill.
    for (CKvStatic& value : m_staValue) {
        AddCtrl(&value, 1);
        value.SetFontColor(md::kValueColour);
        value.SetWindowTextA("");
    }
    AddCtrl(&m_btnClose, 1);
    return TRUE;
}

// A FALSE return leaves the previous seat's texts in the window, because nothing is written before
// the checks have passed.
BOOL CDlgMissionSeat::Fill(int nSeat) {
    const CMissionManager::CTypeRecord* pDetail = GetMissionManager()->GetTypeRecord(static_cast<WORD>(nSeat));
    // The range is tested on the int, not on the WORD used for the lookup: 65537 would shrink to 1
    // there and find the detail of another seat.
    if (!pDetail || nSeat < 1 || nSeat > CDlgMissionDepart::SEATS) return FALSE;
    char szSeat[4] = "";
    CDlgMissionDepart::SeatName(nSeat, szSeat);
    const BYTE* pBytes = md::DetailBytes(*pDetail);
    // The profession byte is widened as a signed value, so 0xFF asks for profession -1, not 255.
    // An unknown profession leaves its field blank.
    const ProfessionInfo* pProfession =
        g_objHero.GetProfessionInfo(static_cast<DWORD>(static_cast<signed char>(pBytes[md::kProfessionAt])));
    char szNumber[32] = "";
    m_staValue[0].SetWindowTextA(szSeat);
    m_staValue[1].SetWindowTextA(md::DetailText(*pDetail, md::kNameAt).c_str());
    m_staValue[2].SetWindowTextA(pProfession ? pProfession->szName : "");
    // The level is taken from a single byte and so shows 0 to 255, while the power below is a
    // whole DWORD.
    FormatGameText(szNumber, sizeof szNumber, "%d", {static_cast<int>(pBytes[md::kLevelAt])});
    m_staValue[3].SetWindowTextA(szNumber);
    FormatGameText(szNumber, sizeof szNumber, "%d", {static_cast<int>(md::DetailDword(*pDetail, md::kPowerAt))});
    m_staValue[4].SetWindowTextA(szNumber);
    const int nRank = pBytes[md::kNobilityAt];
    // Rank 0 has a text of its own, ranks 1 to 5 take texts 280053 to 280057, and a higher rank
    // stays blank instead of running into unrelated texts.
    m_staValue[5].SetWindowTextA(nRank == 0 ? GameText(10550)
                                            : nRank <= 5 ? GameText(280052 + static_cast<DWORD>(nRank)) : "");
    m_staValue[6].SetWindowTextA(md::DetailText(*pDetail, md::kLegionAt).c_str());
    m_staValue[7].SetWindowTextA(md::DetailText(*pDetail, md::kFamilyAt).c_str());
    md::SetPortrait(m_imgPortrait, pDetail->dwValue[0]);
    return TRUE;
}

// --- the departure window ----------------------------------------------------------------

int CDlgMissionDepart::SeatCtrl(int nSeat) { return nSeat >= 1 && nSeat <= SEATS ? md::kSeatCtrl[nSeat - 1] : 0; }

// Rows of five seats: seat 12 has 11 / 5 = 2 and 11 % 5 = 1, which gives "C2", and seat 40 gives
// "H5". The range check keeps the row letter inside the eight-letter string.
void CDlgMissionDepart::SeatName(int nSeat, char (&szOut)[4]) {
    szOut[0] = '\0';
    if (nSeat < 1 || nSeat > SEATS) return;
    szOut[0] = "ABCDEFGH"[(nSeat - 1) / 5];
    szOut[1] = static_cast<char>('1' + (nSeat - 1) % 5);
    szOut[2] = '\0';
}

void CDlgMissionDepart::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < SEATS; ++i) DDX_Control(pDX, md::kSeatCtrl[i], m_imgSeat[i]);
    // Some of these ids also occur in the seat window with another use, 3341 and 3343 among them,
    // so an id means something only together with its dialog.
    DDX_Control(pDX, 3341, m_staCaption[0]);
    DDX_Control(pDX, 3348, m_staCaption[1]);
    DDX_Control(pDX, 3343, m_staCaption[2]);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_START, m_staStart);
    DDX_Control(pDX, IDC_COUNTDOWN, m_staCountdown);
    DDX_Control(pDX, IDC_COUNT, m_staCount);
    DDX_Control(pDX, IDC_INFO, m_btnInfo);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgMissionDepart::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_INFO, [this] {
        ShowWindow(SW_HIDE);
        PostCmd(md::kCmdSignUpWindow, static_cast<DWORD>(GetMissionManager()->GetTeleportKey()));
    });
    // Nothing is given up here. The confirmation gets its text and kCmdGiveUp as the command for
    // OK, and the window hides at once without waiting for the answer.
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] {
        CMyData data;
        data["strTextCFM"].SetString(GameText(280230));
        data["PostCmdOkIdCFM"].SetInt(md::kCmdGiveUp);
        data["subconfirmTypeCFM"].SetInt(md::kConfirmKindCmd);
        PostCmdData1128(data, md::kConfirmKindData);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgMissionDepart::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // Same order as m_staCaption in DoDataExchange, so control 3341 gets text 280042.
    static const DWORD kCaptionText[3] = {280042, 280043, 280044};
    for (int i = 0; i < 3; ++i) {
        AddCtrl(&m_staCaption[i], 1);
        m_staCaption[i].SetWindowTextA(GameText(kCaptionText[i]));
        m_staCaption[i].SetFontColor(md::kCaptionColour);
    }
    for (CKvStatic* p : {&m_staName, &m_staStart, &m_staCountdown, &m_staCount}) {
        AddCtrl(p, 1);
        p->SetFontColor(md::kValueColour);
    }
    for (CKvImage& seat : m_imgSeat) {
        AddCtrl(&seat, 1);
        seat.SetIconStyle(nullptr, 3, -1, nullptr);
    }
    for (CKvButton* p : {&m_btnInfo, &m_btnCancel, &m_btnClose, &m_btnHelp}) AddCtrl(p, 1);
    return TRUE;
}

LRESULT CDlgMissionDepart::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            GetMissionManager()->SendListRequest();
            // Cleared first because FillHeader can return without setting it. Zero means that no
            // start is known, and Show then runs no countdown from an earlier mission's time.
            m_tDepart = 0;
            FillHeader();
        } else {
            // The seat window belongs to the plan and may not stay open without it.
            m_dlgSeat.ShowWindow(SW_HIDE);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Works from the sign-up and list entry the manager holds at this moment. Without a sign-up, an
// entry or a type record it returns before it touches a label or m_tDepart.
void CDlgMissionDepart::FillHeader() {
    const CMissionManager* pMgr = GetMissionManager();
    if (!pMgr->IsTeleportReady()) return;
    const CMissionManager::CListEntry* pEntry = pMgr->FindListEntry(static_cast<DWORD>(pMgr->GetTeleportKey()), false);
    const platform::data::CMissionTypeInfo* pType = pEntry ? md::TypeRecord(pEntry->dwType) : nullptr;
    if (!pType) return;
    const time_t tStart = static_cast<time_t>(pEntry->dwTime);
    std::tm local{};
    char szText[128] = "";
    // If the time can't be converted, only the start label keeps its text; the count, the name and
    // the countdown are still set.
    if (localtime_r(&tStart, &local)) {
        FormatGameText(szText, sizeof szText, "%d:%2d:%2d", {local.tm_hour, local.tm_min, local.tm_sec});
        m_staStart.SetWindowTextA(szText);
    }
    FormatGameText(szText, sizeof szText, "%d/%d", {static_cast<int>(pEntry->usCount), pType->nMinCount});
    m_staCount.SetWindowTextA(szText);
    m_staName.SetWindowTextA(pType->strName.c_str());
    m_tDepart = tStart;
}

// Clears the whole plan before filling it, as a seat given up since the last call has no entry any
// more and would otherwise keep its portrait and VIP mark.
void CDlgMissionDepart::RefreshSeats() {
    const CMissionManager* pMgr = GetMissionManager();
    for (CKvImage& seat : m_imgSeat) {
        seat.ClearIcon();
        seat.DeleteFgEffect("VIP_signup3");
    }
    for (int n = 1; n <= SEATS; ++n) {
        const CMissionManager::CStage* pSeat = pMgr->FindStage(static_cast<WORD>(n));
        if (!pSeat) continue;
        md::SetPortrait(Seat(n), pSeat->dwB);
        // The mark starts at VIP level 4. Show uses the same limit for its tip, so the two must
        // change together.
        if (md::VipOf(*pSeat) > 3) Seat(n).AddFgEffect("VIP_signup3");
    }
    // Seats the server numbered outside the plan have no place in it.
    for (int i = 0; i < pMgr->GetStageCount(); ++i) {
        const CMissionManager::CStage* pSeat = pMgr->GetStage(i);
        // A null entry counts as seat 1, which passes the range test below, so the log line never
        // reads through a null pointer.
        const int nSeat = pSeat ? md::SeatOf(*pSeat) : 1;
        if (nSeat < 1 || nSeat > SEATS)
            LogMsgLimited("mission seat", nSeat, "mission seats: seat %d of role %u lies outside the plan", nSeat,
                          static_cast<unsigned>(pSeat->dwA));
    }
}

void CDlgMissionDepart::ShowSeatDetail(int nSeat) {
    // Tested here although Fill tests it too, because the window is shown before Fill runs and
    // would otherwise open with nothing new to show.
    if (nSeat < 1 || nSeat > SEATS) {
        LogMsgLimited("mission seat", nSeat, "mission seats: a detail of seat %d lies outside the plan", nSeat);
        return;
    }
    if (!m_dlgSeat.IsWindowVisible()) m_dlgSeat.ShowWindow(SW_SHOW);
    m_dlgSeat.Fill(nSeat);
}

// Returns the first visible seat the mouse is on, or 0, which callers can tell from a seat because
// numbering starts at 1.
int CDlgMissionDepart::SeatUnderCursor() const {
    for (int n = 1; n <= SEATS; ++n)
        if (m_imgSeat[n - 1].IsWindowVisible() && m_imgSeat[n - 1].IsMouseIntersect()) return n;
    return 0;
}

// The press is not swallowed: it goes on to the base whether or not it hit a seat. An empty seat
// has no entry and does nothing.
BOOL CDlgMissionDepart::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        const int nSeat = SeatUnderCursor();
        const CMissionManager* pMgr = GetMissionManager();
        const CMissionManager::CStage* pSeat = nSeat ? pMgr->FindStage(static_cast<WORD>(nSeat)) : nullptr;
        if (pSeat) {
            if (pMgr->GetTypeRecord(static_cast<WORD>(nSeat))) {
                if (!m_dlgSeat.IsWindowVisible()) m_dlgSeat.ShowWindow(SW_SHOW);
                m_dlgSeat.Fill(nSeat);
            } else {
                // No detail is held yet, so it is requested and nothing opens now; ShowSeatDetail
                // opens the window later.
                CMsgDungeonList msg;
                if (msg.Create(md::kSeatDetailAction, pSeat->dwA)) msg.Send();
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgMissionDepart::Show() {
    const BOOL bShown = CKvDialog::Show();
    const time_t tNow = GetTimeNow();
    // Minutes are not split into hours: 125 seconds left read "2:05" and 3725 read "62:05". Once
    // the start has passed the label goes blank.
    if (m_tDepart != 0 && m_tDepart > tNow) {
        const long long nLeft = static_cast<long long>(m_tDepart - tNow);
        char szText[32] = "";
        FormatGameText(szText, sizeof szText, "%d:%02d", {static_cast<int>(nLeft / 60), static_cast<int>(nLeft % 60)});
        m_staCountdown.SetWindowTextA(szText);
    } else if (m_tDepart != 0) {
        m_staCountdown.SetWindowTextA("");
    }
    const int nSeat = SeatUnderCursor();
    const CMissionManager::CStage* pSeat = nSeat ? GetMissionManager()->FindStage(static_cast<WORD>(nSeat)) : nullptr;
    if (pSeat && md::VipOf(*pSeat) > 3) {
        RECT rc{};
        Seat(nSeat).GetWindowRect(&rc);
        const char* pszTip = GameText(280086);
        // The tip hangs from the seat's lower left corner. The number after the position grows
        // with the text's length in bytes: 40 bytes give 40 / 4 + 2 = 12.
        ShowNormalMsgBox(pszTip, rc.left, rc.bottom, static_cast<int>(std::strlen(pszTip)) / 4 + 2, md::kWhite, 0);
    }
    return bShown;
}

// --- the countdown bar --------------------------------------------------------------------

void CDlgMissionCountdown::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIME, m_staTime);
    DDX_Control(pDX, IDC_DETAILS, m_btnDetails);
}

void CDlgMissionCountdown::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_DETAILS,
               [] { PostCmd(md::kCmdSignUpWindow, static_cast<DWORD>(GetMissionManager()->GetTeleportKey())); });
}

BOOL CDlgMissionCountdown::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTime, 1);
    AddCtrl(&m_btnDetails, 1);
    return TRUE;
}

// Each showing restarts the colour cycle and clears the flags, so the announcements can come
// again.
LRESULT CDlgMissionCountdown::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_dwShowTick = timeGetTime();
        for (BOOL& b : m_bAnnounced) b = FALSE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgMissionCountdown::Show() {
    const CMissionManager* pMgr = GetMissionManager();
    // Signed 64-bit arithmetic makes a start in the past a negative number, which the test for
    // hiding relies on.
    const long long nLeft = static_cast<long long>(pMgr->GetTeleportTime()) - static_cast<long long>(GetTimeNow());
    static const int kAnnounceAt[3] = {300, 240, 180};
    for (int i = 0; i < 3; ++i) {
        // Many calls fall into the same second, so the flag holds each announcement to one line.
        // The match is exact: a bar first shown at 290 seconds skips the one for 300.
        if (nLeft != kAnnounceAt[i] || m_bAnnounced[i]) continue;
        m_bAnnounced[i] = TRUE;
        std::string strName;
        pMgr->GetMissionTypeName(strName);
        char szLine[256] = "";
        // The minutes come from the index: 300, 240 and 180 seconds give 5, 4 and 3. An empty text
        // adds no line to the chat.
        if (FormatGameText(szLine, sizeof szLine, GameText(280037), {strName.c_str(), 5 - i}) && szLine[0])
            g_objChatMsgManager.AddMsg(szLine, md::kChannelSystem, md::kRed, 0, 0, 0);
    }
    // At exactly 0 the bar still reads "0:00"; it hides itself from the next second on, or as soon
    // as there is no sign-up.
    if (!pMgr->IsTeleportReady() || nLeft < 0) {
        ShowWindow(SW_HIDE);
        return FALSE;
    }
    char szText[32] = "";
    FormatGameText(szText, sizeof szText, "%d:%02d", {static_cast<int>(nLeft / 60), static_cast<int>(nLeft % 60)});
    m_staTime.SetWindowTextA(szText);
    // Flashes for a few seconds after the five-minute mark and through the last three minutes. The
    // step moves every 100 ms and repeats after 16, from 0x0000FF at step 0 to 15 * 0x1110EF +
    // 0xFF = 0xFFFF00 at step 15.
    if (nLeft < 180 || (nLeft >= 296 && nLeft <= 299))
        m_staTime.SetFontColor(((timeGetTime() - m_dwShowTick) / 100 % 16) * 0x1110EF + 0xFF);
    else
        m_staTime.SetFontColor(md::kValueColour);
    return CKvDialog::Show();
}

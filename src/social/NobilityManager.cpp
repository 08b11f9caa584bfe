/*
 * Stores the hero's nobility, donation and castle land data as it is handed in, and sends the
 * requests that go with it. Each request goes through a helper that builds one message and returns
 * TRUE only when both creating and sending it succeed; no method waits for an answer. Setters for
 * the land text and owner info store the record and then post a command. The battle numbers take a
 * separate path: two setters fill one record, and the drawing method works out the remaining time
 * from it on every call.
 */
#include "social/NobilityManager.h"

#include <cstdio>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgCastle.h"
#include "messages/MsgNobilityRank.h"
#include "messages/MsgDataArray.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"

namespace {

constexpr DWORD kCmdLandDialog = 1447;
constexpr DWORD kCmdLandText = 1448;
constexpr DWORD kCmdLandOwnerInfo = 1449;
constexpr DWORD kFloatingColour = 0xff0000ffu;
constexpr int kDataArrayDonation = 211;
constexpr int kDataArray214 = 214;
constexpr WORD kRankListAction = 2;
// Status bits are numbered across 32-bit words, so the fourth word starts at 96 and its bit 30 is
// number 126.
constexpr int kStatusBit30 = 96 + 30;
constexpr int kStatusBit31 = 96 + 31;
constexpr const char* kControlAni = "ani/control.ani";

BOOL SendStringQuery(int nAction) {
    CMsgStringAction msg;
    return msg.Create(nAction, "", 0) && msg.Send();
}

BOOL SendDataArrayValue(int nAction, DWORD dwValue) {
    CMsgDataArray msg;
    return msg.Create(nAction, 1, &dwValue) && msg.Send();
}

// The castle request of the land window: id = the hero, data word = the role
// the hero talks to unless given.
BOOL SendLandAction(WORD usAction, WORD usY = 0, DWORD dwValue = 0, bool bInteract = true) {
    CMsgCastle msg;
    // Read at the moment of sending, so the request names the role the hero is dealing with then;
    // without interaction the field is 0.
    const DWORD dwData = bInteract ? g_objHero.GetInteractRoleId() : 0;
    return msg.Create(usAction, g_objHero.GetID(), 0, usY, 0, dwData, dwValue) && msg.Send();
}

// A screen place read from three data-set texts; 0 takes the default.
void ReadPlace(DWORD idFirst, int nDefaultX, int nDefaultY, int& x, int& y, int& nStep) {
    // The x, y and step texts have consecutive ids. Text that does not start with a number reads
    // as 0, so it takes the default just as a written 0 does.
    x = std::atoi(GameText(idFirst));
    y = std::atoi(GameText(idFirst + 1));
    nStep = std::atoi(GameText(idFirst + 2));
    if (x == 0) x = nDefaultX;
    if (y == 0) y = nDefaultY;
    if (nStep == 0) nStep = 30;
}

platform::data::IDataAni* ControlAni(const char* pszTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(kControlAni, pszTitle, 1, 30000) : nullptr;
}

// The decimal digits of a number, each a frame of the animation, from
// x + step on.
void ShowDigits(const char* pszTitle, int nNumber, int x, int y, int nStep) {
    // Without the data set or the animation nothing is drawn.
    platform::data::IDataAni* pAni = ControlAni(pszTitle);
    if (!pAni) return;
    char szNumber[64];
    std::snprintf(szNumber, sizeof szNumber, "%d", nNumber);
    for (int i = 0; szNumber[i]; ++i) {
        // A minus sign is skipped but still uses up its place, because the offset counts
        // characters: -25 puts the 2 at x + 2 steps and the 5 at x + 3 steps.
        if (szNumber[i] < '0' || szNumber[i] > '9') continue;
        // The digit is the frame number, so the animation must hold 0 to 9 in that order. With x =
        // 200 and step 30, "47" puts the 4 at 230 and the 7 at 260.
        pAni->Show(szNumber[i] - '0', x + nStep * (i + 1), y, 0, 0);
    }
}

}  // namespace

void CNobilityManager::Reset() {
    m_info = CNobilityInfo{};
    m_nNobilityLevel = 0;
    m_nPreviousPosition = 0;
    m_dwRankTotal = 0;
    m_ucLandFlag = 0;
    m_vecRank.clear();
    // ResetLand leaves the land flag and the owner info alone, so this method clears those two
    // itself.
    ResetLand();
    for (UI64& u64 : m_u64Donation) u64 = 0;
    m_landOwner = CLandOwnerInfo{};
    m_idMagicType = 0;
    m_nState = 0;
    m_bTitleHidden = FALSE;
    m_ucChatHidden = 0;
}

BOOL CNobilityManager::SendDonation(DWORD dwAmount) { return SendDataArrayValue(kDataArrayDonation, dwAmount); }

BOOL CNobilityManager::QueryRankList(DWORD dwPage) {
    CMsgNobilityRank msg;
    return msg.Create(kRankListAction, dwPage) && msg.Send();
}

BOOL CNobilityManager::SendNobilityQuery165() { return SendStringQuery(165); }
BOOL CNobilityManager::SendDataArray214(DWORD dwValue) { return SendDataArrayValue(kDataArray214, dwValue); }
BOOL CNobilityManager::SendNobilityQuery166() { return SendStringQuery(166); }
BOOL CNobilityManager::SendNobilityQuery178() { return SendStringQuery(178); }

void CNobilityManager::ShowFloatingNumber(OBJID idRole, int nValue) {
    // The hero is matched by id first and needs no map; any other role is looked up in the current
    // map's player set, and an unknown one shows nothing.
    CPlayer* pRole = idRole == g_objHero.GetID() ? static_cast<CPlayer*>(&g_objHero) : nullptr;
    if (!pRole) {
        CGameMap* pMap = GetGameMap();
        CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
        pRole = pSet ? pSet->GetPlayer(idRole, FALSE) : nullptr;
    }
    if (!pRole) return;
    const bool bPlayerLike = idRole >= 1000000u && idRole <= 3999999999u;
    const int nKind = bPlayerLike || pRole->GetStatueNumber() != 0 ? 5 : 2;
    pRole->AddFloatingStr(nValue, static_cast<int>(kFloatingColour), 0, 30, nKind, 0);
}

void CNobilityManager::ResetLand() {
    m_landA = CLandRecordA{};
    // With this flag off GetLandRecordA returns null again, so callers cannot mistake the emptied
    // record for a received one.
    m_bLandA = FALSE;
    m_landB = CLandRecordB{};
    m_landText = CLandText{};
    m_battle = CBattleNumbers{};
    m_dwValue = 0;
    m_posCell = CMyPos{0, 0};
}

BOOL CNobilityManager::HasStatusBit30() const { return g_objHero.TestStatusBit(kStatusBit30); }
BOOL CNobilityManager::HasStatusBit31() const { return g_objHero.TestStatusBit(kStatusBit31); }

void CNobilityManager::SetBattleNumbers(DWORD dwDuration, int nCount, DWORD dwStart, float fValue) {
    m_battle.dwDuration = dwDuration;
    m_battle.nCount = nCount;
    m_battle.dwStart = dwStart;
    m_battle.fValue = fValue;
}

// Splits tenths from a raw value: 127 gives count 12 and float 12.7. Start and duration stay as
// they were, so a running countdown goes on. A raw value below 10 gives count 0, which hides the
// display.
void CNobilityManager::SetBattleRaw(WORD usRaw) {
    m_battle.usRaw = usRaw;
    m_battle.nCount = usRaw / 10;
    m_battle.fValue = static_cast<float>(usRaw / 10) + static_cast<float>(usRaw % 10) * 0.1f;
}

void CNobilityManager::ShowBattleNumbers() {
    if (!HasStatusBit31() || m_battle.dwDuration == 0 || m_battle.nCount == 0) return;
    // Widened to 64 bits so that start + duration cannot wrap and an event already over gives a
    // negative result. Start 5000, duration 60000 and a clock of 35000 leave 30000 ms, drawn as
    // 30.
    const long long llLeft =
        static_cast<long long>(m_battle.dwStart) + m_battle.dwDuration - static_cast<long long>(timeGetTime());
    if (llLeft < 0) return;
    int x = 0, y = 0, nStep = 0;
    ReadPlace(121016, 200, 200, x, y, nStep);
    // The sign stands at x itself, the place ShowDigits leaves free by starting one step to the
    // right.
    if (platform::data::IDataAni* pSign = ControlAni("negative")) pSign->Show(0, x, y, 0, 0);
    ShowDigits("BattleNum", m_battle.nCount, x, y, nStep);
    ReadPlace(121019, 230, 230, x, y, nStep);
    // Whole seconds, rounded down, so the last 999 ms show 0.
    ShowDigits("TimeNum", static_cast<int>(llLeft / 1000), x, y, nStep);
}

BOOL CNobilityManager::SendCastleAction16() { return SendLandAction(16); }

void CNobilityManager::SetLandRecordA(const CLandRecordA* pRecord) {
    // Null keeps the record already held, and its flag.
    if (!pRecord) return;
    m_landA = *pRecord;
    m_bLandA = TRUE;
}

BOOL CNobilityManager::SendCastleAction17() { return SendLandAction(17, 0, 0, false); }

void CNobilityManager::SetLandText(const CLandText& record) {
    m_landText = record;
    // Posted after the record is stored, so whoever handles the command finds the new text.
    PostCmd(kCmdLandText, 0);
}

BOOL CNobilityManager::SendCastleAction12() { return SendLandAction(12); }

void CNobilityManager::SetLandOwnerInfo(const CLandOwnerInfo* pRecord) {
    if (!pRecord) return;
    m_landOwner = *pRecord;
    PostCmd(kCmdLandOwnerInfo, 0);
}

BOOL CNobilityManager::SendCastleAction18() { return SendLandAction(18); }

void CNobilityManager::SetLandRecordB(const CLandRecordB* pRecord) {
    if (pRecord) m_landB = *pRecord;
}

void CNobilityManager::OpenLandDialog() { PostCmd(kCmdLandDialog, 0); }
BOOL CNobilityManager::SendCastleAction6() { return SendLandAction(6); }
// Only the low byte is sent, in the message's y field: 300 would go out as 44.
BOOL CNobilityManager::SendCastleAction5(DWORD dwValue) { return SendLandAction(5, static_cast<BYTE>(dwValue)); }
// Compares with the last record B stored, so the answer is only as fresh as that record.
BOOL CNobilityManager::IsLandOwner() const { return m_landB.idOwner == g_objHero.GetID(); }
BOOL CNobilityManager::SendCastleAction11(DWORD dwValue) { return SendLandAction(11, static_cast<BYTE>(dwValue)); }
BOOL CNobilityManager::SendCastleAction7() { return SendLandAction(7); }
BOOL CNobilityManager::SendCastleAction9(DWORD dwValue) { return SendLandAction(9, 0, dwValue); }
// Uses both fields: the byte goes into y and the full value into the last word, where action 9
// sends its value with y left at 0.
BOOL CNobilityManager::SendCastleAction8(DWORD dwValue, BYTE ucByte) { return SendLandAction(8, ucByte, dwValue); }

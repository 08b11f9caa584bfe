/*
 * Gives the individual status icons their behaviour and makes the icon object for a key. An icon
 * reads live data from the hero, the managers and the shared globals: Process leaves a value or a
 * remaining time in the icon, and Show, UpdateBlink and BuildTip turn these into pictures and
 * text. Several tips use what Process stored, so they are only as fresh as its last run. Clicks
 * end in a posted command, a query, a confirm box or a chat line. CreateStatusIcon finds the class
 * through the table at the end.
 */
#include "ui/main/StatusIcons.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "gui/ControlPicture.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "role/FlowerRank.h"
#include "role/GameUI.h"
#include "role/RoleStatus.h"
#include "shell/MyShellDlg.h"
#include "social/DefenceShareManager.h"
#include "social/GuideManager.h"
#include "social/NobilityManager.h"
#include "social/PlayerInfoHelper.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "ui/main/StatusIconBar.h"
#include "ui/main/StatusIconValues.h"
#include "ui/system/ConfirmRequests.h"
#include "views/BattlePowerManager.h"
#include "views/MissionManager.h"
#include "views/OnlineTimeReminder.h"
#include "views/TimedRateManager.h"

namespace {

// ChatLine and ChatText share this channel and colour, so the notices of the icons look alike.
constexpr int kIconChatChannel = 2005;
constexpr DWORD kIconChatRed = 0xff0000;
// Icons animated after their first drawing stay so this long.
constexpr DWORD kIconAnimatedMs = 10000;

// The result can be null, and the callers test for it before they read the record.
const CPlayer::CStatusInfo* HeroTimedStatus(int nBit) { return g_objHero.FindStatusInfo(StatusMask(nBit)); }

// A picture of the control animation file.

}  // namespace

// --- shared steps ------------------------------------------------------------------

void CStatusIconBase::CountDownTo(DWORD dwEndTick) {
    // The unsigned difference read as signed survives the wrap of timeGetTime. With an end of 0x10
    // and a clock of 0xFFFFFFF0, 32 ms are left. An end already passed comes out negative and
    // becomes 0 instead of a huge remainder.
    const int nLeft = static_cast<int>(dwEndTick - timeGetTime());
    m_dwTime = nLeft > 0 ? static_cast<DWORD>(nLeft) : 0;
}

// Uses only the first description string, as a format whose placeholders must fit args in number
// and type. The filled text has to fit 256 bytes and can add several tip lines, since it is split
// at its line marks. Without a description the tip stops after the title and the optional value
// line.
void CStatusIconBase::TitleAndFilledDescription(BOOL bValueLine, std::initializer_list<GameTextArg> args) {
    m_vecTip.push_back(m_info.strTitle);
    if (bValueLine) AddValueLine();
    if (m_info.vecDescription.empty()) return;
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, m_info.vecDescription[0].c_str(), args);
    SplitByLineMark(szText, m_vecTip);
}

// Adds no title. A caller that wants one pushes it first, because tip lines appear in the order
// they are added.
void CStatusIconBase::AddFilledText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    SplitByLineMark(szText, m_vecTip);
}

void CStatusIconBase::ChatLine(DWORD idText) {
    GetChatMsgManager().AddMsgById(static_cast<int>(idText), kIconChatChannel, kIconChatRed);
}

void CStatusIconBase::ChatText(const char* pszText) {
    GetChatMsgManager().AddMsg(pszText, kIconChatChannel, kIconChatRed, 0, 0, 0);
}

// --- the shapes ----------------------------------------------------------------------

template <int BIT>
void CTimerStatusIcon<BIT>::Process() {
    // Without a record the time of the last run stays in place; it is not set to 0.
    if (const CPlayer::CStatusInfo* pRecord = HeroTimedStatus(BIT)) this->CountDownTo(pRecord->dwExpire);
}

// The description has a placeholder for the record's value. When the record is gone there is
// nothing to fill it with, so the tip ends after the title and the value line.
template <int BIT>
void CRecordValueStatusIcon<BIT>::BuildTip() {
    const CPlayer::CStatusInfo* pRecord = HeroTimedStatus(BIT);
    if (!pRecord) {
        this->m_vecTip.push_back(this->m_info.strTitle);
        this->AddValueLine();
        return;
    }
    this->TitleAndFilledDescription(TRUE, {static_cast<int>(pRecord->dwValue)});
}

// Builds the same tip as CRecordValueStatusIcon, so a change to one usually belongs in the other
// as well.
template <int BIT>
void CTimerValueStatusIcon<BIT>::BuildTip() {
    const CPlayer::CStatusInfo* pRecord = HeroTimedStatus(BIT);
    if (!pRecord) {
        this->m_vecTip.push_back(this->m_info.strTitle);
        this->AddValueLine();
        return;
    }
    this->TitleAndFilledDescription(TRUE, {static_cast<int>(pRecord->dwValue)});
}

// Command and data are template arguments, so icons that differ only in what they post need no
// click code of their own.
template <int CMD, int DATA>
void CPostStatusIcon<CMD, DATA>::OnClick() {
    PostCmd(CMD, DATA);
}

template <int BIT>
void COwnerTimerStatusIcon<BIT>::Process() {
    // The role is looked up again on each call and its pointer is not kept, because the followed
    // role can disappear between two frames. The icon then keeps its last time.
    CPlayer* pRole = SelectStatusRole(m_nOwner);
    if (!pRole) return;
    if (const CPlayer::CStatusInfo* pRecord = pRole->FindStatusInfo(StatusMask(BIT))) CountDownTo(pRecord->dwExpire);
}

template <int BIT>
void COwnerTimerStatusIcon<BIT>::BuildTip() {
    CPlayer* pRole = SelectStatusRole(m_nOwner);
    if (!pRole) return;
    // Bit 20 shows value F and any other bit shows value G. An instantiation for a further bit
    // would therefore show G until this choice is extended.
    const int nValue = BIT == 20 ? pRole->GetStatusIconValueF() : pRole->GetStatusIconValueG();
    TitleAndFilledDescription(TRUE, {nValue});
}

// --- the classes ---------------------------------------------------------------------

void CStatusIconLo1::Process() {
    // The amount is taken as the time directly, with no countdown here. In state 0 the old time
    // stays.
    if (g_objHero.GetToggleState() != 0) m_dwTime = static_cast<DWORD>(g_objHero.GetToggleAmount());
}

void CStatusIconLo1::UpdateBlink() {
    // The toggle state is used as an end tick. With 45000 ms to go the difference is 45000 and the
    // icon blinks. One ms after the end the unsigned difference wraps to 4294967295, so the
    // blinking stops without a separate test.
    m_bBlink = static_cast<DWORD>(g_objHero.GetToggleState()) - timeGetTime() <= 60000 ? TRUE : FALSE;
}

// Draws in layers: frame 0 as the base, the lower part of frame 1 as the filling, and frame 2 on
// top under certain conditions. Nothing is drawn unless equipment place 12 holds an experience
// ball.
void CExpBallStatusIcon::Show() {
    CItem* pBall = g_objHero.GetEquipment(12);
    if (!pBall || !pBall->IsExpBall()) return;
    platform::data::IDataAni* pAni = ControlPicture("ExpBall");
    if (!pAni) return;
    pAni->Show(0, m_rcIcon.left, m_rcIcon.top, 0, 0);
    int nWidth = 0, nHeight = 0;
    pAni->GetSize(1, nWidth, nHeight);
    int nAmount = pBall->GetAmount();
    // An amount outside 0 to 100000 counts as empty; it is not cut to the nearest limit.
    if (nAmount < 0 || nAmount > 100000) nAmount = 0;
    // The filling rises from the bottom. With a height of 40 and an amount of 25000, 10 rows are
    // filled: the source rectangle runs from row 30 to 40 and is drawn 30 pixels below the icon's
    // top. The product is formed in 64 bits so that it cannot overflow an int.
    const int nFilled = static_cast<int>(static_cast<long long>(nHeight) * nAmount / 100000);
    if (nFilled > 0) {
        const RECT rcLower{0, nHeight - nFilled, nWidth, nHeight};
        pAni->ShowEx(1, m_rcIcon.left, m_rcIcon.top + nHeight - nFilled, &rcLower, nWidth, nFilled, 150, 0);
    }
    CGameMap* pMap = GetGameMap();
    // The top layer appears in the map region or flag tested here, with at least one team member,
    // or under status 65. A missing map rules out just the first of these.
    if ((pMap && pMap->IsRegion8192OrFlag()) || g_objHero.GetTeamMemberAmount() > 0 || g_objHero.TestStatusBit65())
        pAni->Show(2, m_rcIcon.left, m_rcIcon.top, 150, 0);
}

void CExpBallStatusIcon::Process() {
    CItem* pBall = g_objHero.GetEquipment(12);
    // Turns the 0 to 100000 scale into 0 to 100, so an amount of 25000 becomes 25.0.
    if (pBall && pBall->IsExpBall()) m_fValue = static_cast<float>(pBall->GetAmount() * 0.001);
    // The command waits until the hero has no team members. The flag is set before posting, so the
    // following frames do not post it again.
    if (!m_bPosted && g_objHero.GetTeamMemberAmount() == 0) {
        m_bPosted = TRUE;
        PostCmd(3905, 0);
    }
}

void CStatusIconLo10::Process() {
    // The 0 stored for the value 100 matters to UpdateBlink too, which blinks only at exactly 0.
    m_fValue = g_nToggleValue == 100 ? 0.0f : static_cast<float>(g_nToggleValue);
}

void CStatusIconLo10::UpdateBlink() {
    // Blinks for the first 5000 ms after the toggle's start tick, and only while no value is
    // shown. It relies on the value that Process stored.
    m_bBlink = timeGetTime() - g_nToggleStartTick <= 5000 && m_fValue == 0.0f ? TRUE : FALSE;
}

void CStatusIconLo40::Show() {
    // The animation period starts at the first drawing and not at creation, so an icon made while
    // the bar is hidden still gets its full 10 seconds. After that it rests on frame 0.
    if (!m_bShown) {
        m_bShown = TRUE;
        m_dwFirstShow = timeGetTime();
    }
    if (timeGetTime() - m_dwFirstShow < kIconAnimatedMs)
        CIconBarItem::Show();
    else
        ShowFrame(0);
}

void CStatusIconLo40::BuildTip() {
    if (!m_info.vecDescription.empty()) SplitByLineMark(m_info.vecDescription[0], m_vecTip);
}

void CStatusIconLo40::OnClick() {
    // Under status 65 the click is answered with a chat line in place of the command.
    if (g_objHero.TestStatusBit65())
        ChatLine(141907);
    else
        PostCmd(253, 0);
}

void CStatusIconHi80000000::Process() {
    // The key is the highest bit of the second word, but the time comes from status bit 25. Key
    // and status bit are separate numberings.
    if (const CPlayer::CStatusInfo* pRecord = HeroTimedStatus(25)) CountDownTo(pRecord->dwExpire);
}

void CStatusIconLo45::Process() { m_fValue = static_cast<float>(g_objHero.GetStatusIconValueE()); }

void CRoseRankStatusIcon::Process() { g_objHero.GetRoseCounts(m_anCount[0], m_anCount[1], m_anCount[2], m_anCount[3]); }

void CRoseRankStatusIcon::UpdateBlink() { m_bBlink = g_bRoseBlink; }

namespace {

// The hero's rose ranks, as the flower rank messages left them: the red
// rank and its kind, the white rank and its kind. False while the hero holds
// no flower rank.
bool HeroRoseRanks(int anRank[4]) {
    // On failure the array is left untouched. Callers therefore zero it first, and zero reads as
    // unranked.
    const CFlowerRank* pRank = g_objHero.GetFlowerRank();
    if (!pRank) return false;
    anRank[0] = pRank->GetRankA(0);
    anRank[1] = pRank->GetRankA(1);
    anRank[2] = pRank->GetRankB(0);
    anRank[3] = pRank->GetRankB(1);
    return true;
}

}  // namespace

void CRoseRankStatusIcon::BuildTip() {
    int anRank[4] = {};
    if (!HeroRoseRanks(anRank)) return;
    // Lines 1 to 4 use the second, first, fourth and third rank.
    static const int kRankOfLine[4] = {1, 0, 3, 2};
    for (int i = 0; i < 4; ++i) {
        char szLine[256] = "";
        FormatGameText(szLine, sizeof szLine, GameText(141913 + static_cast<DWORD>(i)), {m_anCount[i]});
        const int nRank = anRank[kRankOfLine[i]];
        char szRank[128] = "";
        if (nRank < 1)
            SafeStrCopy(szRank, sizeof szRank, GameText(141917));
        else
            FormatGameText(szRank, sizeof szRank, GameText(141918), {nRank});
        std::string strLine = szLine;
        strLine += szRank;
        m_vecTip.push_back(strLine);
    }
    // The order of the tests matters, since four zero counts would also meet the second condition.
    // Counts of 0, 3, 0, 0 end with text 141906, four zeros with 141903, and 1, 0, 0, 0 with
    // 141904.
    DWORD idLast = 141904;
    if (m_anCount[0] < 1 && m_anCount[1] < 1 && m_anCount[2] < 1 && m_anCount[3] < 1)
        idLast = 141903;
    else if (m_anCount[0] < 1 && m_anCount[2] == 0)
        idLast = 141906;
    m_vecTip.emplace_back(GameText(idLast));
}

void CRoseRankStatusIcon::OnClick() {
    int anRank[4] = {};
    // The return value can be ignored because the array starts at zero: without a flower rank both
    // colours fall outside 1 to 100.
    HeroRoseRanks(anRank);
    const bool bRed = anRank[0] >= 1 && anRank[0] <= 100;
    const bool bWhite = anRank[2] >= 1 && anRank[2] <= 100;
    if (bRed || bWhite) {
        // The better, that is lower, rank decides which ranking opens, and a tie goes to red. With
        // red at 40 and white at 12 the white ranking is opened with data 2000.
        const bool bTakeWhite = bWhite && (!bRed || anRank[2] < anRank[0]);
        const int nRank = bTakeWhite ? anRank[2] : anRank[0];
        // Ten ranks share a page, rounded up: rank 10 is on page 1, rank 11 on page 2 and rank 100
        // on page 10. The page is set before the command is posted so that it is ready when the
        // window reads it.
        g_nRoseRankPage = (nRank + 9) / 10;
        PostCmd(551, bTakeWhite ? 2000 : 1000);
        return;
    }
    const bool bAnyCount = m_anCount[0] > 0 || m_anCount[1] > 0 || m_anCount[2] > 0 || m_anCount[3] > 0;
    // Reached only when neither rank is in the first hundred. The signed difference holds across a
    // tick wrap, and the gap keeps repeated clicks from sending a query each time. Without a
    // positive count the click does nothing.
    if (bAnyCount && static_cast<int>(timeGetTime() - m_dwNextQuery) >= 0) {
        PostCmd(251, 0);
        m_dwNextQuery = timeGetTime() + QUERY_GAP_MS;
    }
}

void CStatusIconLo89::BuildTip() {
    CTimedRateManager* pRate = GetTimedRateManager();
    const int nRate = pRate->GetRate();
    char szRate[32] = "";
    // The rate is in tenths of a percent: 120 is written as 12% and 125 as 12.5%. The remainder is
    // made positive so that a negative rate such as -125 does not get a second minus sign.
    if (nRate % 10 == 0)
        FormatGameText(szRate, sizeof szRate, "%d%%", {nRate / 10});
    else
        FormatGameText(szRate, sizeof szRate, "%d.%d%%", {nRate / 10, std::abs(nRate % 10)});
    // A remaining time of 5430000 ms is 90 minutes, passed on as 1 hour and 30 minutes. An end
    // already passed gives 0 and 0.
    const int nLeft = static_cast<int>(pRate->GetEndTick() - timeGetTime());
    const int nMinutes = nLeft > 0 ? nLeft / 60000 : 0;
    TitleAndFilledDescription(TRUE, {szRate, nMinutes / 60, nMinutes % 60});
}

void CStatusIconLo96::BuildTip() {
    m_vecTip.push_back(m_info.strTitle);
    AddValueLine();
    m_vecTip.emplace_back(GameText(320001));
}

namespace {

// The title, the value line and the first description string filled with
// one value, as one line.
void TitleValueAndOneLine(CIconBarItem& item, std::initializer_list<GameTextArg> args) {
    item.m_vecTip.push_back(item.m_info.strTitle);
    item.AddValueLine();
    if (item.m_info.vecDescription.empty()) return;
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, item.m_info.vecDescription[0].c_str(), args);
    item.m_vecTip.emplace_back(szText);
}

}  // namespace

// This icon counts down to end B and the next class to end A, so the letters run against the order
// of the keys.
void CStatusIconLo97::Process() { CountDownTo(g_objHero.GetStatusIconEndB()); }
void CStatusIconLo97::BuildTip() { TitleValueAndOneLine(*this, {g_objHero.GetStatusIconValueH()}); }
void CStatusIconLo98::Process() { CountDownTo(g_objHero.GetStatusIconEndA()); }
void CStatusIconLo98::BuildTip() { TitleValueAndOneLine(*this, {g_objHero.GetStatusIconValueI()}); }

void CStatusIconLo9D::BuildTip() {
    // Here m_dwTime is read as an end tick, not as the remaining time that CountDownTo stores. An
    // end 45500 ms ahead gives 45 seconds.
    const int nSeconds = static_cast<int>(m_dwTime - timeGetTime()) / 1000;
    TitleAndFilledDescription(TRUE, {g_objHero.GetStatusIconValueJ(), m_nValue, nSeconds});
}

void CStatusIconLo106::BuildTip() {
    TitleValueAndOneLine(*this, {g_nStatusIconValue262A, g_nStatusIconValue262B});
}

// The entry of key 400 carries its end tick in nValue. The cast back to DWORD restores ticks that
// came out negative as an int.
void CStatusIconLo190::Process() {
    if (const CStatusIconEntry* pEntry = g_objHero.GetStatusIcons().Find(400, 0))
        CountDownTo(static_cast<DWORD>(pEntry->nValue));
}

void CStatusIconLo200::Process() { CountDownTo(g_objHero.GetEventEndTick()); }

void CStatusIconLo200::BuildTip() {
    m_vecTip.push_back(m_info.strTitle);
    AddValueLine();
    IRoleData* pRoleData = RoleDataQuery();
    // If the role data or the event record cannot be found, the line is still added, with an empty
    // name.
    const platform::data::CMonsterTypeInfo* pEvent = pRoleData ? pRoleData->QueryInfo10(g_nStatusIconEventId) : nullptr;
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(142203), {pEvent ? pEvent->strName.c_str() : ""});
    m_vecTip.emplace_back(szText);
}

void CGuardStatusIcon::Show() {
    const DWORD dwNow = timeGetTime();
    // The disabled picture needs three things: a blink start is noted, the guard value is not 0,
    // and at least 5000 ms have passed since the guard tick. It then stays until DISABLED_MS after
    // the noted start. If the picture cannot be found, nothing is drawn in that time.
    if (m_dwBlinkStart != 0 && g_objHero.GetGuardValue() != 0 && dwNow - g_objHero.GetGuardTick() > 4999) {
        if (dwNow - m_dwBlinkStart < DISABLED_MS) {
            if (platform::data::IDataAni* pAni = ControlPicture("GuardBabyDisable"))
                pAni->Show(0, m_rcIcon.left, m_rcIcon.top, 0, 0);
            return;
        }
    }
    // Zero means that no blink start is noted, which lets UpdateBlink note a new one during the
    // next blink.
    m_dwBlinkStart = 0;
    ShowBlink();
}

void CGuardStatusIcon::BuildTip() {
    const DWORD dwGuard = g_objHero.GetGuardValue();
    // The value is split at the hundreds, so 325 fills the text with 3 and 25. A value of 0 has a
    // text of its own.
    if (dwGuard != 0)
        AddFilledText(129031, {dwGuard / 100, dwGuard % 100});
    else
        AddFilledText(129030, {});
}

// Blinks for BLINK_MS after the guard tick and notes the start that Show measures its disabled
// period from. Once the time is over, the hero's own blink mark is cleared as well.
void CGuardStatusIcon::UpdateBlink() {
    const DWORD dwNow = timeGetTime();
    if (dwNow - g_objHero.GetGuardTick() < BLINK_MS) {
        m_bBlink = TRUE;
        if (m_dwBlinkStart == 0) m_dwBlinkStart = dwNow;
        return;
    }
    m_bBlink = FALSE;
    g_objHero.SetGuardBlink(0);
}

// Number and source name are stored together, so the tip shows a matching pair from one run.
// Without the manager both are emptied and no old share remains.
void CStatusIconLo1000::Process() {
    CDefenceShareManager* pShare = GetDefenceShareManager();
    m_fValue = pShare ? static_cast<float>(pShare->GetDefenceShare()) : 0.0f;
    m_strName = pShare ? pShare->GetDefenceSourceName() : "";
}

void CStatusIconLo1000::BuildTip() {
    m_vecTip.push_back(m_info.strTitle);
    AddFilledText(142423, {static_cast<int>(m_fValue)});
    AddFilledText(142424, {m_strName.c_str()});
}

// The magic defence counterpart of the class above, with its own share, source name and texts.
void CStatusIconLo2000::Process() {
    CDefenceShareManager* pShare = GetDefenceShareManager();
    m_fValue = pShare ? static_cast<float>(pShare->GetMagicDefenceShare()) : 0.0f;
    m_strName = pShare ? pShare->GetMagicDefenceSourceName() : "";
}

void CStatusIconLo2000::BuildTip() {
    m_vecTip.push_back(m_info.strTitle);
    AddFilledText(142425, {static_cast<int>(m_fValue)});
    AddFilledText(142426, {m_strName.c_str()});
}

void CStatusIconLo10000::Process() {
    CPlayerInfoHelper* pHelper = GetPlayerInfoHelper();
    // While the helper is absent or may not show, the last value stays. The tip tests the helper
    // again for the name and leaves the name empty in that case.
    if (pHelper && pHelper->CanShow()) m_fValue = static_cast<float>(pHelper->GetShownValue());
}

void CStatusIconLo10000::BuildTip() {
    CPlayerInfoHelper* pHelper = GetPlayerInfoHelper();
    m_vecTip.push_back(m_info.strTitle);
    AddFilledText(160155, {static_cast<int>(m_fValue)});
    AddFilledText(160149, {pHelper && pHelper->CanShow() ? pHelper->GetName() : ""});
}

void CStatusIconLo20000::BuildTip() {
    m_vecTip.push_back(m_info.strTitle);
    AddValueLine();
    // Both descriptions must exist before one is picked: the second when the map has flag 28,
    // otherwise the first, also when there is no map.
    if (m_info.vecDescription.size() < 2) return;
    CGameMap* pMap = GetGameMap();
    SplitByLineMark(m_info.vecDescription[pMap && pMap->IsFlag28Set() ? 1 : 0], m_vecTip);
}

void CStatusIconLo800000::Process() {
    // The level falls into three bands: below 40, 40 to 69, and 70 upwards. Level 55 gives 25.
    m_fValue = g_nStatusIconModeLevel < 40 ? 15.0f : (g_nStatusIconModeLevel >= 70 ? 35.0f : 25.0f);
}

void CStatusIconHi20000000::Process() {
    // Uses the same level as the icon above, but its bands change at 50 and 80. Level 55 gives 30
    // here.
    m_fValue = g_nStatusIconModeLevel < 50 ? 20.0f : (g_nStatusIconModeLevel >= 80 ? 40.0f : 30.0f);
}

// --- the knight ----------------------------------------------------------------------

namespace {

constexpr const char* kKnightPlainPicture = "KnightIcon_pm";

// A rank of 0 or less is not looked up. Callers treat it like a rank without a record, so one null
// test covers both.
const platform::data::CNobilityInfo* RankRecord(int nRank) {
    IRoleDataEx* pRoleDataEx = RoleDataQueryEx();
    return pRoleDataEx && nRank > 0 ? pRoleDataEx->QueryInfo03(nRank) : nullptr;
}

int HeroNobilityRank() { return GetNobilityManager()->GetNobilityInfo()->nRank; }

}  // namespace

void CKnightStatusIcon::TakeRank(int nRank) {
    const platform::data::CNobilityInfo* pRecord = RankRecord(nRank);
    m_info.strPicture = nRank <= 0 || !pRecord ? kKnightPlainPicture : pRecord->strAni;
    // The old effect has to go before its name is overwritten, since the name is what it is
    // removed by. In the other order it would stay in the list beside the new one.
    if (!m_strEffect.empty() && m_effects.Test(m_strEffect.c_str())) m_effects.Del(m_strEffect.c_str());
    m_strEffect = pRecord ? pRecord->strEffect1 : "";
    if (!m_strEffect.empty()) m_effects.Add(m_strEffect.c_str());
    m_nShownRank = nRank;
}

void CKnightStatusIcon::Show() {
    const DWORD dwNow = timeGetTime();
    // The first drawing chooses the picture itself, so it is right even if Process has not yet
    // taken the rank. The same moment starts the animated period.
    if (!m_bShown) {
        m_bShown = TRUE;
        m_dwFirstShow = dwNow;
        const int nRank = HeroNobilityRank();
        const platform::data::CNobilityInfo* pRecord = RankRecord(nRank);
        m_info.strPicture = nRank <= 0 || !pRecord ? kKnightPlainPicture : pRecord->strAni;
    }
    // After ANIMATED_MS the icon rests on one frame and returns here, so the level label further
    // down appears only during the animation.
    if (dwNow - m_dwFirstShow >= ANIMATED_MS) {
        ShowFrame(0, 1);
        return;
    }
    CIconBarItem::Show();
    // The value 70 applies unless the level data supplies another minimum.
    int nMinLevel = 70;
    GetLevelData().GetLevel("ROLE", "JazzContribute_MinLevel", &nMinLevel);
    if (g_objHero.GetLevel() >= nMinLevel)
        CMyBitmap::ShowString(m_rcIcon.left + 10, m_rcIcon.top + 25, 0xffffffff, GameText(161005), nullptr, 14);
}

void CKnightStatusIcon::Process() {
    const int nRank = HeroNobilityRank();
    // Comparing with the rank last taken keeps the effect from being removed and added again on
    // each frame.
    if (nRank != m_nShownRank) TakeRank(nRank);
}

void CKnightStatusIcon::BuildTip() {
    const CNobilityManager::CNobilityInfo* pInfo = GetNobilityManager()->GetNobilityInfo();
    AddFilledText(127205, {static_cast<double>(pInfo->u64Donation), pInfo->nPosition});
    // Positions 1 to 50 are named with their number, 51 and beyond get text 127215, and 0 or less
    // gets 127206.
    if (pInfo->nPosition >= 1 && pInfo->nPosition <= 50)
        AddFilledText(127207, {pInfo->nPosition});
    else
        AddFilledText(pInfo->nPosition >= 51 ? 127215 : 127206, {});
    const platform::data::CNobilityInfo* pRecord = RankRecord(pInfo->nRank);
    AddFilledText(127208, {pRecord ? pRecord->strName.c_str() : GameText(10550)});
}

void CKnightStatusIcon::OnClick() { PostCmd(500, 0); }

// --- time, land and guidance ----------------------------------------------------------

void COnlineTimeStatusIcon::Show() {
    IRoleData* pRoleData = RoleDataQuery();
    platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryInfo86(m_info.strPicture.c_str(), 0) : nullptr;
    if (!pAni || pAni->GetFrameAmount() <= 0) return;
    const int nLevel = GetOnlineTimeReminder()->GetPlayTimeLevel();
    // Levels other than 1 and 2 use frame 0. The remainder keeps the index within the picture:
    // with two frames, level 2 falls back to frame 0. The test above also rules out a division by
    // zero.
    const int nFrame = (nLevel == 1 || nLevel == 2 ? nLevel : 0) % pAni->GetFrameAmount();
    pAni->Show(nFrame, m_rcIcon.left, m_rcIcon.top, 0, 0);
}

void COnlineTimeStatusIcon::BuildTip() {
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    const DWORD dwOnline = pReminder->GetOnlineSeconds();
    const DWORD dwLimit = pReminder->GetExtraSeconds();
    // Both times are split into hours, minutes and seconds: 3725 seconds become 1, 2 and 5.
    AddFilledText(143481, {dwOnline / 3600, dwOnline / 60 % 60, dwOnline % 60, dwLimit / 3600, dwLimit / 60 % 60,
                           dwLimit % 60});
    const int nLevel = pReminder->GetPlayTimeLevel();
    AddFilledText(nLevel == 1 ? 143479 : (nLevel == 2 ? 143480 : 143478), {});
}

void COnlineTimeStatusIcon::OnClick() {
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    if (!pReminder->IsEnabled()) return;
    const int nLevel = pReminder->GetPlayTimeLevel();
    PostCmd(1859, nLevel == 1 ? 160900 : (nLevel == 2 ? 160905 : 160899));
}

void CStatusIconLo10000000::Process() {
    const CNobilityManager::CLandRecordA* pLand = GetNobilityManager()->GetLandRecordA();
    // A land value of practically 0 is passed over, so the icon keeps the number it already has.
    if (pLand && std::fabs(static_cast<double>(pLand->nValue)) >= 1e-6) m_fValue = static_cast<float>(pLand->nValue);
}

void CGuideStatusIcon::EnterPhase(int nPhase, DWORD idText) {
    // Clearing the mode uses up the message that led here. If it stayed set, Process would enter
    // the phase anew on each frame, repeating the chat line and restarting the time. The value
    // must already be in m_fValue, as the text is filled from it.
    GetGuideManager()->SetGuideMode(0);
    m_nPhase = nPhase;
    m_dwPhaseTick = timeGetTime();
    m_bLinePending = TRUE;
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), {static_cast<int>(m_fValue)});
    ChatText(szText);
}

void CGuideStatusIcon::Process() {
    CGuideManager* pGuide = GetGuideManager();
    if (pGuide->GetGuideMode() == 3) pGuide->SendGuideQuery();
    // The guide value is in hundredths: 250 becomes 2.5, of which the chat text shows the whole
    // part, 2.
    m_fValue = static_cast<float>(pGuide->GetGuideValue() * 0.01);
    // The first run drops whatever mode was left over, asks for current data and announces a value
    // already present as phase 1. It returns before the modes are examined.
    if (!m_bStarted) {
        m_bStarted = TRUE;
        pGuide->SetGuideMode(0);
        pGuide->SendGuideQuery();
        if (m_fValue > 0.0f) EnterPhase(1, 160909);
        return;
    }
    // Modes 3 and 4 share one chat text, so mode 4 arriving during phase 3 is just cleared and the
    // line is not said twice. Mode 2 without a value stays set and is tried again on the next
    // frame. In mode 0 a running phase goes on while its line is pending; Show ends it when its
    // time is over.
    switch (pGuide->GetGuideMode()) {
    case 4:
        if (m_nPhase == 3)
            pGuide->SetGuideMode(0);
        else
            EnterPhase(4, 160912);
        break;
    case 2:
        if (m_fValue > 0.0f) EnterPhase(2, 160913);
        break;
    case 3: EnterPhase(3, 160912); break;
    case 0:
        if (m_nPhase != 0 && !m_bLinePending) m_nPhase = 0;
        break;
    default: break;
    }
}

void CGuideStatusIcon::Show() {
    // Phases 1 and 2 animate for 20 seconds and the others for 60. Afterwards phase and pending
    // flag are cleared together, and the icon rests on frame 0.
    const DWORD dwSpan = m_nPhase == 1 || m_nPhase == 2 ? 20001 : 60001;
    if (m_nPhase != 0 && timeGetTime() - m_dwPhaseTick < dwSpan) {
        CIconBarItem::Show();
        return;
    }
    m_nPhase = 0;
    m_bLinePending = FALSE;
    ShowFrame(0);
}

void CGuideStatusIcon::OnClick() { PostCmd(1865, 0); }

void CStatusIconLo40000000::Process() {
    CGuideManager* pGuide = GetGuideManager();
    m_fValue = static_cast<float>(pGuide->GetSynGuideRemain());
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // Told once per icon object, and only to a hero of syndicate rank 1000 with something
    // remaining. The flag is set only when the line is sent, so a value that arrives later is
    // still announced.
    if (!m_bTold && pSyn && pSyn->GetRank() == 1000 && m_fValue > 0.0f) {
        m_bTold = TRUE;
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(160916), {static_cast<int>(m_fValue)});
        ChatText(szText);
    }
}

void CStatusIconLo40000000::OnClick() { PostCmd(1866, 0); }

void CStatusIconLo80000000::BuildTip() {
    UI64 u64Amount = 0;
    int nMinutes = 0;
    float fLevels = 0.0f;
    // The figures are fetched while the tip is built, so they do not depend on an earlier Process.
    GetGuideManager()->GetStudentInfo(u64Amount, nMinutes, fLevels);
    AddFilledText(145970, {static_cast<double>(u64Amount), nMinutes, static_cast<double>(fLevels)});
}

void CStatusIconLo80000000::OnClick() { PostCmd(1887, 0); }

// --- the power range ---------------------------------------------------------------------

namespace {

struct PowerRangeState {
    int nBound;   // b: the first word of the power range
    int nCount;   // a: what the bridge still allows
    bool bMap;    // m: the map allows the range
    bool bKey;    // k in 1 to 3
    bool bBlock;  // s: status 65 or the battle block
};

// Gathers the conditions afresh for the frame, the tip and the click, so that these judge by the
// same rules. Without a game UI the allowance is 0, which counts as closed; without a map the
// range counts as allowed.
PowerRangeState ReadPowerRange() {
    PowerRangeState s{};
    int anRange[2] = {0, 0};
    GetBattlePowerManager()->GetPowerRange(anRange);
    s.nBound = anRange[0];
    IGameUI* pGameUI = GetGameUI();
    s.nCount = pGameUI ? pGameUI->GetRemainingAllowance() : 0;
    CGameMap* pMap = GetGameMap();
    s.bMap = !pMap || (pMap->GetFlag() & 0x40000000ULL) == 0;
    const DWORD dwKey = g_objHero.GetRoleDataKey();
    s.bKey = dwKey >= 1 && dwKey <= 3;
    s.bBlock = g_objHero.TestStatusBit65() || g_bPowerBlocked;
    return s;
}

}  // namespace

int CPowerRangeStatusIcon::GetFrame() const {
    const PowerRangeState s = ReadPowerRange();
    const bool bOpen = s.nCount != 0 && s.bMap && !s.bBlock;
    // Up to a bound of 50 the key plays no part: an open range shows frame 0 for a bound of 10 and
    // frame 1 for 30, and a closed one shows frame 2. Above 50, keys 1 to 3 show frame 3 when open
    // and 4 when closed, and other keys show frame 0.
    if (s.nBound <= 50) return bOpen ? (s.nBound > 10 ? 1 : 0) : 2;
    if (!s.bKey) return 0;
    return bOpen ? 3 : 4;
}

void CPowerRangeStatusIcon::Show() { ShowFrame(GetFrame()); }

void CPowerRangeStatusIcon::Process() {
    IGameUI* pGameUI = GetGameUI();
    m_fValue = pGameUI ? static_cast<float>(pGameUI->GetRemainingAllowance()) : 0.0f;
}

void CPowerRangeStatusIcon::BuildTip() {
    m_vecTip.push_back(m_info.strTitle);
    AddValueLine();
    // The two blocks are tested singly, not through bBlock, because each has its own text. Status
    // 65 comes first when both apply.
    if (g_objHero.TestStatusBit65()) {
        m_vecTip.emplace_back(GameText(145956));
        return;
    }
    if (g_bPowerBlocked) {
        m_vecTip.emplace_back(GameText(145957));
        return;
    }
    const PowerRangeState s = ReadPowerRange();
    const std::vector<std::string>& desc = m_info.vecDescription;
    // Index 3 is the case of a bound above 50 without a fitting key. A bound of 60 with key 2
    // gives index 2. The size test leaves the line out if the record has fewer descriptions.
    size_t nIndex = 3;
    if (s.nBound <= 10) nIndex = 0;
    else if (s.nBound <= 50) nIndex = 1;
    else if (s.bKey) nIndex = 2;
    if (nIndex < desc.size()) m_vecTip.push_back(desc[nIndex]);
}

void CPowerRangeStatusIcon::OnClick() {
    CMissionManager* pMission = GetMissionManager();
    // The refusals come in a fixed order: the mission and the map answer with a chat line, while a
    // block ends the click silently, its reason being in the tip.
    if (pMission->IsRunning() || pMission->IsFinished()) {
        ChatLine(260129);
        return;
    }
    const PowerRangeState s = ReadPowerRange();
    if (!s.bMap) {
        ChatLine(145952);
        return;
    }
    if (s.bBlock) return;
    // The query goes out even when the allowance is 0; only the command after it needs some
    // allowance left.
    GetBattlePowerManager()->SendPowerQuery();
    IGameUI* pGameUI = GetGameUI();
    if (pGameUI && pGameUI->GetRemainingAllowance() != 0) PostCmd(599, pGameUI->ShouldShowPowerHint() == 0 ? 5 : 0);
}

// --- the high keys -----------------------------------------------------------------------

void CStatusIconHi100::BuildTip() {
    m_vecTip.push_back(m_info.strTitle);
    if (m_info.vecDescription.empty()) return;
    char szText[128] = "";
    // The filled text has to fit 128 bytes here, half of what the shared helpers allow.
    FormatGameText(szText, sizeof szText, m_info.vecDescription[0].c_str(), {g_objHero.GetStatusIconAmount()});
    SplitByLineMark(szText, m_vecTip);
}

void CStatusIconHi200::OnClick() {
    CGameMap* pMap = GetGameMap();
    // Away from map 1000, or without a map, the click posts text 220199. On that map the confirm
    // box opens, unless the hero has flag 2.
    if (!pMap || pMap->GetID() != 1000) {
        PostCmd(1197, 220199);
        return;
    }
    if (g_objHero.TestFlag(2)) return;
    ShowConfirmBoxEx(GameText(220198), 100025);
}

void CStatusIconHi800::Process() {
    ITutor* pTutor = GetTutor();
    // A stopped timer leaves the last time standing. The value is already a remaining time, so
    // CountDownTo is not used.
    if (pTutor && pTutor->IsTimer1Running()) m_dwTime = pTutor->GetTimer1Remaining();
}

void CStatusIconHi1000::Process() {
    ITutor* pTutor = GetTutor();
    if (pTutor && pTutor->IsTimer2Running()) m_dwTime = pTutor->GetTimer2Remaining();
}

void CStatusIconHi8000::BuildTip() {
    // Without the holy spirit the tip stays empty, even without a title.
    if (!g_objHero.GetHolySpirit()) return;
    m_vecTip.push_back(m_info.strTitle);
    // Despite its name, the call gives a stage number. Stages 1 to 3 pick descriptions 0 to 2, and
    // other stages leave the title alone.
    const int nStage = g_objHero.HasCultivation();
    if (nStage >= 1 && nStage <= 3 && m_info.vecDescription.size() >= 3)
        m_vecTip.push_back(m_info.vecDescription[static_cast<size_t>(nStage - 1)]);
}

// --- the factory ----------------------------------------------------------------------------

namespace {

template <class T>
CIconBarItem* Make() {
    // Gives null when memory runs out instead of throwing, so users of the factory must test the
    // result.
    return new (std::nothrow) T;
}

struct IconClassRow {
    DWORD dwKey1;
    DWORD dwKey2;
    CIconBarItem* (*pfnMake)();
};

// A row matches on both whole keys, not on single bits: 65 is a key of its own and not 0x40
// together with 0x1. Class names carry the key in hexadecimal, so key 137 belongs to Lo89 and key
// 400 to Lo190. The first matching row wins, so a second row with the same pair would have no
// effect.
const IconClassRow kIconClasses[] = {
    {0x1, 0, &Make<CStatusIconLo1>},
    {0x2, 0, &Make<CExpBallStatusIcon>},
    {0x4, 0, &Make<CStatusIconLo4>},
    {0x8, 0, &Make<CStatusIconLo8>},
    {0x10, 0, &Make<CStatusIconLo10>},
    {0x20, 0, &Make<CStatusIconLo20>},
    {0x40, 0, &Make<CStatusIconLo40>},
    {65, 0, &Make<CStatusIconLo41>},
    {66, 0, &Make<CStatusIconLo42>},
    {67, 0, &Make<CStatusIconLo43>},
    {68, 0, &Make<CStatusIconLo44>},
    {69, 0, &Make<CStatusIconLo45>},
    {70, 0, &Make<CStatusIconLo46>},
    {72, 0, &Make<CStatusIconLo48>},
    {0x80, 0, &Make<CRoseRankStatusIcon>},
    {129, 0, &Make<CStatusIconLo81>},
    {130, 0, &Make<CStatusIconLo82>},
    {131, 0, &Make<CStatusIconLo83>},
    {132, 0, &Make<CStatusIconLo84>},
    {133, 0, &Make<CStatusIconLo85>},
    {134, 0, &Make<CStatusIconLo86>},
    {135, 0, &Make<CStatusIconLo87>},
    {137, 0, &Make<CStatusIconLo89>},
    {138, 0, &Make<CStatusIconLo8A>},
    {150, 0, &Make<CStatusIconLo96>},
    {151, 0, &Make<CStatusIconLo97>},
    {152, 0, &Make<CStatusIconLo98>},
    {153, 0, &Make<CStatusIconLo99>},
    {157, 0, &Make<CStatusIconLo9D>},
    {159, 0, &Make<CStatusIconLo9F>},
    {161, 0, &Make<CStatusIconLoA1>},
    {162, 0, &Make<CStatusIconLoA2>},
    {257, 0, &Make<CStatusIconLo101>},
    {258, 0, &Make<CStatusIconLo102>},
    {259, 0, &Make<CStatusIconLo103>},
    {262, 0, &Make<CStatusIconLo106>},
    {263, 0, &Make<CStatusIconLo107>},
    {265, 0, &Make<CStatusIconLo109>},
    {266, 0, &Make<CStatusIconLo10A>},
    {400, 0, &Make<CStatusIconLo190>},
    {0x200, 0, &Make<CStatusIconLo200>},
    {0x400, 0, &Make<CStatusIconLo400>},
    {0x800, 0, &Make<CGuardStatusIcon>},
    {0x1000, 0, &Make<CStatusIconLo1000>},
    {0x2000, 0, &Make<CStatusIconLo2000>},
    {0x10000, 0, &Make<CStatusIconLo10000>},
    {0x20000, 0, &Make<CStatusIconLo20000>},
    {0x80000, 0, &Make<CStatusIconLo80000>},
    {0x400000, 0, &Make<CStatusIconLo400000>},
    {0x800000, 0, &Make<CStatusIconLo800000>},
    {0x1000000, 0, &Make<CKnightStatusIcon>},
    {0x2000000, 0, &Make<COnlineTimeStatusIcon>},
    {0x4000000, 0, &Make<CStatusIconLo4000000>},
    {0x8000000, 0, &Make<CStatusIconLo8000000>},
    {0x10000000, 0, &Make<CStatusIconLo10000000>},
    {0x20000000, 0, &Make<CGuideStatusIcon>},
    {0x40000000, 0, &Make<CStatusIconLo40000000>},
    {0x80000000, 0, &Make<CStatusIconLo80000000>},
    {0, 0x4, &Make<CPowerRangeStatusIcon>},
    {0, 0x10, &Make<CStatusIconHi10>},
    {0, 0x20, &Make<CStatusIconHi20>},
    {0, 0x40, &Make<CStatusIconHi40>},
    {0, 0x80, &Make<CStatusIconHi80>},
    {0, 0x100, &Make<CStatusIconHi100>},
    {0, 0x200, &Make<CStatusIconHi200>},
    {0, 0x800, &Make<CStatusIconHi800>},
    {0, 0x1000, &Make<CStatusIconHi1000>},
    {0, 0x8000, &Make<CStatusIconHi8000>},
    {0, 0x2000000, &Make<CStatusIconHi2000000>},
    {0, 0x4000000, &Make<CStatusIconHi4000000>},
    {0, 0x8000000, &Make<CStatusIconHi8000000>},
    {0, 0x10000000, &Make<CStatusIconHi10000000>},
    {0, 0x20000000, &Make<CStatusIconHi20000000>},
    {0, 0x40000000, &Make<CStatusIconHi40000000>},
    {0, 0x80000000, &Make<CStatusIconHi80000000>},
};

}  // namespace

// The keys arrive as int, so 0x80000000 comes in as a negative number, and the casts bring it back
// to the table's form. Each call makes a new object that the caller has to take over. Null means
// either an unknown pair or a failed allocation.
CIconBarItem* CreateStatusIcon(int nKey1, int nKey2) {
    for (const IconClassRow& row : kIconClasses)
        if (row.dwKey1 == static_cast<DWORD>(nKey1) && row.dwKey2 == static_cast<DWORD>(nKey2)) return row.pfnMake();
    return nullptr;
}

/*
 * Works out from the hero's state which status icons should exist and keeps the bar's items in
 * step. Refresh runs its rules in a fixed order and writes the results as entries, keyed by two
 * words, into the table held by g_objHero. SyncItems compares that table with the icon records of
 * the role data and adds or removes items. Where one icon turns into another, Want and SwitchIcon
 * change the table and swap the item in its slot, so the icon keeps its place. An entry made by
 * Ensure keeps its first value; FindEntry copies newer record words into the items of some keys.
 */
#include "ui/main/StatusIconBar.h"

#include <new>

#include "base/DebugLog.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "role/RoleStatus.h"
#include "social/DefenceShareManager.h"
#include "social/GuideManager.h"
#include "social/NobilityManager.h"
#include "social/PlayerInfoHelper.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "ui/main/StatusIconValues.h"
#include "ui/main/StatusIcons.h"
#include "views/BattlePowerManager.h"
#include "views/LuckAreaManager.h"
#include "views/MissionManager.h"
#include "views/OnlineTimeReminder.h"
#include "views/TimedRateManager.h"

namespace {

CStatusIconBar* g_pStatusIconBar = nullptr;

constexpr DWORD kStatusIconRed = 0xff0000;
constexpr int kStatusIconChannel = 2005;
constexpr DWORD kTextReturnStateEnds = 142530;
constexpr DWORD kCmdCultivation = 4046;
// The guard icon stays this long after the guard value went to 0.
constexpr DWORD kGuardLingerMs = 5000;

CStatusIconTable& HeroIcons() { return g_objHero.GetStatusIcons(); }

const CPlayer::CStatusInfo* HeroStatusRecord(int nBit) { return g_objHero.FindStatusInfo(StatusMask(nBit)); }

// The signed result goes below 0 once the tick has passed: an expiry at 1000 read at 1500 gives
// -500. The unsigned subtraction inside also holds across a wrap of the tick count.
int Remaining(const CPlayer::CStatusInfo& record) { return static_cast<int>(record.dwExpire - timeGetTime()); }

// How a rule of one status bit fills a new entry.
enum class IconValue {
    NONE,       // value 0
    REMAINING,  // the record's tick less now; no entry without the record
    ELAPSED,    // now less the record's tick; 0 without the record
    PAIR,       // both words of the record; no entry (and a log line) without it
    COPY,       // a copy of the record; no entry without it
};

// Refresh names the rows of kBitRules by index, so a row that is added, removed or moved means
// correcting the ranges it passes to RefreshBitRules. In these rows one of the two key words is 0.
struct BitRule {
    DWORD dwKey1;
    DWORD dwKey2;
    int nBit;
    IconValue value;
    const char* pszMissing;  // logged for a pair without its record
    // Set again on every refresh while the bit is set.
    bool bRenew;
};

// The rules of one status bit each, in their order among the others
// (grouped by the rule that runs them).
constexpr BitRule kBitRules[] = {
    /* 0 */ {0x8, 0, 96, IconValue::ELAPSED, nullptr, false},
    /* 1 */ {0x400000, 0, 119, IconValue::ELAPSED, nullptr, false},
    // Bit 124 gives L0x400 its first value when bit 100 is set as well.
    /* 2 */ {0x400, 0, 124, IconValue::REMAINING, nullptr, false},
    /* 3 */ {0x400, 0, 100, IconValue::REMAINING, nullptr, false},
    /* 4 */ {0, 0x10, 94, IconValue::NONE, nullptr, false},
    /* 5 */ {0, 0x20, 92, IconValue::NONE, nullptr, false},
    /* 6 */ {0, 0x40, 93, IconValue::NONE, nullptr, false},
    /* 7 */ {0, 0x80, 120, IconValue::NONE, nullptr, false},
    /* 8 */ {0, 0x2000000, 3, IconValue::NONE, nullptr, false},
    /* 9 */ {0, 0x4000000, 4, IconValue::NONE, nullptr, false},
    /* 10 */ {0, 0x8000000, 8, IconValue::NONE, nullptr, false},
    /* 11 */ {0, 0x10000000, 16, IconValue::REMAINING, nullptr, false},
    /* 12 */ {0, 0x80000000, 25, IconValue::REMAINING, nullptr, false},
    // After the hero's flag B.
    /* 13 */ {66, 0, 24, IconValue::REMAINING, nullptr, true},
    /* 14 */ {65, 0, 26, IconValue::REMAINING, nullptr, false},
    /* 15 */ {130, 0, 20, IconValue::NONE, nullptr, false},
    /* 16 */ {257, 0, 31, IconValue::NONE, nullptr, false},
    /* 17 */ {258, 0, 33, IconValue::NONE, nullptr, false},
    /* 18 */ {259, 0, 35, IconValue::NONE, nullptr, false},
    /* 19 */ {150, 0, 28, IconValue::REMAINING, nullptr, false},
    /* 20 */ {131, 0, 18, IconValue::NONE, nullptr, false},
    /* 21 */ {67, 0, 73, IconValue::REMAINING, nullptr, false},
    // After the two end ticks.
    /* 22 */ {400, 0, 39, IconValue::COPY, nullptr, false},
    // After the luck-area page.
    /* 23 */ {260, 0, 45, IconValue::PAIR, nullptr, false},
    /* 24 */ {261, 0, 47, IconValue::PAIR, nullptr, false},
    /* 25 */ {262, 0, 36, IconValue::NONE, nullptr, false},
    /* 26 */ {153, 0, 22, IconValue::PAIR, "MP_ADD is Fail!", false},
    /* 27 */ {68, 0, 50, IconValue::COPY, nullptr, false},
    /* 28 */ {69, 0, 53, IconValue::NONE, nullptr, false},
    /* 29 */ {70, 0, 54, IconValue::COPY, nullptr, false},
    /* 30 */ {71, 0, 40, IconValue::NONE, nullptr, false},
    /* 31 */ {154, 0, 41, IconValue::PAIR, "KEEPEFFECT_HITRATE_INC is Fail!", false},
    /* 32 */ {155, 0, 42, IconValue::PAIR, "KEEPEFFECT_PASLY_RATE_DEC is Fail!", false},
    /* 33 */ {156, 0, 43, IconValue::PAIR, "KEEPEFFECT_PASLY_RATE_INC is Fail!", false},
    /* 34 */ {132, 0, 44, IconValue::NONE, nullptr, false},
    /* 35 */ {133, 0, 49, IconValue::NONE, nullptr, false},
    /* 36 */ {134, 0, 51, IconValue::NONE, nullptr, false},
    /* 37 */ {135, 0, 34, IconValue::NONE, nullptr, false},
    // After the hero's flag C.
    /* 38 */ {263, 0, 55, IconValue::NONE, nullptr, false},
    /* 39 */ {264, 0, 56, IconValue::PAIR, "KEEPEFFECT_BST_MANA_CORRADE is Fail!", false},
    /* 40 */ {158, 0, 32, IconValue::PAIR, "(KEEPEFFECT_DODGE_ADD  is Fail!", false},
    /* 41 */ {159, 0, 38, IconValue::PAIR, "((KEEPEFFECT_THUNDER_FIRE  is Fail!", false},
    /* 42 */ {157, 0, 30, IconValue::PAIR, "((STATUS_ICON_DAMAGE_INC  is Fail!", false},
    /* 43 */ {72, 0, 11, IconValue::COPY, nullptr, false},
    // After the timed rate.
    /* 44 */ {160, 0, 97, IconValue::COPY, nullptr, false},
    /* 45 */ {138, 0, 57, IconValue::COPY, nullptr, false},
    /* 46 */ {265, 0, 58, IconValue::COPY, nullptr, false},
    /* 47 */ {161, 0, 60, IconValue::NONE, nullptr, false},
    /* 48 */ {162, 0, 61, IconValue::NONE, nullptr, false},
    /* 49 */ {266, 0, 120, IconValue::NONE, nullptr, false},
};

// One bit rule: its entry while the bit is set, none once it is clear.
void RunBitRule(const BitRule& rule) {
    CStatusIconTable& table = HeroIcons();
    // A clear bit erases the key whoever set it, which matters where two rules share a key.
    if (!g_objHero.TestStatusBit(rule.nBit)) {
        table.Erase(rule.dwKey1, rule.dwKey2);
        return;
    }
    // An entry that exists is left alone unless the rule renews it, so a remaining or elapsed time
    // is the one measured when the entry was made.
    if (!rule.bRenew && table.Find(rule.dwKey1, rule.dwKey2)) return;
    const CPlayer::CStatusInfo* pRecord = HeroStatusRecord(rule.nBit);
    CStatusIconEntry entry;
    switch (rule.value) {
    case IconValue::NONE: break;
    case IconValue::REMAINING:
        // Returning here sets nothing, so a bit that arrives before its record gets its entry at a
        // later refresh. For a renewed rule the old entry stays.
        if (!pRecord) return;
        entry.nValue = Remaining(*pRecord);
        break;
    case IconValue::ELAPSED:
        if (pRecord) entry.nValue = static_cast<int>(timeGetTime() - pRecord->dwExpire);
        break;
    case IconValue::PAIR:
        if (!pRecord) {
            // The server set the status without its values: a line now and
            // then, not one a frame.
            if (rule.pszMissing) LogMsgLimited("status icon", static_cast<long>(rule.dwKey1), "%s", rule.pszMissing);
            return;
        }
        // Both words go in as they are; unlike REMAINING, the first is not turned into a time
        // difference.
        entry.nValue = static_cast<int>(pRecord->dwExpire);
        entry.nValue2 = static_cast<int>(pRecord->dwValue);
        break;
    case IconValue::COPY:
        if (!pRecord) return;
        entry.nValue = static_cast<int>(pRecord->dwExpire);
        entry.nValue2 = static_cast<int>(pRecord->dwValue);
        entry.strText = pRecord->strText;
        break;
    }
    table.Set(rule.dwKey1, rule.dwKey2, entry);
}

// The three team keys and the two of the returning state.
constexpr DWORD kTeamKeys[3] = {0x10000, 0x20000, 0x40000};

// Gives 0 when there is no power manager, which Refresh then counts as a low bound.
int PowerRangeBound() {
    int anRange[2] = {0, 0};
    if (CBattlePowerManager* pPower = GetBattlePowerManager()) pPower->GetPowerRange(anRange);
    return anRange[0];
}

}  // namespace

// Made on the first call. It returns null when memory runs out, and the next call tries again.
CStatusIconBar* GetStatusIconBar() {
    if (!g_pStatusIconBar) g_pStatusIconBar = new (std::nothrow) CStatusIconBar;
    return g_pStatusIconBar;
}

// The pointer is cleared afterwards, so a later GetStatusIconBar makes a new bar rather than
// returning the deleted one.
void DestroyStatusIconBar() {
    try {
        delete g_pStatusIconBar;
    } catch (...) {
    }
    g_pStatusIconBar = nullptr;
}

// Index 0 is the hero, 1 the role the attack bar points at. The result is null for another index,
// without a role id or without a map, so callers must test it.
CPlayer* SelectStatusRole(int nIndex) {
    if (nIndex == 0) return &g_objHero;
    if (nIndex != 1) return nullptr;
    CAttackStatusIconBar* pBar = GetAttackStatusIconBar();
    if (!pBar || pBar->GetRoleId() == 0) return nullptr;
    CGameMap* pMap = GetGameMap();
    return pMap ? pMap->GetPlayerSet()->GetPlayer(pBar->GetRoleId(), TRUE) : nullptr;
}

// --- the table ---------------------------------------------------------------------

void CStatusIconBar::Ensure(DWORD dwKey1, DWORD dwKey2, BOOL bCondition, int nValue) {
    CStatusIconTable& table = HeroIcons();
    if (!bCondition) {
        table.Erase(dwKey1, dwKey2);
        return;
    }
    // The value counts just when the entry is made. Calling again with another value changes
    // nothing until the condition has been false once.
    if (!table.Find(dwKey1, dwKey2)) table.Set(dwKey1, dwKey2, CStatusIconEntry{nValue, 0, ""});
}

// Used for icons that replace one another. The first of the others found in the table is switched
// to the wanted key; with none there, the key is simply ensured. If the switch finds no icon
// record, the old icon stays.
void CStatusIconBar::Want(DWORD dwKey1, DWORD dwKey2, std::initializer_list<std::pair<DWORD, DWORD>> others) {
    for (const auto& other : others) {
        if (!HeroIcons().Find(other.first, other.second)) continue;
        SwitchIcon(static_cast<int>(other.first), static_cast<int>(other.second), static_cast<int>(dwKey1),
                   static_cast<int>(dwKey2), CStatusIconEntry{});
        return;
    }
    Ensure(dwKey1, dwKey2, TRUE);
}

void CStatusIconBar::RefreshToggle() {
    if (g_objHero.GetToggleState() == 0) {
        for (DWORD dwKey : {0x1u, 0x10u, 0x20u}) HeroIcons().Erase(dwKey, 0);
        return;
    }
    // The first refresh after switching on adds just 0x1 and notes the start tick. The
    // map-dependent icon, 0x10 or 0x20, follows at the next refresh, when 0x1 is found.
    if (!HeroIcons().Find(0x1, 0)) {
        HeroIcons().Set(0x1, 0, CStatusIconEntry{g_objHero.GetToggleAmount(), 0, ""});
        g_nToggleStartTick = timeGetTime();
        return;
    }
    CGameMap* pMap = GetGameMap();
    if (pMap && pMap->IsRegion8192OrFlag())
        Want(0x20, 0, {{0x10, 0}});
    else
        Want(0x10, 0, {{0x20, 0}});
}

void CStatusIconBar::RefreshGuard() {
    if (g_objHero.GetGuardValue() != 0) {
        Ensure(0x800, 0, TRUE);
        return;
    }
    // Between the value reaching 0 and the end of the delay nothing is done, so the icon stays.
    // With a guard tick of 10000 it goes at the first refresh from 15001 on.
    if (timeGetTime() - g_objHero.GetGuardTick() > kGuardLingerMs) HeroIcons().Erase(0x800, 0);
}

void CStatusIconBar::RefreshFlowerGift() {
    if (g_nFlowerGiftSide == 1) {
        if (!g_bFlowerGiftOpen) {
            HeroIcons().Erase(0x40, 0);
        } else if (!HeroIcons().Find(0x40, 0)) {
            // 50 holds unless the level data supplies another minimum. The level is checked just
            // when the icon is to be added, so the lookup is skipped while it is there.
            int nMinLevel = 50;
            GetLevelData().GetLevel("ROLE", "BoyGiveFlower_MinLevel", &nMinLevel);
            if (g_objHero.GetLevel() >= nMinLevel) HeroIcons().Set(0x40, 0, CStatusIconEntry{});
        }
    } else if (g_nFlowerGiftSide == 2) {
        if (!HeroIcons().Find(0x80, 0)) HeroIcons().Set(0x80, 0, CStatusIconEntry{});
    }
}

void CStatusIconBar::RefreshTeamInfo() {
    IGameUI* pGameUI = GetGameUI();
    // Without team members, or with the feature off, none of the three team icons may stay.
    if (g_objHero.GetTeamMemberAmount() < 1 || !pGameUI || !pGameUI->IsFeatureOn()) {
        for (DWORD dwKey : kTeamKeys) HeroIcons().Erase(dwKey, 0);
        return;
    }
    CGameMap* pMap = GetGameMap();
    CPlayerInfoHelper* pHelper = GetPlayerInfoHelper();
    // With a syndicate, and on a map without flag 28, the icon is 0x10000 or 0x40000, depending on
    // CanShow. Want swaps them in place, so at most one of the three team keys is in use.
    if (!(pMap && pMap->IsFlag28Set()) && pHelper && pHelper->HasSyndicate()) {
        if (pHelper->CanShow())
            Want(0x10000, 0, {{0x20000, 0}, {0x40000, 0}});
        else
            Want(0x40000, 0, {{0x10000, 0}, {0x20000, 0}});
        return;
    }
    // Here the other two are erased rather than switched, so SyncItems removes their item and
    // builds a new one for 0x20000.
    HeroIcons().Erase(0x10000, 0);
    HeroIcons().Erase(0x40000, 0);
    Ensure(0x20000, 0, TRUE);
}

void CStatusIconBar::RefreshReturnState() {
    CStatusIconTable& table = HeroIcons();
    if (g_objHero.TestStatusBit(125)) {
        // Already shown: leaving early keeps the entry as it is.
        if (table.Find(0x80000, 0)) return;
        if (table.Find(0x200000, 0))
            SwitchIcon(0x200000, 0, 0x80000, 0, CStatusIconEntry{});
        else
            table.Set(0x80000, 0, CStatusIconEntry{});
        return;
    }
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CLevelTable* pLevels = pClient ? pClient->QueryLevelData() : nullptr;
    // No client data or no level table counts as no record, which leads to erasing below.
    const BOOL bLevelRecord = pLevels && pLevels->Find(0, g_objHero.GetLevel()) ? TRUE : FALSE;
    const BOOL bReturning = table.Find(0x80000, 0) ? TRUE : FALSE;
    // The entry 0x80000 remembers that the state was on at the last refresh. Once the switch or
    // erase below has removed it, the message is not sent again.
    if (bReturning) GetChatMsgManager().AddMsgById(kTextReturnStateEnds, kStatusIconChannel, kStatusIconRed);
    if (bLevelRecord) {
        if (bReturning)
            SwitchIcon(0x80000, 0, 0x200000, 0, CStatusIconEntry{});
        else
            table.Set(0x200000, 0, CStatusIconEntry{});
    } else {
        if (bReturning)
            table.Erase(0x80000, 0);
        else
            table.Erase(0x200000, 0);
    }
}

void CStatusIconBar::RefreshMode() {
    CStatusIconTable& table = HeroIcons();
    // The two mode icons exclude each other, as the steps below switch from one to the other, so
    // erasing the one that is found is enough.
    if (!g_bStatusIconMode) {
        if (table.Find(0x800000, 0))
            table.Erase(0x800000, 0);
        else
            table.Erase(0, 0x20000000);
        return;
    }
    if (g_objHero.TestStatusBit(23)) {
        const CPlayer::CStatusInfo* pRecord = HeroStatusRecord(23);
        // Without a record the entry keeps zero values, but the icon still appears. While bit 23
        // stays set, the entry is written again at each refresh and follows the record.
        CStatusIconEntry entry;
        if (pRecord) entry = CStatusIconEntry{static_cast<int>(pRecord->dwExpire), static_cast<int>(pRecord->dwValue), ""};
        if (table.Find(0x800000, 0))
            SwitchIcon(0x800000, 0, 0, 0x20000000, entry);
        else
            table.Set(0, 0x20000000, entry);
        return;
    }
    // Going back from the bit 23 icon starts with an empty entry. Just an icon made afresh gets
    // the time from the level: 30000 at level 24, 60000 at level 25.
    if (table.Find(0, 0x20000000))
        SwitchIcon(0, 0x20000000, 0x800000, 0, CStatusIconEntry{});
    else
        Ensure(0x800000, 0, TRUE, g_nStatusIconModeLevel < 25 ? 30000 : 60000);
}

void CStatusIconBar::RefreshGuide() {
    IRoleDataEx* pRoleDataEx = RoleDataQueryEx();
    int nSetting = 0;
    // Unless the setting reads 1, the method leaves before touching the table, so guide icons that
    // exist are not erased here.
    if (!pRoleDataEx || !pRoleDataEx->QueryInfo37("10004", nSetting) || nSetting != 1) return;
    CGuideManager* pGuide = GetGuideManager();
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    Ensure(0x20000000, 0, pGuide->GetGuideValue() >= 1);
    Ensure(0x40000000, 0, pSyn && pSyn->GetRank() == 1000 && pGuide->GetSynGuideRemain() > 0);
    Ensure(0x80000000, 0, pGuide->GetBonusStock() >= 1);
}

void CStatusIconBar::RefreshBitRules(int nFirst, int nLast) {
    // Both ends are included: 4 to 7 runs four rows.
    for (int i = nFirst; i <= nLast; ++i) RunBitRule(kBitRules[i]);
}

void CStatusIconBar::Refresh() {
    CHero& hero = g_objHero;
    CStatusIconTable& table = HeroIcons();
    CGameMap* pMap = GetGameMap();
    RefreshToggle();
    Ensure(0x8000000, 0, GetNobilityManager()->HasStatusBit30());
    Ensure(0x10000000, 0, GetNobilityManager()->HasStatusBit31());
    CItem* pBall = hero.GetEquipment(12);
    // An empty slot gives a null item, which counts as false and removes the icon.
    Ensure(0x2, 0, pBall && pBall->IsExpBall());
    RefreshGuard();
    Ensure(0x4, 0, g_bAutoFusionOrder);
    RefreshBitRules(0, 1);
    RefreshFlowerGift();
    Ensure(0x1000000, 0, TRUE);
    Ensure(0x200, 0, g_nStatusIconEvent != 0);
    Ensure(0x4000000, 0, hero.GetStatusIconFlagA() != 0);
    // Both rows use key 0x400, so their order decides. With bit 100 clear, row 3 erases what row 2
    // may have set; with bit 124 clear and bit 100 set, row 2 erases the entry and row 3 makes it
    // again with the current remaining time.
    RefreshBitRules(2, 3);
    CDefenceShareManager* pShare = GetDefenceShareManager();
    Ensure(0x1000, 0, pShare && pShare->GetDefenceShare() != 0);
    Ensure(0x2000, 0, pShare && pShare->GetMagicDefenceShare() != 0);
    RefreshTeamInfo();
    RefreshReturnState();
    RefreshMode();
    Ensure(0x2000000, 0, GetOnlineTimeReminder()->IsEnabled());
    RefreshGuide();
    const DWORD dwDataKey = hero.GetRoleDataKey();
    // The icon shows for a range bound up to 50, whatever the data key, or for a data key from 1
    // to 3. A missing power manager gives 0 and so shows it.
    Ensure(0, 0x4, PowerRangeBound() < 51 || (dwDataKey >= 1 && dwDataKey <= 3));
    RefreshBitRules(4, 7);
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::IClientDataTable70* pMapKinds = pClient ? pClient->GetTable70() : nullptr;
    const DWORD idDoc = pMap ? pMap->GetDocID() : 0;
    // For camp value 1 the icon is held back on maps that table 70 lists under 3 or 1. Without
    // that table no map is held back.
    Ensure(0, 0x200, hero.GetCampValue() == 1 && !(pMapKinds && (pMapKinds->Has(idDoc, 3) || pMapKinds->Has(idDoc, 1))));
    Ensure(0, 0x400, hero.GetCampValue() == 2);
    Ensure(0, 0x100, GetMissionManager()->TestEntry(hero.GetStatusIconAmount()));
    const int nCultivation = hero.HasCultivation();
    // The table entry serves as the memory of the last state, so the command is posted on a change
    // and not at each refresh.
    if (nCultivation != 0 && !table.Find(0, 0x8000)) {
        table.Set(0, 0x8000, CStatusIconEntry{});
        PostCmd(kCmdCultivation, 1);
    } else if (nCultivation == 0 && table.Find(0, 0x8000)) {
        table.Erase(0, 0x8000);
        PostCmd(kCmdCultivation, 0);
    }
    ITutor* pTutor = GetTutor();
    // The remaining time goes in when the icon appears; later refreshes do not update it through
    // Ensure.
    Ensure(0, 0x800, pTutor && pTutor->IsTimer1Running(), pTutor ? static_cast<int>(pTutor->GetTimer1Remaining()) : 0);
    Ensure(0, 0x1000, pTutor && pTutor->IsTimer2Running(), pTutor ? static_cast<int>(pTutor->GetTimer2Remaining()) : 0);
    RefreshBitRules(8, 11);
    // Must run before row 12, which erases this entry once bit 25 is clear. An entry still present
    // with the bit clear shows that the status has just ended, and that is when the hero's value
    // is reset.
    if (!hero.TestStatusBit(25) && table.Find(0, 0x80000000)) hero.SetStatusIconValueB(0);
    RefreshBitRules(12, 12);
    Ensure(129, 0, hero.GetStatusIconFlagB() != 0);
    // Row 13 is the renewed one: key 66 gets its remaining time again at each refresh while bit 24
    // is set.
    RefreshBitRules(13, 17);
    // The same pattern as for bit 25: the two values are reset before row 18 erases key 259.
    if (!hero.TestStatusBit(35) && table.Find(259, 0)) {
        hero.SetStatusIconValueC(0);
        hero.SetStatusIconValueD(0);
    }
    RefreshBitRules(18, 21);
    // The bit alone is not enough; the end value must be set too. If either goes, the icon does.
    Ensure(152, 0, hero.TestStatusBit(29) && hero.GetStatusIconEndA() != 0);
    Ensure(151, 0, hero.TestStatusBit(27) && hero.GetStatusIconEndB() != 0);
    RefreshBitRules(22, 22);
    Ensure(0, 0x40000000, GetLuckAreaManager()->GetIconFlag() != 0);
    RefreshBitRules(23, 37);
    if (hero.GetStatusIconFlagC() != 0 && !table.Find(136, 0)) table.Set(136, 0, CStatusIconEntry{});
    RefreshBitRules(38, 43);
    Ensure(137, 0, GetTimedRateManager()->IsActive());
    RefreshBitRules(44, 49);
}

// --- the icons ---------------------------------------------------------------------

CStatusIconEntry* CStatusIconBar::FindEntry(int nKey1, int nKey2) {
    // A lookup with a side effect: for the keys in kLive it also brings the item on the bar up to
    // date with the hero's record. The table entry itself is not changed.
    CStatusIconEntry* pEntry = HeroIcons().Find(static_cast<DWORD>(nKey1), static_cast<DWORD>(nKey2));
    if (!pEntry) return nullptr;
    struct LiveValue {
        int nKey1, nKey2, nBit, nKind;  // kind 0: time and value; 1: the value; 2: the value modulo 100
    };
    // The bit of a row must match the one that creates the same key in kBitRules or, for
    // 0x20000000, in RefreshMode. Keys 161 and 162 start with entries of value 0, so their items
    // get time and value from here.
    static const LiveValue kLive[] = {
        {153, 0, 22, 0}, {157, 0, 30, 0}, {159, 0, 38, 0}, {161, 0, 60, 0}, {162, 0, 61, 0}, {154, 0, 41, 1},
        {155, 0, 42, 1}, {156, 0, 43, 1}, {158, 0, 32, 1}, {260, 0, 45, 1}, {261, 0, 47, 1}, {0, 0x20000000, 23, 1},
        {264, 0, 56, 2},
    };
    for (const LiveValue& live : kLive) {
        if (live.nKey1 != nKey1 || live.nKey2 != nKey2) continue;
        // An icon that has no item yet skips the update; SyncItems builds its item from the entry.
        CIconBarItem* pItem = FindItem(nKey1, nKey2);
        const CPlayer::CStatusInfo* pRecord = pItem ? HeroStatusRecord(live.nBit) : nullptr;
        if (!pRecord) break;
        const int nWord1 = static_cast<int>(pRecord->dwValue);
        if (live.nKind == 0 && (pItem->m_dwTime != pRecord->dwExpire || pItem->m_nValue != nWord1)) {
            pItem->m_dwTime = pRecord->dwExpire;
            pItem->m_nValue = nWord1;
        } else if (live.nKind == 1 && pItem->m_nValue != nWord1) {
            pItem->m_nValue = nWord1;
        } else if (live.nKind == 2 && pItem->m_nValue % 100 != nWord1) {
            // Keeps the last two decimal digits: an item made with 250 is set to 50.
            pItem->m_nValue = nWord1 % 100;
        }
        break;
    }
    return pEntry;
}

CIconBarItem* CStatusIconBar::CreateItem(const CIconInfo* pRecord, const CStatusIconEntry* pEntry) {
    if (!pRecord || !pEntry) return nullptr;
    // Keys with a class of their own get it from CreateStatusIcon, others a plain item. The caller
    // owns the result, which is null without a record, an entry or memory.
    CIconBarItem* pItem = CreateStatusIcon(pRecord->nKey1, pRecord->nKey2);
    if (!pItem) pItem = new (std::nothrow) CIconBarItem;
    if (!pItem) return nullptr;
    pItem->m_dwTime = static_cast<DWORD>(pEntry->nValue);
    // An entry value of 30000, as RefreshMode sets it, becomes 30.0.
    pItem->m_fValue = static_cast<float>(pEntry->nValue * 0.001);
    pItem->m_nValue = pEntry->nValue2;
    pItem->m_info = *pRecord;
    return pItem;
}

BOOL CStatusIconBar::ReplaceItem(int nKey1, int nKey2, CIconBarItem* pItem) {
    for (CIconBarItem*& pOld : m_vecItem) {
        if (pOld->m_info.nKey1 != nKey1 || pOld->m_info.nKey2 != nKey2) continue;
        // Place, order and state are taken over before the old item is deleted, since they are
        // read from it. On TRUE the bar owns the new item; on FALSE it stays with the caller.
        pItem->m_rcIcon = pOld->m_rcIcon;
        pItem->m_info.nOrder = pOld->m_info.nOrder;
        pItem->CopyState(*pOld);
        DeleteItem(pOld);
        pOld = pItem;
        return TRUE;
    }
    return FALSE;
}

BOOL CStatusIconBar::SwitchIcon(int nOldKey1, int nOldKey2, int nNewKey1, int nNewKey2, const CStatusIconEntry& entry) {
    IRoleData* pRoleData = RoleDataQuery();
    const CIconInfo* pRecord = pRoleData ? pRoleData->QueryInfo89(nNewKey1, nNewKey2) : nullptr;
    // Without an icon record for the new key nothing changes: the old entry and its item stay.
    if (!pRecord) return FALSE;
    CIconBarItem* pItem = CreateItem(pRecord, &entry);
    HeroIcons().Set(static_cast<DWORD>(nNewKey1), static_cast<DWORD>(nNewKey2), entry);
    HeroIcons().Erase(static_cast<DWORD>(nOldKey1), static_cast<DWORD>(nOldKey2));
    // If the old icon had no item yet, there is no slot to take over and the new item is dropped.
    // The table is switched all the same, so SyncItems can build the item later.
    if (pItem && !ReplaceItem(nOldKey1, nOldKey2, pItem)) DeleteItem(pItem);
    return TRUE;
}

void CStatusIconBar::SyncItems() {
    IRoleData* pRoleData = RoleDataQuery();
    if (!pRoleData) return;
    // The loop goes over the icon records, not the table, so an entry whose key has no record gets
    // no item.
    const int nRecords = pRoleData->QueryInfo87();
    for (int i = 0; i < nRecords; ++i) {
        const CIconInfo* pRecord = pRoleData->QueryInfo88(i);
        if (!pRecord) continue;
        const int nKey1 = pRecord->nKey1;
        const int nKey2 = pRecord->nKey2;
        // Must also run for icons already on the bar, because this call refreshes their live
        // values.
        CStatusIconEntry* pEntry = FindEntry(nKey1, nKey2);
        if (HasItem(nKey1, nKey2)) {
            if (pEntry) continue;
            RemoveItem(nKey1, nKey2);
        } else {
            if (!pEntry) continue;
            RemoveItem(nKey1, nKey2);
            AddItem(CreateItem(pRecord, pEntry));
        }
        // Reached just after a change, so an unchanged bar is neither sorted nor laid out again.
        Sort();
        Layout();
    }
}

/*
 * Applies status changes, held as 128 bits in four words, to roles. The single-change message adds
 * to the hero's set and then updates the timers, slots and values tied to each status, while
 * another role's set is simply replaced. The multi-record message adds each record to the role's
 * set and starts a timer for it. Both read masks through ReadMask and write sets through
 * SetRoleStatus.
 */
#include "messages/MsgRoleStatus.h"
#include "messages/MsgRoleStatus2517.h"

#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "creatures/Pet.h"
#include "effects/ImgNumCounter.h"
#include "hero/Hero.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "views/BattlePowerManager.h"

namespace {

// The status bit of a bit value of a status word.
constexpr int StatusBit(int nWord, DWORD dwValue) {
    // Finds the highest set bit: StatusBit(3, 1024) is 3 * 32 + 10 = 106. A zero value runs to 32
    // and so gives the first bit of the next word; the limit also keeps the shift below the width
    // of a DWORD.
    int nBit = 0;
    while (nBit < 32 && (dwValue >> nBit) != 1u) ++nBit;
    return nWord * 32 + nBit;
}

// Carried: the mask holds every bit of the status; touched: at least one.
bool Carried(const CStatusSet& mask, int nWord, DWORD dwValue) { return (mask.dwData[nWord] & dwValue) == dwValue; }
// For the one-bit values passed in this code both tests agree; they differ for several bits, and
// for zero, which is always carried and never touched.
bool Touched(const CStatusSet& mask, int nWord, DWORD dwValue) { return (mask.dwData[nWord] & dwValue) != 0; }

// The mask of a message: the upper half (words 2 and 3) comes first.
CStatusSet ReadMask(const CMsgReader& r, unsigned nOffset) {
    // With offset 12, words 2 and 3 come from 12 and 16, and words 0 and 1 from 20 and 24.
    return CStatusSet{{r.U32(nOffset + 8), r.U32(nOffset + 12), r.U32(nOffset), r.U32(nOffset + 4)}};
}

void SetRoleStatus(CPlayer& role, const CStatusSet& set) {
    role.SetStatus(set.dwData[0], set.dwData[1], set.dwData[2], set.dwData[3]);
}

void ApplyHeroStatus(const CMsgReader& r) {
    CHero& hero = g_objHero;
    const DWORD dwTime = r.U32(8);
    const CStatusSet mask = ReadMask(r, 12);
    const DWORD dwExtra = r.U32(28);
    const DWORD dwValue = r.U32(32);
    const DWORD dwTransform = r.U32(36);
    // The duration is in seconds and the clock in milliseconds, so 30 ends 30000 after now. Some
    // statuses below read the same field as an end time instead.
    CPlayer::CStatusInfo timer{timeGetTime() + dwTime * 1000, dwValue, ""};
    CStatusSet setNow{};
    hero.GetStatusSet(setNow);
    // The mask is merged into the current set, so this path can switch statuses on but not off. It
    // runs first because the countdown test below looks at the hero's bits.
    SetRoleStatus(hero, CRole::OrStatusMask(setNow, mask));

    if (Carried(mask, 0, 0x2000000)) {
        hero.GetStatusSlot(StatusBit(0, 0x2000000)).dwValue = dwExtra;
        SendMainWndMsg(2029, 0, 0);
    }
    if (Carried(mask, 3, 0x800000)) GetBattlePowerManager()->StartTimer(dwTime * 1000);
    // The extra value packs two numbers: 100503 gives 1005 and 3. The pet's name must be in the
    // timer before it is added to the list below.
    if (Touched(mask, 1, 0x400000))
        if (CPet* pPet = hero.FindPetWithMagic(dwExtra / 100, dwExtra % 100)) timer.strText = pPet->GetName();
    // These two statuses have timers of their own and skip the list; if a mask carries both, only
    // the first is timed.
    if (Carried(mask, 0, 0x20000000)) {
        hero.SetStatusTimerA(timer.dwExpire, dwValue);
    } else if (Carried(mask, 0, 0x8000000)) {
        hero.SetStatusTimerB(timer.dwExpire, dwValue);
    } else {
        // For this status the time is stored exactly as received, not counted from now.
        if (Carried(mask, 0, 0x400000)) timer.dwExpire = dwTime;
        hero.AddStatusTimer(mask, timer);
    }
    // Needs bit 106 set and bits 65 and 66 clear in the merged set.
    if (Touched(mask, 3, 1024) && !hero.TestStatusBit(StatusBit(2, 2)) && !hero.TestStatusBit(StatusBit(2, 4)) &&
        hero.TestStatusBit(StatusBit(3, 1024))) {
        // Here the time is a server clock value: 1000 against a clock of 970 leaves 30. The signed
        // cast makes a time already past negative, so no counter starts.
        const int nLeft = static_cast<int>(dwTime - GetServerTime());
        if (nLeft > 0) {
            GetStatusNumCounter()->SetNumber(nLeft, -1, 1000, 1);
            PostCmd(1609, 0);
        }
    }
    if (Touched(mask, 0, 0x100000)) hero.SetStatusValue1(dwValue);
    if (Touched(mask, 0, 0x40000)) hero.SetStatusValue2(dwValue);
    if (Carried(mask, 1, 8)) {
        // The slot is a reference, so both writes land in the hero's own slot for bit 35.
        CHero::CStatusSlot& slot = hero.GetStatusSlot(StatusBit(1, 8));
        slot.dwValue = dwValue;
        slot.dwTime = dwTime;
    }
    if (Touched(mask, 3, 64)) hero.SetMagicStatus(dwValue / 100, dwValue % 100);
    if (Carried(mask, 1, 16)) hero.SetStatusValue4(dwValue);
    if (Touched(mask, 1, 0x200000)) hero.SetStatusValue5(dwValue);
    // These are bits 34, 44, 49 and 51, each with its own slot for the same value.
    for (DWORD dwSlot : {DWORD{4}, DWORD{0x1000}, DWORD{0x20000}, DWORD{0x80000}})
        if (Touched(mask, 1, dwSlot)) hero.GetStatusSlot(StatusBit(1, dwSlot)).dwValue = dwValue;
    if (Carried(mask, 1, 0x800000)) hero.SetStatusValue6(dwValue);
    if (Carried(mask, 0, 0x40000000)) hero.SetStatusValue7(dwExtra % 100);
    if (Carried(mask, 1, 64)) hero.GetStatusSlot(StatusBit(1, 64)).dwTime = dwTime;
    if (Carried(mask, 0, 0x800000)) hero.SetStatusValue3(dwValue);
    if (Carried(mask, 1, 0x2000000)) hero.GetStatusSlot(StatusBit(1, 0x2000000)).dwValue = dwValue;
    if (Carried(mask, 1, 0x4000)) hero.SetStatusEffectId(dwValue);
    if (Carried(mask, 3, 0x1000000)) {
        hero.SetTransformed(TRUE);
        IRoleData* pData = RoleDataQuery();
        // Without role data or a matching type the hero still counts as transformed and takes
        // value C; only the speed and values A and B are left as they were.
        if (const platform::data::CMonsterTypeInfo* pType = pData ? pData->QueryInfo10(dwExtra) : nullptr) {
            hero.SetActionSpeed(pType->nActionSpeed, TRUE);
            hero.SetTransformValueA(pType->nTransformA);
            hero.SetTransformValueB(pType->nTransformB);
        }
        hero.SetTransformValueC(dwTransform);
    }
}

}  // namespace

void CMsgRoleStatus::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID idRole = reader.U32(4);
    if (idRole != g_objHero.GetID()) {
        // The whole set is overwritten, so a status absent from the mask goes off. A role not in
        // the set is ignored.
        if (CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, FALSE)) SetRoleStatus(*pRole, ReadMask(reader, 12));
        return;
    }
    ApplyHeroStatus(reader);
}

void CMsgRoleStatus2517::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    CPlayer* pRole = GetPlayerSet().GetPlayer(reader.U32(4), FALSE);
    if (!pRole) return;
    const int nCount = reader.I32(8);
    if (nCount <= 0) return;
    // At most 42 records are read, ending at byte 12 + 42 * 24 = 1020.
    const unsigned nRecords = reader.Count(static_cast<DWORD>(nCount), RECORD_OFFSET, RECORD_SIZE, MAX_RECORDS);
    for (unsigned i = 0; i < nRecords; ++i) {
        const unsigned nAt = RECORD_OFFSET + RECORD_SIZE * i;
        const CStatusSet mask = ReadMask(reader, nAt);
        const DWORD dwDuration = reader.U32(nAt + 16);
        const DWORD dwValue = reader.U32(nAt + 20);
        CStatusSet setNow{};
        // Read again for each record, so that a later one adds to the statuses of those before it.
        pRole->GetStatusSet(setNow);
        SetRoleStatus(*pRole, CRole::OrStatusMask(setNow, mask));
        if (Touched(mask, 0, 0x100000)) pRole->SetStatusValue1(dwValue);
        if (Touched(mask, 0, 0x40000)) pRole->SetStatusValue2(dwValue);
        if (Carried(mask, 0, 0x800000)) pRole->SetStatusValue3(dwValue);
        if (Carried(mask, 1, 0x4000)) pRole->SetStatusEffectId(dwValue);
        pRole->AddStatusTimer(mask, CPlayer::CStatusInfo{timeGetTime() + dwDuration * 1000, dwValue, ""});
        if (Touched(mask, 3, 64)) pRole->SetMagicStatus(dwValue / 100, dwValue % 100);
    }
}

/*
 * Turns one challenger message into three things held by the family-rank manager: a preview
 * player, the raw challenge record and the record for display. The player is built and handed over
 * first, then the raw record is filled and stored, and the display record is derived from it. The
 * command goes out last, when all three are in place.
 */
#include "messages/MsgChallengeInfo.h"

#include <cstring>
#include <memory>
#include <new>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "messages/MsgReader.h"
#include "role/Player.h"
#include "role/RoleId.h"
#include "social/SocialManagers.h"

namespace {
constexpr int kChallengerKind = 99;
}

void CMsgChallengeInfo::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const DWORD dwLookNumber = reader.U32(28);
    // A look number of 0 ends the work before anything is stored, so the former challenger stays
    // and no command is posted.
    if (dwLookNumber == 0) return;
    const OBJID idRole = reader.U32(8);
    std::shared_ptr<CPlayer> pPlayer(new CPlayer);
    if (!pPlayer) {
        LogMsg("★IF_NOT(%s)★ in %s, %d", "pPlayer", "MsgChallengeInfo", __LINE__);
        return;
    }
    CFamilyRankManager::CChallengeRecord record{};
    reader.Text(12, 16, record.szName, sizeof(record.szName));
    // The look number packs decimal fields. 1230456 gives look 456 (the last three digits), body
    // class 6 (the last digit) and face 123 (the digits above the lowest four).
    const int nLook = static_cast<int>(dwLookNumber % 1000);
    pPlayer->SetID(idRole);
    pPlayer->SetName(record.szName);
    pPlayer->m_Info.nRoleKind = kChallengerKind;
    pPlayer->CreateRoleView(nLook, GetRoleIdType(idRole));
    pPlayer->SetLevel(reader.U16(32));
    pPlayer->SetFace(static_cast<int>((dwLookNumber / 10000) % 1000));
    pPlayer->m_Info.nBodyClass = static_cast<int>(dwLookNumber % 10);
    pPlayer->SetLook(nLook);
    pPlayer->SetHair(reader.U16(36));
    pPlayer->SetMount(reader.U32(38));
    pPlayer->m_Info.nMountValue = static_cast<int>(reader.U32(38));
    pPlayer->SetRWeapon(reader.U32(42));
    // The pointer is handed over here, so finish all set-up of the player before this line and do
    // not use pPlayer after it.
    GetFamilyRankManager()->SetChallengerRole(std::move(pPlayer));

    record.dwFirst = reader.U32(4);
    record.idRole = idRole;
    record.usLevel = reader.U16(32);
    record.sValue86 = static_cast<short>(reader.U16(86));
    record.dwValue82 = reader.U32(82);
    record.usValue34 = reader.U16(34);
    // Nine dwords from 46 to 78, ending right before the field at 82.
    for (unsigned i = 0; i < 9; ++i) record.dwValue[i] = reader.U32(46 + 4 * i);
    // Read as signed, so a negative count becomes 0 and not a huge unsigned number.
    const int nExtra = static_cast<short>(reader.U16(88));
    record.nExtra = static_cast<int>(reader.Count(nExtra > 0 ? static_cast<DWORD>(nExtra) : 0, EXTRA_AT,
                                                  CFamilyRankManager::CHALLENGE_EXTRA_SIZE,
                                                  CFamilyRankManager::MAX_CHALLENGE_EXTRA));
    for (int i = 0; i < record.nExtra; ++i)
        reader.Bytes(EXTRA_AT + static_cast<unsigned>(i) * CFamilyRankManager::CHALLENGE_EXTRA_SIZE,
                     CFamilyRankManager::CHALLENGE_EXTRA_SIZE, record.ucExtra[i]);
    GetFamilyRankManager()->SetChallengeInfo(record);
    // The same words are the celebrity the challenge window shows: level,
    // rank, battle power, profession, the nine values, a creature a record.
    CFamilyRankManager::CShownRecord shown;
    shown.dwFirst = record.dwFirst;
    shown.idRole = record.idRole;
    // The length is that of the target, so record.szName must never become shorter than
    // shown.szName.
    std::memcpy(shown.szName, record.szName, sizeof shown.szName);
    shown.nLevel = record.usLevel;
    shown.nRank = record.sValue86;
    shown.nBattlePower = static_cast<int>(record.dwValue82);
    shown.nProfession = record.usValue34;
    // The order of this table is the order of the dwords in the packet: dwValue[2], from offset
    // 54, lands in nMana. Reordering it would mix up the values without any error.
    int* const apnValue[9] = {&shown.nLife,           &shown.nMaxLife,         &shown.nMana,
                              &shown.nMaxMana,        &shown.nPhysicalAttack,  &shown.nPhysicalDefence,
                              &shown.nMagicAttack,    &shown.nMagicDefence,    &shown.nDodge};
    for (int i = 0; i < 9; ++i) *apnValue[i] = static_cast<int>(record.dwValue[i]);
    // Two limits apply, the records received and the places in aCreature; records beyond them stay
    // in the raw record only.
    for (int i = 0; i < record.nExtra && i < CFamilyRankManager::CShownRecord::CREATURES; ++i) {
        const BYTE* p = record.ucExtra[i];
        // Joins four bytes, lowest first, at any alignment: 0x39 0x05 0 0 gives 1337. Each byte is
        // widened before its shift so that the top one cannot run into a sign bit.
        const auto word = [p](unsigned nAt) {
            return static_cast<DWORD>(p[nAt]) | static_cast<DWORD>(p[nAt + 1]) << 8 |
                   static_cast<DWORD>(p[nAt + 2]) << 16 | static_cast<DWORD>(p[nAt + 3]) << 24;
        };
        CFamilyRankManager::CShownRecord::CCreature& creature = shown.aCreature[i];
        creature.idType = word(0);
        // The name is cut inside its 16 bytes, never in the middle of a character.
        char szName[17] = {};
        // The 17th byte stays zero, so a name that fills all 16 bytes still ends before
        // SafeStrCopy reads on.
        std::memcpy(szName, p + 8, 16);
        SafeStrCopy(creature.szName, sizeof creature.szName, szName);
        creature.nValue = static_cast<int>(word(24));
        // The last value ends at byte 60 of the record, so CHALLENGE_EXTRA_SIZE must not fall
        // below that.
        for (unsigned n = 0; n < 8; ++n) creature.anValue[n] = static_cast<int>(word(28 + 4 * n));
    }
    GetFamilyRankManager()->SetShownRecord(shown);
    PostCmd(3404, 0);
}

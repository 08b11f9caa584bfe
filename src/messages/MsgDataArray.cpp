// The data-array message: builders, the received record and the dispatch of
// the received actions, each guarded by a crash text that names it.
#include "messages/MsgDataArray.h"

#include <array>
#include <cstring>

#include "base/CrashGuard.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {

constexpr unsigned kDataArrayValueOffset = CMsgDataArray::VALUE_OFFSET;

// Stringises the code, so the crash text shows the enumerator's spelling, and takes the handler
// from msgdataarray.
#define DATAARRAY_ENTRY(code, handler, guarded) {code, #code, msgdataarray::handler, guarded}

// The received actions. Those marked false run without a guard of their own.
constexpr CMsgDataArray::Entry kDataArrayEntries[] = {
    DATAARRAY_ENTRY(_DATAARRAY_ACTION_MEDAL, Medal, true),
    DATAARRAY_ENTRY(_DATAARRAY_ACTION_HONORTITLE, HonorTitle, true),
    DATAARRAY_ENTRY(_DATAARRAY_ACTION_UPGRADE_QUALITY, UpgradeQuality, true),
    DATAARRAY_ENTRY(_DATAARRAY_ACTION_UPGRADE_EQUIPLEVEL, UpgradeEquipLevel, true),
    DATAARRAY_ENTRY(_DATAARRAY_HERO_COLORS, HeroColors, false),
    DATAARRAY_ENTRY(_DATAARRAY_OTHERPLAYER_BATTLE, OtherPlayerBattle, true),
    DATAARRAY_ENTRY(_DATAARRAY_HERO_SHORT_VALUE, HeroShortValue, false),
    DATAARRAY_ENTRY(_DATAARRAY_REBUILD_CONDITION, RebuildCondition, true),
    DATAARRAY_ENTRY(_DATAARRAY_HERO_SHORT_TABLE, HeroShortTable, false),
    DATAARRAY_ENTRY(_DATAARRAY_HUNGGAME_BALANCE, HuntGameBalance, true),
    DATAARRAY_ENTRY(_DATAARRAY_BONUSPOINT_BST_PRE, BonusPoint, true),
    DATAARRAY_ENTRY(_DATAARRAY_BONUSPOINT_BST_PRE_FIRST, BonusPointFirst, false),
    DATAARRAY_ENTRY(_DATAARRAY_BOOTHBUSINESS_INVESTINFO, BoothInvestInfo, true),
    DATAARRAY_ENTRY(_DATAARRAY_PET_HANDBOOK_PAGE0, PetHandbookPage, false),
    DATAARRAY_ENTRY(_DATAARRAY_PET_HANDBOOK_PAGE1, PetHandbookPage, false),
    DATAARRAY_ENTRY(_DATAARRAY_PET_HANDBOOK_PAGE2, PetHandbookPage, false),
    DATAARRAY_ENTRY(_DATAARRAY_PET_HANDBOOK_PAGE3, PetHandbookPage, false),
    DATAARRAY_ENTRY(_DATAARRAY_PET_HANDBOOK_PAGE4, PetHandbookPage, false),
    DATAARRAY_ENTRY(_DATAARRAY_USER_STAR_MONSTER_SET, StarMonsterSet, true),
    DATAARRAY_ENTRY(_DATAARRAY_VENDOR_SELL_CONFIRM, VendorSellConfirm, true),
    DATAARRAY_ENTRY(_DATAARRAY_VENDOR_BEG_SELL_CONFIRM, VendorBegSellConfirm, true),
    DATAARRAY_ENTRY(_DATAARRAY_QUERYBUSINESS_BANKINFO, BankInfo, true),
    DATAARRAY_ENTRY(_DATAARRAY_VENDOR_TRADE_FAIL, VendorTradeFail, true),
    DATAARRAY_ENTRY(_DATAARRAY_SENDFLOWER_INFO, SendFlowerInfo, true),
    DATAARRAY_ENTRY(_DATAARRAY_RECEIVEFLOWER_INFO, ReceiveFlowerInfo, true),
    DATAARRAY_ENTRY(_DATAARRAY_FLOWER_SORT_QUERY, FlowerSortQuery, true),
    DATAARRAY_ENTRY(_DATAARRAY_FLOWER_SORT, FlowerSort, true),
    DATAARRAY_ENTRY(_DATAARRAY_STUDENT_AWARD, StudentAward, true),
    DATAARRAY_ENTRY(_DATAARRAY_TUTOR_SHARE_BATTLE, TutorShareBattle, true),
    DATAARRAY_ENTRY(_DATAARRAY_TEAM_XP_SHARE_DEF, TeamXpShareDef, true),
    DATAARRAY_ENTRY(_DATAARRAY_DEF_SHARE_PROTECTED, DefShareProtected, true),
    DATAARRAY_ENTRY(_DATAARRAY_TEAM_FAMILY_SHARE_BATTLE, TeamFamilyShareBattle, true),
    DATAARRAY_ENTRY(_DATAATTAY_TOTEM_REG_BESTION, TotemRegBestion, true),
    DATAARRAY_ENTRY(_DATAATTAY_TOTEM_BATTLE_SYNCHRO, TotemBattleSynchro, true),
    DATAARRAY_ENTRY(_DATAARRAY_NOTIFY_1811, Notify1811, false),
    DATAARRAY_ENTRY(_DATAATTAY_FAMILY_MAPID_SYNCHRO, FamilyMapIdSynchro, true),
    DATAARRAY_ENTRY(_DATAATTAY_USER_MOUNT, UserMount, true),
    DATAARRAY_ENTRY(_DATAARRAY_LOWEST_PROFFER, LowestProffer, true),
    DATAARRAY_ENTRY(_DATAARRAY_NOBILITY_RANK_DONATION, NobilityRankDonation, true),
    DATAARRAY_ENTRY(_DATAARRAY_SYN_TOTEM_INFO, SynTotemInfo, true),
    DATAARRAY_ENTRY(_DATAARRAY_LAND_INVESTINFO, LandInvestInfo, true),
    DATAARRAY_ENTRY(_DATAARRAY_DONATION_MARKET, DonationMarket, true),
    DATAARRAY_ENTRY(_DATAARRAY_GAIN_BITE_PRIZE, GainBitePrize, true),
    DATAARRAY_ENTRY(_DATAARRAY_QUERY_FRIEND_SHARE_EXP, QueryFriendShareExp, true),
    DATAARRAY_ENTRY(_DATAARRAY_QUERY_OTHER_TEAM_INFO, QueryOtherTeamInfo, true),
    DATAARRAY_ENTRY(_DATAARRAY_SUPERIOR_SORT, SuperiorSort, true),
    DATAARRAY_ENTRY(_DATAARRAY_SUPERIOR_SORT_BROADCHAST, SuperiorSortBroadcast, true),
    DATAARRAY_ENTRY(_DATAARRAY_USER_LOGIN_TIME_IP, UserLoginTimeIp, true),
    DATAARRAY_ENTRY(_DATAARRAY_CheckOutAllCard, CheckOutAllCard, true),
    DATAARRAY_ENTRY(_DATAARRAY_PortalControlData, PortalControlData, true),
    DATAARRAY_ENTRY(_DATAARRAY_BESTION_TALENT, BestionTalent, true),
    DATAARRAY_ENTRY(_DATAARRAY_EQUIPMENT_UNLOCK_END, EquipmentUnlockEnd, true),
    DATAARRAY_ENTRY(_DATAARRAY_REGION_STAGE_INFO, RegionStageInfo, true),
    DATAARRAY_ENTRY(_DATAARRAY_EvocatorXpSoulAmount, EvocatorXpSoul, true),
    DATAARRAY_ENTRY(_DATAARRAY_SUB_USER_ONLINE_STATUS, SubUserOnlineStatus, true),
    DATAARRAY_ENTRY(_DATAARRAY_SUB_USER_LEVEL, SubUserLevel, true),
    DATAARRAY_ENTRY(_DATAARRAY_MENTOR_AMOUNT_A, MentorAmountA, false),
    DATAARRAY_ENTRY(_DATAARRAY_MENTOR_AMOUNT_B, MentorAmountB, false),
    DATAARRAY_ENTRY(_DATAARRAY_ITEM_CONFIRM_LIST, ItemConfirmList, false),
    DATAARRAY_ENTRY(_DATAARRAY_COMBINE_ROLE, CombineRole, true),
};

#undef DATAARRAY_ENTRY

// The action byte indexes the table directly.
const std::array<const CMsgDataArray::Entry*, 256>& DataArrayTable() {
    // Built once, on the first call. It holds pointers into kDataArrayEntries, which lives as long
    // as the program. Codes without an entry stay null, and if two entries shared a code, the
    // later one would win.
    static const std::array<const CMsgDataArray::Entry*, 256> s_table = [] {
        std::array<const CMsgDataArray::Entry*, 256> table{};
        for (const CMsgDataArray::Entry& entry : kDataArrayEntries)
            if (entry.nAction >= 0 && entry.nAction < 256) table[static_cast<size_t>(entry.nAction)] = &entry;
        return table;
    }();
    return s_table;
}

}  // namespace

BOOL CMsgDataArray::Create(int nAction, int nCount, const DWORD* pData) {
    // The checks come before Init, so a refused call leaves the buffer as it was. The limit is
    // (1024 - 8 - 4) / 4 = 253 values, which also lets the count fit its single byte.
    if (nCount < 0 || nCount > MAX_VALUES || (nCount > 0 && !pData)) return FALSE;
    Init();
    m_bufMsg[4] = static_cast<char>(nAction & 0xff);
    m_bufMsg[5] = static_cast<char>(nCount);
    for (int i = 0; i < nCount; ++i) msgbuild::PutDword(m_bufMsg + kDataArrayValueOffset + 4 * i, pData[i]);
    // Three values give a size of 8 + 4 + 12 = 24; the last four bytes lie past the values and are
    // not filled here.
    msgbuild::PutHeader(m_bufMsg, kDataArrayValueOffset + BUILD_EXTRA + 4 * static_cast<unsigned>(nCount), MSG_TYPE);
    return TRUE;
}

BOOL CMsgDataArray::Create(int nAction) {
    const DWORD dwZero = 0;
    return Create(nAction, 1, &dwZero);
}

// A missing value and a real zero both read as 0; a handler that must tell them apart asks
// HasValue.
DWORD CMsgDataArray::Record::Value(unsigned nIndex) const {
    // Bounding the index keeps 4 * nIndex from wrapping: 0x40000000 times 4 is 0 in 32 bits and
    // would read the first value instead.
    if (!pReader || nIndex >= MSG_BUF_SIZE) return 0;
    return pReader->U32(kDataArrayValueOffset + 4 * nIndex);
}

BOOL CMsgDataArray::Record::HasValue(unsigned nIndex) const {
    return pReader && nIndex < MSG_BUF_SIZE && pReader->Has(kDataArrayValueOffset + 4 * nIndex, 4);
}

// With ucAmount 10 in a 28-byte message, (28 - 8) / 4 = 5 values lie inside, so the result is 5.
unsigned CMsgDataArray::Record::GetValueAmount() const {
    return pReader ? pReader->Count(ucAmount, kDataArrayValueOffset, 4) : 0;
}

BYTE CMsgDataArray::Record::Byte(unsigned nIndex) const {
    if (!pReader || nIndex >= MSG_BUF_SIZE) return 0;
    return pReader->U8(kDataArrayValueOffset + nIndex);
}

// Here ucAmount is taken as a number of bytes, not of 32-bit values; which reading applies depends
// on the action, so the handler has to choose.
unsigned CMsgDataArray::Record::GetByteAmount() const {
    return pReader ? pReader->Count(ucAmount, kDataArrayValueOffset, 1) : 0;
}

// Unlike Value and Byte, this counts from the start of the packet: the first value begins at
// offset 8, not 0.
WORD CMsgDataArray::Record::U16(unsigned nOffset) const { return pReader ? pReader->U16(nOffset) : 0; }

const CMsgDataArray::Entry* CMsgDataArray::FindEntry(int nAction) {
    // The table is indexed without a check of its own, so anything outside its 256 slots has to
    // stop here.
    if (nAction < 0 || nAction > 255) return nullptr;
    return DataArrayTable()[static_cast<size_t>(nAction)];
}

// An exception from an unguarded handler travels on to the caller. One from a guarded handler is
// logged and ends here, apart from the exit request. Nothing is rolled back: changes that a
// handler made before it threw remain.
void CMsgDataArray::RunEntry(const Entry& entry, const Record& rec) {
    if (!entry.pHandler) return;
    if (!entry.bGuarded) {
        entry.pHandler(rec);
        return;
    }
    // The name is printed with %s, so a null is replaced by an empty string.
    const char* pszName = entry.pszName ? entry.pszName : "";
    try {
        entry.pHandler(rec);
    } catch (const platform::ExitCalled&) {
        // This catch must stay ahead of the general one, which would otherwise log the exit as a
        // crash and let the program run on.
        throw;
    } catch (EXCEPTION_POINTERS& exceptionPointers) {
        // The exception pointers go to the log here; the general catch below has none and adds a
        // call stack text instead.
        LogCrash(&exceptionPointers, "CATCH: *** %s %d {%s} crash! ***", MY_SOURCE_FILE, __LINE__, pszName);
    } catch (...) {
        char szCallStack[4096];
        // The buffer is printed in any case, so it is made an empty string when no call stack can
        // be had.
        if (!GetCallStackText(6, szCallStack, nullptr)) szCallStack[0] = '\0';
        LogCrash(nullptr, "CATCH(...): *** %s %d {%s} crash! %s***", MY_SOURCE_FILE, __LINE__, pszName, szCallStack);
    }
}

void CMsgDataArray::Process(void*) {
    const CMsgReader reader(*this);
    Record rec{};
    // The reader and the record live on this stack frame, so a handler must not keep rec or its
    // pReader after it returns.
    rec.pReader = &reader;
    rec.ucAction = reader.U8(4);
    rec.ucAmount = reader.U8(5);
    // A code without an entry is dropped silently, including codes that the enum names but the
    // table lacks, such as _DATAARRAY_GEM_76.
    if (const Entry* pEntry = FindEntry(rec.ucAction)) RunEntry(*pEntry, rec);
}

// Data-array actions (type 2036, sent and received): an action byte, a count
// byte and that many 32-bit values from offset 8.
#pragma once

#include "network/NetMsg.h"

class CMsgReader;

// The action codes, received and sent.
enum {
    _DATAARRAY_ACTION_MEDAL = 0,
    _DATAARRAY_ACTION_HONORTITLE = 1,
    _DATAARRAY_ACTION_UPGRADE_QUALITY = 2,
    _DATAARRAY_ACTION_REFINE_3 = 3,
    _DATAARRAY_ACTION_UPGRADE_EQUIPLEVEL = 4,
    _DATAARRAY_ACTION_REFINE_5 = 5,
    _DATAARRAY_ACTION_REFINE_6 = 6,
    _DATAARRAY_ACTION_REFINE_7 = 7,
    _DATAARRAY_HERO_COLORS = 70,
    _DATAARRAY_OTHERPLAYER_BATTLE = 71,
    _DATAARRAY_HERO_SHORT_VALUE = 72,
    _DATAARRAY_REBUILD_CONDITION = 73,
    _DATAARRAY_HERO_SHORT_TABLE = 74,
    _DATAARRAY_HUNGGAME_BALANCE = 75,
    _DATAARRAY_GEM_76 = 76,
    _DATAARRAY_GEM_77 = 77,
    _DATAARRAY_BONUSPOINT_BST_PRE = 78,
    _DATAARRAY_BONUSPOINT_BST_PRE_FIRST = 79,
    _DATAARRAY_BOOTHBUSINESS_INVESTINFO = 80,
    _DATAARRAY_PET_HANDBOOK_PAGE0 = 90,
    _DATAARRAY_PET_HANDBOOK_PAGE1 = 91,
    _DATAARRAY_PET_HANDBOOK_PAGE2 = 92,
    _DATAARRAY_PET_HANDBOOK_PAGE3 = 93,
    _DATAARRAY_PET_HANDBOOK_PAGE4 = 94,
    _DATAARRAY_USER_STAR_MONSTER_SET = 95,
    _DATAARRAY_BUY_REQUEST_96 = 96,
    _DATAARRAY_VENDOR_SELL_CONFIRM = 97,
    _DATAARRAY_HERO_REQUEST_98 = 98,
    _DATAARRAY_BST_SALE_99 = 99,
    _DATAARRAY_VENDOR_BEG_SELL_CONFIRM = 100,
    _DATAARRAY_BST_SALE_101 = 101,
    _DATAARRAY_BUY_REQUEST_102 = 102,
    _DATAARRAY_BUY_REQUEST_103 = 103,
    _DATAARRAY_QUERYBUSINESS_BANKINFO = 104,
    _DATAARRAY_VENDOR_TRADE_FAIL = 105,
    _DATAARRAY_SENDFLOWER_INFO = 106,
    _DATAARRAY_RECEIVEFLOWER_INFO = 107,
    _DATAARRAY_FLOWER_SORT_QUERY = 108,
    _DATAARRAY_FLOWER_SORT = 109,
    _DATAARRAY_STUDENT_AWARD = 130,
    _DATAARRAY_TUTOR_SHARE_BATTLE = 199,
    _DATAARRAY_TEAM_XP_SHARE_DEF = 200,
    _DATAARRAY_DEF_SHARE_PROTECTED = 201,
    _DATAARRAY_TEAM_FAMILY_SHARE_BATTLE = 202,
    _DATAATTAY_TOTEM_REG_BESTION = 203,
    _DATAARRAY_TOTEM_204 = 204,
    _DATAATTAY_TOTEM_BATTLE_SYNCHRO = 205,
    _DATAARRAY_NOTIFY_1811 = 206,
    _DATAATTAY_FAMILY_MAPID_SYNCHRO = 207,
    _DATAATTAY_USER_MOUNT = 209,
    _DATAARRAY_LOWEST_PROFFER = 210,
    _DATAARRAY_NOBILITY_RANK_DONATION = 211,
    _DATAARRAY_SYN_TOTEM_INFO = 212,
    _DATAARRAY_LAND_INVESTINFO = 213,
    _DATAARRAY_NOBILITY_214 = 214,
    _DATAARRAY_DONATION_MARKET = 215,
    _DATAARRAY_GAIN_BITE_PRIZE = 216,
    _DATAARRAY_QUERY_FRIEND_SHARE_EXP = 217,
    _DATAARRAY_QUERY_OTHER_TEAM_INFO = 218,
    _DATAARRAY_SUPERIOR_SORT = 220,
    _DATAARRAY_SUPERIOR_SORT_BROADCHAST = 221,
    _DATAARRAY_SUPERIOR_POWER_QUERY = 222,
    _DATAARRAY_USER_LOGIN_TIME_IP = 223,
    _DATAARRAY_CheckOutAllCard = 224,
    _DATAARRAY_REQUEST_225 = 225,
    _DATAARRAY_PortalControlData = 226,
    _DATAARRAY_BESTION_TALENT = 227,
    _DATAARRAY_EQUIPMENT_UNLOCK_END = 228,
    _DATAARRAY_REGION_STAGE_INFO = 229,
    _DATAARRAY_EvocatorXpSoulAmount = 230,
    _DATAARRAY_REQUEST_234 = 234,
    _DATAARRAY_SUB_USER_ONLINE_STATUS = 235,
    _DATAARRAY_SUB_USER_LEVEL = 236,
    _DATAARRAY_MENTOR_AMOUNT_A = 240,
    _DATAARRAY_MENTOR_AMOUNT_B = 241,
    _DATAARRAY_ITEM_CONFIRM_LIST = 242,
    _DATAARRAY_COMBINE_ROLE = 250,
};

class CMsgDataArray : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2036;
    // The values start at 8; the builders write 4 bytes more than they fill.
    // 253 values fill the 1,024-byte packet.
    enum { VALUE_OFFSET = 8, BUILD_EXTRA = 4, MAX_VALUES = (MSG_BUF_SIZE - VALUE_OFFSET - BUILD_EXTRA) / 4 };

    // A received message as its handler sees it. Every reading stops at the
    // size field: a value beyond it reads 0, and the counted readings give
    // only the values (or bytes) that lie wholly inside the message.
    struct Record {
        BYTE ucAction;
        BYTE ucAmount;
        const CMsgReader* pReader;
        // Value i of the array (offset 8 + 4 i).
        DWORD Value(unsigned nIndex) const;
        // The number of values that ucAmount promises and the message holds.
        unsigned GetValueAmount() const;
        // Byte i from offset 8, and the number of such bytes inside.
        BYTE Byte(unsigned nIndex) const;
        unsigned GetByteAmount() const;
        // A 16-bit field at a packet offset.
        WORD U16(unsigned nOffset) const;
        short I16(unsigned nOffset) const { return static_cast<short>(U16(nOffset)); }
        // TRUE when value i lies inside the message.
        BOOL HasValue(unsigned nIndex) const;
    };
    using Handler = void (*)(const Record& rec);
    // One received action: its code, its name in the crash texts, its
    // handler and whether the handler runs inside its own guard.
    struct Entry {
        int nAction;
        const char* pszName;
        Handler pHandler;
        bool bGuarded;
    };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The array builder: size 12 + 4 x count, the values from offset 8. FALSE
    // (nothing written) for a negative count, a null array with values, or
    // more values than the packet holds.
    BOOL Create(int nAction, int nCount, const DWORD* pData);
    // The action alone: size 16, count 1 and one zero value.
    BOOL Create(int nAction);

    // Runs the handler of the received action; other codes do nothing.
    void Process(void* pInfo) override;
    // The entry of a received action, null for any other code.
    static const Entry* FindEntry(int nAction);
    // Runs an entry's handler, inside the guard that names the action when
    // the entry is guarded.
    static void RunEntry(const Entry& entry, const Record& rec);
};

// The handlers of the received actions.
namespace msgdataarray {
// Hero records, items, equipment and creatures.
void Medal(const CMsgDataArray::Record& rec);
void HonorTitle(const CMsgDataArray::Record& rec);
void UpgradeQuality(const CMsgDataArray::Record& rec);
void UpgradeEquipLevel(const CMsgDataArray::Record& rec);
void HeroColors(const CMsgDataArray::Record& rec);
void HeroShortValue(const CMsgDataArray::Record& rec);
void RebuildCondition(const CMsgDataArray::Record& rec);
void HeroShortTable(const CMsgDataArray::Record& rec);
void HuntGameBalance(const CMsgDataArray::Record& rec);
void BonusPoint(const CMsgDataArray::Record& rec);
void BonusPointFirst(const CMsgDataArray::Record& rec);
void BoothInvestInfo(const CMsgDataArray::Record& rec);
void PetHandbookPage(const CMsgDataArray::Record& rec);
void StarMonsterSet(const CMsgDataArray::Record& rec);
void VendorBegSellConfirm(const CMsgDataArray::Record& rec);
void VendorSellConfirm(const CMsgDataArray::Record& rec);
void BankInfo(const CMsgDataArray::Record& rec);
void VendorTradeFail(const CMsgDataArray::Record& rec);
void EquipmentUnlockEnd(const CMsgDataArray::Record& rec);
void Notify1811(const CMsgDataArray::Record& rec);
void PortalControlData(const CMsgDataArray::Record& rec);
void BestionTalent(const CMsgDataArray::Record& rec);
void RegionStageInfo(const CMsgDataArray::Record& rec);
void EvocatorXpSoul(const CMsgDataArray::Record& rec);
void SubUserOnlineStatus(const CMsgDataArray::Record& rec);
void SubUserLevel(const CMsgDataArray::Record& rec);
void MentorAmountA(const CMsgDataArray::Record& rec);
void MentorAmountB(const CMsgDataArray::Record& rec);
void ItemConfirmList(const CMsgDataArray::Record& rec);
// Players, flowers, mounts, mentors and organisations.
void OtherPlayerBattle(const CMsgDataArray::Record& rec);
void SendFlowerInfo(const CMsgDataArray::Record& rec);
void ReceiveFlowerInfo(const CMsgDataArray::Record& rec);
void FlowerSortQuery(const CMsgDataArray::Record& rec);
void FlowerSort(const CMsgDataArray::Record& rec);
void StudentAward(const CMsgDataArray::Record& rec);
void TutorShareBattle(const CMsgDataArray::Record& rec);
void TeamXpShareDef(const CMsgDataArray::Record& rec);
void DefShareProtected(const CMsgDataArray::Record& rec);
void TeamFamilyShareBattle(const CMsgDataArray::Record& rec);
void TotemRegBestion(const CMsgDataArray::Record& rec);
void TotemBattleSynchro(const CMsgDataArray::Record& rec);
void FamilyMapIdSynchro(const CMsgDataArray::Record& rec);
void UserMount(const CMsgDataArray::Record& rec);
void LowestProffer(const CMsgDataArray::Record& rec);
void NobilityRankDonation(const CMsgDataArray::Record& rec);
void SynTotemInfo(const CMsgDataArray::Record& rec);
void LandInvestInfo(const CMsgDataArray::Record& rec);
void DonationMarket(const CMsgDataArray::Record& rec);
void GainBitePrize(const CMsgDataArray::Record& rec);
void QueryFriendShareExp(const CMsgDataArray::Record& rec);
void QueryOtherTeamInfo(const CMsgDataArray::Record& rec);
void SuperiorSort(const CMsgDataArray::Record& rec);
void SuperiorSortBroadcast(const CMsgDataArray::Record& rec);
void UserLoginTimeIp(const CMsgDataArray::Record& rec);
void CheckOutAllCard(const CMsgDataArray::Record& rec);
void CombineRole(const CMsgDataArray::Record& rec);
}  // namespace msgdataarray

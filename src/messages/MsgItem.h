// Item actions ITEMACT_* (type 1009, sent and received): one 22-byte record
// whose action code says what is asked or told.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

enum {
    ITEMACT_BUY = 1,
    ITEMACT_DROP = 3,
    ITEMACT_USE = 4,
    ITEMACT_EQUIP = 5,
    ITEMACT_UNEQUIP = 6,
    ITEMACT_SPLIT = 7,
    ITEMACT_CODE_8 = 8,
    ITEMACT_QUERYMONEYSAVED = 9,
    ITEMACT_SAVEMONEY = 10,
    ITEMACT_DRAWMONEY = 11,
    ITEMACT_DROPMONEY = 12,
    ITEMACT_REPAIR = 14,
    ITEMACT_DURABILITY = 17,
    ITEMACT_DROPEQUIPMENT = 18,
    ITEMACT_BOOTH_QUERY = 21,
    ITEMACT_BOOTH_ADD = 22,
    ITEMACT_BOOTH_DEL = 23,
    ITEMACT_BOOTH_BUY = 24,
    ITEMACT_SYNCHRO_AMOUNT = 25,
    ITEMACT_TASK_ITEM = 27,
    ITEMACT_CODE_28 = 28,
    ITEMACT_CODE_29 = 29,
    ITEMACT_CODE_30 = 30,
    ITEMACT_CALL_BESTION = 31,
    ITEMACT_KILL_BESTION = 32,
    ITEMACT_CODE_33 = 33,
    ITEMACT_ATTACH_BESTION = 35,
    ITEMACT_DETACH_BESTION = 36,
    ITEMACT_CODE_39 = 39,
    ITEMACT_CODE_40 = 40,
    ITEMACT_BST_UNLEARN_MAGIC = 41,
    ITEMACT_CODE_42 = 42,
    ITEMACT_BESTION_UNDERSTAND = 43,
    ITEMACT_BST_GAINTALENT = 44,
    ITEMACT_EXPBALL_PREVIEW = 50,
    ITEMACT_EXPBALL_USE = 51,
    ITEMACT_BOOTH_ADD_STONE = 52,
    ITEMACT_REPAIR_SPECIAL = 53,
    ITEMACT_CODE_54 = 54,
    ITEMACT_FEEDING_EXPSPAR_SUC = 55,
    ITEMACT_CODE_56 = 56,
    ITEMACT_QUERY_EXPCRYSTAL_TIMES = 57,
    ITEMACT_USE_EXPCRYSTAL = 58,
    ITEMACT_CODE_59 = 59,
    ITEMACT_CODE_60 = 60,
    ITEMACT_CODE_61 = 61,
    ITEMACT_EXPBALL_USETIMES = 62,
    ITEMACT_CODE_100 = 100,
    ITEMACT_CODE_101 = 101,
    ITEMACT_CODE_103 = 103,
    ITEMACT_FEEDING_BY_GIFT_ITEM_SUC = 104,
    ITEMACT_CODE_105 = 105,
    ITEMACT_CODE_106 = 106,
    ITEMACT_BESTION_REBUILD_STAR_UP = 107,
    ITEMACT_CODE_108 = 108,
    ITEMACT_CODE_109 = 109,
    ITEMACT_CODE_110 = 110,
    ITEMACT_BESTION_DISMOUNT = 111,
    ITEMACT_CODE_112 = 112,
    ITEMACT_CODE_113 = 113,
    ITEMACT_CODE_114 = 114,
    ITEMACT_CODE_115 = 115,
    ITEMACT_BOOTH_BUY_REMOTE = 116,
    ITEMACT_BOOTH_DEL_REMOTE = 117,
    ITEMACT_CODE_118 = 118,
    ITEMACT_CODE_119 = 119,
    ITEMACT_CODE_120 = 120,
    ITEMACT_CODE_121 = 121,
    ITEMACT_CODE_122 = 122,
    ITEMACT_CODE_123 = 123,
    ITEMACT_CODE_125 = 125,
    ITEMACT_CODE_126 = 126,
    ITEMACT_CODE_130 = 130,
    ITEMACT_VIRTUAL_EXPBALL_PREVIEW = 131,
    ITEMACT_VIRTUAL_EXPBALL_USE = 132,
    ITEMACT_VIRTUAL_EXPBALL_USETIMES = 133,
    ITEMACT_CODE_134 = 134,
};

class CMsgItem : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1009;
    enum { MSG_SIZE = 22 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The seven builders; each clears the record, writes size and type and
    // answers TRUE.
    // 1: id, action.
    BOOL Create(OBJID id, WORD usAction);
    // 2: the data goes to offset 16 for actions 41, 50, 59 and 62, else to 8;
    // the exp-ball target from the hero's flag.
    BOOL Create(OBJID id, DWORD dwData, WORD usAction);
    // 3: the purchase form: a 16-bit value at 16 and bytes at 18 and 19.
    BOOL Create(OBJID id, DWORD dwData, WORD usAction, WORD usValue, BYTE ucValue18, BYTE ucValue19);
    // 4: data at 8 and data2 at 16; the exp-ball target as in 2.
    BOOL Create(OBJID id, DWORD dwData, WORD usAction, DWORD dwData2);
    // 5: a cell: y at 8, x at 10.
    BOOL Create(OBJID id, WORD usPosX, WORD usPosY, WORD usAction);
    // 6: data2 at 16 and the two 16-bit overlays at 10 and 8.
    BOOL Create(OBJID id, DWORD dwData2, WORD usValue10, WORD usValue8, WORD usAction);
    // 7: action first, then id, data and data2.
    BOOL Create(WORD usAction, OBJID id, DWORD dwData, DWORD dwData2);
    void Process(void* pInfo) override;

private:
    void Begin(OBJID id, WORD usAction);
};

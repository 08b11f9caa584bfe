// Attribute updates of a role (type 1017, received): the role's id, the
// number of entries and up to 126 pairs of attribute kind and value.
#pragma once

#include "network/NetMsg.h"

class CPlayer;

enum {
    _USERATTRIB_LIFE = 0,
    _USERATTRIB_MAXLIFE = 1,
    _USERATTRIB_MANA = 2,
    _USERATTRIB_MAXMANA = 3,
    _USERATTRIB_MONEY3 = 4,
    _USERATTRIB_EXP = 5,
    _USERATTRIB_6 = 6,
    _USERATTRIB_7 = 7,
    _USERATTRIB_9 = 9,
    _USERATTRIB_11 = 11,
    _USERATTRIB_LOOK = 12,
    _USERATTRIB_LEVEL = 13,
    _USERATTRIB_14 = 14,
    _USERATTRIB_15 = 15,
    _USERATTRIB_16 = 16,
    _USERATTRIB_17 = 17,
    _USERATTRIB_NOBILITY = 18,
    _USERATTRIB_SYNDICATE = 20,
    _USERATTRIB_22 = 22,
    _USERATTRIB_24 = 24,
    _USERATTRIB_25 = 25,
    _USERATTRIB_STATUS2 = 26,
    _USERATTRIB_HAIR = 27,
    _USERATTRIB_28 = 28,
    _USERATTRIB_29 = 29,
    _USERATTRIB_30 = 30,
    _USERATTRIB_32 = 32,
    _USERATTRIB_33 = 33,
    _USERATTRIB_34 = 34,
    _USERATTRIB_35 = 35,
    _USERATTRIB_STATUS3 = 36,
    _USERATTRIB_37 = 37,
    _USERATTRIB_39 = 39,
    _USERATTRIB_40 = 40,
    _USERATTRIB_41 = 41,
    _USERATTRIB_MONEY = 46,
    _USERATTRIB_EXP_HIGH = 47,
    _USERATTRIB_48 = 48,
    _USERATTRIB_ATTACHED = 50,
    _USERATTRIB_52 = 52,
    _USERATTRIB_GUIDE_54 = 54,
    _USERATTRIB_GUIDE_55 = 55,
    _USERATTRIB_GUIDE_56 = 56,
    _USERATTRIB_GUIDE_57 = 57,
    _USERATTRIB_GUIDE_58 = 58,
    _USERATTRIB_GUIDE_59 = 59,
    _USERATTRIB_MONEY2 = 64,
    _USERATTRIB_69 = 69,
    _USERATTRIB_STATUS0 = 70,
    _USERATTRIB_STATUS1 = 71,
    _USERATTRIB_GUIDE_72 = 72,
    _USERATTRIB_TITLE_73 = 73,
    _USERATTRIB_TITLE = 74,
    _USERATTRIB_75 = 75,
    _USERATTRIB_76 = 76,
    _USERATTRIB_TITLE_77 = 77,
    _USERATTRIB_78 = 78,
    _USERATTRIB_ARMOR = 79,
    _USERATTRIB_80 = 80,
    _USERATTRIB_81 = 81,
    _USERATTRIB_82 = 82,
    _USERATTRIB_83 = 83,
    _USERATTRIB_84 = 84,
    _USERATTRIB_85 = 85,
    _USERATTRIB_86 = 86,
    _USERATTRIB_87 = 87,
    _USERATTRIB_88 = 88,
    _USERATTRIB_90 = 90,
    _USERATTRIB_91 = 91,
};

class CMsgUserAttrib : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1017;
    enum { MAX_ENTRIES = (MSG_BUF_SIZE - 12) / 8 };

    struct Entry {
        DWORD dwKind;
        DWORD dwValue;
    };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The entries read: the count sent, cut to the entries that lie inside
    // the size field and to 126.
    int GetEntryAmount() const;
    Entry GetEntry(int nIndex) const;
    void Process(void* pInfo) override;
};

// Keeps a value of an attribute kind on the role without the update's
// notices (the hero's data at world entry stores its values this way).
void StoreUserAttrib(CPlayer& role, int nKind, DWORD dwValue);

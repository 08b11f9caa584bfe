// Skill effect result on targets (type 1105, received): who cast which
// magic at which role or cell, and what each affected role takes.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgMagicEffect : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1105;
    enum { HEAD_SIZE = 24, RECORD_SIZE = 8, MAX_RECORDS = 125 };

    struct Record {
        OBJID idRole;
        int nDamage;
    };
    // The message as read: the head and the records that lie inside it.
    struct Info {
        OBJID idUser;
        DWORD dwTarget;  // a role id, or cell x (low word) and y (high word)
        WORD usType;
        WORD usLevel;
        BYTE ucVariant;
        BYTE ucCount;
        WORD usTargetFlags;
        WORD usMagicFlags;
        int nRecords;
        Record records[MAX_RECORDS];

        int GetPosX() const { return static_cast<int>(dwTarget & 0xffff); }
        int GetPosY() const { return static_cast<int>(dwTarget >> 16); }
    };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
    // The records are those of the count that lie within the size field.
    void Read(Info& info) const;

    // Runs a step of the handler in its guard: a fault is logged as the
    // handler's crash and the pump goes on.
    static void RunGuarded(void (*pfnStep)(CMsgMagicEffect&), CMsgMagicEffect& msg);

    // The step number of the last dash of consecutive dashes.
    WORD m_usStep = 0;
};

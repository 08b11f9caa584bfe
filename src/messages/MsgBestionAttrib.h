// Creature attributes (type 2037, received): where the creature item is, the
// item and a list of (type, value) pairs, each writing one attribute of the
// item, some also updating the creature in view or telling of a level or a
// star rise.
#pragma once

#include "network/NetMsg.h"

class CItem;
class CPet;

class CMsgBestionAttrib : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2037;
    enum { MAX_TYPE = 49 };
    static constexpr unsigned MAX_PAIRS = 126;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;

private:
    // The item of a place (idUser), and the creature that follows its life.
    static CItem* FindItem(DWORD idUser, DWORD idBst, CPet** ppRole);
    void ApplyPair(CItem& item, CPet* pRole, DWORD idUser, DWORD dwType, DWORD dwData);
    static void LevelSteps(CItem& item, DWORD idUser, int nOld, int nNew);
    static void StarSteps(CItem& item, int nOld, int nNew);
    static void MirrorStep(CItem& item);

    // The low experience half of the last type 9.
    BOOL m_bExpLow = FALSE;
    DWORD m_dwExpLow = 0;
};

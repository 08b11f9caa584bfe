/*
 * Applies received kill counts to the monster face records and builds the hero's request. The
 * action at 8 selects one count, a page of counts, the info values or the team's kills; the last
 * three walk pairs of 8 bytes from 12. Kinds in the count actions have the base removed before
 * they reach the face records, while the info action compares whole keys.
 */
#include "messages/MsgMonsterFace.h"

#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "views/MonsterFace.h"

namespace {

constexpr DWORD kKindBase = CMonsterFace::KIND_BASE;
constexpr DWORD kCmdFacePage = 1209;
constexpr unsigned kPairsAt = 12;
constexpr unsigned kPairSize = 8;

// A transmitted kind: 1,000,000,000 and up; the bare base stands for the total.
DWORD FaceKind(DWORD dwSent) { return dwSent == kKindBase ? static_cast<DWORD>(CMonsterFace::TOTAL_KIND) : dwSent - kKindBase; }

}  // namespace

BOOL CMsgMonsterFace::Create(BYTE ucAction, WORD usValue, DWORD dwValue12, DWORD dwValue16) {
    // Starts zeroed, so byte 9 and bytes 20 to 26, which are not written below, are sent as zero.
    char buf[SEND_SIZE] = {};
    const WORD usSize = SEND_SIZE, usType = MSG_TYPE;
    const DWORD idHero = g_objHero.GetID();
    std::memcpy(buf, &usSize, 2);
    std::memcpy(buf + 2, &usType, 2);
    std::memcpy(buf + 4, &idHero, 4);
    buf[8] = static_cast<char>(ucAction);
    std::memcpy(buf + 10, &usValue, 2);
    std::memcpy(buf + 12, &dwValue12, 4);
    std::memcpy(buf + 16, &dwValue16, 4);
    return CreateOfType(buf, SEND_SIZE, MSG_TYPE);
}

void CMsgMonsterFace::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CMonsterFace* pFace = GetMonsterFace();
    const BYTE ucAction = r.U8(8);
    const WORD usPage = r.U16(10);
    const unsigned nPairs = r.Count(r.U8(9), kPairsAt, kPairSize);
    switch (ucAction) {
    case ACTION_ONE: {
        const DWORD dwSent = r.U32(12);
        // Limits the kind to 0 through 999,999,999; a sent 1,000,000,123 is kind 123.
        if (dwSent < kKindBase || dwSent > 1999999999u) return;
        const int nValue = r.I32(16);
        pFace->SetFaceValue(dwSent - kKindBase, nValue);
        pFace->SetKillCount(dwSent - kKindBase, nValue, 0);
        return;
    }
    case ACTION_PAGE:
        // An empty first page means there are no counts, so the total is set to 0.
        if (usPage == 1 && nPairs == 0) pFace->SetFaceValue(CMonsterFace::TOTAL_KIND, 0);
        for (unsigned i = 0; i < nPairs; ++i) {
            const DWORD dwSent = r.U32(kPairsAt + kPairSize * i);
            // FaceKind subtracts without a sign, so a smaller number such as 999,999,999 would
            // wrap to 4,294,967,295.
            if (dwSent < kKindBase) continue;
            pFace->SetFaceValue(FaceKind(dwSent), r.I32(kPairsAt + kPairSize * i + 4));
        }
        // The page travels in the high 16 bits: page 3 is posted as 196608.
        PostCmd(kCmdFacePage, static_cast<DWORD>(usPage) << 16);
        return;
    case ACTION_INFO: {
        // Five 16-bit values under their keys, packed in order into the three
        // info words; a missing key gives 0.
        static const DWORD kInfoKeys[] = {2200000000u, 2000000000u, 2100000000u, 2000000002u, 2000000001u};
        // Six words fill the three ints exactly; the sixth has no key and stays 0.
        WORD usInfo[6] = {};
        for (unsigned i = 0; i < nPairs; ++i) {
            const DWORD dwKey = r.U32(kPairsAt + kPairSize * i);
            for (size_t k = 0; k < sizeof kInfoKeys / sizeof kInfoKeys[0]; ++k)
                if (dwKey == kInfoKeys[k]) usInfo[k] = static_cast<WORD>(r.U32(kPairsAt + kPairSize * i + 4));
        }
        int nInfo[3];
        std::memcpy(nInfo, usInfo, sizeof nInfo);
        pFace->SetFaceInfo(nInfo[0], nInfo[1], nInfo[2], usPage);
        return;
    }
    case ACTION_TEAM_KILLS:
        // The old list goes first, so the show started below holds only the kills of this message.
        pFace->ClearTeamKills();
        for (unsigned i = 0; i < nPairs; ++i) {
            const DWORD dwSent = r.U32(kPairsAt + kPairSize * i);
            if (dwSent < kKindBase) continue;
            const DWORD idKind = FaceKind(dwSent);
            const int nCount = r.I32(kPairsAt + kPairSize * i + 4);
            const int nValue = pFace->GetFaceValue(idKind, 0);
            // A negative stored value leaves the kind's count and the total alone, but the kill
            // still enters the team list.
            if (nValue >= 0) {
                pFace->SetFaceValue(idKind, CMonsterFace::AddCounts(nValue, nCount));
                const int nTotal = pFace->GetFaceValue(CMonsterFace::TOTAL_KIND, 0);
                // A negative total counts as 0, so 5 kills on a total of -1 are added to 0.
                pFace->SetFaceValue(CMonsterFace::TOTAL_KIND, CMonsterFace::AddCounts(nTotal < 0 ? 0 : nTotal, nCount));
                if (pFace->FindFace(idKind)) pFace->SetKillCount(idKind, nCount, 1);
            }
            pFace->AddTeamKill(idKind, nCount);
        }
        pFace->StartTeamKillShow(timeGetTime());
        return;
    default:
        return;
    }
}

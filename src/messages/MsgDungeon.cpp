/*
 * Builds three requests for instance data and unpacks the answers into the shared mission manager.
 * Process picks a branch by the action byte at 4; the data comes from five dwords at 8 to 24 and
 * from the string pack at 28. Many actions send their numbers as text, which sscanf splits again,
 * and a text with too few numbers is usually skipped so that half-read values are not stored.
 * Where a branch posts a window command, it does so after its stores, so that the windows find the
 * new data.
 */
#include "messages/MsgDungeon.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "views/MissionManager.h"

namespace {

constexpr BYTE kActionTypeQuery = 113;
constexpr BYTE kActionStageRecords = 105;
constexpr BYTE kActionMissionInfo = 106;

// Clears the whole buffer first, so that fields a caller leaves alone go out as zero. Callers must
// therefore put their values in after this call, not before it.
BOOL CreateFixed(char* pBuf, BYTE ucAction) {
    std::memset(pBuf, 0, CNetMsg::MSG_BUF_SIZE);
    msgbuild::PutHeader(pBuf, CMsgDungeon::FIXED_SIZE, CMsgDungeon::MSG_TYPE);
    pBuf[4] = static_cast<char>(ucAction);
    return TRUE;
}

// The texts of the message's string pack.
struct Strings {
    explicit Strings(const CMsgReader& reader) : m_reader(reader) {}
    unsigned Amount() const { return m_reader.GetStrAmount(CMsgDungeon::PACK_AT); }
    std::string Get(unsigned nIndex) const { return m_reader.GetString(CMsgDungeon::PACK_AT, nIndex); }
    // The string cut to a field of nWidth bytes without splitting a character.
    std::string Field(unsigned nIndex, int nWidth) const {
        // The buffer caps the width at 256. The result is returned as a std::string, so nothing
        // refers to the local array afterwards.
        char szField[256] = {};
        SafeStrCopy(szField, nWidth < 256 ? nWidth : 256, Get(nIndex).c_str());
        return szField;
    }
    // Held by reference, so the reader must outlive this object. Process declares the reader first
    // for that reason.
    const CMsgReader& m_reader;
};

// Rank records of actions 116 to 118: the numbers a string must give and the
// order they are stored in (-1 for 0, -2 for the kind).
void AddRanks(const Strings& strings, int nList, int nNumbers, const int (&nOrder)[7], int nKind, bool bKindBySeventh) {
    CMissionManager* pMgr = GetMissionManager();
    for (unsigned i = 0; i < strings.Amount(); ++i) {
        int n[7] = {};
        const std::string text = strings.Get(i);
        // An empty text makes sscanf return -1, which is also below nNumbers, so it is skipped
        // like a short one. Numbers beyond the required ones stay 0 when they are missing.
        if (std::sscanf(text.c_str(), "%d %d %d %d %d %d %d", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6]) <
            nNumbers)
            continue;
        // When the seventh number decides, 1 gives kind 4 and any other value gives kind 1.
        const int nRankKind = bKindBySeventh ? (n[6] == 1 ? 4 : 1) : nKind;
        CMissionManager::CRank rank{};
        // The -2 test has to precede the test for negative entries, or the kind would be stored as
        // 0. With action 118 the text "10 20 30 40" is stored as 10, 3, 0, 20, 0, 30, 40.
        for (int k = 0; k < 7; ++k) rank.nValue[k] = nOrder[k] == -2 ? nRankKind : nOrder[k] < 0 ? 0 : n[nOrder[k]];
        pMgr->AddRank(rank, nList);
    }
}

// Fills prize slots 0, 1 and 9 from the fixed fields and the others from strings 0 to 2. The
// caller has to make sure that three strings exist.
void ReadPrizes(const CMsgReader& reader, const Strings& strings) {
    CMissionManager* pMgr = GetMissionManager();
    pMgr->SetPrize(0, reader.I32(20));
    pMgr->SetPrize(1, reader.I32(24));
    pMgr->SetPrize(9, reader.I32(8));
    int n[6] = {};
    const std::string s0 = strings.Get(0);
    const int nRead0 = std::sscanf(s0.c_str(), "%d %d %d %d", &n[0], &n[1], &n[2], &n[3]);
    // The text order differs from the slot order: "7 8 9 10" puts 7 in slot 4, 8 in slot 2, 9 in
    // slot 5 and 10 in slot 3.
    static const int kPrizeOfS0[4] = {4, 2, 5, 3};
    // The number of values read bounds the loop, so a short text leaves the remaining slots as
    // they were, and -1 for an empty text runs no pass.
    for (int k = 0; k < nRead0; ++k) pMgr->SetPrize(kPrizeOfS0[k], n[k]);
    int64_t n64 = 0;
    int n7 = 0, n8 = 0, n6 = 0;
    const std::string s1 = strings.Get(1);
    // The second number is 64 bits wide and needs its own format. The checks below store just the
    // values that were really read.
    const int nRead1 = std::sscanf(s1.c_str(), "%d %" SCNd64 " %d %d", &n6, &n64, &n7, &n8);
    if (nRead1 >= 1) pMgr->SetPrize(6, n6);
    if (nRead1 >= 2) pMgr->SetPrize64(static_cast<UI64>(n64));
    if (nRead1 >= 3) pMgr->SetPrize(7, n7);
    if (nRead1 >= 4) pMgr->SetPrize(8, n8);
    const std::string s2 = strings.Get(2);
    const int nRead2 = std::sscanf(s2.c_str(), "%d %d %d %d %d %d", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]);
    // Three keys come first and their three values after them, so pair k is complete once number k
    // + 3 was read. "1 2 3 40 50" sets 1 to 40 and 2 to 50 and leaves out key 3.
    for (int k = 0; k < 3 && k + 3 < nRead2; ++k) pMgr->SetPrizeMapValue(n[k], n[k + 3]);
}

}  // namespace

// Writes the numbers as texts into the pack, the form in which action 113 is also received. When
// the pack takes no more, it returns FALSE before the header is written, so the message must not
// be sent then.
BOOL CMsgDungeon::Create(const std::vector<int>& vecNumber) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    m_bufMsg[4] = static_cast<char>(kActionTypeQuery);
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + PACK_AT, MSG_BUF_SIZE - PACK_AT);
    for (int n : vecNumber) {
        char szNumber[16];
        std::snprintf(szNumber, sizeof(szNumber), "%d", n);
        if (!pack.AddString(szNumber)) return FALSE;
    }
    // The size is known only after the last string was added, so the header comes last here,
    // unlike in the fixed-size requests.
    msgbuild::PutHeader(m_bufMsg, FIXED_SIZE - 1 + pack.GetSize(), MSG_TYPE);
    return TRUE;
}

BOOL CMsgDungeon::Create(DWORD dwValue) {
    CreateFixed(m_bufMsg, kActionStageRecords);
    msgbuild::PutDword(m_bufMsg + 20, dwValue);
    return TRUE;
}

BOOL CMsgDungeon::Create(DWORD dwValue1, DWORD dwValue2) {
    CreateFixed(m_bufMsg, kActionMissionInfo);
    msgbuild::PutDword(m_bufMsg + 8, dwValue1);
    msgbuild::PutDword(m_bufMsg + 16, dwValue2);
    return TRUE;
}

void CMsgDungeon::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const Strings strings(reader);
    // The five values are read once for all actions; what each one means depends on the branch.
    const DWORD dwParam1 = reader.U32(8), dwParam2 = reader.U32(12), dwParam3 = reader.U32(16);
    const DWORD dwParam4 = reader.U32(20), dwParam5 = reader.U32(24);
    CMissionManager* pMgr = GetMissionManager();
    switch (reader.U8(4)) {
        case 100:
            pMgr->SetMarkRole(dwParam3, static_cast<int>(dwParam4), static_cast<int>(dwParam5), strings.Field(0, 16).c_str());
            PostCmd(3703, 0);
            break;
        case 101:
            // An answer without strings keeps the old scores, because this check comes before the
            // clearing.
            if (strings.Amount() == 0) break;
            pMgr->SetScoreTotal(static_cast<int>(dwParam4));
            pMgr->ClearScores();
            for (unsigned i = 0; i < strings.Amount(); ++i) {
                char szName[32] = {};
                int a = 0, b = 0, c = 0;
                const std::string text = strings.Get(i);
                // The width 31 leaves room for the terminator in szName, and a line needs all four
                // parts to be added.
                if (std::sscanf(text.c_str(), "%31s %d %d %d", szName, &a, &b, &c) == 4) pMgr->AddScore(a, b, c, szName);
            }
            break;
        case 102:
            pMgr->SetFinishFlag(static_cast<int>(dwParam5));
            if (dwParam5 != 0) {
                pMgr->SetFinishCount(static_cast<int>(dwParam4 & 0xffff));
                if (dwParam4 == 0) PostCmd(3418, 0);
            }
            break;
        case 104:
            pMgr->SetInfo(static_cast<int>(dwParam4), static_cast<int>(dwParam2), static_cast<int>(dwParam5),
                          static_cast<int>(dwParam3));
            break;
        case 105:
            // Without strings the stored records and key stay, yet both window commands below are
            // still posted.
            if (strings.Amount() > 0) {
                pMgr->ClearStageRecords();
                std::vector<CMissionManager::CStageRecord> vecRecord;
                for (unsigned i = 0; i < strings.Amount(); ++i) {
                    CMissionManager::CStageRecord record{};
                    int* n = record.nValue;
                    const std::string text = strings.Get(i);
                    if (std::sscanf(text.c_str(), "%d %d %d %d %d", &n[0], &n[1], &n[2], &n[3], &n[4]) == 5)
                        vecRecord.push_back(record);
                }
                pMgr->SetStageRecords(static_cast<int>(dwParam4), vecRecord);
                pMgr->SetStageKey(static_cast<int>(dwParam4), static_cast<int>(dwParam5));
            }
            PostCmd(3615, 0);
            PostCmd(3614, 0);
            break;
        case 106: {
            CMissionManager::CMissionInfo info{};
            int* n = info.nValue;
            char sz[4][256] = {};
            const std::string text = strings.Get(0);
            DWORD* d = info.dwDate;
            // Fourteen numbers and four texts must all be read, or the stored mission info stays
            // unchanged. The sixth and twelfth numbers are unsigned and go to dwDate, so nValue[5]
            // and nValue[11] remain 0.
            if (std::sscanf(text.c_str(), "%d %d %d %d %d %u %d %d %d %d %d %u %d %d %255s %255s %255s %255s", &n[0],
                            &n[1], &n[2], &n[3], &n[4], &d[0], &n[6], &n[7], &n[8], &n[9], &n[10], &d[1], &n[12],
                            &n[13], sz[0], sz[1], sz[2], sz[3]) == 18) {
                for (int k = 0; k < 4; ++k) info.strText[k] = sz[k];
                pMgr->SetMissionInfo(info);
            }
            PostCmd(3615, 0);
            // The parameter 1 sets this apart from action 105, which posts the same command with
            // 0.
            PostCmd(3614, 1);
            break;
        }
        case 107: {
            int nFirst = 0, nSecond = 0;
            const std::string text = strings.Get(0);
            if (std::sscanf(text.c_str(), "%d %d", &nFirst, &nSecond) != 2) break;
            // Entry k names the bit of the fourth value that goes to block k + 2. A value of 0x12
            // has bits 1 and 4 set, so blocks 3 and 4 become 1 and the other ten flags 0. Bits 8
            // and 9 are not used.
            static const int kBit[12] = {0, 1, 4, 5, 6, 7, 2, 3, 12, 13, 10, 11};
            int nBlock[16] = {};
            nBlock[0] = static_cast<int>(dwParam2);
            nBlock[1] = static_cast<int>(dwParam3);
            for (int k = 0; k < 12; ++k) nBlock[k + 2] = (dwParam4 >> kBit[k]) & 1;
            nBlock[14] = nFirst;
            nBlock[15] = nSecond;
            pMgr->SetRecordFlags(nBlock);
            break;
        }
        case 108: pMgr->SetKillLevel(dwParam3, static_cast<int>(dwParam4)); break;
        case 109:
            // Cleared even when no names follow, so an empty answer empties the list, unlike
            // actions 101 and 105.
            pMgr->ClearRecordHolders();
            for (unsigned i = 0; i < strings.Amount(); ++i) pMgr->AddRecordHolder(strings.Field(i, 16).c_str());
            break;
        case 113:
            for (unsigned i = 0; i < strings.Amount(); ++i) {
                int nKey = 0;
                const std::string text = strings.Get(i);
                // Texts that are no number and the key 0 are passed over.
                if (std::sscanf(text.c_str(), "%d", &nKey) == 1 && nKey != 0) pMgr->AddKey(nKey);
            }
            PostCmd(3828, 0);
            break;
        case 115:
            pMgr->ClearResults();
            for (unsigned i = 0; i < strings.Amount(); ++i) {
                char szName[64] = {};
                int nValue = 0, nFlag = 0;
                const std::string text = strings.Get(i);
                if (std::sscanf(text.c_str(), "%63s %d %d", szName, &nValue, &nFlag) != 3) continue;
                // The hero's own line does not enter the result list; just its flag is kept. The
                // flag is reduced to 1 or 0 in both cases.
                if (std::strcmp(szName, g_objHero.GetName()) != 0)
                    pMgr->AddResult({szName, nValue, static_cast<BYTE>(nFlag == 1)});
                else
                    pMgr->SetOwnResultFlag(static_cast<BYTE>(nFlag == 1));
            }
            break;
        case 116:
            // A zero fourth value selects list 1, any other list 2. The seventh number is needed
            // here only to choose the kind and is not stored itself.
            AddRanks(strings, dwParam4 == 0 ? 1 : 2, 7, {0, -2, 5, 2, 1, 3, 4}, 0, true);
            break;
        case 117:
            // Same order as action 116, but six numbers are enough because the kind is fixed at 2.
            AddRanks(strings, dwParam4 == 0 ? 1 : 2, 6, {0, -2, 5, 2, 1, 3, 4}, 2, false);
            break;
        case 118:
            AddRanks(strings, dwParam4 == 0 ? 1 : 2, 4, {0, -2, -1, 1, -1, 2, 3}, 3, false);
            break;
        case 119:
            // ReadPrizes reads strings 0 to 2 without checking, so fewer than three end the action
            // here.
            if (strings.Amount() < 3) break;
            ReadPrizes(reader, strings);
            PostCmd(3706, 0);
            break;
        case 120:
            // A zero does not overwrite the start time already stored.
            if (dwParam4 != 0) pMgr->SetStartTime(static_cast<int>(dwParam4));
            break;
        case 121: {
            int n[4] = {};
            const std::string text = strings.Get(0);
            // The third and fourth numbers are the low and high halves of one 64-bit value. The
            // cast to DWORD keeps a negative low half from filling the upper bits: -1 and 1 give
            // 0x1FFFFFFFF.
            if (std::sscanf(text.c_str(), "%d %d %d %d", &n[0], &n[1], &n[2], &n[3]) == 4)
                pMgr->SetTeamInfo(n[0], n[1], (static_cast<UI64>(static_cast<DWORD>(n[3])) << 32) | static_cast<DWORD>(n[2]));
            break;
        }
        case 122: pMgr->SetMissionType(static_cast<int>(dwParam1)); break;
        default: break;  // 103, 110 to 112, 114
    }
}

// The hero's copy of its family: members, information records, the two
// pending invitations, the family requests, and the family as the family
// messages keep it.
#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgFamily.h"
#include "platform/core/Gbk.h"
#include "platform/data/GameDataSet.h"
#include "social/RequestMgr.h"

namespace {

// Holds the family twice over: as raw byte blocks copied from the family messages and as the
// decoded fields and lists that the windows read. Setters store the data first and then post a
// command so that readers find the new state. Requests pass through SendFamily, which returns 0
// when the message cannot be built, the same value the methods return when they refuse. Answers
// are not awaited here; they arrive later through the setters.
constexpr DWORD kCmdFamilyList = 4021;
constexpr int kRefuseKindFamily = 4;
constexpr int kRefuseKindFamily2 = 3;
constexpr unsigned kFamilyFundAt = 40;
// The fund takes no more money from this amount on.
constexpr long long kFamilyFundLimit = 9000000000000000000LL;

int SendFamily(WORD usAction, DWORD dwData1, DWORD dwData2) {
    CMsgFamily msg;
    return msg.Create(usAction, dwData1, dwData2) ? msg.Send() : 0;
}

}  // namespace

void CHero::ClearFamilyMembers() {
    m_dqFamilyMember.clear();
    PostCmd(kCmdFamilyList, 0);
}

void CHero::AddFamilyMember(const CFamilyMemberInfo* pInfo) {
    if (!pInfo) return;
    // Stores a copy, so the caller keeps its own record. Duplicates are not looked for.
    if (pInfo->bFront)
        m_dqFamilyMember.push_front(*pInfo);
    else
        m_dqFamilyMember.push_back(*pInfo);
    PostCmd(kCmdFamilyList, 0);
}

void CHero::RemoveFamilyMember(OBJID idRole) {
    if (idRole == 0) return;
    for (auto it = m_dqFamilyMember.begin(); it != m_dqFamilyMember.end(); ++it) {
        if (it->idRole == idRole) {
            m_dqFamilyMember.erase(it);
            // The erase invalidates the iterator, so the loop must end here; one record at most is
            // removed. Both commands are posted even when nobody matched.
            break;
        }
    }
    PostCmd(kCmdFamilyList, 0);
    PostCmd(1402, 0);
}

const CFamilyMemberInfo* CHero::GetFamilyMemberByIndex(int nIndex) const {
    // The pointer leads into the deque and must not be kept across adding, removing or clearing
    // members.
    return nIndex >= 0 && nIndex < GetFamilyMemberAmount() ? &m_dqFamilyMember[static_cast<size_t>(nIndex)] : nullptr;
}

int CHero::CountFamilyRank(int nRank) const {
    if (nRank == 0) return 0;
    int n = 0;
    for (const CFamilyMemberInfo& info : m_dqFamilyMember) n += info.usRank == nRank;
    return n;
}

const CFamilyInfoRecord* CHero::GetFamilyInfo(DWORD idKey, OBJID idAsker) {
    for (const CFamilyInfoRecord& record : m_vecFamilyInfo)
        if (record.idKey == idKey) return &record;
    // Remembers the last key asked for, so a window that redraws with the same missing key sends
    // one request, not one per call. Looking up keys 7, 7 and 9, all missing, sends two. Without
    // an asker nothing is sent.
    if (idAsker != 0 && idKey != m_idLastFamilyQuery) {
        m_idLastFamilyQuery = idKey;
        SendFamily(15, idAsker, idKey);
    }
    return nullptr;
}

DWORD CHero::GetFamilyRankText(int nRank) {
    switch (nRank) {
    case 100: return 128100;
    case 50: return 128101;
    case 10: return 128104;
    default: return 128105;
    }
}

int CHero::ReplyFamilyInvite(DWORD dwAnswer) {
    // A refusal is noted locally and still sent to the inviter. The second invitation works alike
    // with its own inviter, refusal kind and action.
    if (dwAnswer == 0) GetRequestMgr()->AddRefusal(m_inviteFamily.idInviter, kRefuseKindFamily);
    return SendFamily(5, m_inviteFamily.idInviter, dwAnswer);
}

int CHero::ReplyFamilyInvite2(DWORD dwAnswer) {
    if (dwAnswer == 0) GetRequestMgr()->AddRefusal(m_inviteFamily2.idInviter, kRefuseKindFamily2);
    return SendFamily(3, m_inviteFamily2.idInviter, dwAnswer);
}

int CHero::SendFamilyMsg(int nAction, OBJID idTarget) { return SendFamily(static_cast<WORD>(nAction), idTarget, 0); }

int CHero::FamilyRequest2(OBJID id) { return SendFamilyMsg(2, id); }

int CHero::FamilyInvite(OBJID id) {
    // Members of rank 50 do not count towards the limit: 8 members with 2 of that rank make 6 and
    // are refused, while 7 with 2 make 5 and the invitation goes out.
    if (GetFamilyMemberAmount() - CountFamilyRank(50) >= 6) {
        ShowRefusal(129110);
        return 0;
    }
    return SendFamily(4, id, 0);
}

int CHero::QueryFamilyMembers() { return SendFamily(11, GetID(), 0); }

int CHero::LeaveFamily() {
    // Rank 50 does not send the leave request: it gets a formatted text and command 1086 instead.
    if (m_family.nFamilyRank == 50) {
        IGameDataSet* pDataSet = GameDataSetQuery();
        FormatName(pDataSet ? pDataSet->GetStr(129202) : nullptr);
        PostCmd(1086, 0);
        return 0;
    }
    return SendFamily(6, GetID(), 0);
}

// Sent only for an id that is in the member list.
int CHero::FamilyMemberRequest(OBJID id) { return FindFamilyMember(id) ? SendFamily(7, id, 0) : 0; }
int CHero::FamilyRequest8() { return SendFamily(8, GetID(), 0); }
int CHero::QueryFamily() { return SendFamily(11, GetID(), 0); }
int CHero::QueryFamilyInfo() { return SendFamily(10, GetID(), 0); }
int CHero::QueryFamilyNotice() { return SendFamily(20, 0, 0); }
int CHero::QueryFamilyList() { return SendFamily(28, 0, 0); }
int CHero::FamilyRequest21(OBJID id) { return SendFamily(21, id, 0); }

int CHero::SendFamilyMapAction(WORD usAction, DWORD dwValue) { return SendFamily(usAction, m_idFamilyBattleMap, dwValue); }

int CHero::EnterFamilyBattle() {
    if (m_bFamilyBattleBarred) {
        g_objChatMsgManager.AddMsgById(143241, 2005, 0xFF0000, 0, 0, 0);
        return 0;
    }
    return SendFamilyMapAction(24, 0);
}

int CHero::AnswerFamilyNotice() {
    // While the hero is barred the prompt stays pending. EnterFamilyBattle tests the same flag and
    // then shows the text instead of sending.
    if (!m_bFamilyBattleBarred) SetPromptPending(FALSE);
    return EnterFamilyBattle();
}

void CHero::SetOccupierName(const char* pszName) {
    platform::CopyGbk(m_szOccupierName, sizeof m_szOccupierName, pszName ? pszName : "");
}

CHero::OccupationRecord CHero::GetOccupationRecord() const {
    OccupationRecord record;
    // Without a territory the caller gets a default record, and the parameter bytes are not read.
    if (!m_bHasTerritory) return record;
    const BYTE* p = m_familyTerritory.ucParam;
    // Puts four bytes together with the lowest first, whatever the machine's byte order: 01 02 00
    // 00 gives 1 + 2 * 256 = 513.
    auto u32 = [p](int nOffset) {
        return static_cast<DWORD>(p[nOffset]) | static_cast<DWORD>(p[nOffset + 1]) << 8 |
               static_cast<DWORD>(p[nOffset + 2]) << 16 | static_cast<DWORD>(p[nOffset + 3]) << 24;
    };
    record.ucState = p[0];
    record.dwOccupationGift = u32(4);
    record.ucReminderBlock = p[8];
    record.idMap = u32(12);
    record.dwContinuousGift = u32(16);
    record.ucRewardFlag = p[20];
    record.nDaysHeld = static_cast<int>(u32(24));
    record.ucCanEnter = p[28];
    return record;
}

CHero::CFamilyItems::~CFamilyItems() {
    // Iterates by reference, so each slot itself is cleared after its item is released.
    for (CItem*& pKept : pItem) {
        if (pKept) pKept->Release();
        pKept = nullptr;
    }
}

void CHero::SetFamilyInfo(DWORD idFamily, int nRank) {
    // Kept before the overwrite, because the relation changes below need both the old and the new
    // family.
    const DWORD idOld = m_family.idFamily;
    m_family.idFamily = idFamily;
    m_family.nFamilyRank = nRank;
    // The hero's family record, which the family windows read, follows.
    m_synLink.idSyn = idFamily;
    // The link takes the low 16 bits of the rank, while m_family keeps the whole value.
    m_synLink.nRank = nRank & 0xffff;
    m_synLink.pRecord = idFamily ? FindSynRecord(idFamily, 0) : nullptr;
    // A change of rank alone ends here: the link is already up to date and no relation changes.
    if (idOld == idFamily) return;
    if (CSynRecord* pNew = idFamily ? FindSynRecord(idFamily, 0) : nullptr) pNew->nRelation = 1;
    if (CSynRecord* pOld = idOld ? FindSynRecord(idOld, 0) : nullptr) {
        // The family just left goes to relation 4 and the new one to 1. Command 1624 is posted
        // only if the old family's record is found.
        pOld->nRelation = 4;
        PostCmd(1624, 0);
    }
}

CHero::CFamilyListRecord* CHero::FindFamilyRecord(DWORD idFamily) {
    for (CFamilyListRecord& record : m_vecFamilyRecord)
        if (record.idFamily == idFamily) return &record;
    return nullptr;
}

void CHero::AddFamilyRecord(const CFamilyListRecord& record) {
    // A list never holds more records than a few packs of them.
    if (m_vecFamilyRecord.size() < 1000) m_vecFamilyRecord.push_back(record);
}

void CHero::SetFamilyData(const BYTE* pData) {
    if (!pData) return;
    // Must come before the decoding, since GetFamilyFund reads the fund from this copy, not from
    // pData. The source has to hold at least the size of the whole field.
    std::memcpy(m_ucFamilyData, pData, sizeof m_ucFamilyData);
    // The fields the family windows show (docs/formats.md, family data).
    CFamilyRecord& family = m_family;
    const auto u16 = [pData](unsigned at) { return static_cast<WORD>(pData[at] | pData[at + 1] << 8); };
    const auto u32 = [pData](unsigned at) {
        DWORD dw = 0;
        // Copied rather than cast, because pData need not be aligned for a DWORD.
        std::memcpy(&dw, pData + at, sizeof dw);
        return dw;
    };
    // 16-byte name fields, cut DBCS-safely when they fill the field.
    const auto text16 = [pData](unsigned at, char* pszOut) {
        // The seventeenth byte stays zero, so a name that uses all 16 bytes is still terminated
        // when SafeStrCopy reads it.
        char szField[17] = {};
        std::memcpy(szField, pData + at, 16);
        SafeStrCopy(pszOut, 16, szField);
    };
    text16(4, family.szName);
    text16(20, family.szLeader);
    family.usFame = u16(36);
    family.nFamilyLevel = u16(38);
    family.i64Fund = GetFamilyFund();
    family.dwSize = u32(48);
    family.idChallengedMap = u32(52);
    family.idOccupiedMap = u32(56);
    family.nOccupationState = static_cast<int>(u32(60));
    family.dwRankValue = u32(64);
    family.nContribution = static_cast<int>(u32(68));
    family.bKnown = TRUE;
    PostCmd(1403, 0);
}

void CHero::SetFamilyValue(const BYTE* pRecord) {
    if (!pRecord) return;
    // Reads the full size of the field, so a shorter record must not be passed.
    std::memcpy(m_ucFamilyRecord52, pRecord, sizeof m_ucFamilyRecord52);
    PostCmd(1404, 0);
}

long long CHero::GetFamilyFund() const {
    long long i64Fund = 0;
    std::memcpy(&i64Fund, m_ucFamilyData + kFamilyFundAt, sizeof i64Fund);
    return i64Fund;
}

BOOL CHero::SendFamilyAction(WORD usAction, const char* pszName, DWORD dwAmount) {
    switch (usAction) {
    case 10: return SendFamily(usAction, GetID(), 0);
    case 13: {
        // The request carries an id, so the name is looked up among the members; an unknown name
        // sends nothing.
        const CFamilyMemberInfo* pMember = FindFamilyMemberByName(pszName);
        return pMember ? SendFamily(usAction, pMember->idRole, 0) : FALSE;
    }
    case 20: return SendFamily(usAction, 0, 0);
    case 22:
        // The tests run in order and stop at the first that fails. A full fund refuses silently,
        // while a missing syndicate or too little money shows a text. An amount equal to the
        // hero's money passes.
        if (GetFamilyFund() >= kFamilyFundLimit) return FALSE;
        if (GetSynInfo().idSyn == 0) {
            g_objChatMsgManager.AddMsgById(100074, 2005, 0xFF0000, 0, 0, 0);
            return FALSE;
        }
        if (GetMoneyAmount() < dwAmount) {
            g_objChatMsgManager.AddMsgById(100075, 2005, 0xFF0000, 0, 0, 0);
            return FALSE;
        }
        return SendFamily(usAction, GetID(), dwAmount);
    default: return FALSE;
    }
}

CItem* CHero::MakeFamilyItem(int nIndex, DWORD idType) {
    if (nIndex != 0 && nIndex != 1) return nullptr;
    CItem*& pKept = m_familyItems.pItem[nIndex];
    // Asking again for the same type returns the kept item, so repeated calls create nothing.
    if (pKept && pKept->GetTypeID() == idType) return pKept;
    CItem* pItem = new CItem;
    if (!pItem->Create(nIndex == 0 ? 99999 : 99998, idType)) {
        // The new item is released and the kept one stays in its slot, as it is replaced only
        // after Create has succeeded.
        pItem->Release();
        return nullptr;
    }
    if (pKept) pKept->Release();
    pKept = pItem;
    // m_familyItems owns the item: callers must not release it, and the pointer ends when this
    // index is asked for another type.
    return pKept;
}

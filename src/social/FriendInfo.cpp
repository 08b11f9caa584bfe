/*
 * Builds the relation records and fills their derived fields. A look code is split into face and
 * body parts, and a friendliness value brings its title along, so both should change through their
 * setters. Rank, syndicate and profession texts are not stored but looked up on each call from the
 * ids in the record.
 */
#include "social/FriendInfo.h"

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"

namespace {

// Null becomes an empty name.
void CopyName15(char (&szName)[16], const char* pszName) { SafeStrCopy(szName, sizeof szName, pszName ? pszName : ""); }

void CopyTitle(char (&szTitle)[16], DWORD dwValue) {
    // Emptied first, so a missing table or record leaves no title of an earlier value behind.
    szTitle[0] = '\0';
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable32* pTable = pData ? pData->GetTable32() : nullptr;
    if (const platform::data::CFriendTitleInfo* pTitle = pTable ? pTable->Find(dwValue) : nullptr)
        SafeStrCopy(szTitle, sizeof szTitle, pTitle->strTitle.c_str());
}

const char* RankName(WORD usRank, BYTE ucSynType) {
    const char* pszName = QueryRankName(usRank, ucSynType);
    return pszName ? pszName : "";
}

const char* SynName(DWORD idSyn) { return GetPlayerSet().GetSynName(idSyn); }

}  // namespace

// The record is allocated with new and belongs to the caller. Any nonzero online value is stored
// as 1.
CFriendInfo* CFriendInfo::Create(OBJID id, const char* pszName, DWORD dwLook, int nOnline, BYTE ucExtra) {
    CFriendInfo* pInfo = new CFriendInfo;
    pInfo->id = id;
    CopyName15(pInfo->name, pszName);
    pInfo->online = nOnline != 0 ? 1 : 0;
    pInfo->SetLook(dwLook);
    pInfo->infoFlags = ucExtra;
    return pInfo;
}

// Code 1230045 gives face 123, body 45 and half 23; body 46 also gives 23, so bodies pair up as
// odd and next even. Digits above the face's three are dropped.
void CFriendInfo::SetLook(DWORD dwLook) {
    face = dwLook / 10000 % 1000;
    body = dwLook % 10000;
    bodyHalf = (dwLook % 10000 + 1) / 2;
}

void CFriendInfo::SetFriendliness(DWORD dwValue) {
    friendliness = dwValue;
    CopyTitle(title, dwValue);
}

const ProfessionInfo* CFriendInfo::GetProfessionInfo() const { return g_objHero.GetProfessionInfo(profession); }
const char* CFriendInfo::GetRankName() const { return RankName(synRank, synType); }
const char* CFriendInfo::GetSynName() const { return SynName(synId); }

// Unlike the other two Create methods, this keeps the online byte as given and sets no look.
CContactInfo* CContactInfo::Create(OBJID id, const char* pszName, BYTE ucOnline, BYTE ucValue) {
    CContactInfo* pInfo = new CContactInfo;
    pInfo->id = id;
    CopyName15(pInfo->name, pszName);
    pInfo->online = ucOnline;
    pInfo->ucValue = ucValue;
    return pInfo;
}

void CContactInfo::SetName(const char* pszName) { CopyName15(name, pszName); }
const char* CContactInfo::GetSynName() const { return SynName(synId); }
const char* CContactInfo::GetRankName() const { return RankName(synRank, synType); }
const ProfessionInfo* CContactInfo::GetProfessionInfo() const { return g_objHero.GetProfessionInfo(profession); }

CMentorInfo* CMentorInfo::Create(OBJID id, const char* pszName, DWORD dwLook, int nOnline, DWORD dwValue) {
    CMentorInfo* pInfo = new CMentorInfo;
    pInfo->id = id;
    CopyName15(pInfo->name, pszName);
    pInfo->online = nOnline != 0 ? 1 : 0;
    pInfo->SetLook(dwLook);
    pInfo->value = dwValue;
    return pInfo;
}

void CMentorInfo::SetLook(DWORD dwLook) {
    face = dwLook / 10000 % 1000;
    look = dwLook % 10000;
    // Reads the look just stored, so it must come after that line: looks 7 and 8 both give 4.
    lookPair = (look + 1) / 2;
}

// Value and title are set together so that the card cannot show a title of another value.
void CMentorInfo::SetFriendliness(DWORD dwValue) {
    friendliness = dwValue;
    CopyTitle(title, dwValue);
}

const char* CMentorInfo::GetSynName() const { return SynName(synId); }
const char* CMentorInfo::GetRankName() const { return RankName(synRank, synType); }
const ProfessionInfo* CMentorInfo::GetProfessionInfo() const { return g_objHero.GetProfessionInfo(profession); }

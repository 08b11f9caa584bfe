/*
 * Exchanges luck-terra requests and answers, with the luck-terra manager as shared state. Process
 * picks a handler by the type byte at 4: requests from players become confirm boxes, packed
 * strings are parsed into records or members, and the other answers remove a member, query again
 * or just post commands. The two Create overloads build the outgoing side, one with a text and one
 * with numbers only.
 */
#include "messages/MsgMagicConfirm2518.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/StringPack.h"
#include "hero/Hero.h"
#include "hero/LuckTerraMgr.h"
#include "map/GameMap.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/data/ClientData.h"
#include "social/RequestMgr.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kOwnRecord = 0;
// Link markers at the top of the unsigned range (0xFFFFFFFF and 0xFFFFFFFE), compared with the
// DWORD fields at 16 and 20.
constexpr DWORD kOwnLink = static_cast<DWORD>(-1);
constexpr DWORD kTargetLink = static_cast<DWORD>(-2);

// Answer 11: the record of the pack's first string.
void LuckRecord(const CMsgReader& r) {
    char szText[256] = {};
    if (!r.GetString(CMsgMagicConfirm2518::PACK_OFFSET, 0, szText, sizeof szText)) return;
    unsigned uArea = 0, uValue = 0, uMap = 0;
    char sz3[256] = {}, sz1[256] = {}, sz2[256] = {};
    int n6 = 0, n7 = 0;
    // All eight values must convert or the record is dropped. The texts arrive in the order 3, 1,
    // 2, and since %s stops at white space none can contain a blank. The width 255 leaves room for
    // the terminator.
    if (std::sscanf(szText, "%u %u %255s %255s %255s %d %d %u", &uArea, &uValue, sz3, sz1, sz2, &n6, &n7, &uMap) != 8)
        return;
    LuckTerraInfo info;
    info.idArea = uArea;
    info.dwValue = uValue;
    info.strText3 = sz3;
    info.strText1 = sz1;
    info.strText2 = sz2;
    info.nValue6 = n6;
    info.nValue7 = n7;
    if (CGameMap* pMap = GetGameMap()) pMap->CellOfMapToFlat(uMap, r.U16(12), r.U16(14), &info.nPosX, &info.nPosY);
    info.dwData = r.U32(16);
    info.bValid = r.U32(24);
    CLuckTerraMgr* pMgr = GetLuckTerraMgr();
    const DWORD dwSelect = r.U32(20);
    // The selector at 20 picks the slot, and the number sent with 4031 tells which one changed: 19
    // own, 18 own link, 21 either target. Only the own slots also post 3761.
    if (dwSelect == kOwnRecord) {
        pMgr->SetOwn(info);
        PostCmd(4031, 19);
        PostCmd(3761, 0);
    } else if (dwSelect == kOwnLink) {
        pMgr->SetOwnLink(info);
        PostCmd(4031, 18);
        PostCmd(3761, 0);
    } else {
        if (dwSelect == kTargetLink)
            pMgr->SetTargetLink(info);
        else
            pMgr->SetTarget(info);
        // The second string: the looked-at level and its points.
        char szValues[256] = {};
        // This string is optional: if it is absent or malformed, the target is still stored and
        // level and points stay unchanged. The points are hexadecimal, so "12 ff" gives level 12
        // and 255 points.
        int nLevel = 0;
        unsigned uPoints = 0;
        if (r.GetString(CMsgMagicConfirm2518::PACK_OFFSET, 1, szValues, sizeof szValues) &&
            std::sscanf(szValues, "%d %x", &nLevel, &uPoints) == 2) {
            pMgr->SetLevel(nLevel);
            pMgr->SetPoints(static_cast<int>(uPoints));
        }
        PostCmd(4031, 21);
    }
}

// The name of the member entry with this id, or null.
const char* EntryName(DWORD idEntry) {
    // Linear search over the members. The result points into the member's own string, so use it
    // before the member list changes.
    const CLuckTerraMgr* pMgr = GetLuckTerraMgr();
    for (int i = 0; i < pMgr->GetMemberAmount(); ++i) {
        const LuckTerraMember* pMember = pMgr->GetMemberByIndex(i);
        if (pMember && pMember->id == idEntry) return pMember->strName.c_str();
    }
    return nullptr;
}

// Requests 1 and 4 from another player: a confirm box with the named entry,
// the request's text and its number (4 also names its table 66 record).
void LuckRequest(const CMsgReader& r, BYTE ucType) {
    const OBJID idRole = r.U32(12);
    CRequestMgr* pRequests = GetRequestMgr();
    // Type 1 is filed as request 16 and type 4 as 15; the box appears only if AddRequest returns
    // 0.
    if (!pRequests || pRequests->AddRequest(idRole, ucType == 1 ? 16 : 15) != 0) return;
    const char* pszName = EntryName(r.U32(20));
    char szText[512] = {};
    if (!pszName || !r.GetString(CMsgMagicConfirm2518::PACK_OFFSET, 0, szText, sizeof szText)) return;
    const int nValue = r.I32(24);
    char szLine[1024] = {};
    if (ucType == 1) {
        g_objHero.SetTitleA(szText);
        if (!FormatGameText(szLine, sizeof szLine, GameText(300310), {pszName, szText, nValue})) return;
        // Both commands carry the requester's role id, so either outcome can be tied to that
        // player.
        ShowConfirmBox(4255, szLine, static_cast<int>(idRole), 4256, static_cast<int>(idRole));
        return;
    }
    // Looked up before the title is set, so a type 4 request with an unknown record leaves title B
    // alone.
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable66* pTable = pData ? pData->GetTable66() : nullptr;
    const platform::data::CTypeNameInfo* pRecord = pTable ? pTable->Find(r.U32(8)) : nullptr;
    if (!pRecord) return;
    g_objHero.SetTitleB(szText);
    if (!FormatGameText(szLine, sizeof szLine, GameText(300309), {pszName, szText, nValue, pRecord->strName.c_str()}))
        return;
    ShowConfirmBox(4253, szLine, static_cast<int>(idRole), 4254, static_cast<int>(idRole));
}

// Answer 8: the members, one "%u %s %d" string each.
void LuckMembers(const CMsgReader& r) {
    CLuckTerraMgr* pMgr = GetLuckTerraMgr();
    // The answer replaces the whole list, so a pack without strings leaves it empty, and the
    // command is still posted.
    pMgr->ClearMembers();
    const unsigned nStrings = r.GetStrAmount(CMsgMagicConfirm2518::PACK_OFFSET);
    for (unsigned i = 0; i < nStrings; ++i) {
        char szText[256] = {}, szName[256] = {};
        // An unreadable string ends the list, while one that merely fails to parse is skipped and
        // the rest are still read.
        if (!r.GetString(CMsgMagicConfirm2518::PACK_OFFSET, i, szText, sizeof szText)) break;
        unsigned uId = 0;
        int nValue = 0;
        if (std::sscanf(szText, "%u %255s %d", &uId, szName, &nValue) != 3) continue;
        // The struct takes the value before the name, unlike the string: "7 Ann 3" becomes {7, 3,
        // "Ann"}.
        pMgr->AddMember(LuckTerraMember{uId, nValue, szName});
    }
    PostCmd(4031, 20);
}

}  // namespace

BOOL CMsgMagicConfirm2518::Create(BYTE ucType, DWORD dwValue12, const char* pszText) {
    Init();
    m_bufMsg[4] = static_cast<char>(ucType);
    msgbuild::PutDword(m_bufMsg + 12, dwValue12);
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + PACK_OFFSET, MSG_BUF_SIZE - PACK_OFFSET);
    // A null text adds no string and is no error. If the pack refuses a text, the second Init
    // discards the half-built message.
    if (pszText && !pack.AddString(pszText)) {
        Init();
        return FALSE;
    }
    msgbuild::PutHeader(m_bufMsg, SIZE_BEFORE_PACK + pack.GetSize(), MSG_TYPE);
    return TRUE;
}

BOOL CMsgMagicConfirm2518::Create(BYTE ucType, DWORD dwValue12, DWORD dwValue16, DWORD dwValue8, DWORD dwValue20,
                                  DWORD dwValue24) {
    Init();
    m_bufMsg[4] = static_cast<char>(ucType);
    msgbuild::PutDword(m_bufMsg + 8, dwValue8);
    msgbuild::PutDword(m_bufMsg + 12, dwValue12);
    msgbuild::PutDword(m_bufMsg + 16, dwValue16);
    msgbuild::PutDword(m_bufMsg + 20, dwValue20);
    msgbuild::PutDword(m_bufMsg + 24, dwValue24);
    CStringPack pack;
    // No string is added, but the pack is still set up so that its size can go into the header.
    pack.SetBuffer(m_bufMsg + PACK_OFFSET, MSG_BUF_SIZE - PACK_OFFSET);
    msgbuild::PutHeader(m_bufMsg, SIZE_BEFORE_PACK + pack.GetSize(), MSG_TYPE);
    return TRUE;
}

void CMsgMagicConfirm2518::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    // Checked before any branch, so a truncated type 8, for example, cannot clear the member list.
    if (r.GetSize() < PACK_OFFSET) return;
    CLuckTerraMgr* pMgr = GetLuckTerraMgr();
    switch (r.U8(4)) {
    case 1:
    case 4: LuckRequest(r, r.U8(4)); break;
    // Both types remove the member whose id is at 16, then post the same list command as a full
    // member answer.
    case 7:
    case 10:
        pMgr->RemoveMember(r.U32(16));
        PostCmd(4031, 20);
        PostCmd(4257, 0);
        break;
    case 8: LuckMembers(r); break;
    case 9:
        PostCmd(4257, 0);
        PostCmd(4252, 1);
        break;
    case 11: LuckRecord(r); break;
    case 12:
        // The field at 16 tells what to fetch again: the link marker asks for the link record, 0
        // for the plain one, and any other value is ignored.
        if (r.U32(16) == kOwnLink) {
            pMgr->QueryLinkRecord(TRUE, 0);
            PostCmd(4257, 0);
            PostCmd(4252, 1);
        } else if (r.U32(16) == 0) {
            pMgr->QueryRecord(0);
        }
        break;
    case 13:
        PostCmd(4252, 1);
        pMgr->QueryRecord(0);
        break;
    default: break;
    }
}

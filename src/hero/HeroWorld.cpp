// The hero at world entry and across map changes: the chain's hero values,
// the staged map change, the server clock offset and the delayed query that
// the frame step sends.
#include <cstdlib>

#include "base/Assert.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgServerTime.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"

namespace {

constexpr DWORD kHeroSynAttrDelayMs = 2000;
constexpr DWORD kHeroFamilyMapText = 220011;
constexpr DWORD kHeroSecurityText = 143500;
constexpr DWORD kCmdHeroSecurityBox = 1197;
constexpr DWORD kCmdHeroMoveReset = 1036;
constexpr int kHeroMapEntryTrigger = 2000;

}  // namespace

BOOL g_bHeroIsPM = FALSE;
BOOL g_bHeroIsGM = FALSE;

// A stamp of 0 means that no query is due. The stamp is cleared before the build, so one stamp
// leads to at most one query, even when the build is refused. Unsigned subtraction keeps the wait
// right when timeGetTime wraps.
void CHero::SendSynAttrQuery() {
    if (m_dwSynAttrStamp == 0) return;
    if (timeGetTime() - m_dwSynAttrStamp <= kHeroSynAttrDelayMs) return;
    m_dwSynAttrStamp = 0;
    // A refused build is logged; its empty message is not sent (a packet of
    // size 0 would end the program).
    CMsgAction msg;
    if (!msg.Create(GetID(), 0, 0, 0, actionGetSynAttr, 0)) {
        LogAssert("msg.Create(g_objHero.GetID(), 0, 0, 0, actionGetSynAttr)", __LINE__, "Hero");
        return;
    }
    msg.Send();
}

void CHero::SetBgMusicOn(BOOL bOn) {
    m_bBgMusicOn = bOn;
    m_objBgMusic.Enable(bOn);
}

void CHero::ResetMoveState() {
    m_nMoveValue[0] = 0;
    m_nMoveValue[1] = 0;
    PostCmd(kCmdHeroMoveReset, 0);
}

void CHero::StopAutoAction() {
    if (!m_bAutoAction) return;
    m_bAutoAction = FALSE;
    m_vecAutoAction.clear();
}

// Without bForce a running script is left alone.
void CHero::EndScriptOnMapChange(int bForce, int nValue) {
    if (GetTriggerId() == 0 && GetScriptName()[0] == '\0') return;
    if (bForce) EndScript(bForce, nValue);
}

// For profession 10 the first trigger is 2010 and the second 2011. bSecond is compared with 1, so
// another non-zero value selects the first.
BOOL CHero::ExecMapEntryTrigger(BOOL bSecond) {
    const int idTrigger = kHeroMapEntryTrigger + GetProfession() + (bSecond == 1 ? 1 : 0);
    return ExecTrigger(idTrigger, 0, 0) ? TRUE : FALSE;
}

// Only stores the target and raises the pending flag. It must run while the old map is still
// loaded, because m_idOldMap is read from it.
void CHero::PrepareMapChange(DWORD idMap, OBJID idUser, WORD usPosX, WORD usPosY, WORD usDir, BYTE bNoChgAni) {
    m_idOldMap = GetGameMap()->GetDocID();
    m_idMapChg = idMap;
    m_idUser = idUser;
    m_usChgPosX = usPosX;
    m_usChgPosY = usPosY;
    m_usChgDir = usDir;
    m_bNoChgAni = bNoChgAni;
    m_bMapChgPending = 1;
}

DWORD CHero::CheckSecurityState(int nKind) {
    // State 3 posts text 143503. Other kinds just read the state.
    if (nKind == 0 && m_dwPwdState != 0) PostCmd(kCmdHeroSecurityBox, kHeroSecurityText + m_dwPwdState);
    return m_dwPwdState;
}

BOOL CHero::IsFamilyMap(OBJID idMap) {
    IGameDataSet* pDataSet = GameDataSetQuery();
    const char* pszText = pDataSet ? pDataSet->GetStr(kHeroFamilyMapText) : nullptr;
    // An empty text must stop here, as strtoul would turn it into 0 and match map 0.
    if (!pszText || !*pszText) return FALSE;
    return std::strtoul(pszText, nullptr, 10) == idMap;
}

int CHero::QueryServerTime(int nAction) {
    CMsgServerTime msg;
    if (msg.Create(nAction)) {
        // Stamped just before the send, because OnServerTime measures the round trip from this
        // value.
        m_dwServerTimeQuery = static_cast<DWORD>(platform::clock::Now());
        msg.Send();
    }
    return 0;
}

void CHero::OnServerTime(DWORD dwServerTime) {
    const DWORD dwNow = static_cast<DWORD>(platform::clock::Now());
    const DWORD dwSent = m_dwServerTimeQuery;
    // The answer is taken to match the middle of the round trip. Sent at 1000, received at 1200
    // with server time 900: 100 + 1000 - 900 = 200, the local clock's lead over the server.
    m_nServerTimeOffset = static_cast<int>((dwNow - dwSent) / 2 + dwSent - dwServerTime);
}

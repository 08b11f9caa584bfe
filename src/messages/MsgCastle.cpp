// The castle, nobility and tutor actions: the three builders and the
// server's castle actions on the managers, the players in view and the hero.
#include "messages/MsgCastle.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/MsgSocialKit.h"
#include "platform/core/Clock.h"
#include "social/NobilityManager.h"
#include "social/SocialManagers.h"
#include "social/Tutor.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

// Puts the action at 22, the word Process switches on. The other fields are left to the builder
// that calls it.
void CastleHeader(char* pBuf, WORD usAction) {
    msgbuild::PutHeader(pBuf, CMsgCastle::MSG_SIZE, CMsgCastle::MSG_TYPE);
    msgbuild::PutWord(pBuf + 22, usAction);
}

// The hero's effect unless it shows it already.
void CastleHeroEffect(const char* pszName) {
    CGameEffectSet& effects = g_objHero.GetBodyEffect();
    if (!effects.Test(pszName)) effects.Add(pszName);
}

// The player of the id in view, the hero included.
CPlayer* CastlePlayer(OBJID id) {
    // Id 0 never matches the hero, even while the hero's own id is still 0.
    if (id != 0 && id == g_objHero.GetID()) return &g_objHero;
    return msgsocial::PlayerInView(id);
}

// The words at 16 and 18, coordinates in other actions, carry the member's date value and level
// here. Nothing happens without a tutor object or for an unknown member id.
void CastleTutorMember(const CMsgReader& r) {
    ITutor* pTutor = GetTutor();
    CRoleListInfo* pMember = pTutor ? pTutor->GetMember(r.U32(12)) : nullptr;
    if (!pMember) return;
    pMember->usDateValue = r.U16(16);
    // Only the low byte is the level: 0x0105 gives 5.
    pMember->ucLevel = static_cast<BYTE>(r.U16(18) & 0xff);
    PostCmd(pMember->IsRelation(CRoleListInfo::KIND_TUTOR) ? 1897 : 1881, 0);
}

void CastlePlayerReset(OBJID id) {
    CPlayer* pPlayer = CastlePlayer(id);
    if (!pPlayer) return;
    // No reset on a cell of region 128 or a map of flag 0x10.
    CGameMap* pMap = pPlayer->GetMap();
    // A player without a map is not refused; the reset goes on.
    if (pMap && pMap->IsRegion128OrFlag()) return;
    pPlayer->m_bCastleReset = TRUE;
    pPlayer->PlaySkill398();
    pPlayer->m_dwCastleResetTime = timeGetTime();
}

}  // namespace

// A refusal comes before the header is written, so test the result before Send, as AskCastle does.
BOOL CMsgCastle::Create(WORD usAction, OBJID id, WORD usX, WORD usY, WORD usValue3, DWORD dwData, DWORD dwFirst) {
    Init();
    if (usAction == 0 || id == 0) return FALSE;
    CastleHeader(m_bufMsg, usAction);
    msgbuild::PutDword(m_bufMsg + 4, timeGetTime());
    msgbuild::PutDword(m_bufMsg + 8, dwFirst);
    msgbuild::PutDword(m_bufMsg + 12, id);
    msgbuild::PutWord(m_bufMsg + 16, usX);
    msgbuild::PutWord(m_bufMsg + 18, usY);
    msgbuild::PutWord(m_bufMsg + 20, usValue3);
    msgbuild::PutDword(m_bufMsg + 24, dwData);
    return TRUE;
}

// The two words share the dword at 24 that Process reads as one value: 5 and 2 read back as
// 0x00020005. The id at 12 is not written by this builder.
BOOL CMsgCastle::Create(WORD usAction, DWORD dwFirst, WORD usData1, WORD usData2) {
    Init();
    if (usAction == 0) return FALSE;
    CastleHeader(m_bufMsg, usAction);
    msgbuild::PutDword(m_bufMsg + 8, dwFirst);
    msgbuild::PutWord(m_bufMsg + 24, usData1);
    msgbuild::PutWord(m_bufMsg + 26, usData2);
    return TRUE;
}

// Carries neither an id nor a first value, so it suits actions that need the data alone.
BOOL CMsgCastle::Create(WORD usAction, DWORD dwData) {
    Init();
    if (usAction == 0) return FALSE;
    CastleHeader(m_bufMsg, usAction);
    msgbuild::PutDword(m_bufMsg + 24, dwData);
    return TRUE;
}

// The received fields sit at the offsets of builder A: id at 12, x and y at 16 and 18, data at 24.
// Their meaning changes with the action, so check each case before moving a field. An unknown
// action is ignored.
void CMsgCastle::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CCastleManager* pCastle = GetCastleManager();
    const DWORD dwData = r.U32(24);
    const OBJID id = r.U32(12);
    switch (r.U16(22)) {
    case CASTLEACT_GOTO:
        // A locked hero drops the walk order; it is not kept for later.
        if (g_objHero.m_bWalkLock) break;
        GetAutoPathManager()->MoveTo(r.U16(16), r.U16(18), nullptr, 1, 0, 1);
        break;
    case CASTLEACT_NOBILITY_NOTE:
        // The name comes from the land record that CMsgNobility1139 stores; without a record no
        // line is shown.
        if (const CNobilityManager::CLandRecordA* pLand = GetNobilityManager()->GetLandRecordA())
            msgsocial::Line(121025, {pLand->szSecondName});
        break;
    case CASTLEACT_BUILD_LEVELUP: pCastle->OnBuildingUpgraded(dwData); break;
    // The type id comes in the request's time field.
    case CASTLEACT_BUILD: pCastle->ConfirmPlacement(id, dwData, r.U32(4), r.U16(16), r.U16(18)); break;
    case CASTLEACT_STATE2: pCastle->StartEffect(2, 0); break;
    case CASTLEACT_SELECT:
        pCastle->SetSelectedId(dwData);
        PostCmd(1846, 0);
        break;
    case CASTLEACT_SETWORD:
        pCastle->SetSelectedValue(dwData);
        // The manager gets the whole value, but the command carries only its low word under a high
        // word of ones: 5 is posted as 0xffff0005.
        PostCmd(1858, dwData | 0xffff0000);
        break;
    case CASTLEACT_CLEARTIMERS: pCastle->RemoveRequests(6); break;
    case CASTLEACT_BLESS:
        CastleHeroEffect("bless");
        msgsocial::Line(161210, {dwData});
        break;
    case CASTLEACT_CMD1885: PostCmd(1885, 0); break;
    case CASTLEACT_RESULT:
        // Results other than 1 and 2 post nothing.
        if (dwData == 1) PostCmd(1197, 161219);
        if (dwData == 2) PostCmd(1197, 161218);
        break;
    case CASTLEACT_TEACHER_UP:
        CastleHeroEffect("uplevtecher");
        PostCmd(1890, 0);
        break;
    case CASTLEACT_TUTOR_MEMBER: CastleTutorMember(r); break;
    case CASTLEACT_PLAYER_SET:
        // The value and the flag are set before the effect is shown. An id that is neither the
        // hero nor a player in view changes nothing.
        if (CPlayer* pPlayer = CastlePlayer(id)) {
            pPlayer->SetCastleValue(dwData);
            pPlayer->m_bCastleSet = TRUE;
            pPlayer->ShowRoleEffect("skill399");
        }
        break;
    case CASTLEACT_PLAYER_RESET: CastlePlayerReset(id); break;
    case CASTLEACT_CMD3400: PostCmd(3400, 0); break;
    default: break;
    }
}

/*
 * Compares each reported share with the stored one and shows a change by effects and a chat line.
 * Stored shares start at -1, unknown, which differs from 0, no share, so even a first report
 * without a source counts as a change. The defence and magic parts run through the same steps with
 * their own fields.
 */
#include "social/DefenceShareManager.h"

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"

namespace {

constexpr DWORD kDefShareChannel = 2005;
constexpr DWORD kDefShareColour = 0xff0000;
constexpr int kDefShareLineSize = 256;

void DefSharePlayOnHero(const char* pszEffect) { g_objHero.GetBodyEffect().Add(pszEffect); }

void DefSharePlayOnRole(OBJID idRole, const char* pszEffect) {
    // A role the player set cannot find gets no effect.
    if (CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, FALSE)) pRole->GetBodyEffect().Add(pszEffect);
}

// The effect on every member of the hero's team that is in view.
void DefShareTellTeam(const char* pszEffect) {
    const CTeam& team = g_objHero.GetTeam();
    for (int i = 0; i < team.GetAmount(); ++i)
        if (const CTeamMemberInfo* pMember = team.GetMemberByIndex(i); pMember->bOnline)
            DefSharePlayOnRole(pMember->idRole, pszEffect);
}

}  // namespace

int CDefenceShareManager::Reset() {
    // The effects depend on the old shares, so they come before the fields return to -1.
    if (m_bEnabled) {
        if (m_nShare != 0) DefSharePlayOnHero("defencedown");
        if (m_nMagicShare != 0) DefSharePlayOnHero("mdefencedown");
    }
    m_bEnabled = FALSE;
    m_nShare = m_nMagicShare = -1;
    m_idSource = m_idMagicSource = static_cast<DWORD>(-1);
    return -1;
}

// Codes 1 and 2 are fixed lines for a lost share; 3 and 4 name the source, so Update must store
// its id first. If that player is not found, no line appears and the old name stays. Code 0 writes
// nothing.
void CDefenceShareManager::WriteLine(int nCode) {
    if (nCode == 1 || nCode == 2) {
        g_objChatMsgManager.AddMsgById(nCode == 1 ? 142419 : 142420, kDefShareChannel, kDefShareColour);
        return;
    }
    if (nCode != 3 && nCode != 4) return;
    const OBJID idSource = nCode == 3 ? m_idSource : m_idMagicSource;
    CPlayer* pRole = GetPlayerSet().GetPlayer(idSource, FALSE);
    if (!pRole) return;
    (nCode == 3 ? m_strSourceName : m_strMagicSourceName) = pRole->GetName();
    char szLine[kDefShareLineSize];
    if (FormatGameText(szLine, sizeof szLine, GameText(nCode == 3 ? 142421 : 142422), {pRole->GetName()}))
        g_objChatMsgManager.AddMsg(szLine, kDefShareChannel, kDefShareColour, 0, 0, 0);
}

// The result covers the defence part only: 3 for a new value, 1 for a lost share, 0 for no change.
int CDefenceShareManager::Update(DWORD idSource, int nShare, DWORD idMagicSource, int nMagicShare) {
    int nResult = 0;
    if (idSource != 0 && nShare != m_nShare) {
        // Going from 20 to 15 plays the fall effect; from the unknown -1, a share of 0 already
        // counts as a rise.
        const char* pszText = m_nShare < nShare ? "defenceup" : "defencedown";
        m_nShare = nShare;
        m_idSource = idSource;
        DefSharePlayOnHero(pszText);
        DefSharePlayOnRole(idSource, "defshare");
        nResult = 3;
    } else if (idSource == 0 && m_nShare != 0) {
        DefSharePlayOnHero("defshare");
        DefShareTellTeam("defshareget");
        m_nShare = 0;
        m_idSource = 0;
        nResult = 1;
    }
    WriteLine(nResult);
    if (idMagicSource != 0 && nMagicShare != m_nMagicShare) {
        const char* pszText = m_nMagicShare < nMagicShare ? "mdefenceup" : "mdefencedown";
        m_nMagicShare = nMagicShare;
        m_idMagicSource = idMagicSource;
        DefSharePlayOnHero(pszText);
        DefSharePlayOnRole(idMagicSource, "mdefshare");
        WriteLine(4);
    } else if (idMagicSource == 0 && m_nMagicShare != 0) {
        DefSharePlayOnHero("mdefshare");
        DefShareTellTeam("mdefshareget");
        m_nMagicShare = 0;
        m_idMagicSource = 0;
        WriteLine(2);
    }
    return nResult;
}

CDefenceShareManager* GetDefenceShareManager() {
    static CDefenceShareManager s_objMgr;
    return &s_objMgr;
}

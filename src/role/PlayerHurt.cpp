// What skill results leave on a role: damage pairs and dashes of a chain,
// mana losses.
#include "role/Player.h"

void CPlayer::AddHurtRecord(int nKind, int nDamage, OBJID idCaster) {
    m_idChainLeader = idCaster;
    if (m_listChainDamage.size() >= MAX_HURT_RECORDS) return;
    m_listChainDamage.push_back(CChainDamage{nKind, nDamage});
}

void CPlayer::QueueDash(int nDir, OBJID idTarget, CMyPos posWorld, WORD usStep) {
    m_idChainLeader = m_Info.id;
    m_usChainStage = usStep;
    if (m_listChainHit.size() >= MAX_DASHES) return;
    CChainHit* pHit = new CChainHit;
    pHit->cmd = MakeCommand(_COMMAND_SHAREDACTION);
    pHit->cmd.nDir = nDir;
    pHit->cmd.idTarget = idTarget;
    // The world position the dash reaches.
    pHit->cmd.posTarget = posWorld;
    pHit->cmd.nData = GetRoleData(258 + usStep);
    pHit->strEffect = "NULL";
    pHit->strSound = "NULL";
    pHit->nStage = usStep;
    m_listChainHit.push_back(pHit);
}

void CPlayer::LoseMana(DWORD dwAmount) {
    const DWORD dwMana = GetMana();
    SetMana(dwMana > dwAmount ? dwMana - dwAmount : 0);
}

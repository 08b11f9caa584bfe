/*
 * Builds the request to use a combination skill and takes in the skills the server sends. For a
 * request the caller first runs ScrambleFields over the values, then Create writes them with a
 * time stamp. For a received skill Process sums up the costs of its magics and hands the result to
 * the hero.
 */
#include "messages/MsgMagicSet.h"

#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "network/MsgScramble.h"
#include "platform/core/Clock.h"

BOOL CMsgMagicSet::Create(WORD usAction, OBJID idUser, OBJID idTarget, WORD nPosX, WORD nPosY, DWORD idSkill) {
    if (idUser == 0) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 8, usAction);
    // Read once, because the check value must be made from the same stamp that is sent.
    const DWORD dwStamp = timeGetTime();
    msgbuild::PutDword(m_bufMsg + 24, dwStamp);
    msgbuild::PutDword(m_bufMsg + 28, MagicSetCheckValue(dwStamp, static_cast<DWORD>(RandomInt(256, FALSE))));
    msgbuild::PutDword(m_bufMsg + 4, idUser);
    msgbuild::PutDword(m_bufMsg + 16, idTarget);
    msgbuild::PutWord(m_bufMsg + 20, nPosX);
    msgbuild::PutWord(m_bufMsg + 22, nPosY);
    msgbuild::PutDword(m_bufMsg + 12, idSkill);
    return TRUE;
}

// Works in place, so a second call would scramble values that are already scrambled.
void CMsgMagicSet::ScrambleFields(DWORD dwKey, DWORD& idSkill, DWORD& idTarget, WORD& nPosX, WORD& nPosY) {
    idSkill = ScrambleSkillId(dwKey, idSkill);
    idTarget = ScrambleTargetId(dwKey, idTarget);
    nPosX = ScramblePosX(dwKey, nPosX);
    nPosY = ScramblePosY(dwKey, nPosY);
}

void CMsgMagicSet::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const WORD usAction = reader.U16(8);
    if (usAction != MAGICSETACT_ADD && usAction != MAGICSETACT_ADD2) return;
    // Zeroed because the maximum and the sums below build on it.
    CombieSkill skill{};
    skill.idSkill = reader.U32(12);
    for (int i = 0; i < 4; ++i) skill.dwMagicType[i] = reader.U32(16 + 4 * static_cast<unsigned>(i));
    // Empty slots and types without a level 0 record add nothing. Intervals 800 and 1200 with mana
    // 30 and 20 give a maximum of 1200 and a cost of 50.
    for (DWORD idType : skill.dwMagicType) {
        if (idType == 0) continue;
        const MagicTypeRecord* pRecord = g_objMagicData.FindMagicType(idType, 0);
        if (!pRecord) continue;
        if (pRecord->dwIntervalMin > skill.dwMaxValue) skill.dwMaxValue = pRecord->dwIntervalMin;
        skill.dwManaCost += pRecord->dwUseMp;
        skill.dwExtraCost += pRecord->dwUseEnergy;
    }
    g_objHero.AddCombineSkill(&skill);
}

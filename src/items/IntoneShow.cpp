/*
 * Runs a role's intonation as a chain of three actions, moved on by the report that the previous
 * one ended. Start looks up the magic record, sets the flag on the role and begins the first
 * action, effect and sound; OnActionEnd does nothing without that flag and record. End closes the
 * show at any stage and clears the record.
 */
#include "items/IntoneShow.h"

#include <cstdio>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/MagicData.h"
#include "platform/sound/SoundManager.h"
#include "role/CommandInfo.h"
#include "role/Role.h"

namespace {

constexpr int kIntoneFlag = 18;
constexpr float kIntoneSoundRange = 3000.0f;
constexpr int kIntoneSoundVolume = 100;

void PutIndexed(CMyData& data, int nIndex, const char* pszText) {
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nIndex);
    data[szKey].SetString(pszText);
}

void PutIndexed(CMyData& data, int nIndex, int nValue) {
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nIndex);
    data[szKey].SetInt(nValue);
}

}  // namespace

CIntoneShow::~CIntoneShow() {
    if (m_pSound) m_pSound->Release();
}

// The row is read by index: 0 start, 1 loop, 2 end.
const DWORD* CIntoneShow::ModeActions(const MagicTypeRecord& magic, BOOL bMounted, BOOL bFlying) {
    if (bMounted) return magic.dwMountIntoneAction;
    if (bFlying) return magic.dwFlyIntoneAction;
    return magic.dwIntoneActionEx;
}

void CIntoneShow::Start(DWORD idMagicType, DWORD dwLevel, BOOL bMounted, BOOL bFlying) {
    if (!m_pRole) return;
    // The record is kept even when a test below fails.
    m_pMagic = g_objMagicData.FindMagicType(idMagicType, dwLevel);
    const MagicTypeRecord* pMagic = m_pMagic;
    // A magic with no cycle time or no delay has no show.
    if (!pMagic || pMagic->dwIntoneCycTime == 0 || pMagic->dwDelay == 0) return;
    if (bMounted) {
        if (!pMagic->dwMountIntoneAction[0] || !pMagic->dwMountIntoneAction[1]) return;
    } else if (bFlying) {
        if (!pMagic->dwFlyIntoneAction[0] || !pMagic->dwFlyIntoneAction[1]) return;
        // Flying also needs the on-foot actions, although only the flying row is played.
        if (!pMagic->dwIntoneActionEx[0] || !pMagic->dwIntoneActionEx[1]) return;
    } else if (!pMagic->dwIntoneActionEx[0] || !pMagic->dwIntoneActionEx[1]) {
        return;
    }
    const DWORD* pActions = ModeActions(*pMagic, bMounted, bFlying);
    m_pRole->AddFlag(kIntoneFlag);
    m_pRole->PlayAction(static_cast<int>(pActions[0]), m_pRole->GetDir(), 0, 0);
    if (pMagic->szIntoneEffect[0]) m_pRole->ShowRoleEffect(pMagic->szIntoneEffect);
    if (pMagic->szIntoneSound[0]) {
        CMyPos posCell{0, 0};
        m_pRole->GetPos(posCell);
        // The sound object is reused if one is left; without a sound manager the show goes on
        // silently.
        if (!m_pSound)
            if (IRiVeruzManager* pManager = QuerySoundManagerInstance()) m_pSound = pManager->CreateSound();
        if (m_pSound)
            m_pSound->Play3D(pMagic->szIntoneSound, static_cast<float>(posCell.x), static_cast<float>(posCell.y), 0.0f,
                             kIntoneSoundRange, static_cast<int>(pMagic->dwIntoneSoundLoop), kIntoneSoundVolume, -1.0,
                             -1.0, 1);
    }
    if (m_pRole->IsHeroOrOwnPet()) {
        CMyData data;
        // Index 0 carries the name and 1 the delay; End uses index 2 for its reason.
        PutIndexed(data, 0, pMagic->szName);
        PutIndexed(data, 1, static_cast<int>(pMagic->dwDelay));
        PostCmdData(4042, data);
    }
}

void CIntoneShow::OnActionEnd(int /*nKind*/, int idAction, BOOL bMounted, BOOL bFlying) {
    if (!m_pRole || !m_pRole->TestFlag(kIntoneFlag) || !m_pMagic) return;
    const DWORD* pActions = ModeActions(*m_pMagic, bMounted, bFlying);
    const DWORD dwAction = static_cast<DWORD>(idAction);
    // Tested from the last stage back, so if two stages share an action id the later one wins. The
    // record stays set after the end action, which lets End still post 4043.
    if (dwAction == pActions[2]) {
        Stop();
        m_pRole->DelFlag(kIntoneFlag);
    } else if (dwAction == pActions[1]) {
        m_pRole->FlushCommands();
        m_pRole->PlayAction(static_cast<int>(pActions[2]), m_pRole->GetDir(), 0, 0);
        m_pRole->ProcessCommand();
        m_pRole->FlushCommands();
    } else if (dwAction == pActions[0]) {
        m_pRole->FlushCommands();
        CommandInfo cmd = MakeCommand(_COMMAND_INTONE);
        cmd.nData = static_cast<int>(pActions[1]);
        cmd.nParam = 1;  // repeats until the next command
        cmd.nDuration = static_cast<int>(m_pMagic->dwIntoneCycTime);
        m_pRole->SetCommand(&cmd, 0);
    }
}

void CIntoneShow::End(int nReason) {
    if (!m_pRole || !m_pMagic) return;
    m_pRole->DelFlag(kIntoneFlag);
    m_pRole->SyncPos(FALSE);
    // Must come before the record is cleared, because Stop reads the effect's name from it.
    Stop();
    m_pMagic = nullptr;
    if (m_pRole->IsHeroOrOwnPet()) {
        CMyData data;
        PutIndexed(data, 2, nReason);
        PostCmdData(4043, data);
    }
}

// May be called repeatedly, as the sound pointer is null after the first call. The role needs no
// test: a record is set only when there is a role.
void CIntoneShow::Stop() {
    if (m_pSound) {
        m_pSound->Stop();
        try {
            // An exception here is swallowed so that the pointer is still cleared and the effect
            // still removed.
            m_pSound->Release();
        } catch (...) {
        }
        m_pSound = nullptr;
    }
    if (m_pMagic && m_pMagic->szIntoneEffect[0]) m_pRole->DelRoleEffect(m_pMagic->szIntoneEffect);
}

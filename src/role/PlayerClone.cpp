// Client-side copies of a player: clones made by skills and the copies that
// skill tracks and preview roles take of a role.
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

// Builds a clone in a fixed order: id from the clone pool, entry into the source's player set at
// the source's cell, copy of the state, then the marks of a clone. Returns null if the source is
// in no set or the set refuses the clone.
CPlayer* MakeClone(CPlayer* pSource, BYTE ucAlpha, BOOL bWithMount) {
    CGamePlayerSet* pSet = pSource->GetPlayerSet();
    if (!pSet)
        return nullptr;
    CPlayer* pClone = new CPlayer;
    if (!pClone)
        return nullptr;
    pClone->SetID(CPlayer::NextCloneId());
    if (!pSet->AddPlayer(pClone, pSource->m_Info.posCell.x, pSource->m_Info.posCell.y)) {
        // The clone was not taken into the set, so the reference held here is given up. Its pool
        // id stays used.
        pClone->Release();
        return nullptr;
    }
    if (bWithMount)
        pClone->CopyFrom(pSource);
    else
        pClone->CopyFrom2(pSource);
    // Has to follow the copy, which brings over the source's whole colour. Only the top byte
    // changes: alpha 128 on 0xFFFFFFFF gives 0x80FFFFFF.
    pClone->SetARGB((pClone->GetARGB() & 0x00ffffffu) | (static_cast<DWORD>(ucAlpha) << 24));
    pClone->AddFlag(14);
    pClone->SetCreatorId(pSource->GetRoleId());
    return pClone;
}

}  // namespace

CPlayer* CPlayer::CreateClone(BYTE ucAlpha) { return MakeClone(this, ucAlpha, TRUE); }

CPlayer* CPlayer::CreateClone2(BYTE ucAlpha) { return MakeClone(this, ucAlpha, FALSE); }

void CPlayer::CopyFrom(CPlayer* pRole) { CopyFromWith(pRole, TRUE); }

void CPlayer::CopyFrom2(CPlayer* pRole) { CopyFromWith(pRole, FALSE); }

// Copying from null or from itself does nothing. The view is created from the source's look before
// the appearance, placement and action are carried over, and the two public variants differ only
// in whether part 7 is copied.
void CPlayer::CopyFromWith(CPlayer* pRole, BOOL bWithMount) {
    if (!pRole || pRole == this)
        return;
    m_Info.nRoleKind = pRole->m_Info.nRoleKind;
    CreateRoleView(pRole->m_Info.usLook, pRole->m_Info.nViewKind);
    SetName(pRole->GetName());
    SetGarmentType(pRole->m_Info.usGarmentType, FALSE);
    SetProfession(pRole->GetProfession());
    if (bWithMount)
        CopyAppearance(pRole);
    else
        CopyAppearance2(pRole);
    CopyPlacement(pRole);
    CopyAction(pRole);
    // The body takes the action once and is drawn aside to be ready.
    if (m_pIRoleView) {
        m_pIRoleView->SetAction(m_Info.nAction, 0, 0, 0, 0, 0, 0);
        m_pIRoleView->Draw(0, 0);
    }
}

// The names cross here: SetMount receives idGarment, while idMount goes to SetViewPart7 in
// CopyAppearance.
void CPlayer::CopyAppearance2(CPlayer* pRole) {
    SetLWeapon(pRole->m_Info.idLWeapon);
    SetRWeapon(pRole->m_Info.idRWeapon);
    SetFace(pRole->m_Info.usFace);
    SetHair(pRole->m_Info.usHair);
    SetMount(pRole->m_Info.idGarment);
    CStatusSet set{};
    pRole->GetStatusSet(set);
    SetStatus(set.dwData[0], set.dwData[1], set.dwData[2], set.dwData[3]);
    SetARGB(pRole->GetARGB());
}

void CPlayer::CopyAppearance(CPlayer* pRole) {
    CopyAppearance2(pRole);
    SetViewPart7(pRole->m_Info.idMount);
}

// The world and screen positions are written after SetPos, so the source's exact values stand and
// not just its cell.
void CPlayer::CopyPlacement(CPlayer* pRole) {
    SetPos(pRole->m_Info.posCell.x, pRole->m_Info.posCell.y);
    m_Info.posWorld = pRole->m_Info.posWorld;
    m_Info.posScreen = pRole->m_Info.posScreen;
    SetDir(pRole->m_Info.nDir);
    SetHoverHeight(pRole->GetHoverHeight());
}

// The frame fields and the start time follow SetCommand, so the copy goes on from the source's
// present frame instead of beginning the action anew. SetCommand works on a local copy, leaving
// the source's command alone.
void CPlayer::CopyAction(CPlayer* pRole) {
    CommandInfo cmd = pRole->m_Info.cmdProc;
    SetCommand(&cmd, 0);
    m_Info.nAction = pRole->m_Info.nAction;
    m_Info.nFrameIndex = pRole->m_Info.nFrameIndex;
    m_Info.nFrameAmount = pRole->m_Info.nFrameAmount;
    m_Info.dwActionStart = pRole->m_Info.dwActionStart;
}

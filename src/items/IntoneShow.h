// A role's intonation of a magic: the start action, the looping action and
// the end action, with the magic's role effect and positional sound. For the
// hero and its own creatures it also drives the casting bar (4042, 4043).
#pragma once

#include "platform/core/Types.h"

class CRole;
class ISoundObj;
struct MagicTypeRecord;

class CIntoneShow {
public:
    explicit CIntoneShow(CRole* pRole = nullptr) : m_pRole(pRole) {}
    virtual ~CIntoneShow();
    CIntoneShow(const CIntoneShow&) = delete;
    CIntoneShow& operator=(const CIntoneShow&) = delete;

    // Mounted goes before flying, flying before on foot; the mode chosen at
    // the start is passed again to every later call.
    void Start(DWORD idMagicType, DWORD dwLevel, BOOL bMounted, BOOL bFlying);
    // One of the owner's actions finished: the first gives way to the loop,
    // the loop to the end action, the end action stops the show.
    void OnActionEnd(int nKind, int idAction, BOOL bMounted, BOOL bFlying);
    void End(int nReason);
    // Stops the sound and removes the role effect.
    void Stop();

    const MagicTypeRecord* GetMagic() const { return m_pMagic; }
    BOOL IsRunning() const { return m_pMagic != nullptr; }
    ISoundObj* GetSound() const { return m_pSound; }

private:
    static const DWORD* ModeActions(const MagicTypeRecord& magic, BOOL bMounted, BOOL bFlying);

    const MagicTypeRecord* m_pMagic = nullptr;
    CRole* m_pRole = nullptr;
    ISoundObj* m_pSound = nullptr;
};

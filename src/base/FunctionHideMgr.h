// The switches with which the client hides parts of the scene (other players,
// roles that are not players, everything but the hero, a display mask from
// scripts), the indicator effect shown while other players are hidden
// automatically, and the automatic hiding of other players in crowds.
#pragma once

#include "platform/core/Types.h"
#include "role/GameEffectSet.h"

class CFunctionHideMgr {
public:
    CFunctionHideMgr();
    CFunctionHideMgr(const CFunctionHideMgr&) = delete;
    CFunctionHideMgr& operator=(const CFunctionHideMgr&) = delete;

    // The hide-others word; a moving hero clears it and the switch.
    virtual int IsHideOthers();
    virtual void SetHideOthers(int bHide);
    virtual void SetHideOthersSwitch(int bOn);
    virtual int GetHideOthersSwitch();
    // Back to the start-up state; the players-only, hide-all and
    // hide-non-players words keep their values.
    virtual void Reset();
    virtual int GetPlayersOnly();
    virtual BOOL SetPlayersOnly(int bOn);
    virtual void SetHideAll(int bOn);
    virtual int GetHideAll();
    virtual void SetDisplayMask(unsigned nMask);
    // TRUE when all of nBits are set in the display mask.
    virtual BOOL TestDisplayMask(unsigned nBits);
    // Switching automatic hiding off also tells the server (action 219).
    virtual void SetAutoHide(unsigned char byAllow);
    virtual unsigned char GetAutoHide();
    // TRUE when any of nBits is set in the server mask.
    virtual BOOL TestServerMask(unsigned nBits);
    // Bit 2 of the server mask is the player's refusal of automatic hiding.
    virtual void SetServerMask(unsigned nMask);
    // Hides other players once the hero has stood a minute in a crowd.
    virtual void Process();
    // Draws the indicator.
    virtual void Show();
    virtual int GetEffectState();
    virtual void SetEffectState(int nState);
    // The two hidden-function words the main window's modes 4 and 43 leave.
    virtual void SetStateWord(int nValue) { m_nStateWord = nValue; }
    virtual int GetStateWord() { return m_nStateWord; }
    virtual void SetModeWord(int nValue) { m_nModeWord = nValue; }
    virtual int GetModeWord() { return m_nModeWord; }
    // The switch word the syndicate window sets back to 1 when it closes.
    virtual void SetSwitch(int nSwitch) { m_nSwitch = nSwitch; }
    virtual int GetSwitch() { return m_nSwitch; }
    // Which players a script hides (0 to 2, or 4).
    void SetHidePlayerMode(int nMode) { m_nHidePlayerMode = nMode; }
    int GetHidePlayerMode() const { return m_nHidePlayerMode; }
    virtual void SetHideNonPlayers(int bOn);
    virtual int GetHideNonPlayers();
    // TRUE when more than 9 roles of the current player set are other players.
    virtual BOOL IsCrowded();

    // Where the indicator is placed on screen, and its effects.
    int GetIndicatorX() const { return m_nIndicatorX; }
    int GetIndicatorY() const { return m_nIndicatorY; }
    CGameEffectSet& GetIndicatorEffects() { return m_objEffects; }

private:
    enum { EFFECT_NONE = 0, EFFECT_DISPLAY = 1, EFFECT_HIDE = 2 };

    void ReadIndicatorPos();

    int m_bHideOthers;
    int m_bHideOthersSwitch;
    int m_bPlayersOnly;
    int m_bHideAll;
    int m_nRestX;
    int m_nRestY;
    DWORD m_dwRestTime;
    unsigned char m_ucAutoHide;
    int m_nEffectState;
    CGameEffectSet m_objEffects;
    int m_nIndicatorX;
    int m_nIndicatorY;
    unsigned m_nServerMask;
    unsigned m_nDisplayMask;
    int m_bHideNonPlayers;
    int m_nStateWord = 0;
    int m_nModeWord = 0;
    int m_nHidePlayerMode = 0;
    int m_nSwitch = 0;
};

// The one manager, constructed on first use.
CFunctionHideMgr* GetFunctionHideMgr();

// The pending request of the hide-all switch; the second command message's
// row 1803 clears it with the switch.
extern int g_nHideAllRequest;

// The preview role a window shows in a frame of its own: a player object
// outside every map with the appearance of a real role, one action on a
// clock of its own, drawn with its own scale, direction and transparency.
#pragma once

#include "role/Player.h"

class CItem;

constexpr int ITEMPOSITION_HELMET = 1;
constexpr int ITEMPOSITION_LFINGERRING = 15;
constexpr int ITEMPOSITION_HS_HELMET = 20;
constexpr int ITEMPOSITION_HS_LFINGERRING = 34;
constexpr int _MAX_DUMMY_EQUIPMENT = 34;

class CDummy {
public:
    CDummy();
    virtual ~CDummy();
    CDummy(const CDummy&) = delete;
    CDummy& operator=(const CDummy&) = delete;

    // Copies a role's appearance (0: the hero); FALSE when no source fits.
    BOOL CopyPlayer(OBJID id, BOOL bNoQuery, int nHair, int nFace);
    // The appearance of a creature type from "ini/3DSimpleRole.ini".
    BOOL LoadSimpleRole(DWORD idType);
    void SetAppearance(int nLookCode, int nHair, DWORD idGarment, DWORD idRWeapon, DWORD idLWeapon);
    void SetSimpleLook(int nLook, int nHair);
    void SetAction(int nAction, int nDir);
    void SetDir(int nDir);
    void StartAnimation() { m_bAnimate = TRUE; }
    void StopAnimation() { m_bAnimate = FALSE; }
    BOOL IsAnimating() const { return m_bAnimate; }
    BOOL IsActionEnded() const { return m_bActionEnded; }
    void SetAlpha(int nAlpha) { m_ucAlpha = static_cast<BYTE>(nAlpha > 255 ? 255 : (nAlpha < 0 ? 0 : nAlpha)); }
    BYTE GetAlpha() const { return m_ucAlpha; }
    void SetFrameHold(BOOL bHold, DWORD idTexture, int nFrame) {
        m_bHold = bHold;
        m_idHoldTexture = idTexture;
        m_nHoldFrame = nFrame;
    }
    void Process();
    void Show(int x, int y, int nScale, int nViewValue, int nAngle, BOOL bNoLoop);
    // Positions 1..15 and 20..34 keep their item; others are accepted and dropped.
    BOOL SetEquipment(int nPosition, CItem* pItem);
    // Positions 1 to 15 and 20 to 34: the ones the figure keeps.
    static bool KeepsPosition(int nPosition);
    CItem* GetEquipment(int nPosition);
    void ReleaseEquipment();
    // The name of the player whose small account the preview shows (31 bytes at most).
    void SetOwnerName(const char* pszName);
    const char* GetOwnerName() const { return m_szOwnerName; }
    void SetSpiritSwitch(BYTE uc) { m_ucSpirit = uc; }
    // The hero's look of a form (1: the spirit form, with the spirit's alpha).
    void ShowHeroForm(int nForm);
    void SetMountLook(int nValue);
    void SetViewMount(int nValue);
    // The ride-type word of the preview's role (the mount it sits on), its view refreshed.
    void SetRideType(WORD usType) { SetMountLook(usType); }
    // The look of the role view's ride part.
    void SetRideLook(DWORD idLook) { SetViewMount(static_cast<int>(idLook)); }
    // The spirit effect of the form; without add (or another form) the body
    // effects are only reset.
    void ShowSpiritEffect(int nForm, BOOL bAdd);
    void ResetBodyEffects();
    void SetHair(int nHair) { m_objBody.SetHair(nHair); }
    void SetCoat(DWORD idCoat) { m_objBody.SetMount(idCoat); }
    // Look = code mod 10,000, face = code / 10,000 mod 1,000, then the garment again.
    void SetLookCode(int nLookCode, int nHair);
    void SetBodyName(const char* pszName) {
        if (pszName)
            m_objBody.SetName(pszName);
    }

    int GetAction() const { return m_nAction; }
    int GetFrame() const { return m_nFrame; }
    OBJID GetCopiedId() const { return m_idCopied; }
    const char* GetName() const { return m_szName; }
    int GetSizePercent() const { return m_nSize; }
    CPlayer& GetBody() { return m_objBody; }

private:
    int m_nAction;
    int m_nDir = 7;
    int m_nFrame = 0;
    int m_nFrameAmount = 0;
    BOOL m_bAnimate = TRUE;
    DWORD m_dwLastFrame = 0;
    CPlayer m_objBody;
    OBJID m_idCopied = 0;
    CItem* m_pEquipment[_MAX_DUMMY_EQUIPMENT] = {};
    char m_szName[16] = {};
    BYTE m_ucAlpha = 255;
    BOOL m_bActionEnded = FALSE;
    BYTE m_ucSpirit = 0;
    DWORD m_idSavedGarment = 0;
    char m_szOwnerName[32] = {};
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    int m_nSize = 100;
    BOOL m_bSimpleRole = FALSE;
    BOOL m_bHold = FALSE;
    DWORD m_idHoldTexture = 0;
    int m_nHoldFrame = 0;
};

// The XP skill and revive bar (dialog 189) at the lower right of the game
// screen, fourteen picture slots used one way at a time: the hero's XP skills
// while the XP is full (mode 1, shrinking to the chosen skill), the revive
// pictures of a dead hero (with a plain revive asked after 50 s), the revive
// protection picture (mode 2) and the booth picture (mode 3).
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"

class CMagic;

class CDlgXpBar : public CKvDialog {
public:
    enum { IDD = 189, SLOTS = 14, IDC_FIRST_SLOT = 1186, TIMER_REVIVE = 1000, REVIVE_WAIT = 50000 };
    enum { MODE_NONE = 0, MODE_XP = 1, MODE_PROTECTION = 2, MODE_BOOTH = 3 };
    explicit CDlgXpBar(CJxBaseWindow* pParent = nullptr);

    // Mode 1 with the XP lists of a kind: 0 the XP list, 1 the second list,
    // 2 and 3 the second list before the XP list.
    void ShowXpSkills(int nListKind);
    // The bar shrinks to the chosen XP skill (two pictures when it flies).
    void SelectXpSkill(DWORD idMagicType);
    void ShowRevive(int bOn);
    void SetBoothMode(int bOn);
    void ResetModes();
    void EnterReliveEgis();
    void LeaveReliveEgis();
    void SetTeamEffect(int bOn);
    void ApplyGuideOffset();
    // Back to the bar's place above the lower edge (with the guide's
    // offset), keeping its left edge and size.
    void Relayout();
    BOOL IsHovered();
    int GetYOffset();
    void ClearImages();
    void UpdateUsable();
    // 3 once four fifths of the XP period are gone, else 0.
    int GetPeriodState() const;
    BOOL IsXpUsable(const CMagic& magic) const;

    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Command 78's current XP skill: the bar shrinks to it; its drop resets
    // the picture record.
    void SetCurrentSkill(DWORD idType) {
        m_idCurrent = m_idPicture = idType;
        SelectXpSkill(idType);
    }
    DWORD GetCurrentSkill() const { return m_idCurrent; }
    void ResetPicture() { m_idPicture = 0; }
    DWORD m_idCurrent = 0;
    DWORD m_idPicture = 0;
    // The revive pictures are up (what the trade question waits for).
    BOOL IsPending() const { return m_bRevive; }
    BOOL IsBoothMode() const { return m_ucBooth != 0; }
    int GetMode() const { return m_ucMode; }
    DWORD GetSlotType(int nSlot) const { return nSlot >= 0 && nSlot < SLOTS ? m_idSlotType[nSlot] : 0; }
    BOOL IsSlotUsable(int nSlot) const { return nSlot >= 0 && nSlot < SLOTS ? m_bUsable[nSlot] : FALSE; }
    CKvImage& Slot(int nSlot) { return m_imgSlot[nSlot % SLOTS]; }
    // The global lock of the bar's placement.
    static BOOL IsLocked() { return s_bLocked; }
    static void SetLocked(BOOL bLocked) { s_bLocked = bLocked; }

    BYTE m_ucMode = MODE_NONE;
    BYTE m_ucSavedMode = MODE_NONE;
    BOOL m_bRevive = FALSE;
    int m_nReviveKind = 0;
    BYTE m_ucBooth = 0;
    BOOL m_bFlight = FALSE;
    BYTE m_ucListKind = 0;
    DWORD m_dwListKindArg = 0;
    BYTE m_ucXpListShown = 0;
    BYTE m_ucSecondListShown = 0;
    BOOL m_bUsable[SLOTS] = {};
    DWORD m_idSlotType[SLOTS] = {};
    BYTE m_ucSelected = 0;
    DWORD m_idSelected = 0;
    DWORD m_dwXpShownTime = 0;
    BOOL m_bXpActive = FALSE;
    BYTE m_ucTeam = 0;
    BYTE m_ucPulse = 0;
    CGameEffectSet m_objEffect;
    BYTE m_ucFirstFrame = 1;
    DWORD m_dwBoothTipStart = 0;
    RECT m_rcSaved{0, 0, 0, 0};
    UINT_PTR m_idReviveTimer = 0;
    int m_nGuideOffset = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    // The magic slot i shows for the stored list kind; null when none.
    CMagic* ListMagic(int nSlot) const;
    int ListCount() const;
    BOOL IsLeftOut(const CMagic* pMagic) const;
    BOOL IsVipCase() const;
    void OnBtnSlot0();
    void OnBtnSlot1();
    void OnBtnSlot2();
    // The revive press test: the hero may revive and stands still.
    BOOL CanPressRevive() const;
    void UseXpSlot(int nSlot);
    void UpdateIconEffects();
    void ShowTips();
    void DropSelection();
    void MoveBar(int x, int nWidth, int nHeight);
    void SetPicture(int nSlot, const char* pszTitle);

    CKvImage m_imgSlot[SLOTS];
    static inline BOOL s_bLocked = FALSE;
};

CDlgXpBar& GetDlgXpBar();

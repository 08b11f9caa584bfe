// The deputy slots of the rebirth window (dialog 812): four creatures side
// by side as turning figures over a base, the score the deputies add and the
// free places. A carried creature is dropped on a slot, a double click
// empties it; every change goes through the rebirth window.
#pragma once

#include "gui/KvAniImage.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/PetTip.h"
#include "gui/TipBox.h"
#include "platform/core/Types.h"
#include "role/Dummy.h"
#include "ui/creatures/OnceEffects.h"

class CDlgRebornDeputySlot : public CKvDialog {
public:
    enum {
        IDD = 812,
        SLOTS = 4,
        IDC_BASE = 4991,
        IDC_GAIN = 4992,
        IDC_FREE = 4993,
        // The first slot's star mark and its caption, the stars the main's
        // rule asks for while no slot is filled, and a fixed caption.
        IDC_CAPTION = 5001,
        IDC_RULE_STARS = 5002,
        IDC_FIRST_CAPTION = 5003,
        IDC_FIRST_STARS = 5004,
    };
    static constexpr int kFigureIds[SLOTS] = {4990, 4994, 4995, 4996};
    static constexpr int kRingIds[SLOTS] = {4997, 4998, 4999, 5000};

    CDlgRebornDeputySlot() : CKvDialog(IDD) {}

    void SetDeputy(int nIndex, DWORD idItem);
    DWORD GetDeputyId(int nIndex) const;
    DWORD GetDeputyCount() const;
    // The slot the next deputy goes to, -1 when none may.
    int FindFreeSlot() const;
    void SetLogic(int nState);
    int GetLogic() const { return m_nLogic; }
    // 0 hides the gain and free-place pictures, 5 shows them.
    void ShowInner(int nShow);
    void Refresh();
    void PlayTransformEffect(BOOL bStarRise);
    BOOL IsEffectPlaying() const;
    void OnPress();
    void OnDoubleClick();
    void UpdateHover();

    BOOL Show() override;

    CKvImage& Base() { return m_imgBase; }
    CKvAniImage& Gain() { return m_aniGain; }
    CKvAniImage& Free() { return m_aniFree; }
    CKvAniImage& RuleStars() { return m_aniRuleStars; }
    CKvAniImage& FirstStars() { return m_aniFirstStars; }
    CKvImage& FirstCaption() { return m_imgFirstCaption; }
    CKvImage& FigureCtrl(int n) { return m_slot[n].imgFigure; }
    CKvImage& Ring(int n) { return m_slot[n].imgRing; }
    DWORD GetFigureLook(int n) const { return m_slot[n].idLook; }
    CTipBox& HoverTip() { return m_objTip; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowFlyTip() override;

private:
    struct DeputySlot {
        DWORD idItem = 0;
        DWORD idLook = 0;
        CDummy objFigure;
        CKvImage imgFigure, imgRing;
    };
    void UpdateSlot(int nIndex);
    void UpdateGain();
    void UpdateFreeCount();
    void UpdateStarMarks();
    void DropOnSlot(int nIndex);
    void RemoveDeputy(int nIndex);
    int MaxDeputies() const;

    DeputySlot m_slot[SLOTS];
    int m_nLogic = 0;
    CKvImage m_imgBase;
    CKvAniImage m_aniGain, m_aniFree, m_aniRuleStars, m_aniFirstStars;
    CKvImage m_imgCaption, m_imgFirstCaption;
    COnceEffects m_objEffects;
    CTipBox m_objTip;
    CPetTip m_objPetTip;
};

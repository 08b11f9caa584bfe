// The main-creature slot of the rebirth window (dialog 811): the main
// creature as a turning figure on a base with its stars and score and a
// speech bubble; a carried creature of the rebirth cards or list is dropped
// on the figure, a double click clears it, and the base plays the transform
// effects.
#pragma once

#include "gui/KvAniImage.h"
#include "gui/KvButton.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "gui/KvDialog.h"
#include "gui/PetTip.h"
#include "gui/TipBox.h"
#include "platform/core/Types.h"
#include "role/Dummy.h"
#include "role/SpeechBubble.h"
#include "ui/creatures/OnceEffects.h"

class CDlgRebornMainSlot : public CKvDialog {
public:
    enum {
        IDD = 811,
        IDC_FIGURE = 4986,
        IDC_STAR = 4987,
        IDC_SCORE = 4988,
        IDC_BASE = 4989,
        IDC_RING = 4990,
        IDC_FRAME = 4991,
        IDC_FRAME2 = 4992,
        IDC_TIMES = 5074,
        TIMER_IDLE = 6666,
        CMD_CLEAR = 332666,
    };
    CDlgRebornMainSlot() : CKvDialog(IDD) {}

    void SetMain(DWORD idItem);
    DWORD GetMainId() const { return m_idMain; }
    void Refresh();
    void StartIdle();
    void StopIdle();
    void PlayTransformEffect(BOOL bStarRise);
    BOOL IsEffectPlaying() const;
    void StopEffect();
    void UpdateHoverRing();
    // Presses and double clicks passed on by the windows over the slot.
    void OnPress();
    void OnDoubleClick();

    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;

    CKvAniImage& StarPicture() { return m_aniStar; }
    CKvAniImage& ScorePicture() { return m_aniScore; }
    CKvImage& Base() { return m_imgBase; }
    CKvButton& Figure() { return m_btnFigure; }
    CKvImage& Ring() { return m_imgRing; }
    CTipBox& HoverTip() { return m_objTip; }
    CPetTip& PetTip() { return m_objPetTip; }
    // What the figure shows: the look loaded last (0 none yet).
    DWORD GetFigureLook() const { return m_idLook; }
    const char* GetBubbleText() const { return m_objBubble.GetText(); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void ShowFlyTip() override;

private:
    void OnBtnMain();

    DWORD m_idMain = 0;
    DWORD m_idLook = 0;
    CDummy m_objFigure;
    CSpeechBubble m_objBubble;
    CKvButton m_btnFigure;
    CKvAniImage m_aniStar, m_aniScore;
    CKvImage m_imgBase, m_imgRing, m_imgFrame, m_imgFrame2;
    CKvStatic m_staTimes;
    COnceEffects m_objEffects;
    CTipBox m_objTip;
    CPetTip m_objPetTip;
};

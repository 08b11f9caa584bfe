// The nascent soul's looks (dialog 725): the forms and hairs the client data
// offer for the hero's profession and kind are stepped through with arrow
// buttons, a turning figure shows the choice, and OK sends it to the server.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "role/Dummy.h"
#include "role/GameEffectSet.h"

class CDlgSoulFormPreview : public CKvDialog {
public:
    enum {
        IDD = 725,
        IDC_TITLE = 1457,
        IDC_FIGURE = 3479,
        IDC_CAPTION = 3471,
        IDC_FORM_TEXT = 3470,
        IDC_FORM_PREV = 3468,
        IDC_FORM_NEXT = 3469,
        IDC_HAIR_TEXT = 3467,
        IDC_HAIR_PREV = 3465,
        IDC_HAIR_NEXT = 3466,
        IDC_TURN_LEFT = 3472,
        IDC_TURN_RIGHT = 3473,
        IDC_OK = 2234,
        IDC_CLOSE = 1258,
        IDC_HELP = 1113,
        IDC_UNUSED_OK = 1,
    };

    explicit CDlgSoulFormPreview(CJxBaseWindow* pParent = nullptr);

    using CKvDialog::Init;
    // Loads the choices for the hero; without any the dialog says so and hides.
    void Init();
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnBtnOk();

    DWORD GetForm() const { return m_nForm; }
    DWORD GetHair() const { return m_nHair; }
    float GetAngle() const { return m_fAngle; }

    CKvStatic m_staTitle, m_staFigure, m_staCaption, m_staForm, m_staHair;
    CKvButton m_btnFormPrev, m_btnFormNext, m_btnHairPrev, m_btnHairNext, m_btnTurnLeft, m_btnTurnRight;
    CKvButton m_btnOk, m_btnClose, m_btnHelp, m_btnUnusedOk;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    // One step through a list (+1 or -1, wrapping); the figure follows.
    void Step(std::vector<DWORD>& vecList, int& nIndex, DWORD& nValue, CKvStatic& staText, int nStep);
    void TurnFigure();

    std::vector<DWORD> m_vecForm;
    std::vector<DWORD> m_vecHair;
    int m_nFormIndex = 1;
    int m_nHairIndex = 1;
    DWORD m_nForm = 0;
    DWORD m_nHair = 0;
    CGameEffectSet m_effects;
    CDummy m_dummy;
    float m_fAngle = 0.0F;
    DWORD m_dwLastTick = 0;
};

CDlgSoulFormPreview& GetDlgSoulFormPreview();

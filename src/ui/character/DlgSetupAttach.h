// The fusion-order page of the system menu (dialog 441): whether the order
// in which the hero's bestions join is kept by the hero itself (automatic)
// or set by hand. The character's choice lives in its settings file, the
// program-wide default in "ini/Gamesetup.ini".
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgSetupAttach : public CKvDialog {
public:
    enum { IDD = 441, IDC_AUTO = 2271, IDC_MANUAL = 2272 };
    enum { MODE_MANUAL = 0, MODE_AUTO = 1 };

    explicit CDlgSetupAttach(CJxBaseWindow* pParent = nullptr);

    // Checks the mode, stores it for the character, sets the hero's flag
    // and says so in the chat; the automatic mode also has the bestion bar
    // regrouped.
    void SetMode(int nMode);
    // The program-wide default, without writing or speaking.
    void LoadMode();
    BOOL IsAutoMode() const { return m_chkAuto.GetCheckValue() != 0; }

    CKvCheck m_chkAuto, m_chkManual;
    enum { STATIC_COUNT = 5 };
    CKvStatic m_staText[STATIC_COUNT];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ShowMode(BOOL bAuto);
};

// The hot-key page of the system menu (dialog 304): the game's keyboard
// actions six rows at a time with the key bound to each. A selected row
// takes the next allowed key pressed (with CTRL or ALT held) as its new
// combination; SET binds the edited rows, RESET restores the defaults. The
// bindings live in the hot-key table, which writes them to the character's
// settings file; the page edits the first 20 of them.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvList.h"
#include "gui/KvProgress.h"

class CDlgSetupHotkey : public CKvDialog {
public:
    enum {
        IDD = 304,
        IDC_LIST = 1593,
        IDC_FIRST_EDIT = 5499,
        IDC_UP = 1477,
        IDC_DOWN = 1478,
        IDC_SLIDER = 2023,
        IDC_SET = 1591,
        IDC_RESET = 1592,
    };
    enum { ROWS = 6, EDITED = 20, TEXT_SIZE = 128 };

    explicit CDlgSetupHotkey(CJxBaseWindow* pParent = nullptr);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A key pressed while the page can take it (the keyboard hook): the
    // combination of the selected row.
    using CKvDialog::OnKeyDown;
    void OnKeyDown(int vk);
    // The key bound to a hot-key function, empty when none.
    std::string GetKeyText(int nCommand) const;

    int GetFirst() const { return m_nFirst; }
    int GetSelected() const { return m_nSelected; }
    // The key text being edited for a binding (empty past the edited ones).
    const char* GetEditedText(int nBinding) const {
        return nBinding >= 0 && nBinding < EDITED ? m_szText[nBinding] : "";
    }
    // Selects a visible row (0 to 5) as clicking its key would.
    void SelectRow(int nRow);

    CKvList m_lstName;
    CKvEdit m_edtKey[ROWS];
    CKvButton m_btnUp, m_btnDown, m_btnSet, m_btnReset;
    CKvSlider m_sldScroll;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    int Count() const;
    void LoadTexts();
    void FillRows();
    void SaveEdits();
    void DisableEdits();
    void ScrollTo(int nFirst);
    void OnSet();
    void OnReset();
    void OnListNotice(WPARAM wParam, LPARAM lParam);
    void OnClickAt(POINT pt);

    int m_nCount = 0;
    int m_nFirst = 0;
    int m_nSelected = -1;
    char m_szText[EDITED][TEXT_SIZE] = {};
    char m_szLoaded[EDITED][TEXT_SIZE] = {};
};

CDlgSetupHotkey& GetDlgSetupHotkey();

// The key text of the first hot-key binding of a command code into the
// buffer; empty when no binding has that code.
void GetHotKeyTextForCommand(int nCommand, char* pszKey, int nKeySize);

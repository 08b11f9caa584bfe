// The hero's title window (dialog 737): the title the hero wears, the list
// of titles it owns, the description of the one clicked, and the buttons
// that ask the server to wear the clicked title or to show none. The titles
// live in the hero's title list and the title table; the server's answer
// changes the list, and the window is refreshed then.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgTitle : public CKvDialog {
public:
    enum { IDD = 737 };
    enum {
        IDC_CAPTION = 1861, IDC_HELP = 1926, IDC_CLOSE = 1221, IDC_CURRENT_LABEL = 3484, IDC_CURRENT = 3487,
        IDC_OWNED_LABEL = 3488, IDC_LIST = 3490, IDC_SLIDER = 3491, IDC_UP = 3264, IDC_DOWN = 3266,
        IDC_DESCRIPTION = 3489, IDC_CHANGE = 3485, IDC_HIDE = 3486,
    };
    enum { SLIDER_MAX = 100 };

    CDlgTitle() : CKvDialog(IDD) {}

    // The owned titles listed again and the worn one; the clicked title stays.
    void Refresh();
    void OnBtnUp() { Scroll(-1); }
    void OnBtnDown() { Scroll(1); }

    DWORD GetSelType() const { return m_nSelType; }
    DWORD GetSelLevel() const { return m_nSelLevel; }
    CKvList& List() { return m_lstTitle; }
    CKvSlider& Slider() { return m_sldTitle; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnRowClicked(int nRow);
    void OnBtnChange();
    void OnBtnHide();
    // A page of the list up (-1) or down (1) on the slider.
    void Scroll(int nDirection);

    DWORD m_nSelType = 0;
    DWORD m_nSelLevel = 0;
    CKvList m_lstTitle;
    CKvSlider m_sldTitle;
    CKvStatic m_staCaption, m_staCurrentLabel, m_staCurrent, m_staOwnedLabel, m_staDescription;
    CKvButton m_btnHelp, m_btnClose, m_btnUp, m_btnDown, m_btnChange, m_btnHide;
};

CDlgTitle& GetDlgTitle();

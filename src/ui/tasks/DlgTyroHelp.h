// The beginner help window (dialog 459, a framework dialog): a text its owner
// sets, an OK button and a do-not-show-again box. OK with the box ticked
// keeps the choice in the character's "TyroHelp.ini" and the main window
// stops offering the help.
#pragma once

#include "gui/MyButton.h"
#include "gui/MyDialog.h"
#include "gui/MyRichStatic.h"

class CDlgTyroHelp : public CMyDialog {
public:
    enum { IDD = 459, IDC_OK = 1221, IDC_TEXT = 2299, IDC_NO_SHOW = 2298 };
    CDlgTyroHelp() : CMyDialog(IDD) {}

    void SetText(const char* pszText);
    // The box toggles itself on each press.
    BOOL IsNoShow() const { return m_chkNoShow.GetCheck() != 0; }
    void OnOk();
    // "Log/<server>/<hero>/TyroHelp.ini", each name cleaned to one folder.
    static std::string HelpFile();

    BOOL OnInitDialog() override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CMyButton m_btnOk;
    CMyCheck m_chkNoShow;
    CMyRichStatic m_staText;
};

// The monster guide note (dialog 457): its text and a close button.
class CDlgMonsterGuide : public CMyDialog {
public:
    enum { IDD = 457, IDC_TEXT = 2300, IDC_CLOSE = 2301 };
    CDlgMonsterGuide() : CMyDialog(IDD) {}

    // Where the window last moved to.
    POINT GetMovedTo() const { return m_ptMoved; }
    BOOL OnInitDialog() override;
    void ShowDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CMyButton m_btnClose;
    CMyRichStatic m_staText;
    POINT m_ptMoved{0, 0};
};

CDlgTyroHelp& GetDlgTyroHelp();
CDlgMonsterGuide& GetDlgMonsterGuide();

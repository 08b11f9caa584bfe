// The action panel of the emote selector (dialog 428): the role data's
// actions eight a page; a left click plays the action on the hero, a right
// click hands it to the main window (to put it on a quick bar), and pointing
// at one shows its name and chat code.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgActionPanel : public CKvDialog {
public:
    enum { IDD = 428, IDC_FIRST_ACTION = 1082, IDC_PREV = 1786, IDC_NEXT = 1787, IDC_PAGE = 1621, BUTTONS = 8 };
    CDlgActionPanel() : CKvDialog(IDD) {}

    void Refresh();
    // The action of the shown button under the cursor, or 0.
    DWORD GetActionUnderCursor() const;
    // The tip of an action beside a point: its name, chat code and two help
    // lines; answers the tip's width (0 for an action without a record).
    int ShowActionTip(DWORD idAction, int x, int y);
    // The tip of the button pointed at in this frame's drawing, drawn after
    // every window so that none lying over the panel covers it.
    void ShowPendingTip();
    // Where the last tip was laid out (its frame), for the hover tests.
    const RECT& GetTipRect() const { return m_rcTip; }
    int GetPage() const { return m_usPage; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnRButtonUp(UINT nFlags, POINT pt) override;

    CKvButton m_btnAction[BUTTONS];
    CKvButton m_btnPrev;
    CKvButton m_btnNext;
    CKvStatic m_staPage;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnPrevPage();
    void OnNextPage();
    void OnActionClick();
    // The shown button under the cursor, or -1.
    int ButtonUnderCursor() const;
    DWORD ActionAt(int nButton) const;

    WORD m_usPage = 0;
    // The buttons' faces from the layout, put back before a page sets its own.
    std::string m_strDefaultFace[BUTTONS];
    RECT m_rcTip{0, 0, 0, 0};
    int m_nTipButton = -1;
};

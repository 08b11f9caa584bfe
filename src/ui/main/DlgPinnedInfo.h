// The pinned information panel (dialog 1521): pages of five lines, either the
// help tips the server pinned for the hero under their title or the role
// data's game tips. Place links in the lines send the hero there.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvRichStatic.h"
#include "platform/core/Types.h"

class CDlgPinnedInfo : public CKvDialog {
public:
    enum {
        IDD = 1521,
        LINES = 5,
        IDC_TITLE = 5484,
        IDC_LINE_FIRST = 5485,
        IDC_BACK = 2235,
        IDC_TIPS = 2236,
        IDC_PREV = 3259,
        IDC_NEXT = 3260,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
    };
    enum { PAGE_PINNED = 1, PAGE_TIPS = 2 };
    CDlgPinnedInfo() : CKvDialog(IDD) {}

    // Fills the five lines with the current page of a kind; other kinds do nothing.
    void ShowPage(int nKind);
    // "[n]" marks become line breaks and the place tags ("[map", "[npc",
    // "[path") links; anything else stays as written.
    static void ConvertMarkup(std::string& strText);
    // Walks in this map or runs the route to another one, and hides the panel.
    void GoToLink(int idMap, int x, int y, std::string strName);

    BOOL IsShowingTips() const { return m_nTipsShown != 0; }
    int GetPinnedPage() const { return m_nPinnedPage; }
    int GetTipsPage() const { return m_nTipsPage; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvRichStatic m_staTitle;
    CKvRichStatic m_staLine[LINES];
    CKvButton m_btnBack;
    CKvButton m_btnTips;
    CKvButton m_btnPrev;
    CKvButton m_btnNext;
    CKvButton m_btnHelp;
    CKvButton m_btnClose;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnTips();
    void OnBack();
    void OnNext();
    void OnPrev();
    void ShowPinnedSide(bool bPinned);
    // The link of a line under the cursor, then of the title.
    void OnClick();

    int m_nTipsShown = 0;
    int m_nPinnedPage = 0;
    int m_nTipsPage = 0;
};

CDlgPinnedInfo& GetDlgPinnedInfo();

// The help-tips window (dialog 272): the hero's unread help entries page by
// page, or the playing tips chosen for the hero's situation, and a button
// that opens the game's help page. Entries read are marked when it closes.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

#include <string>
#include <vector>

class CDlgHelpTips : public CKvDialog {
public:
    enum {
        IDD = 272, IDC_TITLE = 1457, IDC_CLOSE = 1430, IDC_HELP = 1432, IDC_MORE = 1431, IDC_TIPS = 1434,
        IDC_PREV = 1435, IDC_NEXT = 1436, PAGE_LINES = 8, DRAWN_LINES = 9, TIPS_PER_PAGE = 9
    };
    CDlgHelpTips() : CKvDialog(IDD) {}

    BOOL IsTipsMode() const { return m_bTipsMode; }
    int GetFirst() const { return m_nFirst; }
    int GetReadUpTo() const { return m_nReadUpTo; }
    // The index of the first entry from the first one shown that no longer
    // fits, with its empty line, into the page's eight line positions.
    int GetPageEnd() const;
    // The lines drawn this frame, top to bottom ("" for an empty line).
    const std::vector<std::string>& GetDrawnLines() const { return m_vecDrawn; }

    CKvStatic m_staTitle;
    CKvButton m_btnClose, m_btnHelp, m_btnMore, m_btnTips, m_btnPrev, m_btnNext;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    void ShowDialog() override;
    BOOL OnCloseWindow(int nReason) override;

private:
    void OnClose();
    void OnTips();
    void OnPrev();
    void OnNext();
    void CollectLines();

    BOOL m_bTipsMode = 0;
    int m_nFirst = 0;
    int m_nReadUpTo = 0;
    std::vector<std::string> m_vecDrawn;
};

CDlgHelpTips& GetDlgHelpTips();

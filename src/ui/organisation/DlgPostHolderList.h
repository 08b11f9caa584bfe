// The holders of one corps post (dialog 522), or the leader's confidants,
// with name and level, an icon beside each of the first ten rows, and a
// dismiss button for the selected holder. Each row keeps its holder's id.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"

class CDlgPostHolderList : public CKvDialog {
public:
    enum {
        IDD = 522,
        ICONS = 10,
        CONFIDANT_RANK = 603,
        // The pending request a special post's dismissal hands to the post page.
        REQUEST_REMOVE = 4,
        IDC_TITLE = 1457,
        IDC_CAPTION_NAME = 1389,
        IDC_CAPTION_LEVEL = 1390,
        IDC_CAPTION_POST = 2337,
        IDC_LIST = 2508,
        IDC_ICON_FIRST = 3050,
        IDC_DISMISS = 2507,
        IDC_DISMISS_NOTE = 3277,
        IDC_CLOSE = 1180,
        IDC_RETURN = 2235
    };

    CDlgPostHolderList() : CKvDialog(IDD) {}

    // Lists the holders of a post rank (603: the confidants).
    void Fill(int nRank);

    // The rank shown, kept until the next fill.
    int GetRank() const { return m_nRank; }
    BOOL IsConfidantMode() const { return m_bConfidantMode; }
    int GetSelectedRow() const { return m_nSelectedRow; }
    // The holder the dismiss button took (0: none).
    DWORD GetSelectedId() const { return m_idSelected; }
    // The request a holder's member query waits for (kind 4: a removal), and
    // the name of a deputy whose dismissal is asked.
    int GetPendingKind() const { return m_nPendingKind; }
    DWORD GetPendingId() const { return m_idPending; }
    const std::string& GetPendingName() const { return m_strPendingName; }

    void OnDismiss();
    void OnClose() { ShowWindow(SW_HIDE); }
    void OnReturn() {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Reset();
    // The row's text of a holder; a title of several words keeps them in one column.
    static std::string RowText(const std::string& strTitle, const char* pszName, int nValue);

    int m_nRank = 0;
    int m_nSelectedRow = 0;
    DWORD m_idSelected = 0;
    BOOL m_bConfidantMode = FALSE;
    int m_nPendingKind = -1;
    DWORD m_idPending = 0;
    std::string m_strPendingName;

    CKvStatic m_staTitle, m_staCaption[3], m_staDismissNote;
    CKvList m_lstHolders;
    CKvImage m_imgIcon[ICONS];
    CKvButton m_btnDismiss, m_btnClose, m_btnReturn;
};

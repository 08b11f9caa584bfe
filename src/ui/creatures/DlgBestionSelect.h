// The soul pact selection (dialog 485): the hero's creatures, eight a page,
// best score first, to choose the one to sign a soul pact with (mode 0) or
// whose pact to release (mode 1). The main window asks and sends.
#pragma once

#include <utility>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CItem;

class CDlgBestionSelect : public CKvDialog {
public:
    enum {
        IDD = 485,
        ENTRIES = 8,
        IDC_OK = 2234,
        IDC_CLOSE = 1180,
        IDC_CLOSE2 = 1181,
        IDC_HELP = 1113,
        IDC_ANCHOR = 2347,
        IDC_PREV = 3060,
        IDC_NEXT = 3061,
    };
    enum { MODE_SIGN = 0, MODE_RELEASE = 1 };
    static const int kNameId[ENTRIES], kHeadId[ENTRIES], kStarId[ENTRIES], kSignId[ENTRIES], kReleaseId[ENTRIES],
        kResignId[ENTRIES];

    CDlgBestionSelect() : CKvDialog(IDD) {}

    // The list for the mode and page, while shown.
    void RefreshList();
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    int GetPage() const { return m_nPage; }
    // The creature chosen (0: none).
    DWORD GetSelected() const { return m_idSelected; }
    // The listed creatures (item id, score) in list order.
    const std::vector<std::pair<DWORD, int>>& GetEntries() const { return m_vecEntry; }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ClearList();
    void HighlightEntry(int nEntry);
    int LastPage() const;
    void OnBtnOk();
    void OnBtnPrev();
    void OnBtnNext();
    void ShowFlyTip() override;
    // The first hovered control of an entry decides what a press does.
    void OnEntryPress(int nEntry, const CItem& item, POINT pt, BOOL bDouble);

    CKvStatic m_staName[ENTRIES], m_staStar[ENTRIES];
    CKvImage m_imgHead[ENTRIES];
    CKvButton m_btnSign[ENTRIES], m_btnRelease[ENTRIES], m_btnResign[ENTRIES];
    CKvButton m_btnOk, m_btnClose, m_btnClose2, m_btnHelp, m_btnPrev, m_btnNext;
    CKvStatic m_staAnchor;

    int m_nMode = MODE_SIGN;
    DWORD m_idSelected = 0;
    int m_nPage = 0;
    std::vector<std::pair<DWORD, int>> m_vecEntry;
};

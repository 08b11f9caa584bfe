// The name list of the relation trips (dialog 646): the online names of one
// relation list, five a page; a click on a name picks it for the trip.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgNamePageList : public CKvDialog {
public:
    enum { IDD = 646, NAMES = 5 };
    // 0 friends, 1 enemies, 2 tutor members, 3 business partners, 4 family, 5 syndicate.
    enum { TYPE_FRIENDS, TYPE_ENEMIES, TYPE_TUTOR, TYPE_PARTNERS, TYPE_FAMILY, TYPE_SYNDICATE };
    enum { IDC_TITLE = 1457, IDC_PAGE = 1621, IDC_PREV = 1463, IDC_NEXT = 1115 };
    static const int kNameIds[NAMES];

    CDlgNamePageList() : CKvDialog(IDD) {}

    // Command 598: the list of a type shown from its current page.
    void ShowType(unsigned uType);
    void Refresh();
    void PrevPage();
    void NextPage();

    unsigned GetType() const { return m_uType; }
    int GetPage() const { return m_nPage; }
    int GetLastPage() const { return m_nLastPage; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvStatic m_staTitle, m_staPage;
    CKvStatic m_staName[NAMES];
    CKvButton m_btnPrev, m_btnNext;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    int CountOfType() const;
    // The name of entry i when it is listed (online, not the hero); null otherwise.
    const char* ListedName(int i) const;

    unsigned m_uType = 0;
    int m_nPage = 0;
    int m_nLastPage = 0;
    BOOL m_bFullPage = FALSE;
};

CDlgNamePageList& GetDlgNamePageList();

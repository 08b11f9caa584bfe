// The creature book. So far: opened and closed as a whole.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgBestionBook : public CKvDialog {
public:
    enum { IDD = 464 };
    CDlgBestionBook() : CKvDialog(IDD) {}
    // Opens the handbook; Close hides it (the handbook manager of the
    // handbook window's own issue is told then).
    void Open() { ShowWindow(SW_SHOW); }
    void Close() { ShowWindow(SW_HIDE); }
    void SelectType(DWORD idType) { m_idSelectedType = idType; }
    void Refresh() { ++m_nRefreshes; }
    // The name of the creature the book shows.
    const char* GetCreatureName() const { return m_strCreatureName.c_str(); }
    // The level-up effect over an entry (with bItem the value names an
    // item's entry); the handbook window's issue draws it, until then the
    // book keeps the last value asked for.
    void PlayLevelUpEffect(int nValue, BOOL bItem) {
        m_nLevelUpValue = nValue;
        m_bLevelUpItem = bItem;
    }
    int m_nLevelUpValue = 0;
    // The book's mode (0 the seminar study), the entry's second name and the
    // value of the entry chosen for a level-up.
    int m_nMode = 0;
    std::string m_strSecondName;
    int m_nSelectedValue = 0;
    BOOL m_bLevelUpItem = FALSE;
    DWORD m_idSelectedType = 0;
    int m_nRefreshes = 0;
    std::string m_strCreatureName;
};

CDlgBestionBook& GetDlgBestionBook();

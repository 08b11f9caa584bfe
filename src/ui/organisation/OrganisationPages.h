// The least forms of the syndicate window's pages (members, posts,
// diplomacy, contribution ranking); each grows in place into its window.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "ui/organisation/DlgCorpsAlliance.h"
#include "ui/organisation/DlgCorpsPost.h"
#include "ui/organisation/DlgCorpsRankList.h"
#include "ui/organisation/DlgDropDownList.h"
#include "ui/organisation/DlgPlayerCard.h"

// The corps member info, dialog 489 (corps member information and contribution ranking).
class CDlgCorpsMemberInfo : public CKvDialog {
public:
    enum { IDD = 489 };
    CDlgCorpsMemberInfo() : CKvDialog(IDD) {}
    void FillPopup() { ++m_nPopupFills; }
    int m_nPopupFills = 0;
    CKvDialog m_dlgPopup{0};
    void ShowMember(DWORD idMember, int nMode) {
        m_idMember = idMember;
        m_nMode = nMode;
    }
    DWORD m_idMember = 0;
    int m_nMode = 0;
    // Least form: filled for a ranking kind and a corps kind.
    void Fill(int nRankKind, int nCorpsKind) { m_nFillKind = nRankKind, m_nFillCorps = nCorpsKind, ++m_nFills; }
    int m_nFillKind = 0;
    int m_nFillCorps = 0;
    int m_nFills = 0;
    // The member name chosen in its list.
    std::string m_strSelectedName;
    CDlgDropDownList m_dlgDropDownList;
    CDlgPlayerCard m_dlgPlayerCard;
};

// Choosing a row of the family member page as a click would: the page is
// filled from the hero's family members (the hero counted in a family for the
// fill) and the row selected; -1 chooses none.
#pragma once

#include "hero/Hero.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace testkit {

inline void ChooseFamilyRow(int nRow) {
    CDlgFamilyMemberList& list = GetDlgCorpsFamily().m_dlgFamilyMemberList;
    CSynLink& link = g_objHero.GetSynInfo();
    const OBJID idKept = link.idSyn;
    if (link.idSyn == 0) link.idSyn = 7001;
    list.Refresh();
    link.idSyn = idKept;
    list.m_nSel = nRow;
}

}  // namespace testkit

#include "ui/organisation/DlgSynJobInfo.h"

void CDlgSynJobInfo::ShowPage(int nPage, int nData) {
    m_nPage = nPage;
    m_vecShown.emplace_back(nPage, nData);
}

#include "login/DlgLogo.h"

#include "base/GameSetUp.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/ui/MessageBox.h"

intptr_t CDlgLogo::DoModal() {
    (void)m_pParent;
    GameDataSetQuery()->LoadData(0);
    RoleDataQuery()->LoadData();
    RoleDataQueryEx()->LoadData();
    if (CGameSetUp* pSetUp = GetGameSetUp()) pSetUp->LoadData();
    QueryClientDataMgr()->LoadData();
    return IDOK;
}

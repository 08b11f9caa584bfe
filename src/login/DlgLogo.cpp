#include "login/DlgLogo.h"

#include "base/GameSetUp.h"
#include "gui/GuiConfig.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/ui/MessageBox.h"

intptr_t CDlgLogo::DoModal() {
    (void)m_pParent;
    g_objGuiConfig.Reload();
    GameDataSetQuery()->LoadData(0);
    RoleDataQuery()->LoadData();
    RoleDataQueryEx()->LoadData();
    if (CGameSetUp* pSetUp = GetGameSetUp()) pSetUp->LoadData();
    QueryClientDataMgr()->LoadData();
    return IDOK;
}

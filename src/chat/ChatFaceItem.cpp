/*
 * Draws a titled picture at a screen point, then its named effects at the same spot converted to
 * the map's background coordinates.
 */
#include "chat/ChatFaceItem.h"

#include "map/GameMap.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "shell/MyShellDlg.h"

void CChatFaceItem::AddEffect(const char* pszName) {
    if (!pszName || !pszName[0] || m_objEffect.Test(pszName)) return;
    m_objEffect.Add(pszName);
}

void CChatFaceItem::Show() {
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pAni =
            pData && !m_strTitle.empty() ? pData->GetDataAni(g_szControlAni, m_strTitle.c_str(), 1, 30000) : nullptr)
        pAni->Show(0, m_x, m_y, 255, 0);
    CGameMap* pMap = GetGameMap();
    // Without a map the effects are neither advanced nor drawn, though the picture above has been.
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    pMap->Screen2World(m_x, m_y, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    m_objEffect.Process();
    m_objEffect.Show(nBgX, nBgY);
}

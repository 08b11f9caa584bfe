#include "effects/SysMsgDisplay.h"

#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"

void CSysMsgDisplay::SetMessage(const char* pszText) {
    m_strMessage = pszText ? std::string(pszText).substr(0, 125) : std::string();
    m_bWantsTime = !m_strMessage.empty();
}

void CSysMsgDisplay::Show(int x, int y) {
    if (!IsActive())
        return;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni("ani/common.ani", "SysMsgIcon", 0, 30000) : nullptr;
    if (pAni && pAni->GetFrameAmount() > 0)
        pAni->Show(static_cast<int>(m_dwTime / 200 % static_cast<DWORD>(pAni->GetFrameAmount())), x, y, 0, 0);
}

CSysMsgDisplay* GetSysMsgDisplay() {
    static CSysMsgDisplay s_objDisplay;
    return &s_objDisplay;
}

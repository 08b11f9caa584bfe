/*
 * Looks a control picture up by its title in the game data set, if there is one to ask.
 */
#include "gui/ControlPicture.h"

#include <strings.h>

#include "platform/data/GameDataSet.h"
#include "shell/MyShellDlg.h"

platform::data::IDataAni* ControlPicture(const char* pszTitle) {
    if (!pszTitle || !pszTitle[0] || strcasecmp(pszTitle, "NULL") == 0) return nullptr;
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(g_szControlAni, pszTitle, 1, 30000) : nullptr;
}

// Commands of the map change: the loading screen's notice (3952) marks the
// hero with role flag 20 while the screen is shown.
#include "base/MyData.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"

namespace {

constexpr int kLoadingScreenFlag = 20;

void OnLoadingScreen(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) g_objHero.AddFlag(kLoadingScreenFlag);
    if (dwData == 0) g_objHero.DelFlag(kLoadingScreenFlag);
}

}  // namespace

void RegisterMapCommandBodies(CCommandTable& table) { table.SetBody(CMD_STAGE_MYMESSAGE, 3952, OnLoadingScreen); }

void OnTriggerEnd(CMyData& data) {
    // The map-entry triggers of the four professions carry out the staged change.
    const int idTrigger = data["0_MY_DATA_INT_INDEX"].GetInt();
    if (idTrigger == 2010 || idTrigger == 2020 || idTrigger == 2030 || idTrigger == 2040) g_objHero.ChangeMap();
}

// Message-map commands of the bag, the bars and the compose window: the two
// bag markers set from a registered {item key, flag} pair (787, 788), the
// compose question and its answer (840), a held icon dropped on the main bar
// (904) and the XP bar back in its place (909).
#include <vector>

#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/KvGrid.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgXpBar.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgEquipCompose.h"
#include "ui/trade/DlgItemBag.h"

namespace bag_bar_mark_cmds {

// The data is a registered pair: the item key, then the flag (its low byte).
template <int nMarker>
void OnBagMarker(CMyShellDlg&, DWORD dwData) {
    std::vector<int> vecValue;
    if (!cmdreply::TakeCmdInts(dwData, vecValue, 2) || vecValue.empty()) return;
    const DWORD idKey = static_cast<DWORD>(vecValue[0]);
    const BOOL bFlag = vecValue.size() > 1 && (vecValue[1] & 0xff) != 0;
    if (nMarker == 0) GetDlgItemBag().SelectItem1(idKey, bFlag);
    else GetDlgItemBag().SelectItem2(idKey, bFlag);
}

// 1 to 3 ask (140804, 140805, 160039) with the negated step as the answer;
// -1 to -3 place the compose window's material the player agreed to.
void OnComposeQuestion(CMyShellDlg&, DWORD dwData) {
    if (cmdreply::AskMaterialQuestion(840, dwData)) GetDlgEquipCompose().CDlgEquipCraftBase::PlaceMaterial(TRUE);
}

// The screen point: low 16 bits x, high 16 bits y.
void OnDropOnMainBar(CMyShellDlg&, DWORD dwData) {
    CDlgMain& main = GetDlgMain();
    if (!main.IsCursorOnBar()) {
        g_bHoldingIcon = 0;
        return;
    }
    main.m_gridQuick.OnBarMouse(static_cast<int>(dwData & 0xffff), static_cast<int>(dwData >> 16));
}

void OnXpBarRelayout(CMyShellDlg&, DWORD) {
    CDlgXpBar& bar = GetDlgXpBar();
    if (bar.IsWindowVisible()) bar.Relayout();
}

}  // namespace bag_bar_mark_cmds

void RegisterBagBarMarkCommandBodies(CCommandTable& table) {
    using namespace bag_bar_mark_cmds;
    table.SetBody(CMD_STAGE_MYMESSAGE, 787, OnBagMarker<0>);
    table.SetBody(CMD_STAGE_MYMESSAGE, 788, OnBagMarker<1>);
    table.SetBody(CMD_STAGE_MYMESSAGE, 840, OnComposeQuestion);
    table.SetBody(CMD_STAGE_MYMESSAGE, 904, OnDropOnMainBar);
    table.SetBody(CMD_STAGE_MYMESSAGE, 909, OnXpBarRelayout);
}

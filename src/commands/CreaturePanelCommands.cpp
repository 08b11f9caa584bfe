// The creature panels the message handler opens: the creature window on a
// creature (207), the affinity reshape question and window (228), the talent
// strip placed beside a bar slot (230) or shown again (234) and the talent
// table (300).
#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kCmdAffinityReshape = 228;
constexpr DWORD kTextAffinityReshape = 127022;

void OnCreatureWindowFor(CMyShellDlg&, DWORD idItem) { GetDlgMain().ShowBestionMainMode2(idItem); }

// 228: 1 asks, in a larger text, whether to reshape; its OK opens the window.
void OnAffinityReshape(CMyShellDlg&, DWORD dwData) {
    if (dwData != 1) return GetDlgMain().OpenBestionAffinityReshape();
    char szText[512] = "";
    SafeStrCopy(szText, sizeof szText, GameText(kTextAffinityReshape));
    CMyData data;
    data["STextFontSizeCFM"].SetInt(17);
    data["STextWidthCFM"].SetInt(20);
    FillConfirmBox(data, kCmdAffinityReshape, szText, 0, 0, 0, 0);
}

void OnPlaceTalentStrip(CMyShellDlg&, DWORD dwHandle) {
    CDlgMain::TalentCooldownPlace place{};
    if (!CDlgMain::TakeTalentCooldownPlace(dwHandle, &place)) return;
    GetDlgMain().PlaceTalentCooldown(new CDlgMain::TalentCooldownPlace(place));
}

// 234: the strip shows again for its own creature, or for any with 0.
void OnShowTalentStrip(CMyShellDlg&, DWORD idCreature) {
    CDlgTalentCooldown& strip = GetDlgTalentCooldown();
    if (idCreature == 0 || idCreature == strip.GetCreature()) strip.ShowWindow(SW_SHOW);
}

void OnTalentTable(CMyShellDlg&, DWORD dwPage) { GetDlgMain().OpenTalentTable(static_cast<int>(dwPage)); }

}  // namespace

void RegisterCreaturePanelCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {207, OnCreatureWindowFor}, {228, OnAffinityReshape}, {230, OnPlaceTalentStrip},
        {234, OnShowTalentStrip},   {300, OnTalentTable},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}

// Commands of the second dispatcher for the exchange partner's prompts, the
// tutor experience notices and two plain windows.
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "ui/relations/RelationDialogs.h"
#include "views/HeroDepot.h"

namespace depot_partner_cmds {

constexpr int kPartnerBox = 999999;

// Either bit alone counts as trading; the same test serves the hero and the partner.
BOOL IsTrading(const CPlayer& role) { return role.TestStatusBit(66) || role.TestStatusBit(65); }

// Data 1 to 13 pick the prompt; a trade under way on either side answers
// 6 with a message box instead.
void OnPartnerPrompt(CMyShellDlg&, DWORD dwData) {
    CHeroDepot& depot = g_objHero.GetDepot();
    const char* pszName = depot.GetName();
    char szText[256] = "";
    switch (dwData) {
    case 1: cmdreply::Format(szText, sizeof szText, 300033, {}); break;
    case 2: cmdreply::Format(szText, sizeof szText, 127977, {GameText(300034)}); break;
    case 3: cmdreply::Format(szText, sizeof szText, 300035, {pszName}); break;
    case 4: cmdreply::Format(szText, sizeof szText, 300036, {GameText(127979)}); break;
    case 5: cmdreply::Format(szText, sizeof szText, 300037, {pszName}); break;
    case 6: {
        if (IsTrading(g_objHero)) {
            // The hero is tested first, so when both sides are trading only 300032 is posted.
            // Returning here skips the typed box below.
            PostCmd(1197, 300032);
            return;
        }
        CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
        // Without a map, a player set or a player found for the partner's id, pPartner stays null
        // and the prompt goes ahead on the hero's check alone.
        CPlayer* pPartner = pSet ? pSet->GetPlayer(depot.GetPartnerId(), FALSE) : nullptr;
        if (pPartner && IsTrading(*pPartner)) {
            PostCmd(1197, 300031);
            return;
        }
        cmdreply::Format(szText, sizeof szText, 300030, {pszName});
        break;
    }
    case 7: cmdreply::Format(szText, sizeof szText, 300150, {pszName}); break;
    case 8:
    case 9:
    case 10:
    case 11:
    // Five consecutive texts: 8 gives 300151 and 12 gives 300155. 13 has its own case because its
    // text, 300170, is outside that run.
    case 12: cmdreply::Format(szText, sizeof szText, 300151 + (dwData - 8), {pszName}); break;
    case 13: cmdreply::Format(szText, sizeof szText, 300170, {pszName}); break;
    // Data of 0 or above 13 leaves before the box, so no empty prompt is shown.
    default: return;
    }
    cmdreply::ShowTypedBox(kPartnerBox, szText);
    // The partner is reset only after the name has been formatted into szText and the box shown,
    // since prompt 7 still names that partner.
    if (dwData == 7) depot.SetPartner(0, "", FALSE, TRUE);
}

void OnTutorExpNotify(CMyShellDlg&, DWORD) { GetDlgTutorExp(1).UpdatePracticeExp(); }
void OnTutorExpNotifyShown(CMyShellDlg&, DWORD) {
    // Unlike 4207, which updates regardless, 4208 does nothing while the window is hidden.
    if (GetDlgTutorExp(1).IsWindowVisible()) GetDlgTutorExp(1).UpdatePracticeExp();
}

}  // namespace depot_partner_cmds

void RegisterDepotPartnerCommandBodies(CCommandTable& table) {
    using namespace depot_partner_cmds;
    table.SetBody(CMD_STAGE_DISPATCH2, 4207, OnTutorExpNotify);
    table.SetBody(CMD_STAGE_DISPATCH2, 4208, OnTutorExpNotifyShown);
    table.SetBody(CMD_STAGE_DISPATCH2, 4212, OnPartnerPrompt);
}

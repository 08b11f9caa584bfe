/*
 * Hands the shared occupation page class the ids and levels of the first page, and makes its page
 * button either query the server or open the second page.
 */
#include "ui/organisation/DlgMapFamilies.h"

#include "base/PostCmd.h"
#include "platform/ui/Messages.h"
#include "social/FamilyTerritoryManager.h"

namespace {

constexpr int kFirstPageLevel = 4;  // the first level of the second page
constexpr DWORD kSecondPageQuery = 2;
constexpr DWORD kCmdSecondPage = 447;

// Five lists hold nine ids each, one for each map: 2 + 3 + 4 over the three levels.
const CMapOccupationPage::Layout kFirstPage = {
    CDlgMapFamilies::IDD,
    3,
    {{1, 2466, 160429, 2}, {2, 2473, 160430, 3}, {3, 2483, 160431, 4}},
    {2467, 2470, 2474, 2475, 2476, 2484, 2485, 2486, 2487},
    {2468, 2471, 2477, 2478, 2479, 2488, 2489, 2490, 2491},
    {2469, 2472, 2480, 2481, 2482, 2492, 2493, 2494, 2495},
    {2501, 2502, 2503, 2504, 2505, 2506, 2507, 2508, 2509},
    {2510, 2511, 2512, 2513, 2514, 2515, 2516, 2517, 2518},
    {2496, 2497, 2498},
    CDlgMapFamilies::IDC_NEXT,
    2499};

}  // namespace

CDlgMapFamilies::CDlgMapFamilies() : CMapOccupationPage(kFirstPage) {}

void CDlgMapFamilies::OnPageButton() {
    CFamilyTerritoryManager* pTerritory = GetFamilyTerritoryManager();
    // Level 4 stands for the whole second page: while it has no occupants the query goes out
    // instead of command 447.
    if (pTerritory && !pTerritory->GetOccupants(kFirstPageLevel))
        pTerritory->SendFamilyAction27(kSecondPageQuery);
    else
        PostCmd(kCmdSecondPage, 0);
    ShowWindow(SW_HIDE);
}

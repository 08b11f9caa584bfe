/*
 * Hands the shared occupation page class the layout of levels 4 and 5, and answers its page button
 * with the command for the first page.
 */
#include "ui/organisation/DlgMapOccupy.h"

#include "base/PostCmd.h"
#include "platform/ui/Messages.h"

namespace {

constexpr DWORD kCmdFirstPage = 448;

// Each of the five long lists has eleven ids, one for each map: 5 of level 4 plus 6 of level 5.
const CMapOccupationPage::Layout kSecondPage = {
    CDlgMapOccupy::IDD,
    2,
    {{4, 2498, 160432, 5}, {5, 2515, 160433, 6}},
    {2499, 2501, 2502, 2503, 2504, 2516, 2517, 2518, 2519, 2520, 2521},
    {2505, 2506, 2507, 2508, 2509, 2522, 2523, 2524, 2525, 2526, 2527},
    {2510, 2511, 2512, 2513, 2514, 2528, 2529, 2530, 2531, 2532, 2533},
    {2537, 2539, 2540, 2541, 2542, 2543, 2544, 2545, 2546, 2547, 2548},
    {2538, 2549, 2550, 2551, 2552, 2553, 2554, 2555, 2556, 2557, 2558},
    {2500, 2534, 2535},
    CDlgMapOccupy::IDC_PREVIOUS,
    2536};

}  // namespace

CDlgMapOccupy::CDlgMapOccupy() : CMapOccupationPage(kSecondPage) {}

void CDlgMapOccupy::OnPageButton() {
    PostCmd(kCmdFirstPage, 0);
    ShowWindow(SW_HIDE);
}

// The server's requests to open a window: each window number becomes a
// command of the main window, or for a few numbers a direct call.
#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "role/GameUIImpl.h"
#include "social/SocialManagers.h"

namespace {

// One row maps a window number to the command to post and to the fixed dwData that goes with it.
struct WndCommand {
    unsigned nWndId;
    DWORD dwCmd;
    DWORD dwData;
};

// OpenWindow searches from the top and takes the first match, so a second row for a number would
// never be reached. Windows can share a command and differ only in dwData: 37, 38, 42, 46 and 48
// all post 1199, with data 0 to 4.
constexpr WndCommand kWndCommands[] = {
    {1, 1101, 0},  {3, 1104, 0},  {4, 1103, 0},  {5, 1100, 0},  {6, 1097, 0},  {7, 1096, 0},
    {8, 1099, 0},  {10, 1105, 0}, {11, 1106, 0}, {12, 1107, 0}, {13, 1110, 0}, {14, 1111, 0},
    {15, 1112, 0}, {16, 1113, 0}, {17, 1115, 0}, {18, 1116, 0}, {19, 1117, 0}, {20, 1118, 0},
    {21, 1119, 0}, {22, 1120, 0}, {23, 1124, 0}, {24, 1125, 0}, {25, 1126, 0}, {26, 1127, 0},
    {27, 1129, 0}, {28, 1087, 0}, {29, 1153, 0}, {30, 1168, 0}, {31, 1169, 0}, {32, 1176, 0},
    {35, 1193, 0}, {36, 1198, 0}, {37, 1199, 0}, {38, 1199, 1}, {39, 1201, 1}, {40, 1202, 0},
    {41, 1202, 1}, {42, 1199, 2}, {43, 1206, 1}, {45, 1218, 0}, {46, 1199, 3}, {47, 1215, 0},
    {48, 1199, 4}, {49, 1223, 0}, {50, 1226, 0}, {51, 1235, 0}, {52, 1251, 0}, {53, 1406, 0},
    {55, 1410, 0}, {56, 1415, 0}, {57, 1802, 0}, {58, 1813, 0}, {70, 3208, 0}, {71, 3209, 0},
    {72, 3804, 0}, {73, 3711, 0}, {75, 3405, 0}, {76, 3215, 0}, {77, 4009, 0}, {80, 3744, 0},
    {90, 3760, 0}, {91, 3760, 1}, {100, 4265, 0}, {300, 1432, 0}, {301, 1446, 0},
};

// Both ends of this range are inclusive. It lies far above 301, the highest number in the table,
// so the two cannot collide.
constexpr unsigned kTaskWndFirst = 1000000;
constexpr unsigned kTaskWndLast = 1999999;
constexpr DWORD kCmdTaskWnd = 3973;
constexpr unsigned kWndWithData = 74;
constexpr DWORD kCmdWndWithData = 3408;
constexpr DWORD kCmdStorageUsed = 1906;

// None of these numbers has a table row or a case in OpenWindow, which asks here only after both
// have failed to match.
bool IsWithoutAction(unsigned n) {
    return n == 0 || n == 2 || n == 9 || (n >= 62 && n <= 69) || n == 78 || n == 79 || (n >= 81 && n <= 89) ||
           (n >= 92 && n <= 99);
}

}  // namespace

// The result depends on the branch: what PostCmd or the direct call returned, a fixed 1, or 0 when
// the number is unknown or the territory manager is null.
int CGameUI::OpenWindow(unsigned nWndId, DWORD nData) {
    if (nWndId >= kTaskWndFirst && nWndId <= kTaskWndLast) {
        LogMsg("收到新手任务打开窗口%d", static_cast<int>(nWndId));
        // Drops the leading million and the last decimal digit: 1000123 gives 123, then 12 as the
        // command's data.
        return PostCmd(kCmdTaskWnd, (nWndId % 1000000) / 10);
    }
    // Only this window forwards the caller's nData; the other branches ignore it.
    if (nWndId == kWndWithData) return PostCmd(kCmdWndWithData, nData);
    for (const WndCommand& entry : kWndCommands)
        if (entry.nWndId == nWndId) return PostCmd(entry.dwCmd, entry.dwData);

    switch (nWndId) {
    case 33:
        g_objHero.ClearMercenaryTasks();
        return g_objHero.SendMercenaryQuery(0);
    case 34:
        return g_objHero.SendMercenaryQuery2();
    case 44:
        g_objHero.RequestOfflineTraining(3, 0);
        return 1;
    case 54:
        g_objHero.SendTitleAction(1, 0, 1);
        return 1;
    case 59: {
        CFamilyTerritoryManager* pMgr = GetFamilyTerritoryManager();
        if (!pMgr) return 0;
        pMgr->Clear();
        return pMgr->SendFamilyAction27(1);
    }
    case 60: {
        g_objHero.OpenStore(g_objHero.GetInteractRoleId(), 131, -1, false);
        PostCmd(kCmdStorageUsed, 0);
        return 1;
    }
    case 61:
        return GetCastleManager()->SendCastleAction28();
    default:
        break;
    }
    // Numbers that do nothing; the result of unknown ones is not used by anyone.
    if (IsWithoutAction(nWndId)) return static_cast<int>(nWndId) - 1;
    return 0;
}

// Client commands typed into the chat line by game masters: a line that
// begins with "/" is looked up by its first word (letter case ignored). A
// command that consumes the line answers TRUE; the others run and let the
// chat input send the line on, so that the server can act on it as well.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "base/DebugLog.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/TalkTools.h"
#include "commands/CommandReplies.h"
#include "commands/SlashCommands.h"
#include "base/GameSetUp.h"
#include "effects/DealMapInWater.h"
#include "effects/SkyLayerEffect.h"
#include "gui/GuiConfig.h"
#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "items/MultiInfoManager.h"
#include "items/RolePercentSetting.h"
#include "items/TimingStore.h"
#include "map/3DBattleMap.h"
#include "map/GameMap.h"
#include "network/GameRecorder.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleBaseScale.h"
#include "role/ScreenEffectManager.h"
#include "social/InvitationList.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "social/NobilityManager.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgItemBag.h"
#include "views/ScriptStreamMgr.h"
#include "views/WeddingMgr.h"

// DisplayTitle and UnDisplayTitle write this flag together with g_bTitleDisplay, while EnableFocus
// and DisableFocus write it alone. "DisplayTitle" followed by "DisableFocus" therefore leaves the
// title flag set and the focus flag clear.
BOOL g_bFocusDisplay = FALSE;
BOOL g_bTitleDisplay = FALSE;
int g_nTextureMix = 0;

namespace slash_cmds {

// What a command does with the line once it ran.
enum SlashResult { SLASH_PASS = 0, SLASH_CONSUME = 1 };

using SlashHandler = SlashResult (*)(CMyShellDlg& dlg, const char* pszArgs);

// The role is looked up in the current map's player set, and the result is null when there is no
// map or no set yet. The handlers that take a role id test for null before they touch the role.
CPlayer* FindRole(OBJID id) {
    CGameMap* pMap = GetGameMap();
    return pMap && pMap->GetPlayerSet() ? pMap->GetPlayerSet()->GetPlayer(id, TRUE) : nullptr;
}

// The mark is matched with its letter case and may stand anywhere in the name: "x[PM]y" has
// "[PM]", "x[pm]" has not. OnAutoTest makes its own comparison, which looks at the end of the name
// and ignores case.
BOOL HeroNameHas(const char* pszMark) { return std::strstr(g_objHero.GetName(), pszMark) != nullptr; }

// One unsigned or signed number after the word; FALSE when it is missing.
BOOL ReadUnsigned(const char* pszArgs, unsigned& u) {
    // pszArgs still begins with the command word, so the scan has to step over it before it
    // reaches the number. "opendlg 12" fills both fields and gives 2; "opendlg" alone gives 1 and
    // leaves u as the caller set it. The words in the command table are much shorter than 63
    // characters, so the field takes a matched word whole.
    char szWord[64] = "";
    return std::sscanf(pszArgs, "%63s %u", szWord, &u) == 2;
}
BOOL ReadInt(const char* pszArgs, int& n) {
    char szWord[64] = "";
    return std::sscanf(pszArgs, "%63s %d", szWord, &n) == 2;
}
// One word after the command word, at most 255 characters.
BOOL ReadName(const char* pszArgs, char (&szName)[256]) {
    char szWord[64] = "";
    // Cleared before the scan, so that a caller holds an empty string and not stack contents when
    // the name is missing. The name ends at the first blank, because %s reads a single word.
    szName[0] = '\0';
    return std::sscanf(pszArgs, "%63s %255s", szWord, szName) == 2;
}

// --- positions, chants and the interface ------------------------------------------

SlashResult OnSvrPos(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    int nX = 0, nY = 0;
    CGameMap* pMap = GetGameMap();
    // Both numbers and a loaded map are needed. With one of them missing nothing is printed and
    // the line still goes on.
    if (std::sscanf(pszArgs, "%63s %d %d", szWord, &nX, &nY) != 3 || !pMap) return SLASH_PASS;
    int nCellX = 0, nCellY = 0;
    pMap->ServerPosToCell(nX, nY, &nCellX, &nCellY);
    // Four ints take at most 11 characters each with their sign, and the punctuation adds 8, so
    // the longest reply is 52 characters and fits the buffer.
    char szLine[128];
    std::snprintf(szLine, sizeof szLine, "(%d,%d)->(%d,%d)", nX, nY, nCellX, nCellY);
    cmdreply::SystemText(szLine);
    return SLASH_PASS;
}

// The hero intones the magic on foot, ended by its role timer after the
// magic's intonation time.
SlashResult OnIntonePerform(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    int nType = 0, nLevel = 0;
    // Numbers that were not typed stay 0, and the intonation starts with them all the same.
    std::sscanf(pszArgs, "%63s %d %d", szWord, &nType, &nLevel);
    g_objHero.m_objIntone.Start(static_cast<DWORD>(nType), static_cast<DWORD>(nLevel), FALSE, FALSE);
    // The timer's length comes from the magic's record. When the type and level have no record, no
    // timer is added here, and "stopIntone" with a reason number is the way to end the intonation
    // by command.
    if (const MagicTypeRecord* pMagic = g_objMagicData.FindMagicType(static_cast<DWORD>(nType), static_cast<DWORD>(nLevel)))
        g_objHero.AddTimer(999999, pMagic->dwDelay);
    return SLASH_PASS;
}

SlashResult OnStopIntone(CMyShellDlg&, const char* pszArgs) {
    int nReason = 0;
    if (ReadInt(pszArgs, nReason)) g_objHero.m_objIntone.End(nReason);
    return SLASH_PASS;
}

SlashResult OnHideAllUi(CMyShellDlg&, const char*) {
    PostCmd(3749, 0);
    return SLASH_PASS;
}

SlashResult OnResetGui(CMyShellDlg& dlg, const char* pszArgs) {
    g_objGuiConfig.Reload();
    char szLine[300];
    // pszArgs includes the command word, so the plain command answers "ResetGui Complete". The
    // precision limits the echo to 255 characters; with the 9 of " Complete" and the terminator
    // that makes 265, within the buffer.
    std::snprintf(szLine, sizeof szLine, "%.255s Complete", pszArgs);
    cmdreply::SystemText(szLine);
    if (IDiZarMgr* pMgr = dlg.GetGuiMgr()) pMgr->Slot3();
    return SLASH_CONSUME;
}

SlashResult OnPmCmd(CMyShellDlg& dlg, const char*) {
    // The name decides whether the button's handler runs, but not what becomes of the line, which
    // passes on in both cases.
    if (CTalkTools::IsGmName(g_objHero.GetName())) dlg.OnBtnAnnounceWeb();
    return SLASH_PASS;
}

SlashResult OnResetAniGroup(CMyShellDlg&, const char*) {
    g_objGuiConfig.ReloadAniGroup();
    return SLASH_CONSUME;
}

// Taken only from a name ending in "[pm]", in any letter case.
SlashResult OnAutoTest(CMyShellDlg&, const char* pszArgs) {
    const char* pszName = g_objHero.GetName();
    const size_t nLength = std::strlen(pszName);
    // The length is tested first, because for a name under four characters the pointer would land
    // before its start. For "x[PM]" the length is 5, the comparison starts at index 1 and matches.
    if (nLength < 4 || strcasecmp(pszName + nLength - 4, "[pm]") != 0) return SLASH_PASS;
    int nFlag = 0;
    // The result is not needed: with no number nFlag stays 0, so "AutoTest" alone switches the
    // test off, and a number other than 0 switches it on.
    ReadInt(pszArgs, nFlag);
    GetNobilityManager()->m_bAutoTest = nFlag != 0;
    return SLASH_CONSUME;
}

// The hero's shadows: a count beyond what a view can show is refused, so a
// typed number cannot take the memory.
constexpr int kMaxShadows = 100;
SlashResult OnShowHero(CMyShellDlg&, const char* pszArgs) {
    int nCount = 0;
    if (!ReadInt(pszArgs, nCount)) return SLASH_CONSUME;
    // Both limits themselves are allowed: 0 and 100 reach the hero, -1 and 101 are logged and
    // dropped. The line is consumed either way.
    if (nCount < 0 || nCount > kMaxShadows) {
        LogMsg("ShowHero: %d shadows refused (0 to %d)", nCount, kMaxShadows);
        return SLASH_CONSUME;
    }
    g_objHero.SetShadowCount(nCount);
    return SLASH_CONSUME;
}

SlashResult OnEnableFocus(CMyShellDlg&, const char*) {
    g_bFocusDisplay = TRUE;
    return SLASH_CONSUME;
}
SlashResult OnDisableFocus(CMyShellDlg&, const char*) {
    g_bFocusDisplay = FALSE;
    return SLASH_CONSUME;
}
SlashResult OnDumpMem(CMyShellDlg&, const char*) {
    theApp.DumpMemory();
    return SLASH_CONSUME;
}
SlashResult OnDisplayTitle(CMyShellDlg&, const char*) {
    // Titles are switched on together with the focus display, and UnDisplayTitle clears both
    // again, even when the focus display had been enabled earlier by its own command.
    g_bFocusDisplay = g_bTitleDisplay = TRUE;
    return SLASH_CONSUME;
}
SlashResult OnUnDisplayTitle(CMyShellDlg&, const char*) {
    g_bFocusDisplay = g_bTitleDisplay = FALSE;
    return SLASH_CONSUME;
}
SlashResult OnFps(CMyShellDlg&, const char*) {
    GetDlgMiniMap().ToggleDebugInfo();
    return SLASH_CONSUME;
}

// A GUI-library window toggles: hidden when shown, else shown.
void ToggleGuiWindow(CJxBaseWindow* pWnd) {
    // The handlers pass on what their window lookups return without testing it, so this check is
    // what makes a lookup that found nothing harmless.
    if (!pWnd) return;
    pWnd->ShowWindow(pWnd->IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

SlashResult OnOpenWindow(CMyShellDlg& dlg, const char* pszArgs) {
    unsigned uId = 0;
    IDiZarMgr* pMgr = dlg.GetGuiMgr();
    if (ReadUnsigned(pszArgs, uId) && pMgr) ToggleGuiWindow(pMgr->QueryWindow(static_cast<int>(uId)));
    return SLASH_PASS;
}

SlashResult OnOpenChildWindow(CMyShellDlg& dlg, const char* pszArgs) {
    char szWord[64] = "";
    unsigned uId = 0, uChild = 0;
    IDiZarMgr* pMgr = dlg.GetGuiMgr();
    if (std::sscanf(pszArgs, "%63s %u %u", szWord, &uId, &uChild) != 3 || !pMgr) return SLASH_PASS;
    // A child can be asked only of a CJxDialog. The cast gives null both for a null window and for
    // a window of another class, and the command then does nothing.
    if (CJxDialog* pDlg = dynamic_cast<CJxDialog*>(pMgr->QueryWindow(static_cast<int>(uId))))
        ToggleGuiWindow(pDlg->GetChildDlg(static_cast<int>(uChild)));
    return SLASH_PASS;
}

// An older dialog of the id flips its enabled state; the GUI manager's
// window of the id toggles.
SlashResult OnOpenDlg(CMyShellDlg& dlg, const char* pszArgs) {
    unsigned uId = 0;
    if (!ReadUnsigned(pszArgs, uId)) return SLASH_PASS;
    // The same number is looked up in both window systems, one after the other and independently,
    // so a single line can flip an older dialog and toggle a GUI window if both use that id.
    if (CMyDialog* pOld = CMyDialog::FindDialog(static_cast<int>(uId))) pOld->EnableWindow(!pOld->IsWindowEnabled());
    if (IDiZarMgr* pMgr = dlg.GetGuiMgr()) ToggleGuiWindow(pMgr->QueryWindow(static_cast<int>(uId)));
    return SLASH_PASS;
}

SlashResult OnChgDisMode(CMyShellDlg&, const char* pszArgs) {
    int nMode = 0;
    // Without a number nothing is posted, but the line is consumed all the same.
    if (ReadInt(pszArgs, nMode)) PostCmd(3707, static_cast<DWORD>(nMode));
    return SLASH_CONSUME;
}

// The slot machine's test spin to three symbols.
SlashResult OnRollMachine(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    unsigned auReel[CDlgSlotMachine::REELS] = {};
    if (std::sscanf(pszArgs, "%63s %u %u %u", szWord, &auReel[0], &auReel[1], &auReel[2]) != 4) return SLASH_PASS;
    // The remainder brings whatever was typed into the range 0 to 6: 7 becomes 0 and 9 becomes 2.
    // It is taken while the values are still unsigned, since a negative int would give a negative
    // remainder.
    GetDlgSlotMachine().TestSpin(static_cast<int>(auReel[0] % 7u), static_cast<int>(auReel[1] % 7u),
                                 static_cast<int>(auReel[2] % 7u));
    return SLASH_PASS;
}

SlashResult OnAction(CMyShellDlg&, const char* pszArgs) {
    unsigned uAction = 0;
    if (!ReadUnsigned(pszArgs, uAction)) return SLASH_PASS;
    // The Emotion word ends in this same call through ApplyEmotion. The difference lies in the
    // line: Action consumes it once it has a number, Emotion lets it go on.
    g_objHero.DoAction(static_cast<int>(uAction), nullptr);
    return SLASH_CONSUME;
}

// --- scripts and triggers ------------------------------------------------------------

// "script <name> <value> [<role name>]": a named role must be in view (the
// line is taken when it is not); without a name the hero plays it.
SlashResult OnScript(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    char szName[256] = "";
    char szRole[64] = "";
    int nBlock = 0;
    // The field count chooses the form. "script rain" gives 2 and plays block 0 on the hero,
    // "script rain 3" gives 3 and plays block 3 on the hero, and "script rain 3 abc" gives 4 and
    // looks for the role abc. In "script rain abc" the scan stops at the missing number, so abc is
    // not read as a role.
    const int nFields = std::sscanf(pszArgs, "%63s %255s %d %63s", szWord, szName, &nBlock, szRole);
    if (nFields < 2) return SLASH_PASS;
    OBJID idRole = g_objHero.GetID();
    if (nFields == 4) {
        CGameMap* pMap = GetGameMap();
        CPlayer* pRole = pMap && pMap->GetPlayerSet() ? pMap->GetPlayerSet()->GetPlayerByName(szRole) : nullptr;
        if (!pRole) return SLASH_CONSUME;
        idRole = pRole->GetID();
    }
    if (CScriptStreamMgr* pStreams = GetScriptStreamMgr()) pStreams->PlayScript(szName, nBlock, TRUE, idRole, 0, 0, 0, 0);
    return SLASH_PASS;
}

SlashResult OnEvent(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    int nTrigger = 0, nRole = 0;
    const int nFields = std::sscanf(pszArgs, "%63s %d %d", szWord, &nTrigger, &nRole);
    // With one number the trigger runs on the hero; with two the second is a role id, and nothing
    // happens when that role is not found. With no number neither branch is taken.
    if (nFields == 2) {
        g_objHero.ExecTrigger(nTrigger, 0, 0);
    } else if (nFields == 3) {
        if (CPlayer* pRole = FindRole(static_cast<OBJID>(nRole))) pRole->ExecTrigger(nTrigger, 0, 0);
    }
    return SLASH_PASS;
}

SlashResult OnStopScript(CMyShellDlg&, const char*) {
    g_objHero.EndScript(TRUE, 0);
    return SLASH_PASS;
}

SlashResult OnPostcard(CMyShellDlg&, const char* pszArgs) {
    unsigned uValue = 0;
    if (!ReadUnsigned(pszArgs, uValue)) return SLASH_PASS;
    CMyData data;
    char szKey[32];
    // The key is built from the index 0 and reads "0_MY_DATA_INT_INDEX". It has to agree letter
    // for letter with the key under which the value is read back.
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 0);
    data[szKey].SetInt(static_cast<int>(uValue));
    // The message carries the handle and not the address of data, because a posted message can be
    // handled after this function has returned and the local object is gone.
    const DWORD dwHandle = GetMultiInfoManager()->AddMyData(data);
    PostMessageA(g_hwnd, WM_MY_DATA, 4022, dwHandle);
    return SLASH_PASS;
}

// With save the percent is first stored for the role's look; then it is the
// role's action speed.
SlashResult OnRolePercent(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    int nRole = 0, nPercent = 0, nSave = 0;
    // The save flag may be left out: "RolePercent 1001 80" fills three fields and nSave stays 0,
    // so the speed changes and no percent is stored.
    if (std::sscanf(pszArgs, "%63s %d %d %d", szWord, &nRole, &nPercent, &nSave) < 3) return SLASH_PASS;
    CPlayer* pRole = FindRole(static_cast<OBJID>(nRole));
    if (!pRole) return SLASH_PASS;
    // The percent is stored under the role's look and not under its id.
    if (nSave != 0) g_objRolePercentSetting.SetPercent(pRole->m_Info.usLook, nPercent);
    pRole->SetActionSpeed(nPercent, nSave != 0);
    return SLASH_PASS;
}

SlashResult OnReloadData(CMyShellDlg&, const char*) {
    if (IRoleData* pData = RoleDataQuery()) pData->Reload();
    if (IRoleDataEx* pDataEx = RoleDataQueryEx()) pDataEx->Reload();
    GetGameSetUp()->Reload();
    return SLASH_PASS;
}

// --- effects and looks ---------------------------------------------------------------

SlashResult OnAddEffect(CMyShellDlg&, const char* pszArgs) {
    char szName[256];
    if (ReadName(pszArgs, szName)) g_objHero.GetBodyEffect().Add(szName);
    return SLASH_PASS;
}
SlashResult OnAddEffectEx(CMyShellDlg&, const char* pszArgs) {
    char szName[256];
    if (ReadName(pszArgs, szName)) g_objHero.ShowRoleEffect(szName);
    return SLASH_PASS;
}
SlashResult OnAddScrEffect(CMyShellDlg&, const char* pszArgs) {
    char szName[256];
    CGameMap* pMap = GetGameMap();
    if (!ReadName(pszArgs, szName) || !pMap) return SLASH_PASS;
    int nCellX = 0, nCellY = 0, nWorldX = 0, nWorldY = 0;
    // The effect manager is given world coordinates, while the hero's position comes in cells,
    // hence the conversion through the map. The place is worked out once, from where the hero
    // stands when the command runs.
    g_objHero.GetPosXY(nCellX, nCellY);
    pMap->Cell2World(nCellX, nCellY, &nWorldX, &nWorldY);
    GetScreenEffectManager()->AddEffectAt(nWorldX, nWorldY, szName, TRUE);
    return SLASH_PASS;
}
SlashResult OnDelEffect(CMyShellDlg&, const char* pszArgs) {
    char szName[256];
    // Without a name the hero's whole body effect is cleared. The screen counterpart,
    // DelScrEffect, does nothing without a name.
    if (ReadName(pszArgs, szName)) g_objHero.GetBodyEffect().Del(szName);
    else g_objHero.GetBodyEffect().Clear();
    return SLASH_PASS;
}
SlashResult OnDelScrEffect(CMyShellDlg&, const char* pszArgs) {
    char szName[256];
    if (ReadName(pszArgs, szName)) GetScreenEffectManager()->DelEffect(szName);
    return SLASH_PASS;
}

// The look words: one number for one part of the hero's look.
template <void (*Apply)(int)>
SlashResult OnLookValue(CMyShellDlg&, const char* pszArgs) {
    unsigned uValue = 0;
    // Apply is a template argument, so each look word gets a plain function that fits
    // SlashHandler. A further look word needs one Apply function and one row in the table. Nothing
    // is applied when the number is missing, so the present look stays.
    if (ReadUnsigned(pszArgs, uValue)) Apply(static_cast<int>(uValue));
    return SLASH_PASS;
}
void ApplyMantle(int n) { g_objHero.SetViewPart(23, n); }
void ApplyRWeapon(int n) { g_objHero.SetRWeapon(static_cast<DWORD>(n)); }
void ApplyLWeapon(int n) { g_objHero.SetLWeapon(static_cast<DWORD>(n)); }
void ApplyArmor(int n) { g_objHero.SetArmor(static_cast<DWORD>(n)); }
void ApplyArmet(int n) { g_objHero.SetArmet(static_cast<DWORD>(n)); }
void ApplyHair(int n) { g_objHero.SetHair(static_cast<DWORD>(n)); }
void ApplyFace(int n) { g_objHero.SetFace(static_cast<DWORD>(n)); }
void ApplySuit(int n) { g_objHero.SetSuit(static_cast<DWORD>(n)); }
void ApplyLook(int n) { g_objHero.SetLook(static_cast<DWORD>(n)); }
void ApplyTransform(int n) { g_objHero.Transform(n); }
void ApplyPkMode(int n) { g_objHero.SetPkMode(n, TRUE); }
void ApplyScale(int n) {
    if (CGameMap* pMap = GetGameMap()) pMap->SetScale(n);
}
void ApplyShowCell(int n) {
    if (CGameMap* pMap = GetGameMap()) pMap->SetShowCell(n);
}
// The number is reduced to on or off here, whereas ApplyShowCell hands its number to the map as
// typed.
void ApplyShowBmpGrid(int n) {
    if (CGameMap* pMap = GetGameMap()) pMap->SetShowBmpGrid(n != 0);
}
void ApplyTextureMix(int n) {
    // Other names run through without a change to the mix, and the line passes on as it does for
    // the rest of the look words.
    if (HeroNameHas("[PM]") || HeroNameHas("[GM]")) g_nTextureMix = n;
}
void ApplyEmotion(int n) { g_objHero.DoAction(n, nullptr); }

// "AddSpSuit <id>", "DelSpSuit <id>", "ClrSpSuit": the hero's special suits.
SlashResult OnAddSpSuit(CMyShellDlg&, const char* pszArgs) {
    unsigned uSuit = 0;
    if (ReadUnsigned(pszArgs, uSuit)) g_objHero.GetSuitQueue().AddSuit(uSuit, 0, 0);
    return SLASH_PASS;
}
SlashResult OnDelSpSuit(CMyShellDlg&, const char* pszArgs) {
    unsigned uSuit = 0;
    if (ReadUnsigned(pszArgs, uSuit)) g_objHero.GetSuitQueue().DelSuit(uSuit);
    return SLASH_PASS;
}
SlashResult OnClrSpSuit(CMyShellDlg&, const char*) {
    g_objHero.GetSuitQueue().ClearSuits();
    return SLASH_PASS;
}

// The timing store restarts off (0), on (1), or off and then on.
SlashResult OnTimeCount(CMyShellDlg&, const char* pszArgs) {
    int n = 0;
    if (!ReadInt(pszArgs, n)) return SLASH_PASS;
    CTimingStore* pStore = GetTimingStore();
    if (n == 0 || n == 1) {
        pStore->Reset(n);
    } else {
        // Reached by numbers other than 0 and 1. The order matters: the store goes off first and
        // ends up on, so "TimeCount 2" is a restart.
        pStore->Reset(0);
        pStore->Reset(1);
    }
    return SLASH_PASS;
}

// "addarrow" and "addarrowmove": kind, seconds and three values; a kind
// alone (or nothing) stands for 120 seconds.
template <bool bMove>
SlashResult OnArrow(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    // Fields that are not typed keep these defaults. "addarrow" alone gives kind 1 for 120
    // seconds, "addarrow 2" gives kind 2 for 120 seconds, and "addarrow 2 30 5" gives kind 2 for
    // 30 seconds with the values 5, 0 and 0.
    int anValue[5] = {1, 120, 0, 0, 0};
    const int nFields = std::sscanf(pszArgs, "%63s %d %d %d %d %d", szWord, &anValue[0], &anValue[1], &anValue[2],
                                    &anValue[3], &anValue[4]);
    if (nFields < 3) anValue[1] = 120;
    // The two words share the parsing and differ in this call alone; the template flag is fixed by
    // the row in the command table.
    if (bMove) g_objHero.m_objArrow.AddMoved(anValue[0], anValue[1], anValue[2], anValue[3], anValue[4]);
    else g_objHero.m_objArrow.AddRotated(anValue[0], anValue[1], anValue[2], anValue[3], anValue[4]);
    return SLASH_PASS;
}

SlashResult OnWaterMap(CMyShellDlg&, const char*) {
    CDealMapInWater* pWater = GetDealMapInWater();
    // An empty text is taken to mean that the water map is off. The answer is read once, before
    // SetEnable, so that the map and the "seabed" effect are switched by the same value and stay
    // in step.
    const BOOL bOn = pWater->IsTextEmpty();
    pWater->SetEnable(bOn);
    if (bOn) g_objHero.GetBodyEffect().Add("seabed");
    else g_objHero.GetBodyEffect().Del("seabed");
    return SLASH_PASS;
}

SlashResult OnSkyMap(CMyShellDlg&, const char*) {
    CSkyLayerEffect* pSky = GetSkyLayerEffect();
    // The new state is the opposite of the current one, so the same word switches the layer on and
    // off.
    pSky->SetEnable(pSky->IsSwitchedOn() ? 0 : 1);
    return SLASH_PASS;
}

SlashResult OnBaseScale(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    float fScale = 0.0f;
    // The global is written after a complete scan only; otherwise the starting 0 of fScale would
    // replace the present scale whenever the number was missing.
    if (std::sscanf(pszArgs, "%63s %f", szWord, &fScale) == 2) g_fRoleBaseScale = fScale;
    return SLASH_PASS;
}

// The emotion of the hero's role data for the guide (attribute 94).
SlashResult OnGuideAction(CMyShellDlg&, const char*) {
    g_objHero.DoAction(g_objHero.GetRoleData(94), nullptr);
    return SLASH_PASS;
}

SlashResult OnSynCastle(CMyShellDlg&, const char*) {
    PostCmd(1834, 0);
    return SLASH_PASS;
}
SlashResult OnTodoListMain(CMyShellDlg&, const char*) {
    PostCmd(1861, 0);
    return SLASH_PASS;
}

// The mount of the role data's record for id and level, at its speed; only
// for a name with "[PM]".
SlashResult OnSetMount(CMyShellDlg&, const char* pszArgs) {
    if (!HeroNameHas("[PM]")) return SLASH_PASS;
    char szWord[64] = "";
    unsigned uMount = 0;
    int nLevel = 0;
    IRoleData* pData = RoleDataQuery();
    // Both the id and the level must be typed, as together they pick the record. When either is
    // missing, or no record fits, the hero keeps the present mount and speed.
    if (std::sscanf(pszArgs, "%63s %u %d", szWord, &uMount, &nLevel) != 3 || !pData) return SLASH_PASS;
    const platform::data::CMountInfo* pMount = pData->QueryInfo121(uMount, nLevel);
    if (!pMount) return SLASH_PASS;
    // Mount id, level and speed are taken from the record that was found and not from the typed
    // numbers.
    g_objHero.SetMountEx(pMount->idMount, pMount->nLevel);
    g_objHero.SetActionSpeed(pMount->nSpeed, TRUE);
    return SLASH_PASS;
}
SlashResult OnUnmount(CMyShellDlg&, const char*) {
    if (!HeroNameHas("[PM]")) return SLASH_PASS;
    g_objHero.SetMountEx(0, 0);
    // OnSetMount changes the mount and the action speed, so both are set back here; without this
    // line the hero would go on at the mount's speed.
    g_objHero.SetActionSpeed(100, TRUE);
    return SLASH_PASS;
}

SlashResult OnRecordSpeed(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    float fSpeed = 0.0f;
    if (std::sscanf(pszArgs, "%63s %f", szWord, &fSpeed) == 2) GetGameRecorder()->SetSpeed(fSpeed);
    return SLASH_PASS;
}
SlashResult OnRecordBreak(CMyShellDlg&, const char* pszArgs) {
    unsigned uBreak = 0;
    if (ReadUnsigned(pszArgs, uBreak)) GetGameRecorder()->SetBreakId(uBreak);
    return SLASH_PASS;
}

// "BattleMapCamera <path> <battle id>" shows the battle map under the camera
// path's last key frame; without its arguments the world comes back.
SlashResult OnBattleMapCamera(CMyShellDlg&, const char* pszArgs) {
    IRoleDataEx* pData = RoleDataQueryEx();
    if (!pData) return SLASH_PASS;
    char szWord[64] = "";
    char szPath[256] = "";
    unsigned int uBattle = 0;
    // A line with only the path counts as one without arguments, because the battle id is needed
    // as well, and it leads back to the world.
    if (std::sscanf(pszArgs, "%63s %255s %u", szWord, szPath, &uBattle) != 3) {
        CMyBitmap::GameCameraSetType(0);
        pData->QueryInfo93(0);
        return SLASH_PASS;
    }
    // The call with 0 is also the one that leads back to the world, so a second battle map goes
    // through that step before the call with 1, even when the first is still shown.
    pData->QueryInfo93(0);
    pData->QueryInfo93(1);
    C3DBattleMap* pMap = GetBattleMap();
    if (!pMap) return SLASH_PASS;
    // The same battle id is used for creating the map and for both of its ids, so the three calls
    // have to stay in agreement.
    pMap->Create(uBattle);
    pMap->SetID(uBattle);
    pMap->SetDocID(uBattle);
    const std::vector<platform::data::CBattleCameraKey>* pPath = pData->QueryInfo89(szPath);
    // back() on an empty vector is undefined, so an unknown or empty path skips the camera target.
    // The camera type and the calls after it are still carried out.
    if (pPath && !pPath->empty()) {
        const platform::data::CBattleCameraKey& key = pPath->back();
        // The key frame holds (p, q, r); the camera takes (p, r, q).
        pMap->SetCameraTarget(
            BattleCamera{key.fEyeP, key.fEyeR, key.fEyeQ, key.fLookP, key.fLookR, key.fLookQ, 0.0f, 0.0f, 0.0f}, 0);
    }
    CMyBitmap::GameCameraSetType(1);
    CMyBitmap::GameCameraSet(0.0f, -10.0f, 0.0f, 2);
    CMyBitmap::GameCameraSet(0.0f, -10.0f, -1000.0f, 1);
    pMap->ResetCameraPath();
    return SLASH_PASS;
}

SlashResult OnTask(CMyShellDlg&, const char* pszArgs) {
    int nTask = 0;
    if (!ReadInt(pszArgs, nTask)) return SLASH_PASS;
    CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
    // What the manager held is reset before the typed task starts. In the other order the reset
    // would fall on the task just started.
    tasks.Reset();
    tasks.StartTask(static_cast<DWORD>(nTask), TRUE);
    return SLASH_PASS;
}

// The ceremony's leave question, its tree and its end.
SlashResult OnLeaveMap(CMyShellDlg&, const char*) {
    if (CWeddingMgr* pWedding = GetWeddingMgr()) pWedding->AskLeaveMap();
    return SLASH_PASS;
}
SlashResult OnTree(CMyShellDlg&, const char*) {
    if (CWeddingMgr* pWedding = GetWeddingMgr()) pWedding->SendTree();
    return SLASH_PASS;
}
SlashResult OnEndWedding(CMyShellDlg&, const char*) {
    if (CWeddingMgr* pWedding = GetWeddingMgr()) pWedding->SendEnd();
    return SLASH_PASS;
}

SlashResult OnNpcSay(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    char szText[256] = "";
    int nRole = 0;
    // The text is one word, since %s stops at a blank: "npcsay 5 good day" shows "good".
    if (std::sscanf(pszArgs, "%63s %d %255s", szWord, &nRole, szText) != 3) return SLASH_PASS;
    if (CPlayer* pRole = FindRole(static_cast<OBJID>(nRole))) pRole->GetSpeechBubble().SetText(szText, 6000, 1.0f);
    return SLASH_PASS;
}

// Test entries of the friend list (id 123, name "123"), each announced to
// the friend list; at most 20 of them, whatever number is typed.
SlashResult OnChatter(CMyShellDlg&, const char* pszArgs) {
    constexpr int kMaxEntries = 20;
    int nAmount = 0;
    if (!ReadInt(pszArgs, nAmount)) return SLASH_PASS;
    // Both conditions are needed: 50 stops after 20 entries, while 0 or a negative number makes
    // none.
    for (int i = 0; i < nAmount && i < kMaxEntries; ++i) {
        CFriendInfo* pInfo = CFriendInfo::Create(123, "123", 0, 0);
        pInfo->SetFriendliness(10);
        g_objHero.AddRelationRecord(pInfo);
        PostCmd(4234, 123);
    }
    return SLASH_PASS;
}

// "parteffect <who> <part> <mode> <effect>": who 0 is the hero's first
// called-out pet; mode 0 adds the part effect, another mode removes it.
SlashResult OnPartEffect(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    char szEffect[256] = "";
    int nWho = 0, nPart = 0, nMode = 0;
    // This handler differs from most others in its answers: an incomplete line or a role that is
    // not found consumes the line, and one that was carried out passes on.
    if (std::sscanf(pszArgs, "%63s %d %d %d %255s", szWord, &nWho, &nPart, &nMode, szEffect) != 5) return SLASH_CONSUME;
    CRole* pRole = &g_objHero;
    // Only 0 selects the pet; other numbers leave the hero chosen above. The list is tested before
    // front(), which is undefined on an empty vector, and a pet that is not in the map's player
    // set gives null.
    if (nWho == 0) pRole = g_objHero.m_vecActivePet.empty() ? nullptr : FindRole(g_objHero.m_vecActivePet.front());
    if (!pRole) return SLASH_CONSUME;
    if (nMode != 0) pRole->DelPartEffect(nPart, szEffect);
    else pRole->AddPartEffect(nPart, szEffect);
    return SLASH_PASS;
}

// The line goes on when the conversion ran and is consumed when one of the files could not be
// opened.
SlashResult OnCoordinate(CMyShellDlg&, const char*) { return ConvertCoordinateFile() ? SLASH_PASS : SLASH_CONSUME; }

SlashResult OnChangeCell(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    char szFile[256] = "";
    int nMode = 0;
    // The file name is a single word, so a name with blanks is cut at the first one. The result
    // does not affect the line, which passes on either way.
    if (std::sscanf(pszArgs, "%63s %d %255s", szWord, &nMode, szFile) == 3) ConvertCellFile(nMode, szFile);
    return SLASH_PASS;
}

// The invitation list takes the hero as its current id and asks for its
// remaining time again.
SlashResult OnLeftTime(CMyShellDlg&, const char*) {
    if (CInvitationList* pList = GetInvitationList()) {
        pList->SetCurrentId(g_objHero.GetID());
        pList->RefreshLeftTime();
    }
    return SLASH_PASS;
}

// "AbleItemMove <cell> <flag>", "AbleItemUse <cell> <flag>": the bag cell's
// item may be picked up (used) while the flag is set.
template <bool bMove>
SlashResult OnAbleItem(CMyShellDlg&, const char* pszArgs) {
    char szWord[64] = "";
    int nCell = 0, nFlag = 0;
    // The flag has to be typed: a line without it changes nothing, rather than counting as 0 and
    // locking the item.
    if (std::sscanf(pszArgs, "%63s %d %d", szWord, &nCell, &nFlag) != 3) return SLASH_PASS;
    if (bMove) GetDlgItemBag().AbleItemMove(nCell, nFlag != 0);
    else GetDlgItemBag().AbleItemUse(nCell, nFlag != 0);
    return SLASH_PASS;
}

// Passing words that only set a switch.
SlashResult OnShowEventRegion(CMyShellDlg&, const char*) {
    if (CGameMap* pMap = GetGameMap()) pMap->ToggleEventRegions();
    return SLASH_PASS;
}

// One row of the command table. The word is written without the slash and compared whole, so
// "addeffect" does not catch "addeffectex". The first row that matches is run, and a second row
// with the same word would not be reached.
struct SlashCommand {
    const char* pszWord;
    SlashHandler pHandler;
};

// In the order the words are compared.
const SlashCommand kSlashCommands[] = {
    {"SvrPos", OnSvrPos},
    {"IntonePerform", OnIntonePerform},
    {"stopIntone", OnStopIntone},
    {"hideallui", OnHideAllUi},
    {"ResetGui", OnResetGui},
    {"pmcmd", OnPmCmd},
    {"ResetAniGroup", OnResetAniGroup},
    {"AutoTest", OnAutoTest},
    {"ShowHero", OnShowHero},
    {"EnableFocus", OnEnableFocus},
    {"DisableFocus", OnDisableFocus},
    {"DumpMem", OnDumpMem},
    {"DisplayTitle", OnDisplayTitle},
    {"UnDisplayTitle", OnUnDisplayTitle},
    {"fps", OnFps},
    {"openwindow", OnOpenWindow},
    {"openchildwindow", OnOpenChildWindow},
    {"opendlg", OnOpenDlg},
    {"chgdismode", OnChgDisMode},
    {"RollMechine", OnRollMachine},
    {"Action", OnAction},
    {"ShowEventRegion", OnShowEventRegion},
    {"script", OnScript},
    {"event", OnEvent},
    {"StopScript", OnStopScript},
    {"postcard", OnPostcard},
    {"RolePercent", OnRolePercent},
    {"reloaddata", OnReloadData},
    {"addeffect", OnAddEffect},
    {"addeffectex", OnAddEffectEx},
    {"addScrEffect", OnAddScrEffect},
    {"deleffect", OnDelEffect},
    {"DelScrEffect", OnDelScrEffect},
    {"setmantle", OnLookValue<ApplyMantle>},
    {"setrweapon", OnLookValue<ApplyRWeapon>},
    {"armor", OnLookValue<ApplyArmor>},
    {"armet", OnLookValue<ApplyArmet>},
    {"hair", OnLookValue<ApplyHair>},
    {"head", OnLookValue<ApplyFace>},
    {"suit", OnLookValue<ApplySuit>},
    {"AddSpSuit", OnAddSpSuit},
    {"DelSpSuit", OnDelSpSuit},
    {"ClrSpSuit", OnClrSpSuit},
    {"TimeCount", OnTimeCount},
    {"setPkMode", OnLookValue<ApplyPkMode>},
    {"look", OnLookValue<ApplyLook>},
    {"addarrow", OnArrow<false>},
    {"addarrowmove", OnArrow<true>},
    {"watermap", OnWaterMap},
    {"skymap", OnSkyMap},
    {"scale", OnLookValue<ApplyScale>},
    {"BaseScale", OnBaseScale},
    {"guideAction", OnGuideAction},
    {"synCastle", OnSynCastle},
    {"setlweapon", OnLookValue<ApplyLWeapon>},
    {"todolistmain", OnTodoListMain},
    {"setmount", OnSetMount},
    {"unmount", OnUnmount},
    {"Emotion", OnLookValue<ApplyEmotion>},
    {"transform", OnLookValue<ApplyTransform>},
    {"ShowCell", OnLookValue<ApplyShowCell>},
    {"RecordSpeed", OnRecordSpeed},
    {"RecordBreak", OnRecordBreak},
    {"BattleMapCamera", OnBattleMapCamera},
    {"TextureMix", OnLookValue<ApplyTextureMix>},
    {"LeftTime", OnLeftTime},
    {"task", OnTask},
    {"leavemap", OnLeaveMap},
    {"tree", OnTree},
    {"endwedding", OnEndWedding},
    {"npcsay", OnNpcSay},
    {"chatter", OnChatter},
    {"parteffect", OnPartEffect},
    {"ShowBmpGrid", OnLookValue<ApplyShowBmpGrid>},
    {"AbleItemMove", OnAbleItem<true>},
    {"AbleItemUse", OnAbleItem<false>},
    {"coordinate", OnCoordinate},
    {"changecell", OnChangeCell},
};

}  // namespace slash_cmds

// The first word after the slash is compared with the table row by row, and the handler found gets
// the rest of the line with that word still in front, which is why the handlers' scans begin with
// a word field. "/fps" runs OnFps and answers TRUE; "/look 5" sets the look and answers FALSE. An
// unknown word also answers FALSE, so the caller cannot tell it from a command that passed.
BOOL CMyShellDlg::ProcessSlashCmd(const char* pszLine) {
    using namespace slash_cmds;
    if (!pszLine || pszLine[0] != '/') return FALSE;
    const char* pszArgs = pszLine + 1;
    char szWord[256] = "";
    // A slash with nothing but blanks after it yields no word and is left to the chat. Blanks
    // between the slash and the word are skipped, so "/ fps" works too.
    if (std::sscanf(pszArgs, "%255s", szWord) != 1) return FALSE;
    for (const SlashCommand& command : kSlashCommands)
        if (strcasecmp(szWord, command.pszWord) == 0) return command.pHandler(*this, pszArgs) == SLASH_CONSUME;
    return FALSE;
}

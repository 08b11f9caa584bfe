/*
 * Gives the crafting windows their shared steps: finding a bag item, posting the commands that
 * release or mark it, playing the smith's work and timing effects and warnings. Several numbers,
 * such as the smith's role id and the warning times, are read from game texts on each use, so
 * changing a text changes the behaviour.
 */
#include "ui/trade/CraftHelpers.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "gui/KvStatic.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/gui/GuiDraw.h"
#include "shell/MyShellDlg.h"
#include "role/CommandInfo.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace craft {

namespace {

constexpr DWORD kTextSmithRole = 230126;
constexpr DWORD kTextBlinkTime = 240090, kTextClearTime = 240091, kTextSteadyColour = 240092;

DWORD TextNumber(DWORD idText, int nBase) {
    return static_cast<DWORD>(std::strtoul(GameText(idText), nullptr, nBase));
}

}  // namespace

CItem* BagItem(DWORD idItem) { return idItem != 0 ? g_objHero.FindItem(idItem, true) : nullptr; }

void LetGo() {
    PostCmd(19, 60);
    PostCmd(1003, 0);
}

void PostBagMark(DWORD dwCmd, DWORD idItem, BOOL bOn) {
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetInt(static_cast<int>(idItem));
    data["1_MY_DATA_INT_INDEX"].SetInt(bOn ? 1 : 0);
    PostCmdData(dwCmd, data);
}

BOOL IsSmithPresent() {
    // A text that does not start with a number reads as 0, which counts as no smith.
    const OBJID idSmith = TextNumber(kTextSmithRole, 10);
    return idSmith != 0 && GetPlayerSet().GetPlayer(idSmith, FALSE) != nullptr;
}

BOOL PlaySmithWork(const char* pszRightArm, const char* pszLeftArm, DWORD dwDelay) {
    const OBJID idRole = g_objHero.GetInteractRoleId();
    CPlayer* pSmith = idRole != 0 ? GetPlayerSet().GetPlayer(idRole, FALSE) : nullptr;
    if (!pSmith) return FALSE;
    pSmith->GetBodyEffect().Add(pszRightArm);
    pSmith->GetBodyEffect().Add(pszLeftArm);
    pSmith->PlayAction(191, -1, 0, 0);
    CommandInfo cmd = MakeCommand(_COMMAND_ACTION);
    // The second action is queued with the position and direction the smith has now, and runs
    // dwDelay milliseconds from this call.
    cmd.nData = 192;
    pSmith->GetPos(cmd.posTarget);
    cmd.nDir = pSmith->GetDir();
    cmd.nParam = 2;
    cmd.nParam2 = 1;
    pSmith->QueueCommandAt(cmd, timeGetTime() + dwDelay, 0, 0);
    return TRUE;
}

DWORD EffectLength(const char* pszEffect) {
    platform::data::IDataAni* pAni = platform::gui::FindAni(g_szControlAni, pszEffect);
    const int nFrames = pAni ? pAni->GetFrameAmount() : 0;
    // A missing or empty animation counts as one frame, so the result is never 0: 12 frames give
    // 1200, none gives 100.
    return static_cast<DWORD>(nFrames > 0 ? nFrames : 1) * 100;
}

void RedText(const char* pszText) { g_objChatMsgManager.AddMsg(pszText, 2005, 0xFF0000, 0, 0, 0); }

void CWarningLine::Set(CKvStatic& line, const char* pszText) {
    line.SetWindowTextA(pszText);
    m_dwSetTime = GetTickCount();
}

void CWarningLine::Clear(CKvStatic& line) { Set(line, ""); }

void CWarningLine::Update(CKvStatic& line) const {
    if (line.GetWindowTextString().empty()) return;
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps around.
    const DWORD t = GetTickCount() - m_dwSetTime;
    if (t > TextNumber(kTextClearTime, 10)) {
        line.SetWindowTextA("");
        return;
    }
    // While blinking, the colour steps every 100 milliseconds and repeats after 1600: t = 350 is
    // step 3, which gives 0x6600CC.
    line.SetFontColor(t < TextNumber(kTextBlinkTime, 10) ? BlinkColour(t) : TextNumber(kTextSteadyColour, 16));
}

}  // namespace craft

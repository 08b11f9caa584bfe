// The luck areas' confirm boxes come back as commands of the box's number
// with the area key as data; 3763 (a button of the luck-area window) lights
// the main panel's luck-area icon.
#include "base/GameTextFormat.h"
#include "commands/CommandTable.h"
#include "ui/system/ConfirmRequests.h"
#include "views/LuckAreaManager.h"

namespace {

void OnSetIcon(CMyShellDlg&, DWORD) { GetLuckAreaManager()->SetIconFlag(1); }

// Giving up a challenge asks twice.
void OnGiveUpChallengeAsked(CMyShellDlg&, DWORD dwArea) {
    ShowConfirmBox(CLuckAreaManager::BOX_GIVE_UP_CHALLENGE2, GameText(240331), static_cast<int>(dwArea));
}

void OnGiveUpChallenge(CMyShellDlg&, DWORD dwArea) { GetLuckAreaManager()->GiveUpChallenge(dwArea, TRUE); }
void OnGiveUpOccupation(CMyShellDlg&, DWORD dwArea) { GetLuckAreaManager()->GiveUpOccupation(dwArea, TRUE); }
void OnEnterWithFee(CMyShellDlg&, DWORD dwArea) { GetLuckAreaManager()->EnterArea(dwArea, TRUE, TRUE); }
void OnEnter(CMyShellDlg&, DWORD dwArea) { GetLuckAreaManager()->EnterArea(dwArea, TRUE, FALSE); }

}  // namespace

void RegisterLuckAreaCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_DISPATCH2, CLuckAreaManager::BOX_SET_ICON, OnSetIcon);
    table.SetBody(CMD_STAGE_DISPATCH2, CLuckAreaManager::BOX_GIVE_UP_CHALLENGE2, OnGiveUpChallenge);
    table.SetBody(CMD_STAGE_DISPATCH2, CLuckAreaManager::BOX_GIVE_UP_OCCUPATION, OnGiveUpOccupation);
    table.SetBody(CMD_STAGE_DISPATCH2, CLuckAreaManager::BOX_GIVE_UP_CHALLENGE, OnGiveUpChallengeAsked);
    table.SetBody(CMD_STAGE_DISPATCH2, CLuckAreaManager::BOX_ENTER_FEE, OnEnterWithFee);
    table.SetBody(CMD_STAGE_DISPATCH2, CLuckAreaManager::BOX_ENTER, OnEnter);
}

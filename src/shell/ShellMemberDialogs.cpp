// The main window's member dialogs that its start-up does not make yet: each
// lives for the whole process and is reached through its accessor.
#include "ui/activities/ActivityDialogs.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgCountdownPrompt.h"
#include "ui/main/DlgWeaponUpgradeIntro.h"
#include "ui/main/MainPanelDialogs.h"
#include "ui/organisation/DlgCastlePlot.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/SystemDialogs.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/trade/TradeDialogs.h"

namespace {

// Gives each dialog class one instance, built when its accessor is first called rather than at
// start-up. Every accessor below passes its own class to this template, and each T has its own
// static pointer, so the dialogs share no state here. The type is the key: two accessors naming
// the same class would return the same object, not two dialogs.
template <class T>
T& ProcessDialog() {
    // The static is a pointer, so no destructor runs at exit; a static T would be destroyed among
    // the other globals, when what it uses may already be gone. The language runs this
    // initialisation once even if first calls overlap, and a constructor that throws leaves it to
    // be tried again.
    static T* s_pDialog = new T;  // lives until the process ends
    return *s_pDialog;
}

}  // namespace

// Callers borrow the reference and must not delete it, since the static pointer would go on
// handing out the freed object.
CDlgMapDocInfo& GetDlgMapDocInfo() { return ProcessDialog<CDlgMapDocInfo>(); }
CDlgInputBox& GetDlgInputBox() { return ProcessDialog<CDlgInputBox>(); }
CDlgInputTwiceBox& GetDlgInputTwiceBox() { return ProcessDialog<CDlgInputTwiceBox>(); }
CDlgCountdownPrompt& GetDlgCountdownPrompt() { return ProcessDialog<CDlgCountdownPrompt>(); }
CDlgWeaponUpgradeIntro& GetDlgWeaponUpgradeIntro() { return ProcessDialog<CDlgWeaponUpgradeIntro>(); }
CDlgCelebStatueResult& GetDlgCelebStatueResult() { return ProcessDialog<CDlgCelebStatueResult>(); }
CDlgLuckyTurn& GetDlgLuckyTurn() { return ProcessDialog<CDlgLuckyTurn>(); }
CDlgTotemAutoRegister& GetDlgTotemAutoRegister() { return ProcessDialog<CDlgTotemAutoRegister>(); }
CDlgRemoteBrowseConfirm& GetDlgRemoteBrowseConfirm() { return ProcessDialog<CDlgRemoteBrowseConfirm>(); }
CDlgOkCancelPrompt& GetDlgOkCancelPrompt() { return ProcessDialog<CDlgOkCancelPrompt>(); }
CDlgAltEcoTraining& GetDlgAltEcoTraining() { return ProcessDialog<CDlgAltEcoTraining>(); }
CDlgBoothPrice& GetDlgBoothPrice() { return ProcessDialog<CDlgBoothPrice>(); }
CDlgCorpsPayChoice& GetDlgCorpsPayChoice() { return ProcessDialog<CDlgCorpsPayChoice>(); }
CDlgFlowerReceived& GetDlgFlowerReceived() { return ProcessDialog<CDlgFlowerReceived>(); }
CDlgContinueGame& GetDlgContinueGame() { return ProcessDialog<CDlgContinueGame>(); }
CDlgAccountLock& GetDlgAccountLock() { return ProcessDialog<CDlgAccountLock>(); }
CDlgOkCancelHelp& GetDlgOkCancelHelp() { return ProcessDialog<CDlgOkCancelHelp>(); }
CDlgNextDayReward& GetDlgNextDayReward() { return ProcessDialog<CDlgNextDayReward>(); }
CDlgOkModifyHelp& GetDlgOkModifyHelp() { return ProcessDialog<CDlgOkModifyHelp>(); }
CDlgEndAction& GetDlgEndAction() { return ProcessDialog<CDlgEndAction>(); }
CDlgCastlePlotInfo& GetDlgCastlePlotInfo() { return ProcessDialog<CDlgCastlePlotInfo>(); }
CDlgCastlePlotTakeover& GetDlgCastlePlotTakeover() { return ProcessDialog<CDlgCastlePlotTakeover>(); }

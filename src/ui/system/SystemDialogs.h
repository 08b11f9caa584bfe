// The system dialogs and prompts that the main panel and the main window
// hold, gathered for their callers, with the panel's accessors of them.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "role/RoleId.h"
#include "ui/chat/DlgInputBox.h"
#include "ui/system/DlgAccountLock.h"
#include "ui/system/DlgAltCharChoice.h"
#include "ui/system/DlgAltCharManager.h"
#include "ui/system/DlgAltEcoTraining.h"
#include "ui/system/DlgAwardClaim.h"
#include "ui/system/DlgCasinoList.h"
#include "ui/system/DlgComplaintPrompt.h"
#include "ui/system/DlgContinueGame.h"
#include "ui/system/DlgEndAction.h"
#include "ui/system/DlgFlightHeight.h"
#include "ui/system/DlgMapDocInfo.h"
#include "ui/system/DlgNextDayReward.h"
#include "ui/system/DlgOkCancelHelp.h"
#include "ui/system/DlgOkModifyHelp.h"
#include "ui/system/DlgPageBar.h"
#include "ui/system/DlgReturnForm.h"
#include "ui/system/DlgSacrificeRequest.h"
#include "ui/system/DlgServiceHelp.h"
#include "ui/system/DlgSubmitForm.h"
#include "ui/system/DlgTaskNextStep.h"
#include "ui/system/DlgTextInput.h"
#include "ui/system/DlgThreeLinePrompt.h"
#include "ui/system/DlgTwoLinePrompt.h"

// Each accessor returns a reference, so a caller has no null to test for and must not delete what
// it gets. The includes above bring in the dialog headers themselves, not just forward
// declarations, so a caller can use members of the result without a further include. The price is
// that a change to one of those headers rebuilds whatever includes this one. Not each included
// dialog has an accessor in this list: DlgFlightHeight.h, for example, has none here.
CDlgPageBar& GetDlgPageBar();
CDlgSacrificeRequest& GetDlgSacrificeRequest();
CDlgTextInput& GetDlgTextInput();
CDlgComplaintPrompt& GetDlgComplaintPrompt();
CDlgReturnForm& GetDlgReturnForm();
CDlgServiceHelp& GetDlgServiceHelp();
CDlgAwardClaim& GetDlgAwardClaim();
CDlgOkCancelHelp& GetDlgOkCancelHelp();
CDlgNextDayReward& GetDlgNextDayReward();
CDlgOkModifyHelp& GetDlgOkModifyHelp();

// The small windows of the main interface the main panel holds before their own
// windows are built. Each keeps its dialog id and the pages it owns, and is
// registered, shown and hidden as a whole; whoever builds one of these windows
// grows its class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/main/DlgAccountSecurityTip.h"
#include "ui/main/DlgCardList.h"
#include "ui/main/DlgCardPopup.h"
#include "ui/main/DlgChangeCoat.h"
#include "ui/main/DlgChatAreaButtons.h"
#include "ui/main/DlgCounterDisplay.h"
#include "ui/main/DlgMemberDismissList.h"
#include "ui/main/DlgProbationPartnerList.h"
#include "ui/main/DlgSmallChoices.h"
#include "ui/main/DlgTimedBars.h"


// The chat and friends windows the main panel holds before their own windows
// are built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "base/MyData.h"
#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "ui/chat/DlgChatPartnerRecommend.h"
#include "ui/chat/DlgCommandMenu.h"
#include "ui/organisation/DlgPlayerCard.h"
#include "ui/relations/DlgFlowerReceived.h"
#include "ui/relations/DlgFriendPanel.h"
#include "ui/relations/DlgFriendShareRank.h"
#include "ui/relations/DlgGreetingInput.h"
#include "ui/relations/DlgInvite.h"
#include "ui/relations/DlgNamePageList.h"
#include "ui/relations/DlgOnlineRank.h"
#include "ui/relations/DlgPlayerInfo.h"
#include "ui/relations/DlgPlayerInfoAmity.h"
#include "ui/relations/DlgReturnCountdown.h"
#include "ui/relations/DlgRoseRank.h"
#include "ui/relations/DlgShowPreview.h"
#include "ui/relations/DlgShowSetup.h"





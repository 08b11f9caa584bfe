// The relation and team windows the main panel holds before their own windows
// are built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "ui/chat/DlgChatContacts.h"
#include "social/RoleListInfo.h"
#include "role/RoleId.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgNobleDonate.h"
#include "ui/relations/DlgNobleDonateList.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/relations/DlgOnlineShowSetup.h"
#include "ui/relations/DlgPlayerInfoCards.h"
#include "ui/relations/DlgRelationListChild.h"
#include "ui/relations/DlgStudentPanel.h"
#include "ui/relations/DlgTutorBoard.h"
#include "ui/relations/DlgTutorBoardCard.h"
#include "ui/relations/DlgTutorExp.h"
#include "ui/relations/DlgTeamInvite.h"
#include "ui/relations/DlgTeamTroop.h"
#include "ui/relations/DlgTopPositions.h"


// The organisation windows the main panel holds before their own windows are
// built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "ui/organisation/DlgAssistants.h"
#include "ui/organisation/DlgCorpsAppoint.h"
#include "ui/organisation/DlgCorpsContribution.h"
#include "ui/organisation/DlgDropDownList.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/organisation/DlgSynNoticeContent.h"
#include "ui/organisation/DlgCorpsFamily.h"
#include "ui/organisation/DlgCorpsMoneyInput.h"
#include "ui/organisation/DlgCorpsPayChoice.h"
#include "ui/organisation/DlgCorpsTotemPost.h"
#include "ui/organisation/DlgCorpsTotemRank.h"
#include "ui/organisation/DlgFamilyNotice.h"
#include "ui/organisation/DlgPostHolderList.h"
#include "ui/organisation/DlgSyndicate.h"
#include "ui/organisation/OrganisationPages.h"

CDlgCorpsAlliance& GetDlgCorpsAlliance();
CDlgCorpsPost& GetDlgCorpsPost();
CDlgCorpsRankList& GetDlgCorpsRankList();
CDlgSyndicate& GetDlgSyndicate();
CDlgFamilyNotice& GetDlgFamilyNotice();
CDlgCorpsFamily& GetDlgCorpsFamily();
CDlgCorpsMemberInfo& GetDlgCorpsMemberInfo();
CDlgCorpsMoneyInput& GetDlgCorpsMoneyInput();
CDlgCorpsTotemPost& GetDlgCorpsTotemPost();
CDlgCorpsAppoint& GetDlgCorpsAppoint();
CDlgCorpsAppointChild& GetDlgCorpsAppointChild();
CDlgAssistants& GetDlgAssistants();
CDlgPostHolderList& GetDlgPostHolderList();
CDlgCorpsTotemRank& GetDlgCorpsTotemRank();
CDlgPlaceText& GetDlgPlaceText();
CDlgSmallClose& GetDlgSmallClose();
CDlgCorpsPayChoice& GetDlgCorpsPayChoice();

// The table of command bodies the main window runs for message 1124, keyed by
// the dispatcher (stage) and the command id. WindowProc runs the body of its
// own stage or else that of DispatchCommand2, then always OnMyMessage, whose
// ids without a body go on to OnMyMessage2. Each command file adds its bodies
// through one registration function named in CommandBodies.cpp.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Types.h"

class CMyShellDlg;

enum CommandStage {
    CMD_STAGE_WINDOWPROC = 0,
    CMD_STAGE_DISPATCH2 = 1,
    CMD_STAGE_MYMESSAGE = 2,
    CMD_STAGE_MYMESSAGE2 = 3,
    CMD_STAGE_AMOUNT = 4
};

// A body takes the command's 32-bit data.
using CommandBody = void (*)(CMyShellDlg& dlg, DWORD dwData);

class CCommandTable {
public:
    // Ids at or above this have no body (the ids in use end at 5002).
    enum { MAX_COMMAND_ID = 8192 };

    // Puts the body in place and returns the one it replaced (null when none);
    // a null body removes the entry. Ids out of range are refused (null).
    CommandBody SetBody(int nStage, DWORD dwId, CommandBody pBody);
    // The stages and ids (the first 64) whose body was replaced by another
    // one, in order: a command file registering an id another already has.
    const std::vector<std::pair<int, DWORD>>& GetReplaced() const { return m_vecReplaced; }
    CommandBody FindBody(int nStage, DWORD dwId) const {
        if (nStage < 0 || nStage >= CMD_STAGE_AMOUNT || dwId >= MAX_COMMAND_ID) return nullptr;
        return m_aBody[nStage][dwId];
    }
    // The ids that have a body in the stage, ascending.
    std::vector<DWORD> GetIds(int nStage) const;

private:
    CommandBody m_aBody[CMD_STAGE_AMOUNT][MAX_COMMAND_ID] = {};
    std::vector<std::pair<int, DWORD>> m_vecReplaced;
};

// The main window's table, filled with every registered body on first use.
CCommandTable& GetCommandTable();

// The WindowProc body of the ids it takes without doing anything: taking them
// keeps them away from DispatchCommand2.
void NoCommandBody(CMyShellDlg& dlg, DWORD dwData);

// Registration functions of the command files (CommandBodies.cpp calls them).
void RegisterCommandBodies(CCommandTable& table);
void RegisterLoginCommandBodies(CCommandTable& table);
void RegisterMapCommandBodies(CCommandTable& table);
void RegisterFrameCommandBodies(CCommandTable& table);
void RegisterLuckAreaCommandBodies(CCommandTable& table);
void RegisterTeamCounsellorCommandBodies(CCommandTable& table);
void RegisterCastleTutorPanelCommandBodies(CCommandTable& table);
void RegisterSlotPromptCommandBodies(CCommandTable& table);
void RegisterBeginnerTaskCommandBodies(CCommandTable& table);
void RegisterGuideLessonCommandBodies(CCommandTable& table);
void RegisterTutorBindQuizCommandBodies(CCommandTable& table);
void RegisterScreenShowAltClientCommandBodies(CCommandTable& table);
void RegisterTutorInviteModeCommandBodies(CCommandTable& table);
void RegisterMissionInviteCommandBodies(CCommandTable& table);
void RegisterPartnerInstanceCommandBodies(CCommandTable& table);
void RegisterWebLinkCommandBodies(CCommandTable& table);
void RegisterStarRewardTrainingCommandBodies(CCommandTable& table);
void RegisterDepotPartnerCommandBodies(CCommandTable& table);
void RegisterRoleCreateCommandBodies(CCommandTable& table);
void RegisterSmallPromptCommandBodies(CCommandTable& table);
void RegisterAltCharacterCommandBodies(CCommandTable& table);
void RegisterChatAdminLeaveCommandBodies(CCommandTable& table);
void RegisterVipClientFeedCommandBodies(CCommandTable& table);
void RegisterTutorMagicInviteCommandBodies(CCommandTable& table);
void RegisterPanelBindLessonCommandBodies(CCommandTable& table);
void RegisterChatLinkCommandBodies(CCommandTable& table);
void RegisterEquipBindVipCommandBodies(CCommandTable& table);
void RegisterEmotePickLeaderCommandBodies(CCommandTable& table);
void RegisterMissionFriendInviteCommandBodies(CCommandTable& table);
void RegisterShellModeVipCommandBodies(CCommandTable& table);
void RegisterPanelAnswerCommandBodies(CCommandTable& table);
void RegisterRouteCommandBodies(CCommandTable& table);
void RegisterTaskCommandBodies(CCommandTable& table);

class CMyData;
// Command 86 {0: a name}: "lastleavemsg" becomes the newest leave-message's
// sender, then the chat with the sender opens.
void OnLeaveMsgName(CMyData& data);
// "lastleavemsg" in the buffer becomes the newest leave-message's sender.
void ResolveLeaveMsgName(char* pszName, int nSize);
// The chat with a leave-message sender (32 bytes of the name; empty: nothing).
void OpenLeaveMsgSenderChat(const char* pszName);
void RegisterGridCommandBodies(CCommandTable& table);
void RegisterRoleSelectCommandBodies(CCommandTable& table);
void RegisterSecurityCardCommandBodies(CCommandTable& table);
void RegisterBroadcastCommandBodies(CCommandTable& table);
void RegisterChatCommandBodies(CCommandTable& table);
void RegisterSetupCommandBodies(CCommandTable& table);
void RegisterCharacterWindowCommandBodies(CCommandTable& table);
void RegisterHandlerShortcutCommandBodies(CCommandTable& table);
void RegisterXpSkillCommandBodies(CCommandTable& table);
void RegisterExitCommandBodies(CCommandTable& table);
void RegisterGuildRequestCommandBodies(CCommandTable& table);
void RegisterHandlerOneStepCommandBodies(CCommandTable& table);
void RegisterLandAndWarCommandBodies(CCommandTable& table);
// The organisation windows' commands (OrganisationCommands.cpp and the files it names).
void RegisterOrganisationCommandBodies(CCommandTable& table);
void RegisterTradeCommandBodies(CCommandTable& table);
void RegisterBagCommandBodies(CCommandTable& table);
void RegisterCraftCommandBodies(CCommandTable& table);
void RegisterQuickBarCommandBodies(CCommandTable& table);
void RegisterStorageCommandBodies(CCommandTable& table);
void RegisterDetainedItemCommandBodies(CCommandTable& table);
void RegisterRelationCommandBodies(CCommandTable& table);
void RegisterRelationTravelCommandBodies(CCommandTable& table);
void RegisterTeamCommandBodies(CCommandTable& table);
void RegisterShopCommandBodies(CCommandTable& table);
void RegisterBoothCommandBodies(CCommandTable& table);
void RegisterStallSiteCommandBodies(CCommandTable& table);
void RegisterBillboardCommandBodies(CCommandTable& table);
void RegisterPurchaseRequestCommandBodies(CCommandTable& table);
// Command 27 with 1 or 8 (an item of the visited booth or of the advertisement bar
// priced in magic stones asks) and -1 or -8 (it is bought).
void OnBoothStonePurchase(int nStep);
void RegisterActivityCommandBodies(CCommandTable& table);
void RegisterSpiritCommandBodies(CCommandTable& table);
void RegisterPanelCommandBodies(CCommandTable& table);
void RegisterGameEventCommandBodies(CCommandTable& table);
void RegisterCreatureEventCommandBodies(CCommandTable& table);
// The body of 1839 that 1044 runs as well: the castle scene's texts, the
// billboard and the syndicate's information page, each when shown.
void RunCastleTextsRefresh(CMyShellDlg& dlg, DWORD dwData);
void RegisterCharacterCommandBodies(CCommandTable& table);
void RegisterBestionCommandBodies(CCommandTable& table);
void RegisterBestionWindowCommandBodies(CCommandTable& table);
void RegisterFamilyCommandBodies(CCommandTable& table);
void RegisterInterfaceCommandBodies(CCommandTable& table);
void RegisterCreatureItemCommandBodies(CCommandTable& table);
void RegisterSyndicateCommandBodies(CCommandTable& table);
void RegisterInterfaceAccountCommandBodies(CCommandTable& table);
void RegisterSocialShopCommandBodies(CCommandTable& table);
void RegisterCreaturePanelCommandBodies(CCommandTable& table);
void RegisterCreatureDepotCommandBodies(CCommandTable& table);
void RegisterItemUseCommandBodies(CCommandTable& table);
void RegisterSpiritBarHintCommandBodies(CCommandTable& table);
void RegisterBagBarMarkCommandBodies(CCommandTable& table);
void RegisterLastDispatcherCommandBodies(CCommandTable& table);
void RegisterCompareClientCommandBodies(CCommandTable& table);

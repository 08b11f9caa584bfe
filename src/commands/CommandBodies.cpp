// Every command file's bodies, registered into the main window's table.
#include "commands/CommandTable.h"

namespace {

// Ids WindowProc takes with no body anywhere.
constexpr DWORD kWindowProcEmptyIds[] = {1004, 1009, 1023, 1028, 1029, 1035, 1057, 1064, 1065, 1066,
                                         1073, 1075, 1076, 1080, 1089, 1150, 1170, 1174, 1175, 1186,
                                         1187, 1188, 1189, 1237, 1239, 1242, 1243, 1244, 1246, 1304,
                                         1305, 1306, 1320, 1434, 1439, 1443, 1838, 3420, 3809};

}  // namespace

// Fills the table by letting each command file write its own rows. SetBody overwrites, so when two
// files register the same stage and id, the later call in this list wins and the pair goes into
// GetReplaced, as long as fewer than 64 are recorded. Moving a call can therefore change which
// body runs.
void RegisterCommandBodies(CCommandTable& table) {
    // These go in first, so a real body registered later for the same stage and id takes over. If
    // a file below set a WindowProc body for 1004, it would replace NoCommandBody and (0, 1004)
    // would be recorded as replaced. A body for 1004 in another stage has its own slot and does
    // not clash.
    for (DWORD dwId : kWindowProcEmptyIds) table.SetBody(CMD_STAGE_WINDOWPROC, dwId, NoCommandBody);
    // The registration functions must write to the table they are given and not call
    // GetCommandTable: this list runs inside the initialiser of that function's static pointer,
    // and entering it again before it ends is undefined in C++. A new command file needs its
    // declaration in CommandTable.h and a call here, or its ids stay without a body.
    RegisterLoginCommandBodies(table);
    RegisterMapCommandBodies(table);
    RegisterFrameCommandBodies(table);
    RegisterGridCommandBodies(table);
    RegisterRoleSelectCommandBodies(table);
    RegisterSecurityCardCommandBodies(table);
    RegisterBroadcastCommandBodies(table);
    RegisterChatCommandBodies(table);
    RegisterSetupCommandBodies(table);
    RegisterCharacterWindowCommandBodies(table);
    RegisterHandlerShortcutCommandBodies(table);
    RegisterXpSkillCommandBodies(table);
    RegisterExitCommandBodies(table);
    RegisterGuildRequestCommandBodies(table);
    RegisterHandlerOneStepCommandBodies(table);
    RegisterLandAndWarCommandBodies(table);
    RegisterLuckAreaCommandBodies(table);
    RegisterTeamCounsellorCommandBodies(table);
    RegisterCastleTutorPanelCommandBodies(table);
    RegisterSlotPromptCommandBodies(table);
    RegisterBeginnerTaskCommandBodies(table);
    RegisterGuideLessonCommandBodies(table);
    RegisterTutorBindQuizCommandBodies(table);
    RegisterScreenShowAltClientCommandBodies(table);
    RegisterTutorInviteModeCommandBodies(table);
    RegisterMissionInviteCommandBodies(table);
    RegisterPartnerInstanceCommandBodies(table);
    RegisterWebLinkCommandBodies(table);
    RegisterStarRewardTrainingCommandBodies(table);
    RegisterDepotPartnerCommandBodies(table);
    RegisterRoleCreateCommandBodies(table);
    RegisterSmallPromptCommandBodies(table);
    RegisterAltCharacterCommandBodies(table);
    RegisterChatAdminLeaveCommandBodies(table);
    RegisterVipClientFeedCommandBodies(table);
    RegisterTutorMagicInviteCommandBodies(table);
    RegisterPanelBindLessonCommandBodies(table);
    // Adds fifteen bodies, ids 667 to 822 with gaps, all in the OnMyMessage stage. They leave the
    // WindowProc and DispatchCommand2 slots of those ids untouched.
    RegisterChatLinkCommandBodies(table);
    RegisterEquipBindVipCommandBodies(table);
    RegisterEmotePickLeaderCommandBodies(table);
    RegisterMissionFriendInviteCommandBodies(table);
    RegisterShellModeVipCommandBodies(table);
    RegisterPanelAnswerCommandBodies(table);
    RegisterTradeCommandBodies(table);
    RegisterBagCommandBodies(table);
    RegisterCraftCommandBodies(table);
    RegisterQuickBarCommandBodies(table);
    RegisterStorageCommandBodies(table);
    RegisterDetainedItemCommandBodies(table);
    RegisterOrganisationCommandBodies(table);
    RegisterRouteCommandBodies(table);
    RegisterRelationCommandBodies(table);
    RegisterRelationTravelCommandBodies(table);
    RegisterTeamCommandBodies(table);
    RegisterShopCommandBodies(table);
    RegisterBoothCommandBodies(table);
    RegisterStallSiteCommandBodies(table);
    RegisterBillboardCommandBodies(table);
    RegisterPurchaseRequestCommandBodies(table);
    RegisterTaskCommandBodies(table);
    RegisterActivityCommandBodies(table);
    RegisterSpiritCommandBodies(table);
    RegisterPanelCommandBodies(table);
    RegisterGameEventCommandBodies(table);
    RegisterCreatureEventCommandBodies(table);
    RegisterCharacterCommandBodies(table);
    RegisterBestionCommandBodies(table);
    RegisterBestionWindowCommandBodies(table);
    RegisterFamilyCommandBodies(table);
    RegisterInterfaceCommandBodies(table);
    RegisterCreatureItemCommandBodies(table);
    RegisterSyndicateCommandBodies(table);
    RegisterInterfaceAccountCommandBodies(table);
    RegisterSocialShopCommandBodies(table);
    RegisterCreaturePanelCommandBodies(table);
    RegisterCreatureDepotCommandBodies(table);
    RegisterItemUseCommandBodies(table);
    RegisterSpiritBarHintCommandBodies(table);
    RegisterBagBarMarkCommandBodies(table);
    RegisterLastDispatcherCommandBodies(table);
    // Being last, a body set here wins over any earlier one for the same stage and id.
    RegisterCompareClientCommandBodies(table);
}

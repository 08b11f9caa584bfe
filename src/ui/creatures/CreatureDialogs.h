// The creature windows the main panel holds before their own windows are built.
// Each keeps its dialog id and the pages it owns, and is registered, shown and
// hidden as a whole; whoever builds one of these windows grows its class in
// place, or moves it to a file of its own.
#pragma once

#include <set>
#include <string>

#include "gui/KvDialog.h"
#include "ui/creatures/DlgBatchHatch.h"
#include "ui/creatures/DlgBestionEggExchange.h"
#include "ui/creatures/DlgBestionDeathChoice.h"
#include "ui/creatures/DlgBestionAffinityReshape.h"
#include "ui/creatures/DlgBestionMarketMenu.h"
#include "ui/creatures/DlgBestionSale.h"
#include "ui/creatures/DlgBestionBuyPlatform.h"
#include "ui/creatures/DlgBestionSellConfirm.h"
#include "ui/creatures/DlgBestionAlbum.h"
#include "ui/creatures/DlgBestionRebornMain.h"
#include "ui/creatures/DlgBestionConvert.h"
#include "ui/creatures/DlgBestionDetail.h"
#include "ui/creatures/DlgBestionEgg.h"
#include "ui/creatures/DlgBestionDiscard.h"
#include "ui/creatures/DlgBestionEvolve.h"
#include "ui/creatures/DlgExpCrystal.h"
#include "ui/creatures/DlgLuckComposeConfirm.h"
#include "ui/creatures/DlgStoreCheckIn.h"
#include "ui/creatures/DlgBestionFusion.h"
#include "ui/creatures/DlgBestionRevive.h"
#include "ui/creatures/DlgBestionTagStrip.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgBestionData.h"
#include "ui/creatures/DlgBestionDepot.h"
#include "ui/creatures/DlgBestionQuality.h"
#include "ui/creatures/DlgBestionStarQuery.h"
#include "ui/creatures/DlgBestionTalentTable.h"
#include "ui/creatures/DlgBestionView.h"
#include "ui/creatures/DlgBestionInfoPanel.h"
#include "ui/creatures/DlgBestionRankQuery.h"
#include "ui/creatures/DlgBestionSelect.h"
#include "ui/creatures/DlgBestionSkillBook.h"
#include "ui/creatures/DlgCandidate.h"
#include "ui/creatures/DlgCounsellor.h"
#include "ui/creatures/DlgTalentCooldown.h"
#include "ui/creatures/DlgGuideEffectTip.h"
#include "ui/creatures/DlgRebirthCountClaim.h"
#include "ui/creatures/DlgBestionTransform.h"
#include "ui/creatures/DlgBestionRankPreview.h"
#include "ui/creatures/DlgBestionStarRaise.h"
#include "ui/creatures/DlgBestionRebuild.h"
#include "ui/creatures/DlgBestionCalcine.h"
#include "ui/creatures/DlgBestionFusionSuccess.h"
#include "ui/creatures/DlgBestionStarRank.h"
#include "ui/creatures/DlgTotemRegister.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/creatures/DlgTotemBattlePower.h"
#include "ui/creatures/DlgBestionFeed.h"
#include "ui/creatures/DlgPillRefine.h"
#include "ui/creatures/DlgBestionObjectTip.h"
#include "ui/creatures/DlgContentConfirm.h"

// CDlgTotemAutoRegister is held by the main window (ShellMemberDialogs.cpp).

CDlgBestionConvert& GetDlgBestionConvert();
CDlgBestionAlbum& GetDlgBestionAlbum();
CDlgStoreCheckIn& GetDlgStoreCheckIn();
CDlgLuckComposeConfirm& GetDlgLuckComposeConfirm();
CDlgBestionFusionSuccess& GetDlgBestionFusionSuccess();
CDlgBestionStarRaise& GetDlgBestionStarRaise();
CDlgBestionCalcine& GetDlgBestionCalcine();
CDlgBestionRebuild& GetDlgBestionRebuild();
CDlgBestionRankPreview& GetDlgBestionRankPreview();
// Easily confused with GetDlgBestionRankQuery, GetDlgBestionRankPreview and GetDlgBestionStarRank,
// which return other classes. A mix-up still compiles wherever the caller uses just members that
// the classes share.
CDlgBestionStarQuery& GetDlgBestionStarQuery();
CDlgBestionQuality& GetDlgBestionQuality();
CDlgBestionData& GetDlgBestionData();
// Instance 1 to 2; any other number gives the first.
CDlgBestionDepot& GetDlgBestionDepot(int nInstance);
// Takes no instance number, unlike the depot accessor above, so a caller cannot choose between
// several views.
CDlgBestionView& GetDlgBestionView();
CDlgTalentCooldown& GetDlgTalentCooldown();
// The egg detail and the egg list are separate classes with an accessor each, and no include above
// carries either name, so look for them by class name rather than by file name.
CDlgBestionEggDetail& GetDlgBestionEggDetail();
CDlgBestionEggList& GetDlgBestionEggList();
CDlgBestionRebornMain& GetDlgBestionRebornMain();
CDlgBestionTransform& GetDlgBestionTransform();
CDlgRebirthCountClaim& GetDlgRebirthCountClaim();
CDlgCounsellor& GetDlgCounsellor();
CDlgCandidate& GetDlgCandidate();
CDlgBestionRankQuery& GetDlgBestionRankQuery();
CDlgBestionStarRank& GetDlgBestionStarRank();
CDlgBatchHatch& GetDlgBatchHatch();
CDlgGuideEffectTip& GetDlgGuideEffectTip();
CDlgBestionEggExchange& GetDlgBestionEggExchange();
CDlgBestionMarketMenu& GetDlgBestionMarketMenu();
CDlgBestionSale& GetDlgBestionSale();
CDlgBestionAffinityReshape& GetDlgBestionAffinityReshape();
CDlgBestionBuyPlatform& GetDlgBestionBuyPlatform();
CDlgBestionSellConfirm& GetDlgBestionSellConfirm();
CDlgBestionSelect& GetDlgBestionSelect();
CDlgBestionSkillBook& GetDlgBestionSkillBook();
CDlgBestionDeathChoice& GetDlgBestionDeathChoice();
CDlgBestionTalentTable& GetDlgBestionTalentTable();

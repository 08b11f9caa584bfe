// The hero object: construction, the per-login start state (Init), the reset
// on the way back to the login screen and the end of the run.
#include "chat/GameUtilMgr.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "base/CrashGuard.h"
#include "base/FunctionHideMgr.h"
#include "base/IniGet.h"
#include "base/PostCmd.h"
#include "creatures/CounsellorManager.h"
#include "creatures/PairActionManager.h"
#include "creatures/PetTotemManager.h"
#include "creatures/XiuzhenManager.h"
#include "effects/LunarTime.h"
#include "effects/SysMsgDisplay.h"
#include "hero/HeroTaskMgr.h"
#include "hero/KeyedDataMgr.h"
#include "hero/LifeSkill.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "items/TeamSelfTracker.h"
#include "items/PromptQueue.h"
#include "items/DetainedManager.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/scene3d/Game3DEffect.h"
#include "hero/LuckTerraMgr.h"
#include "role/FlowerRank.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "role/ScreenEffectManager.h"
#include "social/ChallengeRepresentManager.h"
#include "social/CorpsManager.h"
#include "social/DefenceShareManager.h"
#include "social/FamilyTerritoryManager.h"
#include "social/TaskBoardManager.h"
#include "social/GuideManager.h"
#include "social/InvitationList.h"
#include "social/NobilityManager.h"
#include "social/PlayerInfoHelper.h"
#include "social/RelationRequestHelper.h"
#include "social/SyndicateManager.h"
#include "items/SacrificeRequester.h"
#include "social/SocialManagers.h"
#include "social/Tutor.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/BattlePowerManager.h"
#include "views/CorpsWarManager.h"
#include "views/DungeonInviteMgr.h"
#include "views/HallOfFame.h"
#include "views/HotKeyManager.h"
#include "views/MercenaryHelper.h"
#include "views/MissionManager.h"
#include "views/MonsterFace.h"
#include "views/OnlineTimeReminder.h"
#include "views/PkGame.h"
#include "views/QuizManager.h"
#include "views/Radar.h"
#include "views/RichLinkParser.h"
#include "views/TrainingGroundMgr.h"
#include "views/BoothSaleRecords.h"
#include "views/RankListStore.h"
#include "views/WeddingMgr.h"

CHero g_objHero;

int CHero::s_nNameOffset = 120;
int CHero::s_nFlyOffset = 50;
int CHero::s_nFlyOffsetAdjust = 70;

namespace {

constexpr DWORD kHeroKoDuration = 60000;
constexpr DWORD kHeroExitWaitDefault = 1000;
constexpr DWORD kHeroExitWaitText = 340015;

void HeroReleaseEffect(IGame3DEffect*& pEffect) {
    if (!pEffect) return;
    try {
        pEffect->Release();
    } catch (...) {
    }
    pEffect = nullptr;
}

}  // namespace

namespace {
bool g_bHeroRoleOptionsRead = false;
}  // namespace

void CHero::ReadRoleOptions() {
    g_bHeroRoleOptionsRead = true;
    s_nNameOffset = 120;
    s_nFlyOffset = 50;
    s_nFlyOffsetAdjust = 70;
    int nValue = 0;
    if (IniDataGet("ini/common.ini", "RoleOption", "NameOffset", &nValue, FALSE)) s_nNameOffset = nValue;
    if (IniDataGet("ini/common.ini", "RoleOption", "FlyOffset", &nValue, FALSE)) s_nFlyOffset = nValue;
    if (IniDataGet("ini/common.ini", "RoleOption", "FlyOffsetAdjust", &nValue, FALSE)) s_nFlyOffsetAdjust = nValue;
}

CHero::CHero()
    : m_idLockTarget(0), m_idAutoTarget(0), m_ucCellSnap(1), m_nRegionEntries(0), m_nRegionValue{0, 0, 0} {
    m_nObjType = MAPOBJ_HERO;
    for (CItemPackage*& pPackage : m_pPackage) pPackage = CreateItemPackage();
    for (IGame3DEffect*& pEffect : m_pHeroEffect) pEffect = Game3DEffectCreate(nullptr);
    m_dwKoDuration = kHeroKoDuration;
    m_bTesterMode = FALSE;
    m_dwProcessId = static_cast<DWORD>(::getpid());
    // The hero, as every player, holds its flower ranks: the rose windows
    // read them and the flower rank messages fill them.
    SetFlowerRank(std::make_unique<CFlowerRank>());
    InitOwn();
}

void CHero::EnsureRoleOptions() {
    if (!g_bHeroRoleOptionsRead) ReadRoleOptions();
}

// The hero is destroyed after main returns, when the managers, the data
// libraries and the 3D library it would reset or release through may be gone
// already: it frees only what it allocated itself. The login cycle's Reset
// runs on the way back to the login screen, not here.
CHero::~CHero() {
    ReleaseOwnedEffects();
    delete m_pCurItem;
    m_pCurItem = nullptr;
    // The packages' items may reach managers that are gone: they go with the process.
    for (CItemPackage*& pPackage : m_pPackage) {
        if (pPackage) pPackage->Clear(FALSE);
        delete pPackage;
        pPackage = nullptr;
    }
    // The role heap may be gone already: its blocks go with the process.
    for (std::unique_ptr<CPet>& pPet : m_vecOwnedPet) static_cast<void>(pPet.release());
    for (std::unique_ptr<CPet>& pPet : m_deqDepotPet) static_cast<void>(pPet.release());
    for (std::unique_ptr<CPet>& pPet : m_vecViewedPet) static_cast<void>(pPet.release());
    ClearFriendLists();
    ClearRelationRecords();
    ClearRecommendedPartners();
    ClearContacts();
    ClearMentorRelations();
}

void CHero::ReleaseOwnedEffects() {
    for (IGame3DEffect*& pDigit : m_vecPowerDigit) HeroReleaseEffect(pDigit);
    m_vecPowerDigit.clear();
    HeroReleaseEffect(m_pRiseStarUnit);
    HeroReleaseEffect(m_pRiseStarTen);
}

void CHero::Init() {
    // The KO event length and the bridge's first reset step.
    GetBattlePowerManager()->SetEventDuration(0);
    GetGameUI()->Reset();
    // The hero's own values.
    InitOwn();
    // The per-login state of the neighbours, in their order.
    GetMonsterFace()->Reset();
    GetPkGame()->Reset();
    GetPetTotemManager()->Reset();
    GetQuizManager()->Reset();
    if (CSyndicateManager* pSyn = GetSynMgr()) pSyn->Reset();
    GetNobilityManager()->Reset();
    GetOnlineTimeReminder()->Reset();
    GetGuideManager()->ClearTrackedValue();
    GetGuideManager()->Reset();
    GetGameUtilMgr()->ClearCards();  // the talk helper and its guide hints
    GetTutor()->Reset();
    GetTrainingGroundMgr()->Reset();
    GetPromptQueue()->Reset();
    GetSacrificeMgr()->Clear();
    GetEquipBindManager()->Reset();
    GetRichLinkParser(1)->ResetPending();
    GetPairActionManager()->Reset();
    GetDetainedManager()->Reset();
    GetRichLinkParser(0)->ResetPending();
    g_objMagicData.ClearResults();
    GetLuckTerraMgr()->Reset();
    GetFamilyTerritoryManager()->Clear();
    GetFamilyTerritoryManager()->SetFlag(false);
    GetTaskBoardManager()->Reset();
    GetDungeonInviteMgr()->Reset();
    GetMercenaryHelper()->Reset();
    GetTeamSelfTracker()->Reset();
    // The map's search rectangle, the chat partner library, the request table.
    GetGameMap()->SetSearchRect(nullptr);
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) pChater->Reset();
    GetCounsellorManager()->Reset();
    // The team and view helpers.
    GetDefenceShareManager()->Reset();
    GetPlayerInfoHelper()->Clear();
    GetSysMsgDisplay()->Reset();
    GetFunctionHideMgr()->Reset();
    GetHotKeyManager()->Reset();
    GetAutoPathManager()->Reset();
    GetBattlePowerManager()->Reset();
    // Radar, organisations, clocks, tasks, the account's characters.
    GetRadar()->Reset();
    GetCorpsManager()->Reset();
    GetCorpsWarManager()->Reset();
    GetLunarTime()->Reset();
    m_objBgMusic.Reset();
    GetHeroTask()->ClearAll();
    GetKeyedDataMgr()->Reset();
    GetFamilyRankManager()->Reset();
    GetHallOfFame()->Reset();
    GetChallengeRepresentManager().Reset();
}

void CHero::InitOwn() {
    // Kind, timers, position, PK mode, creature lists.
    m_nObjType = MAPOBJ_HERO;
    m_dwDeadTime = 0;
    m_dwDeathTime = 0;
    m_posHero = CMyPos{-1, -1};
    g_nPkMode = 1;
    m_vecActivePet.clear();
    m_idLastActivePet = 0;
    m_dwAttachTime = 0;
    m_vecAttach.clear();
    m_setPet.clear();
    m_vecOwnedPet.clear();
    m_deqDepotPet.clear();
    ClearViewed();
    m_vecRememberedOut.clear();
    m_vecRememberedAttached.clear();

    // Battle-power digits, talk and booth texts.
    m_strLastTalkWords.clear();
    m_strLastTalkName.clear();

    // Role kind, current item, the spirit preview.
    m_Info.nRoleKind = 12;
    SetData(5, 0);
    if (!m_pCurItem) m_pCurItem = new CItem(0, 0);
    DestroyPreviewSpirit();

    // Owned effects emptied, digit holders released.
    for (IGame3DEffect* pEffect : m_pHeroEffect)
        if (pEffect) pEffect->ClearAll();
    for (IGame3DEffect*& pDigit : m_vecPowerDigit) HeroReleaseEffect(pDigit);
    m_vecPowerDigit.clear();
    m_bAutoJoinTeam = FALSE;
    m_bTeamAutoAccept = FALSE;
    m_bTeamAutoJoin = FALSE;
    m_bAutoInvite = FALSE;
    // The broadcast lists built on the client and the request flags.
    m_dequeBroadcastAll.clear();
    m_dequeBroadcastMine.clear();
    m_dequeBroadcastPage.clear();
    m_dequeTextRecord.clear();
    m_bToggleSent = FALSE;
    m_nStateFlags = 0;

    // Timers.
    m_dwNextTip = 0;
    m_dwNextLinkEffect = 0;

    // Timers and flags of the HUD and the talk.
    m_dwShownLife = 0;
    m_dwShownMana = 0;
    m_dwLastWorldTalk = 0;
    m_dequeInvited.clear();
    m_dwNextInvite = 0;
    m_dwNextJoin = 0;
    m_idPetTarget = 0;

    // Map state, key data, view flags.
    m_nLastExitIndex = -1;
    m_bHidden = FALSE;
    m_vecShadowPos.clear();

    // Triggers, guards and holds.
    m_idPendingTrigger = 0;
    m_dwPendingTriggerTime = 0;
    m_vecTriggerCD.clear();
    m_usScriptIndex = 0;
    m_usScriptStep = 0;
    m_bTriggerReplaced = 0;
    CPlayer::ClearTrigger();
    m_dwActionLockBegin = 0;
    m_dwActionLockTime = 0;
    m_dwHoldBegin = 0;
    m_dwHoldTime = 0;
    m_bReleaseWait = 0;
    m_posRelease = CMyPos{0, 0};
    m_dwReleaseWaitBegin = 0;
    m_bEventMarkShown = FALSE;
    m_dwNextManaCheck = 0;
    m_dwLastCheckedMana = 0;
    m_nFormationIndex = 0;
    m_dwFormationHold = 0;

    // Magics: cool-downs, the busy time, the pending cast, life skills.
    ClearCoolDowns();
    m_bMagicBusy = FALSE;
    m_dwMagicBeginTime = 0;
    m_dwMagicBusyTime = 0;
    m_bChargeUp = FALSE;
    m_dataMagicTarget.Init();
    m_dwSort19CastTime = 0;
    m_dwMagic1051Time = 0;
    m_dwMagicAttackTime = 0;
    m_bTransformCast = TRUE;
    m_bCastBlock = FALSE;
    ClearLifeSkills();
    m_dwLifeSkillInUse = 0;
    m_bLifeSkillMark = FALSE;
    m_bAttackStarted = FALSE;
    m_dwPetTargetTime = 0;

    // The map-exit gate.
    m_bExitWaiting = FALSE;
    m_dwExitWaitBegin = 0;
    m_dwExitWaitTime = kHeroExitWaitDefault;

    // World entry: the chain's hero values and a staged map change.
    m_dwSynAttrStamp = 0;
    m_bItemSet = 0;
    m_bTutorAnswered = 0;
    m_bTutorQuerySilent = 0;
    m_nStepCount = 0;
    m_vecStepList.clear();
    m_vecViewList.clear();
    m_bMapChgPending = 0;

    // The security card's challenge and the account lock.
    std::memset(m_szCardQuery, 0, sizeof m_szCardQuery);
    m_nAccountLock = 0;

    // The message-fed values that start each login empty.
    m_objKept = KeptValues{};
    m_idOccupyMap = 0;
    m_bOccupyNotice = 0;
    ClearStatusTips();
    m_idViewedPlayer = 0;
    m_nGuardClock = 0;
    ClearRoseRecords();
    m_vecRoseCount.clear();
    m_dequeMapItemNote.clear();
    m_dwEventBlock = 0;
    m_byItemFlag = 0;
    m_nBatchValue = 0;
    m_dwCounter[0] = 0;
    m_dwPetWord = 0;
}

void CHero::Reset() {
    // Hero-side data of the other subsystems; the player set without the hero.
    ClearItemContainers();
    ClearStorage();
    ClearOwnStore();
    m_nOpenStoreKind = m_nStoreBKind = m_nOwnStoreKind = 0;
    m_idStoreOwner[0] = m_idStoreOwner[1] = m_idOwnStoreOwner = 0;
    m_setMercenaryTask.clear();
    m_setBoundRole.clear();
    m_idInteractRole = 0;
    ClearMagic();
    ClearCombineSkills();
    ResetCombat();
    ResetHelpTips();
    ClearChatFriends();
    ClearRecentPartners();
    ClearFriendLists();
    ClearRelationRecords();
    ClearContacts();
    ClearMentorRelations();
    GetPlayerInfoHelper()->Clear();
    ClearStatusValues();
    m_objStatusIcons.Clear();
    m_icon = CIconValues{};
    ClearSkills();
    ClearDialogLines();
    ClearTaskTitles();
    CGamePlayerSet* pSet = GetMap() ? GetMap()->GetPlayerSet() : nullptr;
    if (pSet) {
        pSet->DelPlayer(GetID(), FALSE, TRUE);
        pSet->DelAllPlayer(0);
    }
    m_objTeam.Clear();
    m_objComeGo.Reset();
    m_objDepot.Reset();
    ClearPurchaseRequests();
    CBoothSaleRecords* pBoothRecords = GetBoothSaleRecords();
    pBoothRecords->Clear();
    pBoothRecords->Release();
    GetRankListStore()->Clear();

    // The current item and the spirit preview.
    delete m_pCurItem;
    m_pCurItem = nullptr;

    Init();

    // The player part, energy, the syndicate member list, commands.
    m_nEnergyLimit = 100;
    if (CSyndicateManager* pSyn = GetSynMgr()) pSyn->UpdateMemberList();
    m_objCasino.Reset();
    PostCmd(1084, 0);
    // The command in hand and its motion end with the queue: after the next
    // login the hero stands where the server puts it, with no step under way.
    ResetCommandObject();
    m_Info.cmdProc.iType = _COMMAND_STAND;
    StandIdle();
    m_Info.posStepStart = m_Info.posStepEnd = m_Info.posWorld;
    m_deqCmd.clear();
    m_bBlocking = FALSE;
    m_nRideState = 0;
    m_nSpiritLink = 0;
    GetMissionManager()->Reset();
    GetXiuzhenManager()->Reset();
    GetFamilyRankManager()->Reset();
    GetHallOfFame()->Reset();
    GetScreenEffectManager()->Clear();
    GetInvitationList()->Reset();
    if (CWeddingMgr* pWedding = GetWeddingMgr()) pWedding->End(TRUE);
    GetRichLinkParser(0)->ResetPending();
    GetRichLinkParser(1)->ResetPending();
    ClearLinkedRoles();
    m_bHidden = FALSE;
    m_Info.dwOverrideColor = 0;
    m_nLookSource = 0;
    m_nLookSourcePrev = 0;

    // The exit wait of the client texts.
    m_dwExitWaitTime = kHeroExitWaitDefault;
    IClientDataMgr* pData = QueryClientDataMgr();
    const char* pszWait = pData && pData->QueryStrData() ? pData->QueryStrData()->GetText(kHeroExitWaitText) : nullptr;
    if (pszWait) {
        const long nWait = std::strtol(pszWait, nullptr, 10);
        if (nWait > 0) m_dwExitWaitTime = static_cast<DWORD>(nWait);
    }
}

int CHero::OnEnterRegion(int nValue2, int nValue3, int nValue1) {
    ++m_nRegionEntries;
    m_nRegionValue[0] = nValue1;
    m_nRegionValue[1] = nValue2;
    m_nRegionValue[2] = nValue3;
    return 0;
}

CPlayer* CHero::FindPetRole(OBJID idRole, int nList) {
    if (nList != 0)
        return nullptr;
    for (CPlayer* pPet : m_setPet)
        if (pPet->GetRoleId() == idRole)
            return pPet;
    return nullptr;
}

void CHero::AddPetRole(CPlayer* pPet, int nList) {
    if (pPet && nList == 0)
        m_setPet.insert(pPet);
}

void CHero::RemovePetRole(OBJID idRole) {
    for (auto it = m_setPet.begin(); it != m_setPet.end(); ++it) {
        if ((*it)->GetRoleId() == idRole) {
            m_setPet.erase(it);
            return;
        }
    }
}

void CHero::ForgetPetRole(const CPlayer* pPet) { m_setPet.erase(const_cast<CPlayer*>(pPet)); }

void CHero::SetStatus(DWORD dw0, DWORD dw1, DWORD dw2, DWORD dw3) { CPlayer::SetStatus(dw0, dw1, dw2, dw3); }

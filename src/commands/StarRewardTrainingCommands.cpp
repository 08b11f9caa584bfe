// Message-map commands of the star-progress reward, the training ground and
// its skill book, the syndicate leaders' operate mode and a few window
// toggles and notices.
#include <algorithm>
#include <string>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "items/SacrificeRequester.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "views/TrainingGroundMgr.h"

namespace star_training_cmds {

constexpr DWORD kCmdStarReward = 657, kCmdStarFee = 658, kCmdStarBar = 659, kCmdTrainingLeave = 701,
                kCmdTrainingValue = 702;
// The skill book: its price, the guide digit that bars it from 9 on and the
// experience it gives.
constexpr DWORD kBookPrice = 29;
constexpr int kBookUsesDigit = 6, kBookUsesMax = 9;
constexpr unsigned long long kBookExp = 600;

int AsInt(DWORD dwData) { return static_cast<int>(dwData); }

// A confirm request of a kind whose handler reads the data back.
void ConfirmRequest(DWORD dwData, const char* pszText, int nKind) {
    CMyData data;
    data["targetIDCFM"].SetInt(AsInt(dwData));
    PostConfirmBox(data, pszText, nKind);
}

void OnStarRewardWindow(CMyShellDlg&, DWORD) {
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(0);
    if (!GetDlgBestionMain().IsWindowVisible()) main.OnBtnPet();
    main.SetPanelKind(2, 222);
    cmdreply::ShowIfHidden(GetDlgStarProgressReward());
    GetSacrificeMgr()->SendAction7(g_objHero.GetID(), 0);
}

// The offer of the creature last dropped on the sacrifice window; the bar's
// next value reaches at most 100.
void OnStarReward(CMyShellDlg&, DWORD dwData) {
    CDlgStarProgressReward& reward = GetDlgStarProgressReward();
    const int nStars = reward.GetDropStars();
    const int nBar = reward.GetProgress20(FALSE);
    const int nTop = nBar >= 80 ? 100 : nBar + 20;
    char szText[256] = "";
    switch (dwData) {
    case 20: cmdreply::Format(szText, sizeof szText, 127535, {nStars, nBar, nTop}); break;
    case 21: cmdreply::Format(szText, sizeof szText, 127538, {nStars, 0, 100}); break;
    case 2120: cmdreply::Format(szText, sizeof szText, 127569, {20, nBar, nTop}); break;
    case 2021: cmdreply::Format(szText, sizeof szText, 127690, {nStars, 0, 100}); break;
    default: return;
    }
    ConfirmRequest(dwData, szText, 100040);
}

// 1 to 99 ask for the fee of the missing percent; the answer sends the request.
void OnStarFee(CMyShellDlg&, DWORD dwData) {
    const int nData = AsInt(dwData);
    if (nData == -1) {
        GetSacrificeMgr()->SendAction6();
        return;
    }
    if (nData < 1 || nData > 99) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 127582, {(100 - nData) * 15});
    ShowConfirmBox(static_cast<int>(kCmdStarFee), szText, -1);
}

void OnStarBar(CMyShellDlg&, DWORD dwData) {
    const int nData = AsInt(dwData);
    if (nData == -1) {
        const int nBar = GetDlgStarProgressReward().GetProgress20(FALSE);
        if (nBar >= 85) PostCmd(kCmdStarBar, static_cast<DWORD>(nBar + 1000));
        else PostCmd(kCmdStarReward, 20);
        return;
    }
    const int nRest = nData % 1000;
    if (nRest < 1 || nRest > 99) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 127691, {(100 - nRest) * 15, nRest});
    ConfirmRequest(dwData, szText, 100083);
}

// 644: the star ranking of a counsellor, for heroes with 10,000 or more.
// The counsellor's name is its position's text, "NULL" without the
// position's label record, and no longer than that record's text.
void OnCounsellorStarRank(CMyShellDlg&, DWORD dwPos) {
    CCounsellorManager* pManager = GetCounsellorManager();
    const CCounsellorRecord* pRecord = pManager ? pManager->GetCounsellor(AsInt(dwPos)) : nullptr;
    if (!pRecord) return;
    if (g_objHero.GetMoneyAmount() < 10000) {
        cmdreply::SystemLine(160231);
        return;
    }
    IRoleData* pData = RoleDataQuery();
    const platform::data::CLabelInfo* pLabel = pData ? pData->QueryInfo60(60000060 + 100 * dwPos) : nullptr;
    std::string strName = "NULL";
    if (pLabel) strName = std::string(GameText(146047 + dwPos)).substr(0, std::min<size_t>(pLabel->strText.size(), 256));
    const int nCount = static_cast<int>(pRecord->dwTime) - 360000;
    constexpr int kRankValue = 60;
    GetDlgBestionStarRank().Open(nCount, kRankValue, strName.c_str(), GameText(160201));
    g_objHero.QueryBestionRank(pRecord->idItem, kRankValue, nCount > 100 ? 10 : 0);
    GetDlgBestionStarRank().m_idBestion = pRecord->idItem;
}

// 660: the sacrifice confirmed (20 for the 20-star bar, 21 for the 21-star
// bar) or refused; the gains under way are taken in first.
void OnStarRewardTaken(CMyShellDlg&, DWORD dwData) {
    CDlgStarProgressReward& reward = GetDlgStarProgressReward();
    if (reward.IsWindowVisible()) reward.CommitGain();
    if (dwData == 20) GetSacrificeMgr()->SendAction3(g_objHero.GetID(), reward.GetDropItemId());
    else if (dwData == 21) GetSacrificeMgr()->SendAction2(g_objHero.GetID(), reward.GetDropItemId());
}

void OnTrainingMembers(CMyShellDlg&, DWORD) {
    CDlgTrainingMembers& members = GetDlgTrainingMembers();
    members.ShowWindow(members.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void OnTrainingQuestion(CMyShellDlg&, DWORD dwData) { ConfirmRequest(dwData, GameText(127741), 100042); }

void OnTrainingLeave(CMyShellDlg&, DWORD dwData) {
    if (AsInt(dwData) != -1) {
        ShowConfirmBox(static_cast<int>(kCmdTrainingLeave), GameText(127736), -1);
        return;
    }
    PostCmd(1486, static_cast<DWORD>(-1));
    GetTrainingGroundMgr()->SendAction243();
}

// The skill book on the practised magic: the level and share of the next
// one that its experience would reach, asked before it is used.
void OnSkillBookPreview(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    if (hero.GetMoney() < kBookPrice) {
        PostCmd(1197, 127801);
        return;
    }
    CGuideManager* pGuide = GetGuideManager();
    if (pGuide && pGuide->GetDigit(kBookUsesDigit) >= kBookUsesMax) {
        PostCmd(1197, 127807);
        return;
    }
    const CMagic* pMagic = hero.GetMagic(dwData);
    if (!pMagic) return;
    DWORD dwLevel = pMagic->GetLevel();
    unsigned long long ullNeed = pMagic->GetLevelExp();
    const unsigned long long ullScale = pMagic->GetExpScale();
    if (ullNeed == 0 || ullScale == 0) return;
    unsigned long long ullPool = pMagic->GetGuideValue() * ullNeed / ullScale + kBookExp;
    // Each level needs a record of its own, so the table bounds the loop.
    while (ullPool >= ullNeed) {
        ullPool -= ullNeed;
        ++dwLevel;
        MagicTypeRecord record{};
        if (!g_objMagicData.QueryMagicType(pMagic->GetType(), dwLevel, record) || record.dwNeedExp == 0) {
            ullNeed = 0;
            break;
        }
        ullNeed = record.dwNeedExp;
    }
    char szText[256] = "";
    if (ullNeed == 0)
        cmdreply::Format(szText, sizeof szText, 127803, {});
    else
        cmdreply::Format(szText, sizeof szText, 127802,
                         {static_cast<int>(dwLevel + 1), static_cast<double>(ullPool) * 100.0 / static_cast<double>(ullNeed)});
    ShowConfirmBox(static_cast<int>(kCmdTrainingValue), szText, static_cast<int>(pMagic->GetType()));
}

void OnTrainingValue(CMyShellDlg&, DWORD dwData) { GetTrainingGroundMgr()->SendAction248(AsInt(dwData)); }

void OnSlotMachineToggle(CMyShellDlg&, DWORD) {
    CDlgSlotMachine& slot = GetDlgSlotMachine();
    if (slot.IsWindowVisible()) {
        slot.ShowWindow(SW_HIDE);
        return;
    }
    GetDlgMain().ClosePanel(1);
    GetDlgMain().SetPanelKind(2, 227);
    slot.ShowWindow(SW_SHOW);
}

// Once for each hero.
void OnHeroNotice(CMyShellDlg&, DWORD) {
    static OBJID s_idLastHero = 0;
    if (g_objHero.GetID() == s_idLastHero) return;
    s_idLastHero = g_objHero.GetID();
    ShowMsgBox(GameText(200062));
}

// Ranks from 880 up enter the syndicate's operate mode with its window away.
void OnSyndicateMode(CMyShellDlg& dlg, DWORD) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (!pSyn || static_cast<WORD>(pSyn->GetRank()) < 880) {
        cmdreply::SystemLine(160307);
        return;
    }
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(1);
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    if (syndicate.IsWindowVisible()) {
        syndicate.ShowWindow(SW_HIDE);
        main.m_nSynPage = -1;
    }
    dlg.SetOperateMode(29);
}

void OnMissionPanelsAway(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgMissionSignUp());
    cmdreply::HideIfShown(GetDlgMissionDepart());
}

}  // namespace star_training_cmds

void RegisterStarRewardTrainingCommandBodies(CCommandTable& table) {
    using namespace star_training_cmds;
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {644, OnCounsellorStarRank}, {660, OnStarRewardTaken},
        {656, OnStarRewardWindow}, {657, OnStarReward},        {658, OnStarFee},       {659, OnStarBar},
        {698, OnTrainingMembers},  {699, OnTrainingQuestion},  {700, OnSkillBookPreview}, {701, OnTrainingLeave}, {702, OnTrainingValue},
        {703, OnSlotMachineToggle}, {732, OnHeroNotice},       {758, OnMissionPanelsAway},
        {882, OnSyndicateMode},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_MYMESSAGE, row.dwId, row.pBody);
}

// The main window's answers for the bestion windows: the fusion window's
// warnings (202), their answers (203) and the star bestion confirm it opens
// and whose answer it takes (254); the refused discard of a bestion under a
// soul blood contract (369).
#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/GameTextFormat.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionFusion.h"

namespace {

constexpr DWORD kConfirmFusion = 100068;

// A confirm box of the fusion kind whose answer comes back as 203 with the
// target (negated on cancel).
void AskFusion(int nTarget, DWORD idText, const char* pszName) {
    char szText[512] = "";
    if (pszName)
        cmdreply::Format(szText, sizeof szText, idText, {pszName});
    else
        SafeStrCopy(szText, sizeof szText, GameText(idText));
    CMyData data;
    data["targetIDCFM"].SetInt(nTarget);
    cmdreply::PostConfirmRequest(data, szText, kConfirmFusion);
}

// 202: 1 the star warning, 2 the second one; 101 and 103 the luck and the
// curse grass, 102 going on without it. Any other value asks "ERROR" with
// that value as its target.
void OnFusionWarning(CMyShellDlg&, DWORD dwData) {
    const int nData = static_cast<int>(dwData);
    const char* pszGrass = GetDlgBestionFusion().GetGrassName().c_str();
    switch (nData) {
    case 1: return AskFusion(1, 140010, nullptr);
    case 2: return AskFusion(2, 140049, nullptr);
    case 101: return AskFusion(101, 140055, pszGrass);
    case 102: return AskFusion(102, 140056, pszGrass);
    case 103: return AskFusion(103, 160034, pszGrass);
    default: break;
    }
    CMyData data;
    data["targetIDCFM"].SetInt(nData);
    cmdreply::PostConfirmRequest(data, "ERROR", kConfirmFusion);
}

void OnFusionAnswer(CMyShellDlg&, DWORD dwData) {
    CDlgBestionFusion& fusion = GetDlgBestionFusion();
    const int nData = static_cast<int>(dwData);
    if (nData == 101 || nData == 103) {
        fusion.SendFusion();
        fusion.ShowWindow(SW_HIDE);
    } else if (nData == -101 || nData == -103) {
        fusion.Close();
        AskFusion(102, 140056, fusion.GetGrassName().c_str());
    } else if (nData > 0) {
        fusion.CheckWarnings();
    } else {
        fusion.ClearSecond();
    }
}

// 254: n >= 1 confirms consuming the star bestion at package index n - 1;
// -1 forgets the secondary, any other answer confirms the pair.
void OnFusionStarConfirm(CMyShellDlg&, DWORD dwData) {
    const int nData = static_cast<int>(dwData);
    if (nData >= 1) {
        CDlgStarBestionDiscard& confirm = GetDlgStarBestionDiscard(2);
        confirm.ShowWindow(SW_SHOW);
        confirm.Open(nData - 1, CDlgStarBestionDiscard::MODE_FUSION);
    } else if (nData == -1) {
        GetDlgBestionFusion().ClearSecond();
    } else {
        GetDlgBestionFusion().m_bConfirmed = 1;
    }
}

// 369: the discard of a bestion under a soul blood contract is refused.
void OnContractDiscard(CMyShellDlg&, DWORD) { cmdreply::PostToSelf(1197, 160243); }

}  // namespace

void RegisterBestionWindowCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 202, OnFusionWarning);
    table.SetBody(CMD_STAGE_MYMESSAGE, 203, OnFusionAnswer);
    table.SetBody(CMD_STAGE_MYMESSAGE, 254, OnFusionStarConfirm);
    table.SetBody(CMD_STAGE_MYMESSAGE, 369, OnContractDiscard);
}

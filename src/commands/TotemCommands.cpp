// The corps totem's contribution and ranking orders of the message handler:
// the removal of a ranked creature (421), the contribution question, the
// payment choice and the payment (430 to 432), the battle-power query kept
// for its answer (546) and a creature's effect over the totem hall (550).
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "commands/CommandTable.h"
#include "creatures/PetTotemManager.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/ConfirmRequests.h"

namespace {

int HallTotem() { return GetDlgTotemHall().GetType(); }

void OnTotemDeregister(CMyShellDlg&, DWORD) { GetDlgCorpsTotemRank().DoDeregister(); }

// 430: asks whether to give to the totem for a registered creature.
void OnContributionQuestion(CMyShellDlg&, DWORD dwPetKey) {
    CDlgCorpsPayChoice& choice = GetDlgCorpsPayChoice();
    choice.m_nTotem = HallTotem();
    CPetTotemManager* pTotem = GetPetTotemManager();
    const CTotemPetInfo* pRecord = pTotem ? pTotem->GetPetRecord(choice.m_nTotem, dwPetKey) : nullptr;
    if (!pRecord) return;
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(129339), {pRecord->szName});
    CMyData data;
    data["STextColorCFM"].SetInt(0xFF0000);
    FillConfirmBox(data, 431, szText, static_cast<int>(dwPetKey));
}

void OnPayChoice(CMyShellDlg&, DWORD dwPetKey) {
    CDlgCorpsPayChoice& choice = GetDlgCorpsPayChoice();
    choice.m_nTotem = HallTotem();
    choice.Open(dwPetKey);
}

// 432: the count chosen, paid in gold or in magic stones; the totem's
// windows then ask for their values again.
void OnTotemPayment(CMyShellDlg&, DWORD dwCount) {
    const int nCount = static_cast<int>(dwCount);
    CPetTotemManager* pTotem = GetPetTotemManager();
    const CDlgCorpsPayChoice& choice = GetDlgCorpsPayChoice();
    const int nMode = choice.m_nPayMode;
    if (nCount < 0 || !pTotem) return;
    if (nMode != CDlgCorpsPayChoice::PAY_GOLD && nMode != CDlgCorpsPayChoice::PAY_STONES) return;
    pTotem->SendAction9846(choice.m_dwPetKey, nCount, nMode == CDlgCorpsPayChoice::PAY_STONES);
    CDlgTotemHall& hall = GetDlgTotemHall();
    CDlgTotemBattlePower& power = GetDlgTotemBattlePower();
    if (power.IsWindowVisible()) {
        pTotem->SendAction9840(power.m_nPillarKey, static_cast<DWORD>(power.m_nPage));
        hall.m_bLevelChanged = TRUE;
    }
    if (!hall.IsWindowVisible()) return;
    hall.m_bLevelChanged = TRUE;
    pTotem->SendAction9839(hall.GetType());
}

// 546: a pillar clicked in the hall; its ranking page is on its way.
void OnBattlePowerQuery(CMyShellDlg&, DWORD dwPillarKey) {
    CDlgTotemBattlePower& power = GetDlgTotemBattlePower();
    power.m_nPillarKey = static_cast<int>(dwPillarKey);
    power.m_nType = HallTotem();
    power.m_nPageMode = CDlgTotemBattlePower::MODE_PILLAR;
}

// 550: a pillar's level changed.
void OnHallLevelUp(CMyShellDlg&, DWORD dwPillarKey) {
    CDlgTotemHall& hall = GetDlgTotemHall();
    if (hall.IsWindowVisible()) hall.MarkLevelUp(dwPillarKey);
}

}  // namespace

void RegisterTotemCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 421, OnTotemDeregister);
    table.SetBody(CMD_STAGE_MYMESSAGE, 430, OnContributionQuestion);
    table.SetBody(CMD_STAGE_MYMESSAGE, 431, OnPayChoice);
    table.SetBody(CMD_STAGE_MYMESSAGE, 432, OnTotemPayment);
    table.SetBody(CMD_STAGE_MYMESSAGE, 546, OnBattlePowerQuery);
    table.SetBody(CMD_STAGE_MYMESSAGE, 550, OnHallLevelUp);
}

/*
 * Runs the donation controls of a window that owns them: it chooses a target rank, explains what
 * that rank still costs and checks the typed amount against the hero's money. The target rank ties
 * the parts together: SetupRankButtons and OnRankButton set it, and WriteHint turns it into text
 * through BuildHint. Donate parses the edit, stores the amount and its units, and posts a command
 * whose handler can fetch them with GetDonation. Rank codes run downwards, 1 being the highest,
 * and differ from the button entries 0 to 5.
 */
#include "ui/relations/NobleDonationArea.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "platform/data/RoleDataRecords.h"
#include "social/NobilityManager.h"
#include "ui/relations/RelationCardFields.h"

namespace noble {

namespace {

// Code 2 has no button, so the entries after the king are two below their code: entry 1 is code 3,
// entry 5 is code 7.
constexpr int kEntryCode[RANKS] = {KING, DUKE, MARQUIS, EARL, VISCOUNT, LORD};
constexpr const char* kUnclicked[RANKS] = {"kni_wBtnUnClick",  "kni_gjBtnUnClick", "kni_hjBtnUnClick",
                                           "kni_bjBtnUnClick", "kni_zjBtnUnClick", "kni_xjBtnUnClick"};

std::string Format(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

// The donation value of a rank code: the entry value of the king, duke and
// marquis places, the thresholds of earl, viscount and lord.
I64 ValueOfRank(int nCode) {
    // Codes 1 and 2 both read value 0. From the duke on the index is the code less 2, so 3 reads
    // value 1 and 7 reads value 5.
    const int nIndex = nCode <= KING ? 0 : nCode - 2;
    return static_cast<I64>(GetNobilityManager()->GetDonationValue(nIndex));
}

// The king, duke and marquis places take one more than the holder's total, and never less than the minimum.
I64 PlaceNeed(I64 nNeed) { return nNeed >= kMinDonation ? nNeed + 1 : kMinDonation; }

}  // namespace

int CodeOfEntry(int nEntry) { return nEntry >= 0 && nEntry < RANKS ? kEntryCode[nEntry] : 0; }

std::string RankName(int nCode) {
    const platform::data::CNobilityInfo* pRecord = nCode > 0 ? FindNobilityRecord(nCode) : nullptr;
    return pRecord ? pRecord->strName : std::string();
}

std::string Thousands(I64 nAmount) {
    char szText[64];
    std::snprintf(szText, sizeof szText, "%" PRId64, static_cast<int64_t>(nAmount));
    FormatThousands(szText);
    return szText;
}

// Builds the hint in pieces: the hero's own rank, a note on an open place, the amount needed, and
// notes on small amounts and on places the target's threshold would already beat. Without nobility
// info the hint is empty.
std::string BuildHint(int nTarget) {
    const CNobilityManager::CNobilityInfo* pInfo = GetNobilityManager()->GetNobilityInfo();
    if (!pInfo) return "";
    const int nRank = pInfo->nRank;
    const I64 nDonated = static_cast<I64>(pInfo->u64Donation);
    std::string strHint = nRank != 0 ? Format(161014, {RankName(nRank).c_str()}) : GameText(190002);
    if (nTarget == KING) {
        // Code 2 counts as having reached the top like code 1, so no amount is added.
        if (nRank == 1 || nRank == 2) return strHint;
        const std::string strKing = RankName(KING);
        I64 nNeed = kMinDonation;
        // A king value of 0 means the place is open and costs the minimum. Otherwise, with a value
        // of 10,000,000 and 4,000,000 donated, the need is 6,000,001.
        if (ValueOfRank(KING) != 0)
            nNeed = PlaceNeed(ValueOfRank(KING) - nDonated);
        else
            strHint += Format(190006, {strKing.c_str()});
        return strHint + Format(161015, {strKing.c_str(), Thousands(nNeed).c_str()});
    }
    // Lower codes are higher ranks, so this is a hero already at or above the target.
    if (nRank >= 1 && nRank <= nTarget) return strHint;
    CNobilityManager* pMgr = GetNobilityManager();
    // Finds the highest open place, one whose entry value is 0. LORD stands for no open place,
    // since it is never below a target code.
    const int nOpen = pMgr->GetDonationValue(0) == 0   ? KING
                      : pMgr->GetDonationValue(1) == 0 ? DUKE
                      : pMgr->GetDonationValue(2) == 0 ? MARQUIS
                                                       : LORD;
    int nShown = nTarget;
    // An open place above the target is offered in its stead: with the target earl (5) and the
    // duke's place open (3), name and amount are the duke's.
    if (nOpen < nTarget) {
        nShown = nOpen;
        strHint += Format(190006, {RankName(nOpen).c_str()});
    }
    I64 nNeed = kMinDonation;
    if (ValueOfRank(nShown) != 0) {
        nNeed = ValueOfRank(nShown) - nDonated;
        // Only the three places must be outbid by one and raised to the minimum; for earl,
        // viscount and lord the plain difference to the threshold stands.
        if (nShown <= MARQUIS) nNeed = PlaceNeed(nNeed);
    }
    strHint += Format(161015, {RankName(nShown).c_str(), Thousands(nNeed).c_str()});
    // Only the threshold ranks can get here. A threshold of 5,000,000 with 4,000,000 donated
    // leaves 1,000,000, less than a single donation may be.
    if (nNeed < kMinDonation) strHint += GameText(190005);
    const I64 nThreshold = ValueOfRank(nTarget);
    // Value 3 is the earl's threshold. When it has reached the marquis's entry value, meeting a
    // threshold can be enough for a place. The checks go from the king down, so the highest beaten
    // place is named.
    if (pMgr->GetDonationValue(3) >= pMgr->GetDonationValue(2) && nTarget >= EARL && nThreshold > 0) {
        int nBeaten = 0;
        if (nThreshold > static_cast<I64>(pMgr->GetDonationValue(0)))
            nBeaten = KING;
        else if (nThreshold > static_cast<I64>(pMgr->GetDonationValue(1)))
            nBeaten = DUKE;
        else if (nThreshold > static_cast<I64>(pMgr->GetDonationValue(2)))
            nBeaten = MARQUIS;
        if (nBeaten != 0)
            strHint += Format(190004, {RankName(nTarget).c_str(), Thousands(nThreshold).c_str(),
                                       RankName(nBeaten).c_str()});
    }
    return strHint;
}

}  // namespace noble

// Keeps references to the window's controls and button array, so these must outlive the area.
CNobleDonationArea::CNobleDonationArea(CKvEdit& edtAmount, CKvCheck* (&aRank)[noble::RANKS], CKvStatic& staHint)
    : m_edtAmount(edtAmount), m_aRank(aRank), m_staHint(staHint) {}

// Buttons are only hidden here, so those hidden for an earlier rank have to be shown with
// ShowRankButtons(TRUE) first. Calling that afterwards would bring the hidden ones back.
void CNobleDonationArea::SetupRankButtons() {
    const int nCode = static_cast<int>(g_objHero.GetRoleDataKey());
    if (nCode == 0) {
        m_nTarget = noble::LORD;
        SelectButton(noble::RANKS - 1);
        return;
    }
    // Nothing is left to aim at. The king target makes BuildHint return the rank line alone.
    if (nCode == 1 || nCode == 2) {
        m_nTarget = noble::KING;
        for (int i = 0; i < noble::RANKS; ++i) {
            m_aRank[i]->SetBackGroundAni(noble::kUnclicked[i]);
            m_aRank[i]->ShowWindow(SW_HIDE);
        }
        return;
    }
    // Other codes leave the buttons and the target as they are.
    if (nCode < noble::DUKE || nCode > noble::LORD) return;
    // A duke aims at the king; a marquis or lower at the next higher rank.
    const int nFirstHidden = nCode == noble::DUKE ? 1 : nCode - 2;
    // For a marquis (4) entries 2 to 5 are hidden, the target is the duke (3) and entry 1 is
    // picked. For a lord (7) only entry 5 goes and entry 4 is picked.
    m_nTarget = nCode == noble::DUKE ? noble::KING : nCode - 1;
    for (int i = nFirstHidden; i < noble::RANKS; ++i) m_aRank[i]->ShowWindow(SW_HIDE);
    SelectButton(nFirstHidden - 1);
}

// Makes the check buttons act as one group by clearing the visible ones first. The target is not
// touched, so callers set it themselves.
void CNobleDonationArea::SelectButton(int nEntry) {
    if (nEntry < 0 || nEntry >= noble::RANKS) return;
    for (CKvCheck* pButton : m_aRank)
        if (pButton->IsWindowVisible()) pButton->SetChecked(0);
    if (m_aRank[nEntry]->IsWindowVisible()) m_aRank[nEntry]->SetChecked(1);
}

BOOL CNobleDonationArea::OnRankButton(int nEntry) {
    if (nEntry < 0 || nEntry >= noble::RANKS || !m_aRank[nEntry]->IsWindowVisible()) return FALSE;
    SelectButton(nEntry);
    m_nTarget = noble::CodeOfEntry(nEntry);
    return TRUE;
}

void CNobleDonationArea::ShowRankButtons(BOOL bShow) {
    for (CKvCheck* pButton : m_aRank) pButton->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CNobleDonationArea::WriteHint() {
    // Only the king's button is picked again here; for other targets the checks stay as they were.
    if (m_nTarget == noble::KING) SelectButton(0);
    m_staHint.SetWindowTextA(noble::BuildHint(m_nTarget).c_str());
}

void CNobleDonationArea::OnAmountChanged() {
    const std::string strText = m_edtAmount.GetText();
    if (strText.empty()) return;
    // Cuts one zero and leaves the grouping for a later change, so "05" becomes "5". A lone "0" is
    // kept.
    if (strText[0] == '0' && strText.size() > 1) {
        m_edtAmount.SetWindowTextA(strText.c_str() + 1);
        return;
    }
    // The old separators must go before grouping, as an edit leaves them misplaced: "1,2345"
    // becomes "12345" first.
    std::string strDigits;
    for (char c : strText)
        if (c != ',') strDigits += c;
    char szText[64];
    std::snprintf(szText, sizeof szText, "%s", strDigits.c_str());
    FormatThousands(szText);
    m_edtAmount.SetWindowTextA(szText);
    // Setting the text replaces what was typed, so the caret is put behind the last character for
    // typing to go on.
    const int nEnd = static_cast<int>(std::string(szText).size());
    m_edtAmount.SetSel(nEnd, nEnd);
}

void CNobleDonationArea::Donate(DWORD dwSource) {
    char szText[64] = "";
    m_edtAmount.GetWindowText(szText, sizeof szText);
    std::string strDigits;
    for (const char* p = szText; *p; ++p)
        if (*p != ',') strDigits += *p;
    // An empty edit parses as 0 and so is refused as below the minimum.
    const I64 nAmount = std::strtoll(strDigits.c_str(), nullptr, 10);
    if (nAmount < noble::kMinDonation) {
        m_edtAmount.SetWindowTextA("");
        PostCmd(711, 0);
        return;
    }
    // Rounds up to whole units: 3,000,000 gives 1000 units and 3,000,001 gives 1001.
    const I64 nUnits = (nAmount + noble::kGoldPerUnit - 1) / noble::kGoldPerUnit;
    CHero& hero = g_objHero;
    // The typed amount is tried first against GetMoneyAmount. Only if that falls short are the
    // units compared with GetMoney.
    if (static_cast<I64>(hero.GetMoneyAmount()) >= nAmount) {
        // Amount and units are stored before the command is posted, so its handler finds them
        // through GetDonation.
        m_llAmount = nAmount;
        m_nUnits = static_cast<int>(nUnits);
        m_edtAmount.SetFocus();
        PostCmd(713, dwSource);
        return;
    }
    if (nUnits > static_cast<I64>(hero.GetMoney())) {
        m_edtAmount.SetWindowTextA("");
        PostCmd(712, 0);
        return;
    }
    m_llAmount = nAmount;
    m_nUnits = static_cast<int>(nUnits);
    PostCmd(604, dwSource);
}

// The request needs a noble rank and a free place in package 0. Text 161020 answers a missing
// rank, 161021 a full package.
void CNobleDonationArea::CollectChatEffect(BOOL bChatLines) {
    const CNobilityManager::CNobilityInfo* pInfo = GetNobilityManager()->GetNobilityInfo();
    DWORD idRefusal = 161020;
    if (pInfo && pInfo->nRank > 0) {
        CHero& hero = g_objHero;
        if (CHero::GetPackageCapacity(0) - hero.GetPackageAmount(0) > 0) {
            GetNobilityManager()->SendNobilityQuery166();
            return;
        }
        idRefusal = 161021;
    }
    if (bChatLines)
        RelationRefusal(idRefusal);
    else
        PostCmd(1197, idRefusal);
}

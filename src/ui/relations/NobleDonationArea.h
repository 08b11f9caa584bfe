// The donation area the nobility donation window and the donation ranking
// share: the amount edit with thousands separators, the six target-rank
// buttons, the hint of how much more the hero has to donate, the donate step
// and the nobility chat effect.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

namespace noble {

enum { RANKS = 6, KING = 1, DUKE = 3, MARQUIS = 4, EARL = 5, VISCOUNT = 6, LORD = 7 };
constexpr I64 kMinDonation = 3000000;
constexpr I64 kGoldPerUnit = 3000;

// The rank code of a rank button entry (0 king .. 5 lord).
int CodeOfEntry(int nEntry);
// A rank code's name from the role data; empty without a record.
std::string RankName(int nCode);
// A 64-bit amount with thousands separators.
std::string Thousands(I64 nAmount);
// The hint for a target: what the hero is and how much more is needed.
std::string BuildHint(int nTarget);

}  // namespace noble

class CNobleDonationArea {
public:
    // The window's controls; the buttons in table order, king first.
    CNobleDonationArea(CKvEdit& edtAmount, CKvCheck* (&aRank)[noble::RANKS], CKvStatic& staHint);

    // The buttons from the hero's rank code: the ranks at or below the hero's hidden, the next higher one picked.
    void SetupRankButtons();
    void SelectButton(int nEntry);
    // A rank button: picks it (only while shown) and sets the target.
    BOOL OnRankButton(int nEntry);
    void ShowRankButtons(BOOL bShow);
    // The edit after a change: no leading "0", separators again, the caret at the end.
    void OnAmountChanged();
    // The donate button: posts 711, 713, 712 or 604 (the latter two with the source's data).
    void Donate(DWORD dwSource);
    // The chat effect button; the refusals by command 1197 or as system chat lines.
    void CollectChatEffect(BOOL bChatLines);
    // The hint of the target into the hint static, the target's button picked.
    void WriteHint();
    void ForgetDonation() {
        m_llAmount = 0;
        m_nUnits = 0;
    }
    void GetDonation(I64& llAmount, int& nUnits) const {
        llAmount = m_llAmount;
        nUnits = m_nUnits;
    }
    int GetTarget() const { return m_nTarget; }

private:
    CKvEdit& m_edtAmount;
    CKvCheck* (&m_aRank)[noble::RANKS];
    CKvStatic& m_staHint;
    int m_nTarget = noble::KING;
    I64 m_llAmount = 0;
    int m_nUnits = 0;
};

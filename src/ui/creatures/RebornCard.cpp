/*
 * Fills and draws one creature card of the reborn windows, for the main creature (role 0) or a
 * deputy (role 1). Bind and AddTo attach the controls once; Set then loads a creature with its
 * refusal flags, and zero flags mean it is allowed. The highest flag bit alone chooses the reason
 * text, the mark and the score picture. UpdateHover switches between the filled and hovered
 * layouts from what Set stored, and DrawVeil covers a refused card. The free functions at the end
 * count experience items, ask for a new name and feed a creature.
 */
#include "ui/creatures/RebornCard.h"

#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "creatures/RebornBestionItem.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/JxDialog.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/system/ConfirmRequests.h"

namespace reborn_card {

constexpr int kCreatureIcon = 9;
constexpr const char* kVeil = "AttributeM_BecloudBG";
constexpr const char* kCrystal = "AttributeM_PetCrystalPic";
constexpr int kFullCrystal = 200;
constexpr int kRenameKind = 100013;

struct ReasonRow {
    DWORD dwTop;
    DWORD idText;
    DWORD idTip;  // 0: none
};
// One row for each flag bit, found by equality, so the order of the rows doesn't matter. The texts
// of bits 2 and 1024 take a level, which FillReason puts in; the others are shown as they are.
constexpr ReasonRow kReasons[] = {
    {1, 170153, 0},      {2, 170154, 170156},   {4, 170159, 0},      {8, 170160, 170161},
    {16, 170160, 170216}, {32, 170157, 170158}, {64, 170162, 170163}, {256, 170162, 170163},
    {128, 170164, 0},    {512, 170165, 170166}, {1024, 170154, 170155}, {2048, 170167, 0},
};

}  // namespace reborn_card

namespace rcard = reborn_card;

void CRebornCard::Bind(CJxDialog& dlg, CDataExchange* pDX, const RebornCardIds& ids) {
    dlg.DDX_Control(pDX, ids.nReason, m_staReason);
    dlg.DDX_Control(pDX, ids.nMark, m_btnMark);
    dlg.DDX_Control(pDX, ids.nScore, m_aniScore);
    dlg.DDX_Control(pDX, ids.nRing, m_imgRing);
    dlg.DDX_Control(pDX, ids.nHead, m_imgHead);
    dlg.DDX_Control(pDX, ids.nStar, m_aniStar);
    dlg.DDX_Control(pDX, ids.nName, m_staName);
    dlg.DDX_Control(pDX, ids.nLevel, m_staLevel);
    dlg.DDX_Control(pDX, ids.nBack, m_imgBack);
    dlg.DDX_Control(pDX, ids.nChange, m_btnChange);
    // A title id of 0 means the card has no title picture. Its control is then never bound, and
    // m_bTitle keeps the other methods from using it, so Bind has to run before them.
    m_bTitle = ids.nTitle != 0;
    if (m_bTitle) dlg.DDX_Control(pDX, ids.nTitle, m_imgTitle);
}

void CRebornCard::AddTo(CJxDialog& dlg) {
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgBack, &m_imgHead, &m_imgRing, &m_staName, &m_staLevel,
                                                       &m_aniStar, &m_aniScore, &m_staReason, &m_btnMark, &m_btnChange})
        dlg.AddCtrl(p, 1);
    if (m_bTitle) dlg.AddCtrl(&m_imgTitle, 1);
    m_imgHead.SetIconStyle(nullptr, rcard::kCreatureIcon, -1, nullptr);
}

void CRebornCard::ShowAll(BOOL bShow) {
    const int nShow = bShow ? SW_SHOW : SW_HIDE;
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgBack, &m_imgHead, &m_imgRing, &m_staName,
                                                                  &m_staLevel, &m_aniStar, &m_aniScore, &m_staReason,
                                                                  &m_btnMark, &m_btnChange})
        p->ShowWindow(nShow);
    if (m_bTitle) m_imgTitle.ShowWindow(nShow);
}

void CRebornCard::SetLogic(int nState) {
    m_nLogic = nState;
    // The mark keeps its picture through the change of state.
    const std::string strMark = m_btnMark.GetBackGroundAni() ? m_btnMark.GetBackGroundAni() : "";
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgBack, &m_imgHead, &m_imgRing, &m_staName,
                                                                  &m_staLevel, &m_aniStar, &m_aniScore, &m_staReason,
                                                                  &m_btnMark, &m_btnChange})
        p->ChgGuiLogic(nState);
    if (m_bTitle) m_imgTitle.ChgGuiLogic(nState);
    if (!strMark.empty()) m_btnMark.SetBackGroundAni(strMark.c_str());
}

BOOL CRebornCard::IsLevelShortcut(int nMode) const {
    // Only the highest flag counts. Flags 1026 (1024 + 2) give 1024 and match mode 0 alone; flags
    // 6 give 4 and match neither mode.
    const DWORD dwTop = CRebornBestionItem::HighestPowerOfTwo(m_dwFlags);
    return m_idItem != 0 && ((dwTop == 2 && nMode == 1) || (dwTop == 1024 && nMode == 0));
}

void CRebornCard::FillReason(CRebornRecord& record, DWORD dwTop) {
    // Cleared first, so an allowed creature, or a flag without a row, ends with no reason and no
    // tip.
    m_staReason.SetWindowTextA("");
    m_staReason.SetTipShow("");
    for (const rcard::ReasonRow& row : rcard::kReasons) {
        if (row.dwTop != dwTop) continue;
        if (dwTop != 2 && dwTop != 1024) {
            m_staReason.SetWindowTextA(GameText(row.idText));
            if (row.idTip) m_staReason.SetTipShow(GameText(row.idTip));
            return;
        }
        // The least level of the rule row: the deputies' of the main, or
        // the main's of this creature.
        CRebornBestionItem* pTable = GetRebornBestionItem();
        const DWORD idRowOf = dwTop == 2 ? GetDlgBestionRebornMain().m_dlgMainSlot.GetMainId() : record.GetItemId();
        // Without a rule row there is no level to name, and the reason stays empty.
        if (!pTable->GetRow(idRowOf)) return;
        int nMain = 0, nDeputy = 0;
        pTable->GetRequirement(idRowOf, &nMain, &nDeputy);
        // For bit 2 the row of the main creature is read and its deputy level used, so if that row
        // asks 70 of deputies, the text says 70. For 1024 it is this creature's own row and its
        // main level.
        const int nLevel = dwTop == 2 ? nDeputy : nMain;
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(row.idText), {nLevel});
        m_staReason.SetWindowTextA(szText);
        FormatGameText(szText, sizeof szText, GameText(row.idTip), {nLevel});
        m_staReason.SetTipShow(szText);
        return;
    }
}

void CRebornCard::FillMark(int nMode, DWORD dwTop, const RebornCardLook& look) {
    const char* pszMark = nullptr;
    m_btnMark.SetTipShow("");
    if (dwTop == 8)
        pszMark = "PetAnimalocked";
    else if (dwTop == 16)
        pszMark = "PetAniNewlocked";
    else if (dwTop == 64)
        pszMark = look.pszJudge;
    else if (IsLevelShortcut(nMode)) {
        pszMark = rcard::kCrystal;
        if (look.idCrystalTip) m_btnMark.SetTipShow(GameText(look.idCrystalTip));
    }
    // A null name, which may also come from look.pszJudge, takes the picture away and leaves the
    // mark hidden and disabled.
    m_btnMark.SetBackGroundAni(pszMark);
    m_btnMark.ShowWindow(pszMark ? SW_SHOW : SW_HIDE);
    m_btnMark.EnableWindow(pszMark != nullptr);
}

void CRebornCard::Set(int nMode, DWORD idItem, DWORD dwFlags, const RebornCardLook& look) {
    m_idItem = idItem;
    m_dwFlags = dwFlags;
    // Any mode other than 1 is treated as the main role. The result indexes the layout tables
    // together with allowed (0) or refused (1): a deputy with flags 64 uses nFilled[1][1].
    const int nRole = nMode == 1 ? 1 : 0;
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    CRebornRecord* pRecord = idItem != 0 ? GetRebornBestionItem()->GetRecord(idItem) : nullptr;
    const RebornCandidateInfo* pCandidate = nRole == 1 ? main.FindDeputyCandidate(idItem) : nullptr;
    SetLogic(look.nFilled[nRole][dwFlags != 0 ? 1 : 0]);
    // A deputy needs a candidate entry as well as a record. Past this check pCandidate may be used
    // without a further test in role 1.
    if (!pRecord || (nRole == 1 && !pCandidate)) {
        ShowAll(FALSE);
        // The title picture is dropped for an empty slot only; an id that isn't found leaves it
        // set.
        if (m_bTitle && idItem == 0) m_imgTitle.SetBackGroundAni(nullptr);
        m_bHover = FALSE;
        return;
    }
    ShowAll(TRUE);
    m_imgHead.SetIcon(nullptr, idItem, pRecord->GetTypeId(), 1, 0);
    m_staName.SetWindowTextA(pRecord->GetName());
    char szText[64];
    m_aniStar.ClearAni();
    m_aniStar.SetAniIndex(look.nStarSet);
    // Only the low 16 bits of the star value are used: 0x00020005 gives "5*".
    std::snprintf(szText, sizeof szText, "%d*", static_cast<int>(static_cast<WORD>(pRecord->GetStar())));
    m_aniStar.SetAniName(szText);
    m_aniScore.ClearAni();
    const DWORD dwTop = CRebornBestionItem::HighestPowerOfTwo(dwFlags);
    if (nRole == 1 && pCandidate->pBestionPreview) {
        szText[0] = '\0';
        // The gain over the main's preview is shown for an allowed deputy or one held back by bit
        // 2: scores of 130 and 100 give "s+30". Bit 512 shows "N", and other refusals leave the
        // score cleared. The main's preview must exist whenever a candidate has one.
        if (dwTop == 0 || dwTop == 2)
            std::snprintf(szText, sizeof szText, "s+%d",
                          pCandidate->pBestionPreview->GetScore(FALSE) - main.GetPreview()->GetScore(FALSE));
        else if (dwTop == 512)
            std::snprintf(szText, sizeof szText, "N");
        if (szText[0]) {
            m_aniScore.SetAniIndex(look.nScoreSet);
            m_aniScore.SetAniName(szText);
        }
    }
    const char* pszBack = dwFlags != 0 ? look.pszBackRefused : look.pszBackAllowed;
    if (pszBack) m_imgBack.SetBackGroundAni(pszBack);
    FormatGameText(szText, sizeof szText, GameText(170152), {static_cast<int>(pRecord->GetLevel())});
    m_staLevel.SetWindowTextA(szText);
    FillReason(*pRecord, dwTop);
    FillMark(nRole, dwTop, look);
    // ShowAll has just shown the ring and the change button too, but they belong to hovering and
    // are hidden again. With the flag reset, UpdateHover brings them back at its next call if the
    // pointer is already over the card.
    m_bHover = FALSE;
    m_imgRing.ShowWindow(SW_HIDE);
    m_btnChange.ShowWindow(SW_HIDE);
}

BOOL CRebornCard::IsOver() const { return m_imgBack.IsWindowVisible() && m_imgBack.IsMouseIntersect(); }

void CRebornCard::UpdateHover(int nMode, const RebornCardLook& look) {
    const int nRole = nMode == 1 ? 1 : 0;
    const int nRefused = m_dwFlags != 0 ? 1 : 0;
    const BOOL bOver = m_idItem != 0 && IsOver();
    // Acts only when the pointer enters or leaves, so the layout isn't switched again on every
    // call.
    if (bOver && !m_bHover) {
        m_bHover = TRUE;
        SetLogic(look.nHovered[nRole][nRefused]);
        m_imgRing.ShowWindow(SW_SHOW);
        m_btnChange.ShowWindow(SW_SHOW);
    } else if (!bOver && m_bHover) {
        m_bHover = FALSE;
        SetLogic(look.nFilled[nRole][nRefused]);
        m_imgRing.ShowWindow(SW_HIDE);
        m_btnChange.ShowWindow(SW_HIDE);
    }
}

void CRebornCard::DrawVeil() {
    if (m_dwFlags == 0 || !m_imgBack.IsWindowVisible()) return;
    RECT rc{};
    m_imgBack.GetWindowRect(&rc);
    const char* pszFile = m_imgBack.GetGuiMgr() ? m_imgBack.GetGuiMgr()->GetControlAniFile() : nullptr;
    platform::gui::DrawPicture(pszFile, rcard::kVeil, 0, rc.left, rc.top);
    // Drawn a second time so that the score, mark and reason lie on top of the veil; the card
    // itself has to be drawn before this method is called.
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_aniScore, &m_btnMark, &m_staReason})
        if (p->IsWindowVisible()) p->Show();
}

void CountRebornExpItems(int& nBalls, int& nCrystals) {
    nBalls = nCrystals = 0;
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetPackageAmount(0); ++i) {
        const CItem* pItem = hero.GetPackageItem(i, 0);
        if (!pItem) continue;
        if (pItem->IsExpBall()) ++nBalls;
        // Only a crystal holding exactly 200 is counted; a partly filled one is passed over.
        if (pItem->IsExpCrystal() && pItem->m_nStoredExp == rcard::kFullCrystal) ++nCrystals;
    }
}

void AskRebornRename(DWORD idItem) {
    CRebornRecord* pRecord = GetRebornBestionItem()->GetRecord(idItem);
    // An unknown creature gets no box. Otherwise its present name and item id go along in the
    // box's data.
    if (!pRecord) return;
    CMyData data;
    data["szTextEXCFM"].SetString(pRecord->GetName());
    data["DATA_TRANS_OBJ_IDCMF_NO_LOGIC"].SetInt(static_cast<int>(idItem));
    PostConfirmBox(data, "", rcard::kRenameKind);
}

void FeedRebornCreature(DWORD idItem) {
    // Does nothing when the hero no longer has the item.
    if (const CItem* pItem = g_objHero.FindItem(idItem, 1)) GetDlgBestionMain().FeedBestion(*pItem);
}

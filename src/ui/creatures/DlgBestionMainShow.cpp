// What the bestion main window draws every frame: its background, the
// controls of the current view, the cooling skills, the row marks that follow
// their bestions, the snatch animation, and the hover tips.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/NormalMsgBox.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "gui/BestionTip.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgBestionMain.h"
#include "views/HeroDepot.h"

namespace bv = bestion;

namespace bestion_main_show {

// The alpha byte 0xAC is 172, the same value that CoolDownShade scales, so a cell that cannot be
// used at all is as dark as one whose cooldown has just begun.
constexpr DWORD kUnusableShade = 0xAC000000;
constexpr DWORD kNewArrivalMs = 10000;
const char* const kCounsellorFlash = "counsellor_flash";
constexpr int kCounsellorFlashLevel = 20;
constexpr DWORD kSnatchFrameMs = 500;
constexpr int kScreenBottomMargin = 50;

// Without a GUI manager the stock control file is used, so callers can hand the result straight to
// GetDataAni without testing it.
const char* ControlAni(const CJxBaseWindow& wnd) {
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    return pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
}
void Show(CJxBaseWindow& wnd, bool bShow) { wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }
RECT Rect(CJxBaseWindow& wnd) {
    RECT rc;
    wnd.GetWindowRect(&rc);
    return rc;
}
// The tip is built on the first hover and then shared by every row, so each use must call
// SetBestion again before it measures or draws. The static pointer owns it, and callers must not
// delete it.
CBestionTip& SharedTip() {
    static std::unique_ptr<CBestionTip> pTip;
    if (!pTip) pTip = std::make_unique<CBestionTip>();
    return *pTip;
}

}  // namespace bestion_main_show

namespace bms = bestion_main_show;

// Returns black with an alpha that fades in step with the time left. With a cooldown of 8000 used
// at 10000, a call at 12000 has 6000 left: 172 * 0.75 = 129, or 0x81000000. From 18000 on the
// result is 0. The test for a zero cooldown keeps the division defined when dwNow lies before
// dwUsed.
DWORD CDlgBestionMain::CoolDownShade(DWORD dwNow, DWORD dwUsed, DWORD dwCoolDown) {
    if (dwNow >= dwUsed + dwCoolDown) return 0;
    const double dRemaining = dwCoolDown == 0 ? 1.0 : static_cast<double>(dwUsed + dwCoolDown - dwNow) / dwCoolDown;
    return static_cast<DWORD>(172 * dRemaining) << 24;
}

// Works out the state of the skill cells afresh on each frame of the skill view. A cell value of 1
// with shade 0 is the normal look, and 0 with a shade is the blocked look.
void CDlgBestionMain::ShadeSkillCells() {
    // The reset comes first because the code below only ever darkens cells. Without it a cell
    // would stay dark after its cooldown ended or after another bestion was selected.
    for (int k = 0; k < FORGET_AMOUNT; ++k) {
        m_gridSkill.SetCellValue(1, k);
        m_gridSkill.SetCellValue2(k, 0);
    }
    const CItem* pItem = g_objHero.GetPackageItem(m_nSelIndex, 1);
    if (!pItem) return;
    const ItemPetInfo* pRecord = pItem->GetPetInfo();
    CPet* pPet = dynamic_cast<CPet*>(g_objHero.FindPetRoleByItemId(pItem->GetID(), 0));
    const BOOL bJoined = g_objHero.FindPetId(pItem->GetID());
    // A sealed bestion, one with no life left, or one that is neither joined nor present as a pet
    // role can use no skill, so all its cells get the full shade and the cooldowns are not looked
    // at.
    if ((pRecord && pRecord->dwSealed != 0) || bv::Life(*pItem) == 0 || (!bJoined && !pPet)) {
        for (int k = 0; k < FORGET_AMOUNT; ++k) {
            m_gridSkill.SetCellValue(0, k);
            m_gridSkill.SetCellValue2(k, bms::kUnusableShade);
        }
        return;
    }
    IRoleData* pRoleData = RoleDataQuery();
    // The last two talents count only when the item has a pet record. Otherwise they are taken as
    // 0, which the loop below skips.
    const int anSkill[FORGET_AMOUNT] = {pItem->m_ucTalent[0], pItem->m_ucTalent[1], pItem->m_ucTalent[2],
                                        pRecord ? pItem->m_ucTalent[3] : 0, pRecord ? pItem->m_ucTalent[4] : 0};
    const DWORD dwNow = timeGetTime();
    for (int k = 0; k < FORGET_AMOUNT; ++k) {
        const int m = anSkill[k];
        // 0 and 255 are not looked up as skills. Without a pet role there is no time of use to
        // read, so a joined bestion that has no role keeps its cells unshaded.
        if (m == 0 || m == 255 || !pPet || !pRoleData) continue;
        const platform::data::CMagicTypeInfo* pMagic = pRoleData->QueryInfo56(static_cast<DWORD>(m));
        const DWORD dwUsed = pPet->GetSkillUseTime(static_cast<WORD>(m));
        // A use time of 0 counts as never used. Otherwise the cooldown would be measured from the
        // start of the clock.
        if (!pMagic || dwUsed == 0) continue;
        const DWORD dwShade = CoolDownShade(dwNow, dwUsed, pMagic->usCoolDown);
        // The time is tested again instead of the shade because the shade can round down to 0
        // before the cooldown ends. With 1 of 1000 left, 172 * 0.001 is cut to 0, yet the cell
        // must still be blocked.
        if (dwNow < dwUsed + pMagic->usCoolDown) {
            m_gridSkill.SetCellValue(0, k);
            m_gridSkill.SetCellValue2(k, dwShade);
        }
    }
}

// Runs on every frame before the base class draws, so a change of m_ucView takes effect in the
// same frame, and visibility set elsewhere for these controls is overridden here.
void CDlgBestionMain::ShowViewControls() {
    switch (m_ucView) {
    case VIEW_LIST:
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnCover, &m_gridSkill, &m_btnPrev, &m_btnNext, &m_staPosition})
            p->ShowWindow(SW_HIDE);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnPageNext, &m_btnPagePrev, &m_staPage})
            p->ShowWindow(SW_SHOW);
        break;
    case VIEW_SKILL:
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnCover, &m_gridSkill, &m_btnPrev, &m_btnNext})
            p->ShowWindow(SW_SHOW);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnPageNext, &m_btnPagePrev, &m_staPage, &m_staPosition})
            p->ShowWindow(SW_HIDE);
        // Hover flags are refreshed only for forget buttons that are showing; a hidden button
        // keeps its last flag until the default branch below clears it.
        for (int n = 0; n < FORGET_AMOUNT; ++n)
            if (m_btnForget[n].IsWindowVisible()) m_abForgetHover[n] = IsCursorInWindow(&m_btnForget[n]);
        break;
    default:
        m_btnCover.ShowWindow(SW_HIDE);
        m_btnPrev.ShowWindow(SW_SHOW);
        m_btnNext.ShowWindow(SW_SHOW);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnPageNext, &m_btnPagePrev, &m_staPage})
            p->ShowWindow(SW_HIDE);
        m_staPosition.ShowWindow(SW_SHOW);
        for (int n = 0; n < FORGET_AMOUNT; ++n) {
            // The buttons are hidden and their flags cleared together, so no hover state from the
            // skill view survives into this one.
            if (m_btnForget[n].IsWindowVisible()) m_btnForget[n].ShowWindow(SW_HIDE);
            m_abForgetHover[n] = FALSE;
        }
        break;
    }
}

// Sets the marks of the rows on the current page. The index i runs through the whole list while n
// counts rows on screen: on page 1, row 0 shows item ROWS. Both advance even when an item is
// missing, so later rows stay matched to their items.
void CDlgBestionMain::ShowRowMarks() {
    const BOOL bDepot = g_objHero.GetDepot().GetFlag() != 0;
    // The flag is dropped as soon as the depot is closed, so reopening the depot does not bring
    // the deposit buttons back by itself.
    if (!bDepot) m_bTradeSelfMarks = FALSE;
    for (int i = m_nPage * ROWS, n = 0; n < ROWS && i < Amount(); ++i, ++n) {
        const CItem* pItem = g_objHero.GetItem(i, m_nSource);
        if (!pItem) continue;
        // Takes the tens digit of the origin: 23 gives 2 and shows the native mark, 14 gives 1 and
        // shows the wild mark, and 5 gives 0 and shows neither.
        const int nOrigin = pItem->m_ucOrigin / 10 % 10;
        bms::Show(m_btnNative[n], nOrigin == 2);
        m_staNativePartner[n].ShowWindow(SW_HIDE);
        bms::Show(m_staWild[n], nOrigin == 1);
        m_btnCrystal[n].SetBackGroundAni(bv::Crystals(*pItem) > 4 ? "PetbstGraystone" : "Petbststone");
        bms::Show(m_btnCrystal[n], m_nSource == 0);
        const bool bDepotButton = bDepot && m_bTradeSelfMarks;
        // The effect is added only in the frame in which the button goes from hidden to shown, so
        // this test must come before the Show call below. The other way round, the button would
        // already be visible and the effect would never start.
        if (bDepotButton && !m_btnDepot[n].IsWindowVisible()) m_btnDepot[n].AddFgEffect("PetDepot", TRUE, TRUE);
        bms::Show(m_btnDepot[n], bDepotButton);
        if (pItem->IsFeedEffectActive()) {
            const int nSeconds = pItem->GetElixirSeconds();
            char szTip[128] = "";
            // The time left is split into minutes and seconds, so 125 seconds fill the text with 2
            // and 5.
            FormatGameText(szTip, sizeof szTip, GameText(240257), {nSeconds / 60, nSeconds % 60});
            m_staElixir[n].SetTipShow(szTip);
            m_staElixir[n].ShowWindow(SW_SHOW);
        } else {
            m_staElixir[n].ShowWindow(SW_HIDE);
        }
    }
}

// Draws in layers: the background picture, then the counsellor flash, then the controls through
// the base class, and last the snatch animation over the rows. Visibility and cell shades are
// settled before the base class draws, so they hold for this same frame. A hidden window does none
// of this and returns FALSE.
BOOL CDlgBestionMain::Show() {
    if (!IsWindowVisible()) return FALSE;
    RECT rc = bms::Rect(*this);
    IGameDataSet* pData = GameDataSetQuery();
    const char* pszBackground = BackgroundPicture(m_nPage);
    if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni(bms::ControlAni(*this), pszBackground, 1, 30000) : nullptr)
        pAni->Show(0, rc.left, rc.top, 0, 0);
    for (int n = 0; n < ROWS; ++n)
        if (m_imgHead[n].HasIcon()) bms::Show(m_staName[n], m_ucView == VIEW_LIST);
    if (m_ucView == VIEW_SKILL) ShadeSkillCells();
    ShowViewControls();
    if (m_ucView == VIEW_LIST) ShowRowMarks();
    // A time of 0 means that no new arrival is pending. The unsigned subtraction still gives the
    // right age when the millisecond clock wraps round.
    if (m_dwNewArrivalTime != 0 && timeGetTime() - m_dwNewArrivalTime > bms::kNewArrivalMs) {
        m_bNewArrival = 0;
        m_dwNewArrivalTime = 0;
    }
    ShowCounsellorFlash();
    CKvDialog::Show();
    if (m_bSnatchAnim && pData) {
        platform::data::IDataAni* pAni = pData->GetDataAni(bms::ControlAni(*this), "Evil_SnatchPic", 1, 30000);
        if (pAni) {
            // The animation is anchored to the background of the first row, so it moves with the
            // window.
            const RECT rcRow = bms::Rect(m_imgRowBg[0]);
            pAni->Show(m_nSnatchFrame, rcRow.left, rcRow.top, 0, 0);
            // A frame stays for at least 500 ms and then the next one follows, starting over after
            // the last. Nothing here ends the loop; it runs for as long as m_bSnatchAnim is set.
            // The lower bound of 1 keeps the remainder defined if the animation reports no frames.
            if (timeGetTime() - m_dwSnatchTime > bms::kSnatchFrameMs) {
                const int nFrames = std::max(1, pAni->GetFrameAmount());
                m_nSnatchFrame = (m_nSnatchFrame + 1) % nFrames;
                m_dwSnatchTime = timeGetTime();
            }
        }
    }
    return TRUE;
}

// Pages count from 0, so it is the third page that gets its own background.
const char* CDlgBestionMain::BackgroundPicture(int nPage) { return nPage == 2 ? "PetMainBG3" : "PetMainBG1"; }

// --- tips --------------------------------------------------------------------------------------

CDlgBestionMain::StarLine CDlgBestionMain::BuildStarLine(const char* pszStarText, int nStarScore) {
    // Splits the score so that the thousands can be drawn larger. A score of 12345 gives large
    // "12" and small "345", 1000 gives "1" and "000", and 850 leaves the large part empty.
    StarLine line;
    line.strText = std::string(pszStarText ? pszStarText : "") + " = ";
    char szDigits[16];
    std::snprintf(szDigits, sizeof szDigits, "%d", nStarScore);
    const std::string strDigits = szDigits;
    if (nStarScore >= 1000) {
        line.strLarge = strDigits.substr(0, strDigits.size() - 3);
        line.strSmall = strDigits.substr(strDigits.size() - 3);
    } else {
        // Below 1000 only a negative score can have more than three characters, and it keeps just
        // its last three: -1234 becomes "234".
        line.strSmall = strDigits.size() > 3 ? strDigits.substr(strDigits.size() - 3) : strDigits;
    }
    int nWidth = 0;
    for (size_t i = 0; i < line.strText.size(); ++i) {
        // A byte of 0x81 or more is taken as the first half of a double-byte character: the pair
        // counts 14 pixels and its second byte is skipped. Any other byte counts 4.
        if (static_cast<unsigned char>(line.strText[i]) >= 0x81 && i + 1 < line.strText.size()) {
            nWidth += 14;
            ++i;
        } else {
            nWidth += 4;
        }
    }
    nWidth += 12 * static_cast<int>(line.strLarge.size());
    // A large digit takes 12 + 7 = 19 pixels and a small one 7, with 8 for the margin. For "AB"
    // and 12345, the text "AB = " is 20 wide, so the box is 20 + 24 + 35 + 8 = 87. ShowStarLine
    // takes the same terms off again, so both must change together.
    line.nBoxWidth = nWidth + 7 * static_cast<int>(line.strLarge.size() + line.strSmall.size()) + 8;
    line.nBoxHeight = nStarScore >= 1000 ? 24 : 18;
    return line;
}

void CDlgBestionMain::ShowStarLine(const CItem& item, const RECT& rc) {
    const StarLine line = BuildStarLine(item.GetStarText(), bv::StarScore(item));
    IGameDataSet* pData = GameDataSetQuery();
    const bool bWhole = !line.strLarge.empty();
    if (platform::data::IDataAni* pBox = pData ? pData->GetDataAni(bms::ControlAni(*this), "DialogNorMsg", 1, 30000) : nullptr)
        pBox->Show(0, rc.left - 5, rc.top - 5 + (bWhole ? 0 : 3), 0, 0);
    CMyBitmap::ShowString(rc.left, rc.top, 0xFFFFFF, line.strText.c_str());
    // Undoes the sum in BuildStarLine to find where the text ends. With a box of 87 this is 87 - 8
    // - 35 - 24 = 20 pixels from the left; two large digits then move x on by 38 before the small
    // ones.
    int x = rc.left + line.nBoxWidth - 8 - 7 * static_cast<int>(line.strLarge.size() + line.strSmall.size()) -
            12 * static_cast<int>(line.strLarge.size());
    if (bWhole) {
        CMyBitmap::ShowString(x, rc.top - 8, 0xFFFF8A00, line.strLarge.c_str(), nullptr, 24);
        x += 19 * static_cast<int>(line.strLarge.size());
    }
    CMyBitmap::ShowString(x, rc.top, 0xFFFFFF, line.strSmall.c_str());
}

// The counsellor button flashes while a counsellor position the hero may
// fill stands empty.
BOOL CDlgBestionMain::WantsCounsellorFlash() const {
    // The flash belongs to the hero's own list, source 0, and starts at level 20. A missing
    // manager also means no flash.
    if (m_nSource != 0 || m_bNoCounsellorFlash || g_objHero.GetLevel() < bms::kCounsellorFlashLevel) return FALSE;
    const CCounsellorManager* pManager = GetCounsellorManager();
    return pManager && !pManager->AreOpenPositionsFilled();
}

void CDlgBestionMain::ShowCounsellorFlash() {
    CGameMap* pMap = GetGameMap();
    if (!WantsCounsellorFlash() || !pMap) {
        // Not drawn: dropped too, so a later flash starts afresh.
        if (m_objEffects.Test(bms::kCounsellorFlash)) m_objEffects.Del(bms::kCounsellorFlash);
        return;
    }
    // The effect is placed in map background coordinates, so the button's screen position is
    // converted through world coordinates on every frame. A position kept from an earlier frame
    // would drift away when the view or the window moves.
    const RECT rc = bms::Rect(m_btnCounsellor);
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    pMap->Screen2World(rc.left, rc.top, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    // Added once and then only shown; the test keeps a running flash from being added again on
    // each frame.
    if (!m_objEffects.Test(bms::kCounsellorFlash)) m_objEffects.Add(bms::kCounsellorFlash);
    m_objEffects.Show(nBgX, nBgY);
}

// Handles the tips under the cursor and, in the list view, the hover pictures of the rows as well.
// It therefore has to run regularly even when no tip is due, or a row would stay highlighted after
// the cursor has left it.
void CDlgBestionMain::ShowFlyTip() {
    if (!IsWindowVisible() || m_ucView == VIEW_DETAIL) return;
    if (m_ucView == VIEW_SKILL) {
        for (CKvButton& btn : m_btnForget) {
            if (!btn.IsWindowVisible() || !IsCursorInWindow(&btn)) continue;
            char szText[64];
            SafeStrCopy(szText, sizeof szText, GameText(160405));
            const RECT rc = bms::Rect(btn);
            ShowNormalMsgBox(szText, rc.left, rc.top, 4, 0xFFFFFF, 0);
            return;
        }
        return;
    }
    const DWORD dwPageColour = GameTextHex(160117);
    if (m_btnPageNext.IsWindowVisible() && IsCursorInWindow(&m_btnPageNext)) {
        const RECT rc = bms::Rect(m_btnPageNext);
        ShowNormalMsgBox(GameText(160084), rc.left, rc.top, 12, dwPageColour, 0);
    } else if (m_btnPagePrev.IsWindowVisible() && IsCursorInWindow(&m_btnPagePrev)) {
        const RECT rc = bms::Rect(m_btnPagePrev);
        ShowNormalMsgBox(GameText(160085), rc.left, rc.top, 12, dwPageColour, 0);
    }
    for (int n = 0; n < ROWS; ++n) {
        if (!m_staReborn[n].IsWindowVisible() || !IsCursorInWindow(&m_staReborn[n])) continue;
        // The bestion is found through the id kept for the row, not by its list position as in the
        // loop further down.
        CItem* pItem = g_objHero.FindItem(GetRowBestionId(n), true);
        if (!pItem) break;
        IRoleDataEx* pEx = RoleDataQueryEx();
        const ItemPetInfo* pRecord = pItem->GetPetInfo();
        char szText[128] = "";
        // Both texts take the same two numbers; a second rebirth on record only selects the other
        // wording.
        if (pRecord && pRecord->dwSecondRebirth > 0)
            FormatGameText(szText, sizeof szText, GameText(160729),
                           {bv::Rebirths(*pItem), pEx ? pEx->QueryInfo04(pItem->GetTypeID()) : 0});
        else
            FormatGameText(szText, sizeof szText, GameText(127204),
                           {bv::Rebirths(*pItem), pEx ? pEx->QueryInfo04(pItem->GetTypeID()) : 0});
        const RECT rc = bms::Rect(m_staReborn[n]);
        // The box width follows the text: a string of 20 bytes gives 20 / 2 + 1 = 11.
        ShowNormalMsgBox(szText, rc.left, rc.top, static_cast<int>(std::strlen(szText)) / 2 + 1, 0xFFFFFF, 0);
        break;
    }
    const DWORD dwMarkColour = GameTextHex(220194);
    for (int i = m_nPage * ROWS, n = 0; n < ROWS && i < Amount(); ++i, ++n) {
        CItem* pItem = g_objHero.GetItem(i, m_nSource);
        if (!pItem) continue;
        auto hovered = [](CJxBaseWindow& wnd) { return wnd.IsWindowVisible() && IsCursorInWindow(&wnd); };
        auto tip = [](CJxBaseWindow& wnd, const char* pszText, int nWidth, DWORD dwColour) {
            const RECT rc = bms::Rect(wnd);
            ShowNormalMsgBox(pszText, rc.left, rc.top, nWidth, dwColour, 0);
        };
        if (hovered(m_btnNative[n])) tip(m_btnNative[n], GameText(220193), 21, dwMarkColour);
        if (hovered(m_staNativePartner[n])) tip(m_staNativePartner[n], GameText(300375), 21, dwMarkColour);
        if (hovered(m_staWild[n])) tip(m_staWild[n], GameText(290160), 21, dwMarkColour);
        if (hovered(m_imgIntimacy[n])) {
            char szValue[16];
            std::snprintf(szValue, sizeof szValue, "%d", bv::Intimacy(*pItem));
            const RECT rc = bms::Rect(m_imgIntimacy[n]);
            CMyBitmap::ShowString(rc.left + 4, rc.top - 14, 0xFFFFFF, szValue);
        }
        if (hovered(m_staStarText[n])) ShowStarLine(*pItem, bms::Rect(m_staStarText[n]));
        if (hovered(m_btnCrystal[n]))
            tip(m_btnCrystal[n], GameText(bv::Crystals(*pItem) <= 4 ? 200174 : 200175), 21, GameTextHex(160126));
        if (hovered(m_btnPurchase[n])) {
            // The offer is read as an array of DWORDs that must hold at least six entries. The
            // sixth picks the wording and the fifth is the number put into it. Without an offer no
            // tip appears.
            if (const DWORD* pBlock = pItem->GetSaleOffer()) {
                const bool bSixth = pBlock[5] == 1;
                const int nFifth = static_cast<int>(pBlock[4]);
                char szText[256] = "";
                FormatGameText(szText, sizeof szText, GameText(bSixth ? 129105 : 129106), {pItem->GetTypeName(), nFifth});
                tip(m_btnPurchase[n], szText, 21, 0xFFFFFF);
            }
        }
        if (m_btnSuspicious[n].IsWindowVisible() && hovered(m_imgHead[n])) tip(m_imgHead[n], GameText(127329), 12, 0xFF0000);
        if (hovered(m_btnGift[n])) {
            std::string strFlag = pItem->GetFlagText(7) ? pItem->GetFlagText(7) : "";
            // The '#' characters are taken out before the text is shown.
            strFlag.erase(std::remove(strFlag.begin(), strFlag.end(), '#'), strFlag.end());
            tip(m_btnGift[n], strFlag.c_str(), 16, 0xFFFFFF);
        }
        // The hover picture lies on a control of its own. When the cursor leaves, that control is
        // cleared and the row gets back the picture that fits its bestion.
        if (m_imgRowBg[n].IsWindowVisible() && IsCursorInWindow(&m_imgRowBg[n])) {
            m_imgHoverBg[n].SetIcon(s_szRowHover, 0, 0, 0, 0);
        } else {
            m_imgRowBg[n].SetIcon(RowPicture(*pItem), 0, 0, 0, 0);
            m_imgHoverBg[n].ClearIcon();
        }
        if (hovered(m_imgHead[n])) {
            CBestionTip& bestionTip = bms::SharedTip();
            // The bestion has to be set before the size is read, since the size is used to place
            // the tip.
            bestionTip.SetBestion(pItem, 0, m_nSource, m_idViewed);
            const CMySize size = bestionTip.GetSize();
            const RECT rc = bms::Rect(m_imgHead[n]);
            int x = rc.left - size.iWidth - 30;
            // The tip goes to the left of the head unless it would cross the screen edge. With the
            // head at x 150 and a tip 200 wide, 150 - 200 - 30 is negative, so it moves to the
            // right side.
            if (x < 0) x = rc.right + 30;
            int y = rc.top;
            const int nScreenHeight = CMyBitmap::GetScreenHeight();
            // Keeps the tip 50 pixels above the bottom. On a screen 768 high, a tip of 400 at y
            // 500 would end at 900, so it moves up to 718 - 400 = 318. A tip too tall for that
            // starts at 0.
            if (y + size.iHeight > nScreenHeight - bms::kScreenBottomMargin) y = nScreenHeight - bms::kScreenBottomMargin - size.iHeight;
            bestionTip.Show(x, std::max(0, y));
        }
    }
}

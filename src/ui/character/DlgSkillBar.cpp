/*
 * Shows how far the practised skill has come for the hero and the creatures out, and how far more
 * practice would take it. Refresh reads the skill from the training ground manager and decides
 * which parts exist and how wide the bar is; Show then works through those parts on every draw.
 * PartMagic gathers one role's level and experience, and ProjectPracticeExp computes the outlook
 * used by texts, bars and tips alike. A nonzero time in m_dwFlash freezes a part until Show finds
 * the flash over. Hiding the window leads through WindowProc to the end of the practice.
 */
#include "ui/character/DlgSkillBar.h"

#include <algorithm>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "views/BattlePowerManager.h"
#include "views/TrainingGroundMgr.h"

namespace skill_bar {

constexpr DWORD kTextWithout = 127731, kTextHeroLabel = 127732, kTextPetLabel = 127733;
constexpr DWORD kTextLevel = 127734, kTextProjected = 127735, kTextTop = 127739, kTextTooLow = 127740;
constexpr DWORD kTextThirdClosed = 220176;
constexpr DWORD kTipHeroName = 127714, kTipLevel = 127715, kTipPetDesc = 127716, kTipMagicName = 127717,
                kTipExp = 127718, kTipPetName = 127719, kTipAfter = 127730, kTipPower = 127712;
constexpr DWORD kCmdPractice = 1486, kCmdChangeSkill = 1490, kCmdSkillBook = 700;
// The hero's limit of creatures out: with three the third part is open.
constexpr int kThreePets = 3;
constexpr DWORD kColourTooLow = 0xFF0000, kColourProjected = 0xFFFF00;
constexpr DWORD kTipWhite = 0xFFFFFFFF, kTipCyan = 0xFF00FFFF, kTipYellow = 0xFFFFFF00, kTipGreen = 0xFF00FF00,
                kTipRed = 0xFFFF0000;
// The heights follow from the line steps. A full tip starts 10 pixels down and its steps add up to
// 165, ending at 175 of 182; the short one has steps of 15, 15, 30 and 15, ending at 85 of 92.
// Adding a line means raising them.
constexpr int kTipWidth = 150, kTipHeight = 182, kTipShortHeight = 92, kTipLine = 15, kTipGap = 30;

// A picture of the control animation file of the window's manager.
platform::data::IDataAni* ControlPicture(const CDiZarMgr* pMgr, const char* pszTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    // Without a manager the usual control animation file is used, so a picture can still be found.
    const char* pszAni = pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
    return pData ? pData->GetDataAni(pszAni, pszTitle, 1, 30000) : nullptr;
}

// Rounds down and gives 0 for an empty whole: 600 of 1800 is 33. The long long parameters keep the
// multiplication by 100 from overflowing for 32-bit experience values.
int Percent(long long nPart, long long nWhole) { return nWhole > 0 ? static_cast<int>(nPart * 100 / nWhole) : 0; }

// A creature's skill of the type in the magic: its level and experience as
// the server sent them, the level's size and name from the skill's record
// at that level.
BOOL PetMagic(const CPlayer& pet, CDlgSkillBar::CPracticeMagic& magic) {
    // The caller must have set magic.idType, which is the key of both lookups here.
    const CPlayer::CPetMagicEntry* pEntry = pet.GetPetMagicEntry(magic.idType);
    if (!pEntry) return FALSE;
    magic.nLevel = static_cast<int>(pEntry->dwLevel);
    magic.nExp = pEntry->dwExp;
    // Without a record the level size stays 0, which the callers treat as the top level, and the
    // result is still TRUE. The name is borrowed from the record, so the magic is meant for use at
    // once and not for keeping.
    if (const MagicTypeRecord* pRecord = g_objMagicData.FindMagicType(magic.idType, pEntry->dwLevel)) {
        magic.nLevelSize = pRecord->dwNeedExp;
        magic.nNeedLevel = static_cast<int>(pRecord->dwNeedLevel);
        magic.pszName = pRecord->szName;
    }
    return TRUE;
}

// The tip's lines, each under the last.
class CTipLines {
public:
    CTipLines(int x, int y) : m_x(x), m_y(y) {}
    // The step is the distance to the next line, so a gap between two blocks is passed with the
    // last line of the upper one.
    void Line(DWORD idText, std::initializer_list<GameTextArg> args, DWORD dwColour, int nStep = kTipLine) {
        char sz[256];
        FormatGameText(sz, sizeof sz, GameText(idText), args);
        CMyBitmap::ShowString(m_x, m_y, dwColour, sz, nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
        m_y += nStep;
    }

private:
    int m_x, m_y;
};

}  // namespace skill_bar

namespace sb = skill_bar;

// Adds the experience and carries the surplus over level by level. With level 2, 900 of 1000 and a
// next level of 1500, the sum is 2100; taking off 1000 leaves level 3 with 1100 of 1500. A sum
// exactly equal to the size does not step up, because the comparison is strict.
CDlgSkillBar::CProjection CDlgSkillBar::ProjectPracticeExp(const CPracticeMagic& magic) {
    CProjection out;
    out.nLevel = magic.nLevel;
    out.nLevelSize = magic.nLevelSize;
    const int nHeroLevel = g_objHero.GetLevel();
    // A hero too low for the present level gains nothing: the experience comes back unchanged and
    // the level size is kept. Only a stop further up, inside the loop, sets the size to 0.
    if (magic.nNeedLevel > nHeroLevel) {
        out.nExp = magic.nExp;
        return out;
    }
    out.nExp = magic.nExp + PRACTICE_EXP;
    long long nSize = magic.nLevelSize;
    // Each step needs a record of the next level, so the table bounds the loop.
    while (nSize > 0 && out.nExp > nSize) {
        out.nExp -= nSize;
        ++out.nLevel;
        MagicTypeRecord record{};
        // The level has already been raised when this stops, so the result names the level
        // reached, with no experience counted in it. It stops on a missing record, a level without
        // a size, or one above the hero's level.
        if (!g_objMagicData.QueryMagicType(magic.idType, static_cast<DWORD>(out.nLevel), record) ||
            record.dwNeedExp == 0 || static_cast<int>(record.dwNeedLevel) > nHeroLevel) {
            out.nExp = 0;
            out.nLevelSize = 0;
            return out;
        }
        nSize = record.dwNeedExp;
        out.nLevelSize = nSize;
    }
    return out;
}

void CDlgSkillBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SKILL, m_imgSkill);
    DDX_Control(pDX, IDC_COLLAPSE, m_btnCollapse);
    DDX_Control(pDX, IDC_CHANGE, m_btnChange);
    DDX_Control(pDX, IDC_END, m_btnEnd);
    DDX_Control(pDX, IDC_BOOK, m_btnBook);
    DDX_Control(pDX, IDC_HERO_LABEL, m_staHeroLabel);
    DDX_Control(pDX, IDC_PET_LABEL, m_staPetLabel);
    DDX_Control(pDX, IDC_NOTICE, m_staNotice);
    // Part 2, for example, takes 3291, 3292 and bar 3299. Four parts use up the ids to 3294; a
    // fifth would claim 3295, which is the creature label.
    for (int i = 0; i < PARTS; ++i) {
        DDX_Control(pDX, IDC_FIRST_UPPER + 2 * i, m_staUpper[i]);
        DDX_Control(pDX, IDC_FIRST_UPPER + 2 * i + 1, m_staLower[i]);
        DDX_Control(pDX, IDC_FIRST_PROGRESS + i, m_btnProgress[i]);
    }
}

void CDlgSkillBar::PreSetParam() {
    CKvDialog::PreSetParam();
    // The icon cell draws a skill icon of the magic icon file in kind 5.
    m_imgSkill.SetIconStyle(nullptr, 5, -1, "ExeskillbookBG");
}

void CDlgSkillBar::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_END, &CDlgSkillBar::OnBtnEnd);
    PushMsgMap(WM_COMMAND, IDC_COLLAPSE, &CDlgSkillBar::OnBtnCollapse);
    PushMsgMap(WM_COMMAND, IDC_CHANGE, [] { PostCmd(sb::kCmdChangeSkill, 0); });
    // The skill is read when the button is pressed, not when the map is built, so it is the one
    // Refresh stored last.
    PushMsgMap(WM_COMMAND, IDC_BOOK, [this] { PostCmd(sb::kCmdSkillBook, m_idMagicType); });
}

BOOL CDlgSkillBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgSkill, TRUE);
    for (CKvButton* pBtn : {&m_btnCollapse, &m_btnChange, &m_btnEnd, &m_btnBook}) AddCtrl(pBtn, TRUE);
    for (CKvStatic* pSta : {&m_staHeroLabel, &m_staPetLabel, &m_staNotice}) AddCtrl(pSta, FALSE);
    for (int i = 0; i < PARTS; ++i) {
        AddCtrl(&m_staUpper[i], FALSE);
        AddCtrl(&m_staLower[i], FALSE);
        AddCtrl(&m_btnProgress[i], FALSE);
        // The template's caption only names the area; the bars fill it.
        m_btnProgress[i].SetWindowTextA("");
    }
    m_staHeroLabel.SetWindowTextA(GameText(sb::kTextHeroLabel));
    m_staPetLabel.SetWindowTextA(GameText(sb::kTextPetLabel));
    RECT rc{};
    GetWindowRect(&rc);
    // The template's height is kept because MoveToWidth changes only the width and passes this
    // height back each time.
    m_nHeight = rc.bottom - rc.top;
    // Set last: Show and Refresh do nothing until the controls and the height are ready.
    m_bInit = TRUE;
    return TRUE;
}

void CDlgSkillBar::MoveToWidth(int nWidth) {
    m_nWidth = nWidth;
    const POINT pt = GetPos();
    MoveWindow(pt.x, pt.y, nWidth, m_nHeight);
}

void CDlgSkillBar::ShowPart(int nPart, BOOL bShow) {
    const int nCmd = bShow ? SW_SHOW : SW_HIDE;
    m_btnProgress[nPart].ShowWindow(nCmd);
    m_staLower[nPart].ShowWindow(nCmd);
    m_staUpper[nPart].ShowWindow(nCmd);
}

// Rebuilds the layout from nothing: everything optional is hidden first, then shown again as the
// hero and creatures allow. The hero alone needs 80 + 14 + 160 = 254 pixels; two creatures add 2 *
// 160 + 14 for 588, and the notice makes it 748.
void CDlgSkillBar::Refresh() {
    if (!m_bInit) return;
    m_idMagicType = static_cast<DWORD>(GetTrainingGroundMgr()->GetValue());
    // With no skill set the window keeps its former parts and width.
    if (m_idMagicType == 0) return;
    char szIcon[64];
    std::snprintf(szIcon, sizeof szIcon, "MagicSkillType%u", static_cast<unsigned>(m_idMagicType));
    m_imgSkill.SetIcon(szIcon, 100, m_idMagicType, 0, 0);
    for (int i = 0; i < PARTS; ++i) ShowPart(i, FALSE);
    for (CJxBaseWindow* pWnd : {static_cast<CJxBaseWindow*>(&m_btnBook), static_cast<CJxBaseWindow*>(&m_staHeroLabel),
                                static_cast<CJxBaseWindow*>(&m_staPetLabel), static_cast<CJxBaseWindow*>(&m_staNotice)})
        pWnd->ShowWindow(SW_HIDE);
    m_nPartAmount = 0;
    int nWidth = BASE_WIDTH;
    // The part amount is still 0 here, so Show draws no texts or bars beside the folded bar.
    if (m_bCollapsed || !g_objHero.GetMagic(m_idMagicType)) {
        MoveToWidth(nWidth);
        return;
    }
    ShowPart(0, TRUE);
    m_btnBook.ShowWindow(SW_SHOW);
    m_staHeroLabel.ShowWindow(SW_SHOW);
    m_nPartAmount = 1;
    nWidth = BASE_WIDTH + GAP + PART_WIDTH;
    const int nPets = static_cast<int>(g_objHero.m_vecActivePet.size());
    // More creatures than parts: the hero's part alone, the bar left as it was.
    if (nPets > PARTS - 1) return;
    m_nPartAmount = 1 + nPets;
    for (int i = 0; i < nPets; ++i) {
        CPlayer* pPet = g_objHero.GetActivePetByIndex(i);
        // A creature without the skill keeps its place and counts in the part amount, but its
        // controls stay hidden. DrawPartBar takes that as the sign to write a red text there.
        if (pPet && pPet->GetPetMagicEntry(m_idMagicType)) ShowPart(i + 1, TRUE);
    }
    if (nPets > 0) {
        m_staPetLabel.ShowWindow(SW_SHOW);
        nWidth += nPets * PART_WIDTH + GAP;
    }
    if (nPets == 2 && g_objHero.GetPetLimit() != sb::kThreePets) {
        m_staNotice.SetWindowTextA(GameText(sb::kTextThirdClosed));
        m_staNotice.ShowWindow(SW_SHOW);
        // The notice stands in the third creature's place: the bar holds it.
        nWidth += PART_WIDTH;
    }
    MoveToWidth(nWidth);
}

CPlayer* CDlgSkillBar::PartPet(int nPart) {
    if (nPart < 1 || nPart >= PARTS) return nullptr;
    CPlayer* pPet = g_objHero.GetActivePetByIndex(nPart - 1);
    // Looking up a creature also marks it as the current one, and ShowHoverTip relies on that to
    // know whose tip it draws.
    if (pPet) m_idCurrentPet = pPet->GetID();
    return pPet;
}

BOOL CDlgSkillBar::PartMagic(int nPart, CPracticeMagic& magic) {
    // Starts from the defaults, so a failed lookup leaves no values of a part read earlier.
    magic = CPracticeMagic{};
    magic.idType = m_idMagicType;
    if (nPart == 0) {
        const CMagic* pMagic = g_objHero.GetMagic(m_idMagicType);
        if (!pMagic) return FALSE;
        magic.nLevel = static_cast<int>(pMagic->GetLevel());
        magic.nExp = pMagic->m_dwExp;
        magic.nLevelSize = pMagic->m_infoMagicType.dwNeedExp;
        magic.nNeedLevel = static_cast<int>(pMagic->m_infoMagicType.dwNeedLevel);
        magic.pszName = pMagic->GetName();
        return TRUE;
    }
    const CPlayer* pPet = PartPet(nPart);
    return pPet && sb::PetMagic(*pPet, magic);
}

void CDlgSkillBar::UpdatePartTexts(int nPart) {
    CPracticeMagic magic;
    if (!PartMagic(nPart, magic)) return;
    char sz[256] = "";
    // A size of 0 marks the top level and must be caught before the division below. Otherwise
    // level 3 with 250 of 1000 is shown as level 4 and 25 percent, since levels count from 0.
    if (magic.nLevelSize == 0)
        FormatGameText(sz, sizeof sz, GameText(sb::kTextTop), {});
    else
        FormatGameText(sz, sizeof sz, GameText(sb::kTextLevel),
                       {magic.nLevel + 1, static_cast<double>(magic.nExp) * 100.0 / static_cast<double>(magic.nLevelSize)});
    m_staUpper[nPart].SetWindowTextA(sz);
    sz[0] = '\0';
    if (magic.nLevelSize > 0) {
        if (magic.nNeedLevel > g_objHero.GetLevel()) {
            FormatGameText(sz, sizeof sz, GameText(sb::kTextTooLow), {});
            m_staLower[nPart].SetFontColor(sb::kColourTooLow);
        } else {
            const CProjection after = ProjectPracticeExp(magic);
            // The projection ends with size 0 where the skill can rise no further, and the share
            // is then given as 0 instead of dividing by it.
            const double dShare = after.nLevelSize != 0
                                      ? static_cast<double>(after.nExp) * 100.0 / static_cast<double>(after.nLevelSize)
                                      : 0.0;
            FormatGameText(sz, sizeof sz, GameText(sb::kTextProjected), {after.nLevel + 1, dShare});
            m_staLower[nPart].SetFontColor(sb::kColourProjected);
        }
    }
    // At the top level the text is still empty here, which clears a projection left from before.
    m_staLower[nPart].SetWindowTextA(sz);
}

// The order matters: white ground, then the yellow projection, then the green current share over
// it, so that yellow shows only the gain. In an area 200 pixels wide, 50 and 80 percent give green
// 100 and yellow 160. Each bar is at least one pixel wide.
void CDlgSkillBar::DrawBars(const RECT& rc, int nCurrent, int nProjected) {
    CMyBitmap::ShowBlock(rc.left, rc.top, rc.right, rc.bottom, 0xFFFFFFFF);
    const double dPercent = (rc.right - rc.left) * 0.01;
    const RECT rcSource{0, 0, 100, 12};
    const int nHeight = rc.bottom - rc.top;
    if (platform::data::IDataAni* pYellow = sb::ControlPicture(GetGuiMgr(), "Exeyellowbar"))
        pYellow->ShowEx(0, rc.left, rc.top, &rcSource, std::max(static_cast<int>(nProjected * dPercent), 1), nHeight, 0, 0);
    if (platform::data::IDataAni* pGreen = sb::ControlPicture(GetGuiMgr(), "Exegreenbar"))
        pGreen->ShowEx(0, rc.left, rc.top, &rcSource, std::max(static_cast<int>(nCurrent * dPercent), 1), nHeight, 0, 0);
}

void CDlgSkillBar::DrawPartBar(int nPart) {
    CPracticeMagic magic;
    // Needed even when no bar is drawn: for a creature's part it also sets the current creature
    // for the tip below.
    const BOOL bMagic = PartMagic(nPart, magic);
    const int nKind = nPart == 0 ? TIP_HERO : bMagic ? TIP_PET : TIP_PET_WITHOUT;
    RECT rc{};
    m_btnProgress[nPart].GetWindowRect(&rc);
    if (m_btnProgress[nPart].IsWindowVisible()) {
        if (bMagic && magic.nLevelSize > 0) {
            const CProjection after = ProjectPracticeExp(magic);
            const int nCurrent = sb::Percent(magic.nExp, magic.nLevelSize);
            // The projected experience belongs to the new level once the level rises, so it cannot
            // be set against the old size. The bar is simply full then: 900 of 1000 gives 90 for
            // the current share and 100 for the projected.
            const int nProjected = after.nLevel > magic.nLevel ? 100 : sb::Percent(after.nExp, magic.nLevelSize);
            DrawBars(rc, nCurrent, nProjected);
        }
    } else {
        CMyBitmap::ShowString(rc.left, rc.top, sb::kTipRed, GameText(sb::kTextWithout));
    }
    if (m_btnProgress[nPart].IsMouseIntersect()) ShowHoverTip(rc.left, rc.bottom, nKind);
}

// Draws the box first and the lines over it. For a creature it depends on m_idCurrentPet, so
// PartMagic must have run for the same part just before, as DrawPartBar does.
void CDlgSkillBar::ShowHoverTip(int x, int y, int nKind) {
    if (platform::data::IDataAni* pBox = sb::ControlPicture(GetGuiMgr(), "DialogNorMsg"))
        pBox->ShowEx(0, x, y, nullptr, sb::kTipWidth, nKind == TIP_PET_WITHOUT ? sb::kTipShortHeight : sb::kTipHeight, 0, 0);
    sb::CTipLines tip(x + 10, y + 10);
    CPracticeMagic magic;
    BOOL bMagic = FALSE;
    if (nKind == TIP_HERO) {
        tip.Line(sb::kTipHeroName, {g_objHero.GetName()}, sb::kTipWhite);
        tip.Line(sb::kTipLevel, {g_objHero.GetLevel()}, sb::kTipWhite);
        tip.Line(sb::kTipPower, {GetBattlePowerManager()->GetTotalPower()}, sb::kTipWhite, sb::kTipGap);
        bMagic = PartMagic(0, magic);
    } else {
        CPet* pPet = dynamic_cast<CPet*>(g_objHero.FindPetRole(m_idCurrentPet, 0));
        // Name, level and description come from the creature's item, so without that item no lines
        // are written.
        const CItem* pItem = pPet ? g_objHero.FindItem(pPet->GetItemId(), true) : nullptr;
        if (!pItem) return;
        tip.Line(sb::kTipPetName, {pItem->GetName()}, sb::kTipWhite);
        tip.Line(sb::kTipLevel, {pItem->m_nCreatureLevel}, sb::kTipWhite);
        tip.Line(sb::kTipPetDesc, {pItem->GetTypeDesc()}, sb::kTipWhite, sb::kTipGap);
        if (nKind == TIP_PET_WITHOUT) {
            tip.Line(sb::kTextWithout, {}, sb::kTipRed);
            return;
        }
        // The magic is still empty on this path, and PetMagic searches by its type.
        magic.idType = m_idMagicType;
        bMagic = sb::PetMagic(*pPet, magic);
    }
    if (!bMagic) return;
    const CProjection after = ProjectPracticeExp(magic);
    tip.Line(sb::kTipMagicName, {magic.pszName}, sb::kTipCyan);
    tip.Line(sb::kTipLevel, {magic.nLevel + 1}, sb::kTipWhite);
    tip.Line(sb::kTipExp, {static_cast<int>(magic.nExp), static_cast<int>(magic.nLevelSize)}, sb::kTipWhite, sb::kTipGap);
    tip.Line(sb::kTipAfter, {g_objHero.GetName()}, sb::kTipYellow);
    tip.Line(sb::kTipLevel, {after.nLevel + 1}, sb::kTipGreen);
    tip.Line(sb::kTipExp, {static_cast<int>(after.nExp), static_cast<int>(after.nLevelSize)}, sb::kTipGreen);
}

void CDlgSkillBar::EndFlash(int nPart) {
    // The zero releases the part: from the next draw on, Show updates its texts and bar again.
    m_dwFlash[nPart] = 0;
    m_btnProgress[nPart].DeleteFgEffect(nullptr);
}

// Texts are set before the controls are drawn so that this draw already shows them; bars and tips
// come afterwards so that they lie on top. A flashing part is left out of both loops' updates and
// keeps its old texts.
BOOL CDlgSkillBar::Show() {
    if (!m_bInit) return TRUE;
    for (int i = 0; i < m_nPartAmount && i < PARTS; ++i)
        if (!m_dwFlash[i]) UpdatePartTexts(i);
    CJxDialog::Show();
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x00000100 it
    // gives 512 ms.
    const DWORD dwNow = timeGetTime();
    for (int i = 0; i < m_nPartAmount && i < PARTS; ++i) {
        if (!m_dwFlash[i])
            DrawPartBar(i);
        else if (dwNow - m_dwFlash[i] >= FLASH_MS)
            EndFlash(i);
    }
    return TRUE;
}

// Part 0 is compared with the hero and part k with creature k - 1. A part already flashing is not
// started anew, so its end does not move with further changes.
void CDlgSkillBar::FlashPart(DWORD idRole) {
    // 0 stands for no flash: a flash that starts at time 0 is kept as 1.
    const DWORD dwStart = std::max<DWORD>(timeGetTime(), 1);
    auto flash = [this, dwStart](int nPart) {
        m_dwFlash[nPart] = dwStart;
        m_btnProgress[nPart].AddFgEffect("exercise", FALSE, TRUE);
    };
    if (idRole == g_objHero.GetID() && !m_dwFlash[0]) flash(0);
    // Limited to the parts that exist, because the number also indexes m_dwFlash.
    const int nPets = std::min(static_cast<int>(g_objHero.m_vecActivePet.size()), PARTS - 1);
    for (int k = 1; k <= nPets; ++k) {
        CPlayer* pPet = g_objHero.GetActivePetByIndex(k - 1);
        if (pPet && !m_dwFlash[k] && pPet->GetID() == idRole) flash(k);
    }
}

void CDlgSkillBar::OnBtnCollapse() {
    m_bCollapsed = !m_bCollapsed;
    m_btnCollapse.SetBackGroundAni(m_bCollapsed ? "Exeparticular" : "Execonceal");
    // Fold state and picture alone change nothing in the layout; Refresh applies the width and
    // hides or shows the parts.
    Refresh();
}

// Used by the end button and by WindowProc when the bar is hidden, so both ways clear the role
// mark and post the same command.
void CDlgSkillBar::OnBtnEnd() {
    g_objHero.SetRoleMark(0);
    PostCmd(sb::kCmdPractice, static_cast<DWORD>(-1));
}

LRESULT CDlgSkillBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // Showing the bar rebuilds it, since skill and creatures may have changed while it was
        // hidden and Refresh had no reason to run.
        if (wParam == 1) {
            Refresh();
        } else {
            // Hidden for any reason, the practice ends; the end command hides
            // the bar after it ended the practice, so it is not ended twice.
            CTrainingGroundMgr* pGround = GetTrainingGroundMgr();
            if (pGround->IsActive() || pGround->GetValue() != 0) OnBtnEnd();
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The bestion attribute panel: its two pages (numbers and description), the
// talent row and the tutorial's hints on the type word of the description.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgBestionMenu.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace bv = bestion;

// Index n means the same row here, in s_idTitle, in kTitleText and in the aszValue array that
// Refresh fills, so a row has to be added or moved in all of them together.
const int CDlgBestionAttrib::s_idValue[VALUE_AMOUNT] = {3587, 1543, 1544, 1545, 1546, 1547, 1548, 1549,
                                                        1550, 1551, 1552, 1553, 1554, 1570, 1568};
const int CDlgBestionAttrib::s_idTitle[VALUE_AMOUNT] = {3588, 1561, 1555, 1562, 1556, 1563, 1557, 1564,
                                                        1558, 1565, 1559, 1566, 1560, 1569, 1567};
const int CDlgBestionAttrib::s_idTalentDecor[TALENT_DECOR] = {3603, 3605, 3606, 3607, 3608, 3609};
// The order matters twice: Show takes the first word of this table that occurs in a line, and
// BuildTypeHint names the word found together with the two that follow it in the table.
const char* const CDlgBestionAttrib::s_pszTypeWord[6] = {"法术攻防型", "物理攻防型", "法防型",
                                                         "物防型",     "法攻型",     "物攻型"};

namespace bestion_attrib {

// The title texts, in the order of the value controls.
const DWORD kTitleText[CDlgBestionAttrib::VALUE_AMOUNT] = {290142, 290149, 290143, 290150, 290144,
                                                            290151, 290145, 290152, 290146, 290153,
                                                            290147, 290154, 290148, 290250, 290251};
// While this beginner task is the current one, Show picks out the type word in the description.
constexpr DWORD kTaskTypeHint = 12;
constexpr int kAgilityFirst = 13;  // the agility statics are the last two of the table

// Only the low 16 bits count; whatever sits in the upper half of the attribute is masked off.
int U16(const CItem& item, int nAttr) { return static_cast<int>(item.GetBstAttr(nAttr) & 0xFFFF); }
int I32(const CItem& item, int nAttr) { return static_cast<int>(item.GetBstAttr(nAttr)); }
// Without a pet record the value reads as 0 and the attribute is not fetched.
int Ext(const CItem& item, int nAttr) { return item.GetPetInfo() ? I32(item, nAttr) : 0; }
// Growth is in thousandths per level gained after the first, and the division drops the fraction.
// With an initial value of 20 and a growth of 1500, level 1 gives 20, level 2 gives 20 + 1500 /
// 1000 = 21 and level 11 gives 35.
int Agility(const CItem& item) {
    if (!item.GetPetInfo()) return 0;
    const int nInitial = U16(item, 48), nGrowth = U16(item, 49);
    return nInitial + nGrowth * (bv::Level(item) - 1) / 1000;
}

}  // namespace bestion_attrib

namespace bat = bestion_attrib;

void CDlgBestionAttrib::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int n = 0; n < VALUE_AMOUNT; ++n) {
        DDX_Control(pDX, s_idValue[n], m_staValue[n]);
        DDX_Control(pDX, s_idTitle[n], m_staTitle[n]);
    }
    for (int n = 0; n < TALENT_DECOR; ++n) DDX_Control(pDX, s_idTalentDecor[n], m_staTalentDecor[n]);
    DDX_Control(pDX, IDC_DESCRIBE, m_staDescribe);
    DDX_Control(pDX, IDC_TAB_ATTRIB, m_btnAttrib);
    DDX_Control(pDX, IDC_TAB_INTRO, m_btnIntro);
    DDX_Control(pDX, IDC_TALENTS, m_gridTalent);
}

void CDlgBestionAttrib::PreSetParam() {
    CKvDialog::PreSetParam();
    m_gridTalent.PreSetParam(5, 1, 266);
}

void CDlgBestionAttrib::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_ATTRIB, &CDlgBestionAttrib::OnBtnAttrib);
    PushMsgMap(WM_COMMAND, IDC_TAB_INTRO, &CDlgBestionAttrib::OnBtnIntro);
}

BOOL CDlgBestionAttrib::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int n = 0; n < VALUE_AMOUNT; ++n) {
        AddCtrl(&m_staValue[n], 1);
        AddCtrl(&m_staTitle[n], 1);
    }
    for (CKvStatic& decor : m_staTalentDecor) AddCtrl(&decor, 1);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staDescribe, &m_btnAttrib, &m_btnIntro, &m_gridTalent}) AddCtrl(p, 1);
    // Until Show finds a type word, BuildTypeHint works from the first entry of the table.
    m_nHintType = 0;
    return TRUE;
}

LRESULT CDlgBestionAttrib::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each showing starts on the numbers page. The checks are set before Refresh because Refresh
    // chooses the page by asking which tab is checked.
    if (message == WM_SHOWWINDOW && wParam == 1) {
        m_btnAttrib.SetChecked(1);
        m_btnIntro.SetChecked(0);
        ShowPage(0);
        Refresh();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Hiding first makes the later ShowWindow a real change of visibility, so WindowProc returns to
// the numbers page and refreshes even if the panel was already open. Key and source are stored in
// between because RefreshTalents and Refresh both look the item up by them.
void CDlgBestionAttrib::SetBestion(DWORD idKey, int nSource) {
    ShowWindow(SW_HIDE);
    m_nSource = nSource;
    m_idBestion = idKey;
    RefreshTalents();
    ShowWindow(SW_SHOW);
}

// --- pages ---------------------------------------------------------------------------------

void CDlgBestionAttrib::ShowPage(int nPage) {
    // Any other page number leaves the panel as it is.
    if (nPage != 0 && nPage != 1) return;
    const BOOL bAttrib = nPage == 0;
    // Touches only the windows whose visibility differs from the page's, so calling ShowPage again
    // for the same page sends no needless show or hide.
    auto set = [bAttrib](CJxBaseWindow& wnd) {
        if (bAttrib && !wnd.IsWindowVisible()) wnd.ShowWindow(SW_SHOW);
        if (!bAttrib && wnd.IsWindowVisible()) wnd.ShowWindow(SW_HIDE);
    };
    for (int n = 0; n < VALUE_AMOUNT; ++n) {
        set(m_staValue[n]);
        set(m_staTitle[n]);
    }
    for (CKvStatic& decor : m_staTalentDecor) set(decor);
    set(m_gridTalent);
    // The description is the only control of the second page, so it runs opposite to all the
    // others.
    m_staDescribe.ShowWindow(bAttrib ? SW_HIDE : SW_SHOW);
    // This empties the description, so a page change needs a Refresh after it to fill the lines
    // again.
    m_setDescLine.clear();
}

// A click flips the pressed button's check before its command arrives, so
// the clicked tab was the selected one when the other tab is not selected.
void CDlgBestionAttrib::OnBtnAttrib() {
    // Clicking the tab that is already selected only puts its check back; the page is not rebuilt.
    if (m_btnIntro.GetCheckValue() != 1) return m_btnAttrib.SetChecked(1);
    m_btnIntro.SetChecked(0);
    m_btnAttrib.SetChecked(1);
    ShowPage(0);
    Refresh();
}

void CDlgBestionAttrib::OnBtnIntro() {
    if (m_btnAttrib.GetCheckValue() != 1) return m_btnIntro.SetChecked(1);
    m_btnAttrib.SetChecked(0);
    m_btnIntro.SetChecked(1);
    ShowPage(1);
    Refresh();
}

// --- values --------------------------------------------------------------------------------------

int CDlgBestionAttrib::ChooseDescribeKind(const CItem& item) {
    // Later tests override earlier ones: intimacy gives 1 or 5, zero life can turn that into 3 or
    // 4, and the dead flag ends in 2 whatever came before.
    int nKind = bv::Intimacy(item) < 80 ? 1 : 5;
    const int nNeeded = GameTextNumber(290180);
    // A text number of zero or less falls back to a threshold of 10.
    const int nThreshold = nNeeded > 0 ? nNeeded : 10;
    if (bv::Life(item) == 0) {
        const int nStar = bv::StarScore(item);
        // A thousand points make one whole star. At the fallback threshold, a score of 4500 counts
        // as 4 and is below 10, so a bestion without life gets kind 3, unless its type id ends in
        // 0, which keeps the intimacy kind.
        const int nWhole = nStar >= 1000 ? nStar / 1000 : 0;
        if (nWhole < nThreshold && item.GetTypeID() % 10 != 0) nKind = 3;
    }
    // Kind 3 becomes 4 for type ids that end in 1.
    if (nKind == 3 && item.GetTypeID() % 10 == 1) nKind = 4;
    if (bv::DeadFlag(item)) nKind = 2;
    return nKind;
}

// Breaks the text at each backslash followed by the letter b, so "red\bblue" gives "red" and
// "blue". The result has at least one line: a null or empty text gives a single empty one, and a
// marker at the end adds an empty last line.
std::vector<std::string> CDlgBestionAttrib::SplitDescription(const char* pszText) {
    std::vector<std::string> lines;
    std::string line;
    for (int i = 0; pszText && i < 255 && pszText[i] != '\0'; ++i) {
        if (pszText[i] == '\\' && i + 1 < 255 && pszText[i + 1] == 'b') {
            lines.push_back(line);
            line.clear();
            // Steps over the letter b, which would otherwise open the next line.
            ++i;
            continue;
        }
        line += pszText[i];
    }
    lines.push_back(line);
    return lines;
}

void CDlgBestionAttrib::Refresh() {
    // If the item cannot be found, the panel keeps what it showed before.
    CItem* pItem = g_objHero.GetItem(static_cast<int>(m_idBestion), m_nSource);
    if (!pItem) return;
    // ShowPage also clears the description lines, so it has to run before they are filled at the
    // end of this method.
    if (m_btnAttrib.GetCheckValue() == 1)
        ShowPage(0);
    else if (m_btnIntro.GetCheckValue() == 1)
        ShowPage(1);
    const CItem& item = *pItem;
    char aszValue[VALUE_AMOUNT][256];
    bv::IdentityText(item, aszValue[0], 256);
    // A negative rebirth count is shown as 0.
    FormatGameText(aszValue[1], 256, GameText(140047), {bv::Rebirths(item) > 0 ? bv::Rebirths(item) : 0});
    std::snprintf(aszValue[2], 256, "%d/%d", bv::Life(item), bat::I32(item, 7));
    std::snprintf(aszValue[3], 256, "%d", bat::Ext(item, 29));
    std::snprintf(aszValue[4], 256, "%d/%d", bv::AttackFirst(item), bv::AttackSecond(item));
    // Each of these attributes packs two values. Attack and magic show both halves in one row,
    // while defence spreads its halves over rows 7 and 11.
    const unsigned uAttack = bv::Packed(item, 26), uMagic = bv::Packed(item, 27), uDefence = bv::Packed(item, 28);
    std::snprintf(aszValue[5], 256, "%d/%d", bv::PackedHigh(uAttack), bv::PackedLow(uAttack));
    std::snprintf(aszValue[6], 256, "%d", bv::Defence(item));
    std::snprintf(aszValue[7], 256, "%d", bv::PackedHigh(uDefence));
    std::snprintf(aszValue[8], 256, "%d/%d", bv::MagicFirst(item), bv::MagicSecond(item));
    std::snprintf(aszValue[9], 256, "%d/%d", bv::PackedHigh(uMagic), bv::PackedLow(uMagic));
    std::snprintf(aszValue[10], 256, "%d", bv::MagicDefence(item));
    std::snprintf(aszValue[11], 256, "%d", bv::PackedLow(uDefence));
    std::snprintf(aszValue[12], 256, "%d", bv::Luck(item));
    std::snprintf(aszValue[bat::kAgilityFirst], 256, "%d", bat::Agility(item));
    // The last row is the initial agility alone, the base from which the row before it is
    // computed.
    std::snprintf(aszValue[14], 256, "%d", item.GetPetInfo() ? bat::U16(item, 48) : 0);
    for (int n = 0; n < VALUE_AMOUNT; ++n) {
        m_staValue[n].SetWindowTextA(aszValue[n]);
        m_staTitle[n].SetWindowTextA(GameText(bat::kTitleText[n]));
    }
    m_nDescribeKind = ChooseDescribeKind(item);
    char szDescribe[256] = "";
    item.GetPetDescribe(m_nDescribeKind, szDescribe);
    // The word NULL stands for no description, and returning here leaves the list as ShowPage
    // emptied it.
    if (std::strcmp(szDescribe, "NULL") == 0) return;
    m_setDescLine = SplitDescription(szDescribe);
}

void CDlgBestionAttrib::RefreshTalents() {
    m_gridTalent.RemoveItem(0, 0, TRUE);
    const CItem* pItem = g_objHero.GetItem(static_cast<int>(m_idBestion), m_nSource);
    if (!pItem) {
        // With no item behind the key, the key is dropped and the grid's talent count goes to 0.
        m_idBestion = 0;
        m_gridTalent.SetUserData(0);
        return;
    }
    const std::vector<int> vecTalents = bv::SkillValues(*pItem);
    for (size_t i = 0; i < vecTalents.size(); ++i)
        m_gridTalent.AddItem(0, 0, static_cast<DWORD>(vecTalents[i]), static_cast<DWORD>(i), 12, TRUE);
    // The grid's user data carries the number of talents added.
    m_gridTalent.SetUserData(static_cast<int>(vecTalents.size()));
}

// --- drawing and the tutorial's hints --------------------------------------------------------------

BOOL CDlgBestionAttrib::Show() {
    if (!IsWindowVisible()) return FALSE;
    // The base draws the controls first, so the description text below lands on top of them.
    const BOOL bShown = CKvDialog::Show();
    if (!m_staDescribe.IsWindowVisible()) return bShown;
    RECT rc;
    m_staDescribe.GetWindowRect(&rc);
    CMySize size{0, 0};
    CMyBitmap::GetFontSize(size);
    const bool bHint = GetBeginnerTaskManager().GetCurTaskId() == bat::kTaskTypeHint;
    for (size_t i = 0; i < m_setDescLine.size(); ++i) {
        const std::string& line = m_setDescLine[i];
        const int y = rc.top + static_cast<int>(i) * size.iHeight;
        CMyBitmap::ShowString(rc.left, y, 0xff9600, line.c_str());
        if (!bHint) continue;
        size_t uBest = 9999;
        int nFound = -1;
        // The search ends at the first table word the line contains. If several lines contain one,
        // the hint fields keep the position from the last of them.
        for (int k = 0; k < 6; ++k) {
            const size_t uPos = line.find(s_pszTypeWord[k]);
            if (uPos != std::string::npos && uPos < uBest) {
                uBest = uPos;
                nFound = k;
                m_nHintX = static_cast<int>(uPos) * size.iWidth;
                m_nHintY = static_cast<int>(i) * size.iHeight;
                m_nHintType = k;
                break;
            }
        }
        // Draws the word a second time in another colour, exactly over its place in the line.
        if (nFound >= 0) CMyBitmap::ShowString(rc.left + m_nHintX, y, 0xff0000, s_pszTypeWord[nFound]);
    }
    m_nHintOffsetX = 0;
    // Puts the hint's offset just below the last line: three lines of height 12 give 36.
    m_nHintOffsetY = static_cast<int>(m_setDescLine.size()) * size.iHeight;
    return bShown;
}

std::string CDlgBestionAttrib::BuildTypeHint() const {
    // An index outside the table counts as 0. The next two wrap around, so word 5 is followed by
    // words 0 and 1.
    const int k = m_nHintType >= 0 && m_nHintType < 6 ? m_nHintType : 0;
    const int k1 = (k + 1) % 6, k2 = (k1 + 1) % 6;
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(310186), {s_pszTypeWord[k], s_pszTypeWord[k1], s_pszTypeWord[k2]});
    return szText;
}

void CDlgBestionAttrib::ShowTypeHint() {
    m_staDescribe.SetExplain(BuildTypeHint().c_str(), -1);
    // The text numbers are fine adjustments added to the offset that Show worked out, so the
    // position follows the description last drawn.
    m_staDescribe.SetExplainOffset(m_nHintOffsetX + GameTextNumber(310193), m_nHintOffsetY + GameTextNumber(310194));
}

void CDlgBestionAttrib::ShowTypeEffect(const char* pszEffect) {
    if (!pszEffect) return;
    m_staDescribe.AddFgEffect(pszEffect, FALSE, TRUE);
    RECT rcDlg, rc;
    GetWindowRect(&rcDlg);
    m_staDescribe.GetWindowRect(&rc);
    // The hint position is relative to the description control, and the difference of the two
    // window rectangles makes it relative to the dialog. With the control at 140, the dialog at
    // 100 and a hint x of 24, the effect sits at 64.
    m_staDescribe.SetFgEffectOffset(m_nHintX + rc.left - rcDlg.left, m_nHintY + rc.top - rcDlg.top + GameTextNumber(310195));
}

void CDlgBestionAttrib::HideTypeEffect(const char* pszEffect) {
    if (pszEffect) m_staDescribe.DeleteFgEffect(pszEffect);
    // The offset goes back to zero even when no effect name is given.
    m_staDescribe.SetFgEffectOffset(0, 0);
}

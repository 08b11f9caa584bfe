/*
 * Presents the outcome of a creature's transform: its head, name and level, star and score
 * animations, a before-and-after comparison, and two rows of skill icons. SetRecords and SetScores
 * each store their half of the data and then call Refresh, which rebuilds the controls and hands
 * over to PlayEffects and SetSkills. They may come in either order, since the later call redraws
 * with both halves. The skill lists live in the shared CMagicData object, and slot i of a list
 * belongs to icon i of its row. Show adds what no control draws by itself: the comparison tip, the
 * speech bubble and the tip of a hovered skill.
 */
#include "ui/creatures/DlgRebornSettle.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/WrappedText.h"

namespace reborn_settle {
constexpr int kStarSet = 80700;
constexpr int kScoreSet = 80701;
constexpr DWORD kBubbleMs = 6000;
constexpr int kTenStarsFlag = 26;
constexpr int kSkillIcon = 5;
// The skill tip's text width in character cells.
constexpr int kTipCells = 64;
}  // namespace reborn_settle

namespace rset = reborn_settle;

// The ids do not form two plain runs: 5350 belongs to the gain row although 5349 and 5351 are in
// the star row. Each slot therefore takes its id from these tables instead of counting up from a
// base.
const int CDlgRebornSettle::kStarSkillIds[SKILLS] = {5349, 5351, 5352, 5353, 5354, 5355, 5356, 5357};
const int CDlgRebornSettle::kGainSkillIds[SKILLS] = {5350, 5358, 5359, 5360, 5361, 5362, 5363, 5364};

void CDlgRebornSettle::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HEAD, m_imgHead);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_COMPARE, m_staCompare);
    DDX_Control(pDX, IDC_STARS, m_aniStars);
    DDX_Control(pDX, IDC_SCORES, m_aniScores);
    DDX_Control(pDX, 5096, m_imgStarCaption);
    DDX_Control(pDX, 5097, m_imgScoreCaption);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, 5094, m_staArea);
    DDX_Control(pDX, 5346, m_staSkillBack);
    DDX_Control(pDX, IDC_STAR_HEADING, m_staStarHeading);
    DDX_Control(pDX, IDC_GAIN_HEADING, m_staGainHeading);
    for (int i = 0; i < SKILLS; ++i) {
        DDX_Control(pDX, kStarSkillIds[i], m_imgStarSkill[i]);
        DDX_Control(pDX, kGainSkillIds[i], m_imgGainSkill[i]);
    }
}

void CDlgRebornSettle::PreSetParam() {
    CKvDialog::PreSetParam();
    for (int i = 0; i < SKILLS; ++i) {
        m_imgStarSkill[i].SetIconStyle(nullptr, rset::kSkillIcon, 0, nullptr);
        m_imgGainSkill[i].SetIconStyle(nullptr, rset::kSkillIcon, 0, nullptr);
    }
}

void CDlgRebornSettle::MessageMap() {
    CKvDialog::MessageMap();
    // The handler only switches the main rebirth window and selects its entry 0; it does not hide
    // this dialog itself.
    PushMsgMap(WM_COMMAND, IDC_OK, [] {
        CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
        main.SetMode(CDlgBestionRebornMain::MODE_SLOTS);
        main.SelectMain(0);
    });
}

BOOL CDlgRebornSettle::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staArea, &m_staSkillBack, &m_imgHead, &m_staName, &m_staLevel,
                                                       &m_staCompare, &m_imgStarCaption, &m_aniStars, &m_imgScoreCaption,
                                                       &m_aniScores, &m_btnOk, &m_staStarHeading, &m_staGainHeading})
        AddCtrl(p, 1);
    for (int i = 0; i < SKILLS; ++i) {
        AddCtrl(&m_imgStarSkill[i], 1);
        AddCtrl(&m_imgGainSkill[i], 1);
    }
    return TRUE;
}

LRESULT CDlgRebornSettle::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // The icons are hidden on showing as well as on hiding, and only SetSkills brings them
        // back. A Refresh that ran before the show message leaves the rows empty until the next
        // one.
        for (int i = 0; i < SKILLS; ++i) {
            m_imgStarSkill[i].ShowWindow(SW_HIDE);
            m_imgGainSkill[i].ShowWindow(SW_HIDE);
        }
        // The skills one transform brought are shown by its settlement only.
        if (wParam != 1) GetMagicData()->ClearRebornSkills();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The caller's pointers are not kept: everything later, including the comparison built in each
// Show, works on the two members filled here.
void CDlgRebornSettle::SetRecords(const CRebornRecord* pBefore, const CRebornRecord* pAfter) {
    if (!pBefore || !pAfter || pBefore->GetItemId() != pAfter->GetItemId()) return;
    m_objBefore.CopyFrom(*pBefore);
    m_objAfter.CopyFrom(*pAfter);
    m_objBefore.ComputeAllScores();
    m_objAfter.ComputeAllScores();
    // Only the low 16 bits of the star values are compared. Equal or falling stars count as no
    // rise, which selects the smaller set of effects and the other bubble text.
    m_bStarRise = static_cast<WORD>(m_objBefore.GetStar()) < static_cast<WORD>(m_objAfter.GetStar());
    Refresh();
}

void CDlgRebornSettle::SetScores(DWORD dwOld, DWORD dwNew) {
    m_nOldScore = dwOld;
    m_nNewScore = dwNew;
    // A thousand points make one star, so 9999 gives 9 and sets nothing, while 10000 gives 10 and
    // adds the flag. Lower scores do not take the flag away again.
    if (dwNew / 1000 >= 10) g_objHero.AddFlag(rset::kTenStarsFlag);
    Refresh();
}

void CDlgRebornSettle::Refresh() {
    // These are the four windows PlayEffects may decorate. Clearing them first keeps effects from
    // piling up over repeated calls and removes those of a star rise when the next result has
    // none.
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_aniScores, &m_staCompare, &m_aniStars, this})
        p->DeleteFgEffect(nullptr);
    m_imgHead.SetIconStyle(nullptr, 9, -1, nullptr);
    m_imgHead.ClearIcon();
    m_imgHead.SetIcon(nullptr, m_objAfter.GetItemId(), m_objAfter.GetTypeId(), 1, 0);
    m_staName.SetWindowTextA(m_objAfter.GetName());
    char szText[64];
    std::snprintf(szText, sizeof szText, "%u→%u", m_objBefore.GetLevel(), m_objAfter.GetLevel());
    m_staLevel.SetWindowTextA(szText);
    m_aniStars.ClearAni();
    m_aniStars.SetAniIndex(rset::kStarSet);
    // The animation is picked by a name made from whole stars: scores 12345 and 13010 give
    // "12*>13*". The score animation below uses the full numbers, "12345>13010".
    std::snprintf(szText, sizeof szText, "%u*>%u*", m_nOldScore / 1000, m_nNewScore / 1000);
    m_aniStars.SetAniName(szText);
    m_aniScores.ClearAni();
    m_aniScores.SetAniIndex(rset::kScoreSet);
    std::snprintf(szText, sizeof szText, "%u>%u", m_nOldScore, m_nNewScore);
    m_aniScores.SetAniName(szText);
    // Without the data manager, the table or the entry, the bubble gets an empty text instead of a
    // null pointer.
    const platform::data::IClientDataTable12* pTable = QueryClientDataMgr() ? QueryClientDataMgr()->GetTable12() : nullptr;
    const char* pszBubble = pTable ? pTable->GetText(m_bStarRise ? 2 : 1) : nullptr;
    m_objBubble.SetText(pszBubble ? pszBubble : "", rset::kBubbleMs, 1.0f);
    PlayEffects();
    SetSkills();
}

// Without a star rise only the score line is decorated. Refresh has already removed the old
// effects, so this method only adds.
void CDlgRebornSettle::PlayEffects() {
    if (!m_bStarRise) {
        m_aniScores.AddFgEffect("graclew", FALSE, TRUE);
        m_aniScores.AddFgEffect("balintgra", FALSE, TRUE);
        return;
    }
    m_staCompare.AddFgEffect("balintbar", FALSE, TRUE);
    m_aniStars.AddFgEffect("graclew", FALSE, TRUE);
    m_aniStars.AddFgEffect("starinsist", FALSE, TRUE);
    m_aniScores.AddFgEffect("graclew", FALSE, TRUE);
    m_aniScores.AddFgEffect("grainsist", FALSE, TRUE);
    AddFgEffect("updinslet", FALSE, TRUE);
}

// Turns the new score into a star level through the table, with level 0 when the table is absent,
// and then fills both icon rows from CMagicData.
void CDlgRebornSettle::SetSkills() {
    CMagicData* pMagic = GetMagicData();
    const platform::data::IClientDataTable71* pTable = QueryClientDataMgr() ? QueryClientDataMgr()->GetTable71() : nullptr;
    const int nStarLevel = pTable ? pTable->GetLevel(static_cast<int>(m_nNewScore / 1000)) : 0;
    // The division drops the last digit of the type id, so 1234567 is passed as 123456. This call
    // has to come before GetStarSkill is read below.
    pMagic->CollectStarSkills(nStarLevel, m_objAfter.GetTypeId() / 10);
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(290238), {nStarLevel});
    m_staStarHeading.SetWindowTextA(szText);
    m_staGainHeading.SetWindowTextA(GameText(290270));
    // One routine serves both rows; the member pointer chooses the list it reads. The heading
    // depends on entry 0 alone, so the lists are expected to be filled from the front.
    auto fill = [](const CRebornSkillInfo* (CMagicData::*get)(int) const, const CMagicData& data, CKvStatic& heading,
                   CKvImage* pIcons) {
        heading.ShowWindow((data.*get)(0) ? SW_SHOW : SW_HIDE);
        for (int i = 0; i < SKILLS; ++i) {
            CKvImage& icon = pIcons[i];
            const CRebornSkillInfo* pSkill = (data.*get)(i);
            if (!pSkill) {
                // An unused slot loses its picture too, so a skill from an earlier result cannot
                // reappear in it.
                icon.ShowWindow(SW_HIDE);
                icon.ClearIcon();
                continue;
            }
            char szPicture[64];
            std::snprintf(szPicture, sizeof szPicture, "MagicSkillType%u", pSkill->idMagicType);
            icon.ShowWindow(SW_SHOW);
            icon.SetIcon(szPicture, 0, pSkill->idMagicType, 0, 0);
        }
    };
    fill(&CMagicData::GetStarSkill, *pMagic, m_staStarHeading, m_imgStarSkill);
    fill(&CMagicData::GetGainedSkill, *pMagic, m_staGainHeading, m_imgGainSkill);
}

// The outputs are written only when the cursor is on a visible icon. The lowest such index ends
// the search, even if its list entry is null.
const CRebornSkillInfo* CDlgRebornSettle::HoveredSkill(BOOL& bObtainable, RECT& rcIcon) {
    const CMagicData* pMagic = GetMagicData();
    for (int i = 0; i < SKILLS; ++i) {
        CKvImage* pIcon = nullptr;
        const CRebornSkillInfo* pSkill = nullptr;
        if (m_imgStarSkill[i].IsWindowVisible() && IsCursorInWindow(&m_imgStarSkill[i])) {
            pIcon = &m_imgStarSkill[i];
            pSkill = pMagic->GetStarSkill(i);
            bObtainable = TRUE;
        }
        if (m_imgGainSkill[i].IsWindowVisible() && IsCursorInWindow(&m_imgGainSkill[i])) {
            pIcon = &m_imgGainSkill[i];
            pSkill = pMagic->GetGainedSkill(i);
            bObtainable = FALSE;
        }
        if (!pIcon) continue;
        pIcon->GetWindowRect(&rcIcon);
        return pSkill;
    }
    return nullptr;
}

// Draws a box with the icon on the left and, to its right, the title and the wrapped description.
// A skill that is still obtainable gets two more lines about the stars it needs.
void CDlgRebornSettle::DrawSkillTip() {
    BOOL bObtainable = FALSE;
    RECT rc{};
    const CRebornSkillInfo* pSkill = HoveredSkill(bObtainable, rc);
    if (!pSkill) return;
    const int x0 = rc.left - 100, nTop = rc.top;
    char szTitle[128], szNeed[256];
    // The stored level counts from zero, so level 0 is shown as 1.
    FormatGameText(szTitle, sizeof szTitle, GameText(290349),
                   {static_cast<int>(pSkill->dwLevel) + 1, pSkill->strName.c_str()});
    FormatGameText(szNeed, sizeof szNeed, GameText(290240), {static_cast<int>(pSkill->dwStars)});
    CMySize cell{};
    CMyBitmap::GetFontSize(cell);
    const int cw = cell.iWidth, ch = cell.iHeight;
    const int nWidth = rset::kTipCells * cw;
    const char* pszBody = pSkill->strDescription.c_str();
    const int n = CountWrappedLines(pszBody, nWidth, cw);
    // A description of two wrapped lines makes five lines for an obtainable skill (title, two of
    // text, two of need) and three for a gained one.
    const int nLines = bObtainable ? n + 3 : n + 1;
    char szPicture[64];
    std::snprintf(szPicture, sizeof szPicture, "MagicSkillType%u", pSkill->idMagicType);
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pIcon = pData ? pData->GetDataAni(g_szMagicIconAni, szPicture, 1, 30000) : nullptr;
    int w = 32, h = 32;
    // A failed size query may have touched w and h, so both go back to 32 before the box is
    // measured.
    if (pIcon && !pIcon->GetSize(0, w, h)) w = h = 32;
    const int nBoxWidth = nWidth + w + 10;
    // With cells 12 high and five lines this is 14 * 5 + 10 = 80. The icon's height is the lower
    // bound, for short texts.
    const int nBoxHeight = std::max(h, (ch + 2) * nLines + 10);
    if (platform::data::IDataAni* pBox = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pBox->ShowEx(0, x0, nTop, nullptr, nBoxWidth, nBoxHeight, 0, 0);
    else if (IRoleData* pRole = RoleDataQuery())
        pRole->QueryInfo91(x0, nTop, nBoxWidth, nBoxHeight);
    // The icon comes after the box, which would otherwise cover it.
    if (pIcon) pIcon->Show(0, x0 + 5, nTop + 5, 0, 0);
    const int x = x0 + 5 + w;
    auto line = [x](int y, DWORD dwColour, const char* pszText) {
        CMyBitmap::ShowString(x, y, dwColour, pszText, nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
    };
    line(nTop, 0xFFFFFF00, szTitle);
    DrawWrappedText(x, nTop + ch + 2, nWidth, pszBody, 0xFFFFFFFF, cw, ch + 2, nullptr, 0);
    if (!bObtainable) return;
    line(nTop + (n + 1) * ch + 2, 0xFFFFFF00, GameText(290239));
    line(nTop + (n + 2) * ch + 2, 0xFFFF0000, szNeed);
}

// Rebuilds the comparison from nothing on each call, so rows do not accumulate. The compare
// control supplies the position, which lets the tip follow the dialog when it moves.
void CDlgRebornSettle::DrawCompare() {
    RECT rc{};
    m_staCompare.GetWindowRect(&rc);
    m_objTip.Clear();
    m_objTip.m_strBgTitle = "AttributeM_TipBG";
    BuildRebornCompareTip(&m_objBefore, &m_objAfter, &m_objTip, FALSE, 14, 0, 0, 0, 0, 0);
    m_objTip.m_nPosX = rc.left;
    m_objTip.m_nPosY = rc.top;
    m_objTip.Layout(TRUE);
}

BOOL CDlgRebornSettle::Show() {
    // The base class goes first so that the tips and the bubble land on top of the controls; the
    // skill tip comes last and covers the rest.
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    DrawCompare();
    RECT rc{};
    m_imgHead.GetWindowRect(&rc);
    // The bubble opens to the head's left, clear of the picture.
    m_objBubble.Show(rc.left, rc.top, 0, 1);
    DrawSkillTip();
    return TRUE;
}

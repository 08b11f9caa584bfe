#include "ui/creatures/DlgRebornSettle.h"

#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "platform/data/ClientData.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/CreatureDialogs.h"

namespace reborn_settle {
constexpr int kStarSet = 80700;
constexpr int kScoreSet = 80701;
constexpr DWORD kBubbleMs = 6000;
constexpr int kTenStarsFlag = 26;
constexpr int kSkillIcon = 5;
}  // namespace reborn_settle

namespace rset = reborn_settle;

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
        for (int i = 0; i < SKILLS; ++i) {
            m_imgStarSkill[i].ShowWindow(SW_HIDE);
            m_imgGainSkill[i].ShowWindow(SW_HIDE);
        }
        // The skills one transform brought are shown by its settlement only.
        if (wParam != 1) GetMagicData()->ClearRebornSkills();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgRebornSettle::SetRecords(const CRebornRecord* pBefore, const CRebornRecord* pAfter) {
    if (!pBefore || !pAfter || pBefore->GetItemId() != pAfter->GetItemId()) return;
    m_objBefore.CopyFrom(*pBefore);
    m_objAfter.CopyFrom(*pAfter);
    m_objBefore.ComputeAllScores();
    m_objAfter.ComputeAllScores();
    m_bStarRise = static_cast<WORD>(m_objBefore.GetStar()) < static_cast<WORD>(m_objAfter.GetStar());
    Refresh();
}

void CDlgRebornSettle::SetScores(DWORD dwOld, DWORD dwNew) {
    m_nOldScore = dwOld;
    m_nNewScore = dwNew;
    if (dwNew / 1000 >= 10) g_objHero.AddFlag(rset::kTenStarsFlag);
    Refresh();
}

void CDlgRebornSettle::Refresh() {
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
    std::snprintf(szText, sizeof szText, "%u*>%u*", m_nOldScore / 1000, m_nNewScore / 1000);
    m_aniStars.SetAniName(szText);
    m_aniScores.ClearAni();
    m_aniScores.SetAniIndex(rset::kScoreSet);
    std::snprintf(szText, sizeof szText, "%u>%u", m_nOldScore, m_nNewScore);
    m_aniScores.SetAniName(szText);
    const platform::data::IClientDataTable12* pTable = QueryClientDataMgr() ? QueryClientDataMgr()->GetTable12() : nullptr;
    const char* pszBubble = pTable ? pTable->GetText(m_bStarRise ? 2 : 1) : nullptr;
    m_objBubble.SetText(pszBubble ? pszBubble : "", rset::kBubbleMs, 1.0f);
    PlayEffects();
    SetSkills();
}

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

void CDlgRebornSettle::SetSkills() {
    CMagicData* pMagic = GetMagicData();
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(290238), {static_cast<int>(m_nNewScore / 1000)});
    m_staStarHeading.SetWindowTextA(szText);
    m_staGainHeading.SetWindowTextA(GameText(290270));
    auto fill = [](std::vector<CRebornSkillInfo>& list, CKvStatic& heading, CKvImage* pIcons) {
        heading.ShowWindow(list.empty() ? SW_HIDE : SW_SHOW);
        for (int i = 0; i < SKILLS; ++i) {
            CKvImage& icon = pIcons[i];
            if (static_cast<size_t>(i) >= list.size()) {
                icon.ShowWindow(SW_HIDE);
                icon.ClearIcon();
                continue;
            }
            char szPicture[64];
            std::snprintf(szPicture, sizeof szPicture, "MagicSkillType%u", list[static_cast<size_t>(i)].idMagicType);
            icon.ShowWindow(SW_SHOW);
            icon.SetIcon(szPicture, 0, list[static_cast<size_t>(i)].idMagicType, 0, 0);
        }
    };
    fill(pMagic->GetRebornStarSkills(), m_staStarHeading, m_imgStarSkill);
    fill(pMagic->GetRebornGainSkills(), m_staGainHeading, m_imgGainSkill);
}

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
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    DrawCompare();
    RECT rc{};
    m_imgHead.GetWindowRect(&rc);
    m_objBubble.Show(rc.left, rc.top, 2, 1);
    return TRUE;
}

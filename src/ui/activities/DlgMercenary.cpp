/*
 * Runs three windows of the mercenary guild: the hero's level with the demands of the next one, a
 * mission's text and awards, and a small mission list. The level window rebuilds its texts from
 * the mercenary helper and the level table whenever it is shown or its event arrives. The detail
 * window reads its missions once at creation and then paints the first of them by hand in each
 * visible frame, starting at the line the slider last reported. The helpers in the namespace give
 * safe defaults and bounds to what is read from the ini file and the table.
 */
#include "ui/activities/DlgMercenary.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "gui/ControlPicture.h"
#include "platform/core/Profile.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiMessages.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/TaskPlace.h"
#include "views/MercenaryHelper.h"

namespace mercenary {

constexpr DWORD kTextLevelHead = 290379;
constexpr DWORD kTextConditionHead = 290380;
constexpr DWORD kTextGrade0 = 290383;
constexpr DWORD kTextRequire0 = 290389;
// The blocks before this one hold six texts each, one per grade: names 290383 to 290388,
// requirements 290389 to 290394.
constexpr DWORD kTextThreshold = 290395;
constexpr DWORD kTextDestination = 290396;
constexpr DWORD kTextLevel = 10083;
constexpr DWORD kTextDetailTitle = 61133;
constexpr DWORD kTextFontFace = 50000;
constexpr const char* kMissionFile = "ini/wen.ini";
// Bounds on what the file may ask for.
constexpr int kMaxMissions = 256;
constexpr int kMaxLines = 256;
constexpr int kMaxAwards = 256;

// A missing key yields the word "NULL", which DrawMission recognises in a mission's lines and
// leaves blank. The buffer cuts a value after 63 bytes.
std::string ProfileText(const char* pszSection, const char* pszKey) {
    char szValue[64] = "";
    GetPrivateProfileStringA(pszSection, pszKey, "NULL", szValue, sizeof szValue, kMissionFile);
    return szValue;
}

// Clamps the number to 0..nMax, so that a count from the file cannot drive an endless loop: with a
// maximum of 256, 300 becomes 256 and a negative value becomes 0.
int ProfileInt(const char* pszSection, const char* pszKey, int nMax) {
    const int n = static_cast<int>(GetPrivateProfileIntA(pszSection, pszKey, 0, kMissionFile));
    return std::max(0, std::min(n, nMax));
}

// The requirements of reaching a level, by grade 1 to 6; null without a record.
const platform::data::CMercLevelInfo* LevelRecord(int nLevel) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable84()->Find(static_cast<DWORD>(nLevel)) : nullptr;
}

// Grades count from 1 while the array counts from 0. A grade outside 1 to 6 gives 0, which Refresh
// takes as no requirement.
int Requirement(const platform::data::CMercLevelInfo& rec, int nGrade) {
    const int n[CDlgMercLevel::GRADES] = {rec.nRequire1, rec.nRequire2, rec.nRequire3,
                                          rec.nRequire4, rec.nRequire5, rec.nRequire6};
    return nGrade >= 1 && nGrade <= CDlgMercLevel::GRADES ? n[nGrade - 1] : 0;
}

}  // namespace mercenary

namespace merc = mercenary;

// --- mercenary level (1520) --------------------------------------------------

const int CDlgMercLevel::kGradeLabelId[GRADES] = {5481, 5483, 5484, 5485, 5486, 5487};
// Index i belongs to grade i + 1 here and in kGradeLabelId. The ids have no common step, so they
// are listed instead of computed.
const int CDlgMercLevel::kCountId[GRADES] = {5482, 5488, 5489, 5490, 5491, 5492};

// Registers for the event that OnEvent answers with a Refresh, which keeps an open window up to
// date.
CDlgMercLevel::CDlgMercLevel() : CKvDialog(IDD) { RegisterEvent(EVENT_VALUES); }

void CDlgMercLevel::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LEVEL_HEAD, m_staLevelHead);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_CONDITION_HEAD, m_staConditionHead);
    DDX_Control(pDX, IDC_CONDITIONS, m_staConditions);
    DDX_Control(pDX, IDC_UPGRADE, m_btnUpgrade);
    DDX_Control(pDX, IDC_COLUMN0, m_staColumn[0]);
    DDX_Control(pDX, IDC_COLUMN1, m_staColumn[1]);
    for (int i = 0; i < GRADES; ++i) {
        DDX_Control(pDX, kGradeLabelId[i], m_staGrade[i]);
        DDX_Control(pDX, kCountId[i], m_staCount[i]);
    }
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgMercLevel::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_UPGRADE, [this] { OnUpgrade(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgMercLevel::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staLevelHead, &m_staLevel, &m_staConditionHead,
                                                       &m_staConditions, &m_btnUpgrade, &m_staColumn[0],
                                                       &m_staColumn[1], &m_btnHelp, &m_btnClose})
        AddCtrl(p, 1);
    for (int i = 0; i < GRADES; ++i) {
        AddCtrl(&m_staGrade[i], 1);
        AddCtrl(&m_staCount[i], 1);
        // The name texts follow one another by grade: i = 0 takes 290383, i = 5 takes 290388.
        m_staGrade[i].SetWindowTextA(GameText(merc::kTextGrade0 + static_cast<DWORD>(i)));
    }
    m_staLevelHead.SetWindowTextA(GameText(merc::kTextLevelHead));
    m_staConditionHead.SetWindowTextA(GameText(merc::kTextConditionHead));
    m_staColumn[0].ShowWindow(SW_HIDE);
    m_staColumn[1].ShowWindow(SW_HIDE);
    // The minimum level for the upgrade button is kept as a game text. A text that does not start
    // with a number gives 0, which leaves no minimum in practice.
    m_nThreshold = std::atoi(GameText(merc::kTextThreshold));
    // Stays hidden until Refresh has compared the hero's values with the next level.
    m_btnUpgrade.ShowWindow(SW_HIDE);
    return TRUE;
}

// Showing brings the texts up to date before the base class handles the message; hiding turns off
// the button's pressed-once flag, so it does not carry over to the next showing.
LRESULT CDlgMercLevel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam)
            Refresh();
        else
            m_btnUpgrade.SetPressedOnce(FALSE);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgMercLevel::OnEvent(int nEvent) {
    if (nEvent == EVENT_VALUES) Refresh();
    return CKvDialog::OnEvent(nEvent);
}

// Rebuilds the level, the conditions and the counts from the helper, then decides about the
// upgrade button. It can be called at any time after the controls exist, since nothing is kept
// from the previous run except the threshold.
void CDlgMercLevel::Refresh() {
    m_staLevel.SetWindowTextA("");
    m_staConditions.SetWindowTextA("");
    const CMercenaryHelper* pMerc = GetMercenaryHelper();
    const int nLevel = pMerc->GetLevel();
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(merc::kTextLevel), {nLevel});
    m_staLevel.SetWindowTextA(szText);
    // The record looked up is that of the level to reach: a hero of level 3 is measured against
    // record 4. At the last level there is none, so the conditions stay blank and the button
    // hidden.
    const platform::data::CMercLevelInfo* pNext = merc::LevelRecord(nLevel + 1);
    bool bAnyMet = false;
    if (pNext) {
        std::string strConditions;
        for (int nGrade = 1; nGrade <= GRADES; ++nGrade) {
            const int nNeed = merc::Requirement(*pNext, nGrade);
            // One satisfied grade is enough to offer the upgrade. A grade without a requirement
            // counts as satisfied but adds no line: with needs of 10, 5, 0, 0, 0, 0 the third
            // grade already sets the flag.
            if (nNeed <= 0 || pMerc->GetValue(nGrade) >= nNeed) bAnyMet = true;
            if (nNeed <= 0) continue;
            FormatGameText(szText, sizeof szText, GameText(merc::kTextRequire0 + static_cast<DWORD>(nGrade - 1)), {nNeed});
            strConditions += szText;
            if (nGrade < GRADES) strConditions += "\n";
        }
        m_staConditions.SetWindowTextA(strConditions.c_str());
    }
    // The counts are written even when no next level exists.
    for (int i = 0; i < GRADES; ++i) m_staCount[i].SetWindowTextA(std::to_string(pMerc->GetValue(i + 1)).c_str());
    // Needs three things at once: the minimum level, a record for the next level and a satisfied
    // grade. With a threshold of 3, a level 2 hero does not see the button whatever the counts.
    m_btnUpgrade.ShowWindow(nLevel >= m_nThreshold && pNext && bAnyMet ? SW_SHOW : SW_HIDE);
}

BOOL CDlgMercLevel::Show() {
    if (!IsWindowVisible()) return FALSE;  // the manager asks hidden windows too
    // The button's own per-frame work runs only while it is visible, and before the window is
    // drawn.
    if (m_btnUpgrade.IsWindowVisible()) m_btnUpgrade.Process();
    return CKvDialog::Show();
}

// Does not raise the level itself: it sends the hero to the place named in the destination text.
// The window hides even if that text cannot be read as a place.
void CDlgMercLevel::OnUpgrade() {
    PlaceLink place;
    if (ReadPlaceLink(GameText(merc::kTextDestination), place))
        GoToTaskPlace(place.idMap, place.nCellX, place.nCellY, place.strName.c_str());
    ShowWindow(SW_HIDE);
}

// --- mission detail (404) ----------------------------------------------------

void CDlgMercTaskDetail::LoadMissions() {
    if (m_bLoaded) return;
    // Set before reading, so an absent or empty file is not read again; the mission list then just
    // stays empty.
    m_bLoaded = TRUE;
    const int nAmount = merc::ProfileInt("Header", "Amount", merc::kMaxMissions);
    // Sections are numbered from Mission0. A number within Amount whose section is absent still
    // adds an entry, with "NULL" texts and no lines or awards, so indexes match the file's
    // numbering.
    for (int i = 0; i < nAmount; ++i) {
        char szSection[32] = "";
        FormatGameText(szSection, sizeof szSection, "Mission%d", {i});
        Mission mission;
        mission.strName = merc::ProfileText(szSection, "Name");
        mission.strOrder = merc::ProfileText(szSection, "Order");
        mission.strRankPic = merc::ProfileText(szSection, "RankPic");
        mission.nTextLines = merc::ProfileInt(szSection, "TextLine", merc::kMaxLines);
        mission.nAwardRows = merc::ProfileInt(szSection, "AwardLine", merc::kMaxLines);
        for (int k = 0; k < mission.nTextLines; ++k) {
            char szKey[32] = "";
            FormatGameText(szKey, sizeof szKey, "Line%d", {k});
            // A missing line is stored as "NULL" rather than skipped, which keeps vecLine at
            // nTextLines entries and the later lines in their rows.
            mission.vecLine.push_back(merc::ProfileText(szSection, szKey));
        }
        const int nAwards = merc::ProfileInt(szSection, "AwardAmount", merc::kMaxAwards);
        for (int k = 0; k < nAwards; ++k) {
            char szKey[32] = "";
            FormatGameText(szKey, sizeof szKey, "Award%d", {k});
            // Read without ProfileInt, because this is an award's number and not a count to be
            // limited. A missing key gives 0.
            mission.vecAward.push_back(static_cast<int>(GetPrivateProfileIntA(szSection, szKey, 0, merc::kMissionFile)));
        }
        m_vecMission.push_back(std::move(mission));
    }
}

void CDlgMercTaskDetail::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_SLIDER, m_sldScroll);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgMercTaskDetail::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_UP, [this] { Scroll(-SCROLL_STEP); });
    PushMsgMap(WM_COMMAND, IDC_DOWN, [this] { Scroll(SCROLL_STEP); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgMercTaskDetail::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // Loaded here, so the missions are ready before the first frame is drawn.
    LoadMissions();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_btnUp, &m_btnDown, &m_sldScroll, &m_btnHelp,
                                                       &m_btnClose})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(merc::kTextDetailTitle));
    m_sldScroll.PreSetParam(100, 1);
    m_sldScroll.SetOwner(this);
    return TRUE;
}

LRESULT CDlgMercTaskDetail::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL) m_nFirstLine = std::max(0, static_cast<int>(lParam)) / LINE_HEIGHT;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Moves the slider only. m_nFirstLine changes when WM_VSCROLL reaches WindowProc, so buttons and
// slider share one path.
void CDlgMercTaskDetail::Scroll(int nDelta) { m_sldScroll.SetSliderValue(m_sldScroll.GetSliderValue() + nDelta, TRUE); }

BOOL CDlgMercTaskDetail::Show() {
    if (!IsWindowVisible()) return FALSE;  // the manager asks hidden windows too
    const BOOL bShown = CKvDialog::Show();
    // The record is rebuilt per frame, after the base class has drawn the window, so that the
    // mission's text lies on top. A hidden window returns earlier and keeps its last record.
    m_vecDrawn.clear();
    if (!m_vecMission.empty()) {
        RECT rc{};
        GetWindowRect(&rc);
        DrawMission(m_vecMission[0], rc.left, rc.top);
    }
    return bShown;
}

// Paints with screen positions, taking x and y as the window's corner, but records offsets from
// that corner in m_vecDrawn. Text lines and award rows share one count, nRows, so together they
// stay within MAX_ROWS.
void CDlgMercTaskDetail::DrawMission(const Mission& mission, int x, int y) {
    const char* pszFace = GameText(merc::kTextFontFace);
    if (!*pszFace) pszFace = nullptr;
    // Dark like the lines below it: the panel under them is light.
    CMyBitmap::ShowString(x + 90, y + 70, 0xff000000, mission.strName.c_str(), pszFace, 16);
    m_vecDrawn.push_back({90, 70, mission.strName});
    // Places the rank picture behind the name by allowing 16 pixels per byte: an 8-byte name puts
    // it at 30 + 128 = 158. Characters of several bytes therefore take more room.
    const int nPicX = 30 + 16 * static_cast<int>(mission.strName.size());
    if (platform::data::IDataAni* pRank = ControlPicture(mission.strRankPic.c_str())) {
        pRank->ShowEx(0, x + nPicX, y + 50, nullptr, 50, 50, 255, 0);
        m_vecDrawn.push_back({nPicX, 50, mission.strRankPic});
    }
    int nRows = 0;
    for (int k = m_nFirstLine; k < static_cast<int>(mission.vecLine.size()) && nRows < MAX_ROWS; ++k, ++nRows) {
        // The loop still advances nRows, so a "NULL" line leaves an empty row instead of pulling
        // the next line up.
        if (mission.vecLine[k] == "NULL") continue;
        CMyBitmap::ShowString(x + 24, y + 110 + LINE_HEIGHT * nRows, 0xff000000, mission.vecLine[k].c_str(), pszFace, 14);
        m_vecDrawn.push_back({24, 110 + LINE_HEIGHT * nRows, mission.vecLine[k]});
    }
    IRoleData* pRoles = RoleDataQuery();
    // Fixed before the award loop raises nRows further. After 3 text rows the awards start at 110
    // + 66 = 176, and the second award row lies at 216.
    const int nTop = 110 + LINE_HEIGHT * nRows;
    for (int r = 0; r < mission.nAwardRows && nRows < MAX_ROWS; ++r, ++nRows) {
        int nCellX = 24;
        const int nCellY = nTop + AWARD_ROW_HEIGHT * r;
        for (int c = 0; c < AWARDS_PER_ROW; ++c) {
            // Awards run row by row, six to a row: row 1, column 2 is index 8. Past the last award
            // the rest of the row is left out.
            const size_t nIndex = static_cast<size_t>(r * AWARDS_PER_ROW + c);
            if (nIndex >= mission.vecAward.size()) break;
            // Drawn before the icon, which then covers it.
            if (platform::data::IDataAni* pSash = ControlPicture("PublicSash32"))
                pSash->Show(0, x + nCellX, y + nCellY, 255, 0);
            int nWidth = 0, nHeight = 0;
            platform::data::IDataAni* pIcon =
                pRoles ? pRoles->QueryAni68(static_cast<DWORD>(mission.vecAward[nIndex]), 0) : nullptr;
            if (pIcon && pIcon->GetSize(0, nWidth, nHeight)) {
                const RECT rcSrc{0, 0, nWidth, nHeight};
                // The whole picture is drawn at half size, so a 64-pixel icon takes 32 pixels and
                // the next cell starts 38 further right.
                pIcon->ShowEx(0, x + nCellX, y + nCellY, &rcSrc, nWidth / 2, nHeight / 2, 255, 0);
            }
            m_vecDrawn.push_back({nCellX, nCellY, std::to_string(mission.vecAward[nIndex])});
            nCellX += nWidth / 2 + 6;
        }
    }
}

// --- mission list (403) ------------------------------------------------------

void CDlgMercTaskList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_ALL, m_btnAll);
    // The last id breaks the run of the first four, hence a table.
    static const int kGradeId[5] = {2018, 2019, 2020, 2021, 1615};
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, kGradeId[i], m_btnGrade[i]);
    DDX_Control(pDX, IDC_HEAD_NAME, m_btnHeadName);
    DDX_Control(pDX, IDC_HEAD_PUBLISHER, m_btnHeadPublisher);
    DDX_Control(pDX, IDC_HEAD_GRADE, m_btnHeadGrade);
    DDX_Control(pDX, IDC_LIST, m_lstMission);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_DETAILS, m_btnDetails);
    DDX_Control(pDX, IDC_ACCEPT, m_btnAccept);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgMercTaskList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_HEAD_NAME, [this] { FillSampleRows(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgMercTaskList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_btnAll, &m_btnHeadName, &m_btnHeadPublisher,
                                                       &m_btnHeadGrade, &m_lstMission, &m_btnPrev, &m_btnNext,
                                                       &m_staPage, &m_btnDetails, &m_btnAccept, &m_btnHelp,
                                                       &m_btnClose})
        AddCtrl(p, 1);
    for (CKvButton& btn : m_btnGrade) AddCtrl(&btn, 1);
    return TRUE;
}

// The list's only content: two fixed rows the name heading puts in.
void CDlgMercTaskList::FillSampleRows() {
    // Emptying the list first keeps repeated clicks on the heading from adding the rows again.
    m_lstMission.ResetContent();
    static const char* const kRow[2][3] = {{"测试任务1", "Guild Clerk", "A"}, {"测试任务2", "Quartermaster", "B"}};
    for (const auto& row : kRow) {
        char szLine[128] = "";
        // Pads the three texts to 14 places each, which makes columns out of a single list string.
        FormatGameText(szLine, sizeof szLine, "%-14s%-14s%-14s", {row[0], row[1], row[2]});
        m_lstMission.AddString(szLine);
    }
}

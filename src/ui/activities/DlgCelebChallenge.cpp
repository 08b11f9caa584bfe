/*
 * Runs two dialogs: one shows a ranked celebrity and lets the player apply for that place, the
 * other reports challenge outcomes one at a time. Opening the first sends a request with the key;
 * Refresh later fills the texts, creature icons and preview figure from the rank manager's shown
 * record, and RefreshCreatures fills the equipment icons. The figure flag set in Refresh decides
 * whether the figure, the equipment and the battle power appear at all. Each frame, Show turns and
 * draws the figure and picks the hovered creature, whose tooltip DrawCreatureInfo paints
 * separately. The result dialog takes its entries from a queue in the hall of fame and moves on
 * when OK is pressed.
 */
#include "ui/activities/DlgCelebChallenge.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgCastle.h"
#include "platform/core/Clock.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "role/Dummy.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/ChallengeRepresentManager.h"
#include "social/SocialManagers.h"
#include "views/HallOfFame.h"

namespace celebrity {

constexpr WORD kActionDetails = 51, kActionResultSeen = 52;
constexpr int kActionFreshData = 290;
constexpr DWORD kTextRank = 220031, kTextTooStrong = 220211, kCmdShowMsgText = 1197, kCmdRankConfirm = 3413,
                kTextRankConfirm = 220026, kRankConfirmKind = 100084;
// Refresh adds the tens of the profession number to this base, so profession 25 uses text 310227.
constexpr DWORD kProfessionTextBase = 310225;
// The six equipment icons: helmet, necklace, bracelet, armour, shoes, weapon,
// and the preview figure's positions they show.
constexpr int kEquipCtrl[6] = {3283, 3284, 3285, 3286, 3287, 3288};
// Runs parallel to kEquipCtrl: index 2 ties control 3285 to position 7. OnInitDialog and
// RefreshCreatures both read the two tables by the same index, so reorder them together.
constexpr int kEquipPosition[6] = {1, 2, 7, 3, 8, 4};
constexpr DWORD kTextHallMap = 220011, kTextCreatureValue = 220018;
constexpr DWORD kTipColour = 0xFFFFFF;
constexpr int kTipTextSize = 12;
// Holding a turn button for one second changes the angle by 80, whatever the frame rate.
constexpr float kTurnPerMs = 0.08f;

void SetNumber(CKvStatic& sta, int nValue) { sta.SetWindowTextA(std::to_string(nValue).c_str()); }

std::string Pair(int nFirst, int nSecond) { return std::to_string(nFirst) + "/" + std::to_string(nSecond); }

void SetPair(CKvStatic& sta, int nFirst, int nSecond) { sta.SetWindowTextA(Pair(nFirst, nSecond).c_str()); }

// Map id 0 is no map: a folder without a hall map names 0.
bool InHallMap() {
    CGameMap* pMap = GetGameMap();
    const OBJID idHallMap = static_cast<OBJID>(GameTextNumber(kTextHallMap));
    // Without a loaded map the answer is false, so Refresh then saves no statue.
    return pMap && idHallMap != 0 && pMap->GetID() == idHallMap;
}

}  // namespace celebrity

namespace cel = celebrity;

// --- the challenge window -----------------------------------------------------------------------

CDlgCelebChallenge::CDlgCelebChallenge() : CKvDialog(IDD), m_pTipFigure(std::make_unique<CDummy>()) {}

// Defined here because the header only forward-declares CDummy, and deleting the unique_ptr's
// figure needs the complete type.
CDlgCelebChallenge::~CDlgCelebChallenge() = default;

void CDlgCelebChallenge::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_RANK, m_staRank);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_PROFESSION, m_staProfession);
    DDX_Control(pDX, IDC_LIFE, m_staLife);
    DDX_Control(pDX, IDC_MANA, m_staMana);
    // The value and creature controls have consecutive ids, 3296 to 3300 and 3303 to 3305, so the
    // loops add the index to the first id.
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, IDC_VALUE_FIRST + i, m_staValue[i]);
    for (int i = 0; i < 6; ++i) DDX_Control(pDX, cel::kEquipCtrl[i], m_imgEquip[i]);
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, IDC_CREATURE_FIRST + i, m_imgCreature[i]);
    DDX_Control(pDX, IDC_POWER, m_imgPower);
    DDX_Control(pDX, IDC_REWARD, m_btnReward);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_APPLY, m_btnApply);
}

BOOL CDlgCelebChallenge::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* pSta : {&m_staName, &m_staRank, &m_staLevel, &m_staProfession, &m_staLife, &m_staMana})
        AddCtrl(pSta, FALSE);
    for (CKvStatic& sta : m_staValue) AddCtrl(&sta, FALSE);
    for (int i = 0; i < 6; ++i) {
        CKvImage& img = m_imgEquip[i];
        AddCtrl(&img, TRUE);
        img.SetIconKind(28);
        // The icon carries the same position number that RefreshCreatures uses to look up the
        // item.
        img.SetKindValue(cel::kEquipPosition[i]);
        img.SetWindowTextA("");
    }
    for (CKvImage& img : m_imgCreature) {
        AddCtrl(&img, TRUE);
        img.SetIconKind(27);
        img.SetWindowTextA("");
    }
    AddCtrl(&m_imgPower, FALSE);
    m_imgPower.SetWindowTextA("");
    for (CKvButton* pBtn : {&m_btnReward, &m_btnHelp, &m_btnTurnLeft, &m_btnTurnRight, &m_btnClose, &m_btnApply})
        AddCtrl(pBtn, TRUE);
    return TRUE;
}

// The turn buttons get no command here because turning depends on how long they are held, which
// Show polls each frame.
void CDlgCelebChallenge::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_APPLY, [this] { OnApply(); });
}

// Opens the window at once with whatever it last held; the new details come in later through
// Refresh. The view-only flag is set first because both Refresh and OnApply go by it.
void CDlgCelebChallenge::Show(DWORD idKey, int nMode) {
    m_bViewOnly = nMode != 0;
    ShowWindow(SW_SHOW);
    CMsgCastle msg;
    if (msg.Create(cel::kActionDetails, idKey)) msg.Send();
}

// The battle power needs no clearing here: it is no text, and Show draws it only while m_bFigure
// is set.
void CDlgCelebChallenge::ClearShown() {
    for (CKvStatic* pSta : {&m_staName, &m_staRank, &m_staLevel, &m_staProfession, &m_staLife, &m_staMana})
        pSta->SetWindowTextA("");
    for (CKvStatic& sta : m_staValue) sta.SetWindowTextA("");
    for (CKvImage& img : m_imgEquip) img.ClearIcon();
    for (CKvImage& img : m_imgCreature) img.ClearIcon();
}

// With no shown record nothing changes, not even the visibility. Otherwise the window is opened,
// and the figure is copied before the texts are filled so that a failed copy can end with an empty
// window rather than a half-filled one.
void CDlgCelebChallenge::Refresh() {
    const CFamilyRankManager::CShownRecord* pRecord = GetFamilyRankManager()->GetShownRecord();
    if (!pRecord) return;
    ShowWindow(SW_SHOW);
    m_btnApply.ShowWindow(m_bViewOnly ? SW_HIDE : SW_SHOW);
    // On the hero's own record the button offers the statue pose instead of a challenge, matching
    // the first branch of OnApply.
    m_btnApply.SetBackGroundAni(pRecord->idRole == g_objHero.GetID() ? "Celeb_ChgposeBtn" : "Celeb_ApplyFightBtn");
    // The figure's look comes from the role the challenge information built
    // (or the scene's); its equipment follows in the rank manager's item
    // records, so no look query goes to the server.
    const BOOL bHero = pRecord->idRole == g_objHero.GetID();
    // The result is kept because Show, RefreshCreatures and the battle power digits must not use a
    // figure that still holds somebody else.
    m_bFigure = CFamilyRankManager::GetPreview()->CopyPlayer(pRecord->idRole, !bHero, 0, 0);
    if (!m_bFigure) {
        LogMsg("CDlgCelebChallenge: no role %u to preview for celebrity %u", pRecord->idRole, pRecord->dwFirst);
        ClearShown();
        return;
    }
    // The former celebrity's equipment is removed before the request goes out; RefreshCreatures
    // puts in the new icons.
    for (CKvImage& img : m_imgEquip) img.ClearIcon();
    if (IGameUI* pGameUI = GetGameUI()) pGameUI->SendCastleAction54(pRecord->dwFirst);
    // The record's name may fill its whole array without a terminator, so the copy has one extra
    // byte that stays zero.
    char szName[sizeof pRecord->szName + 1] = {};
    std::memcpy(szName, pRecord->szName, sizeof pRecord->szName);
    m_staName.SetWindowTextA(szName);
    char szRank[128];
    // Ranks are 0-based in the record, so rank 0 is shown as 1.
    FormatGameText(szRank, sizeof szRank, GameText(cel::kTextRank), {pRecord->nRank + 1});
    m_staRank.SetWindowTextA(szRank);
    cel::SetNumber(m_staLevel, pRecord->nLevel);
    const int nProfession = pRecord->nProfession;
    // Professions outside 10 to 40 get an empty text. Inside the range the integer division drops
    // the last digit: 10 to 19 share one text, and 40 has the fourth.
    m_staProfession.SetWindowTextA(nProfession >= 10 && nProfession <= 40
                                       ? GameText(cel::kProfessionTextBase + static_cast<DWORD>(nProfession / 10))
                                       : "");
    cel::SetPair(m_staLife, pRecord->nLife, pRecord->nMaxLife);
    cel::SetPair(m_staMana, pRecord->nMana, pRecord->nMaxMana);
    const int anValue[5] = {pRecord->nPhysicalAttack, pRecord->nPhysicalDefence, pRecord->nMagicAttack,
                            pRecord->nMagicDefence, pRecord->nDodge};
    for (int i = 0; i < 5; ++i) cel::SetNumber(m_staValue[i], anValue[i]);
    for (int i = 0; i < 3; ++i) {
        // A type of 0 marks an empty creature slot, whose icon must be cleared because the
        // previous celebrity may have had a creature there.
        const DWORD idType = pRecord->aCreature[i].idType;
        if (idType != 0)
            m_imgCreature[i].SetIcon(nullptr, idType, idType, 0, 0);
        else
            m_imgCreature[i].ClearIcon();
    }
    if (cel::InHallMap()) GetChallengeRepresentManager().SaveStatue();
}

void CDlgCelebChallenge::RefreshCreatures() {
    // Only the items of the role the figure holds: a figure copied from the
    // hero keeps an earlier celebrity's items.
    CDummy* pPreview = CFamilyRankManager::GetPreview();
    for (int i = 0; i < 6; ++i) {
        // Without a valid figure each position counts as empty, so the loop clears the icons
        // instead of leaving old ones.
        CItem* pItem = m_bFigure ? pPreview->GetEquipment(cel::kEquipPosition[i]) : nullptr;
        if (pItem && pItem->GetOwnerId() == pPreview->GetCopiedId())
            m_imgEquip[i].SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 0, 0);
        else
            m_imgEquip[i].ClearIcon();
    }
}

// Tries the cases in a fixed order: the hero's own record asks for the statue pose, a far stronger
// celebrity is refused, a place below the hero's own needs confirmation, and what is left sends
// the challenge. Each of these outcomes closes the window; only view-only mode or a lack of a
// record leaves it as it was.
void CDlgCelebChallenge::OnApply() {
    if (m_bViewOnly) return;
    const CFamilyRankManager::CShownRecord* pRecord = GetFamilyRankManager()->GetShownRecord();
    if (!pRecord) return;
    if (pRecord->idRole == g_objHero.GetID()) {
        PostCmd(CDlgCelebStatueResult::CMD_STATUE_POSE, 0);
        ShowWindow(SW_HIDE);
        return;
    }
    const int nHeroRank = GetHallOfFame()->m_nHeroRank;
    // The margin itself already refuses: with a hero at 950, a celebrity at 1000 is too strong and
    // one at 999 is not. The subtraction is done in 64 bits so it cannot overflow. In the next
    // test a smaller rank is better, so a hero at rank 3 aiming at rank 7 must confirm, while an
    // unranked hero (-1) skips the question.
    if (static_cast<long long>(pRecord->nBattlePower) - g_objHero.m_nBattlePower >= POWER_MARGIN) {
        PostCmd(cel::kCmdShowMsgText, cel::kTextTooStrong);
    } else if (nHeroRank != -1 && nHeroRank < pRecord->nRank) {
        PostCmd(cel::kCmdRankConfirm, 0);
    } else {
        CHallOfFame::SendCelebChallenge(pRecord->dwFirst);
    }
    ShowWindow(SW_HIDE);
}

LRESULT CDlgCelebChallenge::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        m_fAngle = 0.0f;
        // Restarted on showing, or the first frame with a turn button held would count the whole
        // time the window was hidden.
        m_dwLastTurn = timeGetTime();
        // Fresh data at most every 20 s.
        if (!m_bRefreshed || timeGetTime() - m_dwLastRefresh > REFRESH_MS) {
            // The flag is needed beside the time because m_dwLastRefresh starts at 0, which is no
            // real send time; without it the first opening might be taken for a recent refresh.
            m_bRefreshed = TRUE;
            m_dwLastRefresh = timeGetTime();
            CHallOfFame::SendFameQuery(cel::kActionFreshData);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Runs once per frame. While hidden it withdraws the tooltip request, and the -1 test makes that
// happen once rather than on each hidden frame.
BOOL CDlgCelebChallenge::Show() {
    if (!IsWindowVisible()) {
        if (m_nTipCreature != -1) {
            m_nTipCreature = -1;
            if (g_pShellDlg) g_pShellDlg->SetCelebOverlay(FALSE);
        }
        return FALSE;
    }
    const DWORD dwNow = timeGetTime();
    const bool bTurning = (m_btnTurnLeft.IsMouseIntersect() || m_btnTurnRight.IsMouseIntersect()) &&
                          (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    if (bTurning) m_fAngle -= cel::kTurnPerMs * static_cast<float>(dwNow - m_dwLastTurn);
    // Updated on each visible frame, turning or not, so a new press counts only the time since the
    // last frame.
    m_dwLastTurn = dwNow;
    CKvDialog::Show();
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    // Drawn after the base class has drawn the window, so the figure stands on top of the
    // background. Its place is an offset from the window's corner and follows the window when it
    // moves.
    if (m_bFigure)
        CFamilyRankManager::GetPreview()->Show(rcWindow.left + FIGURE_X, rcWindow.top + FIGURE_Y, FIGURE_SCALE,
                                               FIGURE_PITCH, static_cast<int>(m_fAngle), TRUE);
    // The battle power in picture digits beside its icon.
    if (const CFamilyRankManager::CShownRecord* pRecord = GetFamilyRankManager()->GetShownRecord();
        pRecord && m_bFigure) {
        RECT rc{};
        m_imgPower.GetWindowRect(&rc);
        platform::gui::DrawPicture(g_szControlAni, "Celeb_FightIco", 0, rc.left, rc.top);
        const std::string strDigits = std::to_string(pRecord->nBattlePower);
        // Each digit is a frame of one picture strip. For 305 the frames 3, 0 and 5 go to offsets
        // 23, 38 and 53 from the icon's left edge.
        int x = rc.left + DIGIT_OFFSET;
        for (char c : strDigits) {
            if (c >= '0' && c <= '9') platform::gui::DrawPicture(g_szControlAni, "Celeb_NumPic", c - '0', x, rc.top);
            // Steps on for a character that has no picture too, so a minus sign leaves a gap.
            x += DIGIT_STEP;
        }
    }
    TrackCreatureTip();
    return TRUE;
}

// Finds the first creature icon under the mouse that is visible, enabled and filled. The result is
// rebuilt from scratch each frame, so the tooltip disappears as soon as the mouse leaves or the
// record is gone.
void CDlgCelebChallenge::TrackCreatureTip() {
    int nHovered = -1;
    POINT ptCentre{0, 0};
    const CFamilyRankManager::CShownRecord* pRecord = GetFamilyRankManager()->GetShownRecord();
    for (int i = 0; i < 3 && pRecord; ++i) {
        CKvImage& img = m_imgCreature[i];
        if (!img.IsWindowVisible() || !img.IsWindowEnabled() || !img.IsMouseIntersect()) continue;
        if (pRecord->aCreature[i].idType == 0) continue;
        RECT rc{};
        img.GetWindowRect(&rc);
        nHovered = i;
        ptCentre = POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        break;
    }
    m_nTipCreature = nHovered;
    m_ptTip = ptCentre;
    if (nHovered != -1) {
        // The look is the last five digits of the type: 1234567 gives 34567. DrawCreatureInfo must
        // use the same remainder for its comparison.
        const DWORD idLook = pRecord->aCreature[nHovered].idType % 100000;
        // The figure is loaded only when the look changes, not on each frame. A failed load stores
        // 0, which keeps the figure out of the tooltip and lets the next frame try again.
        if (idLook != m_idTipType) m_idTipType = m_pTipFigure->LoadSimpleRole(idLook) ? idLook : 0;
    }
    if (g_pShellDlg) g_pShellDlg->SetCelebOverlay(nHovered != -1);
}

// Called from outside this window's own drawing, so it checks the record, the index and the
// visibility again instead of relying on what TrackCreatureTip found. The figure is drawn only if
// the loaded look still belongs to this creature, as the record may have changed since; the texts
// appear either way.
void CDlgCelebChallenge::DrawCreatureInfo() {
    const CFamilyRankManager::CShownRecord* pRecord = GetFamilyRankManager()->GetShownRecord();
    if (!pRecord || m_nTipCreature < 0 || m_nTipCreature >= 3 || !IsWindowVisible()) return;
    const CFamilyRankManager::CShownRecord::CCreature& creature = pRecord->aCreature[m_nTipCreature];
    const int x = m_ptTip.x, y = m_ptTip.y;
    platform::gui::DrawPicture(g_szControlAni, "Celeb_PetBG", 0, x, y);
    if (m_idTipType != 0 && m_idTipType == creature.idType % 100000) m_pTipFigure->Show(x + 33, y + 14, 50, -35, 0, TRUE);
    const auto line = [](int nX, int nY, const std::string& strText) {
        platform::gui::DrawTextLine(nX, nY, strText, cel::kTipColour, cel::kTipTextSize);
    };
    line(x + 220, y + 27, creature.szName);
    char szValue[128];
    // The value is held in hundredths and cut to a whole number: 12345 shows as 123.
    FormatGameText(szValue, sizeof szValue, GameText(cel::kTextCreatureValue), {creature.nValue / 100});
    line(x + 220, y + 45, szValue);
    // Eight values fill five lines: 0 and 1, 2 and 3, and 5 and 6 are printed as pairs, 4 and 7
    // alone.
    const int* v = creature.anValue;
    line(x + 220, y + 63, cel::Pair(v[0], v[1]));
    line(x + 242, y + 81, cel::Pair(v[2], v[3]));
    line(x + 242, y + 99, std::to_string(v[4]));
    line(x + 242, y + 117, cel::Pair(v[5], v[6]));
    line(x + 242, y + 135, std::to_string(v[7]));
}

// --- the statue result --------------------------------------------------------------------------

void CDlgCelebStatueResult::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_STATUE, m_btnStatue);
}

BOOL CDlgCelebStatueResult::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, FALSE);
    AddCtrl(&m_btnOk, TRUE);
    AddCtrl(&m_btnStatue, TRUE);
    return TRUE;
}

void CDlgCelebStatueResult::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, IDC_STATUE, [this] {
        // Posts the same command as OnApply does for the hero's own record, so both ways lead to
        // the same pose step.
        PostCmd(CMD_STATUE_POSE, 0);
        ShowWindow(SW_HIDE);
    });
}

// While a result is on screen nothing is taken from the queue; the entries wait until OnOk asks
// for them.
void CDlgCelebStatueResult::Open() {
    if (!IsWindowVisible()) ShowNext();
}

// Takes one entry off the queue, so it will not be shown again. FALSE means the queue was empty
// and the window was left untouched.
BOOL CDlgCelebStatueResult::ShowNext() {
    CChallengeEvent event{};
    if (!GetHallOfFame()->Pop(&event)) return FALSE;
    // The last byte is overwritten because the text may fill the array without a terminator, and
    // ShowResult reads it as a C string.
    event.szText[sizeof event.szText - 1] = '\0';
    ShowResult(event.nType, event.nValue1, event.nValue2, event.szText);
    return TRUE;
}

// Picks a text, a background and the statue permission by kind, then applies all three together at
// the end. An unknown kind gives the common background with an empty text.
void CDlgCelebStatueResult::ShowResult(int nKind, int nOldRank, int nNewRank, const char* pszName) {
    ShowWindow(SW_SHOW);
    const char* pszText = pszName ? pszName : "";
    char szText[512] = "";
    const char* pszBackground = "Celeb_CommonBG";
    BOOL bStatue = FALSE;
    auto format = [&](DWORD idText, std::initializer_list<GameTextArg> args) {
        FormatGameText(szText, sizeof szText, GameText(idText), args);
    };
    switch (nKind) {
    case 0: std::snprintf(szText, sizeof szText, "%s", pszText); break;
    case 1:
        pszBackground = "Celeb_SucessBG";
        // The order of the tests matters. Two ranks of -1 are also equal, so they must be caught
        // before the equal-rank case, which would print place 0. In the second test -1 as the new
        // rank counts as lower than a listed place although it is the smaller number: old 4 and
        // new -1 print place 5 and allow the statue.
        if (nOldRank == -1 && nNewRank == -1) {
            format(220030, {});
        } else if (nOldRank < nNewRank || (nOldRank >= 0 && nNewRank == -1)) {
            format(220028, {nOldRank + 1, pszText, nOldRank + 1});
            bStatue = TRUE;
        } else if (nOldRank == nNewRank) {
            format(190106, {nOldRank + 1, pszText});
            bStatue = TRUE;
        } else {
            format(220029, {});
        }
        break;
    case 2: pszBackground = "Celeb_FailBG"; break;
    case 3:
        // Equal ranks come first, which also covers -1 for both. Old 6 and new 9 print 10 and then
        // 7; an old rank of -1 has no place to print and gets a text with the name only.
        if (nNewRank == nOldRank)
            format(220034, {pszText});
        else if (nOldRank != -1)
            format(220033, {pszText, nNewRank + 1, nOldRank + 1});
        else
            format(220035, {pszText});
        break;
    case 4: format(220036, {}); break;
    default: break;
    }
    SetBackGroundAni(pszBackground);
    m_staText.SetWindowTextA(szText);
    // Kind 2 formats no text, so the control is hidden and the background alone tells the result.
    m_staText.ShowWindow(nKind == 2 ? SW_HIDE : SW_SHOW);
    m_bStatue = bStatue;
    m_btnStatue.SetBackGroundAni(bStatue ? "Celeb_FoundEffigyBtn" : "Celeb_FoundEffigyBtnUnclick");
    m_btnStatue.EnableWindow(bStatue);
}

// Moves to the next queued result or closes when none is left, and sends the seen message in both
// cases, once for each press.
void CDlgCelebStatueResult::OnOk() {
    if (!ShowNext()) ShowWindow(SW_HIDE);
    CMsgCastle msg;
    if (msg.Create(cel::kActionResultSeen, static_cast<DWORD>(0))) msg.Send();
}

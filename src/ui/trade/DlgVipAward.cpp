/*
 * Runs the award wheel from the press of a button to the claimed item, as a state machine driven
 * by clicks, answers and drawing. OnWheelPress requests a draw and waits; OnRollResult takes the
 * answer and starts the button's flight, or the reel at once after a reroll. ShowDialog calls
 * ShowMotions, which plays the queue m_deqMotion and moves the state on when a flight or the reel
 * ends. ShowResults then offers claim and reroll, and ResetWheel brings back the idle wheel during
 * the claim flight.
 */
#include "ui/trade/DlgVipAward.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "items/WheelRequestSender.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/GuiDraw.h"
#include "shell/HoverTipSource.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kAwardCmdTextBox = 1197, kAwardCmdClosed = 890, kAwardCmdServices = 721;
constexpr DWORD kAwardNoDraws = 161638, kAwardBagFull = 161627, kAwardFewStones = 161628;
constexpr DWORD kAwardRerollsDone = 240158, kAwardRerollStones = 240160, kAwardClaimBagFull = 240159;
constexpr DWORD kAwardCloseQuestion = 300272, kAwardRerollTip = 240161;
constexpr DWORD kAwardDrawPrice = 28, kAwardRerollPrice = 10;
constexpr int kAwardMaxRerolls = 2;
constexpr DWORD kAwardDefaultSpin = 2000;
// The reel has stopped once its speed has turned past this.
constexpr double kAwardStopped = 1e-6;
const char* const kAwardItemIcons = "ani/ItemMinIcon.Ani";

// What the main window's hover tip of the wheel's panel kind reads: the item
// type of the reward slot under the mouse, shown as a temporary item.
class CRewardTipSource : public IHoverTipSource {
public:
    CDlgVipAward* m_pDlg = nullptr;
    BOOL IsShown() override { return m_pDlg && m_pDlg->IsWindowVisible(); }
    CItem* GetHoveredItem() override { return nullptr; }
    BOOL GetHoveredItemType(DWORD& idType, DWORD& dwAmount) override {
        idType = m_pDlg ? m_pDlg->GetHoveredRewardItem() : 0;
        dwAmount = 1;
        return idType != 0;
    }
};

CRewardTipSource& RewardTipSource() {
    static CRewardTipSource s_source;
    return s_source;
}

// This table and the next two are indexed by the colour number, so their entries must stay in
// step. The numbers in the roll names do not follow that order: colour 0 plays roll1_2 and colour
// 3 plays roll1_1. kAwardSelectedEffect holds text IDs, and the text is the effect's name.
const char* const kAwardMovingPicture[CDlgVipAward::COLOURS] = {"VIPRedBtn", "VIPBrownBtn", "VIPGreenBtn",
                                                                 "VIPYellowBtn", "VIPPurpleBtn"};
const DWORD kAwardSelectedEffect[CDlgVipAward::COLOURS] = {240164, 240165, 240166, 240167, 240168};
const char* const kAwardSpinEffect[CDlgVipAward::COLOURS] = {"roll1_2", "roll1_5", "roll1_4", "roll1_1",
                                                              "roll1_3"};

// Positions and times are kept as game texts. A text that does not start with a number gives 0.
int TextNumber(DWORD idText) { return static_cast<int>(std::strtol(GameText(idText), nullptr, 10)); }

BOOL MainPackageFull() { return CHero::GetPackageCapacity(0) == g_objHero.GetPackageAmount(0); }

int RemainCount() {
    const CGuideManager* pGuide = GetGuideManager();
    return pGuide ? pGuide->GetRemainCount() : 0;
}

void TextBox(DWORD idText) { PostCmd(kAwardCmdTextBox, idText); }

POINT TopLeft(CJxBaseWindow& wnd) {
    RECT rc{};
    wnd.GetWindowRect(&rc);
    return POINT{rc.left, rc.top};
}

void IconName(char (&szTitle)[32], DWORD idType) { std::snprintf(szTitle, sizeof szTitle, "Item%u", idType); }

}  // namespace

CDlgVipAward::CDlgVipAward(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgVipAward::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < WHEEL_BUTTONS; ++i) DDX_Control(pDX, IDC_WHEEL_FIRST + i, m_btnWheel[i]);
    DDX_Control(pDX, IDC_REMAIN, m_staRemain);
    DDX_Control(pDX, IDC_MORE, m_imgMore);
    DDX_Control(pDX, IDC_PRICE, m_staPrice);
    DDX_Control(pDX, IDC_TITLE, m_imgTitle);
    for (int i = 0; i < REWARDS; ++i) {
        DDX_Control(pDX, IDC_REWARD_FIRST + i, m_imgReward[i]);
        DDX_Control(pDX, 3415 + i, m_staRewardName[i]);
    }
    DDX_Control(pDX, IDC_TIP, m_staTip);
    DDX_Control(pDX, IDC_CLAIM, m_btnClaim);
    DDX_Control(pDX, IDC_REROLL, m_btnReroll);
    DDX_Control(pDX, IDC_REROLL_TIP, m_staRerollTip);
    DDX_Control(pDX, IDC_RETURN, m_btnReturn);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CLOSE2, m_btnClose2);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgVipAward::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { OnClose(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { OnClose(); });
    PushMsgMap(WM_COMMAND, IDC_RETURN, [this] {
        PostCmd(kAwardCmdServices, 0);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_CLAIM, [this] { OnClaim(); });
    PushMsgMap(WM_COMMAND, IDC_REROLL, [this] { OnReroll(); });
}

void CDlgVipAward::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgMore.SetIconKind(2);
    m_imgTitle.SetIconKind(2);
    for (CKvImage& slot : m_imgReward) slot.SetIconStyle(nullptr, 8, -1, nullptr);
}

CDlgVipAward::~CDlgVipAward() {
    // The tip source is a static object that outlives the window, so its pointer must be taken
    // back here. If another instance has registered itself since, its registration is left alone.
    if (RewardTipSource().m_pDlg != this) return;
    RewardTipSource().m_pDlg = nullptr;
    SetHoverTipSource(PANEL_KIND, nullptr);
}

BOOL CDlgVipAward::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& button : m_btnWheel) AddCtrl(&button);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staRemain, &m_imgMore, &m_staPrice, &m_imgTitle, &m_staRerollTip})
        AddCtrl(pCtrl, FALSE);
    for (int i = 0; i < REWARDS; ++i) {
        // The slots take the mouse: hovering one asks for its item's tooltip.
        AddCtrl(&m_imgReward[i]);
        AddCtrl(&m_staRewardName[i], FALSE);
        SetWindowBgOffset(&m_imgReward[i], 0, 1);
        m_imgReward[i].SetKindValue(PANEL_KIND);
    }
    RewardTipSource().m_pDlg = this;
    SetHoverTipSource(PANEL_KIND, &RewardTipSource());
    for (CKvButton* pButton : {&m_btnClaim, &m_btnReroll, &m_btnReturn, &m_btnClose, &m_btnClose2, &m_btnHelp})
        AddCtrl(pButton);
    char szPrice[16];
    std::snprintf(szPrice, sizeof szPrice, "%d", static_cast<int>(kAwardDrawPrice));
    m_staPrice.SetWindowTextA(szPrice);
    m_staRerollTip.SetWindowTextA(GameText(kAwardRerollTip));

    // These points fit the window's place at this moment; OnMove shifts the reel, effect and digit
    // points along with the window later.
    m_ptReelStart = POINT{TextNumber(161640), TextNumber(161641)};
    m_ptClaimTarget = POINT{TextNumber(161642), TextNumber(161643)};
    // Negative times are raised to 0 before the cast, because -1 as a DWORD would be a flight of
    // about 49 days.
    m_dwButtonFlight = static_cast<DWORD>(std::max(0, TextNumber(161644)));
    m_ptEffect = POINT{TextNumber(161645), TextNumber(161646)};
    m_ptReelEnd = POINT{TextNumber(161649), TextNumber(161650)};
    m_dwReelDelay = static_cast<DWORD>(std::max(0, TextNumber(161651)));
    // A spin time or length factor below 1 would stop the reel at once or
    // build none: the usual values stand in.
    const int nSpin = TextNumber(161654);
    m_dwSpinTime = nSpin >= 1 ? static_cast<DWORD>(nSpin) : kAwardDefaultSpin;
    m_dwClaimFlight = static_cast<DWORD>(std::max(0, TextNumber(161661)));
    const int nFactor = TextNumber(161663);
    // The factor sets how many icons the strip gets, four for each unit, and so also how many
    // motions are queued and drawn in a frame. The upper limit keeps a wrong text from building a
    // huge strip.
    m_nFactor = nFactor >= 1 ? std::min(nFactor, static_cast<int>(MAX_LENGTH_FACTOR)) : 1;
    if (nFactor > MAX_LENGTH_FACTOR) LogMsgText("award wheel: reel length factor %d cut to %d", nFactor, MAX_LENGTH_FACTOR);
    m_ptDigits = TopLeft(m_staRemain);
    // The starting point for OnMove, which works out each shift as the difference from the last
    // known position.
    m_ptWindow = TopLeft(*this);
    return TRUE;
}

// --- what the main window calls ---------------------------------------------------------

void CDlgVipAward::ClearRewards(BOOL bHide) {
    for (int i = 0; i < REWARDS; ++i) {
        m_imgReward[i].ClearIcon();
        m_staRewardName[i].SetWindowTextA("");
        if (bHide) m_imgReward[i].ShowWindow(SW_HIDE);
    }
}

void CDlgVipAward::ShowRemainPicture() {
    m_nRemain = RemainCount();
    if (m_nRemain > 0) {
        m_imgMore.SetIcon("VIPAwardMore", 0, 0, 0, 0);
    } else {
        m_imgMore.SetIcon("VIPAwardUseUp", 0, 0, 0, 0);
        // This removes all effects of the set, so an effect that must stay visible has to be added
        // after this call, as OnClaim does.
        m_effWindow.Clear();
    }
}

void CDlgVipAward::Refresh() {
    if (IsWindowVisible()) {
        // The text stays empty because ShowDialog draws the number as digit pictures over this
        // control's place.
        m_staRemain.SetWindowTextA("");
        ClearRewards(TRUE);
        for (CJxBaseWindow* pCtrl : std::initializer_list<CJxBaseWindow*>{&m_btnReturn, &m_btnClaim, &m_btnReroll,
                                                                           &m_staRerollTip})
            pCtrl->ShowWindow(SW_HIDE);
    }
    ShowRemainPicture();
    if (g_objHero.GetVipInfo().dwLevel > 0) {
        m_imgTitle.SetIcon("Vip_VipTakeTitle", 0, 0, 0, 0);
        m_btnReturn.ShowWindow(SW_SHOW);
    } else {
        m_imgTitle.SetIcon("Vip_WishWinTitle", 0, 0, 0, 0);
    }
}

void CDlgVipAward::RefreshRemain() { ShowRemainPicture(); }

void CDlgVipAward::OnRollResult(DWORD idItemType) {
    // An answer counts just while one is awaited, so a second answer to the same draw is dropped
    // instead of restarting the animation.
    if (m_nState != STATE_WAITING) return;
    if (m_nRerolls < 0 || m_nRerolls >= REWARDS) return;
    m_idLastResult = idItemType;
    // The number of rerolls is also the slot: the first draw fills slot 0, the first reroll slot
    // 1. Earlier results stay in their slots, while m_idLastResult follows the newest one, which
    // the reel stops on and the claim flight shows.
    m_idResult[m_nRerolls] = idItemType;
    // The button flies to the reel once per draw. After a reroll it has already left the wheel, so
    // the reel starts directly.
    if (m_nRerolls == 0)
        StartMove();
    else
        StartSpin();
}

DWORD CDlgVipAward::GetHoveredRewardItem() {
    DWORD idItem = 0;
    for (int i = 0; i < REWARDS; ++i) {
        // Visibility is tested because the slots are hidden during a reroll while m_idResult still
        // holds the earlier items.
        if (m_imgReward[i].IsWindowVisible() && IsCursorInWindow(&m_imgReward[i])) idItem = m_idResult[i];
    }
    return idItem;
}

// --- the player's clicks ----------------------------------------------------------------------

int CDlgVipAward::WheelButtonUnderCursor() {
    for (int i = 0; i < WHEEL_BUTTONS; ++i) {
        if (m_btnWheel[i].IsWindowVisible() && IsCursorInWindow(&m_btnWheel[i])) return i;
    }
    return -1;
}

BOOL CDlgVipAward::PreTranslateMessage(MSG* pMsg) {
    // The wheel reacts in the idle state alone. Messages are watched here and then passed on, so
    // the buttons still get their normal handling.
    if (pMsg && m_nState == STATE_IDLE && IsWindowVisible()) {
        if (pMsg->message == WM_MOUSEMOVE) {
            const int nButton = WheelButtonUnderCursor();
            if (nButton >= 0) {
                m_ptHover = TopLeft(m_btnWheel[nButton]);
                // Testing first keeps the effect running while the mouse moves over the button;
                // just its position is updated with each move.
                if (!m_effHover.Test("award_mou")) m_effHover.Add("award_mou");
            } else if (m_effHover.Test("award_mou")) {
                m_effHover.Clear();
            }
        } else if (pMsg->message == WM_LBUTTONDOWN) {
            const int nButton = WheelButtonUnderCursor();
            if (nButton >= 0) OnWheelPress(nButton);
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgVipAward::OnWheelPress(int nButton) {
    DWORD idRefusal = 0;
    // The tests stand before any change of state, so a refused press leaves the wheel idle. Unlike
    // CDlgVip::TestDraw, they do not ask for a VIP level.
    if (RemainCount() <= 0)
        idRefusal = kAwardNoDraws;
    else if (MainPackageFull())
        idRefusal = kAwardBagFull;
    else if (g_objHero.GetMagicStone() < kAwardDrawPrice)
        idRefusal = kAwardFewStones;
    if (idRefusal != 0) {
        TextBox(idRefusal);
        m_btnWheel[nButton].SetCurFrame(0);
        return;
    }
    m_ptPicked = TopLeft(m_btnWheel[nButton]);
    m_effHover.Clear();
    // The wheel buttons lie in groups of PER_COLOUR. If a group had four buttons, button 6 would
    // be colour 1, index 2.
    m_nColour = nButton / PER_COLOUR;
    m_nIndex = nButton % PER_COLOUR;
    m_effPicked.Add(GameText(kAwardSelectedEffect[m_nColour]));
    BYTE ucCode1 = 0, ucCode2 = 0;
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IVipAwardData* pTable = pData ? pData->QueryVipAwardData() : nullptr;
    // The table counts colours and cells from 1, while the members count from 0.
    if (pTable && pTable->GetDrawCodes(m_nColour + 1, m_nIndex + 1, ucCode1, ucCode2))
        GetWheelRequestSender()->SendSpin(ucCode1, ucCode2);
    m_nState = STATE_WAITING;
    m_nRerolls = 0;
}

void CDlgVipAward::OnClose() {
    // A result that is still unclaimed needs a confirmation before the window closes; in the other
    // states it hides at once.
    if (m_nState == STATE_RESULT) {
        ShowConfirmBox(static_cast<int>(kAwardCmdClosed), GameText(kAwardCloseQuestion));
        return;
    }
    ShowWindow(SW_HIDE);
}

void CDlgVipAward::OnClaim() {
    if (m_nState != STATE_RESULT) return;
    // The state stays STATE_RESULT after this refusal, so the player can make room and claim
    // again.
    if (MainPackageFull()) return TextBox(kAwardClaimBagFull);
    m_effWindow.Del("award_result");
    GetWheelRequestSender()->SendAction150();
    // Refresh hides the claim and reroll buttons and may clear m_effWindow, so it has to run
    // before award_res is added below.
    Refresh();
    if (m_idLastResult != 0) {
        Motion claim;
        claim.nKind = MOTION_CLAIM;
        claim.dwValue = m_idLastResult;
        claim.dwDuration = m_dwClaimFlight;
        claim.x0 = m_ptReelStart.x;
        claim.y0 = m_ptReelStart.y;
        claim.x1 = m_ptClaimTarget.x;
        claim.y1 = m_ptClaimTarget.y;
        // A zero duration would divide by zero here, so the speeds then keep their defaults.
        if (m_dwClaimFlight > 0) {
            const float fDuration = static_cast<float>(m_dwClaimFlight);
            claim.vx = static_cast<float>(claim.x1 - claim.x0) / fDuration;
            // From y = a*t*t/2 the flight moves evenly sideways but gathers speed vertically. For
            // 200 pixels in 1000 ms, ay is 0.0004: after 500 ms the icon has covered 50 pixels,
            // after 1000 ms all 200.
            claim.ay = static_cast<float>(claim.y1 - claim.y0) / (fDuration * fDuration * 0.5f);
            claim.fShrink = 32.0f / fDuration;
        }
        m_deqMotion.push_back(claim);
        m_effWindow.Add("award_res");
    }
    // The buttons are enabled again, but the state is still STATE_RESULT, so presses do nothing
    // until ResetWheel sets it to idle.
    if (m_nColour >= 0 && m_nColour < COLOURS && m_nIndex >= 0 && m_nIndex < PER_COLOUR) EnableWheel(TRUE);
}

void CDlgVipAward::OnReroll() {
    if (m_nState != STATE_RESULT) return;
    // Two rerolls are allowed, which makes up to three results for one draw.
    if (m_nRerolls >= kAwardMaxRerolls) return TextBox(kAwardRerollsDone);
    if (g_objHero.GetMagicStone() < kAwardRerollPrice) return TextBox(kAwardRerollStones);
    if (MainPackageFull()) return TextBox(kAwardBagFull);
    m_nState = STATE_WAITING;
    // Counted before the answer arrives, because OnRollResult uses the number to choose the slot.
    ++m_nRerolls;
    GetWheelRequestSender()->SendAction151();
    m_staRewardName[0].SetWindowTextA("");
    // Pictures and names go, but m_idResult is kept, so ShowResults can show the earlier items
    // again beside the new one.
    ClearRewards(TRUE);
    for (CJxBaseWindow* pCtrl : std::initializer_list<CJxBaseWindow*>{&m_btnReroll, &m_btnClaim, &m_staRerollTip})
        pCtrl->ShowWindow(SW_HIDE);
}

// --- the animation ----------------------------------------------------------------------------

void CDlgVipAward::EnableWheel(BOOL bEnable) {
    for (CKvButton& button : m_btnWheel) button.EnableWindow(bEnable);
}

void CDlgVipAward::StartMove() {
    Motion flight;
    flight.nKind = MOTION_BUTTON;
    flight.dwValue = static_cast<DWORD>(m_nColour);
    flight.dwDuration = m_dwButtonFlight;
    flight.x0 = m_ptPicked.x;
    flight.y0 = m_ptPicked.y;
    flight.x1 = m_ptReelStart.x;
    flight.y1 = m_ptReelStart.y;
    if (m_dwButtonFlight > 0) {
        // Speeds are in pixels per millisecond: 300 pixels in 600 ms give 0.5.
        flight.vx = static_cast<float>(flight.x1 - flight.x0) / static_cast<float>(m_dwButtonFlight);
        flight.vy = static_cast<float>(flight.y1 - flight.y0) / static_cast<float>(m_dwButtonFlight);
    }
    m_deqMotion.push_back(flight);
    // The real button disappears because ShowMotions draws its moving picture instead; ResetWheel
    // shows it again.
    if (m_nColour >= 0 && m_nColour < COLOURS && m_nIndex >= 0 && m_nIndex < PER_COLOUR)
        m_btnWheel[m_nColour * PER_COLOUR + m_nIndex].ShowWindow(SW_HIDE);
    m_nState = STATE_FLYING;
    EnableWheel(FALSE);
}

// Builds the row of icons that runs through the reel. With factor 1 and a list shuffled to B, C,
// A, it first gets B, C, A, B; the fourth becomes the won item, and two random ones follow, six in
// all. The list is taken by value because it is shuffled in place. An empty list or a factor below
// 1 gives an empty strip.
std::vector<DWORD> CDlgVipAward::BuildStrip(std::vector<DWORD> vecList, int nFactor, DWORD idWon) {
    std::vector<DWORD> vecStrip;
    if (vecList.empty() || nFactor < 1) return vecStrip;
    auto shuffle = [&vecList] {
        for (size_t i = vecList.size(); i > 1; --i) std::swap(vecList[i - 1], vecList[static_cast<size_t>(rand()) % i]);
    };
    const size_t nWanted = static_cast<size_t>(nFactor) * 4;
    shuffle();
    while (vecStrip.size() < nWanted)
        for (size_t i = 0; i < vecList.size() && vecStrip.size() < nWanted; ++i) vecStrip.push_back(vecList[i]);
    // The won item's place is fixed at index 4 * nFactor - 1, and the distance in StartSpin is
    // worked out to fit it. Changing either one alone would stop the reel on another icon.
    vecStrip.back() = idWon;
    for (int n = 0; n < 2; ++n) {
        shuffle();
        vecStrip.push_back(vecList.front());
    }
    return vecStrip;
}

void CDlgVipAward::StartSpin() {
    m_nState = STATE_SPINNING;
    // The finished button flight must leave the queue, or ShowMotions would find it ended again in
    // the next frame and start another spin.
    for (auto it = m_deqMotion.begin(); it != m_deqMotion.end();)
        it = it->nKind == MOTION_BUTTON ? m_deqMotion.erase(it) : it + 1;
    m_effWindow.Clear();
    if (m_nColour >= 0 && m_nColour < COLOURS) m_effWindow.Add(kAwardSpinEffect[m_nColour]);
    m_effWindow.Add("award");
    if (m_nColour < 0 || m_nColour >= COLOURS || m_nIndex < 0 || m_nIndex >= PER_COLOUR) return;
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IVipAwardData* pTable = pData ? pData->QueryVipAwardData() : nullptr;
    std::vector<DWORD> vecList;
    if (!pTable || !pTable->GetItemList(m_nColour + 1, m_nIndex + 1, vecList)) return;
    const std::vector<DWORD> vecStrip = BuildStrip(vecList, m_nFactor, m_idLastResult);
    if (vecStrip.empty()) {
        LogMsgText("award wheel: cell %d/%d lists no items", m_nColour + 1, m_nIndex + 1);
        return;
    }
    // An even braking from the start speed to zero over the spin time T covers half of speed times
    // T, hence the factor 2. With factor 1 and T = 2000 the distance is 271 pixels, the speed
    // -0.271 and the slowing 0.0001355. At an icon pitch of 64 the won icon, at index 3, stops at
    // 192 - 271 = -79 from the reel's start. A larger factor gives the same place, since four more
    // icons add 256 pixels to both sides.
    const double dDistance = 256.0 * m_nFactor + 15.0;
    const double dSpeed = -2.0 * dDistance / static_cast<double>(m_dwSpinTime);
    const double dSlowing = std::fabs(dSpeed) / static_cast<double>(m_dwSpinTime);
    for (DWORD idItem : vecStrip) {
        Motion icon;
        icon.nKind = MOTION_REEL;
        icon.dwValue = idItem;
        icon.dwDelay = m_dwReelDelay;
        icon.dwDuration = m_dwSpinTime;
        icon.x0 = m_ptReelStart.x;
        icon.y0 = m_ptReelStart.y;
        icon.x1 = m_ptReelEnd.x;
        icon.y1 = m_ptReelEnd.y;
        icon.vx = static_cast<float>(dSpeed);
        icon.ax = static_cast<float>(dSlowing);
        m_deqMotion.push_back(icon);
    }
}

void CDlgVipAward::ShowResults() {
    m_effWindow.Add("award_result");
    for (CJxBaseWindow* pCtrl : std::initializer_list<CJxBaseWindow*>{&m_btnClaim, &m_btnReroll, &m_staRerollTip})
        pCtrl->ShowWindow(SW_SHOW);
    m_nState = STATE_RESULT;
    // Arms ResetWheel for the next claim flight, which calls it in the first frame it draws.
    m_bFlyReset = FALSE;
    CItemTypeData* pTypes = GetItemTypeData();
    for (int i = 0; i < REWARDS; ++i) {
        // A slot with ID 0 has had no result in this draw and stays hidden.
        if (m_idResult[i] == 0) continue;
        char szTitle[32];
        IconName(szTitle, m_idResult[i]);
        m_imgReward[i].SetIcon(szTitle, m_idResult[i], 0, 0, 0);
        m_imgReward[i].ShowWindow(SW_SHOW);
        const ItemTypeInfo* pType = pTypes ? pTypes->GetItemType(m_idResult[i]) : nullptr;
        m_staRewardName[i].SetWindowTextA(pType ? pType->szName : "");
    }
    // The reel has done its work, so its icons leave the queue; motions of another kind stay.
    for (auto it = m_deqMotion.begin(); it != m_deqMotion.end();)
        it = it->nKind == MOTION_REEL ? m_deqMotion.erase(it) : it + 1;
}

void CDlgVipAward::ResetWheel() {
    m_bFlyReset = TRUE;
    if (RemainCount() > 0) m_effWindow.Add("award_bre");
    GetDlgMain().PlayLotteryEnd();
    m_effPicked.Clear();
    m_staRemain.SetWindowTextA("");
    m_staRewardName[0].SetWindowTextA("");
    ClearRewards(FALSE);
    // The claim flight goes on undisturbed, because its motion carries its own copy of the item
    // type in dwValue.
    for (DWORD& idResult : m_idResult) idResult = 0;
    for (CKvButton& button : m_btnWheel) button.ShowWindow(SW_SHOW);
    m_nState = STATE_IDLE;
    m_nColour = -1;
    m_nIndex = -1;
}

// Draws one frame of the queued motions and detects their end. When one ends, the method returns
// at once, because StartSpin, ShowResults and the erase loop change the queue and make the
// reference m invalid.
void CDlgVipAward::ShowMotions() {
    const DWORD dwNow = timeGetTime();
    bool bReelDrawn = false;
    int nPosition = 0;
    char szTitle[32];
    for (size_t n = 0; n < m_deqMotion.size(); ++n) {
        Motion& m = m_deqMotion[n];
        // A start of 0 means not yet begun, so the clock runs from the first drawn frame and not
        // from the queuing.
        if (m.dwStart == 0) {
            if (m.nKind == MOTION_REEL) {
                // The icons of a reel get the same start tick together, which keeps them moving as
                // one strip.
                for (Motion& other : m_deqMotion)
                    if (other.nKind == MOTION_REEL && other.dwStart == 0) other.dwStart = dwNow;
            } else {
                m.dwStart = dwNow;
            }
        }
        // Unsigned subtraction gives the right span even when the tick count wraps round between
        // the two readings.
        const DWORD dwElapsed = dwNow - m.dwStart;
        if (m.nKind == MOTION_BUTTON || m.nKind == MOTION_CLAIM) {
            if (dwElapsed > m.dwDelay + m.dwDuration) {
                if (m.nKind == MOTION_BUTTON) {
                    StartSpin();
                    return;
                }
                for (auto it = m_deqMotion.begin(); it != m_deqMotion.end();)
                    it = it->nKind == MOTION_CLAIM ? m_deqMotion.erase(it) : it + 1;
                return;
            }
            if (dwElapsed <= m.dwDelay) continue;
            const float t = static_cast<float>(dwElapsed - m.dwDelay);
            if (m.nKind == MOTION_BUTTON) {
                int x = m.x0 + static_cast<int>(m.vx * t), y = m.y0 + static_cast<int>(m.vy * t);
                // Rounding or a late frame must not carry the picture past its target, so x is
                // held at x1. Which of min and max does this depends on the direction: a flight to
                // the left needs max.
                x = m.x1 >= m.x0 ? std::min(x, m.x1) : std::max(x, m.x1);
                y = m.y1 >= m.y0 ? std::min(y, m.y1) : std::max(y, m.y1);
                if (m.dwValue < COLOURS) platform::gui::DrawPicture(g_szControlAni, kAwardMovingPicture[m.dwValue], 0, x, y);
            } else {
                // The wheel is reset while the icon is already flying; m_bFlyReset keeps this from
                // being repeated in later frames.
                if (!m_bFlyReset) ResetWheel();
                int x = m.x0 + static_cast<int>(m.vx * t);
                x = m.x1 >= m.x0 ? std::min(x, m.x1) : std::max(x, m.x1);
                const int y = m.y0 + static_cast<int>(m.ay * t * t * 0.5f);
                // The edge shrinks from 64 pixels to 32 over the flight, as fShrink is 32 divided
                // by the duration.
                const int d = std::max(0, 64 - static_cast<int>(t * m.fShrink));
                IconName(szTitle, m.dwValue);
                platform::gui::DrawPictureStretched(kAwardItemIcons, szTitle, 0, RECT{x, y, x + d, y + d});
            }
            continue;
        }
        // A reel icon: the first one's place, the others 64 pixels apart.
        const int nIndex = nPosition++;
        if (dwElapsed <= m.dwDelay) continue;
        const double t = static_cast<double>(dwElapsed - m.dwDelay);
        // Just the first icon's place is computed from the time, and the later ones hang on
        // m_nLastReelX. They need it to come before them in the queue, which the order of the
        // strip ensures.
        if (nIndex == 0) m_nLastReelX = m.x0 + static_cast<int>((m.vx + m.ax * t * 0.5) * t);
        const int x = m_nLastReelX + ICON_PITCH * nIndex;
        // The reel runs from x0 leftwards to x1, and icons outside this window are skipped. That
        // is why the strip can be far longer than the window.
        if (x >= m.x1 && x <= m.x0) {
            IconName(szTitle, m.dwValue);
            platform::gui::DrawPicture(kAwardItemIcons, szTitle, 0, x, m.y0);
            bReelDrawn = true;
        }
        // Whether or not an icon fits the window, the reel stops once it has run out.
        if ((bReelDrawn || nIndex == 0) && m.vx + m.ax * t > kAwardStopped) {
            ShowResults();
            return;
        }
    }
}

// Effects are placed in the map's background coordinates, so the screen point is converted anew at
// each drawing and stays fixed on the screen when the map scrolls. Without a map nothing is drawn.
void CDlgVipAward::ShowEffects(CGameEffectSet& set, POINT pt) {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    pMap->Screen2World(pt.x, pt.y, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    set.Process();
    set.Show(nBgX, nBgY);
}

void CDlgVipAward::ShowDialog() {
    CKvDialog::ShowDialog();
    // A hidden window draws nothing, so the motions and the state that depends on them do not
    // advance either.
    if (!IsWindowVisible()) return;
    if (m_nRemain >= 1) {
        char szDigits[16];
        // The character minus '0' is the frame of the digit picture, and the digits stand 10
        // pixels apart: 12 draws frame 1 at the start and frame 2 ten pixels to the right.
        std::snprintf(szDigits, sizeof szDigits, "%d", m_nRemain);
        for (int i = 0; szDigits[i] != 0; ++i)
            platform::gui::DrawPicture(g_szControlAni, "Vip_NumPic", szDigits[i] - '0', m_ptDigits.x + 10 * i,
                                       m_ptDigits.y);
    }
    ShowEffects(m_effWindow, m_ptEffect);
    ShowEffects(m_effPicked, m_ptPicked);
    ShowEffects(m_effHover, m_ptHover);
    // Drawn last, so that flying pictures and reel icons lie over the effects.
    ShowMotions();
}

void CDlgVipAward::OnMove(int x, int y) {
    CKvDialog::OnMove(x, y);
    const int dx = x - m_ptWindow.x, dy = y - m_ptWindow.y;
    m_ptWindow = POINT{x, y};
    // The claim target is not among these points, so it keeps its place on the screen when the
    // window moves.
    for (POINT* pt : {&m_ptEffect, &m_ptReelStart, &m_ptReelEnd, &m_ptDigits}) {
        pt->x += dx;
        pt->y += dy;
    }
}

LRESULT CDlgVipAward::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // Opening the window starts afresh: a spin or result left from before is dropped
            // together with its motions, so no old animation goes on.
            m_nState = STATE_IDLE;
            m_effWindow.Clear();
            m_effWindow.Add("award_bre");
            m_effPicked.Clear();
            m_effHover.Clear();
            m_deqMotion.clear();
            m_nColour = -1;
            m_nIndex = -1;
            for (CKvButton& button : m_btnWheel) button.ShowWindow(SW_SHOW);
            ClearRewards(TRUE);
            for (DWORD& idResult : m_idResult) idResult = 0;
        }
        // Runs on hiding as well as showing, which undoes the disabling by StartMove if the window
        // closes in the middle of a spin.
        EnableWheel(TRUE);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

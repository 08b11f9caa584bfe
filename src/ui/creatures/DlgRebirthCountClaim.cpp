/*
 * Lists the hero's creatures a page at a time and lets the player spend claimable rebirth counts
 * on one of them. Refresh rebuilds the page from the hero's package 0, and a row is tied to its
 * item only by the index ROWS * page + row, which drawing, pressing and hovering all share. A
 * press goes through Claim, which checks every limit before it sends anything through the tutor
 * object, and keeps the row for PlayClaimEffect. The window also provides the hover source that
 * tells the main window which creature is under the cursor.
 */
#include "ui/creatures/DlgRebirthCountClaim.h"

#include <algorithm>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"
#include "shell/HoverTipSource.h"
#include "social/Tutor.h"
#include "ui/creatures/BestionValues.h"

namespace rebirth_claim {

constexpr DWORD kCaptionColour = 0xA5AAAD, kValueColour = 0xFF9600;
constexpr DWORD kGoldCaptionColour = 0x000000, kGoldValueColour = 0xFFFFFF;
constexpr DWORD kHeadColour = 0xC69608;
constexpr const char* kPlainBack = "newptmb";
constexpr int kCreatureIcon = 9;
constexpr const char* kGoldBack = "xjbianban";
// One effect name for each row, picked by the row of the last claim.
constexpr const char* const kClaimEffect[CDlgRebirthCountClaim::ROWS] = {"petadd021", "petadd022", "petadd023",
                                                                          "petadd024", "petadd025"};

// What the main window's hover tip of kind 206 reads: the creature under a head picture.
class CHoverSource : public IHoverTipSource {
public:
    explicit CHoverSource(CDlgRebirthCountClaim& dlg) : m_dlg(dlg) {}
    BOOL IsShown() override { return m_dlg.IsWindowVisible(); }
    // Id 0 stands for no creature under the cursor and becomes a null pointer.
    CItem* GetHoveredItem() override {
        const DWORD idItem = m_dlg.GetHoverItemId();
        return idItem ? g_objHero.FindItem(idItem, true) : nullptr;
    }

private:
    // A plain reference, so this object must not be used after the dialog is gone; the dialog's
    // destructor sees to that.
    CDlgRebirthCountClaim& m_dlg;
};

// Shared by all instances of the dialog: the first one initialised creates it, and the source then
// speaks for that instance.
CHoverSource* s_pHoverSource = nullptr;

void Refuse(DWORD idText) { g_objChatMsgManager.AddRefusalById(idText); }

}  // namespace rebirth_claim

namespace rcc = rebirth_claim;

// Control ids by row, one table for each kind of control. They are written out because the steps
// are uneven: the daily values go up by 6 from 3132 to 3150, but the last is 3167.
const int CDlgRebirthCountClaim::kBackId[ROWS] = {1190, 1192, 1193, 1194, 1197};
const int CDlgRebirthCountClaim::kHeadId[ROWS] = {1448, 1449, 1450, 1451, 1452};
const int CDlgRebirthCountClaim::kQualityCapId[ROWS] = {3127, 3133, 3139, 3145, 3151};
const int CDlgRebirthCountClaim::kQualityId[ROWS] = {3128, 3134, 3140, 3146, 3152};
const int CDlgRebirthCountClaim::kRebirthCapId[ROWS] = {3129, 3135, 3141, 3147, 3153};
const int CDlgRebirthCountClaim::kRebirthId[ROWS] = {3130, 3136, 3142, 3148, 3154};
const int CDlgRebirthCountClaim::kTodayCapId[ROWS] = {3131, 3137, 3143, 3149, 3155};
const int CDlgRebirthCountClaim::kTodayId[ROWS] = {3132, 3138, 3144, 3150, 3167};
const int CDlgRebirthCountClaim::kOneId[ROWS] = {1182, 1184, 1186, 1188, 1195};
const int CDlgRebirthCountClaim::kMostId[ROWS] = {1183, 1185, 1187, 1189, 1196};

// Detaches the source before deleting it, so the hover registry is never left with a pointer to
// freed memory. Nothing is touched if another source has been registered in its place.
CDlgRebirthCountClaim::~CDlgRebirthCountClaim() {
    if (rcc::s_pHoverSource && GetHoverTipSource(KIND_VALUE) == rcc::s_pHoverSource) {
        SetHoverTipSource(KIND_VALUE, nullptr);
        delete rcc::s_pHoverSource;
        rcc::s_pHoverSource = nullptr;
    }
}

void CDlgRebirthCountClaim::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, kBackId[r], m_staBack[r]);
        DDX_Control(pDX, kHeadId[r], m_imgHead[r]);
        DDX_Control(pDX, kQualityCapId[r], m_staQualityCap[r]);
        DDX_Control(pDX, kQualityId[r], m_staQuality[r]);
        DDX_Control(pDX, kRebirthCapId[r], m_staRebirthCap[r]);
        DDX_Control(pDX, kRebirthId[r], m_staRebirth[r]);
        DDX_Control(pDX, kTodayCapId[r], m_staTodayCap[r]);
        DDX_Control(pDX, kTodayId[r], m_staToday[r]);
        DDX_Control(pDX, kOneId[r], m_btnOne[r]);
        DDX_Control(pDX, kMostId[r], m_btnMost[r]);
    }
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_COUNT, m_staCount);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgRebirthCountClaim::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    // The help button is given a handler that does nothing.
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgRebirthCountClaim::OnBtnPageDown);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgRebirthCountClaim::OnBtnPageUp);
}

BOOL CDlgRebirthCountClaim::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // Backgrounds first: the rest of a row draws over them.
    for (CKvStatic& back : m_staBack) AddCtrl(&back, 1);
    for (int r = 0; r < ROWS; ++r) {
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgHead[r], &m_staQualityCap[r], &m_staQuality[r],
                                                           &m_staRebirthCap[r], &m_staRebirth[r], &m_staTodayCap[r],
                                                           &m_staToday[r], &m_btnOne[r], &m_btnMost[r]})
            AddCtrl(p, 1);
        m_staQualityCap[r].SetWindowTextA(GameText(140722));
        m_staRebirthCap[r].SetWindowTextA(GameText(161184));
        m_staTodayCap[r].SetWindowTextA(GameText(161185));
        // The creature icon of the row's item, reporting the window's kind value.
        m_imgHead[r].SetIconStyle(nullptr, rcc::kCreatureIcon, -1, nullptr);
        // The same value is used to register the hover source below, which is how a notice from a
        // head picture leads back to this window.
        m_imgHead[r].SetKindValue(KIND_VALUE);
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staCount, &m_staPage, &m_btnPrev, &m_btnNext,
                                                       &m_btnHelp, &m_btnClose})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(161182));
    m_staCount.SetFontColor(rcc::kHeadColour);
    m_staCount.SetFontSize(7, 14);
    m_staPage.SetFontColor(rcc::kHeadColour);
    if (!rcc::s_pHoverSource) {
        rcc::s_pHoverSource = new rcc::CHoverSource(*this);
        SetHoverTipSource(KIND_VALUE, rcc::s_pHoverSource);
    }
    // Leaves the rows blank until the first Refresh.
    ResetView();
    return TRUE;
}

// Opening always starts at the first page, but only the number is reset here; the rows change with
// the next Refresh. Every message goes on to the base class, also the hover notices that were
// passed on as commands.
LRESULT CDlgRebirthCountClaim::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_nPage = 0;
    } else if (message == WM_MY_MESSAGE) {
        // The head pictures' hover notices become the main window's tip commands.
        switch (wParam) {
        case 15: PostCmd(11, KIND_VALUE); break;
        case 13: PostCmd(13, static_cast<DWORD>(lParam)); break;
        case 12: PostCmd(12, 0); break;
        default: break;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgRebirthCountClaim::SetRowColours(int r, DWORD dwCaption, DWORD dwValue) {
    for (CKvStatic* p : {&m_staQualityCap[r], &m_staRebirthCap[r], &m_staTodayCap[r]}) p->SetFontColor(dwCaption);
    for (CKvStatic* p : {&m_staQuality[r], &m_staRebirth[r], &m_staToday[r]}) p->SetFontColor(dwValue);
}

// Puts all rows into the empty state so that Refresh has to touch only rows that have an item.
// Captions, pictures and buttons are hidden, while the value texts are just emptied, which is why
// Refresh never needs to show them.
void CDlgRebirthCountClaim::ResetView() {
    m_staCount.SetWindowTextA("");
    m_staPage.SetWindowTextA("");
    m_btnNext.ShowWindow(SW_SHOW);
    for (int r = 0; r < ROWS; ++r) {
        m_imgHead[r].ShowWindow(SW_HIDE);
        m_imgHead[r].SetBackGroundAni(rcc::kPlainBack);
        m_imgHead[r].ClearIcon();
        DelWindowEffect(&m_imgHead[r], nullptr);
        m_staBack[r].ShowWindow(SW_HIDE);
        m_staBack[r].SetBackGroundAni(rcc::kPlainBack);
        SetRowColours(r, rcc::kCaptionColour, rcc::kValueColour);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staQualityCap[r], &m_staRebirthCap[r],
                                                                       &m_staTodayCap[r], &m_btnOne[r], &m_btnMost[r]})
            p->ShowWindow(SW_HIDE);
        for (CKvStatic* p : {&m_staQuality[r], &m_staRebirth[r], &m_staToday[r]}) p->SetWindowTextA("");
    }
}

// Cuts the fraction off: 2.99 gives 2. The small addition guards against float rounding, so that a
// whole 3 held as 2.99995 still counts as 3. Without a tutor object, or with nothing to claim, the
// result is 0.
int CDlgRebirthCountClaim::ClaimableCount() {
    ITutor* pTutor = GetTutor();
    if (!pTutor) return 0;
    int a = 0, b = 0;
    float fClaimable = 0.0f;
    pTutor->GetTutorExpInfo(a, b, fClaimable);
    // Kept in hundredths: 0.99 is no whole count yet.
    return fClaimable > 0.0f ? static_cast<int>(fClaimable + 1e-4f) : 0;
}

// The limit is the creature's own maximum plus what its extended attribute adds, so a raised
// attribute allows more rebirths.
int CDlgRebirthCountClaim::RebirthCap(const CItem& item) {
    return bestion::MaxRebirths(item) + bestion::ExtValue(item, bestion::ATTR_41);
}

// An item without pet info counts as not reborn today and so has the full daily allowance.
int CDlgRebirthCountClaim::RebornToday(const CItem& item) {
    return item.GetPetInfo() ? item.GetPetInfo()->nRebornToday : 0;
}

// Needs m_nPage to be set beforehand; it redraws that page and works out the page count that
// OnBtnPageDown relies on.
void CDlgRebirthCountClaim::Refresh() {
    ResetView();
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(161183), {ClaimableCount()});
    m_staCount.SetWindowTextA(szText);
    CHero& hero = g_objHero;
    const int nTotal = hero.GetItemAmountIn(0);
    // Rounds up: 11 items on rows of five give (11 + 4) / 5 = 3 pages, and no items give 0.
    const int nPages = (nTotal + ROWS - 1) / ROWS;
    // The shown total is never below the current page. An empty package reads 1/1, and if items
    // vanish while page 3 is open it reads 3/3 instead of 3/2.
    m_nPageAmount = std::max(nPages, m_nPage + 1);
    std::snprintf(szText, sizeof szText, "%d/%d", m_nPage + 1, m_nPageAmount);
    m_staPage.SetWindowTextA(szText);
    // The last page may be partly filled: with 11 items, page index 2 covers only index 10, which
    // lands in row 0. The other rows stay as ResetView left them.
    for (int nIndex = ROWS * m_nPage; nIndex < std::min(nTotal, ROWS * m_nPage + ROWS); ++nIndex) {
        const CItem* pItem = hero.GetItem(nIndex, 0);
        if (!pItem) continue;
        const int r = nIndex % ROWS;
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staBack[r], &m_imgHead[r], &m_staQualityCap[r],
                                                                       &m_staRebirthCap[r], &m_staTodayCap[r],
                                                                       &m_btnOne[r], &m_btnMost[r]})
            p->ShowWindow(SW_SHOW);
        // A creature in any state but 0 keeps its buttons visible, only greyed and with a tip
        // giving the reason. They still take presses, and Claim then answers with a refusal.
        if (bestion::State(*pItem) != 0) {
            m_imgHead[r].SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 0, 0);
            m_btnOne[r].SetBackGroundAni("newliqu_gray");
            m_btnMost[r].SetBackGroundAni("newmax_gray");
            m_btnOne[r].SetTipShow(GameText(161186));
            m_btnMost[r].SetTipShow(GameText(161186));
        } else {
            m_imgHead[r].SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 1, 0);
            m_btnOne[r].SetBackGroundAni("newliqu");
            m_btnMost[r].SetBackGroundAni("newmax");
            m_btnOne[r].SetTipShow("");
            m_btnMost[r].SetTipShow("");
        }
        // Both branches set background and colours together, because the gold background goes with
        // its own pair of text colours.
        if (pItem->IsStarBestion()) {
            m_staBack[r].SetBackGroundAni(rcc::kGoldBack);
            SetRowColours(r, rcc::kGoldCaptionColour, rcc::kGoldValueColour);
        } else {
            m_staBack[r].SetBackGroundAni(rcc::kPlainBack);
            SetRowColours(r, rcc::kCaptionColour, rcc::kValueColour);
        }
        SafeStrCopy(szText, sizeof szText, pItem->GetTypeDesc());
        m_staQuality[r].SetWindowTextA(szText);
        FormatGameText(szText, sizeof szText, GameText(161156), {bestion::Rebirths(*pItem), RebirthCap(*pItem)});
        m_staRebirth[r].SetWindowTextA(szText);
        // Shows what is left of today's allowance, held at 0 should the count already be past the
        // limit.
        std::snprintf(szText, sizeof szText, "%d", std::max(0, DAILY_COUNTS - RebornToday(*pItem)));
        m_staToday[r].SetWindowTextA(szText);
    }
    m_btnPrev.ShowWindow(m_nPage >= 1 ? SW_SHOW : SW_HIDE);
    // Tests the true page count, not the raised one in the label, so a page past the end offers no
    // next page.
    m_btnNext.ShowWindow(m_nPage + 1 < nPages ? SW_SHOW : SW_HIDE);
}

void CDlgRebirthCountClaim::OnBtnPageDown() {
    // Uses the count of the last Refresh; the package is not counted again until the page has
    // changed.
    if (m_nPage + 1 >= m_nPageAmount) return;
    ++m_nPage;
    Refresh();
}

void CDlgRebirthCountClaim::OnBtnPageUp() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Refresh();
}

// Finds the pressed button by the position stored in the message, not by where the cursor is now.
// The single claim is tested first, so one press can never count as both.
BOOL CDlgRebirthCountClaim::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        for (int r = 0; r < ROWS; ++r) {
            const int nIndex = ROWS * m_nPage + r;
            const BOOL bOne = m_btnOne[r].IsWindowVisible() && IsPointInWindow(m_btnOne[r], pMsg->pt);
            const BOOL bMost = !bOne && m_btnMost[r].IsWindowVisible() && IsPointInWindow(m_btnMost[r], pMsg->pt);
            if (!bOne && !bMost) continue;
            // The item may have gone since the page was drawn; the press then does nothing here.
            if (!g_objHero.GetItem(nIndex, 0)) break;
            Claim(nIndex, bOne ? CLAIM_ONE : CLAIM_MOST);
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// The checks run from the creature to the account: state, daily allowance, rebirth limit, then
// claimable counts. The first that fails posts its message and ends the call, so the player sees
// one reason at a time and nothing is sent.
void CDlgRebirthCountClaim::Claim(int nIndex, int nKind) {
    const CItem* pItem = g_objHero.GetItem(nIndex, 0);
    if (!pItem) return;
    // State and daily allowance are checked only for items that carry pet info.
    const BOOL bExt = pItem->GetPetInfo() != nullptr;
    if (bExt && bestion::State(*pItem) != 0) return rcc::Refuse(161162);
    if (bExt && RebornToday(*pItem) >= DAILY_COUNTS) return rcc::Refuse(161217);
    if (bestion::Rebirths(*pItem) >= RebirthCap(*pItem)) {
        g_objChatMsgManager.AddMsgFormat(2005, GameText(161187), {pItem->GetName()});
        return;
    }
    if (ClaimableCount() < 1) return rcc::Refuse(161188);
    ITutor* pTutor = GetTutor();
    if (!pTutor) return;
    // Remembered before sending, so that PlayClaimEffect knows which head picture to use.
    m_nSelRow = nIndex % ROWS;
    const DWORD idItem = pItem->GetID();
    // The last argument is the number of counts wanted: 1, or as many as GetMaxClaim allows.
    pTutor->SendTutorAction101(2, idItem, static_cast<DWORD>(nKind == CLAIM_ONE ? 1 : GetMaxClaim(idItem)));
    pTutor->SendTutorAction107();
}

// The smallest of three limits: with 4 counts claimable, 3 left today and room for 2 more rebirths
// the result is 2. It is not clamped at 0, so the checks in Claim belong before the call. An
// unknown id gives 0.
int CDlgRebirthCountClaim::GetMaxClaim(DWORD idItem) {
    const CItem* pItem = g_objHero.FindItem(idItem, true);
    if (!pItem) return 0;
    return std::min({ClaimableCount(), DAILY_COUNTS - RebornToday(*pItem), RebirthCap(*pItem) - bestion::Rebirths(*pItem)});
}

// Does nothing unless the remembered row is a valid one, since that row indexes both the pictures
// and the effect names.
void CDlgRebirthCountClaim::PlayClaimEffect() {
    if (m_nSelRow < 0 || m_nSelRow >= ROWS) return;
    AddWindowEffect(&m_imgHead[m_nSelRow], rcc::kClaimEffect[m_nSelRow], 0, false);
}

// The first head picture under the cursor decides. Its row is turned into a package index the way
// Refresh does it, and a row without an item gives 0.
DWORD CDlgRebirthCountClaim::GetHoverItemId() const {
    for (int r = 0; r < ROWS; ++r) {
        // The cast is needed because this method is const while the cursor test takes a non-const
        // pointer.
        if (!IsCursorInWindow(const_cast<CKvImage*>(&m_imgHead[r]))) continue;
        const CItem* pItem = g_objHero.GetItem(r + ROWS * m_nPage, 0);
        return pItem ? pItem->GetID() : 0;
    }
    return 0;
}

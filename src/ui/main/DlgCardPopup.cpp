/*
 * Stacks newly arrived cards on screen, newest in front, and hands each to the game util manager
 * when its time is over. AddCard appends to m_deqCard and Relayout places the images; image i
 * stands for deque entry i. Show runs each frame: it draws, starts effects, retires old cards and
 * enlarges one pointed at. A retired card waits in m_mapLeaving under its own timer id until
 * OnTimer calls HandOver. Once the deque is empty, the idle timer closes the dialog.
 */
#include "ui/main/DlgCardPopup.h"

#include <algorithm>

#include "base/BaseFunc.h"
#include "chat/GameUtilMgr.h"
#include "platform/core/Clock.h"
#include "ui/main/CardTypes.h"
#include "ui/main/DlgMainPanelKit.h"
#include "views/MissionManager.h"

namespace {

constexpr DWORD kCmdCardEnded = 687;

// Turns a popup entry into the record form that the game util manager takes; the type id goes into
// the first value, where the card list looks it up.
CCardRecord CardOf(const CDlgCardPopup::CardEntry& entry) {
    CCardRecord card;
    card.dwValue[0] = entry.idType;
    SafeStrCopy(card.szText, sizeof card.szText, entry.szText);
    card.vecText = entry.vecText;
    return card;
}

}  // namespace

CDlgCardPopup::CDlgCardPopup() : CKvDialog(IDD) {}

void CDlgCardPopup::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& card : m_imgCard) card.SetIconStyle(nullptr, 0, -1, nullptr);
}

void CDlgCardPopup::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < CARDS; ++i) DDX_Control(pDX, IDC_CARD1 + i, m_imgCard[i]);
    DDX_Control(pDX, IDC_DATA1, m_staData[0]);
    DDX_Control(pDX, IDC_DATA2, m_staData[1]);
}

BOOL CDlgCardPopup::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The cards draw themselves in the drawing order, not as controls.
    for (CKvImage& card : m_imgCard) card.SetWindowTextA("");
    for (CKvStatic& data : m_staData) data.m_nBgShowMode = 6;
    m_nStep1 = CardSetting(161547, 35);
    m_nStep2 = CardSetting(161548, 35);
    m_nExtraWidth = CardSetting(161549, 25);
    m_dwInterval = static_cast<DWORD>(CardSetting(161550, 3));
    m_dwDelay = static_cast<DWORD>(CardSetting(161563, 3));
    m_nWidth = CardSetting(161551, 200);
    m_nHeight = CardSetting(161552, 300);
    m_dwLifetime = static_cast<DWORD>(CardSetting(161553, 120000));
    m_nX = CardSetting(161554, 200);
    m_nY = CardSetting(161555, 200);
    return TRUE;
}

void CDlgCardPopup::SetTimings(DWORD dwLifetime, DWORD dwDelay, DWORD dwInterval) {
    m_dwLifetime = dwLifetime;
    m_dwDelay = dwDelay;
    m_dwInterval = dwInterval;
}

void CDlgCardPopup::SetSteps(DWORD dwLifetime, int nStep1, int nStep2, int nExtraWidth) {
    m_dwLifetime = dwLifetime;
    m_nStep1 = nStep1;
    m_nStep2 = nStep2;
    m_nExtraWidth = nExtraWidth;
}

void CDlgCardPopup::AddCard(DWORD idType, const std::vector<std::string>& vecText) {
    // A card of unknown type is dropped before the window opens, as it would have neither picture
    // nor effects.
    if (!FindCardType(idType)) return;
    // The window must open before the entry is stored: WindowProc empties the deque on
    // WM_SHOWWINDOW, which would take the new card with it.
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    CardEntry entry;
    entry.idType = idType;
    entry.dwArrival = timeGetTime();
    // Makes the next Show start the enter effect; the flag is cleared there, so the effect starts
    // once.
    entry.dwFlags = FLAG_ENTER;
    entry.vecText = vecText;
    m_deqCard.push_back(std::move(entry));
    // Only three stand in the stack; an older one leaves at once.
    if (m_deqCard.size() > CARDS) {
        const UINT_PTR id = NextTimerId();
        // The oldest card moves to the leaving map and is handed over by its timer. This way out
        // starts no leave effect.
        m_mapLeaving[id] = m_deqCard.front();
        m_deqCard.pop_front();
        SetTimer(id, m_dwInterval);
    }
    Relayout();
}

// --- layout ----------------------------------------------------------------------------------

void CDlgCardPopup::ClearTexts() {
    for (CKvStatic& data : m_staData) {
        data.SetWindowTextA("");
        data.ShowWindow(SW_HIDE);
    }
}

// The two text controls are shared by the whole stack, so one card at a time can have texts.
// Callers run ClearTexts first; otherwise a card with one string would leave the second text of
// the card before in view.
void CDlgCardPopup::ShowCardTexts(CKvImage& card, const CardEntry& entry) {
    const platform::data::CTimedNoticeInfo* pType = FindCardType(entry.idType);
    const size_t nStrings = entry.vecText.size();
    if (!pType || (nStrings != 1 && nStrings != 2)) return;
    const POINT ptCorner = card.GetPos();
    const POINT ptOffset[2] = {{pType->nText1X, pType->nText1Y}, {pType->nText2X, pType->nText2Y}};
    for (size_t i = 0; i < nStrings; ++i) {
        CKvStatic& data = m_staData[i];
        RECT rc{};
        data.GetWindowRect(&rc);
        data.MoveWindow(ptCorner.x + ptOffset[i].x, ptCorner.y + ptOffset[i].y, rc.right - rc.left, rc.bottom - rc.top,
                        FALSE);
        data.SetWindowTextA(entry.vecText[i].c_str());
        data.ShowWindow(SW_SHOW);
    }
}

void CDlgCardPopup::Relayout() {
    for (CKvImage& card : m_imgCard) card.ShowWindow(SW_HIDE);
    ClearTexts();
    const int n = static_cast<int>(std::min<size_t>(m_deqCard.size(), CARDS));
    if (n == 0) {
        // With nothing left to lay out, the idle timer is set to close the dialog.
        SetTimer(TIMER_IDLE, m_dwInterval);
        return;
    }
    const int nWidth = m_nWidth + (n >= 2 ? m_nExtraWidth : 0) + (n > 2 ? (n - 2) * m_nStep2 : 0);
    MoveWindow(m_nX, m_nY, nWidth, m_nHeight, FALSE);
    int x = 0;
    for (int c = 0; c < n; ++c) {
        const bool bNewest = c == n - 1;
        // Older cards are drawn at three quarters and stand on the same bottom line: a 200 by 300
        // card becomes 150 by 225 and starts at 300 - 225 = 75.
        const int w = bNewest ? m_nWidth : m_nWidth * 3 / 4;
        const int h = bNewest ? m_nHeight : m_nHeight * 3 / 4;
        CKvImage& card = m_imgCard[c];
        card.BringWindowToTop();
        card.MoveWindow(x, bNewest ? 0 : m_nHeight - h, w, h, FALSE);
        card.ShowWindow(SW_SHOW);
        // The whole picture, scaled to the card's size.
        if (const platform::data::CTimedNoticeInfo* pType = FindCardType(m_deqCard[static_cast<size_t>(c)].idType))
            card.SetIcon(pType->strPicture.c_str(), 0, 0, 1, 1);
        if (bNewest) ShowCardTexts(card, m_deqCard[static_cast<size_t>(c)]);
        // The step before the newest card is m_nStep1, the steps between older ones m_nStep2. With
        // three cards they start at 0, m_nStep2 and m_nStep2 + m_nStep1.
        x += c == n - 2 ? m_nStep1 : m_nStep2;
    }
    // Puts the drawing order back to oldest first, undoing an earlier Enlarge. Each pair holds the
    // image index and the deque index.
    for (int i = 0; i < CARDS; ++i) {
        m_nOrder[i][0] = i;
        m_nOrder[i][1] = i;
    }
}

void CDlgCardPopup::Enlarge(int nIndex) {
    ClearTexts();
    if (m_deqCard.empty()) {
        SetTimer(TIMER_IDLE, m_dwInterval);
        return;
    }
    if (nIndex < 0 || nIndex >= CARDS || static_cast<size_t>(nIndex) >= m_deqCard.size()) return;
    for (CKvImage& card : m_imgCard) card.BringWindowToTop();
    CKvImage& card = m_imgCard[nIndex];
    // The card keeps its x and grows to full size from the top edge. The others are left as they
    // are; the next Relayout shrinks this one again.
    card.MoveWindow(card.GetPos().x, 0, m_nWidth, m_nHeight, FALSE);
    ShowCardTexts(card, m_deqCard[static_cast<size_t>(nIndex)]);
    card.ShowWindow(SW_SHOW);
    card.BringWindowToTop();
    // The chosen card is drawn last, in front.
    int nSlot = 0;
    // The others keep their order and move up: for card 0 of three, the drawing order becomes 1,
    // 2, 0.
    for (int i = 0; i < CARDS; ++i) {
        if (i == nIndex) continue;
        m_nOrder[nSlot][0] = i;
        m_nOrder[nSlot][1] = i;
        ++nSlot;
    }
    m_nOrder[CARDS - 1][0] = nIndex;
    m_nOrder[CARDS - 1][1] = nIndex;
}

// --- each frame ------------------------------------------------------------------------------

BOOL CDlgCardPopup::Show() {
    if (!IsWindowVisible()) return TRUE;
    // Leave effects are drawn before the cards and so lie behind them; enter effects come at the
    // end of the frame, in front.
    for (int i = 0; i < CARDS; ++i) {
        const POINT pt = mainpanel::ScreenToScene(m_ptLeave[i].x, m_ptLeave[i].y);
        m_effLeave[i].Process();
        m_effLeave[i].Show(pt.x, pt.y);
    }
    const DWORD dwNow = timeGetTime();
    for (const auto& order : m_nOrder) {
        const size_t nCard = static_cast<size_t>(order[1]);
        if (nCard >= m_deqCard.size()) continue;
        CKvImage& card = m_imgCard[order[0]];
        // The unsigned difference stays right when the clock wraps: arrival 0xFFFFFFF0 and now
        // 0x10 give 32 milliseconds.
        if (dwNow - m_deqCard[nCard].dwArrival > m_dwDelay && card.IsWindowVisible()) {
            card.Show();
            // The texts are drawn again after each card. They belong to the one drawn last, so the
            // final pass leaves them on top.
            for (CKvStatic& data : m_staData) data.Show();
        }
    }
    for (size_t i = 0; i < m_deqCard.size() && i < CARDS;) {
        CardEntry& entry = m_deqCard[i];
        // The lifetime counts from the end of the delay: with a delay of 3 and a lifetime of
        // 120000, a card leaves once it is more than 120003 ms old.
        const bool bOver = dwNow - entry.dwArrival > m_dwDelay + m_dwLifetime;
        if (bOver) entry.dwFlags |= FLAG_LEAVE;
        const platform::data::CTimedNoticeInfo* pType = FindCardType(entry.idType);
        if (!pType) break;
        RECT rc{};
        m_imgCard[i].GetWindowRect(&rc);
        if (entry.dwFlags & FLAG_ENTER) {
            m_effEnter[i].Add(pType->strEnterEffect.c_str());
            m_ptEnter[i] = POINT{rc.left, rc.top};
            entry.dwFlags &= ~static_cast<DWORD>(FLAG_ENTER);
        } else if (entry.dwFlags & FLAG_LEAVE) {
            m_effLeave[i].Add(pType->strLeaveEffect.c_str());
            m_ptLeave[i] = POINT{m_nX, m_nY};
            entry.dwFlags &= ~static_cast<DWORD>(FLAG_LEAVE);
        }
        if (!bOver) {
            ++i;
            continue;
        }
        const UINT_PTR id = NextTimerId();
        // Copied before the erase, which ends the life of the entry the reference points to. The
        // index does not advance, since the next card moves into this place.
        m_mapLeaving[id] = entry;
        SetTimer(id, m_dwInterval);
        m_deqCard.erase(m_deqCard.begin() + static_cast<long>(i));
        Relayout();
    }
    // Pointing at an older card brings it forward until the pointer leaves.
    const size_t nCards = std::min<size_t>(m_deqCard.size(), CARDS);
    // The newest card is left out, being full size already.
    for (size_t i = 0; i + 1 < nCards; ++i) {
        CardEntry& entry = m_deqCard[i];
        if (m_imgCard[i].IsWindowVisible() && m_imgCard[i].IsMouseIntersect()) {
            // The flag lets Enlarge run once when the pointer arrives, not on every frame.
            if (!entry.bEnlarged) {
                entry.bEnlarged = 1;
                Enlarge(static_cast<int>(i));
            }
        } else if (entry.bEnlarged) {
            entry.bEnlarged = 0;
            bool bOther = false;
            for (size_t j = 0; j < nCards; ++j) bOther = bOther || m_deqCard[j].bEnlarged;
            // When the pointer goes from card 1 to card 0, card 0 is enlarged earlier in this
            // loop; laying out again for card 1 would undo that.
            if (!bOther) Relayout();
        }
    }
    for (int i = 0; i < CARDS; ++i) {
        const POINT pt = mainpanel::ScreenToScene(m_ptEnter[i].x, m_ptEnter[i].y);
        m_effEnter[i].Process();
        m_effEnter[i].Show(pt.x, pt.y);
    }
    return TRUE;
}

// --- hand-over -------------------------------------------------------------------------------

UINT_PTR CDlgCardPopup::NextTimerId() {
    // The idle timer's id is never handed to a card.
    if (m_idNextTimer == TIMER_IDLE || m_idNextTimer == 0) m_idNextTimer = FIRST_HANDOVER_TIMER;
    return m_idNextTimer++;
}

// Ends a card's stay: it joins the collected cards, its type id is posted, and timer and entry go.
// An id no longer in the map is ignored, so a card is not handed over twice. The erase comes last
// because the steps before it read the entry.
void CDlgCardPopup::HandOver(UINT_PTR id) {
    auto it = m_mapLeaving.find(id);
    if (it == m_mapLeaving.end()) return;
    GetGameUtilMgr()->AddCard(CardOf(it->second));
    PostCmd(kCmdCardEnded, it->second.idType);
    KillTimer(id);
    m_mapLeaving.erase(it);
}

void CDlgCardPopup::FlushLeaving() {
    while (!m_mapLeaving.empty()) HandOver(m_mapLeaving.begin()->first);
}

void CDlgCardPopup::OnTimer(UINT_PTR id) {
    if (id == TIMER_IDLE) {
        // A card may have arrived since the timer was set; then the dialog stays open and the
        // timer stays set.
        if (m_deqCard.empty()) {
            FlushLeaving();
            KillTimer(TIMER_IDLE);
            ShowWindow(SW_HIDE);
            GetMissionManager()->SetRecordShown(1);
        }
        return;
    }
    HandOver(id);
}

LRESULT CDlgCardPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            m_deqCard.clear();
            m_mapLeaving.clear();
        } else {
            // Hiding does not wait for the timers: cards already leaving are handed over now, so
            // the clearing at the next opening does not lose them.
            FlushLeaving();
            KillTimer(TIMER_IDLE);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

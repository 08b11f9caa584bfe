/*
 * Keeps one notice on screen at a time and moves it through three places: m_current while it
 * shows, m_deqQueue while it waits, m_mapEnded between its end and its hand-over. AddNotice makes
 * the window visible, queues the id and lays out the current notice; Show, run every frame, draws
 * it and ends it by the clock. The end starts a timer, and OnTimer then records the card, posts
 * the command and takes up the next notice. When nothing is left an idle timer hides the window,
 * and WindowProc empties the waiting lists at the next show.
 */
#include "ui/main/DlgTimedNotice.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/GameUtilMgr.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "ui/main/CardTypes.h"
#include "ui/main/DlgMainPanelKit.h"
#include "views/MissionManager.h"

namespace {

constexpr DWORD kCmdNoticeEnded = 687;

int Setting(DWORD idText, int nDefault) { return CardSetting(idText, nDefault); }

// Notices have their records among the card types, so one id serves both the notice and its
// history card.
const platform::data::CTimedNoticeInfo* FindRecord(DWORD idNotice) { return FindCardType(idNotice); }

// What the card history keeps of a notice.
CCardRecord CardOf(const CDlgTimedNotice::NoticeEntry& entry) {
    CCardRecord card;
    card.dwValue[0] = entry.idNotice;
    card.dwValue[1] = entry.dwWord[0];
    card.dwValue[2] = entry.dwWord[1];
    SafeStrCopy(card.szText, sizeof card.szText, entry.szText);
    card.vecText = entry.vecValue;
    return card;
}

}  // namespace

CDlgTimedNotice::CDlgTimedNotice() : CKvDialog(IDD) {}

void CDlgTimedNotice::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgPicture.SetIconStyle(nullptr, 0, -1, nullptr);
}

void CDlgTimedNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PICTURE, m_imgPicture);
    DDX_Control(pDX, IDC_VALUE1, m_staValue[0]);
    DDX_Control(pDX, IDC_VALUE2, m_staValue[1]);
}

BOOL CDlgTimedNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The picture carries no caption of its own.
    m_imgPicture.SetWindowTextA("");
    // Gap, delay and duration are used as unsigned milliseconds, so their settings must not be
    // negative.
    m_dwGap = static_cast<DWORD>(Setting(161550, 3));
    m_dwDelay = static_cast<DWORD>(Setting(161563, 3));
    m_nWidth = Setting(161551, 200);
    m_nHeight = Setting(161552, 300);
    m_dwDuration = static_cast<DWORD>(Setting(161553, 120000));
    m_nX = Setting(161554, 200);
    m_nY = Setting(161555, 200);
    return TRUE;
}

// --- requests ----------------------------------------------------------------------------

void CDlgTimedNotice::AddNoticeValue(DWORD idNotice, int nValue) {
    std::vector<std::string> vecValue;
    // The unsigned copy sends a negative value to the two-part branch: 70000 gives "4464" and "1",
    // while -1 gives "65535" and "-1".
    const DWORD dwValue = static_cast<DWORD>(nValue);
    if (nValue != 0) {
        if ((dwValue >> 16) == 0) {
            vecValue.push_back(std::to_string(nValue));
        } else {
            vecValue.push_back(std::to_string(dwValue & 0xFFFF));
            vecValue.push_back(std::to_string(nValue >> 16));
        }
    }
    AddNotice(idNotice, vecValue);
}

void CDlgTimedNotice::AddNotice(DWORD idNotice, const std::vector<std::string>& vecValue) {
    // Id 0 stands for no notice.
    if (idNotice == 0 || !FindRecord(idNotice)) return;
    // Showing comes before queueing because the show message clears the queue and the ended map;
    // the other way round, a waiting entry would be lost.
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    if (!IsWindowVisible()) return;
    Enqueue(idNotice, vecValue);
    ShowCurrent();
}

void CDlgTimedNotice::Enqueue(DWORD idNotice, const std::vector<std::string>& vecValue) {
    // While nothing is current this also drops id 0. Ended notices are not compared, so an id can
    // be asked for again while its last showing still waits for its hand-over.
    if (idNotice == m_current.idNotice) return;
    for (const NoticeEntry& entry : m_deqQueue)
        if (entry.idNotice == idNotice) return;
    if (m_current.idNotice != 0) {
        NoticeEntry entry;
        entry.idNotice = idNotice;
        // Waiting does not shorten the showing: OnTimer passes on just the id and the values, and
        // MakeCurrent takes a new tick.
        entry.dwStartTick = timeGetTime();
        entry.vecValue = vecValue;
        m_deqQueue.push_back(std::move(entry));
        return;
    }
    MakeCurrent(idNotice, vecValue);
}

void CDlgTimedNotice::MakeCurrent(DWORD idNotice, const std::vector<std::string>& vecValue) {
    // Starting from an empty entry drops the flags and values of the notice before. FLAG_ENTER is
    // what makes Show start the entering effect.
    m_current = NoticeEntry{};
    m_current.idNotice = idNotice;
    m_current.dwStartTick = timeGetTime();
    m_current.dwFlags = FLAG_ENTER;
    m_current.vecValue = vecValue;
}

// --- layout ---------------------------------------------------------------------------------

void CDlgTimedNotice::ShowCurrent() {
    // Everything is hidden first, so LayOut has to show just what this notice uses, and a notice
    // with one value leaves the second control hidden.
    m_imgPicture.ShowWindow(SW_HIDE);
    for (CKvStatic& value : m_staValue) {
        value.ShowWindow(SW_HIDE);
        value.SetWindowTextA("");
    }
    // Nothing to show: the idle timer gets to hide the window after the gap, unless a notice
    // arrives first.
    if (m_deqQueue.empty() && m_current.idNotice == 0) {
        SetTimer(TIMER_IDLE, m_dwGap);
        return;
    }
    LayOut();
}

void CDlgTimedNotice::LayOut() {
    MoveWindow(m_nX, m_nY, m_nWidth, m_nHeight, FALSE);
    m_imgPicture.MoveWindow(0, 0, m_nWidth, m_nHeight, FALSE);
    const platform::data::CTimedNoticeInfo* pRecord = FindRecord(m_current.idNotice);
    if (!pRecord) return;
    m_imgPicture.ShowWindow(SW_SHOW);
    m_imgPicture.SetIcon(pRecord->strPicture.c_str(), 0, 0, 1, 1);
    m_imgPicture.SetRect(0, 0, m_nWidth, m_nHeight);
    // Any count other than one or two leaves the picture without text.
    const size_t nValues = m_current.vecValue.size();
    if (nValues != 1 && nValues != 2) return;
    // The record's offsets count from the picture's corner: a corner at (10, 20) and an offset of
    // (5, 6) put the text at (15, 26). The control keeps its own size.
    const POINT ptCorner = m_imgPicture.GetPos();
    const POINT ptOffset[2] = {{pRecord->nText1X, pRecord->nText1Y}, {pRecord->nText2X, pRecord->nText2Y}};
    for (size_t i = 0; i < nValues; ++i) {
        CKvStatic& value = m_staValue[i];
        RECT rc{0, 0, 0, 0};
        value.GetWindowRect(&rc);
        value.MoveWindow(ptCorner.x + ptOffset[i].x, ptCorner.y + ptOffset[i].y, rc.right - rc.left, rc.bottom - rc.top,
                         FALSE);
        value.SetWindowTextA(m_current.vecValue[i].c_str());
        value.ShowWindow(SW_SHOW);
    }
}

// --- every frame --------------------------------------------------------------------------

void CDlgTimedNotice::ShowEffects(CGameEffectSet& effects) {
    const POINT pt = mainpanel::ScreenToScene(m_nX, m_nY);
    effects.Process();
    effects.Show(pt.x, pt.y);
}

BOOL CDlgTimedNotice::Show() {
    if (!IsWindowVisible()) return FALSE;
    // Comes before the record test below, so that a leaving effect plays on after its notice has
    // stopped being current.
    ShowEffects(m_effLeave);
    const DWORD dwNow = timeGetTime();
    // Unsigned subtraction stays right when the tick count wraps to 0. With a delay of 3 and a
    // duration of 120000 the picture is drawn from 4 ms on, and the notice is over from 120004 ms
    // on.
    const DWORD dwShown = dwNow - m_current.dwStartTick;
    if (m_imgPicture.HasIcon() && dwShown > m_dwDelay) {
        m_imgPicture.Show();
        for (CKvStatic& value : m_staValue) value.Show();
    }
    const bool bOver = dwShown > m_dwDelay + m_dwDuration;
    if (bOver) m_current.dwFlags |= FLAG_LEAVE;
    const platform::data::CTimedNoticeInfo* pRecord = FindRecord(m_current.idNotice);
    if (!pRecord) return TRUE;
    // The bit is cleared as soon as its effect is added; otherwise the effect would be added again
    // on each frame.
    if (m_current.dwFlags & FLAG_ENTER) {
        m_effEnter.Add(pRecord->strEnterEffect.c_str());
        m_current.dwFlags &= ~static_cast<DWORD>(FLAG_ENTER);
    } else if (m_current.dwFlags & FLAG_LEAVE) {
        m_effLeave.Add(pRecord->strLeaveEffect.c_str());
        m_current.dwFlags &= ~static_cast<DWORD>(FLAG_LEAVE);
    }
    if (bOver) {
        // The entry is copied before m_current is reset, since the card and the command need its
        // id and values after the gap. A fresh timer id per notice lets several ended ones wait
        // side by side.
        const UINT_PTR id = m_idNextTimer++;
        m_mapEnded[id] = m_current;
        SetTimer(id, m_dwGap);
        m_current = NoticeEntry{};
        m_imgPicture.ClearIcon();
        for (CKvStatic& value : m_staValue) value.SetWindowTextA("");
        m_imgPicture.ShowWindow(SW_HIDE);
    }
    ShowEffects(m_effEnter);
    return TRUE;
}

// --- hand-over ----------------------------------------------------------------------------

void CDlgTimedNotice::HandOver(UINT_PTR id) {
    // An id that was handed over already does nothing. The entry is erased last because the card
    // and the command read from it.
    auto it = m_mapEnded.find(id);
    if (it == m_mapEnded.end()) return;
    GetGameUtilMgr()->AddCard(CardOf(it->second));
    PostCmd(kCmdNoticeEnded, it->second.idNotice);
    KillTimer(id);
    m_mapEnded.erase(it);
}

void CDlgTimedNotice::FlushEnded() {
    while (!m_mapEnded.empty()) HandOver(m_mapEnded.begin()->first);
}

void CDlgTimedNotice::OnTimer(UINT_PTR id) {
    // A timer without an ended entry counts as the idle check. It hides the window just when
    // nothing is current or waiting, so a notice added during the gap keeps it open.
    if (m_mapEnded.find(id) == m_mapEnded.end()) {
        if (m_deqQueue.empty() && m_current.idNotice == 0) {
            FlushEnded();
            ShowWindow(SW_HIDE);
            GetMissionManager()->SetShowFlag(1);
        }
        return;
    }
    HandOver(id);
    if (!m_deqQueue.empty()) {
        const NoticeEntry next = m_deqQueue.front();
        m_deqQueue.pop_front();
        MakeCurrent(next.idNotice, next.vecValue);
        // The next notice is laid out at once, so that its picture shows.
        ShowCurrent();
    } else {
        SetTimer(TIMER_IDLE, m_dwGap);
    }
}

LRESULT CDlgTimedNotice::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The timer ids can start again at 900 because the map that used them is emptied too. Hiding
    // hands over the ended notices first, so they still reach the card history.
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            m_idNextTimer = FIRST_HANDOVER_TIMER;
            m_deqQueue.clear();
            m_mapEnded.clear();
        } else {
            FlushEnded();
            KillTimer(TIMER_IDLE);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

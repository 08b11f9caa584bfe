// The card popup (dialog 681): up to three newly received cards fanned out,
// the newest large in front and older ones smaller behind it. A card enters
// and leaves with its type's effects, grows while the cursor is over it, and
// after its lifetime goes to the card history (command 687).
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/GameEffectSet.h"

class CDlgCardPopup : public CKvDialog {
public:
    enum { IDD = 681, IDC_CARD1 = 3234, IDC_DATA1 = 3238, IDC_DATA2 = 3239, CARDS = 3, TIMER_IDLE = 101,
           FIRST_HANDOVER_TIMER = 1000 };
    enum { FLAG_ENTER = 1, FLAG_LEAVE = 2 };

    struct CardEntry {
        DWORD idType = 0;
        DWORD dwArrival = 0;
        DWORD dwFlags = 0;
        DWORD bEnlarged = 0;
        char szText[256] = {};
        std::vector<std::string> vecText;
    };

    CDlgCardPopup();

    // A new card of a table-44 type with the strings of its formats; shown at once.
    void AddCard(DWORD idType, const std::vector<std::string>& vecText);
    // Command 1925: lifetime, delay and timer interval; or lifetime and the three steps.
    void SetTimings(DWORD dwLifetime, DWORD dwDelay, DWORD dwInterval);
    void SetSteps(DWORD dwLifetime, int nStep1, int nStep2, int nExtraWidth);
    void Relayout();
    void Enlarge(int nIndex);

    const std::deque<CardEntry>& GetCards() const { return m_deqCard; }
    const std::map<UINT_PTR, CardEntry>& GetLeaving() const { return m_mapLeaving; }

    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgCard[CARDS];
    CKvStatic m_staData[2];

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ShowCardTexts(CKvImage& card, const CardEntry& entry);
    void ClearTexts();
    void HandOver(UINT_PTR id);
    void FlushLeaving();
    UINT_PTR NextTimerId();

    std::deque<CardEntry> m_deqCard;
    std::map<UINT_PTR, CardEntry> m_mapLeaving;
    CGameEffectSet m_effEnter[CARDS];
    CGameEffectSet m_effLeave[CARDS];
    POINT m_ptEnter[CARDS] = {};
    POINT m_ptLeave[CARDS] = {};
    // The drawing order: (window, card index) pairs, drawn first to last.
    int m_nOrder[CARDS][2] = {{0, 0}, {1, 1}, {2, 2}};
    UINT_PTR m_idNextTimer = FIRST_HANDOVER_TIMER;
    int m_nStep1 = 35;
    int m_nStep2 = 35;
    int m_nExtraWidth = 25;
    DWORD m_dwInterval = 3;
    DWORD m_dwDelay = 3;
    int m_nWidth = 200;
    int m_nHeight = 300;
    DWORD m_dwLifetime = 120000;
    int m_nX = 200;
    int m_nY = 200;
};

CDlgCardPopup& GetDlgCardPopup();

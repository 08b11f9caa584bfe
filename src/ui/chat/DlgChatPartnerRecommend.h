// The chat partners the server recommends (dialog 1402): ten rows a page,
// each a portrait, the player's name and a short hint. Pointing at a name
// shows the player's card (dialog 1403) beside it; a click makes the player
// the private target of the chat bar, a double click adds the player as a
// chat friend unless already a friend or contact.
#pragma once

#include <deque>
#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "hero/Hero.h"

// The card of one recommended player: portrait, name, level, battle power
// and the two hints.
class CDlgChatPartnerCard : public CKvDialog {
public:
    enum { IDD = 1403, IDC_HEAD = 1611, IDC_NAME = 1389, IDC_LEVEL = 1390, IDC_POWER = 5233, IDC_HINT_CLICK = 2343,
           IDC_HINT_DOUBLE = 2344 };
    CDlgChatPartnerCard() : CKvDialog(IDD) {}

    // Filled from the record, or hidden without one.
    void SetRecord(const CHero::CRecommendedPartner* pRecord);

    CKvImage m_imgHead;
    CKvStatic m_staName, m_staLevel, m_staPower, m_staHintClick, m_staHintDouble;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

class CDlgChatPartnerRecommend : public CKvDialog {
public:
    enum { IDD = 1402, ROWS = 10, IDC_PREV = 1463, IDC_NEXT = 1115, IDC_PAGE = 1621, IDC_CLOSE = 1180 };
    CDlgChatPartnerRecommend() : CKvDialog(IDD) {}

    // Takes the hero's recommendations over (the hero's list is emptied).
    void LoadList();
    void Refresh();
    void OnPrevPage();
    void OnNextPage();
    void OnClose();

    int GetPage() const { return m_nPage; }
    int GetMaxPage() const { return m_nMaxPage; }
    int GetHoverRow() const { return m_nHover; }
    const std::string& GetClickedName() const { return m_strClickedName; }
    size_t GetRecordAmount() const { return m_records.size(); }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CDlgChatPartnerCard m_card;
    CKvImage m_imgHead[ROWS];
    CKvStatic m_staName[ROWS], m_staText[ROWS];
    CKvButton m_btnPrev, m_btnNext, m_btnClose;
    CKvStatic m_staPage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    // The row whose name lies under the point and is not empty; -1 for none.
    int NameRowAt(POINT pt) const;
    void OnNameClicked(POINT pt);
    void OnNameDoubleClicked(POINT pt);

    std::deque<CHero::CRecommendedPartner> m_records;
    int m_nPage = 0;
    int m_nMaxPage = 0;
    int m_nFirst = 0;
    int m_nHover = -1;
    bool m_bCardDirty = false;
    std::string m_strClickedName;
};

CDlgChatPartnerRecommend& GetDlgChatPartnerRecommend();

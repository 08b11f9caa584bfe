// A bestion shown as a row of a list (dialog 798): head icon, name, level,
// stars, identity, rebirths, intimacy, the ranking crown and the status tags,
// with hover tips and a trade button. Clicks go to the owner window (the
// egg dialogs) as posted commands with the row's index.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CItem;

class CDlgBestionTagStrip : public CKvDialog {
public:
    enum {
        IDD = 798,
        IDC_BACKGROUND = 3259,
        IDC_HEAD = 3258,
        IDC_NAME = 3269,
        IDC_TRADE = 1970,
        IDC_LEVEL = 3263,
        IDC_STARS = 3262,
        IDC_IDENTITY = 3264,
        IDC_REBIRTH_MARK = 3265,
        IDC_REBIRTH = 3267,
        IDC_INTIMACY = 3266,
        IDC_CROWN = 3261,
        IDC_TAG_CONTRACT = 3283,
        IDC_TAG_PERIOD = 3284,
        IDC_TAG_LOCKED = 3285,
        IDC_TAG_SUSPICIOUS = 3286,
        IDC_TAG_TOTEM = 3287,
        IDC_TAG_UNTRADABLE = 3288,
        IDC_COUNSELLOR = 3270,
        IDC_ELIXIR = 3268,
        IDC_AFFINITY = 3260
    };
    CDlgBestionTagStrip() : CKvDialog(IDD) {}

    // Shows the bestion (null empties the row); 1 when one is shown. Only
    // while the row is visible.
    int SetBestion(CItem* pItem);
    void SetIndex(int nIndex) { m_nIndex = nIndex; }
    int GetIndex() const { return m_nIndex; }
    void SetSelected(BOOL bSelected);
    // The hover tips, once a frame (by the owner).
    void ShowTips();
    // The bestion shown, looked up again by its id: null once the hero no
    // longer has it.
    CItem* GetBestion() const;
    // Where the row's bestion is looked up: the creature bag (0), or the
    // hero depot's second list (7) or its own list (8), which hold eggs.
    void SetSource(int nSource) { m_nSource = nSource; }
    // The tip of the rebirth text.
    void FormatRebirthTip(char* pszText, int nSize) const;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void HideAll();
    void PostOwner(DWORD dwCmd, DWORD dwData);
    void OnClickHead();
    void ShowStarTip(int x, int y);

    // The row keeps the id, not a pointer: a refill of the hero's packages
    // frees the items.
    DWORD m_idItem = 0;
    int m_nIndex = 0;
    int m_nSource = 0;

    CKvImage m_imgBackground, m_imgHead, m_imgRebirthMark, m_imgIntimacy, m_imgCrown, m_imgContract, m_imgPeriod,
        m_imgLocked, m_imgSuspicious, m_imgTotem, m_imgUntradable, m_imgCounsellor, m_imgElixir;
    CKvEdit m_edtName;
    CKvStatic m_staLevel, m_staStars, m_staIdentity, m_staRebirth;
    CKvButton m_btnTrade, m_btnAffinity;
};

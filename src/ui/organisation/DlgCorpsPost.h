// The corps post window (dialog 612): the members of the hero's corps, or of
// a visited corps, ten a page with name, level and post, and the post
// actions the hero's rank allows on the chosen member: abdicate, expel,
// appoint, remove from a post (or resign one's own) and extend a term. One
// instance is the member page of the syndicate window, one a main-panel
// window. Each row keeps its member's id; a row is never read back from its
// shown text.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"
#include "ui/organisation/DlgPlayerCard.h"

class CDlgCorpsPost : public CKvDialog {
public:
    enum {
        IDD = 612,
        ROWS = 10,
        IDC_TITLE = 2536,
        IDC_CAPTION_NAME = 2537,
        IDC_CAPTION_LEVEL = 2538,
        IDC_CAPTION_POST = 2539,
        IDC_LIST = 1620,
        IDC_ABDICATE = 1721,
        IDC_EXPEL = 2541,
        IDC_APPOINT = 1723,
        IDC_REMOVE_POST = 2507,
        IDC_EXTEND = 1725,
        IDC_PAGE = 2332,
        IDC_PREV = 2410,
        IDC_NEXT = 2411,
        IDC_CLOSE = 1180,
        IDC_RETURN = 2235
    };
    static const int kMarkerIds[ROWS];
    // The pending request a member query waits for.
    enum { REQUEST_NONE = -1, REQUEST_CARD = 1, REQUEST_CORPS_CARD = 2, REQUEST_EXTEND = 3, REQUEST_REMOVE = 4 };

    CDlgCorpsPost() : CKvDialog(IDD) {}

    // Fills the page of the own corps (0) or of the visited corps (1).
    void FillList(int nKind);
    void ResetList();
    void UpdateButtons();
    // The name, level and post title of a row's member; FALSE for a row
    // without a known member.
    BOOL GetRowFields(int nRow, char* pszName, int* pnLevel, char* pszPost) const;
    // Hands the chosen member to the player card for a pending card request.
    void FillMemberCard();
    // The chosen member's name (empty when none).
    std::string GetSelectedName() const;

    int GetKind() const { return m_nKind; }
    int GetPageStart() const { return m_nPageStart; }
    int GetSelectedRow() const { return m_nSelected; }
    int GetPendingKind() const { return m_nPendingKind; }
    DWORD GetPendingMemberId() const { return m_idPendingMember; }
    void SetPendingRequest(int nKind, DWORD idMember) {
        m_nPendingKind = nKind;
        m_idPendingMember = idMember;
    }
    DWORD GetSecondMemberId() const { return m_idSecondMember; }
    int GetRemovePostMode() const { return m_nRemovePostMode; }
    const std::string& GetMemberName() const { return m_strMemberName; }

    BOOL Show() override;
    void ShowFlyTip() override;

    void OnAbdicate();
    void OnExpel();
    void OnAppoint();
    void OnRemovePost();
    void OnExtend();
    void OnPrev();
    void OnNext();
    void OnReturn();
    void OnClose();

    // 0 all members, 200 the ordinary members, else the members of that rank.
    WORD m_wRankFilter = 0;
    CDlgPlayerCard m_dlgPlayerCard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void HideActionButtons();
    void UpdatePostButtons();
    void UpdateRemovePostButton();
    void UpdateMarkers();
    void SelectRow(int nRow);
    void DrawAltHighlight();
    // The members the pages cover for filters 0 and 200.
    int MemberTotal() const;
    int RankTypeOfKind() const;
    DWORD SelectedMemberId() const;

    int m_nKind = 0;
    int m_nPageStart = 0;
    int m_nSelected = -1;
    int m_nPendingKind = REQUEST_NONE;
    DWORD m_idPendingMember = 0;
    DWORD m_idSecondMember = 0;
    int m_nRemovePostMode = -1;
    std::string m_strMemberName;
    int m_nBlink = 0;
    CKvStatic m_staTitle, m_staCaption[3], m_staPage;
    CKvList m_lstMembers;
    CKvImage m_imgMarker[ROWS];
    CKvButton m_btnAbdicate, m_btnExpel, m_btnAppoint, m_btnRemovePost, m_btnExtend, m_btnPrev, m_btnNext, m_btnClose,
        m_btnReturn;
};

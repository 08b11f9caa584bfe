// The corps leader's appointment window (dialog 499): the six posts the
// leader appoints to, each with its title, holders against the places, a
// note over its description, a detail button that lists the holders and a
// full marker; opened for a member, one post is chosen and confirmed. Beside
// it the small description window of one post (dialog 674).
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgCorpsAppoint : public CKvDialog {
public:
    enum {
        IDD = 499,
        ROWS = 6,
        CONFIDANT_ROW = 5,
        IDC_MEMBER = 2466,
        IDC_OK = 2234,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    // The controls of a row, in the order option, title, holders,
    // description, detail button, full marker (0: none).
    enum { COL_OPTION, COL_TITLE, COL_HOLDERS, COL_DESCRIPTION, COL_DETAIL, COL_FULL, COLS };
    static const int s_aRowCtrl[ROWS][COLS];
    // The post rank of each row.
    static const WORD s_aRowRank[ROWS];
    // The totem lines, emptied on every fill.
    static const int s_aTotemLine[ROWS];

    CDlgCorpsAppoint() : CKvDialog(IDD) {}

    // Fills the window for the stored member (0: view only).
    void Fill();
    // Appoints the member to the chosen post and hides; a special post the
    // hero's level does not reach is refused.
    void DoAppoint();

    BOOL Show() override;
    void ShowFlyTip() override;

    // The member the window was opened for (0: view only).
    DWORD GetChosenMemberId() const { return m_idMember; }
    // The rank the options chose (0: none).
    int GetChosenRank() const { return m_nChosenRank; }
    const char* GetNote(int nRow) const { return nRow >= 0 && nRow < ROWS ? m_szNote[nRow] : ""; }
    const char* GetHint(int nRow) const { return nRow >= 0 && nRow < ROWS ? m_szHint[nRow] : ""; }

    void OnOption(int nRow);
    void OnOk();
    void OnHide() { ShowWindow(SW_HIDE); }

    // Read and written by the main window.
    DWORD m_idMember = 0;
    int m_nChosenRank = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Reset();
    // The confidant post's checks on the member: chat lines for a refusal.
    BOOL CanAppointConfidant() const;

    CKvStatic m_staMember;
    CKvCheck m_chkOption[ROWS];
    CKvStatic m_staTitle[ROWS], m_staHolders[ROWS], m_staDescription[ROWS], m_staTotem[ROWS];
    CKvButton m_btnDetail[ROWS];
    // Rows 1 to 5; row 0 has none.
    CKvImage m_imgFull[ROWS];
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
    char m_szNote[ROWS][256] = {};
    char m_szHint[ROWS][256] = {};
};

class CDlgCorpsAppointChild : public CKvDialog {
public:
    enum { IDD = 674, IDC_TEXT = 2302, IDC_CLOSE = 1180 };
    CDlgCorpsAppointChild() : CKvDialog(IDD) {}
    // Rows 0 to 5: the description text 161387 + row; any other empties it.
    void SetDescription(int nRow);
    const std::string& GetText() const { return m_strText; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    std::string m_strText;
    CKvStatic m_staText;
    CKvButton m_btnClose;
};

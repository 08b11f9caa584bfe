// The counsellor candidates (dialog 659): page by page the hero's creatures
// that the server offers for the post the counsellor window selected, five
// rows a page, each with an appoint button unless the creature already holds
// that very post.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

struct CCounsellorRecord;

class CDlgCandidate : public CKvDialog {
public:
    enum {
        IDD = 659,
        ROWS = 5,
        IDC_CLOSE = 3202,
        IDC_HELP = 3203,
        IDC_PREV = 3229,
        IDC_NEXT = 3230,
        IDC_PAGE = 3231,
    };
    static const int kFrameId[ROWS], kHeadId[ROWS], kAppointId[ROWS], kNameId[ROWS], kGradeId[ROWS], kPostId[ROWS],
        kOwnerId[ROWS], kEffectId[ROWS], kLevelId[ROWS], kSignId[ROWS];

    CDlgCandidate() : CKvDialog(IDD) {}

    // Fills the rows with the counsellor manager's candidates for the post.
    void RefreshList(int nPost);
    // Empties the rows and the page text.
    void ResetRows();
    void SetPage(int nPage) { m_nPage = nPage; }
    void SetQueryFlag(BOOL bQuery) { m_bQuery = bQuery; }
    int GetPage() const { return m_nPage; }
    int GetPost() const { return m_nPost; }
    void SetPost(int nPost) { m_nPost = nPost; }
    DWORD GetSelItem() const { return m_nSelItem; }
    BOOL GetQueryFlag() const { return m_bQuery; }
    // The post the row's creature already holds (0 for none).
    int GetRowPost(int nRow) const { return nRow >= 0 && nRow < ROWS ? m_nRowPost[nRow] : 0; }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnAppoint(int nRow);
    void OnBtnNext();
    void OnBtnPrev();
    void OnBtnClose();
    void ShowCounsellorSign(const CCounsellorRecord& record, int x, int y) const;
    void ShowPostTip(int nPost, int x, int y);
    void ShowCandidateTip(int nIndex, int x, int y);

    CKvImage m_imgListBg[ROWS], m_imgMonsterHead[ROWS];
    CKvButton m_btnAppoint[ROWS];
    CKvStatic m_staMonsterName[ROWS], m_staQuality[ROWS], m_staOfficial[ROWS], m_staPos[ROWS], m_staEffect[ROWS],
        m_staLev[ROWS], m_staExp[ROWS];
    CKvButton m_btnClose, m_btnHelp, m_btnPrev, m_btnNext;
    CKvStatic m_staPage;

    int m_nPage = 1;
    int m_nPost = 0;
    DWORD m_nSelItem = 0;
    BOOL m_bQuery = 1;
    int m_nRowPost[ROWS] = {};
    CSimpleRole m_objPreview;
};

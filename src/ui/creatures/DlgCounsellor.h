// The counsellor window (dialog 656): the hero's nine counsellor posts, each
// with its state from the counsellor manager, its holder's head, name, level
// and stars, its crown, and the buttons that appoint, change or dismiss the
// holder and open the post's skill-book chooser. Appointing selects the post
// and asks the server for its candidates; the main window confirms and sends
// the rest.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"
#include "role/SimpleRole.h"

struct CCounsellorRecord;

class CDlgCounsellor : public CKvDialog {
public:
    enum {
        IDD = 656,
        POSTS = 11,
        SHOWN_POSTS = 9,
        IDC_CLOSE = 3092,
        IDC_HELP = 3109,
        IDC_TIP = 3234,
    };
    // The control ids of post k (k - 1 indexes them).
    static const int kFrameId[POSTS], kHeadId[POSTS], kSetId[POSTS], kChangeId[POSTS], kRemoveId[POSTS],
        kTitleId[POSTS], kCrownId[POSTS], kSecretId[POSTS], kLevelId[POSTS], kNameId[POSTS], kEffectId[POSTS];

    CDlgCounsellor() : CKvDialog(IDD) {}

    // Recomputes every shown post from the counsellor manager.
    void RefreshPosts();
    // The post is no longer selected for appointing.
    void ClearSelection(int nPost);
    // The appointment and dismissal marks over a post's frame.
    void MarkAppointed(int nPost);
    void MarkDismissed(int nPost);

    int GetPostCount() const { return m_nPostCount; }
    int GetSelPost() const { return m_nSelPost; }
    int GetTipPost() const { return m_nTipPost; }
    int GetPostState(int nPost) const { return Valid(nPost) ? m_nPostState[nPost - 1] : 0; }
    BOOL IsSelected(int nPost) const { return Valid(nPost) ? m_bSelected[nPost - 1] : 0; }
    BOOL HasStarMark(int nPost) const { return Valid(nPost) ? m_bStarMark[nPost - 1] : 0; }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    static BOOL Valid(int nPost) { return nPost >= 1 && nPost <= POSTS; }
    void OnBtnSet(int nPost) { SelectPost(nPost, m_pBtnSet); }
    void OnBtnChange(int nPost) { SelectPost(nPost, m_pBtnChange); }
    void OnBtnRemove(int nPost);
    void OnBtnSecret(int nPost);
    void OnImgCrown(int nPost);
    void OnBtnClose();
    // The selection for appointing; the clicked button row carries the cancel skin.
    void SelectPost(int nPost, CKvButton* const (&pButtons)[POSTS]);
    void RestoreSkins(int nPost);
    void ResetPosts();
    void RefreshCounsellorData();
    void ShowPost(int nPost);
    BOOL ShowHoverPanel(int nPost);
    void ShowPostTip(int x, int y);

    CKvImage m_imgFrame[POSTS], m_imgHead[POSTS], m_imgCrown[POSTS], m_imgEffect[POSTS];
    CKvButton m_btnSet[POSTS], m_btnChange[POSTS], m_btnRemove[POSTS], m_btnSecret[POSTS];
    CKvStatic m_staTitle[POSTS], m_staLevel[POSTS], m_staName[POSTS];
    CKvStatic m_staTip;
    CKvButton m_btnClose, m_btnHelp;
    // The template's controls by post, as the member arrays name them.
    CKvImage* m_pImgJsBG[POSTS] = {};
    CKvImage* m_pImgHead[POSTS] = {};
    CKvButton* m_pBtnSet[POSTS] = {};
    CKvButton* m_pBtnChange[POSTS] = {};
    CKvButton* m_pBtnRemove[POSTS] = {};
    CKvStatic* m_pStaJsTitle[POSTS] = {};
    CKvImage* m_pImgCrown[POSTS] = {};
    CKvButton* m_pBtnSecret[POSTS] = {};
    CKvStatic* m_pStaLev_Star[POSTS] = {};
    CKvStatic* m_pStaName[POSTS] = {};
    CKvImage* m_pImgEffect[POSTS] = {};

    int m_nPostCount = SHOWN_POSTS;
    int m_nSelPost = 0;
    int m_nTipPost = 0;
    int m_nPostState[POSTS] = {};
    BYTE m_bSelected[POSTS] = {};
    BYTE m_bStarMark[POSTS] = {};
    CGameEffectSet m_objEffect;
    CSimpleRole m_objPreview;
};

/*
 * Runs a grid of posts that are numbered from 1 and indexed by that number less one.
 * DoDataExchange binds the controls and fills the pointer tables the other methods work through,
 * so it has to run before OnInitDialog resets the posts. Showing the window copies current item
 * data into the manager's records, but the controls are rebuilt from those records only by
 * RefreshPosts, which callers run themselves. Clicks turn into posted commands, and SelectPost
 * keeps at most one post selected. Show then draws the star effects, faces and hover panels over
 * the finished controls.
 */
#include "ui/creatures/DlgCounsellor.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CounsellorPanels.h"

namespace counsellor_window {

constexpr DWORD kCmdSelectPost = 639;
constexpr DWORD kCmdDismiss = 638;
constexpr DWORD kCmdCandidates = 1468;
constexpr DWORD kCmdSecretBook = 1898;
constexpr DWORD kCmdCrown = 643;
constexpr DWORD kCmdClose = 640;
// Sent with kCmdCandidates as a DWORD, so it travels as 0xFFFFFFFD.
constexpr int kCloseCandidates = -3;
// Heroes below this level see the tip line: level 19 does, level 20 does not.
constexpr int kTipLevel = 20;
// The three text tables are indexed by post less one and need an entry for each of the POSTS
// posts. The last two ids break the run, so they cannot be worked out from the first.
constexpr DWORD kTitle[] = {127391, 127392, 127393, 127394, 127395, 127396, 127397, 127398, 127399, 127669, 127679};
constexpr DWORD kFirstDesc[] = {127401, 127402, 127403, 127404, 127405, 127406,
                                127407, 127408, 127409, 127662, 127672};
constexpr DWORD kSecondDesc[] = {127471, 127472, 127473, 127474, 127475, 127476,
                                 127477, 127478, 127479, 127664, 127674};
constexpr const char* kAppointSkin = "counsellor-appoint";
constexpr const char* kChangeSkin = "counsellor-change";
constexpr const char* kCancelSkin = "counsellor-cancel";
constexpr const char* kSelectedMark = "petpanel";
constexpr int kStarTextSize = 64;

// These must match the numbers GetPositionText returns, since ShowPost switches on them and
// m_nPostState keeps them as plain ints.
enum PostState { LOCKED = 0, ANNOUNCED = 1, VACANT = 2, HELD = 3, NOT_IN_USE = 4 };

}  // namespace counsellor_window

namespace cw = counsellor_window;

// The ids do not follow one rule: the frames run from 3093 to 3100 for posts 1 to 8, then jump to
// 3115, 3121 and 3138. Raising POSTS needs a new entry in each of these tables, because a missing
// one would silently become id 0.
const int CDlgCounsellor::kFrameId[POSTS] = {3093, 3094, 3095, 3096, 3097, 3098, 3099, 3100, 3115, 3121, 3138};
const int CDlgCounsellor::kHeadId[POSTS] = {3060, 3061, 3062, 3063, 3064, 3065, 3066, 3067, 3113, 3119, 3136};
const int CDlgCounsellor::kSetId[POSTS] = {3068, 3069, 3070, 3071, 3072, 3073, 3074, 3075, 3111, 3117, 3123};
const int CDlgCounsellor::kChangeId[POSTS] = {3076, 3077, 3078, 3079, 3080, 3081, 3082, 3083, 3110, 3116, 3122};
const int CDlgCounsellor::kRemoveId[POSTS] = {3084, 3085, 3086, 3087, 3088, 3089, 3090, 3091, 3112, 3118, 3135};
const int CDlgCounsellor::kTitleId[POSTS] = {3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108, 3114, 3120, 3137};
const int CDlgCounsellor::kCrownId[POSTS] = {1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200, 1201, 1202, 1203};
const int CDlgCounsellor::kSecretId[POSTS] = {3186, 3187, 3188, 3189, 3190, 3191, 3192, 3193, 3209, 3212, 3215};
const int CDlgCounsellor::kLevelId[POSTS] = {3185, 3194, 3195, 3196, 3197, 3198, 3199, 3200, 3211, 3214, 3217};
const int CDlgCounsellor::kNameId[POSTS] = {3124, 3125, 3126, 3127, 3128, 3129, 3130, 3131, 3132, 3133, 3134};
const int CDlgCounsellor::kEffectId[POSTS] = {3201, 3202, 3203, 3204, 3205, 3206, 3207, 3208, 3210, 3213, 3216};

void CDlgCounsellor::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < POSTS; ++i) {
        DDX_Control(pDX, kFrameId[i], m_imgFrame[i]);
        DDX_Control(pDX, kHeadId[i], m_imgHead[i]);
        DDX_Control(pDX, kSetId[i], m_btnSet[i]);
        DDX_Control(pDX, kChangeId[i], m_btnChange[i]);
        DDX_Control(pDX, kRemoveId[i], m_btnRemove[i]);
        DDX_Control(pDX, kTitleId[i], m_staTitle[i]);
        DDX_Control(pDX, kCrownId[i], m_imgCrown[i]);
        DDX_Control(pDX, kSecretId[i], m_btnSecret[i]);
        DDX_Control(pDX, kLevelId[i], m_staLevel[i]);
        DDX_Control(pDX, kNameId[i], m_staName[i]);
        DDX_Control(pDX, kEffectId[i], m_imgEffect[i]);
        // The pointers refer to members of this same object, so they own nothing and need no
        // release. A copied dialog would still point at the controls of the first.
        m_pImgJsBG[i] = &m_imgFrame[i];
        m_pImgHead[i] = &m_imgHead[i];
        m_pBtnSet[i] = &m_btnSet[i];
        m_pBtnChange[i] = &m_btnChange[i];
        m_pBtnRemove[i] = &m_btnRemove[i];
        m_pStaJsTitle[i] = &m_staTitle[i];
        m_pImgCrown[i] = &m_imgCrown[i];
        m_pBtnSecret[i] = &m_btnSecret[i];
        m_pStaLev_Star[i] = &m_staLevel[i];
        m_pStaName[i] = &m_staName[i];
        m_pImgEffect[i] = &m_imgEffect[i];
    }
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_TIP, m_staTip);
}

void CDlgCounsellor::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCounsellor::OnBtnClose);
}

BOOL CDlgCounsellor::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // All POSTS posts are set up here, although only SHOWN_POSTS are used. The reset below hides
    // the rest, and ShowPost never reaches them while m_nPostCount is 9.
    for (int i = 0; i < POSTS; ++i) {
        // The frame first: it lies under the rest of the post.
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{m_pImgJsBG[i], m_pImgHead[i], m_pBtnSet[i], m_pBtnChange[i],
                                                           m_pBtnRemove[i], m_pStaJsTitle[i], m_pImgCrown[i],
                                                           m_pBtnSecret[i], m_pStaLev_Star[i], m_pStaName[i],
                                                           m_pImgEffect[i]})
            AddCtrl(p, 1);
        m_pImgJsBG[i]->SetIconStyle("counsellor-unappoint", 2, -1, nullptr);
        m_pImgHead[i]->SetIconStyle(nullptr, 9, -1, nullptr);
        m_pImgCrown[i]->SetIconStyle("counsellor-dialogqueen", 2, -1, nullptr);
    }
    AddCtrl(&m_staTip, 1);
    m_staTip.SetFontSize(6, 12);
    AddCtrl(&m_btnClose, 1);
    AddCtrl(&m_btnHelp, 1);
    // Comes last because it works on the controls added above. It leaves the posts blank and
    // hidden until RefreshPosts fills them.
    ResetPosts();
    return TRUE;
}

LRESULT CDlgCounsellor::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // Set before the refresh below, which loops up to this count.
            m_nPostCount = SHOWN_POSTS;
            m_staTip.SetWindowTextA(GameText(127660));
            RefreshCounsellorData();
            m_nTipPost = 0;
            m_staTip.ShowWindow(g_objHero.GetLevel() < cw::kTipLevel ? SW_SHOW : SW_HIDE);
        } else {
            // Hiding the window ends the selection, and the candidate list closes with it because
            // its rows belong to the selected post.
            m_nSelPost = 0;
            std::memset(m_bSelected, 0, sizeof m_bSelected);
            PostCmd(cw::kCmdCandidates, static_cast<DWORD>(cw::kCloseCandidates));
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The post buttons are hit-tested here on the button press instead of going through the message
// map, which would need an entry for each id of each post. The message still goes on to the base
// class afterwards.
BOOL CDlgCounsellor::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        const POINT pt = pMsg->pt;
        // Hidden controls are skipped, so a click on a vacant post cannot trigger its hidden
        // change or remove button.
        auto hit = [pt](CJxBaseWindow* p) { return p->IsWindowVisible() && IsPointInWindow(*p, pt); };
        for (int k = 1; k <= m_nPostCount; ++k) {
            const int i = k - 1;
            if (hit(m_pBtnSet[i])) OnBtnSet(k);
            if (hit(m_pBtnChange[i])) OnBtnChange(k);
            if (hit(m_pBtnRemove[i])) OnBtnRemove(k);
            if (hit(m_pBtnSecret[i])) OnBtnSecret(k);
            if (hit(m_pImgCrown[i])) OnImgCrown(k);
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// These handlers only post the number of the post. The record, the state and the controls stay as
// they are until other code acts on the command.
void CDlgCounsellor::OnBtnRemove(int nPost) { PostCmd(cw::kCmdDismiss, static_cast<DWORD>(nPost)); }
void CDlgCounsellor::OnBtnSecret(int nPost) { PostCmd(cw::kCmdSecretBook, static_cast<DWORD>(nPost)); }
void CDlgCounsellor::OnImgCrown(int nPost) { PostCmd(cw::kCmdCrown, static_cast<DWORD>(nPost)); }
// Does not hide the window itself; it only asks for that with the command.
void CDlgCounsellor::OnBtnClose() { PostCmd(cw::kCmdClose, static_cast<DWORD>(-1)); }

// Resets both buttons because the selection does not record which of them was clicked and got the
// cancel skin. There is no range check, so callers must pass a valid post.
void CDlgCounsellor::RestoreSkins(int nPost) {
    m_pBtnSet[nPost - 1]->SetBackGroundAni(cw::kAppointSkin);
    m_pBtnChange[nPost - 1]->SetBackGroundAni(cw::kChangeSkin);
}

// Works as a toggle. With post 3 selected, a second click on 3 drops the selection and closes the
// candidate list. A click on 5 instead takes the mark, skin and flag from 3 before giving them to
// 5 and requesting its candidates.
void CDlgCounsellor::SelectPost(int nPost, CKvButton* const (&pButtons)[POSTS]) {
    if (nPost < 1 || nPost > m_nPostCount) return;
    // Goes out before either branch: a repeated click sends -1 and then the close command, a new
    // post sends -1 and then its number.
    PostCmd(cw::kCmdSelectPost, static_cast<DWORD>(-1));
    const int i = nPost - 1;
    if (m_bSelected[i]) {
        RestoreSkins(nPost);
        ClearSelection(nPost);
        PostCmd(cw::kCmdCandidates, static_cast<DWORD>(cw::kCloseCandidates));
        return;
    }
    // Undoes the previous post by hand instead of through ClearSelection, as m_nSelPost is
    // overwritten right after.
    if (m_nSelPost > 0 && m_nSelPost != nPost && Valid(m_nSelPost)) {
        m_pImgJsBG[m_nSelPost - 1]->DeleteFgEffect(cw::kSelectedMark);
        RestoreSkins(m_nSelPost);
        m_bSelected[m_nSelPost - 1] = 0;
    }
    m_nSelPost = nPost;
    m_pImgJsBG[i]->AddFgEffect(cw::kSelectedMark);
    pButtons[i]->SetBackGroundAni(cw::kCancelSkin);
    m_bSelected[i] = 1;
    // The selection is stored before the command and the request go out, so code that reacts to
    // either already gets the new post from GetSelPost.
    PostCmd(cw::kCmdSelectPost, static_cast<DWORD>(nPost));
    if (IGameUI* pUI = GetGameUI()) pUI->SendCounsellorAction1(static_cast<DWORD>(nPost), 1);
}

// Removes the flag, the selection and the frame mark but not the cancel skin. SelectPost restores
// the skins itself before calling this; other callers get them back with the next RefreshPosts.
// Numbers outside 1 to POSTS are ignored.
void CDlgCounsellor::ClearSelection(int nPost) {
    if (!Valid(nPost)) return;
    m_bSelected[nPost - 1] = 0;
    m_nSelPost = 0;
    m_pImgJsBG[nPost - 1]->DeleteFgEffect(cw::kSelectedMark);
}

// Adds only the effect; the post's state and record are not touched, and an invalid number is
// ignored.
void CDlgCounsellor::MarkAppointed(int nPost) {
    if (Valid(nPost)) m_pImgJsBG[nPost - 1]->AddFgEffect("cou-appoint");
}

void CDlgCounsellor::MarkDismissed(int nPost) {
    if (Valid(nPost)) m_pImgJsBG[nPost - 1]->AddFgEffect("unappoint");
}

// Hides everything on all POSTS posts, so ShowPost only has to switch on what a state needs. It
// leaves m_nSelPost alone on purpose: RefreshPosts reads it afterwards to bring the selection
// back.
void CDlgCounsellor::ResetPosts() {
    for (int k = 1; k <= POSTS; ++k) {
        const int i = k - 1;
        m_pImgHead[i]->ClearIcon();
        m_pImgJsBG[i]->ClearIcon();
        m_pImgJsBG[i]->SetBackGroundAni(nullptr);
        m_pImgJsBG[i]->DeleteFgEffect(nullptr);
        for (CKvStatic* p : {m_pStaJsTitle[i], m_pStaLev_Star[i], m_pStaName[i]}) p->SetWindowTextA("");
        RestoreSkins(k);
        m_pImgCrown[i]->DeleteFgEffect(nullptr);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
                 m_pImgHead[i], m_pImgJsBG[i], m_pStaJsTitle[i], m_pStaLev_Star[i], m_pStaName[i], m_pBtnSet[i],
                 m_pBtnChange[i], m_pBtnRemove[i], m_pImgCrown[i], m_pImgEffect[i], m_pBtnSecret[i]})
            p->ShowWindow(SW_HIDE);
        m_bSelected[i] = 0;
        m_bStarMark[i] = 0;
        // Zero is also LOCKED, so a post that is not rebuilt counts as locked and shows no tip.
        m_nPostState[i] = 0;
    }
    // Show adds the star effect again when it next meets a marked post.
    m_objEffect.Clear();
}

// Rebuilds from nothing, so a post that went from held to vacant keeps no button or text of its
// former holder. The selection is put back last, because both the reset and ShowPost work on the
// same frames and buttons.
void CDlgCounsellor::RefreshPosts() {
    ResetPosts();
    // The second bound keeps the index inside the arrays whatever m_nPostCount holds.
    for (int k = 1; k <= m_nPostCount && k <= POSTS; ++k) ShowPost(k);
    if (Valid(m_nSelPost)) {
        const int i = m_nSelPost - 1;
        m_pImgJsBG[i]->AddFgEffect(cw::kSelectedMark);
        // The reset cleared the flags: the selected post keeps its cancel skin.
        m_bSelected[i] = 1;
        // At most one of the two is visible, appoint on a vacant post or change on a held one. The
        // skin thus lands on the right button even if the state changed while the post was
        // selected.
        for (CKvButton* p : {m_pBtnSet[i], m_pBtnChange[i]})
            if (p->IsWindowVisible()) p->SetBackGroundAni(cw::kCancelSkin);
    }
}

// Expects a valid post that ResetPosts has just cleared, since it shows and fills controls but
// hides none.
void CDlgCounsellor::ShowPost(int nPost) {
    const int i = nPost - 1;
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{m_pImgHead[i], m_pImgJsBG[i], m_pStaJsTitle[i],
                                                                   m_pStaLev_Star[i], m_pStaName[i]})
        p->ShowWindow(SW_SHOW);
    CCounsellorManager* pManager = GetCounsellorManager();
    std::string strText;
    // Only the state is used here; ShowPostTip fetches the text again for its panel.
    const int nState = pManager->GetPositionText(nPost, &strText);
    m_nPostState[i] = nState;
    switch (nState) {
    case cw::LOCKED: m_pImgJsBG[i]->SetIcon("counsellor-lock", 0, 0, 0, 0); break;
    case cw::ANNOUNCED:
        m_pStaJsTitle[i]->SetWindowTextA(GameText(cw::kTitle[i]));
        m_pBtnSecret[i]->ShowWindow(SW_SHOW);
        m_pImgJsBG[i]->SetBackGroundAni("counsellor-wenhao");
        break;
    case cw::VACANT:
        m_pStaJsTitle[i]->SetWindowTextA(GameText(cw::kTitle[i]));
        m_pBtnSecret[i]->ShowWindow(SW_SHOW);
        m_pImgJsBG[i]->SetIcon("counsellor-unappoint", 0, 0, 0, 0);
        // MarkDismissed adds the same effect, so the test avoids putting a second one on the
        // frame.
        if (!m_pImgJsBG[i]->TestFgEffect("unappoint")) m_pImgJsBG[i]->AddFgEffect("unappoint");
        m_pBtnSet[i]->ShowWindow(SW_SHOW);
        break;
    case cw::HELD: {
        m_pStaJsTitle[i]->SetWindowTextA(GameText(cw::kTitle[i]));
        const CCounsellorRecord* pHolder = pManager->GetCounsellor(nPost);
        // Without a record the post shows its title alone, and its buttons stay hidden from the
        // reset.
        if (!pHolder) break;
        m_pBtnSecret[i]->ShowWindow(SW_SHOW);
        m_pImgJsBG[i]->SetIcon("counsellor-kuang", 0, 0, 0, 0);
        m_pBtnChange[i]->ShowWindow(SW_SHOW);
        m_pBtnRemove[i]->ShowWindow(SW_SHOW);
        // The record's second value is the creature's type, its flag byte
        // the grade flag and its value the star value.
        char szStar[cw::kStarTextSize] = "";
        const int nStar = static_cast<int>(pHolder->nValue);
        // A type id ending in 0 with a clear flag gets the fixed text. Otherwise a star value
        // below 1000 is looked up in the role data, and a larger one shows its whole thousands:
        // 5600 gives 5600 / 1000 = 5 and sets the star mark.
        if (pHolder->nValue2 % 10 == 0 && pHolder->ucFlag == 0) {
            FormatGameText(szStar, sizeof szStar, GameText(140001), {});
        } else if (nStar < 1000) {
            IRoleData* pRole = RoleDataQuery();
            // A missing role data object or entry leaves the star part empty, and the level line
            // is still written.
            const char* pszStar = pRole ? pRole->QueryInfo61(static_cast<DWORD>(nStar)) : nullptr;
            FormatGameText(szStar, sizeof szStar, "%s", {pszStar ? pszStar : ""});
        } else {
            FormatGameText(szStar, sizeof szStar, GameText(127388), {nStar / 1000});
            // Tells Show to draw the star effect behind this post's level text.
            m_bStarMark[i] = 1;
        }
        char szLevel[128] = "";
        FormatGameText(szLevel, sizeof szLevel, GameText(127389), {static_cast<int>(pHolder->ucLevel), szStar});
        m_pStaLev_Star[i]->SetWindowTextA(szLevel);
        m_pStaName[i]->SetWindowTextA(pHolder->strName.c_str());
        // Show takes the place for the holder's face from this control and skips the face while
        // the control is hidden.
        m_pImgEffect[i]->ShowWindow(SW_SHOW);
        m_pImgHead[i]->SetIcon(nullptr, pHolder->idItem, pHolder->nValue2, 1, 0);
        // The crown value travels as the time word: crown + 360000.
        if (pHolder->dwTime > 0) {
            m_pImgCrown[i]->ShowWindow(SW_SHOW);
            IRoleData* pRole = RoleDataQuery();
            // The lookup key is the stored word plus 1000, so crown 5, stored as 360005, is looked
            // up as 361005. The first text of the entry names the effect.
            const platform::data::CTextListInfo* pCrown = pRole ? pRole->QueryInfo57(pHolder->dwTime + 1000, 0) : nullptr;
            if (pCrown && !pCrown->vecText.empty()) m_pImgCrown[i]->AddFgEffect(pCrown->vecText[0].c_str());
        }
        break;
    }
    case cw::NOT_IN_USE: m_pImgJsBG[i]->SetIcon("counsellor-unopen", 0, 0, 0, 0); break;
    default: break;
    }
}

// Writes straight into the manager's records, so whatever reads them later gets the values of the
// hero's own item. A post without a record, or whose item the hero does not have, is left as it
// is.
void CDlgCounsellor::RefreshCounsellorData() {
    CCounsellorManager* pManager = GetCounsellorManager();
    for (int k = 1; k <= m_nPostCount; ++k) {
        CCounsellorRecord* pHolder = pManager->GetCounsellor(k);
        if (!pHolder) continue;
        const CItem* pItem = g_objHero.FindItem(pHolder->idItem, 1);
        if (!pItem) continue;
        pHolder->nValue2 = pItem->GetTypeID();
        const int nGrade = pItem->GetPetInfo() ? pItem->GetPetInfo()->nGrade : 0;
        // Only a type ending in 0 with grade 0 counts as ungraded. It gets flag 0 and value 0,
        // which leads ShowPost to its fixed text. The same type with grade 3 gets flag 1 and a
        // star score.
        const bool bGraded = pItem->GetTypeID() % 10 != 0 || nGrade != 0;
        pHolder->ucFlag = bGraded ? 1 : 0;
        pHolder->nValue = bGraded ? static_cast<DWORD>(bestion::StarScore(*pItem)) : 0;
        pHolder->ucLevel = static_cast<BYTE>(bestion::Level(*pItem));
        pHolder->strName = pItem->GetName();
        const int nCrown = pItem->GetPetInfo() ? pItem->GetPetInfo()->usCrownIndex : 0;
        // The offset is taken off again for the hover text: crown 5 is stored as 360005 and shown
        // as 5.
        if (nCrown != 0) pHolder->dwTime = static_cast<DWORD>(nCrown) + 360000;
    }
}

// Draws in layers: the controls first, then the star effects and faces, and the hover panel last
// so that nothing of this window covers it.
BOOL CDlgCounsellor::Show() {
    if (!IsWindowVisible()) return TRUE;
    CKvDialog::Show();
    CMySize font{};
    CMyBitmap::GetFontSize(font);
    for (int k = 1; k <= m_nPostCount; ++k) {
        const int i = k - 1;
        if (!m_bStarMark[i] || !m_pStaLev_Star[i]->IsWindowVisible()) continue;
        RECT rc;
        m_pStaLev_Star[i]->GetWindowRect(&rc);
        // The text width is taken as characters times font width. Ten characters of width 6 put
        // the effect 61 pixels right of the control's left edge, counting the 1 pixel gap.
        const int nWidth = static_cast<int>(m_pStaLev_Star[i]->GetWindowTextString().size()) * font.iWidth;
        // One effect set serves all posts, so it is added once and then drawn at each marked post.
        if (!m_objEffect.Test("PetStar")) m_objEffect.Add("PetStar");
        m_objEffect.Process();
        m_objEffect.Show(rc.left + nWidth + 1, rc.top);
    }
    CCounsellorManager* pManager = GetCounsellorManager();
    for (int k = 1; k <= m_nPostCount; ++k) {
        const int i = k - 1;
        if (m_nPostState[i] != cw::HELD || !m_pImgEffect[i]->IsWindowVisible()) continue;
        RECT rc;
        m_pImgEffect[i]->GetWindowRect(&rc);
        pManager->ShowCounsellorFace(k, rc.left, rc.top, 0);
    }
    // Stops at the first post under the cursor. Going on would also lose the tip post, because a
    // later post that is not hovered sets m_nTipPost back to 0.
    for (int k = 1; k <= m_nPostCount; ++k)
        if (ShowHoverPanel(k)) break;
    return TRUE;
}

// Tests the crown, then the secret button, then the head, so the first match wins where they
// overlap. Returns TRUE once a panel is drawn.
BOOL CDlgCounsellor::ShowHoverPanel(int nPost) {
    const int i = nPost - 1;
    CCounsellorManager* pManager = GetCounsellorManager();
    RECT rc;
    char szText[256] = "";
    const CCounsellorRecord* pHolder = pManager->GetCounsellor(nPost);
    if (m_pImgCrown[i]->IsWindowVisible() && IsCursorInWindow(m_pImgCrown[i]) && pHolder) {
        m_pImgCrown[i]->GetWindowRect(&rc);
        // The position code divided by ten gives the number for the rank text, so 32 gives 3.
        FormatGameText(szText, sizeof szText, GameText(127426),
                       {pManager->GetRankText(static_cast<int>(pHolder->nPosCode / 10)),
                        static_cast<int>(pHolder->dwTime) - 360000});
        ShowNormalMsgBox(szText, rc.left, rc.top, 16, 0x00FFFFFF, 0);
        return TRUE;
    }
    if (m_pBtnSecret[i]->IsWindowVisible() && IsCursorInWindow(m_pBtnSecret[i])) {
        m_pBtnSecret[i]->GetWindowRect(&rc);
        FormatGameText(szText, sizeof szText, GameText(127509), {pManager->GetRankText(nPost)});
        ShowNormalMsgBox(szText, rc.left, rc.top + 10, 16, 0x00FFFFFF, 0);
        return TRUE;
    }
    // Locked and unused posts give no tip.
    if (IsCursorInWindow(m_pImgHead[i]) && m_pImgHead[i]->IsWindowVisible() && m_nPostState[i] != cw::LOCKED &&
        m_nPostState[i] != cw::NOT_IN_USE) {
        // Must be set before the call, as ShowPostTip takes its post from this member and not from
        // a parameter.
        m_nTipPost = nPost;
        m_pImgHead[i]->GetWindowRect(&rc);
        ShowPostTip((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        return TRUE;
    }
    m_nTipPost = 0;
    return FALSE;
}

// Lays out the state text, the holder if there is one, and the two descriptions from top to
// bottom, with x and y as the top left corner.
void CDlgCounsellor::ShowPostTip(int x, int y) {
    namespace cp = counsellor_panel;
    if (!Valid(m_nTipPost)) return;
    const int i = m_nTipPost - 1;
    CCounsellorManager* pManager = GetCounsellorManager();
    std::string strState;
    pManager->GetPositionText(m_nTipPost, &strState);
    const std::vector<std::string> vecState = cp::Lines(strState);
    const std::vector<std::string> vecFirst = cp::Lines(GameText(cw::kFirstDesc[i]));
    const std::vector<std::string> vecSecond = cp::Lines(GameText(cw::kSecondDesc[i]));
    const CCounsellorRecord* pHolder = pManager->GetCounsellor(m_nTipPost);
    const int nLines = static_cast<int>(vecState.size() + vecFirst.size() + vecSecond.size());
    // The height is needed before any text is drawn, because the panel goes underneath. Seven
    // lines without a holder take 7 * LINE_STEP + 20, and a holder adds HOLDER_HEIGHT.
    RECT rc{x, y, x + cp::PanelWidth(), y + nLines * cp::LINE_STEP + 20 + (pHolder ? cp::HOLDER_HEIGHT : 0)};
    cp::DrawPanel(rc);
    const int nLeft = rc.left + cp::TEXT_INSET;
    int nTop = rc.top + cp::TEXT_INSET;
    // Moves nTop down as it draws, so the order of the calls below is the order on screen.
    auto lines = [&](const std::vector<std::string>& vec, DWORD dwColour) {
        for (const std::string& s : vec) {
            CMyBitmap::ShowString(nLeft, nTop, dwColour, s.c_str());
            nTop += cp::LINE_STEP;
        }
    };
    lines(vecState, cp::TextColour(127465));
    if (pHolder) {
        cp::DrawHolder(*pHolder, m_objPreview, rc.left + 2, nTop + 2, nLeft + 132, nTop + 34, cp::TextColour(127466));
        // Has to be the same amount the panel height allowed for, or the descriptions would run
        // past the lower edge.
        nTop += cp::HOLDER_HEIGHT;
    }
    lines(vecFirst, cp::TextColour(127467));
    lines(vecSecond, cp::TextColour(127468));
}

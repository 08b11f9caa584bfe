/*
 * Fills, resets and submits the form that names, describes and categorises a screenshot before
 * upload. The category list is built once from game texts, while each showing restores the default
 * name, an empty description and the first row. Pressing upload hides the dialog, copies the three
 * inputs into the screenshot manager and then starts the upload, so the manager must have its
 * fields set before the start call.
 */
#include <cstdlib>
#include <string>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "ui/activities/ActivityDialogs.h"
#include "views/GameUtilitySet.h"

namespace shot {

constexpr DWORD kTextCaptions[3] = {230459, 230460, 230461};
constexpr DWORD kTextCategoryCount = 230319, kTextFirstCategory = 230320, kTextFirstCategoryId = 340320;
constexpr DWORD kTextDefaultName = 230317;
constexpr int kMostCategories = 100;
constexpr DWORD kWhite = 0xffffff;

// The count comes from a game text, so it is held to 0 to 100: a text without a number gives 0 and
// an empty list, and 250 gives 100.
int CategoryCount() { return std::min(std::max(std::atoi(GameText(kTextCategoryCount)), 0), kMostCategories); }

}  // namespace shot

// Row n takes its category id from text 340320 + n, parallel to the names at 230320 + n; row 3
// reads text 340323. No selection (a negative row) gives 0.
int CDlgScreenshotUpload::CategoryOfRow(int nRow) {
    return nRow < 0 ? 0 : std::atoi(GameText(shot::kTextFirstCategoryId + static_cast<DWORD>(nRow)));
}

void CDlgScreenshotUpload::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_edtName);
    DDX_Control(pDX, IDC_DESCRIPTION, m_edtDescription);
    DDX_Control(pDX, IDC_CATEGORY, m_lstCategory);
    DDX_Control(pDX, 1389, m_staCaption[0]);
    DDX_Control(pDX, 1432, m_staCaption[1]);
    DDX_Control(pDX, 2524, m_staCaption[2]);
    DDX_Control(pDX, IDC_UPLOAD, m_btnUpload);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgScreenshotUpload::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_UPLOAD, &CDlgScreenshotUpload::OnUpload);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgScreenshotUpload::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtName, &m_edtDescription, &m_lstCategory, &m_btnUpload,
                                                          &m_btnCancel, &m_btnClose})
        AddCtrl(pCtrl, TRUE);
    for (int i = 0; i < 3; ++i) {
        AddCtrl(&m_staCaption[i], FALSE);
        m_staCaption[i].SetWindowTextA(GameText(shot::kTextCaptions[i]));
    }
    m_edtName.SetLimitText(NAME_CHARS);
    m_edtName.SetFontColor(shot::kWhite);
    m_edtDescription.SetFontColor(shot::kWhite);
    m_lstCategory.ResetContent();
    const int nCount = shot::CategoryCount();
    for (int i = 0; i < nCount; ++i) m_lstCategory.AddString(GameText(shot::kTextFirstCategory + static_cast<DWORD>(i)));
    if (nCount > 0) m_lstCategory.SetCurSel(nCount - 1);
    return TRUE;
}

void CDlgScreenshotUpload::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (!bShow) return;
    char szName[256] = "";
    // The default name is a format text filled in with the hero's name.
    FormatGameText(szName, sizeof szName, GameText(shot::kTextDefaultName), {g_objHero.GetName()});
    m_edtName.SetWindowTextA(szName);
    m_edtDescription.SetWindowTextA("");
    m_lstCategory.SetCurSel(0);
}

void CDlgScreenshotUpload::OnUpload() {
    // Hiding first loses no input, because OnShowWindow resets the controls on showing only.
    ShowWindow(SW_HIDE);
    CScreenshotMgr& mgr = GetGameUtilitySet()->GetScreenshotMgr();
    mgr.SetCategory(CategoryOfRow(m_lstCategory.GetCurSel()));
    // Name and description are each cut to their first 255 bytes.
    mgr.SetPhotoName(m_edtName.GetWindowTextString().substr(0, 255));
    mgr.SetDescription(m_edtDescription.GetWindowTextString().substr(0, 255));
    mgr.StartUpload();
}

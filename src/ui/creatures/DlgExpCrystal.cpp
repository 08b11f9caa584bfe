/*
 * Takes one of the hero's items, works out its value and uses it up for the crystal once the
 * player confirms. PlaceItem checks the hero's level and runs Refuses before it stores the item id
 * and value, and OnBtnOk acts only on that stored pair. Each showing starts empty through Clear.
 * When a tutorial is running, hiding the window without confirming reports an event to the
 * beginner tasks.
 */
#include "ui/creatures/DlgExpCrystal.h"

#include <initializer_list>

#include "base/GameTextFormat.h"
#include "gui/KvImage.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/core/Profile.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace exp_crystal {

constexpr int kTaskAction = 32;
constexpr DWORD kCmdDrop = 19, kCmdMessageBox = 1197, kCmdAccountLocked = 3204, kCmdStatusText = 3004;


}  // namespace exp_crystal

namespace xc = exp_crystal;

// Read from the settings file on each call; the default applies when the key is missing.
int CDlgExpCrystal::MinHeroLevel() {
    return static_cast<int>(GetPrivateProfileIntA("ExpCrystal", "MinHeroLevel", DEFAULT_MIN_HERO_LEVEL, "ini/GameSetup.ini"));
}

// Adds up quality, addition level and sockets. Quality 4 with addition level 3 and one socket
// gives 2000 + 3000 + 8000 = 13000. An item with none of these is worth 0, which Refuses turns
// away.
int CDlgExpCrystal::ValueOf(const CItem& item) {
    int nQuality = 0;
    switch (item.GetQuality()) {
    case 2: nQuality = 100; break;
    case 3: nQuality = 400; break;
    case 4: nQuality = 2000; break;
    case 5: nQuality = 18000; break;
    default: break;
    }
    const int nHoles = item.GetSocketCount();
    return nQuality + item.m_ucAdditionLevel * 1000 + (nHoles == 2 ? 20000 : nHoles == 1 ? 8000 : 0);
}

void CDlgExpCrystal::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FRAME, m_imgFrame);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT1, m_staText1);
    DDX_Control(pDX, IDC_VALUE, m_staValue);
    DDX_Control(pDX, IDC_TEXT3, m_staText3);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgExpCrystal::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgFrame.SetIconStyle(nullptr, 20, -1, "SmeltSash");
}

void CDlgExpCrystal::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgExpCrystal::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgExpCrystal::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgFrame, &m_staTitle, &m_staText1, &m_staValue, &m_staText3,
                                                       &m_btnOk, &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(140850));
    m_staText1.SetWindowTextA(GameText(140851));
    m_staText3.SetWindowTextA(GameText(140853));
    return TRUE;
}

void CDlgExpCrystal::Clear() {
    m_nValue = 0;
    m_idItem = 0;
    m_staValue.SetWindowTextA("");
    m_imgFrame.ClearIcon();
}

LRESULT CDlgExpCrystal::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            Clear();
        } else if (m_nTutorial) {
            GetBeginnerTaskManager().OnKindEvent(xc::kTaskAction);
        }
        // Cleared on showing as well as on hiding, so code that starts the tutorial has to set the
        // flag after the window is shown.
        m_nTutorial = 0;
    } else if (message == WM_COMMAND) {
        // Windows dialogs send IDOK for the Enter key; returning here keeps it from the base
        // class, so Enter neither closes the window nor uses the item.
        if (LOWORD(wParam) == IDOK) return 1;
        if (LOWORD(wParam) == IDCANCEL) {
            ShowWindow(SW_HIDE);
            return 1;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgExpCrystal::PreTranslateMessage(MSG* pMsg) {
    // A press on the frame counts as a drop only while an icon is held.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && g_bHoldingIcon && IsCursorInWindow(&m_imgFrame))
        PostCmd(xc::kCmdDrop, 100);
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Tells the player the reason itself, so callers need no message of their own. The checks run in
// order and only the first that fails is reported.
BOOL CDlgExpCrystal::Refuses(const CItem& item) {
    if (item.TestProperty(0x40)) return PostCmd(xc::kCmdMessageBox, 127301), TRUE;
    if (g_objHero.IsAccountLocked()) return PostCmd(xc::kCmdAccountLocked, 0), TRUE;
    if (item.m_dwFlags != 0 && !item.TestStatus(8)) return PostCmd(xc::kCmdStatusText, item.GetID()), TRUE;
    if (item.QueryLock(2) || item.QueryLock(4)) return PostCmd(xc::kCmdMessageBox, 161477), TRUE;
    IGameUI* pUi = GetGameUI();
    if (pUi && pUi->IsBestOfKind(const_cast<CItem*>(&item))) return PostCmd(xc::kCmdMessageBox, 250005), TRUE;
    if (ValueOf(item) <= 0) {
        g_objChatMsgManager.AddMsgById(140857, 2005, 0xFF0000, 0, 0, 0);
        return TRUE;
    }
    return FALSE;
}

void CDlgExpCrystal::PlaceItem(DWORD idItem) {
    CItem* pItem = g_objHero.FindItem(idItem, 1);
    // Comes before the null check, so a hero below the level is turned away even when the item is
    // not found; only the message needs the item's type.
    if (g_objHero.GetLevel() < MinHeroLevel()) {
        const ItemTypeInfo* pType = pItem ? GetItemTypeData()->GetItemType(pItem->GetTypeID()) : nullptr;
        if (pType) {
            char szText[256] = "";
            if (FormatGameText(szText, sizeof szText, GameText(140873), {pType->szName}))
                g_objChatMsgManager.AddMsg(szText, 2005, 0xFF0000, 0, 0, 0);
        }
        GetBeginnerTaskManager().OnKindEvent(xc::kTaskAction);
        return;
    }
    if (!pItem) return;
    if (Refuses(*pItem)) {
        GetBeginnerTaskManager().OnKindEvent(xc::kTaskAction);
        return;
    }
    // Stored only after all checks pass, so a refused item leaves the one placed earlier
    // untouched.
    m_nValue = ValueOf(*pItem);
    char szText[256] = "";
    // The player sees a tenth of the value: 13000 is shown as 1300.
    FormatGameText(szText, sizeof szText, GameText(140852), {m_nValue / 10});
    m_staValue.SetWindowTextA(szText);
    m_idItem = idItem;
    m_imgFrame.SetIcon(nullptr, idItem, pItem->GetTypeID(), 1, 0);
    if (pItem->TestStatus(8)) GetBeginnerTaskManager().OnEvent(1209, 0);
}

void CDlgExpCrystal::OnBtnOk() {
    // With an empty frame OK does nothing and the window stays open.
    if (m_idItem == 0 || m_nValue <= 0) return;
    g_objHero.UseExpCrystal(m_idItem);
    // Must come before hiding, or the hide message would report the tutorial as broken off.
    m_nTutorial = 0;
    ShowWindow(SW_HIDE);
}

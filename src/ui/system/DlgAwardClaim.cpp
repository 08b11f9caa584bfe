/*
 * Takes a dropped item, checks it and previews its creature until OK sends the claim. Each showing
 * starts empty: WindowProc clears the choice, PreTranslateMessage posts a drop command when a held
 * icon is pressed onto the model area, and SetItem accepts or refuses the item. SetItem fills the
 * lines and sets m_bChosen, which Show and OnOk then follow. Turning is split in two: the mouse
 * messages only set m_nTurn, and Show changes the angle with every drawn frame.
 */
#include "ui/system/DlgAwardClaim.h"

#include <cstdio>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/core/Files.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr const char* kMaskFile = "ini/AwardMask.ini";
constexpr DWORD kTextInitTitle = 140011, kTextTitle = 110047, kTextRefused = 110045, kTextMasked = 110046,
                kTextNameLine = 110051, kTextTypeLine = 110052, kTextNothingChosen = 110053,
                kTextHintEmpty = 110070, kTextHintChosen = 110076;
// The hint lines are consecutive game texts, 110070 to 110075 while nothing is chosen and 110076
// to 110079 afterwards, so a changed count also changes which texts are read. The turn step is
// added once per drawn frame.
constexpr int kHintEmptyLines = 6, kHintChosenLines = 4, kTurnStep = 10;
constexpr DWORD kCmdMessageBox = 1197, kCmdDrop = 19;

void AwardLine(const char* pszText) { g_objChatMsgManager.AddMsg(pszText, 2005, 0xFF0000, 0, 0, 0); }

}  // namespace

void CDlgAwardClaim::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MODEL, m_imgModel);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_NAME_LINE, m_staNameLine);
    DDX_Control(pDX, IDC_TYPE_LINE, m_staTypeLine);
    DDX_Control(pDX, IDC_HINT_EMPTY, m_staHintEmpty);
    DDX_Control(pDX, IDC_HINT_CHOSEN, m_staHintChosen);
    DDX_Control(pDX, IDC_TURN_DOWN, m_btnTurnDown);
    DDX_Control(pDX, IDC_TURN_UP, m_btnTurnUp);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgAwardClaim::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgAwardClaim::OnOk);
    // Cancel and close only hide the window; the choice is cleared by the next showing, not here.
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

void CDlgAwardClaim::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgModel.SetIconStyle(nullptr, 2, -1, "PetVrBg");
}

BOOL CDlgAwardClaim::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgModel, TRUE);
    for (CKvStatic* pSta : {&m_staTitle, &m_staName, &m_staNameLine, &m_staTypeLine, &m_staHintEmpty, &m_staHintChosen})
        AddCtrl(pSta, FALSE);
    for (CKvButton* pBtn : {&m_btnTurnDown, &m_btnTurnUp, &m_btnOk, &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(pBtn, TRUE);
    m_staTitle.SetWindowTextA(GameText(kTextInitTitle));
    RECT rcWindow{}, rcModel{};
    GetWindowRect(&rcWindow);
    m_imgModel.GetWindowRect(&rcModel);
    // The model's place is kept relative to the window, so Show can find it again after the window
    // has moved.
    m_ptModel = POINT{rcModel.left - rcWindow.left, rcModel.top - rcWindow.top};
    // The masked types are read once here, so a changed file has no effect until the dialog is
    // initialised again.
    LoadMaskedTypes();
    return TRUE;
}

// One type id a line; a line that does not begin with a number adds nothing.
void CDlgAwardClaim::LoadMaskedTypes() {
    m_setMasked.clear();
    FILE* pFile = platform::OpenConfigFile(kMaskFile, "r");
    if (!pFile) {
        LogMsgText("Can't Open ini/AwardMask.ini");
        return;
    }
    char szLine[1024];
    // A line longer than 1023 characters arrives in pieces, and each piece is parsed as a line of
    // its own.
    while (std::fgets(szLine, sizeof szLine, pFile)) {
        unsigned uType = 0;
        // Leading blanks and anything after the number are ignored, and a type listed twice is
        // held once.
        if (std::sscanf(szLine, "%u", &uType) == 1) m_setMasked.insert(uType);
    }
    std::fclose(pFile);
}

LRESULT CDlgAwardClaim::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Every showing starts without a choice. m_idItem keeps its old value, so it means something
    // only while m_bChosen is set.
    if (message == WM_SHOWWINDOW && wParam) {
        m_nTurn = TURN_NONE;
        m_nAngle = 0;
        m_bChosen = FALSE;
        m_rolePreview.ResetLook();
        m_staTitle.SetWindowTextA(GameText(kTextTitle));
        for (CKvStatic* pSta : {&m_staNameLine, &m_staTypeLine, &m_staHintEmpty, &m_staHintChosen, &m_staName})
            pSta->SetWindowTextA("");
    } else if (message == WM_COMMAND && wParam == IDOK) {
        // IDOK is swallowed before the base class sees it, so it neither claims nor closes; the
        // claim goes through IDC_OK alone.
        return 1;
    } else if (message == WM_COMMAND && wParam == IDCANCEL) {
        ShowWindow(SW_HIDE);
        return 1;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgAwardClaim::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        // A press only records the direction. Show goes on turning the model until the button is
        // released.
        if (IsCursorInWindow(&m_btnTurnDown))
            m_nTurn = TURN_DOWN;
        else if (IsCursorInWindow(&m_btnTurnUp))
            m_nTurn = TURN_UP;
        if (IsCursorInWindow(&m_imgModel) && g_bHoldingIcon) PostCmd(kCmdDrop, DROP_TARGET);
    } else if (pMsg && pMsg->message == WM_LBUTTONUP) {
        // Visibility is not tested here, so a release ends the turning even if the window was
        // hidden in the meantime.
        m_nTurn = TURN_NONE;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgAwardClaim::SetItem(OBJID idItem) {
    // An accepted item stays for this showing; the window has to be shown again before another can
    // be chosen.
    if (m_bChosen) return;
    CPlayer* pCreature = g_objHero.FindPetRoleByItemId(idItem, 0);
    CItem* pItem = g_objHero.FindItem(idItem, true);
    // The type id divided by 100000 is its class and the remainder selects the look: 10700012
    // gives class 107 here and look 12 in Show. Both the hero's creature for the item and the item
    // itself must be found.
    if (!pCreature || !pCreature->IsCreature() || !pItem || pItem->GetTypeID() / 100000 != CREATURE_CLASS) {
        g_objChatMsgManager.AddMsgById(static_cast<int>(kTextRefused), 2005, 0xFF0000);
        return;
    }
    ItemTypeInfo info;
    // The name points into info, so info has to live as long as pszTypeName is used. An unknown
    // type gives an empty name and does not refuse the item.
    const char* pszTypeName = GetItemTypeData()->GetItemType(pItem->GetTypeID(), info) ? info.szName : "";
    char szText[512] = "";
    // A masked type is refused with a chat line that names it. m_bChosen stays FALSE and the icon
    // stays held, so another item can still be dropped.
    if (m_setMasked.count(pItem->GetTypeID())) {
        FormatGameText(szText, sizeof szText, GameText(kTextMasked), {pszTypeName});
        AwardLine(szText);
        return;
    }
    m_staName.SetWindowTextA(pItem->GetName());
    char szLine[256] = "";
    FormatGameText(szLine, sizeof szLine, GameText(kTextNameLine), {pItem->GetName()});
    m_staNameLine.SetWindowTextA(szLine);
    FormatGameText(szLine, sizeof szLine, GameText(kTextTypeLine), {pszTypeName});
    m_staTypeLine.SetWindowTextA(szLine);
    m_idItem = idItem;
    // Only an accepted item clears the held icon; the refusals above return before this.
    g_bHoldingIcon = 0;
    m_bChosen = TRUE;
}

void CDlgAwardClaim::ShowHintLines(CKvStatic& anchor, DWORD idFirst, int nLines) {
    RECT rc{};
    anchor.GetWindowRect(&rc);
    // Lines lie one and a half font sizes apart: a size of 12 gives a step of 18 pixels.
    const int nStep = CMyBitmap::GetFontSize() * 3 / 2;
    for (int i = 0; i < nLines; ++i)
        CMyBitmap::ShowString(rc.left, rc.top + i * nStep, 0xFFFFFF00, GameText(idFirst + static_cast<DWORD>(i)),
                              nullptr, 0, 0, _TEXT_STYLE_OUTLINE, 0xFF000000);
}

BOOL CDlgAwardClaim::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    // Without a choice only the hints are drawn, and the turn buttons do not change the angle.
    if (!m_bChosen) {
        ShowHintLines(m_staHintEmpty, kTextHintEmpty, kHintEmptyLines);
        return TRUE;
    }
    // The item is looked up again in every frame because the hero may no longer have it; then
    // neither the model nor its hints are drawn.
    if (CItem* pItem = g_objHero.FindItem(m_idItem, true)) {
        if (m_nTurn == TURN_DOWN) m_nAngle -= kTurnStep;
        if (m_nTurn == TURN_UP) m_nAngle += kTurnStep;
        // The remainder keeps the sign, so the angle stays between -359 and 359: 350 plus 10
        // becomes 0, and one step down from 0 gives -10.
        m_nAngle %= 360;
        RECT rc{};
        GetWindowRect(&rc);
        m_rolePreview.SetPetLook(DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rc.left + m_ptModel.x,
                                             rc.top + m_ptModel.y, m_nAngle, 0, 0, 1.0f});
        ShowHintLines(m_staHintChosen, kTextHintChosen, kHintChosenLines);
    }
    return TRUE;
}

void CDlgAwardClaim::OnOk() {
    // Without a choice the player gets a message and the window stays open.
    if (!m_bChosen) {
        PostCmd(kCmdMessageBox, kTextNothingChosen);
        return;
    }
    g_objHero.SendAction9827(m_idItem);
    ShowWindow(SW_HIDE);
}

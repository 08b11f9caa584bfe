/*
 * Leads the player through creating a role in two steps, look and then head and names, and submits
 * the result. The pages and the window share one CCreateRoleData: the pages write choices into it,
 * and the window reads it for the preview dummies, the name checks and the request. A new look
 * travels by a posted message from the look page to the window, which then redresses the role
 * dummy. Both pages reload their lists whenever they are shown, so showing a page has to come
 * before using its lists. The request leaves either as a record through the main process or as a
 * direct register message.
 */
#include "ui/system/DlgCreateRole.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "creatures/RandomName.h"
#include "login/CreateRoleData.h"
#include "map/GameMap.h"
#include "messages/MsgBuild.h"
#include "messages/MsgRegister.h"
#include "network/ServerLogin.h"
#include "platform/core/Rand.h"
#include "platform/data/GameDataSet.h"
#include "shell/ClientState.h"
#include "shell/MProcessManager.h"
#include "shell/MyCopyDataMsg.h"
#include "ui/character/PreviewTurn.h"

namespace {

constexpr DWORD kCreateRoleConfirmKind = 100001;
constexpr DWORD kCreateRoleExitText = 10111;
constexpr const char* kRegistTag = "Regist";
constexpr const char* kSelectedMark = "choola";
constexpr int kRowHair = 0;
constexpr int kRowCoat = 1;
constexpr DWORD kMapDataSlot = 12000;
constexpr int kLookCaptionIds[] = {5300, 5301};
constexpr int kNameCaptionIds[] = {5302, 5303, 5304, 5305};

// Background and faction picture of a profession.
struct FactionSkin {
    // Matched against the faction held in the create-role data.
    int nProfession;
    const char* pszBackground;
    const char* pszPicture;
};
constexpr FactionSkin kFactionSkins[] = {
    {20, "Sel_Background4Pic", "Sel_FenglingPic"},
    {30, "Sel_Background2Pic", "Sel_YanmoPic"},
    {40, "Sel_Background3Pic", "Sel_YoumingPic"},
};
constexpr FactionSkin kDefaultFactionSkin = {0, "Sel_Background1Pic", "Sel_ShushangPic"};

// A faction other than 20, 30 or 40 gets the default skin, so callers always receive a valid
// reference.
const FactionSkin& SkinOf(int nProfession) {
    for (const FactionSkin& skin : kFactionSkins)
        if (skin.nProfession == nProfession) return skin;
    return kDefaultFactionSkin;
}

void ShowMessageText(DWORD idText) { PostCmd(CDlgCreateRole::CMD_MESSAGE_BOX, idText); }

// The first failed check of a name: its text id, or 0 when the name passes.
DWORD RefusalOf(const char* pszName) {
    // The order matters: an empty name is caught before IsNameAllowed sees it. The account
    // comparison is exact, so a name differing only in case passes. As 0 means passed, the text
    // ids used here must not be 0.
    if (!pszName[0]) return CDlgCreateRole::TEXT_NAME_EMPTY;
    if (!IsNameAllowed(pszName)) return CDlgCreateRole::TEXT_NAME_REFUSED;
    if (std::strcmp(pszName, GetCreateRoleData()->GetAccountName()) == 0) return CDlgCreateRole::TEXT_NAME_IS_ACCOUNT;
    return 0;
}

}  // namespace

// --- step 1: hair and clothes -----------------------------------------------------------

const int CDlgCreateRoleLook::kImageIds[ROWS][SHOWN] = {{1935, 1936, 1937, 1938, 1939},
                                                         {5213, 5214, 5215, 5216, 5217}};
// Both arrays are indexed by row, hair first and coat second. The ids 5219 and 1616 are left out
// here and get empty handlers in MessageMap.
const int CDlgCreateRoleLook::kLeftIds[ROWS] = {5218, 5220};
const int CDlgCreateRoleLook::kRightIds[ROWS] = {1615, 1617};

void CDlgCreateRoleLook::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int r = 0; r < ROWS; ++r) {
        for (int i = 0; i < SHOWN; ++i) DDX_Control(pDX, kImageIds[r][i], m_img[r][i]);
        DDX_Control(pDX, kLeftIds[r], m_btnLeft[r]);
        DDX_Control(pDX, kRightIds[r], m_btnRight[r]);
    }
    DDX_Control(pDX, IDC_RANDOM, m_btnRandom);
    for (int r = 0; r < ROWS; ++r) DDX_Control(pDX, kLookCaptionIds[r], m_staCaption[r]);
}

void CDlgCreateRoleLook::PreSetParam() {
    CKvDialog::PreSetParam();
    for (auto& row : m_img)
        for (CKvImage& img : row) img.SetIconStyle(nullptr, 0, 0, nullptr);
}

void CDlgCreateRoleLook::MessageMap() {
    CKvDialog::MessageMap();
    for (int r = 0; r < ROWS; ++r) {
        // Row and image are captured by value, because the handlers run long after the loop
        // variables are gone.
        for (int i = 0; i < SHOWN; ++i)
            PushMsgMap(WM_LBUTTONDOWN, static_cast<UINT>(kImageIds[r][i]), [this, r, i] { SelectShown(r, i); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kLeftIds[r]), [this, r] { ScrollRow(r, -1); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kRightIds[r]), [this, r] { ScrollRow(r, 1); });
    }
    PushMsgMap(WM_COMMAND, IDC_RANDOM, [this] { SelectRandom(); });
    // The hair colour row of the template is not offered.
    PushMsgMap(WM_COMMAND, 5219, [] {});
    PushMsgMap(WM_COMMAND, 1616, [] {});
}

BOOL CDlgCreateRoleLook::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (auto& row : m_img)
        for (CKvImage& img : row) AddCtrl(&img, TRUE);
    for (int r = 0; r < ROWS; ++r) {
        AddCtrl(&m_btnLeft[r], TRUE);
        AddCtrl(&m_btnRight[r], TRUE);
    }
    AddCtrl(&m_btnRandom, TRUE);
    for (CKvStatic& sta : m_staCaption) AddCtrl(&sta, FALSE);
    return TRUE;
}

LRESULT CDlgCreateRoleLook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The rows are rebuilt on every showing, so they follow whatever the create-role data offers
    // at that moment.
    if (message == WM_SHOWWINDOW && wParam) Refill();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Reloads both id lists and scrolls them back to the start. nSelected is kept, so coming back from
// the name step still marks the earlier choice; if that lies beyond the first images, no mark is
// seen until the row is scrolled.
void CDlgCreateRoleLook::Refill() {
    const CCreateRoleData* pData = GetCreateRoleData();
    for (int r = 0; r < ROWS; ++r) {
        m_row[r].vecIds.clear();
        if (r == kRowHair)
            pData->GetHairList(m_row[r].vecIds);
        else
            pData->GetCoatList(m_row[r].vecIds);
        m_row[r].nFirst = 0;
        DrawRow(r);
    }
    MarkSelection();
}

// Keeps the first shown index between 0 and size - SHOWN. With 8 ids and 5 images the last valid
// start is 3, so a start of 4 becomes 3; a list shorter than the images always starts at 0.
void CDlgCreateRoleLook::Clamp(int nRow) {
    Row& row = m_row[nRow];
    const int nSize = static_cast<int>(row.vecIds.size());
    if (row.nFirst < 0) row.nFirst = 0;
    if (nSize < SHOWN)
        row.nFirst = 0;
    else if (row.nFirst >= nSize - SHOWN)
        row.nFirst = nSize - SHOWN;
}

// Puts the ids from nFirst onward into the row's images and hides the images left over when the
// list is short. Call Clamp first after changing nFirst, since the arrows are also worked out from
// it.
void CDlgCreateRoleLook::DrawRow(int nRow) {
    const Row& row = m_row[nRow];
    const int nSize = static_cast<int>(row.vecIds.size());
    const int nSex = GetCreateRoleData()->GetSex();
    for (int k = 0; k < SHOWN; ++k) {
        CKvImage& img = m_img[nRow][k];
        const int nIndex = row.nFirst + k;
        if (nIndex < 0 || nIndex >= nSize) {
            img.ShowWindow(SW_HIDE);
            continue;
        }
        const int nId = row.vecIds[static_cast<size_t>(nIndex)];
        char szIcon[64];
        if (nRow == kRowHair)
            std::snprintf(szIcon, sizeof szIcon, "%s%d%d", "Sel_Hair", nSex, nId);
        else
            std::snprintf(szIcon, sizeof szIcon, "%s%d", "suit", nId);
        img.SetIcon(szIcon, static_cast<DWORD>(nId), 0, 0, 0);
        img.ShowWindow(SW_SHOW);
    }
    m_btnLeft[nRow].ShowWindow(row.nFirst > 0 ? SW_SHOW : SW_HIDE);
    // The right arrow shows only while ids remain past the last image: with 8 ids and 5 images it
    // is visible at start 2 and hidden at start 3.
    m_btnRight[nRow].ShowWindow(nSize >= SHOWN && row.nFirst < nSize - SHOWN ? SW_SHOW : SW_HIDE);
}

// Compares list indices and not image positions, so the mark moves with its item: selection 6 with
// start 3 marks image 3. A selection scrolled out of view matches no image, and the effect is
// removed from all of the row.
void CDlgCreateRoleLook::MarkSelection() {
    for (int r = 0; r < ROWS; ++r) {
        for (int k = 0; k < SHOWN; ++k) {
            CKvImage& img = m_img[r][k];
            if (m_row[r].nFirst + k == m_row[r].nSelected)
                AddWindowEffect(&img, kSelectedMark, 0, false);
            else
                DelWindowEffect(&img, nullptr);
        }
    }
}

void CDlgCreateRoleLook::ScrollRow(int nRow, int nStep) {
    if (nRow < 0 || nRow >= ROWS) return;
    m_row[nRow].nFirst += nStep;
    Clamp(nRow);
    DrawRow(nRow);
    MarkSelection();
}

// Stores the id in the create-role data and remembers its list index for marking. nIndex is not
// checked here, so callers must pass one inside the list; SelectShown tests it and SelectRandom
// draws it from the list size.
void CDlgCreateRoleLook::Apply(int nRow, int nIndex) {
    const int nId = m_row[nRow].vecIds[static_cast<size_t>(nIndex)];
    if (nRow == kRowHair)
        GetCreateRoleData()->SetHair(nId);
    else
        GetCreateRoleData()->SetCoat(nId);
    m_row[nRow].nSelected = nIndex;
}

// The message is posted, not sent, so the window takes over the look later from its message
// handling, reading the values out of the create-role data.
void CDlgCreateRoleLook::NotifyParent() {
    if (CJxDialog* pParent = GetParentDlg()) pParent->PostMessageA(WM_MY_MESSAGE, CMD_CREATE_ROLE_LOOK, 0);
}

void CDlgCreateRoleLook::SelectShown(int nRow, int nImage) {
    if (nRow < 0 || nRow >= ROWS || nImage < 0 || nImage >= SHOWN) return;
    const int nIndex = m_row[nRow].nFirst + nImage;
    // An image past the end of a short list has no id behind it, so a click there is ignored.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_row[nRow].vecIds.size())) return;
    Apply(nRow, nIndex);
    MarkSelection();
    NotifyParent();
}

void CDlgCreateRoleLook::SelectRandom() {
    for (int r = 0; r < ROWS; ++r) {
        Row& row = m_row[r];
        const int nSize = static_cast<int>(row.vecIds.size());
        // An empty list is skipped, as the modulo below would divide by zero.
        if (nSize == 0) continue;
        const int nIndex = rand() % nSize;
        Apply(r, nIndex);
        // Scrolls just far enough to bring the pick into view. With 5 images, 8 ids and start 0,
        // pick 7 moves the start to 7 - 4 = 3, making it the last image; a pick before the start
        // becomes the first image.
        if (nIndex >= row.nFirst + SHOWN)
            row.nFirst = nIndex - (SHOWN - 1);
        else if (nIndex < row.nFirst)
            row.nFirst = nIndex;
        Clamp(r);
        DrawRow(r);
    }
    MarkSelection();
    NotifyParent();
}

// --- step 2: head and names -------------------------------------------------------------

void CDlgCreateRoleName::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HEAD, m_imgHead);
    DDX_Control(pDX, IDC_PET_HEAD, m_imgPetHead);
    DDX_Control(pDX, IDC_ROLE_NAME, m_edtRoleName);
    DDX_Control(pDX, IDC_PET_NAME, m_edtPetName);
    DDX_Control(pDX, IDC_PREV_HEAD, m_btnPrevHead);
    DDX_Control(pDX, IDC_NEXT_HEAD, m_btnNextHead);
    DDX_Control(pDX, IDC_RANDOM_NAME, m_btnRandomName);
    DDX_Control(pDX, IDC_PET_PLACE, m_staPetPlace);
    for (size_t i = 0; i < sizeof kNameCaptionIds / sizeof kNameCaptionIds[0]; ++i)
        DDX_Control(pDX, kNameCaptionIds[i], m_staCaption[i]);
}

void CDlgCreateRoleName::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgHead.SetIconStyle(nullptr, 3, 0, nullptr);
    m_imgPetHead.SetIconStyle(nullptr, 9, 0, nullptr);
    m_edtRoleName.PreSetParam(FALSE, 0x00000000, 0xFFFFFFFF);
    m_edtPetName.PreSetParam(FALSE, 0x00000000, 0xFFFFFFFF);
}

// The arrows store the new head at once, while a random pet name only fills the edit box and
// reaches the create-role data through StoreNames.
void CDlgCreateRoleName::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV_HEAD, [this] { StepHead(-1); });
    PushMsgMap(WM_COMMAND, IDC_NEXT_HEAD, [this] { StepHead(1); });
    PushMsgMap(WM_COMMAND, IDC_RANDOM_NAME, [this] { RandomPetName(); });
}

BOOL CDlgCreateRoleName::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgHead, TRUE);
    AddCtrl(&m_imgPetHead, TRUE);
    AddCtrl(&m_edtRoleName, TRUE);
    AddCtrl(&m_edtPetName, TRUE);
    AddCtrl(&m_btnPrevHead, TRUE);
    AddCtrl(&m_btnNextHead, TRUE);
    AddCtrl(&m_btnRandomName, TRUE);
    AddCtrl(&m_staPetPlace, FALSE);
    for (CKvStatic& sta : m_staCaption) AddCtrl(&sta, FALSE);
    // The request carries at most 15 bytes a name.
    m_edtRoleName.SetLimitText(NAME_LIMIT);
    m_edtPetName.SetLimitText(NAME_LIMIT);
    return TRUE;
}

LRESULT CDlgCreateRoleName::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each showing starts afresh: the first head is applied and both names are emptied, so
    // stepping back to the look page and forward again discards what was typed.
    if (message == WM_SHOWWINDOW && wParam) {
        const CCreateRoleData* pData = GetCreateRoleData();
        m_vecHeads.clear();
        pData->GetHeadList(m_vecHeads);
        m_nHeadIndex = 0;
        ApplyHead();
        m_imgPetHead.SetIcon(nullptr, 0, static_cast<DWORD>(pData->GetPet()), 0, 0);
        m_edtRoleName.SetWindowTextA("");
        m_edtPetName.SetWindowTextA("");
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Stores the head and shows it in one go, so data and picture cannot differ. An index outside the
// list, as with an empty list, gives head 0.
void CDlgCreateRoleName::ApplyHead() {
    const int nSize = static_cast<int>(m_vecHeads.size());
    const int nHead = m_nHeadIndex >= 0 && m_nHeadIndex < nSize ? m_vecHeads[static_cast<size_t>(m_nHeadIndex)] : 0;
    CCreateRoleData* pData = GetCreateRoleData();
    pData->SetHead(nHead);
    m_imgHead.SetIcon(nullptr, static_cast<DWORD>(nHead), static_cast<DWORD>(pData->GetSex()), 0, 0);
}

// Wraps at both ends: with 4 heads, a step back from 0 lands on 3 and a step forward from 3 lands
// on 0. With no heads the index may become -1, which ApplyHead turns into head 0.
void CDlgCreateRoleName::StepHead(int nStep) {
    const int nSize = static_cast<int>(m_vecHeads.size());
    m_nHeadIndex += nStep;
    if (m_nHeadIndex < 0) m_nHeadIndex = nSize - 1;
    if (m_nHeadIndex >= nSize) m_nHeadIndex = 0;
    ApplyHead();
}

void CDlgCreateRoleName::RandomPetName() {
    char szName[32] = "";
    GetRandomNameGenerator()->GetName(GetCreateRoleData()->GetPet(), szName, sizeof szName);
    m_edtPetName.SetWindowTextA(szName);
}

// Must run before CreateRole, which takes both names from the create-role data and not from the
// edit boxes.
void CDlgCreateRoleName::StoreNames() {
    // Cut at the request's 15 bytes, never inside a double-byte character,
    // so that a typed name always fits the registration.
    char szName[CMsgRegister::NAME_SIZE];
    SafeStrCopy(szName, sizeof szName, m_edtRoleName.GetText().c_str());
    GetCreateRoleData()->SetRoleName(szName);
    SafeStrCopy(szName, sizeof szName, m_edtPetName.GetText().c_str());
    GetCreateRoleData()->SetPetName(szName);
}

// --- the creation window -----------------------------------------------------------------

CDlgCreateRole::CDlgCreateRole() : CKvDialog(IDD), m_dlgLook(this), m_dlgName(this) {}

void CDlgCreateRole::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ROLE_VIEW, m_staRoleView);
    DDX_Control(pDX, IDC_PET_VIEW, m_staPetView);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_FACTION, m_staFaction);
    DDX_Control(pDX, IDC_LINE, m_staLine);
    DDX_Control(pDX, IDC_ROLE_BACK, m_staRoleBack);
}

void CDlgCreateRole::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgCreateRole::OnBtnPrev);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgCreateRole::OnBtnNext);
}

BOOL CDlgCreateRole::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* pSta : {&m_staRoleBack, &m_staLine, &m_staFaction, &m_staRoleView, &m_staPetView})
        AddCtrl(pSta, FALSE);
    for (CKvButton* pBtn : {&m_btnTurnLeft, &m_btnTurnRight, &m_btnPrev, &m_btnNext}) AddCtrl(pBtn, TRUE);
    // Loaded during initialisation, because Reset and the pages read their values from this data.
    GetCreateRoleData()->Load();
    return TRUE;
}

LRESULT CDlgCreateRole::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // Angle and tick are cleared together, so the figures face their starting direction and no
        // turning time is carried over from an earlier showing.
        m_fAngle = 0.0F;
        m_dwLastTick = 0;
    } else if (message == WM_MY_MESSAGE && wParam == CMD_CREATE_ROLE_LOOK) {
        TakeLook();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Copies only coat and hair, the two values the look page can change; the rest of the role dummy
// stays as Reset set it.
void CDlgCreateRole::TakeLook() {
    const CCreateRoleData* pData = GetCreateRoleData();
    m_objRoleDummy.SetCoat(static_cast<DWORD>(pData->GetCoat()));
    m_objRoleDummy.SetHair(pData->GetHair());
}

void CDlgCreateRole::SetStep(int nStep) {
    // Any value other than 2 counts as step 1, so m_nStep is always 1 or 2. Both pages are hidden
    // before one is shown, so they never appear together.
    m_nStep = nStep == 2 ? 2 : 1;
    m_dlgLook.ShowWindow(SW_HIDE);
    m_dlgName.ShowWindow(SW_HIDE);
    if (m_nStep == 1) {
        m_dlgLook.ShowWindow(SW_SHOW);
        m_btnNext.SetBackGroundAni("Sel_NextBtn");
    } else {
        m_dlgName.ShowWindow(SW_SHOW);
        m_btnNext.SetBackGroundAni("Sel_CreateBtn");
    }
}

// Prepares the window for the faction, sex and pet now held in the create-role data, so these must
// be set before the call.
void CDlgCreateRole::Reset() {
    SetStep(1);
    CCreateRoleData* pData = GetCreateRoleData();
    const FactionSkin& skin = SkinOf(pData->GetFaction());
    m_staLine.SetBackGroundAni("Sel_ChurchPic");
    SetBackGroundAni(skin.pszBackground);
    m_staFaction.SetBackGroundAni(skin.pszPicture);
    m_fAngle = 0.0F;
    m_dwLastTick = 0;
    if (CGameMap* pMap = GetGameMap()) pMap->Reset();
    if (IGameDataSet* pDataSet = GameDataSetQuery()) pDataSet->Slot28(kMapDataSlot);
    m_objRoleDummy.SetAppearance(10000 + pData->GetSex(), 0, 0, static_cast<DWORD>(pData->GetWeapon()), 0);
    // Draws from the lists that the look page fills on its show message, which is why SetStep(1)
    // comes first. Its posted message later puts the chosen coat and hair on the role dummy.
    m_dlgLook.SelectRandom();
    // Only the last five digits of the pet id select the figure: 310007 would load 10007.
    m_objPetDummy.LoadSimpleRole(static_cast<DWORD>(pData->GetPet() % 100000));
    m_nRoleZoom = pData->GetRoleZoom();
    m_nPetZoom = pData->GetPetZoom();
}

// Only raises the question and closes nothing itself; CMD_EXIT_CONFIRMED is handed over as the
// command for the OK answer.
void CDlgCreateRole::ConfirmExit() {
    CMyData data;
    data["PostCmdOkIdCFM"].SetInt(CMD_EXIT_CONFIRMED);
    data["confirmTypeCFM"].SetInt(2);
    data["strTextCFM"].SetString(GameText(kCreateRoleExitText));
    PostCmdData1128(data, kCreateRoleConfirmKind);
}

void CDlgCreateRole::OnBtnPrev() {
    if (m_nStep == 1)
        PostCmd(CMD_BACK_TO_REGIST, 0);
    else
        SetStep(1);
}

void CDlgCreateRole::OnBtnNext() {
    if (m_nStep == 1) {
        SetStep(2);
        return;
    }
    m_dlgName.StoreNames();
    CreateRole();
}

// Checks both names, then submits by one of two routes. A child client passes a record to the main
// process, while any other client sends the register message itself. FALSE means that a name was
// refused or the message could not be built.
BOOL CDlgCreateRole::CreateRole() {
    const CCreateRoleData* pData = GetCreateRoleData();
    char szRoleName[32], szPetName[32];
    SafeStrCopy(szRoleName, sizeof szRoleName, pData->GetRoleName());
    SafeStrCopy(szPetName, sizeof szPetName, pData->GetPetName());
    // The role name is checked before the pet name, and the first refusal ends the attempt, so one
    // message at most is shown and the status stays unchanged.
    for (const char* pszName : {szRoleName, szPetName}) {
        if (const DWORD idText = RefusalOf(pszName)) {
            ShowMessageText(idText);
            return FALSE;
        }
    }
    // Set before either route submits, so the client is already in the register state when an
    // answer arrives.
    g_nStatus = _STATUS_REGISTER;
    CMProcessManager* pMgr = CMProcessManager::Instance();
    if (pMgr->IsChildClient()) {
        BYTE record[RECORD_SIZE];
        BuildCreateRoleRecord(record, pMgr->GetRegisterValue1(), pMgr->GetRegisterValue2());
        CRegisterRecord stored;
        // The finished record is parsed back and kept in the process manager, so the stored copy
        // comes from the very bytes that were built. If parsing fails, the previous copy stays.
        if (CMProcessManager::ReadRegisterRecord(record, sizeof record, stored)) pMgr->SetRegisterRecord(stored);
        pMgr->SendToMain2016(2016, CMyCopyDataMsg::OwnFrame());
        return TRUE;
    }
    CMsgRegister msg;
    if (!msg.Create(kRegistTag, szRoleName, szPetName, kRegistTag, ComposeCreateRoleLook(*pData),
                    static_cast<DWORD>(pData->GetHair()), static_cast<WORD>(pData->GetFaction()), g_idAccount, 1, 1, 0,
                    0, static_cast<BYTE>(pData->GetCoat())))
        return FALSE;
    msg.Send();
    return TRUE;
}

BOOL CDlgCreateRole::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!bShown) return bShown;
    // Each figure stands at the foot of its area.
    RECT rc{};
    m_staRoleView.GetWindowRect(&rc);
    // The middle of the area gives x, so edges 100 and 300 put the figure at 200. Both figures use
    // the same angle and turn together.
    m_objRoleDummy.Show((rc.left + rc.right) / 2, rc.bottom - PREVIEW_FOOT, m_nRoleZoom, PREVIEW_VIEW,
                        static_cast<int>(m_fAngle), TRUE);
    m_staPetView.GetWindowRect(&rc);
    m_objPetDummy.Show((rc.left + rc.right) / 2, rc.bottom - PREVIEW_FOOT, m_nPetZoom, PREVIEW_VIEW,
                       static_cast<int>(m_fAngle), TRUE);
    POINT pt{};
    GetCursorPos(&pt);
    RECT rcLeft{}, rcRight{};
    m_btnTurnLeft.GetWindowRect(&rcLeft);
    m_btnTurnRight.GetWindowRect(&rcRight);
    // The right and bottom edges are excluded, as usual for a RECT, so an empty rectangle never
    // contains the cursor.
    auto inside = [&pt](const RECT& rc) { return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom; };
    // Turning is polled here on each call, since the turn buttons have no entry in the message
    // map. The figures are already drawn by now, so the step shows on the next call.
    m_fAngle += PreviewTurnStep(m_dwLastTick, inside(rcLeft), inside(rcRight));
    return bShown;
}

// Writes a fixed layout: account at 0, role name at 16, pet name at 144, tag at 272, eight DWORDs
// from 288 and the coat byte at 320. The buffer must hold RECORD_SIZE bytes, all cleared first so
// that unused ones are zero. Offsets and field sizes must stay in step with ReadRegisterRecord,
// which parses the same record.
void BuildCreateRoleRecord(BYTE* pRecord, DWORD dwValue1, DWORD dwValue2) {
    const CCreateRoleData* pData = GetCreateRoleData();
    std::memset(pRecord, 0, CDlgCreateRole::RECORD_SIZE);
    char* pText = reinterpret_cast<char*>(pRecord);
    msgbuild::PutBounded(pText, 16, pData->GetAccountName());
    msgbuild::PutBounded(pText + 16, 128, pData->GetRoleName());
    msgbuild::PutBounded(pText + 144, 128, pData->GetPetName());
    msgbuild::PutBounded(pText + 272, 16, kRegistTag);
    const DWORD words[] = {ComposeCreateRoleLook(*pData), static_cast<DWORD>(pData->GetHair()),
                           static_cast<DWORD>(pData->GetFaction()), dwValue1, 1, 1, 1, dwValue2};
    // The eight words fill bytes 288 to 319, so dwValue1 at index 3 lands at 300 and dwValue2 at
    // index 7 lands at 316. A further word would run into the coat byte.
    for (size_t i = 0; i < sizeof words / sizeof words[0]; ++i) msgbuild::PutDword(pText + 288 + 4 * i, words[i]);
    pRecord[320] = static_cast<BYTE>(pData->GetCoat());
}

// The window is built on the first call, and every caller shares that one instance.
CDlgCreateRole& GetDlgCreateRole() {
    static CDlgCreateRole s_dlgCreateRole;
    return s_dlgCreateRole;
}

/*
 * Builds and tears down the main window object and holds the globals through which other code
 * reaches it. The constructor creates the GUI manager and the main panel before it publishes
 * g_pShellDlg; the two Query functions go through that pointer and answer null once it is cleared.
 */
#include "shell/MyShellDlg.h"

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "login/DlgLogin.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/mfc/Resources.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/Dummy.h"
#include "shell/ScreenMode.h"
#include "ui/main/DlgMain.h"

CMyShellDlg* g_pShellDlg = nullptr;
CWnd* g_pShellWnd = nullptr;
char g_szCurrentDir[260] = "";
char g_szControlAni[64] = "ani/Control.Ani";
IGame3DEffect* g_pScreenEffect = nullptr;

namespace {

// Cursor animation names by index; the mouse handlers choose among them.
const char* const kShellCursorNames[CMyShellDlg::CURSOR_NAME_AMOUNT] = {
    "CursorPoint", "Chip100",      "Chip1000",    "Chip10000",      "Marry",        "DelNpc",
    "H_NS",        "CursorPointDown", "LookCursor", "Hand",         "Friend",       "Point",
    "StallCursor", "Npcmouse",     "LookCursor",  "FriendCursor",   "TreadCursor",  "CorpsCursor",
    "TeachersCursor", "TeamCursor", "coach",      "SX_CarryIcon",   "gmassistant",  "RepairCursor"};

}  // namespace

CMyShellDlg::CMyShellDlg(CWnd* pParent) : CDialog(IDD, pParent) {
    m_pGuiMgr = CreateNewGuiMgr();
    m_pGuiAssist = GetGuiHelper();
    m_pDlgMain = std::make_unique<CDlgMain>();
    SetCurrentDlgMain(m_pDlgMain.get());
    g_pShellDlg = this;
    m_hIcon = AfxLoadIcon(128);
    // The table must fill all 24 entries: a shorter one would still compile and hand null pointers
    // to the copy.
    for (int i = 0; i < CURSOR_NAME_AMOUNT; ++i)
        SafeStrCopy(m_szCursorNames[i], CURSOR_NAME_SIZE, kShellCursorNames[i]);
    m_hCursor1 = AfxLoadCursor(144);
    m_hCursor2 = AfxLoadCursor(353);
    // An effect object that already exists is kept; the destructor does not release it.
    if (!g_pScreenEffect) g_pScreenEffect = Game3DEffectCreate();
    // A carried creature is drawn under the pointer as its figure.
    m_pDragFigure = std::make_unique<CDummy>();
    // The callback reads m_pDragFigure at each call, so the figure is created first.
    m_objDragMgr.SetPreviewDrawer([this](int x, int y, int nScale, int nView, int nAngle, int nNoLoop) {
        m_pDragFigure->Process();
        m_pDragFigure->Show(x, y, nScale, nView, nAngle, nNoLoop);
    });
}

CMyShellDlg::~CMyShellDlg() {
    if (GetSafeHwnd()) RealExit();
    // Cleared before the manager is deleted, so QueryGuiMgr cannot return a dangling pointer
    // during the teardown.
    if (g_pShellDlg == this) g_pShellDlg = nullptr;
    delete m_pGuiMgr;
    m_pGuiMgr = nullptr;
    m_pDlgMain.reset();
}

void CMyShellDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1000, m_staticFull);
    BindShellControls(pDX);
}

const char* CMyShellDlg::GetCursorName(int nIndex) const {
    // Index 23 gives "RepairCursor"; -1 or 24 gives an empty string, never null.
    if (nIndex < 0 || nIndex >= CURSOR_NAME_AMOUNT) return "";
    return m_szCursorNames[nIndex];
}

IDiZarMgr* QueryGuiMgr() { return g_pShellDlg ? g_pShellDlg->GetGuiMgr() : nullptr; }

IDiZarHelper* QueryGuiAssist() { return g_pShellDlg ? g_pShellDlg->GetGuiAssist() : nullptr; }

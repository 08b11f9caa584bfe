/*
 * Builds the window's face once at initialisation and hosts a browser on a configured address.
 * OnInitDialog loads two pictures, copies their pixels into one surface and turns that into a
 * pattern brush, which OnPaint uses for its fills. The close button sends the browser to an empty
 * page and hides the window, destroying neither. FreePictures releases the GDI objects before a
 * new face is built, on destroy and from the destructor.
 */
#include "ui/system/DlgEmoneyCardWeb.h"

#include <cstdlib>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "platform/core/Profile.h"
#include "platform/gfx/PictureFile.h"
#include "platform/mfc/Paint.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr const char* kCardBackPicture = "data2\\interface\\Style01\\Log\\LogBG.bmp";
constexpr const char* kCardClosePicture = "data2\\interface\\Style01\\Log\\LogClose.bmp";
constexpr DWORD kTextBrowserTop = 290425;
constexpr const char* kCardSetupFile = "ini/GameSetup.ini";

// Lays a picture's pixels into the face at (x, y), cut to the face.
void CopyInto(platform::gfx::Surface& face, HBITMAP hBitmap, int x, int y) {
    // The shared pointer keeps the pixels alive during the loop; a bitmap without pixels leaves
    // the face as it was.
    const std::shared_ptr<const platform::gfx::Surface> pixels = platform::mfc::ObjectPixels(hBitmap);
    if (!pixels) return;
    for (int row = 0; row < pixels->height; ++row)
        for (int col = 0; col < pixels->width; ++col)
            if (face.Contains(x + col, y + row)) face.pixels[static_cast<size_t>(y + row) * face.width + x + col] = pixels->At(col, row);
}

}  // namespace

CDlgEmoneyCardWeb::~CDlgEmoneyCardWeb() { FreePictures(); }

void CDlgEmoneyCardWeb::DoDataExchange(CDataExchange* pDX) {
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

BOOL CDlgEmoneyCardWeb::OnInitDialog() {
    CMyDialog::OnInitDialog();
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    // The template's place is relative to the main window's corner, (200, 200) without one.
    if (!GetParent()) CMyDialog::MoveWindow(rc.left + 200, rc.top + 200, nWidth, nHeight, FALSE);

    // Releases the handles of an earlier initialisation, if there was one, before the members
    // below are overwritten.
    FreePictures();
    // Starts as opaque black, so parts the background picture does not cover, or the whole face
    // when it fails to load, still have a defined colour.
    platform::gfx::Surface face(nWidth, nHeight, 0xff000000);
    m_hBackBitmap = platform::mfc::LoadPictureBitmap(kCardBackPicture);
    if (m_hBackBitmap)
        CopyInto(face, m_hBackBitmap, 0, 0);
    else
        LogMsgText("Load image failed! Please make sure the \"data2/interface/Style01/Log/LogBG.bmp\" file path is correct!");

    // Read again because the move above may have shifted the window.
    GetWindowRect(&rc);
    m_btnClose.SetSkin(rc.left, rc.top, "PublicBtnClose", "NULL", 0);
    m_hCloseBitmap = platform::mfc::LoadPictureBitmap(kCardClosePicture);
    if (m_hCloseBitmap) {
        const POINT pt = m_btnClose.GetPosition();
        CopyInto(face, m_hCloseBitmap, pt.x, pt.y);
    } else {
        LogMsgText("Load image failed! Please make sure the \"data2/interface/Style01/Log/LogClose.bmp\" file path is correct!");
    }
    if (HBITMAP hFace = platform::mfc::CreateBitmapOfPixels(std::move(face))) {
        // The brush keeps its own copy of the pattern, so the bitmap can go at once; the brush
        // lives until FreePictures.
        m_hFace = CreatePatternBrush(hFace);
        DeleteObject(hFace);
    }

    // The browser's top edge comes from a game text; one without a leading number gives 0.
    const int nTop = std::atoi(GameText(kTextBrowserTop));
    // An existing browser host is kept. A failed creation ends the initialisation before the
    // address is read.
    if (!m_wndBrowser.GetSafeHwnd() && !m_wndBrowser.CreateHost(RECT{0, nTop, nWidth, nHeight}, this, IDC_BROWSER))
        return FALSE;
    char szUrl[512] = "";
    GetPrivateProfileStringA("EmoneyCardWeb", "Url", "", szUrl, sizeof szUrl, kCardSetupFile);
    if (szUrl[0]) m_wndBrowser.Navigate(szUrl);
    return TRUE;
}

void CDlgEmoneyCardWeb::Open() {
    // The framework dialogs take input while enabled (open).
    EnableWindow(TRUE);
    ShowWindow(SW_SHOW);
}

void CDlgEmoneyCardWeb::ClearPage() {
    m_wndBrowser.Navigate("about:blank");
}

void CDlgEmoneyCardWeb::ShowDialog() {
    CMyDialog::ShowDialog();
    if (!IsWindowVisible() || !GetSafeHwnd()) return;
    RECT rc;
    GetWindowRect(&rc);
    m_btnClose.Show(rc.left, rc.top);
}

void CDlgEmoneyCardWeb::OnPaint() {
    PAINTSTRUCT ps;
    if (!::BeginPaint(GetSafeHwnd(), &ps)) return;
    platform::mfc::FillWithBrush(ps.rcPaint, m_hFace);
    ::EndPaint(GetSafeHwnd(), &ps);
}

BOOL CDlgEmoneyCardWeb::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word is the notification code, 0 for a click, and the low word the control id:
    // 0x0000049C is a press of the close button (1180).
    if ((wParam >> 16) == 0 && (wParam & 0xFFFF) == IDC_CLOSE) {
        ClearPage();
        ShowWindow(SW_HIDE);
        return TRUE;
    }
    return CMyDialog::OnCommand(wParam, lParam);
}

void CDlgEmoneyCardWeb::OnDestroy() {
    CMyDialog::OnDestroy();
    FreePictures();
}

void CDlgEmoneyCardWeb::FreePictures() {
    for (HBITMAP* phBitmap : {&m_hBackBitmap, &m_hCloseBitmap}) {
        // Clearing each handle after its deletion lets OnDestroy and the destructor both come here
        // without deleting anything twice.
        if (*phBitmap) DeleteObject(*phBitmap);
        *phBitmap = nullptr;
    }
    if (m_hFace) DeleteObject(m_hFace);
    m_hFace = nullptr;
}

CDlgEmoneyCardWeb& GetDlgEmoneyCardWeb() {
    static CDlgEmoneyCardWeb s_dlgEmoneyCardWeb;
    return s_dlgEmoneyCardWeb;
}

/*
 * Stands in for the window system: input helpers turn screen points or control centres into mouse
 * and key messages and hand them straight to the manager's MsgDispatcher. Results are seen at two
 * ends. What is posted to the main window collects in m_posted once the queue is pumped, and
 * TemplateDialog keeps what its own WindowProc receives. The free functions at the end work on the
 * manager's window stack, whose later entries lie above earlier ones.
 */
#include "tests/support/DialogKit.h"

#include <algorithm>

#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/GuiMessages.h"
#include "platform/gui/JxCtrl.h"
#include "platform/gui/TextLines.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"

namespace testkit {

namespace {

LPARAM At(int x, int y) { return platform::gui::LParamFromPoint(x, y); }

}  // namespace

// The folder is made in the initializer list, so the home folder already points at the fixture
// when the data libraries are reloaded and Init is given its layout file. The main window's
// callback captures this, so the kit must stay at its address and outlive the window.
DialogKit::DialogKit(const std::string& fixture)
    : m_folder(std::make_unique<ClientFolder>(fixture)), m_clock(std::make_unique<VirtualClock>(100000)) {
    platform::ui::Reset();
    platform::data::ReloadDataLibraries();
    platform::gfx::ResetForTest();
    m_mainWnd = platform::ui::CreateWindowHandle([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        m_posted.push_back(WindowMessage{message, wParam, lParam});
        return 0;
    });
    m_mgr.reset(CreateNewGuiMgr());
    m_mgr->Init(nullptr, m_mainWnd, 102, "ini/newGui.ini");
}

DialogKit::~DialogKit() {
    // The manager goes while its main window still exists. The clock and then the folder follow
    // after this body, in reverse order of declaration.
    m_mgr.reset();
    platform::ui::Reset();
}

void DialogKit::ReloadLayout() { m_mgr->Slot3(); }

void DialogKit::Add(CJxBaseWindow& window, bool show, int topMost) {
    m_mgr->AddWindow(&window, 0, topMost);
    if (show) window.ShowWindow(SW_SHOW);
}

LRESULT DialogKit::Move(int x, int y, WPARAM buttons) { return m_mgr->MsgDispatcher(WM_MOUSEMOVE, buttons, At(x, y)); }

LRESULT DialogKit::Press(int x, int y, WPARAM keys) {
    // The pointer is moved there first, as with a real mouse, so the manager sees the position
    // before the button goes down.
    Move(x, y);
    return m_mgr->MsgDispatcher(WM_LBUTTONDOWN, MK_LBUTTON | keys, At(x, y));
}

LRESULT DialogKit::Release(int x, int y) { return m_mgr->MsgDispatcher(WM_LBUTTONUP, 0, At(x, y)); }

LRESULT DialogKit::Click(int x, int y) {
    LRESULT result = Press(x, y);
    Release(x, y);
    return result;
}

LRESULT DialogKit::RightClick(int x, int y) {
    Move(x, y);
    LRESULT result = m_mgr->MsgDispatcher(WM_RBUTTONDOWN, MK_RBUTTON, At(x, y));
    m_mgr->MsgDispatcher(WM_RBUTTONUP, 0, At(x, y));
    return result;
}

// Sends the order Windows uses: down, up, double click, up. The answer is that of the first press,
// not of the double click.
LRESULT DialogKit::DoubleClick(int x, int y) {
    LRESULT result = Click(x, y);
    m_mgr->MsgDispatcher(WM_LBUTTONDBLCLK, MK_LBUTTON, At(x, y));
    Release(x, y);
    return result;
}

LRESULT DialogKit::Wheel(int x, int y, int notches) {
    Move(x, y);
    // The high word carries a signed distance, so one notch down is -120, stored as 0xFF88. The
    // cast to short limits a call to 273 notches either way.
    WPARAM wParam = MAKELONG(0, static_cast<WORD>(static_cast<short>(notches * WHEEL_DELTA)));
    return m_mgr->MsgDispatcher(WM_MOUSEWHEEL, wParam, At(x, y));
}

POINT DialogKit::CentreOf(CJxDialog& dialog, int ctrlId) {
    CJxCtrl* ctrl = dialog.GetCtrl(ctrlId);
    // The callers do not check for this point: for a missing control they still send their
    // messages, at (-1, -1).
    if (!ctrl) return POINT{-1, -1};
    RECT r;
    ctrl->GetWindowRect(&r);
    return POINT{r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
}

LRESULT DialogKit::ClickCtrl(CJxDialog& dialog, int ctrlId) {
    POINT p = CentreOf(dialog, ctrlId);
    return Click(p.x, p.y);
}

LRESULT DialogKit::RightClickCtrl(CJxDialog& dialog, int ctrlId) {
    POINT p = CentreOf(dialog, ctrlId);
    return RightClick(p.x, p.y);
}

LRESULT DialogKit::WheelCtrl(CJxDialog& dialog, int ctrlId, int notches) {
    POINT p = CentreOf(dialog, ctrlId);
    return Wheel(p.x, p.y, notches);
}

LRESULT DialogKit::MoveToCtrl(CJxDialog& dialog, int ctrlId) {
    POINT p = CentreOf(dialog, ctrlId);
    return Move(p.x, p.y);
}

void DialogKit::Type(const std::string& gbk) {
    // The unsigned type matters: a GBK byte such as 0xC4 would otherwise be sign-extended into a
    // huge wParam.
    for (unsigned char c : gbk) m_mgr->MsgDispatcher(WM_CHAR, c, 1);
}

void DialogKit::TypeIme(const std::string& gbk) {
    for (size_t i = 0; i < gbk.size();) {
        if (platform::gui::IsPairAt(gbk, i)) {
            // The lead byte goes into the high half, so the bytes 0xC4 0xE3 arrive as the single
            // code 0xC4E3.
            WPARAM code = (static_cast<unsigned char>(gbk[i]) << 8) | static_cast<unsigned char>(gbk[i + 1]);
            m_mgr->MsgDispatcher(WM_IME_CHAR, code, 1);
            i += 2;
        } else {
            m_mgr->MsgDispatcher(WM_IME_CHAR, static_cast<unsigned char>(gbk[i]), 1);
            ++i;
        }
    }
}

void DialogKit::Key(int vk) {
    m_mgr->MsgDispatcher(WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
    // These two keys also produce a character, and their virtual key codes equal its code (8 and
    // 13). Other keys send no WM_CHAR here; text goes through Type.
    if (vk == VK_BACK || vk == VK_RETURN) m_mgr->MsgDispatcher(WM_CHAR, static_cast<WPARAM>(vk), 1);
    m_mgr->MsgDispatcher(WM_KEYUP, static_cast<WPARAM>(vk), 1);
}

void DialogKit::Backspace(int times) {
    for (int i = 0; i < times; ++i) Key(VK_BACK);
}

void DialogKit::TypeInto(CJxDialog& dialog, int ctrlId, const std::string& gbk) {
    // The click is what moves the focus to the edit, as Type sends its characters without naming a
    // target.
    ClickCtrl(dialog, ctrlId);
    Type(gbk);
}

std::string DialogKit::Text(CJxDialog& dialog, int ctrlId) {
    CJxCtrl* ctrl = dialog.GetCtrl(ctrlId);
    return ctrl ? ctrl->GetWindowTextString() : std::string();
}

// The reference is to the live record, so a later ClearPosted empties it for the caller too;
// Commands returns a copy.
const std::vector<WindowMessage>& DialogKit::Posted() {
    platform::ui::Pump();
    return m_posted;
}

std::vector<WindowMessage> DialogKit::Commands() {
    std::vector<WindowMessage> out;
    for (const WindowMessage& m : Posted()) {
        if (m.message >= 1124 && m.message <= 1129) out.push_back(m);
    }
    return out;
}

void DialogKit::ClearPosted() {
    // Messages still queued are delivered first, or they would turn up after the clearing as if
    // they were new.
    platform::ui::Pump();
    m_posted.clear();
}

void DialogKit::Draw() {
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
    m_mgr->ShowAll();
}

bool DialogKit::SavePng(const std::string& path) {
    Draw();
    return platform::gfx::SavePng(platform::gfx::BackBuffer(), path);
}

TemplateDialog::TemplateDialog(int templateId, CJxBaseWindow* parent) : CJxDialog(templateId, parent) {}

BOOL TemplateDialog::OnInitDialog() {
    CJxDialog::OnInitDialog();
    for (const platform::gui::CtrlTemplate& entry : GetTemplate().vecCtrl) AddCtrl(GetCtrl(entry.nId), TRUE);
    return TRUE;
}

LRESULT TemplateDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded before the base class handles it, so messages sent during that handling stand later
    // in the list.
    received.push_back(WindowMessage{message, wParam, lParam});
    return CJxDialog::WindowProc(message, wParam, lParam);
}

int TemplateDialog::Count(UINT message, WPARAM wParam) const {
    int n = 0;
    for (const WindowMessage& m : received) {
        // A wParam of -1 matches everything, so that value cannot be counted by itself.
        if (m.message == message && (wParam == static_cast<WPARAM>(-1) || m.wParam == wParam)) ++n;
    }
    return n;
}

int TemplateDialog::Commands(int ctrlId, WORD code) const {
    // The id fills the low word and the code the high one: control 1001 with code 1 is looked for
    // as 0x103E9.
    return Count(WM_COMMAND, MAKELONG(static_cast<WORD>(ctrlId), code));
}

int CloseWindowsOver(CJxDialog& dialog, int ctrlId) {
    CJxCtrl* pCtrl = dialog.GetCtrl(ctrlId);
    CDiZarMgr* pMgr = dialog.GetGuiMgr();
    if (!pCtrl || !pMgr) return 0;
    RECT rc{};
    pCtrl->GetWindowRect(&rc);
    const POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    // Climbs from a nested dialog to its outermost parent dialog, because the loop below stops
    // only when it meets this window in the stack.
    CJxBaseWindow* pOwn = &dialog;
    while (pOwn->GetParentWnd() && dynamic_cast<CJxDialog*>(pOwn->GetParentWnd())) pOwn = pOwn->GetParentWnd();
    // The loop runs over a copy, so hiding a window cannot disturb the iteration.
    const std::vector<CJxBaseWindow*> stacked = pMgr->GetWindows();
    int nClosed = 0;
    // Goes from the top of the stack down to the dialog, which is itself left alone. With A, the
    // dialog, B and C stacked in that order, C and then B are tested. The index is compared before
    // it is decremented, so an empty stack ends the loop at once.
    for (size_t i = stacked.size(); i-- > 0 && stacked[i] != pOwn;) {
        CJxBaseWindow* w = stacked[i];
        if (w->IsWindowVisible() && w->IsWindowEnabled() && w->HitTest(pt)) {
            w->ShowWindow(SW_HIDE);
            ++nClosed;
        }
    }
    return nClosed;
}

bool IsStackedAbove(const CJxBaseWindow& upper, const CJxBaseWindow& lower) {
    const CDiZarMgr* pMgr = upper.GetGuiMgr();
    if (!pMgr) return false;
    const std::vector<CJxBaseWindow*> stacked = pMgr->GetWindows();
    const auto upperAt = std::find(stacked.begin(), stacked.end(), &upper);
    const auto lowerAt = std::find(stacked.begin(), stacked.end(), &lower);
    // Both must be found first, since the end iterator of a missing upper window would compare as
    // greater than a real position. A window is not above itself.
    return upperAt != stacked.end() && lowerAt != stacked.end() && upperAt > lowerAt;
}

}  // namespace testkit

#include "tests/support/GalleryKit.h"
#include "tests/support/GalleryWorld.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "ui/character/DlgIntroMoviePrompt.h"
#include "gui/GuiConfig.h"
#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapInfo.h"
#include "platform/ui/Input.h"
#include "network/GameSocket.h"
#include "network/Network.h"
#include "base/PostCmd.h"
#include "role/CommandInfo.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/Packet.h"
#include "gui/KvGrid.h"
#include "platform/gui/JxDialog.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/ClientState.h"
#include "tests/support/MapFiles.h"
#include "tests/support/SampleMap.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "tests/support/GalleryCheck.h"
#include "tests/support/TextTrace.h"

namespace testkit {

namespace {

// Fewer changed pixels than this in the window's rectangle: it drew nothing.
constexpr int kLeastChangedPixels = 16;

// The texts the window drew: those of the frame with it that the frame
// without it lacks, starting inside its place, each with its glyphs' box.
std::vector<GalleryText> WindowTexts(const RECT& rc, std::vector<DrawnText> without, const std::vector<DrawnText>& with) {
    std::vector<GalleryText> texts;
    for (const DrawnText& t : with) {
        auto same = std::find_if(without.begin(), without.end(), [&t](const DrawnText& u) {
            return u.x == t.x && u.y == t.y && u.text == t.text;  // a fading text changes its colour
        });
        if (same != without.end()) {
            without.erase(same);
            continue;
        }
        if (t.x < rc.left || t.y < rc.top || t.x >= rc.right || t.y >= rc.bottom) continue;
        const CMySize size = CMyBitmap::CalcuTextExtent(t.text.c_str(), nullptr, t.nFontSize);
        texts.push_back(GalleryText{RECT{t.x, t.y, t.x + size.iWidth, t.y + size.iHeight}, t.dwColor, t.text});
    }
    return texts;
}

// Rows already shot in this process, by the hash of their window's pixels.
std::map<uint64_t, std::string>& ShotPictures() {
    static std::map<uint64_t, std::string> pictures;
    return pictures;
}

std::vector<GalleryFinding> CheckWindowTexts(const char* pszClass, const RECT& rc, const std::vector<DrawnText>& without,
                                             const std::vector<DrawnText>& with, const platform::gfx::Surface& screen,
                                             const std::vector<RECT>& boxes, uint64_t uPictureHash) {
    std::vector<GalleryFinding> findings = CheckGalleryTexts(pszClass, rc, WindowTexts(rc, without, with), screen, boxes);
    auto shot = ShotPictures().emplace(uPictureHash, pszClass);
    if (!shot.second && shot.first->second != pszClass)
        findings.push_back(GalleryFinding{pszClass, "same picture", "", "as " + shot.first->second});
    return findings;
}

// A finding fails its row unless it is listed here: rows whose window draws,
// as it is meant to, what a check takes for a fault: a hover tip drawn beside
// its window or over the controls under the pointer, or a text placed past its
// control's box by the window's own offsets.
const std::vector<GalleryException>& GalleryExceptions() {
    static const std::vector<GalleryException> exceptions = {
        {"CDlgTeamTroop", "overlap", "", "the hovered call's tip is drawn at the pointer over the call buttons"},
        {"CDlgTeamTroop", "outside", "", "the hovered call's tip reaches past the window; a call is cut to the window's width"},
        {"CDlgMiniMap", "overlap", "", "the hovered zoom button's tip lies over the button beside it"},
        {"CDlgCommandMenu", "outside", "", "a hovered entry's tip is drawn beside the menu"},
        {"CDlgSkillTreeNormal", "outside", "", "the hovered skill's tip is drawn at the skill and reaches past the tree page"},
        {"CDlgCelebChallenge", "outside", "", "the hovered creature's tip stands at the button's centre and reaches past the window"},
        {"CDlgCelebChallenge", "past its box", "", "the hovered creature's tip lies over the controls below the creature buttons"},
        {"CDlgVipShop", "past its box", "", "the hovered ware's tip is drawn right of its icon, over the wares beside it"},
        {"CDlgEquipSmelt", "past its box", "", "the soul mode's hints start 4 pixels left of the empty equipment slot, where the window writes them"},
        {"CDlgInstanceIcon", "outside", "", "the mission goals are drawn beside the 32-pixel icon they belong to"},
        {"CDlgConfirm_100063", "outside", "", "this kind's picture and text start at their own offsets, past the box's edge"},
        {"CDlgDropDownList", "past its box", "", "the list drops over the form's fields, whose boxes are smaller than its own"},
    };
    return exceptions;
}

// Every finding goes to "<folder>/gallery-check.txt", a line each.
void ReportGalleryFindings(const std::string& folder, const std::vector<GalleryFinding>& findings) {
    if (findings.empty()) return;
    std::ofstream report(folder + "/gallery-check.txt", std::ios::app);
    for (const GalleryFinding& f : findings) report << DescribeFinding(f) << "\n";
}

}  // namespace

RECT GalleryWindow::Rect() const {
    RECT rc{0, 0, 0, 0};
    if (m_pWnd) m_pWnd->GetWindowRect(&rc);
    if (m_pMfc && m_pMfc->GetSafeHwnd()) m_pMfc->GetWindowRect(&rc);
    if (m_pPlain && m_pPlain->GetSafeHwnd()) m_pPlain->GetWindowRect(&rc);
    return rc;
}

namespace {

void AddControlBoxes(const CJxDialog& dialog, std::vector<RECT>& boxes) {
    for (const CJxCtrl* pCtrl : dialog.GetCtrls()) {
        if (!pCtrl->IsWindowVisible()) continue;
        RECT rc;
        pCtrl->GetWindowRect(&rc);
        if (rc.right > rc.left && rc.bottom > rc.top) boxes.push_back(rc);
    }
    for (const CJxDialog* pChild : dialog.GetChildDlgs())
        if (pChild->IsWindowVisible()) AddControlBoxes(*pChild, boxes);
}

}  // namespace

std::vector<RECT> GalleryWindow::ControlBoxes() const {
    std::vector<RECT> boxes;
    if (const CJxDialog* pDialog = dynamic_cast<const CJxDialog*>(m_pWnd)) AddControlBoxes(*pDialog, boxes);
    return boxes;
}

bool GalleryWindow::IsShown() const {
    if (m_pWnd) return m_pWnd->IsWindowVisible() != FALSE;
    if (m_pPlain) return m_pPlain->IsWindowVisible() != FALSE;
    return m_pMfc && m_pMfc->IsOpen() && m_pMfc->IsWindowVisible();
}

void GalleryWindow::Show(bool bShow) {
    if (m_show) {
        m_show(bShow);
        return;
    }
    // The window is taken off the screen without being told, so that it keeps
    // what its opening filled in.
    if (m_pWnd) m_pWnd->m_bVisible = bShow ? 1 : 0;
    if (m_pMfc) m_pMfc->EnableWindow(bShow ? TRUE : FALSE);
}

GalleryKit::GalleryKit(const GalleryKitSetup& setup) : m_kit(std::make_unique<ShellKit>(setup.strTexts, false)) {
    // Each row starts with the keys, buttons and cursor of a fresh process.
    platform::ui::ResetInput();
    if (setup.prepare) {
        setup.prepare(m_kit->Folder());
        platform::data::ReloadDataLibraries();
        ClearMapInfoCache();
    }
    m_kit->Create();
    // The game state pumps a live connection every frame.
    EXPECT_TRUE(g_objNetwork.Create(LoopbackPeer::Address(), m_peer.Port(), 5));
    EXPECT_TRUE(m_peer.Accept());
    // Each flush reaches the peer at once: otherwise a small write after an
    // unacknowledged one waits in the client's socket and Sent misses it.
    if (CGameSocket* pSocket = g_objNetwork.GetSocket()) {
        int nOn = 1;
        ::setsockopt(pSocket->GetSocket(), IPPROTO_TCP, TCP_NODELAY, &nOn, sizeof nOn);
    }
    EXPECT_TRUE(GetGameMap()->Create(setup.idMapDoc));
    // The server names the map by its record's number.
    GetGameMap()->SetID(setup.idMapDoc);
    g_objHero.Reset();
    // Statuses and flags an earlier test left (a hold, a bond) go too.
    g_objHero.SetStatus(0, 0, 0, 0);
    for (int nFlag = 1; nFlag <= _MAX_ROLE_FLAG; ++nFlag) g_objHero.DelFlag(nFlag);
    g_objHero.SetID(HERO_ID);
    // The hero a player logs in with: a name, a level, life and mana, whatever
    // row ran before (the character window's rows show the same values).
    g_objHero.SetName("Varn");
    g_objHero.SetLevel(1);
    g_objHero.SetExp(0);
    g_objHero.SetShownExp(0);
    g_objHero.SetMaxLife(400);
    g_objHero.SetLife(260);
    g_objHero.SetMaxMana(180);
    g_objHero.SetMana(120);
    g_objHero.CreateRoleView(1, 1);
    g_objHero.SetLayer(GetGameMap()->GetInteractiveLayer());
    // In the map's interactive layer the hero takes its commands and walks.
    GetGameMap()->AddInteractiveObj(&g_objHero);
    g_objHero.CRole::SetCellPos(setup.nHeroX, setup.nHeroY);
    g_nStatus = _STATUS_NORMAL;
    m_kit->Dlg().StartGame();
    // The hero's data reached the client before the game started: the panels
    // take its values (the experience on the chat bar among them).
    PostCmd(1026, 0);
    // The framework dialogs' layout, read on the way through the logo screen.
    g_objGuiConfig.Reload();
    // The framework windows live from row to row: a control an earlier row
    // left under the pointer no longer counts as hovered, so its tip does not
    // show in this row's picture. The interface sees the pointer pass off the
    // screen.
    m_kit->MoveGui(-100, -100);
    m_kit->RunFrames(3);
}

GalleryKit::~GalleryKit() {
    for (auto it = m_vecRestore.rbegin(); it != m_vecRestore.rend(); ++it) (*it)();
    GetGameMap()->ForgetInteractiveObj(&g_objHero);
    g_objHero.SetLayer(nullptr);
    g_objHero.Reset();
    GetGameMap()->Destroy();
    ClearMapInfoCache();
    g_objNetwork.Destroy();
    m_kit.reset();
    // Without the folder the layout is empty again: a later test that reads
    // no layout of its own sees none of this one's.
    g_objGuiConfig.Reload();
}

// The press and release at a control's centre as the application's loop
// delivers them: the cursor there first, since the GUI manager reads it.
void GalleryKit::ClickAt(CJxDialog& dialog, int nCtrlId, UINT uDown, UINT uUp, WPARAM wButton) {
    CJxCtrl* pCtrl = dialog.GetCtrl(nCtrlId);
    if (!pCtrl) {
        ADD_FAILURE() << "dialog " << dialog.GetID() << " has no control " << nCtrlId;
        return;
    }
    RECT rc;
    pCtrl->GetWindowRect(&rc);
    ClickPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}, uDown, uUp, wButton);
}

void GalleryKit::MoveToCtrl(CJxDialog& dialog, int nCtrlId) {
    CJxCtrl* pCtrl = dialog.GetCtrl(nCtrlId);
    if (!pCtrl) {
        ADD_FAILURE() << "dialog " << dialog.GetID() << " has no control " << nCtrlId;
        return;
    }
    RECT rc;
    pCtrl->GetWindowRect(&rc);
    POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    const LPARAM lParam = MAKELPARAM(pt.x, pt.y);
    ::ClientToScreen(m_kit->Dlg().GetSafeHwnd(), &pt);
    SetCursorPos(pt.x, pt.y);
    m_kit->Dlg().PostMessage(WM_MOUSEMOVE, 0, lParam);
    m_kit->PumpAsApplication();
}

void GalleryKit::ClickPoint(POINT pt, UINT uDown, UINT uUp, WPARAM wButton) {
    const LPARAM lParam = MAKELPARAM(pt.x, pt.y);
    ::ClientToScreen(m_kit->Dlg().GetSafeHwnd(), &pt);
    SetCursorPos(pt.x, pt.y);
    m_kit->Dlg().PostMessage(WM_MOUSEMOVE, uDown ? 0 : wButton, lParam);
    // 0: no press (or no release), for a button held between two calls.
    if (uDown) m_kit->Dlg().PostMessage(uDown, wButton, lParam);
    if (uUp) m_kit->Dlg().PostMessage(uUp, 0, lParam);
    m_kit->PumpAsApplication();
}

void GalleryKit::ClickMfcCtrl(CWnd& dialog, int nCtrlId) {
    CWnd* pCtrl = dialog.GetDlgItem(nCtrlId);
    if (!pCtrl) {
        ADD_FAILURE() << "framework dialog has no control " << nCtrlId;
        return;
    }
    RECT rc;
    pCtrl->GetWindowRect(&rc);
    POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    SetCursorPos(pt.x, pt.y);
    HWND hTarget = ::WindowFromPoint(pt);
    if (!hTarget) return;
    ::ScreenToClient(hTarget, &pt);
    const LPARAM lParam = MAKELPARAM(pt.x, pt.y);
    ::PostMessageA(hTarget, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    ::PostMessageA(hTarget, WM_LBUTTONUP, 0, lParam);
    m_kit->PumpAsApplication();
}

void GalleryKit::ClickCtrlCell(CJxDialog& dialog, int nGridId, int nCell) {
    CKvGrid* pGrid = dynamic_cast<CKvGrid*>(dialog.GetCtrl(nGridId));
    POINT pt{0, 0};
    if (!pGrid || !pGrid->GetCellCenter(nCell, &pt)) {
        ADD_FAILURE() << "dialog " << dialog.GetID() << " has no grid " << nGridId << " with cell " << nCell;
        return;
    }
    ClickPoint(pt, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
}

void GalleryKit::ShiftClickCtrlCell(CJxDialog& dialog, int nGridId, int nCell) {
    CKvGrid* pGrid = dynamic_cast<CKvGrid*>(dialog.GetCtrl(nGridId));
    POINT pt{0, 0};
    if (!pGrid || !pGrid->GetCellCenter(nCell, &pt)) {
        ADD_FAILURE() << "dialog " << dialog.GetID() << " has no grid " << nGridId << " with cell " << nCell;
        return;
    }
    ClickPoint(pt, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON | MK_SHIFT);
}

void GalleryKit::PressCtrl(CJxDialog& dialog, int nCtrlId) { ClickAt(dialog, nCtrlId, WM_LBUTTONDOWN, 0, MK_LBUTTON); }

void GalleryKit::ReleaseCtrl(CJxDialog& dialog, int nCtrlId) { ClickAt(dialog, nCtrlId, 0, WM_LBUTTONUP, 0); }

void GalleryKit::ClickCtrl(CJxDialog& dialog, int nCtrlId) {
    ClickAt(dialog, nCtrlId, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
}

void GalleryKit::RightClickCtrl(CJxDialog& dialog, int nCtrlId) {
    ClickAt(dialog, nCtrlId, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
}

void GalleryKit::TypeInto(CJxDialog& dialog, int nCtrlId, const std::string& gbk) {
    ClickCtrl(dialog, nCtrlId);
    for (unsigned char c : gbk) m_kit->Dlg().PostMessage(WM_CHAR, c, 0);
    m_kit->PumpAsApplication();
}

void GalleryKit::Command(DWORD dwCmd, DWORD dwData) {
    PostCmd(dwCmd, dwData);
    m_kit->Pump();
}

void GalleryKit::Receive(const std::string& packet) {
    EXPECT_TRUE(m_peer.Send(packet));
    // The connection is read once a frame: the frame waits until the bytes
    // have arrived (a guard against a broken test, not a timing).
    if (CGameSocket* pSocket = g_objNetwork.GetSocket()) {
        pollfd p{static_cast<int>(pSocket->GetSocket()), POLLIN, 0};
        ::poll(&p, 1, 10000);
    }
    m_kit->RunFrame();
    // What the packet posted.
    m_kit->Pump();
}

std::vector<std::string> GalleryKit::Sent(uint16_t usType) {
    m_kit->Pump();
    m_kit->RunFrame();
    m_stream += m_peer.ReceiveAvailable();
    std::vector<std::string> out;
    size_t nUsed = 0;
    for (const std::string& packet : SplitPackets(m_stream)) {
        if (packet.size() < 4) break;
        const size_t nSize = static_cast<uint8_t>(packet[0]) | static_cast<uint8_t>(packet[1]) << 8;
        if (nSize != packet.size()) break;
        nUsed += nSize;
        if (usType == 0 || PacketReader(packet).Type() == usType) out.push_back(packet);
    }
    m_stream.erase(0, nUsed);
    return out;
}

CPlayer* GalleryKit::AddPlayer(OBJID id, const char* pszName, int nCellX, int nCellY) {
    CPlayer* pPlayer = new CPlayer;
    pPlayer->SetID(id);
    pPlayer->SetName(pszName);
    GetGameMap()->GetPlayerSet()->AddPlayer(pPlayer, nCellX, nCellY);
    pPlayer->CRole::SetCellPos(nCellX, nCellY);
    return pPlayer;
}

bool GalleryKit::GotCommand(DWORD dwCmd, DWORD dwData) const {
    for (const WindowMessage& m : m_kit->Dlg().received)
        if (m.message == WM_MY_MESSAGE && m.wParam == dwCmd &&
            (dwData == static_cast<DWORD>(-1) || static_cast<DWORD>(m.lParam) == dwData))
            return true;
    return false;
}

void GalleryKit::ClearCommands() { m_kit->Dlg().received.clear(); }

::testing::AssertionResult GalleryKit::Shoot(const char* pszClass, GalleryWindow window, const std::string& folder) {
    if (!window.IsShown()) return ::testing::AssertionFailure() << pszClass << " is not shown";
    const RECT rc = window.Rect();
    if (rc.right <= rc.left || rc.bottom <= rc.top) return ::testing::AssertionFailure() << pszClass << " has no place";
    window.Show(false);
    std::vector<DrawnText> textsWithout;
    {
        TextTrace trace;
        m_kit->RunFrame();
        textsWithout = trace.Texts();
    }
    const platform::gfx::Surface& screen = m_kit->Screen();
    std::vector<uint32_t> without;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) without.push_back(screen.Contains(x, y) ? screen.Row(y)[x] : 0);
    window.Show(true);
    if (m_answerOnShow) m_answerOnShow();
    std::vector<DrawnText> textsWith;
    {
        TextTrace trace;
        m_kit->RunFrame();
        textsWith = trace.Texts();
    }
    int nChanged = 0;
    size_t i = 0;
    uint64_t hash = 1469598103934665603ull;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x, ++i) {
            const uint32_t pixel = screen.Contains(x, y) ? screen.Row(y)[x] : 0;
            if (screen.Contains(x, y) && pixel != without[i]) ++nChanged;
            hash = (hash ^ pixel) * 1099511628211ull;
        }
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + pszClass + ".png";
    if (!m_kit->SavePng(path)) return ::testing::AssertionFailure() << "could not write " << path;
    if (nChanged < kLeastChangedPixels)
        return ::testing::AssertionFailure() << pszClass << " drew " << nChanged << " pixels of its place";
    const std::vector<GalleryFinding> findings =
        CheckWindowTexts(pszClass, rc, textsWithout, textsWith, screen, window.ControlBoxes(), hash);
    ReportGalleryFindings(folder, findings);
    for (const GalleryFinding& f : findings)
        if (!IsExcepted(f, GalleryExceptions()))
            return ::testing::AssertionFailure() << DescribeFinding(f);
    return ::testing::AssertionSuccess() << path;
}

void AddTestMap(ClientFolder& folder, DWORD idDoc, const std::string& name, int w, int h,
                const std::function<bool(int x, int y)>& wall) {
    DataMapWriter map(w, h, 1005);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) map.SetCell(x, y, {static_cast<uint16_t>(wall && wall(x, y) ? 1 : 0), 1, 0});
    const std::string file = "map/map/" + name + ".DMap";
    folder.Write(file, map.Build());
    folder.Write("ini/GameMap.ini", folder.Read("ini/GameMap.ini") + "[Map" + std::to_string(idDoc) + "]\nFile=" + file +
                                        "\nName=" + name +
                                        "\nSnow=0\nRoleScale=100\nUplev=1-20\nzoom1=100\nzoom2=150\nAlpha=255\nRed=255"
                                        "\nGreen=255\nBlue=255\nswitch=0\ndaysound=NULL\nnightsound=NULL\nday=0"
                                        "\nnightfall=0\nnight=0\ndawn=0\nJumpCost=0\nTeamHelp=0\n");
}

void GalleryKit::DeclineStartOffer() { GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE); }

void GalleryKit::EnterGalleryWorld() {
    g_objHero.SetProfession(gallery_world::kHeroProfession);
    AtEnd([] { g_objHero.SetProfession(0); });
}

}  // namespace testkit

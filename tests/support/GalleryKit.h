// The dialog gallery: every window that is built gets a row that opens it in
// the sample client after game start, the way a player opens it, with sample
// data; the row saves "<build folder>/screens/<class>.png" and checks that the
// window drew (its rectangle differs from the same frame without it).
//
// A row is a test of its own, written in the gallery file of the issue that
// builds the window (tests/src/ui/gallery/<Area>Rows.cpp), so that no shared
// list needs editing:
//
//   GALLERY_ROW(CDlgGroup, "the team button of the main bar") {
//       kit.ClickCtrl(GetDlgMain(), 1011);
//       return &GetDlgGroup();
//   }
//
// The body gets `kit` (the GalleryKit) and returns the window to look at.
#pragma once

#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/PostCmd.h"
#include "platform/core/Types.h"
#include "platform/ui/Messages.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/SampleMap.h"
#include "tests/support/ShellKit.h"

class CJxBaseWindow;
class CJxDialog;
class CMyDialog;
class CWnd;
class CPlayer;

namespace testkit {

// The window a row looks at: a GUI-library window or an older framework dialog.
class GalleryWindow {
public:
    GalleryWindow(CJxBaseWindow* pWnd) : m_pWnd(pWnd) {}
    GalleryWindow(CMyDialog* pDlg) : m_pMfc(pDlg) {}
    // A window whose hiding ends what it shows (the confirm box lets its
    // question go): `show` hides it, and shows it again by opening it anew.
    GalleryWindow(CJxBaseWindow* pWnd, std::function<void(bool)> show) : m_pWnd(pWnd), m_show(std::move(show)) {}
    // A framework dialog that closing destroys: shown again by opening it anew.
    GalleryWindow(CMyDialog* pDlg, std::function<void(bool)> show) : m_pMfc(pDlg), m_show(std::move(show)) {}
    // A plain framework window (a dialog of its own over the main window):
    // `show` hides it and opens it anew.
    GalleryWindow(CWnd* pWnd, std::function<void(bool)> show) : m_pPlain(pWnd), m_show(std::move(show)) {}
    bool IsNull() const { return !m_pWnd && !m_pMfc && !m_pPlain; }
    RECT Rect() const;
    // The screen rectangles of its shown controls, those of its shown child
    // dialogs included (none for a framework window).
    std::vector<RECT> ControlBoxes() const;
    bool IsShown() const;
    void Show(bool bShow);

private:
    CJxBaseWindow* m_pWnd = nullptr;
    CMyDialog* m_pMfc = nullptr;
    CWnd* m_pPlain = nullptr;
    std::function<void(bool)> m_show;
};

// What a kit's client folder and world hold beyond the sample's.
struct GalleryKitSetup {
    // Game texts ("<id>\t<text>" lines) over the sample's.
    std::string strTexts;
    // Writes further files into the client folder before the main window is made.
    std::function<void(ClientFolder&)> prepare;
    // The map entered (its record of "ini/GameMap.ini", also its id) and the hero's cell.
    DWORD idMapDoc = kSampleMapDoc;
    int nHeroX = 20;
    int nHeroY = 20;
};

class GalleryKit {
public:
    static constexpr OBJID HERO_ID = 1000777;

    // The sample client with a connection to a loopback server, the hero on
    // the sample map and the game started; a few frames drawn.
    GalleryKit() : GalleryKit(GalleryKitSetup()) {}
    explicit GalleryKit(const GalleryKitSetup& setup);
    ~GalleryKit();
    GalleryKit(const GalleryKit&) = delete;
    GalleryKit& operator=(const GalleryKit&) = delete;

    ShellKit& Shell() { return *m_kit; }
    LoopbackPeer& Peer() { return m_peer; }
    void RunFrames(int nFrames) { m_kit->RunFrames(nFrames); }
    // Runs when the row ends: a row that set up shared state puts it back.
    void AtEnd(std::function<void()> restore) { m_vecRestore.push_back(std::move(restore)); }
    // A click at the centre of a control of a shown dialog, as the player makes it.
    void ClickCtrl(CJxDialog& dialog, int nCtrlId);
    void RightClickCtrl(CJxDialog& dialog, int nCtrlId);
    // The cursor moved to the centre of a control, as the player moves it.
    void MoveToCtrl(CJxDialog& dialog, int nCtrlId);
    // The left button pressed over the centre of a control and held, then let
    // go there: a held button between the two.
    void PressCtrl(CJxDialog& dialog, int nCtrlId);
    void ReleaseCtrl(CJxDialog& dialog, int nCtrlId);
    // A left click at a point of the main window's client area.
    void ClickAtPoint(POINT pt) { ClickPoint(pt, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON); }
    // A click at the centre of a control of a framework dialog: the cursor
    // there and the press and release delivered to the window under it (the
    // control unless something covers it or it is disabled).
    void ClickMfcCtrl(CWnd& dialog, int nCtrlId);
    // A click on a cell of a grid control (with Shift held for the shifted one).
    void ClickCtrlCell(CJxDialog& dialog, int nGridId, int nCell);
    void ShiftClickCtrlCell(CJxDialog& dialog, int nGridId, int nCell);
    // A click on a control, then the GBK bytes typed into it one WM_CHAR each.
    void TypeInto(CJxDialog& dialog, int nCtrlId, const std::string& gbk);
    // A command posted to the main window, carried out with what it posts.
    void Command(DWORD dwCmd, DWORD dwData = 0);
    // A packet from the server, taken in by the client's next frame.
    void Receive(const std::string& packet);
    // The packets of a type the client sent since the last call (other types
    // are dropped); type 0: all of them, in order.
    std::vector<std::string> Sent(uint16_t usType = 0);
    // A player standing at a cell of the sample map (the map's set owns it).
    CPlayer* AddPlayer(OBJID id, const char* pszName, int nCellX = 22, int nCellY = 20);
    // Whether the main window got command 1124 with that id (and data, unless -1).
    bool GotCommand(DWORD dwCmd, DWORD dwData = static_cast<DWORD>(-1)) const;
    // Forgets the messages the main window got so far.
    void ClearCommands();

    // Run right after the window is shown again for its picture: the answer
    // the server would give to what the window asks for on every show.
    void SetAnswerOnShow(std::function<void()> answer) { m_answerOnShow = std::move(answer); }

    // Draws a frame without the window and one with it, saves the second as
    // "<folder>/<class>.png" and answers whether the window's rectangle changed.
    ::testing::AssertionResult Shoot(const char* pszClass, GalleryWindow window, const std::string& folder);
    // The offer the game's start makes (the introduction film), declined as a
    // player would before opening a window: a gallery row shows it only when
    // it is the row's own window.
    void DeclineStartOffer();
    // The hero as every gallery picture shows him (GalleryWorld.h); window
    // tests that share the kit keep the plain hero.
    void EnterGalleryWorld();

private:
    void ClickAt(CJxDialog& dialog, int nCtrlId, UINT uDown, UINT uUp, WPARAM wButton);
    void ClickPoint(POINT pt, UINT uDown, UINT uUp, WPARAM wButton);

    std::unique_ptr<ShellKit> m_kit;
    LoopbackPeer m_peer;
    std::vector<std::function<void()>> m_vecRestore;
    // What the client sent and Sent has not read yet.
    std::string m_stream;
    std::function<void()> m_answerOnShow;
};

// The commands (id, data) the main window got since the last call, read
// after the posted messages are taken in.
class NewCommands {
public:
    explicit NewCommands(GalleryKit& kit) : m_kit(kit) {}
    std::vector<std::pair<DWORD, DWORD>> operator()() {
        m_kit.Shell().Pump();
        std::vector<std::pair<DWORD, DWORD>> out;
        const auto& received = m_kit.Shell().Dlg().received;
        for (size_t i = m_nSeen; i < received.size(); ++i)
            if (received[i].message == WM_MY_MESSAGE)
                out.emplace_back(static_cast<DWORD>(received[i].wParam), static_cast<DWORD>(received[i].lParam));
        m_nSeen = received.size();
        return out;
    }
    // The data of the new commands of one id (the others are taken as well).
    std::vector<DWORD> DataOf(DWORD dwCmd) {
        std::vector<DWORD> out;
        for (const auto& cmd : (*this)())
            if (cmd.first == dwCmd) out.push_back(cmd.second);
        return out;
    }

private:
    GalleryKit& m_kit;
    size_t m_nSeen = 0;
};

// A map record of "ini/GameMap.ini" and its data file of w x h cells, added to
// the folder; `wall` tells the blocked cells.
void AddTestMap(ClientFolder& folder, DWORD idDoc, const std::string& name, int w, int h,
                const std::function<bool(int x, int y)>& wall);

}  // namespace testkit

#define VARNEL_GALLERY_CAT2(a, b) a##b
#define VARNEL_GALLERY_CAT(a, b) VARNEL_GALLERY_CAT2(a, b)

// One row: the class drawn, the player's road to it (for the reader), then
// the body that takes that road and returns the window.
#define GALLERY_ROW(Class, road)                                                                           \
    static testkit::GalleryWindow VARNEL_GALLERY_CAT(GalleryOpen_, Class)(testkit::GalleryKit & kit);     \
    TEST(Gallery, Class) {                                                                                 \
        SCOPED_TRACE(road);                                                                                \
        testkit::GalleryKit kit;                                                                           \
        kit.DeclineStartOffer();                                                                           \
        kit.EnterGalleryWorld();                                                                           \
        const testkit::GalleryWindow window = VARNEL_GALLERY_CAT(GalleryOpen_, Class)(kit);               \
        ASSERT_FALSE(window.IsNull());                                                                     \
        EXPECT_TRUE(kit.Shoot(#Class, window, VARNEL_SCREENS_DIR));                                        \
    }                                                                                                      \
    static testkit::GalleryWindow VARNEL_GALLERY_CAT(GalleryOpen_, Class)(testkit::GalleryKit & kit)

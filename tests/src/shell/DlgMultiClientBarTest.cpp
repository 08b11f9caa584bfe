// The switch bar between the clients of one user: the rows of the listed
// clients, this client's row marked, folding that keeps the top-left corner,
// and the blocked main window.
#include "shell/DlgMultiClientBar.h"

#include <gtest/gtest.h>

#include <string>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "tests/support/DialogKit.h"
#include "tests/support/ChatLines.h"

namespace {

// Builds a bar with six rows, 40 apart from y = 30, below the two fold buttons that are 24 high.
// The last row starts at 30 + 5 * 40 = 230 and ends at 266, inside the height of 300.
std::string BarTemplate() {
    std::string text = "DIALOG 709 900 100 60 300\n";
    // Each entry holds the ids of one row: the "T" button, the "S" button and the static that
    // spans both.
    const int ids[6][3] = {{3288, 2230, 3289}, {3281, 2229, 3287}, {3280, 2228, 3286},
                           {3279, 2227, 3285}, {3278, 1181, 3284}, {3277, 2225, 3283}};
    for (int i = 0; i < 6; ++i) {
        const std::string y = std::to_string(30 + i * 40);
        text += "CTRL " + std::to_string(ids[i][2]) + " static 0 " + y + " 60 36 \"\"\n";
        text += "CTRL " + std::to_string(ids[i][0]) + " button 4 " + y + " 30 30 \"T\"\n";
        text += "CTRL " + std::to_string(ids[i][1]) + " button 36 " + y + " 20 20 \"S\"\n";
    }
    text += "CTRL 3244 button 0 0 24 24 \"F\"\nCTRL 3282 button 30 0 24 24 \"f\"\nEND\n";
    return text;
}

class DlgMultiClientBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_hwnd = m_kit.MainWnd();
        m_kit.Folder().Write("res/709.dlg", BarTemplate());
        m_kit.Folder().Write("data/text/bar.txt", "130006\tthe window is busy\n240209\tfold\n");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        CMProcessManager::Instance()->Reset();
        // This is the id AddClient(2) lists, so the second client added is this client.
        g_objHero.SetID(1002);
        // The bar is added only after its template is written, the libraries are reloaded and the
        // client list is empty.
        m_kit.Add(m_bar, false);
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        CMProcessManager::Instance()->Reset();
        g_hwnd = nullptr;
    }
    // Lists client n with id 1000 + n and the made-up window handle 500 + n; n = 2 gives 1002 and
    // 502. The handle belongs to no window the test created.
    static void AddClient(int n) {
        CMProcessManager::Instance()->OnClientNotice(2021, reinterpret_cast<HWND>(static_cast<uintptr_t>(500 + n)),
                                                     1000 + n, "alt");
    }
    // The three controls of a row must be shown or hidden together. All and any agree only then,
    // so a half-shown row is recorded as a failure and the function returns false for it.
    bool RowShown(int nRow) {
        bool bAll = true, bAny = false;
        for (int n = 0; n < 3; ++n) {
            const bool b = m_bar.RowCtrl(nRow, n).IsWindowVisible() != FALSE;
            bAll = bAll && b;
            bAny = bAny || b;
        }
        // EXPECT is needed here because the ASSERT macros can only be used in a function that
        // returns void.
        EXPECT_EQ(bAll, bAny) << "row " << nRow << " half shown";
        return bAll;
    }
    testkit::DialogKit m_kit;
    CDlgMultiClientBar m_bar;
};

TEST_F(DlgMultiClientBarTest, ThreeClientsShowRowsZeroToTwo) {
    for (int n = 1; n <= 3; ++n) AddClient(n);
    m_bar.ShowWindow(SW_SHOW);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(RowShown(i), i < 3) << i;
    EXPECT_TRUE(m_bar.FoldButton().IsWindowVisible());
    EXPECT_FALSE(m_bar.GetShowGuard());
}

TEST_F(DlgMultiClientBarTest, ThisClientsRowIsMarked) {
    for (int n = 1; n <= 3; ++n) AddClient(n);  // this client is 1002, row 1
    m_bar.ShowWindow(SW_SHOW);
    m_bar.Show();
    for (int i = 0; i < 3; ++i) {
        auto& tab = static_cast<CKvButton&>(m_bar.RowCtrl(i, 0));
        // Rows follow the order in which the clients were added: 1001, 1002, 1003 fill rows 0, 1
        // and 2, so only row 1 carries the mark, on both of its buttons.
        EXPECT_EQ(tab.GetCheckValue(), i == 1 ? 1 : 0) << i;
        EXPECT_EQ(m_bar.RowCtrl(i, 1).GetCurFrame(), i == 1 ? 1 : 0) << i;
    }
}

TEST_F(DlgMultiClientBarTest, FoldingKeepsTheTopLeftCornerAndUnfoldingGoesBack) {
    for (int n = 1; n <= 2; ++n) AddClient(n);
    m_bar.ShowWindow(SW_SHOW);
    RECT rcOpen{};
    m_bar.GetWindowRect(&rcOpen);
    // Folding goes through a real click on the button, while unfolding further down calls the
    // handler directly.
    m_kit.ClickCtrl(m_bar, 3282);
    ASSERT_TRUE(m_bar.IsFolded());
    RECT rcFolded{}, rcToggle{};
    m_bar.GetWindowRect(&rcFolded);
    m_bar.FoldToggle().GetWindowRect(&rcToggle);
    EXPECT_EQ(rcFolded.left, rcOpen.left);
    EXPECT_EQ(rcFolded.top, rcOpen.top);
    // Folded, the window shrinks to the size of the toggle, while its left and top edges stay
    // where they were.
    EXPECT_EQ(rcFolded.right - rcFolded.left, rcToggle.right - rcToggle.left);
    EXPECT_EQ(rcFolded.bottom - rcFolded.top, rcToggle.bottom - rcToggle.top);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(RowShown(i)) << i;
    EXPECT_FALSE(m_bar.FoldButton().IsWindowVisible());
    m_bar.OnFoldToggle();
    EXPECT_FALSE(m_bar.IsFolded());
    RECT rcBack{};
    m_bar.GetWindowRect(&rcBack);
    // All four edges are compared, so unfolding has to restore the open size as well as the
    // position.
    EXPECT_EQ(rcBack.left, rcOpen.left);
    EXPECT_EQ(rcBack.top, rcOpen.top);
    EXPECT_EQ(rcBack.right, rcOpen.right);
    EXPECT_EQ(rcBack.bottom, rcOpen.bottom);
    EXPECT_TRUE(RowShown(0));
    EXPECT_TRUE(RowShown(1));
    // A new value lays the shown bar out again.
    CMProcessManager::Instance()->OnClientNotice(2022, reinterpret_cast<HWND>(502), 1002, nullptr);
    // Notice 2022 has taken client 1002 off the list, so the new layout has one client left and
    // row 1 disappears without the bar being hidden and shown again.
    m_bar.SetValue(3);
    EXPECT_EQ(m_bar.GetValue(), 3u);
    EXPECT_FALSE(RowShown(1));
}

TEST_F(DlgMultiClientBarTest, APressWhileTheMainWindowIsBlockedOnlySaysSo) {
    CMyShellDlg shell;
    CMyShellDlg* pOld = g_pShellDlg;
    g_pShellDlg = &shell;
    shell.m_bBlocking = TRUE;
    for (int n = 1; n <= 2; ++n) AddClient(n);
    m_bar.ShowWindow(SW_SHOW);
    // 2230 is the "S" button of the first row, which belongs to client 1001. The press is
    // therefore on another client's row and not on this client's own.
    m_kit.ClickCtrl(m_bar, 2230);
    EXPECT_FALSE(CMProcessManager::Instance()->IsSwitchPending());
    const auto& lines = testkit::ChatLines();
    // Stops the test on an empty chat, since back() needs at least one line.
    ASSERT_FALSE(lines.empty());
    // The expected line is text 130006 from the file written in SetUp.
    EXPECT_EQ(lines.back().strText, "the window is busy");
    g_pShellDlg = pOld;
}

}  // namespace

// The main window's control pass, ShowUICtrl, with every button, check and
// slot it holds shown and enabled, and a single-line framework edit of 1,000
// characters (focused, caret at the end) drawn with it in every frame.
// Goal: under 1 ms on one core. "controls" counts the enabled controls,
// "buttons_drawn" the buttons that drew a picture in the last frame.
#include <benchmark/benchmark.h>

#include "BenchHome.h"
#include "SampleShellScene.h"

#include <filesystem>
#include <string>
#include <vector>

#include "gui/MyButton.h"
#include "gui/MyEdit.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"

namespace {

void BM_ShowUICtrlWithLongEdit(benchmark::State& state) {
    testkit::ClientFolder folder;
    benchkit::CopySampleFolder(folder.Path());
    {
        benchkit::SampleShellScene scene;
        if (!scene.IsUp()) {
            state.SkipWithError("the main window did not come up");
        } else {
            CMyShellDlg& dlg = scene.Dlg();
            const int nControls = static_cast<int>(scene.Controls().size());
            std::vector<CMyButton*> vecButtons;
            for (CWnd* pChild : scene.Controls()) {
                CMyButton* pButton = dynamic_cast<CMyButton*>(pChild);
                if (!pButton) continue;
                // Buttons the sample folder gives no picture draw a two-frame one.
                if (!pButton->GetAniName()[0]) pButton->SetSkin(0, 0, "PublicSelectD", nullptr, 0);
                vecButtons.push_back(pButton);
            }
            auto drawnButtons = [&] {
                int n = 0;
                for (CMyButton* pButton : vecButtons) n += pButton->GetShownFrame() >= 0 ? 1 : 0;
                return n;
            };
            CMyEdit edit;
            edit.CreateEx(0, "Edit", "", 0, CRect(100, 700, 400, 714), &dlg, 9990);
            edit.ShowWindow(SW_SHOW);
            edit.SetSkin(0, 0, CMyEdit::MODE_SINGLE, "NULL", 0x000000, 0xffffff);
            benchkit::SampleShellScene::Pump();
            std::string strText;
            for (int i = 0; i < 1000; ++i) strText += static_cast<char>('a' + i % 26);
            edit.SetText(strText.c_str());
            edit.SetSel(1000, 1000);
            ::SetFocus(edit.GetSafeHwnd());
            const int nOldStatus = g_nStatus;
            g_nStatus = _STATUS_NORMAL;
            for (auto _ : state) {
                platform::clock::Advance(20);
                dlg.ShowUICtrl();
                edit.Show(0, 0);
            }
            g_nStatus = nOldStatus;
            state.counters["controls"] = nControls;
            state.counters["buttons_drawn"] = drawnButtons();
            state.counters["edit_chars"] = static_cast<double>(edit.GetShownSlice().size());
            edit.DestroyWindow();
        }
    }
}
BENCHMARK(BM_ShowUICtrlWithLongEdit)->Unit(benchmark::kMicrosecond);

}  // namespace

// Frames of two activity windows that draw every frame while shown: the quiz
// contest strip on a question with its leaders (goal: at most 2 ms a frame)
// and the deity selection screen with its fourteen deities turning (goal: at
// most 3 ms a frame).
#include <benchmark/benchmark.h>

#include <string>

#include "network/MsgScramble.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/activities/QuizRecord.h"
#include "views/QuizManager.h"

namespace activity_windows_bench {

class QuizScene {
public:
    QuizScene() {
        m_kit.DeclineStartOffer();
        GetQuizManager()->Clear();
        GetQuizManager()->SetText({1, "Ada", {300, 60, 1}}, 1);
        GetQuizManager()->SetText({1, "Brannoc", {240, 75, 2}}, 2);
        GetQuizManager()->SetText({1, "Cilla", {200, 80, 3}}, 3);
        std::string block1 = "4 600 10";
        ScrambleQuizBlock(&block1[0], static_cast<unsigned>(block1.size()));
        const std::string block2 = MakeQuizTextBlock(1, "哪条河流经奥斯特温德？", "哈尔河 米尔河 温德河 塔恩河");
        m_kit.Receive(testkit::PacketWriter(1021).U32(7004).U16(0).U16(static_cast<WORD>(block1.size()))
                          .U16(static_cast<WORD>(block2.size())).U8(2).U8(0).Bytes(block1).Bytes(block2).Build());
        m_kit.RunFrames(2);
        m_kit.Shell().RunFrames(30, 26);
        m_bReady = GetDlgMindCompete() && GetDlgMindCompete()->GetCurHeight() == CDlgMindCompete::FULL_HEIGHT;
    }
    ~QuizScene() {
        DeleteDlgMindCompete();
        GetQuizManager()->Clear();
        GetQuizManager()->ClearText(-1);
    }
    QuizScene(const QuizScene&) = delete;
    QuizScene& operator=(const QuizScene&) = delete;
    bool IsReady() const { return m_bReady; }

private:
    testkit::GalleryKit m_kit;
    bool m_bReady = false;
};

void BM_QuizStripFrame(benchmark::State& state) {
    QuizScene scene;
    if (!scene.IsReady()) {
        state.SkipWithError("the quiz strip did not open");
        return;
    }
    CDlgMindCompete& strip = *GetDlgMindCompete();
    for (int i = 0; i < 10; ++i) strip.ShowDialog();
    for (auto _ : state) {
        strip.ShowDialog();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QuizStripFrame)->Unit(benchmark::kMicrosecond);

class NumenScene {
public:
    NumenScene() {
        m_kit.DeclineStartOffer();
        CDlgNumenSelect& screen = GetDlgNumenSelect();
        screen.Open();
        for (int i = 0; i < 300 && !screen.IsWindowVisible(); ++i) m_kit.RunFrames(1);
        m_bReady = screen.IsWindowVisible() && screen.GetModelCount() == CDlgNumenSelect::NUMENS;
    }
    ~NumenScene() {
        GetDlgNumenSelect().Close();
        m_kit.RunFrames(1);
    }
    NumenScene(const NumenScene&) = delete;
    NumenScene& operator=(const NumenScene&) = delete;
    bool IsReady() const { return m_bReady; }

private:
    testkit::GalleryKit m_kit;
    bool m_bReady = false;
};

void BM_NumenSelectFrame(benchmark::State& state) {
    NumenScene scene;
    if (!scene.IsReady()) {
        state.SkipWithError("the deity screen did not open with its fourteen deities");
        return;
    }
    CDlgNumenSelect& screen = GetDlgNumenSelect();
    for (int i = 0; i < 10; ++i) screen.Show();
    for (auto _ : state) {
        screen.Show();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NumenSelectFrame)->Unit(benchmark::kMicrosecond);

}  // namespace activity_windows_bench

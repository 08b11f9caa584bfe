// Frames of activity windows that draw every frame while shown: the quiz
// contest strip on a question with its leaders (goal: at most 2 ms a frame),
// the deity selection screen with its fourteen deities turning (goal: at
// most 3 ms a frame) and the dice table with chips on all fifty spots and a
// hundred chips in flight (goal: at most 1 ms a frame).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "network/MsgScramble.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/QuizKit.h"
#include "hero/Hero.h"
#include "ui/activities/DlgDiceBet.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/activities/QuizRecord.h"
#include "views/QuizManager.h"
#include "tests/support/HeroPurse.h"

namespace activity_windows_bench {

class QuizScene {
public:
    QuizScene() {
        m_kit.DeclineStartOffer();
        GetQuizManager()->Clear();
        GetQuizManager()->SetText({1, "Ada", {300, 60, 1}}, 1);
        GetQuizManager()->SetText({1, "Brannoc", {240, 75, 2}}, 2);
        GetQuizManager()->SetText({1, "Cilla", {200, 80, 3}}, 3);
        m_kit.Receive(testkit::QuizQuestion(7004, 4, 600, 10, 1, "哪条河流经奥斯特温德？", "哈尔河 米尔河 温德河 塔恩河"));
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

constexpr uint32_t kDiceTable = 4100;

// The table's message (1113): an action with one entry of a bet kind and chip.
std::string DiceMsg(uint8_t ucAction, int nKind = 0, int nChip = 0, uint32_t dwValue = 0) {
    testkit::PacketWriter w(1113);
    w.U8(ucAction).Zeros(3).U32(kDiceTable).Zeros(4).U32(dwValue);
    w.U8(nChip != 0 ? 1 : 0).Zeros(1);
    if (nChip != 0) w.U8(static_cast<uint8_t>(nKind)).U8(static_cast<uint8_t>(nChip)).U16(1);
    while (w.Length() < 28) w.Zeros(1);
    return w.Build();
}

// The hero seated at the table in a round: a chip landed on every spot,
// then a hundred accepted bets whose chips are still flying (the virtual
// clock stands still while the frames are measured).
class DiceScene {
public:
    DiceScene() {
        m_kit.DeclineStartOffer();
        testkit::SetHeroGold(5000000);
        testkit::SetHeroStones(50000);
        g_objHero.SetName("Varn");
        m_kit.AddPlayer(kDiceTable, "Dice table");
        m_kit.Receive(testkit::PacketWriter(1015).U32(kDiceTable).U16(17).Strings({"Varn"}).Build());
        m_kit.RunFrames(2);
        m_kit.Receive(DiceMsg(4, 0, 0, 60));
        m_kit.RunFrames(2);
        CDlgDiceBet& table = GetDlgDiceBet();
        for (int nKind = 0; nKind < CDlgDiceBet::BET_KINDS; ++nKind) m_kit.Receive(DiceMsg(1, nKind, 1));
        for (int i = 0; i < 200 && table.GetMovingChipCount() > 0; ++i) m_kit.RunFrames(1);
        // The hundred answers read in one frame: their chips are all in the air.
        std::string strBets;
        for (int i = 0; i < 100; ++i) strBets += DiceMsg(1, (i * 7) % CDlgDiceBet::BET_KINDS, 1);
        m_kit.Receive(strBets);
        int nCovered = 0;
        for (int nKind = 0; nKind < CDlgDiceBet::BET_KINDS; ++nKind) nCovered += table.Spot(nKind).HasChips() ? 1 : 0;
        m_nFlying = table.GetMovingChipCount();
        m_bReady = table.IsWindowVisible() && nCovered == CDlgDiceBet::BET_KINDS && m_nFlying >= 100;
    }
    ~DiceScene() {
        GetDlgDiceBet().ShowWindow(SW_HIDE);
        GetDlgDiceChips().ShowWindow(SW_HIDE);
        g_objHero.GetCasino().Reset();
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        g_objHero.SetName("");
    }
    DiceScene(const DiceScene&) = delete;
    DiceScene& operator=(const DiceScene&) = delete;
    bool IsReady() const { return m_bReady; }
    int Flying() const { return m_nFlying; }

private:
    testkit::GalleryKit m_kit;
    bool m_bReady = false;
    int m_nFlying = 0;
};

void BM_DiceTableFrame(benchmark::State& state) {
    DiceScene scene;
    if (!scene.IsReady()) {
        state.SkipWithError("the dice table did not fill its fifty spots and a hundred flying chips");
        return;
    }
    CDlgDiceBet& table = GetDlgDiceBet();
    for (int i = 0; i < 10; ++i) table.Show();
    for (auto _ : state) {
        table.Show();
        benchmark::ClobberMemory();
    }
    state.counters["flying"] = scene.Flying();
}
BENCHMARK(BM_DiceTableFrame)->Unit(benchmark::kMicrosecond);

}  // namespace activity_windows_bench

// The login screen's hot spots: one password tick of the protected input
// (goal: under 0.2 ms) and a 50 x 50 server list loaded and sent to the
// movie (goal: under 5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "base/ScrambledFile.h"
#include "bench/BenchHome.h"
#include "login/DlgLogin.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Rand.h"
#include "platform/ui/DirectInput.h"
#include "platform/ui/Input.h"
#include "platform/ui/Window.h"

namespace {

namespace fs = std::filesystem;

// One tick with a key taken every other tick, in the password field.
void BM_LoginPasswordTick(benchmark::State& state) {
    // The clock moves only by the Advance call in the loop, 40 a tick, so a tick covers the same
    // span however fast the machine runs.
    platform::clock::UseVirtual(1000);
    platform::ui::ResetInput();
    HWND hWnd = platform::ui::CreateWindowHandle(nullptr);
    CProtectedInput input;
    input.Init(nullptr, hWnd, 128);
    input.SetSeedText("", "player");
    int nStart = 0, nEnd = 0;
    bool bDown = false;
    for (auto _ : state) {
        // The flip comes before the report, so the first pass presses key 30, the second releases
        // it, and the next press counts as a new one.
        bDown = !bDown;
        platform::ui::NoteDeviceKey(30, bDown);
        platform::clock::Advance(40);
        benchmark::DoNotOptimize(input.Process(&nStart, &nEnd, 0));
        // Seeding again at 100 characters, below the 128 given to Init, keeps a long run from
        // ending up measuring a full field. The two positions go back to 0 with it, because they
        // refer to the old text.
        if (input.GetLength() >= 100) {
            input.SetSeedText("", "player");
            nStart = nEnd = 0;
        }
    }
    // The input was given hWnd in Init, so it shuts down while the window still exists.
    input.Shutdown();
    ::DestroyWindow(hWnd);
    platform::ui::ResetInput();
    platform::clock::UseReal();
}
BENCHMARK(BM_LoginPasswordTick);

// The list file in its scrambled form, as the data tools make it.
std::string LoginBenchScramble(const std::string& plain) {
    unsigned char table[128];
    // One rand() draw per entry, in order, straight after seeding: the same seed gives the same
    // table, and an extra draw in between would shift it.
    srand(GetScrambleSeed());
    for (unsigned char& t : table) t = static_cast<unsigned char>(rand() & 0xFF);
    std::string out = plain;
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned b = static_cast<unsigned char>(out[i]);
        const unsigned r = i % 8;
        // Each byte is rotated left by its index modulo 8, then XORed with the table. At index 1,
        // 0x81 becomes 0x03 before the XOR. At rotation 0 the right shift by 8 yields 0, so the
        // byte passes unrotated.
        out[i] = static_cast<char>((((b << r) | (b >> (8 - r))) & 0xFF) ^ table[i % 128]);
    }
    return out;
}

void BM_LoginServerList50x50(benchmark::State& state) {
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("varnel-loginbench-" + std::to_string(rd()));
    fs::create_directories(folder);
    {
        // The inner block ends the home folder's scope before the folder is deleted.
        benchkit::ScopedHomeFolder home(folder.string());
        std::string text = "[Header]\nGroupAmount=50\n";
        for (int g = 1; g <= 50; ++g) text += "Group" + std::to_string(g) + "=Group " + std::to_string(g) + "\n";
        for (int g = 1; g <= 50; ++g) {
            text += "[Group" + std::to_string(g) + "]\nServerAmount=50\n";
            for (int s = 1; s <= 50; ++s) {
                const std::string n = std::to_string(s);
                text += "Server" + n + "=srv-" + std::to_string(g) + "-" + n + "\nServerName" + n + "=Server " + n +
                        "\nIp" + n + "=10.0.0." + n + ":9958\nKeyIp" + n + "=10.0.0." + n + ":9000\nBindIp" + n +
                        "=10.0.0." + n + ":9100\nMinDelay" + n + "=50\n";
            }
        }
        platform::WriteWholeFile("server.dat", LoginBenchScramble(text));
        CDlgLogin& dlg = GetDlgLogin();
        dlg.CreateMovie();
        for (auto _ : state) {
            // A pass times one load and both ways of filling the lists.
            dlg.LoadServerList(".\\server.dat");
            dlg.FillServerListsLegacy();
            dlg.FillServerLists();
            if (dlg.GetMovie()) dlg.GetMovie()->ClearSetLog();
        }
        dlg.DestroyMovie();
        dlg.ClearServerList();
    }
    // With an error code, a failed delete doesn't throw out of the benchmark.
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_LoginServerList50x50)->Unit(benchmark::kMillisecond);

}  // namespace

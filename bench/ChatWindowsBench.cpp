// The chat windows in the game (the gallery kit's sample client): one frame
// of the chat bar with a typed line, the broadcast queue with a full page of
// ten queued broadcasts of other players (rows, name buttons, long texts
// cut), and an incoming friend request. Goal: within 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/chat/DlgRequestReply.h"

namespace {

// A full page of ten queued broadcasts of other players.
void FillQueuePage() {
    g_objHero.ClearBroadcast(0);
    for (int i = 0; i < CDlgPigeonQueue::ROWS; ++i) {
        CHero::BroadcastRecord record;
        record.idBroadcast = static_cast<DWORD>(100 + i);
        record.usPos = static_cast<WORD>(i + 1);
        record.usData = 5;
        record.idSender = static_cast<DWORD>(2000000 + i);
        record.strSender = "Sender" + std::to_string(i);
        record.strWords = "A long world broadcast line that the queue row cuts at twenty-eight bytes";
        g_objHero.AddBroadcast(record, 0);
    }
}

void BM_ChatWindowsFrame(benchmark::State& state) {
    testkit::GalleryKit kit;
    kit.RunFrames(2);
    g_objHero.SetName("Varn");
    CDlgChatBar& bar = GetDlgChatBar();
    bar.Reset();
    bar.SetTarget("Tamsin", 5002);
    kit.TypeInto(bar, CDlgChatBar::IDC_INPUT, "meet me at the bridge");
    CDlgPigeonQueue& queue = GetDlgPigeonQueue(1);
    queue.ShowWindow(SW_SHOW);
    kit.ClickCtrl(queue, CDlgPigeonQueue::IDC_SEPARATOR_DOWN);  // the whole queue, ten rows a page
    FillQueuePage();
    queue.SetDataReady(1);
    queue.OnPageData(1);
    CDlgRequestReply& reply = GetDlgRequestReply();
    reply.Open(CDlgRequestReply::KIND_FRIEND, "Tamsin would like to add you as a friend. Will you accept her?", 3000123,
               0);
    if (!queue.IsWindowVisible() || queue.GetView() != CDlgPigeonQueue::VIEW_QUEUE)
        state.SkipWithError("the queue does not show its whole list");
    for (auto _ : state) {
        bar.Show();
        queue.Show();
        reply.Show();
        benchmark::DoNotOptimize(queue.GetHoverRow());
    }
    state.counters["queue_rows"] = g_objHero.GetBroadcastAmount(0);
    reply.ShowWindow(SW_HIDE);
    queue.ShowWindow(SW_HIDE);
    g_objHero.ClearBroadcast(0);
    bar.Reset();
}
BENCHMARK(BM_ChatWindowsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

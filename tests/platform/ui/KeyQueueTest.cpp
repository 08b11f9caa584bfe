// The direct keyboard's queue of key transitions beside its state.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/DirectInput.h"
#include "platform/ui/Input.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

// Sets up a keyboard device but leaves it unacquired, since acquiring is what the tests are about.
// Each one decides when the device starts to queue.
class KeyQueueTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::ui::ResetInput();
        ASSERT_EQ(DI_OK, DirectInput8Create(nullptr, DIRECTINPUT_VERSION, &m_pInput, nullptr));
        ASSERT_EQ(DI_OK, m_pInput->CreateDevice(GUID_SysKeyboard, &m_pDevice, nullptr));
        m_pDevice->SetDataFormat(&c_dfDIKeyboard);
        m_pDevice->SetCooperativeLevel(reinterpret_cast<HWND>(1), DISCL_FOREGROUND | DISCL_EXCLUSIVE);
    }
    void TearDown() override {
        // The device goes before the input object that created it.
        m_pDevice->Release();
        m_pInput->Release();
        platform::ui::ResetInput();
        UiTest::TearDown();
    }
    // Every queued transition: scan code, state, extra value.
    std::vector<DIDEVICEOBJECTDATA> Drain(HRESULT* pResult = nullptr) {
        // Eight entries more than the queue can hold, so one call takes everything. The count goes
        // in as the room available and comes out as the number written, which is what the vector
        // is cut to.
        std::vector<DIDEVICEOBJECTDATA> out(platform::ui::KEY_QUEUE_SIZE + 8);
        DWORD n = static_cast<DWORD>(out.size());
        const HRESULT hr = m_pDevice->GetDeviceData(sizeof out[0], out.data(), &n, 0);
        if (pResult) *pResult = hr;
        out.resize(n);
        return out;
    }

    IDirectInput8A* m_pInput = nullptr;
    IDirectInputDevice8A* m_pDevice = nullptr;
};

TEST_F(KeyQueueTest, OnlyTransitionsOfAnAcquiredDeviceAreQueued) {
    platform::ui::NoteDeviceKey(30, true);  // before the acquire: not queued
    ASSERT_EQ(DI_OK, m_pDevice->Acquire());
    // The press before the acquire was not queued, but the key's state was noted. That is why this
    // press changes nothing and the release below is the first transition.
    platform::ui::NoteDeviceKey(30, true);  // a repeat: no transition
    platform::ui::NoteDeviceKey(30, false);
    keybd_event('B', 0, 0, 77);
    keybd_event('B', 0, KEYEVENTF_KEYUP, 77);
    DWORD nCount = 0;
    // Without a buffer the call only counts, and removes nothing: the drain that follows still
    // finds all three.
    ASSERT_EQ(DI_OK, m_pDevice->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), nullptr, &nCount, 0));
    EXPECT_EQ(3u, nCount);
    const std::vector<DIDEVICEOBJECTDATA> q = Drain();
    ASSERT_EQ(3u, q.size());
    EXPECT_EQ(30u, q[0].dwOfs);
    EXPECT_EQ(0u, q[0].dwData);
    // The virtual key B arrives under its scan code, 48. In the data, 0x80 stands for down and 0
    // for up.
    EXPECT_EQ(48u, q[1].dwOfs);
    EXPECT_EQ(0x80u, q[1].dwData);
    EXPECT_EQ(77u, q[1].uAppData);  // the injected keystroke's extra value
    EXPECT_EQ(0u, q[0].uAppData);
    EXPECT_LT(q[0].dwSequence, q[1].dwSequence);
    // Released, the device queues nothing; acquired again it starts empty.
    m_pDevice->Unacquire();
    platform::ui::NoteDeviceKey(31, true);
    DWORD n = 4;
    DIDEVICEOBJECTDATA one[4];
    // The loss is reported as an error instead of an empty result, so a caller knows to acquire
    // again.
    EXPECT_EQ(DIERR_INPUTLOST, m_pDevice->GetDeviceData(sizeof one[0], one, &n, 0));
    ASSERT_EQ(DI_OK, m_pDevice->Acquire());
    EXPECT_TRUE(Drain().empty());
    // The first argument must be the size of the entry structure; 7 is refused.
    EXPECT_EQ(DIERR_INVALIDPARAM, m_pDevice->GetDeviceData(7, one, &n, 0));
}

TEST_F(KeyQueueTest, AFullQueueKeepsTheNewestAndSaysSo) {
    ASSERT_EQ(DI_OK, m_pDevice->Acquire());
    // Each tap is a press and a release, so half of the transitions have to fall out.
    const int nTaps = static_cast<int>(platform::ui::KEY_QUEUE_SIZE);  // twice as many transitions
    for (int i = 0; i < nTaps; ++i) {
        platform::ui::NoteDeviceKey(2 + i % 10, true);
        platform::ui::NoteDeviceKey(2 + i % 10, false);
    }
    HRESULT hr = DI_OK;
    const std::vector<DIDEVICEOBJECTDATA> q = Drain(&hr);
    EXPECT_EQ(DI_BUFFEROVERFLOW, hr);
    ASSERT_EQ(platform::ui::KEY_QUEUE_SIZE, q.size());
    // Codes run from 2 to 11 in turn, and the last entry has to be the release from the final tap.
    EXPECT_EQ(static_cast<DWORD>(2 + (nTaps - 1) % 10), q.back().dwOfs);
    // The overflow is reported once, by the call that meets it; the next call starts from a clean
    // state.
    Drain(&hr);
    EXPECT_EQ(DI_OK, hr);
}

}  // namespace

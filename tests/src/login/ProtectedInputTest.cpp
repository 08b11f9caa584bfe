// The protected keyboard input: key map, the code table and key encoding
// against a reference model, and the ticks over the direct keyboard.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "login/ProtectedInput.h"
#include "platform/ui/DirectInput.h"
#include "platform/ui/Input.h"
#include "platform/ui/Window.h"
#include "tests/support/VirtualClock.h"

namespace {

// --- the reference model -------------------------------------------------------

struct ReferenceRand {
    uint32_t x;
    int Next() {
        x = x * 214013u + 2531011u;
        return static_cast<int>((x >> 16) & 0x7fff);
    }
};

void ReferenceTable(const std::string& seed, int table[16]) {
    int sum = 0;
    for (char c : seed) sum += static_cast<signed char>(c);
    ReferenceRand r{static_cast<uint32_t>(sum)};
    for (int i = 0; i < 16; ++i) table[i] = r.Next() & 0xff;
}

int ReferenceEncode(const int table[16], int code) {
    int first[255], second[255];
    for (int k = 1; k <= 255; ++k) {
        first[k - 1] = k;
        second[k - 1] = (k ^ table[k % 16]) & 0xff;
    }
    for (int p = 0; p < 255; ++p) {
        for (int q = p + 1; q < 255; ++q) {
            if (second[p] < second[q]) {
                std::swap(first[p], first[q]);
                std::swap(second[p], second[q]);
            }
        }
    }
    for (int p = 0; p < 255; ++p)
        if (first[p] == code) return p + 1;
    return 0;
}

TEST(ProtectedInputModelTest, CharToKey) {
    struct Case {
        char ch;
        int key;
    } cases[] = {{'a', 30}, {'A', 158}, {'@', 131}, {'2', 3}, {'1', 130}, {'-', 12}, {'_', 140},
                 {'.', 180}, {'z', 44},  {'!', 0},   {' ', 0},   {'~', 0}};
    for (const Case& c : cases) EXPECT_EQ(c.key, CProtectedInput::CharToKey(c.ch)) << c.ch;
    EXPECT_TRUE(CProtectedInput::IsCharKey(74));
    EXPECT_FALSE(CProtectedInput::IsCharKey(14));
}

TEST(ProtectedInputModelTest, CodeTableAndEncodingMatchTheReference) {
    const std::string seeds[] = {"", "player", "bound1", "\xb2\xe2\xca\xd4", std::string(200, 'z')};
    for (const std::string& seed : seeds) {
        CProtectedInput input;
        input.BuildCodeTable(seed.c_str());
        int table[16];
        ReferenceTable(seed, table);
        for (int i = 0; i < 16; ++i) ASSERT_EQ(table[i], input.GetCodeTable()[i]) << seed << " " << i;
        for (int code = 0; code <= 255; ++code)
            ASSERT_EQ(ReferenceEncode(table, code), input.EncodeKey(static_cast<BYTE>(code))) << seed << " " << code;
    }
}

// --- ticks -----------------------------------------------------------------------

class ProtectedTickTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::ResetInput();
        platform::ui::SetKeyboardMissing(false);
        m_hWnd = platform::ui::CreateWindowHandle(nullptr);
        m_input.Init(nullptr, m_hWnd, 128);
        ASSERT_TRUE(m_input.HasDevice());
    }
    void TearDown() override {
        m_input.Shutdown();
        platform::ui::ResetInput();
        ::DestroyWindow(m_hWnd);
    }

    // One 20 ms tick of the login window with the field's selection.
    int Tick(int flag = 0) {
        m_clock.Advance(20);
        return m_input.Process(&m_start, &m_end, flag);
    }
    void Load(const char* text) {
        m_input.SetSeedText(text, nullptr);
        m_start = m_end = static_cast<int>(std::string(text).size());
    }
    static void Key(int scan, bool down) { platform::ui::NoteDeviceKey(scan, down); }
    // Presses and releases a key over enough ticks for it to be taken.
    void Type(int scan) {
        Key(scan, true);
        Tick();
        Key(scan, false);
        Tick();
        Tick();
    }
    std::string Text() const { return m_input.GetText(); }

    testkit::VirtualClock m_clock{1000};
    HWND m_hWnd = nullptr;
    CProtectedInput m_input;
    int m_start = 0;
    int m_end = 0;
};

TEST_F(ProtectedTickTest, TypesPlainCharacters) {
    Load("");
    Key(30, true);
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("a", Text());
    EXPECT_EQ(1, m_start);
    EXPECT_EQ(1, m_end);
    Key(30, false);
    Tick();
    Tick();
    Key(42, true);  // Shift
    Key(48, true);
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("aB", Text());
    Key(48, false);
    Key(42, false);
    Tick();
    Tick();
    Type(3);
    EXPECT_EQ("aB2", Text());
    // Keys outside the map type nothing.
    Key(57, true);
    EXPECT_EQ(0, Tick());
    EXPECT_EQ("aB2", Text());
}

TEST_F(ProtectedTickTest, CapsLockWithShiftGivesLowerCase) {
    Load("");
    keybd_event(0x14, 0, 0, 0);
    keybd_event(0x14, 0, KEYEVENTF_KEYUP, 0);
    ASSERT_EQ(1, GetKeyState(0x14) & 1);
    Type(30);
    EXPECT_EQ("A", Text());
    Key(54, true);
    Type(30);
    EXPECT_EQ("Aa", Text());
}

TEST_F(ProtectedTickTest, HeldBackspaceDeletesAtOnceThenEvery200ms) {
    Load("abcdef");
    Key(14, true);
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("abcde", Text());
    int deleted = 0;
    for (int i = 0; i < 9; ++i) deleted += Tick() == 1;  // 180 ms
    EXPECT_EQ(0, deleted);
    EXPECT_EQ(1, Tick());  // 200 ms after the first
    EXPECT_EQ("abcd", Text());
    Key(14, false);
    Tick();
    Key(14, true);
    EXPECT_EQ(1, Tick());  // a new press acts at once
    EXPECT_EQ("abc", Text());
    EXPECT_EQ(3, m_start);
}

TEST_F(ProtectedTickTest, DeleteAndArrowsMoveTheSelection) {
    Load("abcd");
    m_start = m_end = 1;
    Key(211, true);
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("acd", Text());
    Key(211, false);
    Tick();
    // Shift+Right extends, Right alone collapses onto the new end.
    Key(42, true);
    Key(205, true);
    EXPECT_EQ(1, Tick());
    EXPECT_EQ(1, m_start);
    EXPECT_EQ(2, m_end);
    Key(205, false);
    Tick();
    Key(205, true);
    Tick();
    EXPECT_EQ(1, m_start);
    EXPECT_EQ(3, m_end);
    Key(205, false);
    Key(42, false);
    Tick();
    Key(205, true);
    EXPECT_EQ(1, Tick());
    EXPECT_EQ(3, m_start);
    EXPECT_EQ(3, m_end);
    Key(205, false);
    Tick();
    Key(203, true);
    Tick();
    EXPECT_EQ(2, m_start);
    EXPECT_EQ(2, m_end);
}

TEST_F(ProtectedTickTest, TypingReplacesTheSelection) {
    Load("abcdef");
    m_start = 5;
    m_end = 1;
    Key(45, true);
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("axf", Text());
    EXPECT_EQ(2, m_start);
    EXPECT_EQ(2, m_end);
}

TEST_F(ProtectedTickTest, FullTextAnswers39321) {
    const std::string full(128, 'q');
    Load(full.c_str());
    Key(30, true);
    EXPECT_EQ(CProtectedInput::FULL, Tick());
    EXPECT_EQ(full, Text());
}

TEST_F(ProtectedTickTest, SoftKeysAndARepeatedKey) {
    Load("ab");
    m_input.SetSoftKey("backspace");
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("a", Text());
    m_input.SetSoftKey("48");
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("ab", Text());
    EXPECT_FALSE(m_input.HasSoftKeyChars());  // marks only in the password field

    // A held key seen again after the state was cleared (here by the soft
    // backspace) is the last key: it waits instead of being typed twice.
    m_clock.Advance(40);
    Key(30, true);
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("aba", Text());
    m_clock.Advance(40);
    m_input.SetSoftKey("backspace");
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("ab", Text());
    for (int i = 0; i < 15; ++i) EXPECT_EQ(0, Tick()) << i;
    EXPECT_EQ("ab", Text());
    // Released, it is forgotten: the next press types at once.
    Key(30, false);
    Tick();
    Key(30, true);
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("aba", Text());
}

TEST_F(ProtectedTickTest, ADecoyBetweenTicksTypesNothing) {
    Load("");
    Key(30, true);
    m_input.InjectDecoyKey();
    EXPECT_EQ(0, Tick());
    EXPECT_EQ("", Text());
    // The decoy went into the client's own input queue, down and up.
    EXPECT_EQ(2u, platform::ui::PendingInputEvents());
    // The real key is still down and is taken by the next tick.
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("a", Text());
}

// Keys pressed and released between two ticks, as a fast typist or a
// desktop that reports a key's press and release together gives them: the
// queue beside the keyboard's state hands them over one a tick, in order,
// each with the keys that were down at its moment.
TEST_F(ProtectedTickTest, KeysBetweenTwoTicksTypeOnceAndInOrder) {
    constexpr int a = 30, b = 48, l = 38, x = 45, shift = 42;
    constexpr int back = 14, left = 203, del = 211;
    struct Step {
        int scan;
        bool down;
    };
    struct Case {
        const char* name;
        std::vector<Step> keys;
        const char* text;
    } cases[] = {
        {"press and release", {{a, true}, {a, false}}, "a"},
        {"two overlapping presses", {{a, true}, {b, true}, {a, false}, {b, false}}, "ab"},
        {"a doubled letter", {{l, true}, {l, false}, {l, true}, {l, false}}, "ll"},
        {"shift held over a letter", {{shift, true}, {a, true}, {a, false}, {shift, false}, {a, true}, {a, false}}, "Aa"},
        {"editing keys",
         {{a, true}, {a, false}, {b, true}, {b, false}, {l, true}, {l, false}, {back, true}, {back, false},
          {left, true}, {left, false}, {x, true}, {x, false}, {del, true}, {del, false}},
         "ax"},
        {"two backspaces", {{a, true}, {a, false}, {b, true}, {b, false}, {back, true}, {back, false}, {back, true}, {back, false}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("");
        for (const Step& k : c.keys) Key(k.scan, k.down);
        for (int i = 0; i < 40; ++i) Tick();
        EXPECT_EQ(c.text, Text());
        EXPECT_EQ(static_cast<int>(std::string(c.text).size()), m_start);
    }
}

TEST_F(ProtectedTickTest, AHeldKeyThatTheKeyboardRepeatsTypesOnce) {
    Load("");
    Key(30, true);
    // The keyboard reports the held key again and again.
    for (int i = 0; i < 30; ++i) {
        Key(30, true);
        Tick();
    }
    Key(30, false);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ("a", Text());
}

TEST_F(ProtectedTickTest, DecoysAmongQueuedKeysNeverTypeAndTakeNoKey) {
    EXPECT_EQ(0, m_input.SetSeedText("", "player"));
    m_start = m_end = 0;
    Key(30, true);
    Key(30, false);
    m_input.InjectDecoyKey();
    Key(48, true);
    Key(48, false);
    EXPECT_EQ(0, Tick());  // the tick after the decoy
    m_input.InjectDecoyKey();
    for (int i = 0; i < 10; ++i) Tick();
    CProtectedInput model;
    model.BuildCodeTable("player");
    const std::string expected = {static_cast<char>(model.EncodeKey(30)), static_cast<char>(model.EncodeKey(48))};
    EXPECT_EQ(expected, Text());
}

TEST_F(ProtectedTickTest, PasswordModeStoresCodesAndMarks) {
    EXPECT_EQ(0, m_input.SetSeedText("", "player"));
    EXPECT_EQ(1, m_input.SetSeedText("", "player"));
    m_start = m_end = 0;
    Type(30);
    m_input.SetSoftKey("31");
    Tick();
    CProtectedInput model;
    model.BuildCodeTable("player");
    const std::string expected = {static_cast<char>(model.EncodeKey(30)), static_cast<char>(model.EncodeKey(31))};
    EXPECT_EQ(expected, Text());
    EXPECT_EQ(0, m_input.GetSoftKeyMarks()[0]);
    EXPECT_EQ(1, m_input.GetSoftKeyMarks()[1]);
    EXPECT_TRUE(m_input.HasSoftKeyChars());
    // Another account empties the codes.
    EXPECT_EQ(0, m_input.SetSeedText(Text().c_str(), "other"));
    EXPECT_EQ(0, m_input.GetLength());
    EXPECT_FALSE(m_input.HasSoftKeyChars());
}

TEST_F(ProtectedTickTest, SpecialKeysAreReported) {
    Load("");
    Key(15, true);
    Tick();
    EXPECT_TRUE(m_input.IsKeyDown(15));
    Tick();
    EXPECT_FALSE(m_input.IsKeyDown(15));  // Tab only on the tick it went down
    Key(28, true);
    Tick();
    EXPECT_TRUE(m_input.IsKeyDown(28));
    EXPECT_FALSE(m_input.IsKeyDown(300));
}

TEST_F(ProtectedTickTest, ALostKeyboardIsAcquiredAgainWithinBounds) {
    Load("");
    platform::ui::ResetDeviceKeys();
    platform::ui::LoseKeyboard(1000);
    Key(30, true);
    EXPECT_EQ(0, Tick());
    EXPECT_EQ(CProtectedInput::MAX_REACQUIRE, platform::ui::KeyboardAcquireCount());
    platform::ui::LoseKeyboard(0);
    EXPECT_EQ(0, Tick());  // acquired again; the state comes with the next read
    EXPECT_EQ(1, Tick());
    EXPECT_EQ("a", Text());
}

TEST_F(ProtectedTickTest, NoDeviceReadsNothing) {
    m_input.Shutdown();
    platform::ui::SetKeyboardMissing(true);
    m_input.Init(nullptr, m_hWnd, 128);
    platform::ui::SetKeyboardMissing(false);
    EXPECT_FALSE(m_input.HasDevice());
    Load("");
    Key(30, true);
    EXPECT_EQ(0, Tick());
    m_input.SetSoftKey("30");
    EXPECT_EQ(1, Tick());  // the on-screen keyboard's characters still work
    EXPECT_EQ("a", Text());
}

}  // namespace

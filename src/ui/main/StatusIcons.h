// The status icon classes: each icon of the status icon bar is a plain
// CIconBarItem or one of these, chosen by its key (Lx: low word x, Hx: high
// word x). A class decides how its icon draws, how its values follow the
// hero every frame, which tip lines it shows, what a click does, when it
// blinks and what it keeps from the icon it replaces. The classes of L130 and
// L131 also serve the attack-status bar: they read the role m_nOwner names.
#pragma once

#include <initializer_list>
#include <string>

#include "base/GameTextFormat.h"
#include "gui/IconBar.h"
#include "platform/core/Types.h"
#include "ui/main/StatusIconValues.h"

class CPlayer;

// The icon object of a key, or null for a key that takes a plain CIconBarItem
// (and when the allocation fails).
CIconBarItem* CreateStatusIcon(int nKey1, int nKey2);

// Shared steps of the classes.
class CStatusIconBase : public CIconBarItem {
protected:
    // m_dwTime counts down to a tick (0 once it passed).
    void CountDownTo(DWORD dwEndTick);
    // The title, the value line (when asked) and the first description
    // string filled with the values, split at line marks.
    void TitleAndFilledDescription(BOOL bValueLine, std::initializer_list<GameTextArg> args);
    // A numbered text filled with the values, split at line marks.
    void AddFilledText(DWORD idText, std::initializer_list<GameTextArg> args);
    // A red chat line of channel 2005.
    static void ChatLine(DWORD idText);
    static void ChatText(const char* pszText);
};

// T: the time left of a timed status of the hero (Tr: of the role m_nOwner
// names); a missing record leaves the time.
template <int BIT>
class CTimerStatusIcon : public CStatusIconBase {
public:
    void Process() override;
};

// X: the title, the value line and the first description string filled
// with the second word of a status's timed record (no line without it).
template <int BIT>
class CRecordValueStatusIcon : public CStatusIconBase {
public:
    void BuildTip() override;
};

// T and X of the same status.
template <int BIT>
class CTimerValueStatusIcon : public CTimerStatusIcon<BIT> {
public:
    void BuildTip() override;
};

// X with one client value.
template <int* VALUE>
class CClientValueStatusIcon : public CStatusIconBase {
public:
    void BuildTip() override { TitleAndFilledDescription(TRUE, {*VALUE}); }
};

// P: a click posts a command to the main window.
template <int CMD, int DATA>
class CPostStatusIcon : public CStatusIconBase {
public:
    void OnClick() override;
};

// F and P: frame 0 whatever the blinking, a click posts a command.
template <int CMD, int DATA>
class CFixedPostStatusIcon : public CPostStatusIcon<CMD, DATA> {
public:
    void Show() override { this->ShowFrame(0); }
};

// Keys whose class only counts down a status.
using CStatusIconLo8 = CTimerStatusIcon<96>;
using CStatusIconLo41 = CTimerStatusIcon<26>;
using CStatusIconLo42 = CTimerStatusIcon<24>;
using CStatusIconLo43 = CTimerStatusIcon<73>;
using CStatusIconLo10A = CTimerStatusIcon<120>;
using CStatusIconLo400 = CTimerStatusIcon<100>;
using CStatusIconLo80000 = CTimerStatusIcon<125>;
using CStatusIconLo400000 = CTimerStatusIcon<119>;
using CStatusIconLo8000000 = CTimerStatusIcon<126>;
using CStatusIconHi10 = CTimerStatusIcon<94>;
using CStatusIconHi20 = CTimerStatusIcon<92>;
using CStatusIconHi40 = CTimerStatusIcon<93>;
using CStatusIconHi80 = CTimerStatusIcon<120>;
using CStatusIconHi10000000 = CTimerStatusIcon<16>;
using CStatusIconLoA1 = CTimerValueStatusIcon<60>;
using CStatusIconLoA2 = CTimerValueStatusIcon<61>;
using CStatusIconLo44 = CRecordValueStatusIcon<50>;
using CStatusIconLo46 = CRecordValueStatusIcon<54>;
using CStatusIconLo48 = CRecordValueStatusIcon<11>;
using CStatusIconLo4 = CPostStatusIcon<223, 1>;
using CStatusIconLo81 = CPostStatusIcon<3621, 1>;
using CStatusIconLo4000000 = CFixedPostStatusIcon<537, 0>;
using CStatusIconHi40000000 = CFixedPostStatusIcon<3760, 0>;

// L0x1: the toggle amount; blinks in the last minute of the toggle.
class CStatusIconLo1 : public CStatusIconBase {
public:
    void Process() override;
    void UpdateBlink() override;
};

// L0x2: the experience ball's filling over the icon.
class CExpBallStatusIcon : public CStatusIconBase {
public:
    void Show() override;
    void Process() override;

private:
    BOOL m_bPosted = FALSE;
};

// L0x10: the toggle value; blinks while it is 0 within 5 s of the toggle.
class CStatusIconLo10 : public CStatusIconBase {
public:
    void Show() override { ShowBlink(); }
    void Process() override;
    void UpdateBlink() override;
    void CopyState(const CIconBarItem& old) override { m_fValue = old.m_fValue; }
};

// L0x20: the restricted form of L0x10.
class CStatusIconLo20 : public CStatusIconBase {
public:
    void CopyState(const CIconBarItem& old) override { m_fValue = old.m_fValue; }
};

// L0x40 and H0x80000000: animated for 10 s after the first drawing.
class CStatusIconLo40 : public CStatusIconBase {
public:
    void Show() override;
    void BuildTip() override;
    void OnClick() override;

protected:
    BOOL m_bShown = FALSE;
    DWORD m_dwFirstShow = 0;
};

class CStatusIconHi80000000 : public CStatusIconLo40 {
public:
    void Process() override;
    void BuildTip() override { CIconBarItem::BuildTip(); }
    void OnClick() override {}
};

// L69: a hero value as the real value.
class CStatusIconLo45 : public CStatusIconBase {
public:
    void Process() override;
};

// L0x80: the hero's rose counts and ranks.
class CRoseRankStatusIcon : public CStatusIconBase {
public:
    enum { QUERY_GAP_MS = 5000 };
    void Show() override { ShowBlink(); }
    void Process() override;
    void BuildTip() override;
    void OnClick() override;
    void UpdateBlink() override;

private:
    int m_anCount[4] = {};
    DWORD m_dwNextQuery = 0;
};

// L130 and L131: a timed status of the hero or the attack-status bar's role.
template <int BIT>
class COwnerTimerStatusIcon : public CStatusIconBase {
public:
    void Process() override;
    void BuildTip() override;
};
using CStatusIconLo82 = COwnerTimerStatusIcon<20>;
using CStatusIconLo83 = COwnerTimerStatusIcon<18>;

using CStatusIconLo84 = CClientValueStatusIcon<&g_nStatusIconValue132>;
using CStatusIconLo85 = CClientValueStatusIcon<&g_nStatusIconValue133>;
using CStatusIconLo86 = CClientValueStatusIcon<&g_nStatusIconValue134>;
using CStatusIconLo87 = CClientValueStatusIcon<&g_nStatusIconValue135>;
using CStatusIconLo8A = CClientValueStatusIcon<&g_nStatusIconValue138>;
using CStatusIconLo9F = CClientValueStatusIcon<&g_nStatusIconValue159>;
using CStatusIconLo109 = CClientValueStatusIcon<&g_nStatusIconValue265>;

// L137: the timed rate and the time left to it.
class CStatusIconLo89 : public CStatusIconBase {
public:
    void BuildTip() override;
};

// L150: frame 0, the time of status 28 and text 320001.
class CStatusIconLo96 : public CTimerStatusIcon<28> {
public:
    void Show() override { ShowFrame(0); }
    void BuildTip() override;
};

// L151 and L152: count down to a hero end tick; a hero value in the tip.
class CStatusIconLo97 : public CStatusIconBase {
public:
    void Process() override;
    void BuildTip() override;
};
class CStatusIconLo98 : public CStatusIconBase {
public:
    void Process() override;
    void BuildTip() override;
};

// L153: the live time and value of status 22.
class CStatusIconLo99 : public CStatusIconBase {
public:
    void BuildTip() override { TitleAndFilledDescription(TRUE, {m_dwTime, m_nValue}); }
};

// L157: a hero value, the live value and the seconds left.
class CStatusIconLo9D : public CStatusIconBase {
public:
    void BuildTip() override;
};

// L257, L258 and L259: a text of their own only.
class CStatusIconLo101 : public CStatusIconBase {
public:
    void BuildTip() override { AddFilledText(290221, {}); }
};
class CStatusIconLo102 : public CStatusIconBase {
public:
    void BuildTip() override { AddFilledText(290222, {}); }
};
class CStatusIconLo103 : public CStatusIconBase {
public:
    void BuildTip() override { AddFilledText(290223, {g_nStatusIconValue259A, g_nStatusIconValue259B}); }
};

// L262: the title, the value line and the filled description as one line.
class CStatusIconLo106 : public CStatusIconBase {
public:
    void BuildTip() override;
};

// L263: the title and the filled description, no value line.
class CStatusIconLo107 : public CStatusIconBase {
public:
    void BuildTip() override { TitleAndFilledDescription(FALSE, {g_nStatusIconValue263A, g_nStatusIconValue263B}); }
};

// L400: counts down to the end tick of the hero's L400 entry.
class CStatusIconLo190 : public CStatusIconBase {
public:
    void Process() override;
};

// L0x200: the scheduled event's end and its name.
class CStatusIconLo200 : public CStatusIconBase {
public:
    void Process() override;
    void BuildTip() override;
};

// L0x800: the guard, its blink after a change and its disabled picture.
class CGuardStatusIcon : public CStatusIconBase {
public:
    enum { BLINK_MS = 5000, DISABLED_MS = 180000 };
    void Show() override;
    void BuildTip() override;
    void UpdateBlink() override;

private:
    DWORD m_dwBlinkStart = 0;
};

// L0x1000 and L0x2000: the team's two defence shares and their holders.
class CStatusIconLo1000 : public CStatusIconBase {
public:
    void Process() override;
    void BuildTip() override;

private:
    std::string m_strName;
};
class CStatusIconLo2000 : public CStatusIconBase {
public:
    void Process() override;
    void BuildTip() override;

private:
    std::string m_strName;
};

// L0x10000 and L0x20000: the team's player information.
class CStatusIconLo10000 : public CStatusIconBase {
public:
    void Process() override;
    void BuildTip() override;
};
class CStatusIconLo20000 : public CStatusIconBase {
public:
    void BuildTip() override;
};

// L0x800000 and H0x20000000: a value by the mode level.
class CStatusIconLo800000 : public CStatusIconBase {
public:
    void Process() override;
};
class CStatusIconHi20000000 : public CStatusIconBase {
public:
    void Process() override;
};

// L0x1000000, always on the bar: the hero's nobility rank.
class CKnightStatusIcon : public CStatusIconBase {
public:
    enum { ANIMATED_MS = 10000 };
    void Show() override;
    void Process() override;
    void BuildTip() override;
    void OnClick() override;
    // The rank whose picture and effect the icon shows (-1 before the first).
    int GetShownRank() const { return m_nShownRank; }

private:
    void TakeRank(int nRank);
    BOOL m_bShown = FALSE;
    DWORD m_dwFirstShow = 0;
    int m_nShownRank = -1;
    std::string m_strEffect;
};

// L0x2000000: the play time and its level.
class COnlineTimeStatusIcon : public CStatusIconBase {
public:
    void Show() override;
    void BuildTip() override;
    void OnClick() override;
};

// L0x10000000: the castle land's value.
class CStatusIconLo10000000 : public CStatusIconBase {
public:
    void Process() override;
};

// L0x20000000: the guidance and its phases.
class CGuideStatusIcon : public CStatusIconBase {
public:
    void Show() override;
    void Process() override;
    void BuildTip() override { AddFilledText(160914, {}); }
    void OnClick() override;
    int GetPhase() const { return m_nPhase; }

private:
    void EnterPhase(int nPhase, DWORD idText);
    BOOL m_bStarted = FALSE;
    BOOL m_bLinePending = FALSE;
    int m_nPhase = 0;
    DWORD m_dwPhaseTick = 0;
};

// L0x40000000: the syndicate's free guidance count.
class CStatusIconLo40000000 : public CStatusIconBase {
public:
    void Show() override { ShowFrame(0); }
    void Process() override;
    void BuildTip() override { AddFilledText(160915, {static_cast<int>(m_fValue)}); }
    void OnClick() override;

private:
    BOOL m_bTold = FALSE;
};

// L0x80000000: the student guidance.
class CStatusIconLo80000000 : public CStatusIconBase {
public:
    void BuildTip() override;
    void OnClick() override;
};

// H0x4: the battle-power range.
class CPowerRangeStatusIcon : public CStatusIconBase {
public:
    void Show() override;
    void Process() override;
    void BuildTip() override;
    void OnClick() override;
    // The frame Show draws.
    int GetFrame() const;
};

// H0x100: a hero amount in the tip.
class CStatusIconHi100 : public CStatusIconBase {
public:
    void BuildTip() override;
};

// H0x200: the camp's teleport.
class CStatusIconHi200 : public CStatusIconBase {
public:
    void OnClick() override;
};

// H0x800 and H0x1000: the tutor's two timers.
class CStatusIconHi800 : public CStatusIconBase {
public:
    void Process() override;
};
class CStatusIconHi1000 : public CStatusIconBase {
public:
    void Process() override;
};

// H0x8000: frame 0; the cultivation stage's description.
class CStatusIconHi8000 : public CStatusIconBase {
public:
    void Show() override { ShowFrame(0); }
    void BuildTip() override;
};

// H0x2000000, H0x4000000 and H0x8000000: plain icons of their own.
class CStatusIconHi2000000 : public CStatusIconBase {};
class CStatusIconHi4000000 : public CStatusIconBase {};
class CStatusIconHi8000000 : public CStatusIconBase {};

// The answer side of a confirm request: the handler object that the confirm
// box keeps for the request it shows, and the holder that owns it. A handler
// owns its own copy of the request's parameter tree, completes it with the
// defaults, draws what its kind needs over the box every frame and carries
// the answer out: the stored commands, or a registered confirm listener.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/MyData.h"
#include "platform/core/Types.h"
#include "platform/gfx/MyBitmap.h"

// The confirm kinds that reach the box (wParam of message 1128).
constexpr int CONFIRM_KIND_FIRST = 100001;
constexpr int CONFIRM_KIND_LAST = 100091;
// The plain request: the base handler alone.
constexpr int CONFIRM_KIND_PLAIN = 100001;

// Reading a key of a request tree: an integer key that is absent or holds
// another type reads 0, a text key the empty text.
int ConfirmInt(const CMyData& tree, const char* pszKey);
const char* ConfirmText(const CMyData& tree, const char* pszKey);
BOOL ConfirmHasInt(const CMyData& tree, const char* pszKey);
// The number of items an array key holds (0 when it is none).
int ConfirmArraySize(const CMyData& tree, const char* pszKey);
// Item `nIndex` of an array key ("%d_MY_DATA_INT_INDEX").
int ConfirmArrayInt(const CMyData& tree, const char* pszKey, int nIndex);
const char* ConfirmArrayText(const CMyData& tree, const char* pszKey, int nIndex);

void PlayConfirmSound(const char* pszFile);
// A refusal: the game text as a red line of the system channel.
void AddConfirmLine(DWORD idText);
// A hexadecimal colour held by a game text (0 when it is none).
DWORD GameTextColour(DWORD idText);
// Whole characters of a text into a buffer, at most its size - 1 bytes,
// the rest of the buffer zeroed.
void CopyConfirmText(char* pszDest, size_t nSize, const char* pszSource);
template <size_t N>
void CopyConfirmText(char (&szDest)[N], const char* pszSource) {
    CopyConfirmText(szDest, N, pszSource);
}
// Command `nCmd` with `nData` to the main window (message 1124).
void PostConfirmCmd(int nCmd, int nData);
// The text without spaces, tabs and line breaks at both ends.
std::string TrimConfirmText(const std::string& text);

// The sounds of the answers.
constexpr const char* CONFIRM_SOUND_ANSWER = "sound/10102.wav";
constexpr const char* CONFIRM_SOUND_NAME = "sound/10104.wav";
constexpr const char* CONFIRM_SOUND_MONEY = "sound/10106.wav";
// Role status bit 118 of the hero (word 3, 0x400000): the exercise is under way.
constexpr int CONFIRM_EXERCISE_STATUS_BIT = 118;
// Posted whenever the box opens.
constexpr DWORD CONFIRM_CMD_SHOWN = 429;

// The style handlers draw their own strings in: read once from the client
// data's current set-up record.
struct CConfirmTextStyle {
    std::string strFont;
    int nFontValue = 0;
    RENDER_TEXT_STYLE nStyle = _TEXT_STYLE_NORMAL;
    DWORD dwEffectColor = 0;
    CMyPos posOffset{1, 1};

    void ReadSetup();
    // A text at a screen point.
    void Draw(int x, int y, DWORD dwColor, const char* pszText, int nFontSize) const;
};

class CConfirmHandler {
public:
    CConfirmHandler() = default;
    virtual ~CConfirmHandler() = default;
    CConfirmHandler(const CConfirmHandler&) = delete;
    CConfirmHandler& operator=(const CConfirmHandler&) = delete;

    // Builds the tree from the request with the defaults; 1 accepts it.
    virtual BOOL SetParams(const CMyData& request);
    // Every frame while the box is visible, after the box drew its message.
    virtual void ShowHook() {}
    virtual void OnOk();
    virtual void OnCancel();
    // A new request replaces this one while the box still shows it.
    virtual void OnEvent();
    // The box's special button; the result is the handler's.
    virtual int OnSpecial() { return 0; }
    // A complete copy of the tree.
    virtual void GetParams(CMyData& out) const;
    // The class a kind selected, for the log and for a maintainer.
    virtual const char* GetClassName() const { return "CConfirmHandler"; }

    // The box writes changed keys back through the holder.
    void AssignParams(const CMyData& values) { m_data.Assign(values); }
    const CMyData& Params() const { return m_data; }
    const CConfirmTextStyle& TextStyle() const { return m_style; }

protected:
    int Int(const char* pszKey) const { return ConfirmInt(m_data, pszKey); }
    const char* Text(const char* pszKey) const { return ConfirmText(m_data, pszKey); }
    void SetInt(const char* pszKey, int nValue) { m_data[pszKey].SetInt(nValue); }
    void SetText(const char* pszKey, const char* pszText) { m_data[pszKey].SetString(pszText); }
    int Target() const { return Int("targetIDCFM"); }
    // Game text `idText` at (dx, dy) from the box's top left corner.
    void ShowText(int dx, int dy, DWORD idText, int nFontSize, DWORD dwColor = 0xFFFFFF00) const;
    void ShowString(int dx, int dy, const char* pszText, int nFontSize, DWORD dwColor = 0xFFFFFF00) const;

    CMyData m_data;
    CConfirmTextStyle m_style;
};

class CConfirmHandlerHolder {
public:
    CConfirmHandlerHolder() = default;
    virtual ~CConfirmHandlerHolder() = default;
    CConfirmHandlerHolder(const CConfirmHandlerHolder&) = delete;
    CConfirmHandlerHolder& operator=(const CConfirmHandlerHolder&) = delete;

    // Releases the current handler and creates the one of the kind; FALSE,
    // with no handler, for the kinds that have none or a refused request.
    BOOL CreateHandler(int nKind, const CMyData& request);
    // Destroys the handler; one whose operation is running (a countdown that
    // cancels the box from its own hook) goes once that operation returns.
    void Release();
    BOOL HasHandler() const { return m_pHandler != nullptr; }
    // Without a handler an empty base handler is put in place first.
    void GetParams(CMyData& out);
    void SetParam(const CMyData& values);
    void OnOk();
    void OnCancel();
    void OnEvent();
    void ShowHook();
    virtual int OnSpecial();
    CConfirmHandler* GetHandler() const { return m_pHandler.get(); }
    // The kind of the request the current handler was made for; 0 without one.
    int GetKind() const { return m_pHandler ? m_nKind : 0; }

private:
    template <class Op>
    int Run(Op op);

    std::unique_ptr<CConfirmHandler> m_pHandler;
    int m_nKind = 0;
    std::vector<std::unique_ptr<CConfirmHandler>> m_vecReleased;
    int m_nRunning = 0;
};

// The handler class of a kind: null for the kinds without one (100003 to
// 100005); the base class for 100001, 100085 and every kind outside the range.
std::unique_ptr<CConfirmHandler> CreateConfirmHandler(int nKind);

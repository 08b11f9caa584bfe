// The movie control's stand-in: a child window that plays a scene file of
// our own (docs/formats.md, "Movie scene files"). The program drives a movie
// only through text variables and hears it through its commands, so the host
// keeps the variables, draws texts, fields, buttons and lists bound to them
// when the frame is shown, raises a command when a button is pressed or a rule's
// variable takes its value, and runs a timeline that stops and resumes.
// Tests raise commands as the movie would and read every variable set.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/mfc/Wnd.h"

class CMovieHost : public CWnd {
public:
    // The event the movie raises: command and argument (GBK texts).
    using CommandSink = std::function<void(const char* pszCommand, const char* pszArgs)>;

    enum { FRAME_TIMER = 1, FRAME_MS = 40 };

    CMovieHost() = default;
    ~CMovieHost() override;

    // The host window: a visible child of the parent at `rect`.
    BOOL CreateHost(const RECT& rect, CWnd* pParent, UINT nID);

    // Loads the scene (a client file name or a path under the client folder);
    // FALSE when it is missing or not a scene. Variables are kept.
    BOOL SetMovie(const char* pszPath);
    const std::string& GetMovie() const { return m_strMovie; }
    void Play();
    void Stop();
    BOOL IsPlaying() const { return m_bPlaying; }
    int GetFrame() const { return m_nFrame; }
    // One frame of the timeline (the frame timer calls it while playing).
    void StepFrame();

    void SetVariable(const char* pszName, const char* pszValue);
    // Empty for a variable never set.
    std::string GetVariable(const char* pszName) const;

    void SetCommandSink(CommandSink sink) { m_sink = std::move(sink); }
    // The movie raises a command (buttons, rules, the timeline; tests too).
    // false when the command's handler destroyed this host.
    bool RaiseCommand(const char* pszCommand, const char* pszArgs);

    // Every SetVariable call in order, for tests.
    const std::vector<std::pair<std::string, std::string>>& GetSetLog() const { return m_vecSetLog; }
    void ClearSetLog() { m_vecSetLog.clear(); }
    // The variables that hold secrets are kept out of the log: their sets are
    // recorded with the value's length in stars only.
    void SetMaskedVariable(const char* pszName) { m_strMasked = pszName ? pszName : ""; }

    // A press at a point of the host (client pixels): buttons raise their
    // command, fields take the focus.
    void PressAt(int x, int y);
    // Where a button of the command (with the arguments, when given) or the
    // field of the variable lies, in client pixels. FALSE when the scene has none.
    BOOL FindItemRect(const char* pszCommandOrVar, const char* pszArgs, RECT* pRect) const;
    // Draws the scene into the frame with its corner at a screen point, for a
    // host whose window the engine draws over (a popup drawn every frame).
    void ShowAt(int x, int y);

protected:
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;

private:
    struct Item {
        enum Kind { BOX, LABEL, TEXT, FIELD, BUTTON, CHOICE, LIST } kind = LABEL;
        int x = 0, y = 0, w = 0, h = 0;
        int dx = 0, dy = 0;   // LIST: from one entry to the next
        DWORD color = 0xffffff;
        std::string var;      // TEXT, FIELD, LIST: the variable shown
        std::string text;     // LABEL, BUTTON, CHOICE: the caption
        std::string command;  // BUTTON, CHOICE, LIST: raised on a press
        std::string args;     // BUTTON, CHOICE
        std::string group;    // LIST: the command whose last argument picks the group shown
        int field = 0;        // FIELD: its number, written to the focus variable
    };
    struct Rule {
        std::string var, value, command, args;
    };
    struct Cue {
        int frame = 0;
        bool stop = false;
        std::string command, args;
    };

    bool ParseScene(const std::string& strText);
    // The items shifted by (dx, dy), the background over the clip rectangle.
    void DrawScene(int dx, int dy, const RECT& rcClip);
    void Invalidate();
    // The names of a list item's entries, as its variable now holds them.
    std::vector<std::string> ListEntries(const Item& item) const;
    RECT EntryRect(const Item& item, size_t nIndex) const;

    std::string m_strMovie;
    std::vector<Item> m_vecItems;
    std::vector<Rule> m_vecRules;
    std::vector<Cue> m_vecCues;
    std::string m_strFocusVar = "VAR_FOCUS";
    // "A_B": the entries the lists frame while none of theirs is chosen.
    std::string m_strMarkVar;
    DWORD m_dwBack = 0xff000000;
    int m_nFrames = 1;
    int m_nFrame = 0;
    bool m_bPlaying = false;
    bool m_bLoop = false;
    std::map<std::string, std::string> m_mapVars;
    // Lists set per group ("group#count#..."): variable -> group -> value.
    std::map<std::string, std::map<int, std::string>> m_mapGroupLists;
    // The argument each command was last raised with.
    std::map<std::string, std::string> m_mapLastArgs;
    std::vector<std::pair<std::string, std::string>> m_vecSetLog;
    std::string m_strMasked;
    CommandSink m_sink;
    int m_nRaiseDepth = 0;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);  // false once destroyed
};

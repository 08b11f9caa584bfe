/*
 * Plays a scene script as a small interactive movie in a child window. SetMovie reads the file and
 * ParseScene turns its lines into items, rules and cues; painting and hit tests then walk the
 * items. Presses, matching variable values and timeline cues meet in RaiseCommand, which records
 * the argument and then calls the owner's sink. DrawScene and ListEntries read the recorded
 * arguments and the variables, so the picture follows the latest commands and values. The sink may
 * destroy the host, so code that goes on after RaiseCommand must check its result first.
 */
#include "platform/mfc/MovieHost.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/gui/GuiDraw.h"
#include "platform/mfc/Paint.h"
#include "platform/gfx/MyBitmap.h"

namespace {

constexpr long long kMovieMaxScene = 256 * 1024;
constexpr size_t kMovieMaxItems = 1024;
constexpr size_t kMovieMaxValue = 4096;
// Past this many entries SetVariable still sets the value but logs nothing more.
constexpr size_t kMovieMaxLog = 100000;
// Bounds rules that set each other off: a handler that sets a variable can match a rule, whose
// command then runs nested inside the first.
constexpr int kMovieMaxRaiseDepth = 8;
constexpr size_t kMovieMaxListEntries = 64;
constexpr size_t kMovieMaxGroups = 256;

// The words of a scene line: blanks separate them, "..." keeps blanks (\" and
// \\ escape), "#" outside quotes ends the line.
std::vector<std::string> MovieWords(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Only a "#" that starts a word ends the line; inside a bare word, as in a#b, it is an
        // ordinary character.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                // A backslash takes the next character as it is; at the very end of the line it
                // stands for itself.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word += line[i++];
            }
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // Pushed even when empty, so "" can hold a place, such as the arguments of a button that
        // has none.
        words.push_back(word);
    }
    return words;
}

// A list value: numbers each followed by "#" (a count, or a group and a count),
// then the entries, each ending with "%" and joined by "$".
std::vector<std::string> MovieListEntries(const std::string& value) {
    std::vector<std::string> entries;
    // The last "#" ends the numbers: "2#3#a%$b%$c%" leaves "a%$b%$c%" and gives a, b and c. Empty
    // entries are dropped, which moves later ones up, and a value without "#" gives no entries.
    const size_t nLast = value.rfind('#');
    if (nLast == std::string::npos) return entries;
    const std::string body = value.substr(nLast + 1);
    size_t nStart = 0;
    while (nStart < body.size() && entries.size() < kMovieMaxListEntries) {
        size_t nEnd = body.find('$', nStart);
        if (nEnd == std::string::npos) nEnd = body.size();
        std::string entry = body.substr(nStart, nEnd - nStart);
        if (!entry.empty() && entry.back() == '%') entry.pop_back();
        if (!entry.empty()) entries.push_back(entry);
        nStart = nEnd + 1;
    }
    return entries;
}

// The group of a value "group#count#...", or -1 for any other value.
int MovieListGroup(const std::string& value) {
    const size_t nFirst = value.find('#');
    // At most nine digits, so the number fits an int when atoi reads it. "2#3#a%" gives group 2,
    // while "3#a%" has no second "#" and gives -1.
    if (nFirst == std::string::npos || nFirst == 0 || nFirst > 9) return -1;
    const size_t nSecond = value.find('#', nFirst + 1);
    if (nSecond == std::string::npos) return -1;
    for (size_t i = 0; i < nSecond; ++i)
        if (i != nFirst && (value[i] < '0' || value[i] > '9')) return -1;
    if (nSecond == nFirst + 1) return -1;
    return std::atoi(value.c_str());
}

// Base 0 lets strtoll read decimal, 0x hexadecimal and, after a leading 0, octal: "0xff000000"
// gives 4278190080 and "010" gives 8. Twelve characters cannot overflow a long long.
bool MovieNumber(const std::string& s, long long& out) {
    if (s.empty() || s.size() > 12) return false;
    char* pEnd = nullptr;
    out = std::strtoll(s.c_str(), &pEnd, 0);
    return pEnd && *pEnd == '\0';
}

}  // namespace

// Clearing the flag tells a RaiseCommand still on the stack that the host is gone. That call holds
// its own reference, so the flag outlives the object.
CMovieHost::~CMovieHost() {
    *m_pAlive = false;
    if (GetSafeHwnd()) KillTimer(FRAME_TIMER);
}

BOOL CMovieHost::CreateHost(const RECT& rect, CWnd* pParent, UINT nID) {
    // Painting depends on the composer, which sends WM_PAINT while it builds the screen; outside
    // that, BeginPaint returns null. Installing it again sets the same function.
    platform::mfc::InstallPaintComposer();
    if (!CreateEx(0, "MovieHost", "", 0, rect, pParent, nID)) return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

// Builds everything in locals and moves it into the members only at the end, so a scene that fails
// halfway leaves the current one whole. An unknown keyword or too few words fails the scene; extra
// words are ignored.
bool CMovieHost::ParseScene(const std::string& strText) {
    std::vector<Item> items;
    std::vector<Rule> rules;
    std::vector<Cue> cues;
    DWORD dwBack = 0xff000000;
    int nFrames = 1;
    bool bLoop = false;
    std::string strFocus = "VAR_FOCUS";
    std::string strMark;
    bool bScene = false;
    std::istringstream in(strText);
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> w = MovieWords(line);
        if (w.empty()) continue;
        // Runs parallel to w, so n[3] is the number in w[3]. A word that is no number holds 0,
        // which means a mistyped coordinate is not refused.
        std::vector<long long> n;
        for (const std::string& s : w) {
            long long v = 0;
            n.push_back(MovieNumber(s, v) ? v : 0);
        }
        const std::string& k = w[0];
        if (items.size() >= kMovieMaxItems) return false;
        if (k == "scene" && w.size() >= 3) {
            bScene = true;
        } else if (k == "back" && w.size() >= 2) {
            dwBack = static_cast<DWORD>(n[1]);
        } else if (k == "frames" && w.size() >= 2) {
            // A count outside 1 to 999999 becomes 1, so a scene has at least one frame.
            nFrames = n[1] > 0 && n[1] < 1000000 ? static_cast<int>(n[1]) : 1;
            bLoop = w.size() >= 3 && w[2] == "loop";
        } else if (k == "focus" && w.size() >= 2) {
            strFocus = w[1];
        } else if (k == "mark" && w.size() >= 2) {
            strMark = w[1];
        } else if (k == "box" && w.size() >= 6) {
            Item it;
            it.kind = Item::BOX;
            it.x = static_cast<int>(n[1]), it.y = static_cast<int>(n[2]);
            it.w = static_cast<int>(n[3]), it.h = static_cast<int>(n[4]);
            it.color = static_cast<DWORD>(n[5]);
            items.push_back(it);
        } else if ((k == "label" || k == "text") && w.size() >= 5) {
            Item it;
            it.kind = k == "label" ? Item::LABEL : Item::TEXT;
            it.x = static_cast<int>(n[1]), it.y = static_cast<int>(n[2]);
            it.color = static_cast<DWORD>(n[3]);
            (k == "label" ? it.text : it.var) = w[4];
            items.push_back(it);
        } else if (k == "field" && w.size() >= 7) {
            Item it;
            it.kind = Item::FIELD;
            it.field = static_cast<int>(n[1]);
            it.x = static_cast<int>(n[2]), it.y = static_cast<int>(n[3]);
            it.w = static_cast<int>(n[4]), it.h = static_cast<int>(n[5]);
            it.var = w[6];
            items.push_back(it);
        } else if ((k == "button" || k == "choice") && w.size() >= 8) {
            Item it;
            it.kind = k == "button" ? Item::BUTTON : Item::CHOICE;
            it.x = static_cast<int>(n[1]), it.y = static_cast<int>(n[2]);
            it.w = static_cast<int>(n[3]), it.h = static_cast<int>(n[4]);
            it.command = w[5];
            it.args = w[6];
            it.text = w[7];
            items.push_back(it);
        } else if (k == "list" && w.size() >= 9) {
            Item it;
            it.kind = Item::LIST;
            it.x = static_cast<int>(n[1]), it.y = static_cast<int>(n[2]);
            it.w = static_cast<int>(n[3]), it.h = static_cast<int>(n[4]);
            it.dx = static_cast<int>(n[5]), it.dy = static_cast<int>(n[6]);
            it.var = w[7];
            it.command = w[8];
            if (w.size() >= 10) it.group = w[9];
            items.push_back(it);
        } else if (k == "on" && w.size() >= 5) {
            rules.push_back(Rule{w[1], w[2], w[3], w[4]});
        } else if (k == "at" && w.size() >= 4) {
            cues.push_back(Cue{static_cast<int>(n[1]), false, w[2], w[3]});
        } else if (k == "stop" && w.size() >= 2) {
            cues.push_back(Cue{static_cast<int>(n[1]), true, "", ""});
        } else {
            return false;
        }
    }
    // The "scene" line may stand anywhere in the text, but without it nothing is loaded.
    if (!bScene) return false;
    m_vecItems = std::move(items);
    m_vecRules = std::move(rules);
    m_vecCues = std::move(cues);
    m_dwBack = dwBack;
    m_nFrames = nFrames;
    m_bLoop = bLoop;
    m_strFocusVar = strFocus;
    m_strMarkVar = strMark;
    return true;
}

// The path is kept even when loading fails. Conversion comes before parsing, so captions, variable
// names and commands are held as GBK. The playing flag and the last arguments carry over: a
// running timeline goes on in the new scene from frame 0.
BOOL CMovieHost::SetMovie(const char* pszPath) {
    m_strMovie = pszPath ? pszPath : "";
    std::string strBytes;
    if (!pszPath || !platform::ReadWholeFile(pszPath, strBytes, kMovieMaxScene)) return FALSE;
    if (!ParseScene(platform::Utf8ToGbk(strBytes))) return FALSE;
    m_nFrame = 0;
    Invalidate();
    return TRUE;
}

// Leaves m_nFrame alone, so playing after a stop resumes at the same frame. Without a window only
// the flag is set, and StepFrame has to be called directly.
void CMovieHost::Play() {
    if (m_bPlaying) return;
    m_bPlaying = true;
    if (GetSafeHwnd()) SetTimer(FRAME_TIMER, FRAME_MS);
}

void CMovieHost::Stop() {
    m_bPlaying = false;
    if (GetSafeHwnd()) KillTimer(FRAME_TIMER);
}

void CMovieHost::StepFrame() {
    if (!m_bPlaying) return;
    // With 10 frames m_nFrame runs from 0 to 9, and the step taken at 9 ends the movie or wraps to
    // 0.
    if (m_nFrame + 1 >= m_nFrames) {
        if (!m_bLoop) {
            // A movie that plays once reports its end, as the outside control's movies do.
            Stop();
            RaiseCommand("MOVIEOVER", "");
            return;
        }
        m_nFrame = 0;
    } else {
        ++m_nFrame;
    }
    // Copies: a command may load another movie.
    const std::vector<Cue> cues = m_vecCues;
    // Cues are matched after the frame has moved, so those of frame 0 fire when a loop wraps, not
    // on Play. A stop cue does not leave this loop: later cues of the same frame still run.
    for (const Cue& cue : cues) {
        if (cue.frame != m_nFrame) continue;
        if (cue.stop) {
            Stop();
        } else {
            if (!RaiseCommand(cue.command.c_str(), cue.args.c_str())) return;
        }
    }
    Invalidate();
}

void CMovieHost::SetVariable(const char* pszName, const char* pszValue) {
    if (!pszName || !pszName[0]) return;
    std::string strValue = pszValue ? pszValue : "";
    if (strValue.size() > kMovieMaxValue) strValue.resize(kMovieMaxValue);
    if (m_vecSetLog.size() < kMovieMaxLog) {
        if (!m_strMasked.empty() && m_strMasked == pszName) {
            m_vecSetLog.emplace_back(pszName, std::string(strValue.size(), '*'));
        } else {
            m_vecSetLog.emplace_back(pszName, strValue);
        }
    }
    const int nGroup = MovieListGroup(strValue);
    if (nGroup >= 0) {
        std::map<int, std::string>& groups = m_mapGroupLists[pszName];
        // A group already held can be replaced at the limit; only a new one is refused. m_mapVars
        // below keeps just the latest value, whichever group it belongs to.
        if (groups.size() < kMovieMaxGroups || groups.count(nGroup)) groups[nGroup] = strValue;
    }
    // Stored before the rules run, so a handler that reads the variable back sees the new value.
    m_mapVars[pszName] = strValue;
    Invalidate();
    // A copy, because a command may load another scene. A false result means the host is gone, so
    // the loop leaves without touching a member.
    const std::vector<Rule> rules = m_vecRules;
    for (const Rule& rule : rules)
        if (rule.var == pszName && rule.value == strValue && !RaiseCommand(rule.command.c_str(), rule.args.c_str()))
            return;
}

std::string CMovieHost::GetVariable(const char* pszName) const {
    const auto it = m_mapVars.find(pszName ? pszName : "");
    return it == m_mapVars.end() ? std::string() : it->second;
}

// Returns true also for a command it drops, for want of a sink or at the depth limit, because the
// host still lives. A dropped command is not recorded as the last choice.
bool CMovieHost::RaiseCommand(const char* pszCommand, const char* pszArgs) {
    if (!pszCommand || !m_sink || m_nRaiseDepth >= kMovieMaxRaiseDepth) return true;
    ++m_nRaiseDepth;
    // Recorded before the call, so FindItemRect or ShowAt used inside the handler already work
    // with the new choice.
    m_mapLastArgs[pszCommand] = pszArgs ? pszArgs : "";
    // The handler may destroy this host (a dialog closing its movie).
    const std::shared_ptr<bool> pAlive = m_pAlive;
    // A copy keeps the function alive while it runs, even if the handler replaces the sink or
    // destroys the host. After destruction the depth counter is gone too, so the early return
    // skips it.
    const CommandSink sink = m_sink;
    sink(pszCommand, pszArgs ? pszArgs : "");
    if (!*pAlive) return false;
    --m_nRaiseDepth;
    return true;
}

void CMovieHost::PressAt(int x, int y) {
    // Later items are drawn over earlier ones, so the walk goes backwards to give the topmost the
    // press. The copy keeps an item's command and arguments alive while a handler loads another
    // scene.
    const std::vector<Item> items = m_vecItems;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->kind == Item::LIST) {
            const size_t nEntries = ListEntries(*it).size();
            for (size_t i = 0; i < nEntries; ++i) {
                const RECT r = EntryRect(*it, i);
                if (x < r.left || y < r.top || x >= r.right || y >= r.bottom) continue;
                // Entries count from 1 in commands: a press on index 0 raises "1". DrawScene and
                // FindItemRect use the same numbering.
                RaiseCommand(it->command.c_str(), std::to_string(i + 1).c_str());
                return;
            }
            continue;
        }
        // The right and bottom edges lie outside. A box that is hit matches neither branch below,
        // so the press goes on to the item under it.
        if (x < it->x || y < it->y || x >= it->x + it->w || y >= it->y + it->h) continue;
        if (it->kind == Item::BUTTON || it->kind == Item::CHOICE) {
            RaiseCommand(it->command.c_str(), it->args.c_str());
            return;
        }
        if (it->kind == Item::FIELD) {
            // Goes through SetVariable, so a change of focus is logged, repaints the fields and
            // can match a rule.
            SetVariable(m_strFocusVar.c_str(), std::to_string(it->field).c_str());
            return;
        }
    }
}

BOOL CMovieHost::FindItemRect(const char* pszCommandOrVar, const char* pszArgs, RECT* pRect) const {
    if (!pszCommandOrVar || !pRect) return FALSE;
    for (const Item& item : m_vecItems) {
        if (item.kind == Item::LIST && item.command == pszCommandOrVar) {
            const size_t nEntries = ListEntries(item).size();
            // Without arguments the first entry is meant. Text that is no number gives 0, and a
            // negative number turns into a huge size_t; the range check refuses both.
            const size_t nWanted = pszArgs ? static_cast<size_t>(std::atoi(pszArgs)) : 1;
            if (nWanted < 1 || nWanted > nEntries) continue;
            *pRect = EntryRect(item, nWanted - 1);
            return TRUE;
        }
        const bool bButton = (item.kind == Item::BUTTON || item.kind == Item::CHOICE) && item.command == pszCommandOrVar &&
                             (!pszArgs || item.args == pszArgs);
        const bool bField = item.kind == Item::FIELD && item.var == pszCommandOrVar;
        if (!bButton && !bField) continue;
        *pRect = RECT{item.x, item.y, item.x + item.w, item.y + item.h};
        return TRUE;
    }
    return FALSE;
}

std::vector<std::string> CMovieHost::ListEntries(const Item& item) const {
    // Say the variable was set to "1#2#a%$b%" and then to "2#1#c%". Once the group command was
    // last raised with "1", the list shows a and b; before it was raised, or for a group never
    // set, it falls back to the latest value and shows c.
    if (!item.group.empty()) {
        const auto lists = m_mapGroupLists.find(item.var);
        const auto chosen = m_mapLastArgs.find(item.group);
        if (lists != m_mapGroupLists.end() && chosen != m_mapLastArgs.end()) {
            const auto value = lists->second.find(std::atoi(chosen->second.c_str()));
            if (value != lists->second.end()) return MovieListEntries(value->second);
        }
    }
    return MovieListEntries(GetVariable(item.var.c_str()));
}

// The item's own rectangle is entry 0, and each further entry moves by (dx, dy). With x 10, y 20,
// w 80, h 16, dx 0 and dy 18, index 2 gives left 10, top 56, right 90, bottom 72.
RECT CMovieHost::EntryRect(const Item& item, size_t nIndex) const {
    const int x = item.x + item.dx * static_cast<int>(nIndex);
    const int y = item.y + item.dy * static_cast<int>(nIndex);
    return RECT{x, y, x + item.w, y + item.h};
}

void CMovieHost::OnLButtonDown(UINT /*nFlags*/, CPoint point) { PressAt(point.x, point.y); }

void CMovieHost::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == FRAME_TIMER) StepFrame();
}

// Only marks the window; the composer sends the WM_PAINT later. Without a window there is nothing
// to mark.
void CMovieHost::Invalidate() {
    if (GetSafeHwnd()) InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
}

void CMovieHost::OnPaint() {
    PAINTSTRUCT ps;
    if (!BeginPaint(GetSafeHwnd(), &ps)) return;
    DrawScene(0, 0, ps.rcPaint);
    EndPaint(GetSafeHwnd(), &ps);
}

void CMovieHost::ShowAt(int x, int y) {
    RECT rc{0, 0, 0, 0};
    ::GetClientRect(GetSafeHwnd(), &rc);
    // The clip is in the target's coordinates, so it moves by the same offset as the items.
    DrawScene(x, y, RECT{x, y, x + rc.right - rc.left, y + rc.bottom - rc.top});
}

// The clip bounds only the background; items are drawn whole, in scene order.
void CMovieHost::DrawScene(int dx, int dy, const RECT& rcClip) {
    CMyBitmap::ShowBlock(rcClip.left, rcClip.top, rcClip.right, rcClip.bottom, m_dwBack);
    const std::string strFocus = GetVariable(m_strFocusVar.c_str());
    for (const Item& it : m_vecItems) {
        switch (it.kind) {
        case Item::BOX:
            CMyBitmap::ShowBlock(dx + it.x, dy + it.y, dx + it.x + it.w, dy + it.y + it.h, it.color);
            break;
        case Item::LABEL:
            platform::gui::DrawTextLine(dx + it.x, dy + it.y, it.text, it.color, 0);
            break;
        case Item::TEXT:
            platform::gui::DrawTextLine(dx + it.x, dy + it.y, GetVariable(it.var.c_str()), it.color, 0);
            break;
        case Item::FIELD: {
            // The focus variable holds the number as text, so field 2 is focused while it reads
            // exactly "2".
            const bool bFocused = strFocus == std::to_string(it.field);
            platform::gui::DrawFramedBlock(RECT{dx + it.x, dy + it.y, dx + it.x + it.w, dy + it.y + it.h}, 0xff101820,
                                           bFocused ? 0xffffd040 : 0xff8090a0);
            platform::gui::DrawTextLine(dx + it.x + 4, dy + it.y + (it.h - 12) / 2, GetVariable(it.var.c_str()), 0xffffff, 0);
            break;
        }
        case Item::BUTTON:
        case Item::CHOICE: {
            // A choice stands out while its command was last raised with its argument.
            const auto last = m_mapLastArgs.find(it.command);
            const bool bChosen = it.kind == Item::CHOICE && last != m_mapLastArgs.end() && last->second == it.args;
            platform::gui::DrawFramedBlock(RECT{dx + it.x, dy + it.y, dx + it.x + it.w, dy + it.y + it.h},
                                           bChosen ? 0xff3c6a8c : 0xff30506a, bChosen ? 0xffffd040 : 0xffa8c0d8);
            const int nText = platform::gui::TextWidth(it.text, 0);
            // Centres the caption but keeps at least 6 pixels on the left: in a width of 80, a
            // text of 50 starts at 15, and one of 76 at 6 instead of 2.
            platform::gui::DrawTextLine(dx + it.x + std::max(6, (it.w - nText) / 2), dy + it.y + (it.h - 12) / 2, it.text,
                                        0xffffff, 0);
            break;
        }
        case Item::LIST: {
            // The entry last chosen through the list's command stands out.
            const auto chosen = m_mapLastArgs.find(it.command);
            // Stays 0 when the last argument is no number, which counts as nothing chosen.
            const int nChosen = chosen == m_mapLastArgs.end() ? 0 : std::atoi(chosen->second.c_str());
            // Nothing chosen yet: the entry the mark names is framed.
            int nMarked = 0;
            if (nChosen == 0 && !m_strMarkVar.empty()) {
                const std::string strMark = GetVariable(m_strMarkVar.c_str());
                // With "2_5", a list without a group takes 2, as atoi stops at the underscore, and
                // a list with a group takes 5. A mark without an underscore frames nothing.
                const size_t nSep = strMark.find('_');
                if (nSep != std::string::npos)
                    nMarked = std::atoi(it.group.empty() ? strMark.c_str() : strMark.c_str() + nSep + 1);
            }
            const std::vector<std::string> entries = ListEntries(it);
            for (size_t i = 0; i < entries.size(); ++i) {
                RECT r = EntryRect(it, i);
                r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
                // Numbers start at 1 here, so a chosen or marked value of 0 matches no entry.
                const bool bChosen = static_cast<int>(i) + 1 == nChosen;
                const bool bMarked = static_cast<int>(i) + 1 == nMarked;
                platform::gui::DrawFramedBlock(r, bChosen ? 0xff3c6a8c : 0xff30506a,
                                               bChosen ? 0xffffd040 : bMarked ? 0xffff8030 : 0xffa8c0d8);
                platform::gui::DrawTextLine(r.left + 6, r.top + (it.h - 12) / 2, entries[i], 0xffffff, 0);
            }
            break;
        }
        }
    }
}

/*
 * Turns the text of "res/<id>.dlg" into a DialogTemplate and finds its controls by id.
 * LoadDialogTemplate reads the file and hands the bytes to ParseDialogTemplate, which takes each
 * line apart with LineWords and ReadInts, maps the kind word through kKinds and stores the control
 * with AddCtrl. AddCtrl keeps m_vecIndex sorted by id, so that FindCtrl can search it by halves.
 * The only state shared between loads is the atomic count of missing templates, which decides
 * which misses reach the log.
 */
#include "platform/gui/DialogTemplate.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"

namespace platform::gui {

namespace {

struct KindName {
    const char* word;
    JX_CTRL_KIND kind;
};

// Read in both directions: ParseCtrlKind matches the word exactly, case included, and CtrlKindName
// goes back from the kind. A kind without an entry here cannot be written in a template and is
// named "?".
constexpr KindName kKinds[] = {
    {"button", JX_CTRL_BUTTON},   {"check", JX_CTRL_CHECK},           {"static", JX_CTRL_STATIC},
    {"image", JX_CTRL_IMAGE},     {"edit", JX_CTRL_EDIT},             {"list", JX_CTRL_LIST},
    {"grid", JX_CTRL_GRID},       {"progress", JX_CTRL_PROGRESS},     {"slider", JX_CTRL_SLIDER},
    {"scroll", JX_CTRL_SCROLL},   {"richstatic", JX_CTRL_RICHSTATIC}, {"movie", JX_CTRL_MOVIE},
    {"browser", JX_CTRL_BROWSER}, {"media", JX_CTRL_MEDIA},
};

// The words of one line, split at white space as a stream reads them.
class LineWords {
public:
    // Keeps bare pointers into the line, and the words handed out are views of the same text, so
    // that text must outlive them all.
    LineWords(const char* from, const char* to) : m_p(from), m_end(to) {}
    bool Next(std::string_view& word) {
        while (m_p < m_end && IsSpace(*m_p)) ++m_p;
        if (m_p == m_end) return false;
        const char* start = m_p;
        while (m_p < m_end && !IsSpace(*m_p)) ++m_p;
        word = std::string_view(start, static_cast<size_t>(m_p - start));
        return true;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
    const char* m_p;
    const char* m_end;
};

// On failure the words read so far stay consumed and `values` may be partly filled, so a caller
// has to give up the whole line.
bool ReadInts(LineWords& in, int* values, int count) {
    std::string word;
    for (int i = 0; i < count; ++i) {
        std::string_view view;
        if (!in.Next(view)) return false;
        // strtol needs a terminating zero, which a view into the middle of a line does not have,
        // hence the copy.
        word.assign(view.data(), view.size());
        char* end = nullptr;
        long v = std::strtol(word.c_str(), &end, 10);
        // A word with trailing text such as "12px" is refused. The range also catches numbers too
        // big for a long, which strtol returns as its limits, and it keeps sums like x + cx far
        // from overflowing an int.
        if (*end != '\0' || v < -100000 || v > 100000) return false;
        values[i] = static_cast<int>(v);
    }
    return true;
}

// A negative width or height counts as 0, so right is never left of left: (10, 20, -5, 30) gives
// {10, 20, 10, 50}.
RECT MakeRect(int x, int y, int cx, int cy) { return RECT{x, y, x + (cx > 0 ? cx : 0), y + (cy > 0 ? cy : 0)}; }

// Most windows have no template yet in a small client folder: their names
// would flood the log at every game start.
constexpr int kMissingTemplatesNamed = 3;
std::atomic<int> g_nMissingTemplates{0};

void LogMissingTemplate(const std::string& name) {
    // The atomic increment gives each caller its own number, so two threads cannot both report the
    // same mark.
    const int n = ++g_nMissingTemplates;
    if (n <= kMissingTemplatesNamed) {
        platform::Logf("GUI: no dialog template %s", name.c_str());
        return;
    }
    // Marks run 10, 100, 1000 and so on. For n = 100 the second mark matches and is logged; for n
    // = 57 the loop ends at 100 with nothing logged. After 1000000000 the mark becomes 0, as
    // another factor of ten would overflow an int.
    for (int mark = 10; mark > 0 && mark <= n; mark = mark <= 100000000 ? mark * 10 : 0) {
        if (n == mark) {
            platform::Logf("GUI: %d dialog templates missing so far, the last %s", n, name.c_str());
            return;
        }
    }
}

}  // namespace

bool ParseCtrlKind(const std::string& word, JX_CTRL_KIND* kind) {
    for (const KindName& k : kKinds) {
        if (word == k.word) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

const char* CtrlKindName(JX_CTRL_KIND kind) {
    for (const KindName& k : kKinds) {
        if (k.kind == kind) return k.word;
    }
    return "?";
}

const CtrlTemplate* DialogTemplate::FindCtrl(int id) const {
    // vecCtrl is public and can grow without the index; equal lengths are the sign that the index
    // may be used.
    if (m_vecIndex.size() == vecCtrl.size()) {
        // Places start at 0, so (id, 0) sorts no later than any entry of that id and the search
        // lands on the first of them.
        auto it = std::lower_bound(m_vecIndex.begin(), m_vecIndex.end(), std::make_pair(id, 0));
        if (it == m_vecIndex.end() || it->first != id) return nullptr;
        const CtrlTemplate& c = vecCtrl[static_cast<size_t>(it->second)];
        if (c.nId == id) return &c;
        // An entry changed in place: the list itself answers.
    }
    for (const CtrlTemplate& c : vecCtrl) {
        if (c.nId == id) return &c;
    }
    return nullptr;
}

bool DialogTemplate::AddCtrl(CtrlTemplate ctrl) {
    if (m_vecIndex.size() != vecCtrl.size()) {
        // Entries were added without the index: index them all again.
        m_vecIndex.clear();
        for (size_t i = 0; i < vecCtrl.size(); ++i) m_vecIndex.emplace_back(vecCtrl[i].nId, static_cast<int>(i));
        // Entries pushed by hand may repeat an id. They stay in list order here, so the index
        // finds the first one, just as the plain search does.
        std::stable_sort(m_vecIndex.begin(), m_vecIndex.end(),
                         [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    }
    if (FindCtrl(ctrl.nId)) return false;
    auto at = std::lower_bound(m_vecIndex.begin(), m_vecIndex.end(), std::make_pair(ctrl.nId, 0));
    // The new entry's place is the list's length before the push, so this has to come before
    // push_back.
    m_vecIndex.insert(at, std::make_pair(ctrl.nId, static_cast<int>(vecCtrl.size())));
    vecCtrl.push_back(std::move(ctrl));
    return true;
}

// Adds to `out` without emptying it first. Bad lines are logged and skipped, and a missing END is
// accepted, so true means only that a DIALOG line was read, not that each control was taken.
bool ParseDialogTemplate(const std::string& utf8, const char* source, DialogTemplate& out) {
    bool haveDialog = false;
    bool ended = false;
    int number = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t stop = utf8.find('\n', pos);
        if (stop == std::string::npos) stop = utf8.size();
        std::string_view line(utf8.data() + pos, stop - pos);
        pos = stop + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Left in place, the UTF-8 byte order mark would stick to the first word, and "DIALOG"
        // would not be recognised.
        if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        LineWords in(line.data(), line.data() + line.size());
        std::string_view word;
        if (!in.Next(word) || word[0] == '#' || word[0] == ';') continue;
        if (ended) {
            platform::Logf("%s:%d: text after END", source, number);
            break;
        }
        int v[5];
        // A second DIALOG line, or one with bad numbers, falls through to the last branch and is
        // logged as a bad line; so is a CTRL before the DIALOG.
        if (word == "DIALOG" && !haveDialog && ReadInts(in, v, 5)) {
            out.nId = v[0];
            out.rect = MakeRect(v[1], v[2], v[3], v[4]);
            haveDialog = true;
        } else if (word == "CTRL" && haveDialog) {
            std::string_view kindWord;
            JX_CTRL_KIND kind;
            // The kind word stands between the numbers, so they are read in two goes: "CTRL 5
            // button 10 20 80 24" fills v with 5, 10, 20, 80, 24, and the rectangle becomes {10,
            // 20, 90, 44}.
            if (!ReadInts(in, v, 1) || !in.Next(kindWord) || !ParseCtrlKind(std::string(kindWord), &kind) ||
                !ReadInts(in, v + 1, 4)) {
                platform::Logf("%s:%d: bad CTRL line", source, number);
                continue;
            }
            CtrlTemplate ctrl{v[0], kind, MakeRect(v[1], v[2], v[3], v[4]), std::string()};
            // The caption runs from the first quote to the last, so quotes inside it are kept.
            // With a single quote both searches find the same place and the caption stays empty.
            size_t open = line.find('"');
            size_t close = line.rfind('"');
            if (open != std::string_view::npos && close > open) {
                ctrl.strCaption = platform::Utf8ToGbk(std::string(line.substr(open + 1, close - open - 1)));
            }
            // Kept aside because ctrl is moved away before the log line needs its id.
            const int nCtrlId = ctrl.nId;
            if (!out.AddCtrl(std::move(ctrl))) {
                platform::Logf("%s:%d: control %d given twice", source, number, nCtrlId);
                continue;
            }
        } else if (word == "END" && haveDialog) {
            ended = true;
        } else {
            platform::Logf("%s:%d: bad line", source, number);
        }
    }
    if (!haveDialog) platform::Logf("%s: no DIALOG line", source);
    return haveDialog;
}

// Whatever `out` held is dropped, and on each return its nId is the id asked for.
bool LoadDialogTemplate(int id, DialogTemplate& out) {
    out = DialogTemplate();
    out.nId = id;
    std::string name = "res/" + std::to_string(id) + ".dlg";
    std::string bytes;
    if (!platform::ReadWholeFile(name.c_str(), bytes)) {
        LogMissingTemplate(name);
        return false;
    }
    if (!ParseDialogTemplate(bytes, name.c_str(), out)) {
        out = DialogTemplate();
        out.nId = id;
        return false;
    }
    // The file name wins over the id written inside: the mismatch is logged, but the controls are
    // kept and the load succeeds.
    if (out.nId != id) {
        platform::Logf("%s: holds dialog %d", name.c_str(), out.nId);
        out.nId = id;
    }
    return true;
}

int MissingTemplateCount() { return g_nMissingTemplates.load(); }

void ResetMissingTemplateCount() { g_nMissingTemplates = 0; }

}  // namespace platform::gui

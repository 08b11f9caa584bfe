// Dialog templates: "res/<id>.dlg", rc-like lines in UTF-8 (GBK in memory):
//
//   DIALOG <id> <x> <y> <cx> <cy>
//   CTRL <id> <kind> <x> <y> <cx> <cy> ["caption"]
//   END
//
// Units are pixels; control places are relative to the dialog. Blank lines
// and lines starting with '#' or ';' are ignored; bad lines are logged.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

namespace platform::gui {

enum JX_CTRL_KIND {
    JX_CTRL_BUTTON,
    JX_CTRL_CHECK,
    JX_CTRL_STATIC,
    JX_CTRL_IMAGE,
    JX_CTRL_EDIT,
    JX_CTRL_LIST,
    JX_CTRL_GRID,
    JX_CTRL_PROGRESS,
    JX_CTRL_SLIDER,
    JX_CTRL_SCROLL,
    JX_CTRL_RICHSTATIC,
    JX_CTRL_MOVIE,
    JX_CTRL_BROWSER,
    JX_CTRL_MEDIA,
};

// The kind of a template word ("button" ...); false for an unknown word.
bool ParseCtrlKind(const std::string& word, JX_CTRL_KIND* kind);
const char* CtrlKindName(JX_CTRL_KIND kind);

struct CtrlTemplate {
    int nId;
    JX_CTRL_KIND nKind;
    RECT rect;  // relative to the dialog
    std::string strCaption;  // GBK
};

struct DialogTemplate {
    int nId = 0;
    RECT rect{0, 0, 0, 0};
    std::vector<CtrlTemplate> vecCtrl;

    // The entry of a control id; null when none. Uses the id index while it
    // covers every entry, else searches the list.
    const CtrlTemplate* FindCtrl(int id) const;
    // Appends an entry and indexes it; false (nothing added) when the id is taken.
    bool AddCtrl(CtrlTemplate ctrl);

private:
    // (id, place in vecCtrl), sorted by id; in step with vecCtrl when both
    // have the same length. Entries pushed straight onto vecCtrl are found by
    // a search until the next AddCtrl indexes them; ids are not changed in place.
    std::vector<std::pair<int, int>> m_vecIndex;
};

// Reads "res/<id>.dlg". False (and an empty template of that id) when the
// file is missing or holds no DIALOG line. Missing files are logged by name
// a few times, then as a count at the 10th, 100th, 1000th ... of them.
bool LoadDialogTemplate(int id, DialogTemplate& out);
// Templates found missing since the start (or the last reset).
int MissingTemplateCount();
void ResetMissingTemplateCount();
// Parses template text (UTF-8); `source` names it in log lines.
bool ParseDialogTemplate(const std::string& utf8, const char* source, DialogTemplate& out);

}  // namespace platform::gui

// What the counsellor and candidate windows draw alike: the hover panel on
// "DialogNorMsg" kept on the screen, the holder lines of a creature record
// (name, kind, level, grade, owner) and the grade text of a record.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct CCounsellorRecord;
class CSimpleRole;

namespace counsellor_panel {

enum { LINE_STEP = 17, TEXT_INSET = 10, HOLDER_HEIGHT = 150 };

// A colour of a hexadecimal game text; the default when it gives 0.
DWORD TextColour(DWORD idText, DWORD dwDefault = 0x00FFFFFF);
// The panel width of text 127464 (48 columns when 0): columns x 6 + 20.
int PanelWidth();
// The lines of a game text split at its line mark.
std::vector<std::string> Lines(const std::string& strText);
// Moves the rectangle left or up so that it stays on the screen, then draws
// the panel picture over it.
void DrawPanel(RECT& rc);
// The grade text of a record (star value, type and grade flag).
const char* GradeText(const CCounsellorRecord& record);
// The owner text: text 127418 for the hero, else the owner's table name.
std::string OwnerText(const CCounsellorRecord& record);
// The creature preview at the point and the five holder lines from (x, y).
void DrawHolder(const CCounsellorRecord& record, CSimpleRole& preview, int nPreviewX, int nPreviewY, int x, int y,
                DWORD dwColour);

}  // namespace counsellor_panel

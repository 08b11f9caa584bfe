// What the paired-action operations share: the hero's scene, the chat lines
// and effects named by numbered texts, and the per-kind table.
#pragma once

#include <initializer_list>

#include "base/GameTextFormat.h"
#include "platform/core/Types.h"

class CGamePlayerSet;
class CItem;
class CPlayer;

namespace pairact {

// Direction offsets (dx, dy) for directions 0 to 7.
extern const int kOffsets[8][2];

CGamePlayerSet* Scene();
CPlayer* SceneRole(OBJID id);
int SexOf(const CPlayer& role);
// A ridden creature's item below grade 3500, or without its creature part.
bool IsWeakMount(const CItem& item);
// A chat line (channel 2005, red) of the formatted text, unless it reads "null".
void ChatLine(int idText, std::initializer_list<GameTextArg> args);
// Adds (or removes) the effect the text names, unless it is empty or "null".
void AddNamedEffect(CPlayer& role, int idText);
void DelNamedEffect(CPlayer& role, int idText);
// Turns the role to the direction (modulo 8); a negative one leaves it.
void Face(CPlayer& role, int nDir);

// Per kind: its candidate flag bit, the notice of success, the refusal's
// chat text and notice, and the placement mode before the action (0: none).
struct KindRow {
    int nKind;
    DWORD dwFlag;
    int nNotice;
    int idRefusal;
    int nRefusalNotice;
    int nPlaceMode;
};
const KindRow* FindKind(int nKind);

}  // namespace pairact

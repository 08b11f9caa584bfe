/*
 * Reads one block of a script line by line and records each line as a command on a script
 * sequence. Parse loads the script into the shared trigger table, walks the block and then closing
 * block 999, and passes the lines to ParseCommand. That method cuts the arguments with CScriptArgs
 * and picks the recording method by the command word. Recorded commands run later, when the stream
 * plays its sequences, but random texts are stored and picked during parsing, so a line that adds
 * a text must come before a line that draws from it.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "ScriptParser"
#include "scripts/ScriptParser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Assert.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Rand.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "scripts/ScriptSequence.h"
#include "scripts/ScriptStream.h"
#include "scripts/ScriptTriggerTable.h"
#include "views/ScriptStreamMgr.h"

namespace {

// Shared by all parsers and raised at each pick, so two picks within the same millisecond still
// seed differently.
unsigned g_nRandomTextCount = 0;

// Reads an argument as hexadecimal, so "ff00" gives 65280. When no hex digits are found, sscanf
// stores nothing and the result stays 0.
DWORD Hex(const CScriptArgs& args, int nIndex) {
    CZrString str;
    args.GetString(nIndex, str);
    unsigned int nValue = 0;
    std::sscanf(str, "%x", &nValue);
    return nValue;
}

CZrString Text(const CScriptArgs& args, int nIndex) {
    CZrString str;
    args.GetString(nIndex, str);
    return str;
}

}  // namespace

// Scans once and cuts at each comma and at the end of the text. Dropped empty pieces close up the
// indexes: "7,,ab," gives "7", "ab" and "", so "ab" has index 1. An empty text still yields one
// empty piece and returns TRUE; only a null pointer returns FALSE.
BOOL CScriptArgs::Split(const char* pszText) {
    m_vecArg.clear();
    if (!pszText) return FALSE;
    const char* pStart = pszText;
    for (const char* p = pszText;; ++p) {
        if (*p == ',' || *p == '\0') {
            const std::string strPiece(pStart, static_cast<size_t>(p - pStart));
            if (*p == '\0') {
                m_vecArg.emplace_back(strPiece);
                break;
            }
            if (!strPiece.empty()) m_vecArg.emplace_back(strPiece);
            pStart = p + 1;
        }
    }
    return !m_vecArg.empty();
}

// A missing argument reads as 0, the same as text without a leading number, so a script line may
// leave out trailing arguments that are 0.
int CScriptArgs::GetInt(int nIndex) const {
    return nIndex >= 0 && nIndex < GetAmount() ? std::atoi(m_vecArg[static_cast<size_t>(nIndex)]) : 0;
}

// Leaves str unchanged when the index is out of range, so the caller's initial value acts as the
// default.
void CScriptArgs::GetString(int nIndex, CZrString& str) const {
    if (nIndex >= 0 && nIndex < GetAmount()) str = m_vecArg[static_cast<size_t>(nIndex)];
}

CScriptParser::CScriptParser(CScriptStream* pStream, BOOL bUnload) : m_pStream(pStream), m_bUnload(bUnload) {
    ASSERT(NULL != pStream);
}

// Parse stores the name as soon as the load succeeds, so a script whose parsing fails later is
// still unloaded here.
CScriptParser::~CScriptParser() {
    if (m_bUnload) GetScriptStreamMgr()->GetTriggerTable().UnloadScript(m_strName);
}

const char* CScriptParser::GetMovieWord() { return "PlayMovie"; }

// Returns FALSE when the script cannot be loaded, the block has no lines or a command is rejected.
// On a rejected command only the sequence still being filled is deleted; those committed before it
// stay with the stream.
BOOL CScriptParser::Parse(const char* pszName, OBJID, int nBlock) {
    CScriptTriggerTable& table = GetScriptStreamMgr()->GetTriggerTable();
    if (!m_pStream || !pszName || !table.LoadScript(pszName)) return FALSE;
    m_strName = pszName;
    const int nCount = table.GetLineCount(pszName, nBlock);
    if (nCount <= 0) return FALSE;
    CScriptSequence* pSequence = new CScriptSequence(m_pStream);
    for (int i = 0; i < nCount; ++i) {
        const ScriptLine* pLine = table.GetLine(pszName, nBlock, i);
        if (!pLine) continue;
        // These two words start a new sequence, so what follows is kept apart from the commands
        // recorded so far. The line itself still goes to ParseCommand: a delay for role 0 sets the
        // delay of the new sequence, while "WaitAccomplish" matches no word there and records
        // nothing.
        if (std::strcmp(pLine->strCmd, "WaitAccomplish") == 0 ||
            (std::strcmp(pLine->strCmd, "DelayTime") == 0 && pLine->nRole == 0))
            pSequence = pSequence->CommitAndNew();
        if (!ParseCommand(pLine->nRole, pSequence, pLine, nBlock, 0)) {
            delete pSequence;
            return FALSE;
        }
    }
    // Block 999 gets a sequence of its own, and its lines are not split further.
    pSequence = pSequence->CommitAndNew();
    const int nClosing = table.GetLineCount(pszName, 999);
    for (int i = 0; i < nClosing; ++i) {
        const ScriptLine* pLine = table.GetLine(pszName, 999, i);
        if (!pLine) continue;
        if (!ParseCommand(pLine->nRole, pSequence, pLine, 999, 0)) {
            delete pSequence;
            return FALSE;
        }
    }
    // Set here as well because ParseCommand marks the block only when it gets a line, and block
    // 999 may have none.
    pSequence->SetBlock(999);
    pSequence->Commit();
    return TRUE;
}

// Maps one line to one recording call. The argument order belongs to each word and often differs
// from the order of the method's parameters, so check both when changing either. "AddPlayer" and
// "AddPlayerEx" pass the line's role on only if argument 2 is not 0. FALSE makes Parse give up the
// whole script.
BOOL CScriptParser::ParseCommand(int n, CScriptSequence* pSeq, const ScriptLine* pLine, int nBlock, int) {
    if (!pLine || !pSeq) return FALSE;
    pSeq->SetBlock(nBlock);
    CScriptArgs a;
    if (!a.Split(pLine->strArgs)) return FALSE;
    const char* w = pLine->strCmd;
    // The match is exact and case-sensitive.
    auto is = [w](const char* psz) { return std::strcmp(w, psz) == 0; };
    auto pos = [&a](int i, int j) { return CellPos{a.GetInt(i), a.GetInt(j)}; };

    // Directions wrap at eight, so 10 becomes 2.
    if (is("Dir")) pSeq->CmdDir(n, a.GetInt(0) % 8, 0);
    else if (is("AddPlayer")) pSeq->CmdAddPlayer(a.GetInt(0), a.GetInt(1), pos(3, 4), a.GetInt(2) != 0 ? n : 0, 0, 1, 0);
    else if (is("AddPlayerEx"))
        pSeq->CmdAddPlayer(a.GetInt(0), a.GetInt(1), pos(3, 4), a.GetInt(2) != 0 ? n : 0, 0, a.GetInt(5), a.GetInt(6));
    else if (is("BindPlayer")) {
        if (!m_pStream) return FALSE;
        // The binding is made now, during parsing, and not queued as a command.
        m_pStream->BindPlayer(a.GetInt(0), static_cast<OBJID>(a.GetInt(1)));
    } else if (is("DelPlayer")) pSeq->CmdDelPlayer(a.GetInt(0), 0);
    else if (is("CycAction")) pSeq->CmdCycAction(n, a.GetInt(0), a.GetInt(1), a.GetInt(2), 0);
    else if (is("CycActionToPos")) pSeq->CmdCycActionToPos(n, a.GetInt(0), a.GetInt(2), pos(3, 4), a.GetInt(1), 0, pos(5, 6));
    else if (is("StandBy")) pSeq->CmdStandBy(n, 0);
    else if (is("Action")) pSeq->CmdAction(n, a.GetInt(0), a.GetInt(1), a.GetInt(2) % 8, pos(3, 4), pos(5, 6), 0);
    else if (is("Run")) pSeq->CmdRun(n, a.GetInt(0) != 0, pos(1, 2), 0, 0, 0);
    else if (is("Jump")) pSeq->CmdJump(n, pos(0, 1), 0, 0);
    else if (is("Walk")) pSeq->CmdWalk(n, 1, pos(0, 1), 0, 0, 0);
    else if (is("WalkEx")) pSeq->CmdWalk(n, a.GetInt(0), pos(1, 2), 0, 0, 0);
    else if (is("Move")) pSeq->CmdMove(n, a.GetInt(0), pos(1, 2), a.GetInt(3), 0, 0);
    else if (is("DelayTime")) {
        // Without a role the time delays the whole sequence; with a role it becomes a command that
        // concerns that role alone.
        if (n == 0) pSeq->SetDelay(static_cast<DWORD>(a.GetInt(0)));
        else pSeq->CmdDelayTime(n, a.GetInt(0));
    } else if (is("ChangeLook")) pSeq->CmdChangeLook(n, a.GetInt(0));
    else if (is("ObjEffect")) {
        if (a.GetInt(0) != 0) pSeq->CmdObjEffectAt(n, Text(a, 1), pos(2, 3));
        else pSeq->CmdObjEffect(n, Text(a, 1));
    } else if (is("RoleEffect")) pSeq->CmdRoleEffect(n, a.GetInt(0) != 0, Text(a, 1), a.GetInt(2));
    else if (is("MapEffect")) {
        CellPos world{0, 0};
        // The script gives a cell, but the command stores world coordinates, so the conversion
        // uses the map that is current during parsing.
        GetGameMap()->Cell2World(a.GetInt(2), a.GetInt(3), &world.x, &world.y);
        pSeq->CmdMapEffect(a.GetInt(0) != 0, Text(a, 1), world);
    } else if (is("ScreenEffect")) pSeq->CmdScreenEffect(n, a.GetInt(0), Text(a, 1), pos(2, 3));
    else if (is("LWeapon")) pSeq->CmdLWeapon(n, a.GetInt(0));
    else if (is("RWeapon")) pSeq->CmdRWeapon(n, a.GetInt(0));
    else if (is("Scale")) pSeq->CmdScale(n, a.GetInt(0), a.GetInt(1));
    else if (is("Hair")) pSeq->CmdHair(n, a.GetInt(0));
    else if (is("Head")) pSeq->CmdHead(n, a.GetInt(0));
    else if (is("Armor")) pSeq->CmdArmor(n, a.GetInt(0));
    else if (is("Misc")) pSeq->CmdMisc(n, a.GetInt(0));
    else if (is("MiscBack")) pSeq->CmdMiscBack(n, a.GetInt(0));
    else if (is("Mount")) pSeq->CmdMount(n, a.GetInt(0));
    else if (is("Pet")) pSeq->CmdPet(n, a.GetInt(0));
    else if (is("Skirt")) pSeq->CmdSkirt(n, a.GetInt(0));
    else if (is("RoleARGB")) pSeq->CmdRoleARGB(n, Hex(a, 0));
    else if (is("FadeIn")) pSeq->CmdFadeIn(n, a.GetInt(0), 0);
    else if (is("FadeOut")) pSeq->CmdFadeOut(n, a.GetInt(0), 0);
    else if (is("FadeStop")) pSeq->CmdFadeStop(n);
    else if (is("ReplaceAction")) pSeq->CmdReplaceAction(n, a.GetInt(0), a.GetInt(1), a.GetInt(2));
    else if (is("PlaySound")) pSeq->CmdPlaySound(Text(a, 0), a.GetInt(1), a.GetInt(2));
    else if (is("Transform")) pSeq->CmdTransform(n, a.GetInt(0), 0);
    else if (is("SayHello")) pSeq->CmdSayHello(n, a.GetInt(0), pos(1, 2), a.GetInt(3), a.GetInt(4));
    else if (is("SayHelloText")) {
        // The text is cut out by Split like any other argument, so it cannot contain a comma.
        // Names are filled in before recording, which fixes them at parse time.
        CZrString t = Text(a, 4);
        ParseText(t);
        pSeq->CmdSayHelloText(n, a.GetInt(0), pos(1, 2), t, a.GetInt(3));
    } else if (is("TipPos")) pSeq->CmdTipPos(pos(0, 1), a.GetInt(2), a.GetInt(3), Hex(a, 4));
    else if (is("SpecialEffect")) pSeq->CmdSpecialEffect(a.GetInt(0));
    else if (is("Shadow")) pSeq->CmdShadow(n, a.GetInt(0));
    else if (is("ScriptNPCName")) pSeq->CmdScriptNPCName(n, a.GetInt(0));
    else if (is("ScriptNPCNameTx")) pSeq->CmdScriptNPCNameTx(n, Text(a, 0));
    else if (is("HideAllDialog")) pSeq->CmdHideAllDialog(n, a.GetInt(0));
    else if (is("CameraMove")) pSeq->CmdCameraMove(a.GetInt(0), pos(1, 2), a.GetInt(3));
    else if (is("CameraReset")) pSeq->CmdCameraReset();
    else if (is("CameraFocus")) pSeq->CmdCameraFocus(n, a.GetInt(0), pos(1, 2));
    else if (is("PostScriptCmd")) pSeq->CmdPostScriptCmd(n, a.GetInt(0));
    else if (is("ScreenAni")) pSeq->CmdScreenAni(a.GetInt(0), Text(a, 1), a.GetInt(2), a.GetInt(3), a.GetInt(4), a.GetInt(5));
    else if (is("AddRandomText")) {
        // A later line with the same key replaces the text. The names are already filled in when
        // it is stored, so a pick needs no further work.
        CZrString t = Text(a, 1);
        ParseText(t);
        m_mapRandomText[a.GetInt(0)] = t;
    } else if (is(GetMovieWord())) {
        // The count is taken after Split has dropped empty pieces, so an empty argument in the
        // middle makes the line fail.
        if (a.GetAmount() != 5) return FALSE;
        pSeq->CmdPlayMovie(Text(a, 0), pos(1, 2), a.GetInt(3), a.GetInt(4));
    } else if (is("OpenDlg")) pSeq->CmdOpenDlg(a.GetInt(0), pos(1, 2), a.GetInt(3));
    else if (is("RandomSayHello")) {
        // The pick happens once, during parsing. If it finds no text, the line fails and with it
        // the whole script.
        const char* pszText = GetRandomText(static_cast<unsigned>(a.GetInt(4)), static_cast<unsigned>(a.GetInt(5)), 0);
        if (!pszText) return FALSE;
        pSeq->CmdSayHelloText(n, a.GetInt(0), pos(1, 2), CZrString(pszText), a.GetInt(3));
    } else if (is("OtherSayHello")) SayHelloToOthers(pSeq, a, a.GetInt(0), FALSE);
    else if (is("OtherRandomSayHello")) SayHelloToOthers(pSeq, a, a.GetInt(0), TRUE);
    else if (is("ColorShade")) pSeq->CmdColorShade(n, Hex(a, 0), a.GetInt(1));
    else if (is("ColorShadeStop")) pSeq->CmdColorShadeStop(n);
    else if (is("CameraShake")) pSeq->CmdCameraShake(a.GetInt(3), a.GetInt(2), a.GetInt(1), a.GetInt(0));
    else if (is("CameraZoom")) pSeq->CmdCameraZoom(a.GetInt(2), a.GetInt(1), a.GetInt(0));
    else if (is("NPCFollow")) pSeq->CmdNPCFollow(n, a.GetInt(0), a.GetInt(1), a.GetInt(2), a.GetInt(3));
    else if (is("StaticAction")) pSeq->CmdStaticAction(n, a.GetInt(0), a.GetInt(1), a.GetInt(2), a.GetInt(3), 0);
    else if (is("HidePlayerMode")) pSeq->CmdHidePlayerMode(n, a.GetInt(0));
    else if (is("StepConfirm")) pSeq->CmdStepConfirm(Text(a, 0));
    else if (is("ScriptTalk")) pSeq->CmdScriptTalk(n, a.GetInt(0), a.GetInt(1), pos(2, 3), Text(a, 4), a.GetInt(5));
    else if (is("ShowName")) pSeq->CmdShowName(n, a.GetInt(0));
    else if (is("ShowMapObj")) pSeq->CmdShowMapObj(n, a.GetInt(0), a.GetInt(1));
    else if (is("PreLoadEffect")) pSeq->CmdPreLoadEffect(n, Text(a, 0));
    // A word that matches nothing above also ends here: the line is passed over and parsing goes
    // on.
    return TRUE;
}

// Replaces the name marks in place. Without an owner, or when the owner is not in the player set,
// the marks stay in the text.
void CScriptParser::ParseText(CZrString& str) {
    if (str.IsEmpty() || !m_pStream) return;
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    CPlayer* pOwner = pSet ? pSet->GetPlayer(m_pStream->m_idOwner, TRUE) : nullptr;
    if (!pOwner) return;
    str.Replace("</AP>", pOwner->GetName());
    // Only the two lowest flag bits count and they must equal 2: flags 6 hide the name for
    // "</TL>", flags 7 do not.
    const bool bHideTitle = (pOwner->m_dwDisplayFlags & 3u) == 2u;
    str.Replace("</TL>", bHideTitle ? "" : pOwner->GetName());
}

// Picks a key between nLow and nHigh, both included, and returns the text stored under it. The
// result is null when nLow is not below nHigh, or when the picked key has no text, so the keys of
// a range should be filled without gaps.
const char* CScriptParser::GetRandomText(unsigned nLow, unsigned nHigh, int nSalt) {
    if (nLow >= nHigh) return nullptr;
    ++g_nRandomTextCount;
    // Time, counter and salt are summed, so calls for several players in one loop get different
    // seeds. This reseeds the generator behind rand() for the whole program.
    srand(timeGetTime() + g_nRandomTextCount + static_cast<unsigned>(nSalt));
    // For 10 and 12 the remainder is taken by 3, which gives 10, 11 or 12.
    const unsigned nKey = nLow + static_cast<unsigned>(rand()) % (nHigh - nLow + 1);
    auto it = m_mapRandomText.find(static_cast<int>(nKey));
    if (it == m_mapRandomText.end() || it->second.IsEmpty()) return nullptr;
    return it->second;
}

// Queues a bubble for each fitting player other than the owner. The players are those in the set
// during parsing; one who appears later gets none. With bRandom, arguments 1 and 2 are the key
// range and each player gets a separate pick; otherwise argument 1 is the text for all.
void CScriptParser::SayHelloToOthers(CScriptSequence* pSeq, const CScriptArgs& args, int nMs, BOOL bRandom) {
    if (!pSeq || !m_pStream) return;
    CZrString strText;
    unsigned nLow = 0, nHigh = 0;
    if (bRandom) {
        nLow = static_cast<unsigned>(args.GetInt(1));
        nHigh = static_cast<unsigned>(args.GetInt(2));
    } else {
        strText = Text(args, 1);
        ParseText(strText);
    }
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    if (!pSet) return;
    const int nAmount = pSet->GetPlayerAmount();
    for (int i = 0; i < nAmount; ++i) {
        CPlayer* pRole = pSet->GetPlayerByIndex(i);
        if (!pRole || pRole->GetID() == m_pStream->m_idOwner) continue;
        const OBJID id = pRole->GetID();
        // Only ids from 1000000 to 1999999999 whose role kind is 11 are addressed.
        if (id < 1000000 || id > 1999999999 || pRole->m_Info.nRoleKind != 11) continue;
        if (bRandom) {
            const char* pszText = GetRandomText(nLow, nHigh, static_cast<int>(id));
            // A failed pick ends the loop; bubbles queued for earlier players remain.
            if (!pszText) break;
            pSeq->CmdOtherSayHello(id, nMs, CZrString(pszText));
        } else {
            pSeq->CmdOtherSayHello(id, nMs, strText);
        }
    }
}

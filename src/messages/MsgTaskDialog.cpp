/*
 * Turns each received dialog message into one heap-allocated TaskDialogLine and hands it to the
 * hero, and packs the hero's own answer for sending. Two message classes share BuildLine: the task
 * dialog drops action codes outside its known set, while the script dialog stores a line for every
 * code. Lines gather one per message until a show action arrives; that message is stored as a line
 * too, and only then is the hero told that the set is ready.
 */
#include "messages/MsgTaskDialog.h"

#include <cstring>
#include <new>

#include "base/Assert.h"
#include "base/PostCmd.h"
#include "base/StringPack.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/MsgScriptDialog.h"
#include "platform/data/GameDataSet.h"

namespace {

constexpr unsigned kDialogPackOffset = 12;
constexpr unsigned kDialogExtraBytes = 3;  // beyond the pack, left zero

// "~" stands for a space unless the language is English.
void SpaceTildes(char* pszText) {
    IGameDataSet* pData = GameDataSetQuery();
    // Without game data or a language name the text counts as not English, so its tildes are
    // replaced.
    const char* pszLanguage = pData ? pData->GetLanguage() : nullptr;
    if (pszLanguage && std::strcmp(pszLanguage, "English") == 0) return;
    // "a~b" becomes "a b", while the byte pair 0x81 0x7E stays whole. The p[1] test keeps a lone
    // lead byte at the end from carrying the loop past the terminator.
    for (char* p = pszText; *p; ++p) {
        // A GBK trail byte may be '~': step over double-byte characters.
        if (static_cast<unsigned char>(*p) >= 0x81 && p[1]) {
            ++p;
            continue;
        }
        if (*p == '~') *p = ' ';
    }
}

}  // namespace

DWORD CMsgTaskDialog::LineKindOf(int nAction) {
    switch (nAction) {
        case TASKDLG_TEXT: return 0;
        case TASKDLG_LINK:
        case TASKDLG_LISTLINK: return 1;
        case TASKDLG_EDIT: return 2;
        case TASKDLG_FACE: return 3;
        case TASKDLG_EDIT_FOCUS: return 6;
        case TASKDLG_EDIT_TEXT: return 7;
        case TASKDLG_SHOW:
        case TASKDLG_SHOW_ALT: return 4;
        case TASKDLG_LINE8: return 8;
        default: return 0;
    }
}

// The line starts zeroed, so szText stays empty when the message carries no string. The caller
// receives the raw pointer and passes it on to the hero.
TaskDialogLine* CMsgTaskDialog::BuildLine(const CNetMsg& msg, const char* pszSource) {
    TaskDialogLine* pLine = new (std::nothrow) TaskDialogLine{};
    if (!pLine) {
        LogAssert("pLine", __LINE__, pszSource);
        return nullptr;
    }
    const CMsgReader reader(msg);
    if (reader.GetStrAmount(kDialogPackOffset) > 0) {
        reader.GetString(kDialogPackOffset, 0, pLine->szText, sizeof pLine->szText);
        SpaceTildes(pLine->szText);
    }
    pLine->dwKind = LineKindOf(reader.U8(11));
    pLine->dwLineData = reader.U16(8);
    pLine->dwIndex = reader.U8(10);
    // The four bytes that Create writes as one DWORD are read here as two 16-bit values.
    pLine->dwData1 = reader.U16(4);
    pLine->dwData2 = reader.U16(6);
    return pLine;
}

BOOL CMsgTaskDialog::Create(int nIndex, const char* pszText, DWORD dwData, int nAction) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutDword(m_bufMsg + 4, dwData);
    // Index and action are cut to one byte each: an index of 300 goes out as 44.
    m_bufMsg[10] = static_cast<char>(nIndex);
    m_bufMsg[11] = static_cast<char>(nAction);
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + kDialogPackOffset, MSG_BUF_SIZE - kDialogPackOffset - kDialogExtraBytes);
    if (pszText && !pack.AddString(pszText)) return FALSE;
    // The header comes last because it needs the final pack size; a text that does not fit returns
    // before it is written.
    msgbuild::PutHeader(m_bufMsg, kDialogPackOffset + kDialogExtraBytes + pack.GetSize(), MSG_TYPE);
    return TRUE;
}

void CMsgTaskDialog::Process(void* /*pInfo*/) {
    const int nAction = CMsgReader(*this).U8(11);
    // Codes 1 to 7 and 200 only add a line, 100 and 201 also finish the dialog, and 101 falls in
    // neither group and is dropped.
    const bool bLine = (nAction >= TASKDLG_TEXT && nAction <= TASKDLG_EDIT_TEXT) || nAction == TASKDLG_LINE8;
    const bool bShow = nAction == TASKDLG_SHOW || nAction == TASKDLG_SHOW_ALT;
    if (!bLine && !bShow) return;
    TaskDialogLine* pLine = BuildLine(*this, "MsgTaskDialog");
    if (!pLine) return;
    CHero& hero = g_objHero;
    hero.AddTaskDialogLine(pLine);
    if (!bShow) return;
    hero.SetTaskDialogUpdated();
    PostCmd(nAction == TASKDLG_SHOW ? 1017 : 1458, 0);
}

void CMsgScriptDialog::Process(void* /*pInfo*/) {
    const int nAction = CMsgReader(*this).U8(11);
    TaskDialogLine* pLine = CMsgTaskDialog::BuildLine(*this, "MsgScriptDialog");
    if (!pLine) return;
    CHero& hero = g_objHero;
    hero.AddExchangeLine(pLine);
    if (nAction != TASKDLG_SHOW && nAction != TASKDLG_SHOW_ALT) return;
    hero.ResetExchangeLinesOnAdd();
    // Code 201 posts nothing here, whereas the task dialog posts 1458 for it.
    if (nAction == TASKDLG_SHOW) PostCmd(3501, 0);
}

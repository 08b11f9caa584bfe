// Turns one block of a script file (and the closing block 999) into the
// sequences of a script stream.
#pragma once

#include <map>
#include <vector>

#include "base/ZrString.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"

class CScriptSequence;
class CScriptStream;
struct ScriptLine;

// The arguments of one line, cut at every ",".
class CScriptArgs {
public:
    virtual ~CScriptArgs() = default;
    // Pieces before the last are kept only when not empty; the last always.
    BOOL Split(const char* pszText);
    int GetInt(int nIndex) const;
    void GetString(int nIndex, CZrString& str) const;
    int GetAmount() const { return static_cast<int>(m_vecArg.size()); }

private:
    std::vector<CZrString> m_vecArg;
};

class CScriptParser {
public:
    CScriptParser(CScriptStream* pStream, BOOL bUnload);
    virtual ~CScriptParser();
    CScriptParser(const CScriptParser&) = delete;
    CScriptParser& operator=(const CScriptParser&) = delete;

    BOOL Parse(const char* pszName, OBJID idOwner, int nBlock);
    BOOL ParseCommand(int nRole, CScriptSequence* pSequence, const ScriptLine* pLine, int nBlock, int nReserved);
    // "</AP>" and "</TL>" become the owner's name.
    void ParseText(CZrString& str);
    const char* GetRandomText(unsigned nLow, unsigned nHigh, int nSalt);
    void SayHelloToOthers(CScriptSequence* pSequence, const CScriptArgs& args, int nMs, BOOL bRandom);

    // The script word of the movie command.
    static const char* GetMovieWord();

private:
    CScriptStream* m_pStream;
    BOOL m_bUnload;
    CZrString m_strName;
    std::map<int, CZrString> m_mapRandomText;
};

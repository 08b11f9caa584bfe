// The effects and the text that follow the mouse over the world: a beginner
// step attaches named 3D effects to the pointer (one effect set per type, 1
// or 2) and takes them off again; every set is drawn at the pointer's world
// position. The shell hands it the name of the map object under the mouse
// (text mode 1).
#pragma once

#include <map>
#include <string>

#include "platform/core/Types.h"

class IGame3DEffect;

class CMouseEffectMgr {
public:
    virtual ~CMouseEffectMgr();

    // Adds the named effect to the set of the type (1 or 2; an empty name
    // does nothing), making the set on first use; with the unique flag a
    // name the set already has is not added again.
    void AddEffect(int nType, const char* pszName, BOOL bUnique);
    // A null or empty name releases the type's whole set; a name deletes
    // that effect from it.
    void DelEffect(int nType, const char* pszName);
    // Per frame: runs every set, releases the finished ones, and follows
    // the pointer.
    void Process();
    // Draws every set at the pointer's world position.
    void Show();
    void Clear();

    // The type's set, null when it has none.
    IGame3DEffect* GetEffectSet(int nType) const;
    int GetPosX() const { return m_nPosX; }
    int GetPosY() const { return m_nPosY; }

    // The text beside the pointer and its mode; an empty text clears it.
    void SetMouseText(const char* pszText, int nMode) {
        m_strText = pszText ? pszText : "";
        m_nTextMode = m_strText.empty() ? 0 : nMode;
    }
    const std::string& GetMouseText() const { return m_strText; }
    int GetTextMode() const { return m_nTextMode; }

private:
    void ProcessSets();

    std::map<int, IGame3DEffect*> m_mapEffect;
    int m_nPosX = 0;
    int m_nPosY = 0;
    std::string m_strText;
    int m_nTextMode = 0;
};

// The lazy singleton: made on the first call, deleted by DestroyMouseEffectMgr.
CMouseEffectMgr* GetMouseEffectMgr();
void DestroyMouseEffectMgr();

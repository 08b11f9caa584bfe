// Effects of the scene as a whole, each at a fixed screen position: stepped
// every frame, dropped when they end, drawn after the map.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CRoleEffectList;
class IMy3DEffect;

class CScreenEffectManager {
public:
    CScreenEffectManager() = default;
    virtual ~CScreenEffectManager();
    CScreenEffectManager(const CScreenEffectManager&) = delete;
    CScreenEffectManager& operator=(const CScreenEffectManager&) = delete;

    // With bUnique, a name an imported effect already holds adds nothing.
    // Names of the client data's screen-effect table become data-driven
    // effects. Always 1.
    int AddEffect(CMyPos posScreen, const char* pszName, BOOL bUnique);
    int AddEffectAt(int x, int y, const char* pszName, BOOL bUnique);
    void DelEffect(const char* pszName);
    // Only imported effects answer; FALSE for a null or empty name.
    BOOL HasEffect(const char* pszName);
    void Clear();
    void Process();
    void Show();
    int GetEffectAmount() const { return static_cast<int>(m_vecEntry.size()); }

private:
    struct Entry {
        CMyPos pos;
        IMy3DEffect* pEffect;
        CRoleEffectList* pData;
    };
    std::vector<Entry> m_vecEntry;
};

CScreenEffectManager* GetScreenEffectManager();
// The second manager: the hero's carried transformation effects.
CScreenEffectManager* GetScreenEffectManager2();

// The black screen of the main window: its alpha is a motion value.
class CScreenFader {
public:
    CScreenFader();
    virtual ~CScreenFader();
    CScreenFader(const CScreenFader&) = delete;
    CScreenFader& operator=(const CScreenFader&) = delete;

    // Draws "BlackScr" over the screen while the alpha is above 1.
    void Show();
    class CMotionValue& GetMotion() { return *m_pAlpha; }

private:
    class CMotionValue* m_pAlpha;
};

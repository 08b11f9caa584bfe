// A sound source: a sound file heard around a world point of the map,
// louder near the listener, replayed when it ends (after its interval).
#pragma once

#include <cstdio>

#include "map/2DMapObj.h"

class ISoundObj;

constexpr int MAP_SOUND = 15;

class C2DMapSound : public C2DMapObj {
public:
    C2DMapSound() { m_nObjType = MAP_SOUND; }
    ~C2DMapSound() override;

    int GetObjType() override { return MAP_SOUND; }
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    void Show(int /*nParam*/) override {}
    void GetPos(CMyPos* pPosCell) override;
    void SetPos(int nPosX, int nPosY) override;

    // 260 bytes of file, world x, y, range, a kept value and, for maps of
    // version 1004 and below, the repeat interval; FALSE when cut short.
    BOOL Load(FILE* pFile);
    ISoundObj* GetSound() { return m_pSound; }
    CMyPos GetWorldPos() const { return CMyPos{m_nWorldX, m_nWorldY}; }
    int GetRange() const { return m_nRange; }
    DWORD GetInterval() const { return m_dwInterval; }

private:
    void UpdateSound();

    char m_szSoundFile[260] = {};
    int m_nWorldX = 0;
    int m_nWorldY = 0;
    int m_nRange = 0;
    int m_nVolume = 0;
    DWORD m_dwInterval = 0;
    DWORD m_dwWaitBegin = 1;  // 1: not waiting
    ISoundObj* m_pSound = nullptr;
};

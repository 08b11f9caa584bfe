// Owning wrappers of one imported 3D effect set: CAniInfoView forwards every
// operation; CAniTimedView also steps a frame counter over a frame range;
// CFrameAniView plays its effect frame by frame over a given time.
#pragma once

#include "base/MotionValue.h"
#include "platform/core/Types.h"

class IGame3DEffect;

class CAniInfoView {
public:
    CAniInfoView();
    virtual ~CAniInfoView();
    CAniInfoView(const CAniInfoView&) = delete;
    CAniInfoView& operator=(const CAniInfoView&) = delete;

    // The effect's step; true when it has finished.
    virtual bool Process();
    // Empties the set before effects are added again.
    virtual void Reset();
    virtual void Show(int x, int y, int c);
    virtual int Add(const char* pszName, int nLoop);
    virtual void DeleteByIndex(int nIndex);
    virtual void Delete(const char* pszName);
    virtual void SetRotation(float fX, float fY, float fZ, int nIndex, BYTE ucFlag);
    virtual void SetScale(float fX, float fY, float fZ, int nIndex, BYTE ucFlag);
    virtual void SetOffset(float fX, float fY, float fZ, int nIndex, BYTE ucFlag);
    virtual void BeginSettings();
    virtual void SetHeight(float fHeight);
    virtual void SetColor(DWORD dwColor, int nIndex, BYTE ucFlag);
    virtual int GetFrameAmount(int nIndex);
    virtual int Test(const char* pszName);
    virtual void StartIndex(int nIndex);
    virtual void SetFrame(int nFrame, int nIndex);
    virtual void SetOption(int nOption);

    IGame3DEffect* GetEffect() const { return m_pEffect; }

protected:
    IGame3DEffect* m_pEffect;
};

class CAniTimedView : public CAniInfoView {
public:
    // Stores the frame range and adds the named effect, looping.
    void Create(const char* pszName, int nFrameFrom, int nFrameTo);
    // Clears the stop flag and counts from 0 again.
    void Restart();
    // Only stops the looping of the counter.
    void Delete(const char* pszName) override;
    bool Process() override;
    void Show(int x, int y, int c) override;

    int GetCounter() const { return m_nFrame; }
    bool IsStopped() const { return m_bStop != 0; }

private:
    int m_nFrameFrom = 0;
    int m_nFrameTo = 0;
    DWORD m_dwStartTick = 0;
    int m_nFrame = 0;
    BYTE m_bStop = 0;
};

class CFrameAniView : public CAniInfoView {
public:
    // The effect runs from its first to its last frame (reversed: back)
    // within the milliseconds.
    void Create(const char* pszName, DWORD dwMs, bool bReverse);
    // Over once the frame position stands still.
    bool Process() override;
    void Show(int x, int y, int c) override;
    // Freezes the frame position where it is.
    void Delete(const char* pszName) override;

    float GetFramePos() { return m_mvFrame.GetValue(); }

private:
    CMotionValue m_mvFrame;
};

// The hero's speech decoration: a flower reward that wraps the hero's chat
// lines in a decoration tag. So far: whether one is active and its id, set by
// the flower information (the flower information message fills it).
#pragma once

class CSpeechDecoration {
public:
    bool IsActive() const { return m_idDecoration != 0; }
    int GetDecorationId() const { return m_idDecoration; }
    void SetDecorationId(int idDecoration) { m_idDecoration = idDecoration; }

private:
    int m_idDecoration = 0;
};

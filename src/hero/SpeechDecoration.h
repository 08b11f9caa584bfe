// The hero's speech decoration: a flower reward that wraps the hero's chat
// lines in a decoration tag. Whether one is active and its id.
#pragma once

class CSpeechDecoration {
public:
    bool IsActive() const { return m_idDecoration != 0; }
    int GetDecorationId() const { return m_idDecoration; }
    void SetDecorationId(int idDecoration) { m_idDecoration = idDecoration; }

private:
    int m_idDecoration = 0;
};

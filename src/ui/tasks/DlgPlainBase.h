// A plain dialog whose template id the creator gives, answering one
// beginner-task introduction: the id it refers to and the accept and skip
// answers (message 2242), each hiding the dialog.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgPlainBase : public CKvDialog {
public:
    enum { ANSWER_ACCEPT = 1, ANSWER_SKIP = 2 };
    CDlgPlainBase(int nTemplateId, CJxBaseWindow* pParent) : CKvDialog(nTemplateId, pParent) {}

    void SetIntroId(DWORD idIntro) { m_idIntro = idIntro; }
    DWORD GetIntroId() const { return m_idIntro; }
    void AnswerAccept() { Answer(ANSWER_ACCEPT); }
    void AnswerSkip() { Answer(ANSWER_SKIP); }

protected:
    DWORD m_idIntro = 0;

private:
    // Nothing is sent while the id is 0; the dialog hides either way.
    void Answer(int nAnswer);
};

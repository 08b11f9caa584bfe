// The introduction with accept and skip (dialog 1235): two fixed lines; either
// answer goes to the server as a beginner-task report and closes it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvStatic.h"
#include "ui/tasks/DlgPlainBase.h"

class CDlgIntroAcceptSkip : public CDlgPlainBase {
public:
    enum { IDD = 1235 };
    explicit CDlgIntroAcceptSkip(CJxBaseWindow* pParent = nullptr) : CDlgPlainBase(IDD, pParent) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CKvStatic m_staLine[2];
    CKvButton m_btnAccept, m_btnSkip;
};

CDlgIntroAcceptSkip& GetDlgIntroAcceptSkip();

#pragma once
// FInputTxt: the small option dialog of the text import. "是" abandons the import (to tick the
// direction box first: ImportGoBack); "否" or closing the dialog goes on. Its two boxes set the
// attach flags, which the text walk reads after the dialog has closed.

#include "sources/importrules.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class FInputTxt final : public QDialog {
public:
    // Loading clears ImportGoBack, AttachBefore and AttachAfter; both boxes start unticked.
    FInputTxt(ImportFlags& flags, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FInputTxt)

    QLabel* Label1 = nullptr;
    QCheckBox* ChBegin = nullptr;
    QCheckBox* ChEnd = nullptr;
    QPushButton* ComdYes = nullptr;
    QPushButton* ComdNo = nullptr;

private:
    void ComdYes_Click();
    ImportFlags& m_flags;
};

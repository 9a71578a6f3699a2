/*
 * Asks for the options of a text import and leaves the answers in the shared ImportFlags, which
 * must outlive the dialog. The constructor clears the flags and then ties the two attach boxes to
 * them; the yes button raises ImportGoBack, while the no button only closes the dialog.
 */
#include "sources/finputtxt.h"

#include "sources/importboxes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FInputTxt::FInputTxt(ImportFlags& flags, QWidget* parent) : QDialog(parent), m_flags(flags) {
    setObjectName(QStringLiteral("FInputTxt"));
    setWindowTitle(QStringLiteral("导入txt源数据"));
    Label1 = new QLabel(
        QStringLiteral(
            "如果源数据存在繁简转换的需求，如需返回勾选“繁简”转换选项，请单击“是”，“否”先导入数据再"
            "定。如果需要将源内容附加在原文件的头或尾，请勾选相应选项。"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    ChBegin = new QCheckBox(QStringLiteral("附加在原文件名前"), this);
    ChBegin->setObjectName(QStringLiteral("ChBegin"));
    ChEnd = new QCheckBox(QStringLiteral("附加在原文件名尾"), this);
    ChEnd->setObjectName(QStringLiteral("ChEnd"));
    ComdYes = new QPushButton(QStringLiteral("是"), this);
    ComdYes->setObjectName(QStringLiteral("ComdYes"));
    ComdNo = new QPushButton(QStringLiteral("否"), this);
    ComdNo->setObjectName(QStringLiteral("ComdNo"));

    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(ChBegin);
    boxes->addWidget(ChEnd);
    v->addLayout(boxes);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ComdYes);
    buttons->addWidget(ComdNo);
    v->addLayout(buttons);

    // The import and attach flags start false.
    m_flags.ImportGoBack = m_flags.AttachBefore = m_flags.AttachAfter = false;
    ImportBoxes::wireAttachBoxes(ChBegin, ChEnd, m_flags);
    connect(ComdYes, &QPushButton::clicked, this, [this] { ComdYes_Click(); });
    // Rejecting leaves ImportGoBack false, so the import goes on; closing the window has the same
    // result.
    connect(ComdNo, &QPushButton::clicked, this, &QDialog::reject);
}

void FInputTxt::ComdYes_Click() {
    // Set before accept(), so the flag already holds the answer when the caller continues after
    // the dialog closes.
    m_flags.ImportGoBack = true;
    accept();
}

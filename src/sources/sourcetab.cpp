// The name-source tab's source options and the choice of the source file.

#include "sources/sourcespart.h"

#include "app/tabsetuphelpers.h"
#include "filelist/fileentry.h"
#include "sources/dbftable.h"
#include "sources/finputdbf.h"
#include "sources/mdbreaderclient.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString NoSourceCaption = QStringLiteral("未指定，切记须指定文件名来源");

// The open dialog's filter of each source type. The spreadsheet filter is always the full one: the
// program reads .xlsx files itself.
QString sourceFilter(SourceType type) {
    switch (type) {
    case SourceType::Text:
        return QStringLiteral("文本文件(*.txt)|*.txt");
    case SourceType::Excel:
        return QStringLiteral("电子表格97-2003(*.xls)|*.xls|电子表格2007(*.xlsx)|*.xlsx");
    case SourceType::Access:
        return QStringLiteral("Access97-2003数据库(*.mdb)|*.mdb|Access2007及更高数据库(*.accdb)|*.accdb");
    case SourceType::DBase:
        return QStringLiteral("FoxPro数据表(*.dbf)|*.dbf");
    }
    return QString();
}

} // namespace

void SourcesPart::ForgetSourceChoice() {
    m_chosenWorkbook.reset();
    setTicked(ChNew, false);
    LFSource->setCaption(NoSourceCaption);
    CmdInPut->setEnabled(false);
    CmdRecover->setEnabled(false);
    setTicked(ChFtoJ2, false);
}

// A text file as the name source: the source file is chosen anew and nothing can be imported yet.
void SourcesPart::OptTxt_Click() {
    ForgetSourceChoice();
    if (!MSFlexGrid1->textMatrix(1, ColOrgName).isEmpty()) ChFtoJ2->setEnabled(true);
    TabSetup::trySetFocus(CmdAssign, IsLoading);
}

void SourcesPart::OptXls_Click() {
    ForgetSourceChoice();
    ChFtoJ2->setEnabled(false);
    TabSetup::trySetFocus(CmdAssign, IsLoading);
}

void SourcesPart::OptAccess_Click() {
    ForgetSourceChoice();
    ChFtoJ2->setEnabled(false);
}

void SourcesPart::OptDbf_Click() {
    ForgetSourceChoice();
    ChFtoJ2->setEnabled(false);
}

std::unique_ptr<AccessReader> SourcesPart::NewAccessReader() {
    if (makeAccessReader) return makeAccessReader();
    return std::make_unique<MdbReaderClient>();
}

SourceType SourcesPart::SelectedSourceType() const {
    if (OptXls->isChecked()) return SourceType::Excel;
    if (OptAccess->isChecked()) return SourceType::Access;
    if (OptDbf->isChecked()) return SourceType::DBase;
    return SourceType::Text;
}

void SourcesPart::CmdAssign_Click() {
    if (IsBusy) {
        services().beep();
        return;
    }
    setTicked(ChPlaceTop[0], false); // the dialog must not hide behind a window kept on top
    const SourceType type = SelectedSourceType();
    FileDialogRequest request;
    request.title = QStringLiteral("指定匹配源");
    request.filter = sourceFilter(type);
    request.filterIndex = 1;
    const QStringList chosen = services().openFileNames(request);
    if (!chosen.isEmpty()) {
        // A file that has vanished, or whose length cannot be read, is refused like a small one; an
        // Access file is asked of the reader instead of measured. A workbook is read by the reader its
        // bytes call for, whichever type entry the dialog was left on, and what it holds decides; a
        // path it cannot be read from (a folder, no file) is refused as unreadable.
        const QFileInfo info(chosen.first());
        std::optional<Workbook> book;
        SourceRefusal refusal = SourceRefusal::None;
        if (type == SourceType::Excel)
            refusal = WorkbookSourceRefusal(chosen.first(), &book);
        else if (!info.isFile() || IsSourceTooSmall(type, info.size(), FileCount))
            refusal = SourceRefusal::Empty;
        if (refusal == SourceRefusal::None && type == SourceType::Access)
            refusal = AccessSourceRefusal(*NewAccessReader(), chosen.first());
        // A dBase table is refused by what it holds, at any size: no table (damaged, or another kind of
        // file), or no record.
        if (refusal == SourceRefusal::None && type == SourceType::DBase) {
            const DbfTable::OpenError error = DbfTable::checkSource(chosen.first());
            if (error == DbfTable::OpenError::TooLarge) {
                services().msgBox(FInputDBF::TooLargeNotice(), vb::OKOnly | vb::Exclamation,
                                  QStringLiteral("提 醒"));
                return;
            }
            // Bytes that are no table are a damaged table or another kind of file, not a small source;
            // a table that cannot be read is neither.
            if (error == DbfTable::OpenError::NotATable && info.size() > 0)
                refusal = SourceRefusal::Damaged;
            else if (error == DbfTable::OpenError::Unreadable)
                refusal = SourceRefusal::Unreadable;
            else if (error != DbfTable::OpenError::None)
                refusal = SourceRefusal::Empty;
        }
        if (refusal != SourceRefusal::None) {
            services().msgBox(SourceRefusalNotice(type, refusal), vb::OKOnly | vb::Exclamation,
                              QStringLiteral("提 醒"));
            return;
        }
        LFSource->setCaption(chosen.first());
        CmdInPut->setEnabled(true);
        // The import takes the workbook as read here.
        m_chosenWorkbook.reset();
        if (type == SourceType::Excel) m_chosenWorkbook = ChosenWorkbook{chosen.first(), std::move(book)};
    }
    if (enabledFlag(CmdInPut)) TabSetup::trySetFocus(CmdInPut, IsLoading);
    ChFtoJ2->setEnabled(type == SourceType::Text && enabledFlag(CmdInPut));
    setTicked(ChFtoJ2, false);
}

void SourcesPart::connectControls() {
    // Name-source tab.
    connect(OptTxt, &QRadioButton::toggled, this, [this](bool on) {
        if (on) sources().OptTxt_Click();
    });
    connect(OptXls, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptXls_Click();
    });
    connect(OptAccess, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptAccess_Click();
    });
    connect(OptDbf, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptDbf_Click();
    });
    connect(CmdAssign, &QPushButton::clicked, this, [this] { CmdAssign_Click(); });
    connect(CmdInPut, &QPushButton::clicked, this, [this] { CmdInPut_Click(); });
    connect(CmdRecover, &QPushButton::clicked, this, [this] { CmdRecover_Click(); });
    connect(ChFtoJ2, &QCheckBox::toggled, this, [this] { ChFtoJ2_Click(); });
    connectExtractControls();
}

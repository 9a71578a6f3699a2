// The import of new names on the name-source tab (the text walk, and the hand-over to the import
// dialogs of the other source types), the restore, and the direction box's caption rule.

#include "sources/sourcespart.h"

#include "app/tabsetuphelpers.h"
#include "filelist/fileentry.h"
#include "filelist/filegrid.h"
#include "platform/outsidename.h"
#include "platform/readfile.h"
#include "sources/finputdbf.h"
#include "sources/finputmdb.h"
#include "sources/finputtxt.h"
#include "sources/finputxls.h"
#include "sources/mdbreaderclient.h"
#include "sources/openworkbook.h"
#include "sources/textencoding.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

// The caption is state as well as label: TextWalk hands it, with the tick, to ScriptMappingOfBox
// to choose the conversion.
void SourcesPart::ChFtoJ2_Click() {
    ChFtoJ2->setText(DirectionCaptionAfterClick(ticked(ChFtoJ2), ChFtoJ2->text()));
}

// A text source is imported by TextWalk after its options dialog; the other types go through
// ShowImportDialog. Either way the result comes back in importFlags.ImportDone, which decides
// whether the controls switch from importing to restoring.
void SourcesPart::CmdInPut_Click() {
    if (IsBusy) {
        services().beep();
        return;
    }
    // The caption holds the chosen path, and this text, the one SetUpTab9 sets, means that no
    // source is chosen. The two must stay identical.
    if (LFSource->caption() == QStringLiteral("未指定，切记须指定文件名来源")) {
        services().msgBox(QStringLiteral("请先指定源文件名！"), vb::OKOnly | vb::Exclamation,
                          QStringLiteral("消息"));
        return;
    }
    setTicked(ChNew, false);
    ChNew->setEnabled(false);
    const SourceType type = SelectedSourceType();
    if (type == SourceType::Text) {
        FInputTxt options(importFlags, &form());
        services().execDialog(options);
        if (importFlags.ImportGoBack) return;
    }
    setTicked(ChPlaceTop[0], false);
    form().setCursor(Qt::WaitCursor);
    if (type == SourceType::Text) {
        // On failure TextWalk has already shown its notice and reset the cursor, so the closing
        // steps are skipped.
        if (!TextWalk()) return;
    } else {
        ShowImportDialog(type);
    }

    // The flag is used up here so that the next import starts from false. CmdRecover is enabled
    // before it is offered the focus, since a disabled button cannot take it, and CmdInPut is
    // disabled only after that.
    if (importFlags.ImportDone) {
        CmdReName->setEnabled(true);
        importFlags.ImportDone = false;
        CmdRecover->setEnabled(true);
        TabSetup::trySetFocus(CmdRecover, IsLoading);
        CmdInPut->setEnabled(false);
        for (QRadioButton* option : {OptTxt, OptXls, OptDbf, OptAccess})
            option->setEnabled(false);
    }
    // Closing steps.
    form().unsetCursor();
    CmdDown->setEnabled(true);
    ChFtoJ2->setEnabled(OptTxt->isChecked() && enabledFlag(CmdInPut));
    CmdAssign->setEnabled(true);
    ChNew->setEnabled(true);
}

// The dialogs work on the shared flags and grid, so nothing needs to be returned. Each lives on
// the stack and must be finished when execDialog returns.
void SourcesPart::ShowImportDialog(SourceType type) {
    if (type == SourceType::Access) {
        FInputMdb dialog(services(), importFlags, *MSFlexGrid1, FileCount, LFSource->caption(),
                         NewAccessReader(), &form());
        services().execDialog(dialog);
        return;
    }
    if (type == SourceType::DBase) {
        FInputDBF dialog(services(), importFlags, *MSFlexGrid1, FileCount, LFSource->caption(), &form());
        services().execDialog(dialog);
        return;
    }
    if (type == SourceType::Excel) {
        services().msgBox(QStringLiteral("程序将打开电子表格文件，请稍候.....\r\n"
                                         "切记在程序执行过程中请不要关闭电子表格文件，程序执行\r\n"
                                         "完毕后会自动关闭它。\r\n"
                                         "如果文档有打开密码，请输入正确的打开密码；如果文档\r\n"
                                         "有修改权限密码，请输入正确的密码或者单击“只读”。"),
                          vb::OKOnly | vb::Information, QStringLiteral("提醒"));
        ImportFromWorkbook();
        return;
    }
    services().beep();
}

void SourcesPart::ImportFromWorkbook() {
    // The workbook the source choice read is not read again; a source set otherwise is read now, whole,
    // before the dialog opens. One that could not be read (damaged, not a workbook, encrypted) is
    // refused as a wrong password would be, and the dialog is not shown.
    const QString path = LFSource->caption();
    // A failed read is kept too: the path then matches with an empty book, and the same notice
    // appears without another read.
    if (!m_chosenWorkbook || m_chosenWorkbook->path != path)
        m_chosenWorkbook = ChosenWorkbook{path, OpenWorkbook(path)};
    // Refers into m_chosenWorkbook, so that member must not be replaced while the book is in use
    // here.
    const std::optional<Workbook>& book = m_chosenWorkbook->book;
    if (!book) {
        services().msgBox(QStringLiteral("密码错误！请先清除文档密码或者获得文档正确密码后重试！"),
                          vb::OKOnly | vb::Information, QStringLiteral("消 息"));
        return;
    }
    FInputXls dialog(importFlags, *book, *MSFlexGrid1, FileCount, services(), &form());
    dialog.move(0, 0);
    services().execDialog(dialog);
}

// False means only that the file could not be read. A readable file without usable lines returns
// true but leaves ImportDone as it was.
bool SourcesPart::TextWalk() {
    // The name list itself is never rewritten: it is read and decoded in memory, exactly as it
    // would read after an in-place conversion.
    QFile source(LFSource->caption());
    std::optional<QByteArray> read;
    // Starts as Unreadable to cover a missing file or a failed open, where ReadWholeFile never
    // runs to set it.
    FileReadError readError = FileReadError::Unreadable;
    if (QFileInfo(source).isFile() && source.open(QIODevice::ReadOnly))
        read = ReadWholeFile(source, MaxTextFileBytes, &readError);
    if (!read) {
        // Shifting by 20 bits turns bytes into MiB: 268435456 gives 256.
        services().msgBox(
            readError == FileReadError::TooLarge
                ? QStringLiteral("源文件超过%1 MiB，无法读取。").arg(MaxTextFileBytes >> 20)
                : QStringLiteral("读取文件出错，请检查源文件是否存在或文件内的数据是否存在或正确。"),
            vb::OKOnly | vb::Exclamation, QStringLiteral("消息——出错了"));
        form().unsetCursor();
        return false;
    }
    source.close();
    QByteArray bytes = *std::move(read);
    ChNew->setEnabled(true);

    // The decoded text is a temporary that lasts to the end of this statement; the lines are
    // copies, so bytes can be cleared next.
    const QStringList lines = SplitTextLines(DecodeTextFileBytes(bytes));
    bytes.clear();
    const ScriptMapping mapping = ScriptMappingOfBox(ticked(ChFtoJ2), ChFtoJ2->text());
    const AttachPlacement placement = AttachPlacementOf(importFlags);
    FileListModel& list = MSFlexGrid1->list();
    const int last = std::min(FileCount, list.rows() - 1);
    int row = 0;
    for (const QString& line : lines) {
        if (row >= last) break;
        // The cleaned copy serves only this test; PlaceImportedName gets the line as read. Skipped
        // lines use no row: "a", "", "b" fill rows 1 and 2. A line of forbidden characters alone
        // is skipped too.
        if (RemoveForbiddenNameChars(TrimBlanks(line)).isEmpty()) continue; // a blank line
        ++row;
        QString& name = list.entry(row)[ColCurName];
        name = PlaceImportedName(name, line, mapping, placement);
    }
    list.rowsChanged(1, row);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    CmdDown->setEnabled(true);
    if (row > 0) importFlags.ImportDone = true;
    services().msgBox(QStringLiteral("数据源导入完毕。如果发现导入的数据源某记录跟列表原文件错位，\r\n"
                                     "请先按原文件列表的顺序来对应编辑调整好源数据顺序后再导入，\r\n"
                                     "或者用“上/下移动”按钮调整好原文件列表的顺序后再重新导入，\r\n"
                                     "或者用“上/下移动”按钮再配合勾选“只调整新文件名列”来调整顺序。"),
                      vb::OKOnly | vb::Information, QStringLiteral("消息——txt数据源导入完毕"));
    return true;
}

// Reverses the switch CmdInPut_Click makes after an import: the source options and CmdInPut come
// back, CmdRecover and CmdReName go off.
void SourcesPart::CmdRecover_Click() {
    if (IsBusy) {
        services().beep();
        return;
    }
    setTicked(ChNew, false);
    ChNew->setEnabled(false);
    for (QRadioButton* option : {OptTxt, OptXls, OptDbf, OptAccess})
        option->setEnabled(true);
    form().setCursor(Qt::WaitCursor);
    CmdRecover->setEnabled(false);
    CmdReName->setEnabled(false);
    CmdInPut->setEnabled(true);
    TabSetup::trySetFocus(CmdInPut, IsLoading);

    FileListModel& list = MSFlexGrid1->list();
    const int last = std::min(FileCount, list.rows() - 1);
    // Each listed row gets its original name back, whether or not an import reached it, so several
    // attached imports are undone at once.
    for (int row = 1; row <= last; ++row)
        list.entry(row)[ColCurName] = list.entry(row)[ColOrgName];
    list.rowsChanged(1, last);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    form().unsetCursor();

    if (OptTxt->isChecked()) ChFtoJ2->setEnabled(true);
    setTicked(ChFtoJ2, false);
    CmdAssign->setEnabled(true);
    setTicked(ChNew, false);
    ChNew->setEnabled(false);
}

/*
 * Runs the dialog that imports one field of a .dbf table as a source of names. CmdOK_Click must
 * come first: it opens the table, fills the field box and the preview, and enables the import
 * controls when there is something to import. CmdPut_Click then checks the start number and starts
 * the import, and ImportValue supplies the text of the chosen field. The preview and the import
 * both read from table_, with field indexes that follow the order of its visible fields.
 */
#include "sources/finputdbf.h"

#include "platform/kit.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace {
// Dialog heights: the compact one is the base to which rows are added for a short table, the tall
// one is fixed for more than 10 records.
constexpr int CompactTwips = 1910;
constexpr int TallTwips = 4770;
} // namespace

FInputDBF::FInputDBF(Services& services, ImportFlags& flags, FileGrid& grid, int fileCount,
                     const QString& path, QWidget* parent)
    : TableImportDialog(services, flags, grid, fileCount, QStringLiteral("Label4"), QStringLiteral("Label5"),
                        parent) {
    setObjectName(QStringLiteral("FInputDBF"));
    setWindowTitle(QStringLiteral("匹配源导入——DBF数据表"));
    auto label = [this](const char* name, const QString& caption) {
        auto* l = new CaptionLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    lblStep3 = label("lblStep3", QStringLiteral("数据表来源："));
    LDBFSource = label("LDBFSource", QString());
    LDBFSource->setWordWrap(true);
    Label1 = label("Label1", QStringLiteral("源中总记录数："));
    Label2 = label("Label2", QStringLiteral("导入何字段："));
    Label3 = label("Label3", QStringLiteral("导入起始号："));
    CmdOK = new QPushButton(QStringLiteral("连接数据表(&C)"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    widenToItems(Combo1);

    auto* g = new QGridLayout(this);
    g->addWidget(lblStep3, 0, 0);
    g->addWidget(LDBFSource, 0, 1, 1, 6);
    g->addWidget(CmdOK, 0, 7);
    g->addWidget(ChBegin, 1, 0, 1, 2);
    g->addWidget(ChEnd, 1, 2, 1, 2);
    g->addWidget(CmdPut, 1, 7);
    g->addWidget(Label2, 2, 0);
    g->addWidget(Combo1, 2, 1);
    g->addWidget(Label1, 2, 2);
    g->addWidget(LRecMaxCounts, 2, 3);
    g->addWidget(Label3, 2, 4);
    g->addWidget(TxtStartNo, 2, 5);
    g->addWidget(UpDown1, 2, 6);
    g->addWidget(ChFtoJ2, 2, 7);
    g->addWidget(filesLabel_, 3, 0, 1, 4, Qt::AlignRight);
    g->addWidget(remainingLabel_, 3, 4, 1, 4);
    g->addWidget(DataGrid1, 4, 0, 1, 8);
    g->setRowStretch(4, 1);
    resize(twipsToPx(9000), twipsToPx(1440));

    // The label names the table; the dialog opens with the focus on CmdOK.
    LDBFSource->setCaption(path);
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdPut, &QPushButton::clicked, this, [this] { CmdPut_Click(); });
    // activated is emitted for a choice made by the user, not for setCurrentIndex, which is why
    // CmdOK_Click calls Combo1_Click itself.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    CmdOK->setFocus();
}

void FInputDBF::CmdOK_Click() {
    SetHeightTwips(CompactTwips);
    // One attempt per dialog: the flag is set before the table is opened, so after a failure a
    // further click only sets the compact height again.
    if (ConnectTried) return;
    ConnectTried = true;
    TxtStartNo->setText(QStringLiteral("1"));
    // The path is read back from the label's caption, so that caption must stay the exact path and
    // not a shortened or decorated form.
    if (!table_.open(LDBFSource->caption())) {
        services_.msgBox(
            table_.openError() == DbfTable::OpenError::TooLarge
                ? TooLargeNotice()
                : QStringLiteral("无法打开数据表：文件不存在、不可读取或不是dBase/FoxPro数据表。"),
            vb::OKOnly | vb::Information, QStringLiteral("警告"));
        return;
    }
    opened_ = true;
    ShowMemoNotice();
    const QStringList fields = table_.fieldNames();
    RecordCount = table_.recordCount();
    // The preview gets a callback into table_ instead of a list of values; its field index counts
    // visible fields, as Combo1's does.
    preview_->reset(fields, RecordCount,
                    [this](qint64 record, int field) { return table_.value(record, field); });
    Combo1->clear();
    Combo1->addItems(fields);
    LRecMaxCounts->setCaption(LabelNumber(RecordCount) + QStringLiteral("条。"));
    // A table without live records or without visible fields stays connected, but nothing here
    // enables the import button or the start number controls.
    if (RecordCount >= 1 && !fields.isEmpty()) {
        CmdPut->setEnabled(true);
        Combo1->setFocus();
        Combo1->setCurrentIndex(0);
        // This runs before UpDown1 is enabled below; while that control is still disabled,
        // Combo1_Click leaves the focus on Combo1.
        Combo1_Click();
        ShowRemaining();
        TxtStartNo->setLocked(false);
        UpDown1->setEnabled(true);
        CmdOK->setEnabled(false);
    }
    // The upper limit is one past the last record, held within int: 5 records allow 6, a start
    // that CmdPut_Click refuses. With 0 or 1 record the limit is 1.
    UpDown1->setMax(RecordCount >= 2 ? int(std::min<qint64>(RecordCount + 1, INT_MAX)) : 1);
    // Up to 10 records the height grows by the record count plus two rows, so 3 records add 5 row
    // heights. The cast to int sees small counts only, because larger ones take the fixed height.
    SetHeightTwips(RecordCount > 10 ? TallTwips : CompactTwips + GridRowTwips() * int(RecordCount + 2));
    TxtStartNo->setText(QStringLiteral("1"));
}

// Memo fields whose memo file is missing or damaged read empty; the user is told once, before any
// value is shown or imported.
void FInputDBF::ShowMemoNotice() {
    QString text;
    switch (table_.memoState()) {
    case DbfTable::MemoState::Missing:
        text = QStringLiteral("找不到数据表的备注文件“%1”，备注字段的内容将按空值显示和导入。");
        break;
    case DbfTable::MemoState::Damaged:
        text = QStringLiteral(
            "数据表的备注文件“%1”已损坏或无法读取，备注字段中读不出的内容将按空值显示和导入。");
        break;
    case DbfTable::MemoState::TooLarge:
        // The size is joined on as text, not through arg(), because %1 must stay free for the file
        // name filled in at the end. The shift turns bytes into MiB, here 512.
        text = QStringLiteral("数据表的备注文件“%1”超过") + QString::number(DbfTable::MaxFileBytes >> 20) +
               QStringLiteral(" MiB，不予读取，备注字段的内容将按空值显示和导入。");
        break;
    case DbfTable::MemoState::None:
    case DbfTable::MemoState::Read:
        return;
    }
    services_.msgBox(text.arg(table_.memoFileName()), vb::OKOnly | vb::Exclamation, QStringLiteral("警告"));
}

QString FInputDBF::TooLargeNotice() {
    return QStringLiteral("数据表文件超过%1 MiB，无法读取。").arg(DbfTable::MaxFileBytes >> 20);
}

void FInputDBF::Combo1_Click() {
    // A newly chosen field starts again from the first record.
    TxtStartNo->setText(QStringLiteral("1"));
    if (UpDown1->isEnabled()) UpDown1->setFocus();
}

void FInputDBF::CmdPut_Click() {
    if (!StartBoxAccepted()) return;
    // A start equal to the record count is still accepted and leaves one record: with 5 records, 5
    // passes and 6 is refused.
    if (RecordCount < StartNumber()) {
        services_.msgBox(QStringLiteral("可导入数据数为0，操作被取消，请检查导入起始号后重试。"),
                         vb::OKOnly | vb::Exclamation, QStringLiteral("消息"));
        TxtStartNo->setText(QStringLiteral("1"));
        return;
    }
    RunImport(ValueTrim::AfterRemoval, true,
              QStringLiteral("数据源导入完毕。如果发现导入的数据源某记录跟列表原文件错位，\r\n"
                             "请先按原文件列表的顺序来对应编辑调整好源数据顺序后再导入，\r\n"
                             "或者用“上/下移”动按钮调整好原文件列表的顺序后再重新导入（\r\n"
                             "如果本机未安装Visual FoxPro应用程序，则只能调整文件列表中的\r\n"
                             "顺序来匹配源中的顺序）\r\n"
                             "或者用“上/下移动”按钮再配合勾选“只调整新文件名列”来调整顺序。"),
              QStringLiteral("消息 "));
}

std::optional<QString> FInputDBF::ImportValue(qint64 record) {
    // Combo1 was filled from fieldNames(), so its index is the visible field index that value()
    // expects. The result always holds a string; an index of -1, when nothing is selected, is out
    // of range and gives "".
    return table_.value(record, Combo1->currentIndex());
}

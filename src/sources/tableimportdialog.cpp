/*
 * Backs the table import dialogs with a preview that asks for cell values on demand, a start box
 * tied to a spinner, and the walk that fills the file list. The text of the start box is the one
 * place the start number is kept: a spinner click writes into it, and a change of it updates the
 * spinner and the remaining count. RunImport takes the settings once, asks ImportValue for record
 * after record, and closes through done, which clears the attach flags.
 */
#include "sources/tableimportdialog.h"

#include "filelist/fileentry.h"
#include "filelist/filegrid.h"
#include "platform/kit.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "sources/importboxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <cmath>

QString LabelNumber(qint64 n) {
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

void PreviewModel::reset(QStringList fields, qint64 records, ValueOf valueOf) {
    beginResetModel();
    fields_ = std::move(fields);
    // Tests fields_ because the parameter has just been moved from. Without fields the count is
    // forced to 0, so no rows without columns remain.
    records_ = fields_.isEmpty() ? 0 : records;
    valueOf_ = std::move(valueOf);
    endResetModel();
}

// Limits the range to rows that exist: with 100 rows, records 90 to 120 announce rows 90 to 99,
// and a range starting at 100 announces nothing. An empty table gives end -1.
void PreviewModel::valuesChanged(qint64 first, qint64 last, int field) {
    const int end = int(std::min<qint64>(last, rowCount() - 1));
    if (first > end) return;
    emit dataChanged(index(int(first), field), index(end, field), {Qt::DisplayRole});
}

int PreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(std::min<qint64>(records_, INT_MAX));
}

int PreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(fields_.size());
}

// Nothing is cached here. valueOf_ is tested first because calling an empty std::function throws.
QVariant PreviewModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || !valueOf_) return {};
    return valueOf_(index.row(), index.column());
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section < fields_.size() ? fields_[section] : QVariant();
    return section + 1;
}

Qt::ItemFlags PreviewModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

PreviewGrid::PreviewGrid(std::function<void()> beeper, QWidget* parent)
    : QTableView(parent), beeper_(std::move(beeper)) {
    // The triggers stay on although the model's cells are not editable: edit() compares against
    // them to know which attempts should beep.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One line a record: a long value is cut with an ellipsis, never wrapped into a taller row.
    setWordWrap(false);
}

void PreviewGrid::fitColumnsToHeaders() {
    // Only the field names are measured: the values are read from the table as they are shown.
    for (int c = 0; c < horizontalHeader()->count(); ++c)
        setColumnWidth(
            c, std::max(horizontalHeader()->defaultSectionSize(), horizontalHeader()->sectionSizeHint(c)));
}

// Qt also calls this for plain mouse presses, with no trigger set; those go on to the base class
// without a beep. A call that matches the triggers reports that no editor was opened.
bool PreviewGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (index.isValid() && (trigger & editTriggers())) {
        beeper_();
        return false;
    }
    return QTableView::edit(index, trigger, event);
}

TableImportDialog::TableImportDialog(Services& services, ImportFlags& flags, FileGrid& grid, int fileCount,
                                     const QString& filesLabel, const QString& remainingLabel,
                                     QWidget* parent)
    : QDialog(parent), services_(services), flags_(flags), grid_(grid), fileCount_(fileCount) {
    auto box = [this](const char* name, const QString& caption) {
        auto* b = new QCheckBox(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    ChBegin = box("ChBegin", QStringLiteral("附加在原文件名前"));
    ChEnd = box("ChEnd", QStringLiteral("附加在原文件名尾"));
    ChFtoJ2 = box("ChFtoJ2", QStringLiteral("繁→简"));
    CmdPut = new QPushButton(QStringLiteral("导入指定源数据(&I)"), this);
    CmdPut->setObjectName(QStringLiteral("CmdPut"));
    CmdPut->setEnabled(false);
    TxtStartNo = new TextBox(QStringLiteral("1"), this);
    TxtStartNo->setObjectName(QStringLiteral("TxtStartNo"));
    TxtStartNo->setMaxChars(12);
    TxtStartNo->setKeyFilter(TextBox::Digits);
    TxtStartNo->setLocked(true);
    TxtStartNo->setAlignment(Qt::AlignRight);
    TxtStartNo->setAttribute(Qt::WA_InputMethodEnabled, false);
    TxtStartNo->setBeeper([this] { services_.beep(); });
    UpDown1 = new UpDown(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setMin(1);
    UpDown1->setMax(1);
    UpDown1->setValue(1);
    UpDown1->setEnabled(false);
    LRecMaxCounts = new CaptionLabel(QString(), this);
    LRecMaxCounts->setObjectName(QStringLiteral("LRecMaxCounts"));
    filesLabel_ = new CaptionLabel(QString(), this);
    filesLabel_->setObjectName(filesLabel);
    remainingLabel_ = new CaptionLabel(QString(), this);
    remainingLabel_->setObjectName(remainingLabel);
    preview_ = new PreviewModel(this);
    DataGrid1 = new PreviewGrid([this] { services_.beep(); }, this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setModel(preview_);
    // Connected after setModel, so the header's own handling of the reset comes first and its
    // section count already fits the new fields.
    connect(preview_, &QAbstractItemModel::modelReset, DataGrid1, &PreviewGrid::fitColumnsToHeaders);
    DataGrid1->setMinimumHeight(0);

    // The count of listed files; the attach flags start false and their boxes are wired.
    filesLabel_->setCaption(QStringLiteral("列表中共有") + LabelNumber(fileCount) +
                            QStringLiteral("个文件待与源中数据匹配更名，"));
    flags_.AttachBefore = flags_.AttachAfter = false;
    ImportBoxes::wireAttachBoxes(ChBegin, ChEnd, flags_);
    ImportBoxes::wireDirectionBox(ChFtoJ2);

    // Only digits are typed into TxtStartNo (Backspace beeps too); a locked box beeps as well.
    TxtStartNo->keyPressHook = [this](QKeyEvent* event) {
        const QString typed = event->text();
        if (typed.size() != 1 || (typed[0] < QLatin1Char(' ') && typed[0] != QLatin1Char('\b')) ||
            typed[0] == QChar(0x7f) || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        // isDigit() also accepts digits of other scripts, such as U+0665; the upper bound leaves
        // only 0 to 9.
        const bool refused = !typed[0].isDigit() || typed[0].unicode() > '9';
        if (refused) services_.beep();
        // Tested apart from refused: a digit typed into a locked box beeps here but still returns
        // false, which leaves the key to the box.
        if (TxtStartNo->locked()) services_.beep();
        return refused;
    };
    connect(TxtStartNo, &QLineEdit::textChanged, this, [this] { TxtStartNo_Change(); });
    connect(TxtStartNo, &TextBox::validate, this, [this](bool* cancel) { TxtStartNo_Validate(*cancel); });
    connect(UpDown1, &UpDown::upClick, this, [this] { UpDown1_Click(true); });
    connect(UpDown1, &UpDown::downClick, this, [this] { UpDown1_Click(false); });
    CmdPut->installEventFilter(this);
}

qint64 TableImportDialog::StartNumber() const {
    return std::llround(ReadLeadingNumber(TxtStartNo->text()));
}

// Both ends count, hence the + 1: with 10 records and start 3 it shows 8. A start of 12 shows -1.
void TableImportDialog::ShowRemaining() {
    remainingLabel_->setCaption(QStringLiteral("还剩") + LabelNumber(RecordCount - StartNumber() + 1) +
                                QStringLiteral("条可供导入。"));
}

void TableImportDialog::SetHeightTwips(int twips) {
    resize(width(), twipsToPx(twips));
}

int TableImportDialog::GridRowTwips() const {
    return pxToTwips(DataGrid1->verticalHeader()->defaultSectionSize());
}

// With a range of 1 to 50, typing 80 sets the spinner to 50 while the box keeps 80. The inner max
// keeps the upper bound from falling below the lower one, which std::clamp does not allow.
void TableImportDialog::TxtStartNo_Change() {
    // The spinner follows the number in the box.
    UpDown1->setValue(
        int(std::clamp<qint64>(StartNumber(), UpDown1->min(), std::max(UpDown1->min(), UpDown1->max()))));
    if (ShowsRemaining()) ShowRemaining();
}

// Cancel is written only on refusal, so the caller must pass it in as false. The limit is the
// spinner's maximum, not RecordCount: with a maximum of 50, 50 passes and 51 is refused.
void TableImportDialog::TxtStartNo_Validate(bool& Cancel) {
    const qint64 start = StartNumber();
    if (TxtStartNo->text().isEmpty() || start == 0) {
        Cancel = true;
        services_.msgBox(QStringLiteral("导入源数据中的起始记录号不能为空或0，请重新检查指定。"),
                         vb::OKOnly | vb::Exclamation, QStringLiteral("警告"));
        TxtStartNo->setText(QStringLiteral("1"));
        TxtStartNo->setFocus();
    } else if (start > UpDown1->max()) {
        Cancel = true;
        services_.msgBox(QStringLiteral("导入源数据中的起始记录号超过数据源中的记录数，请重新检查指定。"),
                         vb::OKOnly | vb::Exclamation, QStringLiteral("警告"));
        TxtStartNo->setText(QStringLiteral("1"));
        TxtStartNo->selectAll();
        TxtStartNo->setFocus();
    }
}

bool TableImportDialog::StartBoxAccepted() {
    if (QApplication::focusWidget() != TxtStartNo) return true;
    bool cancel = false;
    TxtStartNo_Validate(cancel);
    return !cancel;
}

void TableImportDialog::UpDown1_Click(bool up) {
    if (UpDown1->value() == (up ? UpDown1->max() : UpDown1->min())) services_.beep();
    TxtStartNo->setText(QString::number(UpDown1->value()));
}

// Qt moves the focus before it delivers the press, so a start box that still has it did not let
// go. Returning true keeps the press from the button.
bool TableImportDialog::eventFilter(QObject* watched, QEvent* event) {
    // A press of the import button whose focus move the start box refused does not click it.
    if (watched == CmdPut && event->type() == QEvent::MouseButtonPress &&
        QApplication::focusWidget() == TxtStartNo)
        return true;
    return QDialog::eventFilter(watched, event);
}

int TableImportDialog::RunImport(ValueTrim trim, bool alwaysDone, const QString& doneText,
                                 const QString& doneTitle) {
    services_.msgBox(QStringLiteral("如果每一文件名由同一行多列或同一列多行的源内容组合而成，\r\n"
                                    "则需要分多次导入和更名(同时勾选附加)才能完成。"),
                     vb::OKOnly | vb::Information, QStringLiteral("消息"));
    hide();
    // Read once before the walk, so all rows are placed alike; the placement must be taken before
    // done() clears the flags.
    const ScriptMapping mapping = ScriptMappingOfBox(ChFtoJ2->isChecked(), ChFtoJ2->text());
    const AttachPlacement placement = AttachPlacementOf(flags_);
    FileListModel& list = grid_.list();
    const int last = std::min(fileCount_, list.rows() - 1);
    int row = 0;
    bool stopped = false;
    stopReason_.clear();
    // The start number counts from 1, the record index from 0. With start 3, 10 records and last
    // at 20, records 2 to 9 fill rows 1 to 8. The start must be at least 1, or a negative record
    // would be asked for.
    for (qint64 record = StartNumber() - 1; row < last && record < RecordCount; ++record) {
        const std::optional<QString> value = ImportValue(record);
        // Only nullopt ends the walk; an empty string still takes a row. row is raised after this
        // test, so it equals the number of rows written.
        if (!value) {
            stopped = true;
            break;
        }
        ++row;
        QString& name = list.entry(row)[ColCurName];
        name = PlaceImportedName(name, *value, mapping, placement, trim);
    }
    if (row > 0) list.rowsChanged(1, row);
    grid_.setRow(1);
    grid_.setColSel(grid_.cols() - 1);
    if (row > 0 || alwaysDone) flags_.ImportDone = true;
    // A walk that stopped is not complete: it says only why it stopped and what it wrote.
    if (stopped)
        services_.msgBox(stopReason_ + QStringLiteral("\r\n已导入%1条记录。").arg(row),
                         vb::OKOnly | vb::Exclamation, QStringLiteral("提醒"));
    else
        services_.msgBox(doneText, vb::OKOnly | vb::Information, doneTitle);
    done(Accepted);
    return row;
}

// Lets an ImportValue override store the reason and stop in one return statement. RunImport clears
// the reason before each walk.
std::nullopt_t TableImportDialog::StopWalk(const QString& reason) {
    stopReason_ = reason;
    return std::nullopt;
}

// Qt's accept() and reject() both end here. ImportDone is left alone for the code that opened the
// dialog.
void TableImportDialog::done(int result) {
    flags_.AttachBefore = flags_.AttachAfter = false;
    QDialog::done(result);
}

/*
 * Imports new names from a range of cells in an open workbook into the file list. The user picks a
 * sheet, a start cell, a direction and a number of columns or rows, while a read-only table
 * previews the sheet. CmdDone_Click turns these inputs into a SheetRange, has ReadSheetNames
 * collect the names, and merges each one into the current name of its row. The attach flags are
 * shared with the caller through ImportFlags and are cleared when the dialog opens and again when
 * it closes.
 */
#include "sources/finputxls.h"

#include "filelist/fileentry.h"
#include "filelist/filegrid.h"
#include "platform/kit.h"
#include "platform/services.h"
#include "sources/importboxes.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

// The chosen sheet as a table: cells are read from the workbook only when the view paints them.
class SheetPreviewModel final : public QAbstractTableModel {
public:
    // Keeps a reference only, so the workbook must outlive the model. The model is empty until
    // setSheet is called.
    explicit SheetPreviewModel(const Workbook& book, QObject* parent)
        : QAbstractTableModel(parent), m_book(book) {}

    // The sheet name and both sizes change together inside the reset, so the view never combines
    // the size of one sheet with the cells of another. The sizes are taken once per sheet.
    void setSheet(const QString& sheet) {
        beginResetModel();
        m_sheet = sheet;
        m_rows = m_book.lastRow(sheet);
        m_columns = m_book.lastColumn(sheet);
        endResetModel();
    }
    // A flat table: a cell has no children, so a valid parent gives 0.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        // The model counts from 0 and the workbook from 1: index (1, 0) reads row 2, column 1,
        // which is the default start cell.
        return m_book.cellText(m_sheet, index.row() + 1, index.column() + 1);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        // Row headers show workbook numbers, the same ones the user types as the start row;
        // columns appear as letters although their start box takes a number.
        return orientation == Qt::Horizontal ? QVariant(SheetColumnLetters(section + 1))
                                             : QVariant(section + 1);
    }
    // Without ItemIsEditable no editor opens, even for triggers that SheetTableView passes on to
    // its base class.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    const Workbook& m_book;
    QString m_sheet;
    int m_rows = 0;
    int m_columns = 0;
};

namespace {

// The preview is read-only: an attempt to edit a cell beeps.
class SheetTableView final : public QTableView {
public:
    SheetTableView(std::function<void()> beeper, QWidget* parent)
        : QTableView(parent), m_beeper(std::move(beeper)) {
        // The triggers stay enabled although nothing can be edited, because edit() needs them to
        // recognise an attempt and beep.
        setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    }

protected:
    // Beeps for a double click, the edit key or a printable character. Ctrl+C also arrives as a
    // key press, but its text is a control character, so it passes without a beep.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        const auto* key =
            event && event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        const bool typed =
            trigger != AnyKeyPressed || (key && !key->text().isEmpty() && key->text()[0].isPrint());
        if (index.isValid() && typed && (trigger & (DoubleClicked | EditKeyPressed | AnyKeyPressed))) {
            m_beeper();
            return false;
        }
        return QTableView::edit(index, trigger, event);
    }

private:
    std::function<void()> m_beeper;
};

CaptionLabel* label(const QString& name, const QString& caption, QWidget* parent) {
    auto* l = new CaptionLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

// Workbook, grid, flags and services are held by reference and must outlive the dialog.
FInputXls::FInputXls(ImportFlags& flags, const Workbook& book, FileGrid& grid, int fileCount,
                     Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_flags(flags), m_book(book), m_grid(grid),
      m_fileCount(fileCount), m_services(services) {
    setObjectName(QStringLiteral("FInputXls"));
    setWindowTitle(QStringLiteral("导入匹配源—电子表格"));

    Label3 = label(QStringLiteral("Label3"), QStringLiteral("源数据所在表："), this);
    ComboSheets = new QComboBox(this);
    ComboSheets->setObjectName(QStringLiteral("ComboSheets"));
    CmdDone = new QPushButton(QStringLiteral("导入数据并返回"), this);
    CmdDone->setObjectName(QStringLiteral("CmdDone"));
    // Stays disabled until the user clicks Label5, the red note that asks for the instructions to
    // be read first.
    CmdDone->setEnabled(false);
    ChFtoJ2 = new QCheckBox(QStringLiteral("繁→简"), this);
    ChFtoJ2->setObjectName(QStringLiteral("ChFtoJ2"));
    ChBegin = new QCheckBox(QStringLiteral("附加在原文件名前"), this);
    ChBegin->setObjectName(QStringLiteral("ChBegin"));
    ChEnd = new QCheckBox(QStringLiteral("附加在原文件名尾"), this);
    ChEnd->setObjectName(QStringLiteral("ChEnd"));
    OptColumn = new QRadioButton(QStringLiteral("目标数据源按列排"), this);
    OptColumn->setObjectName(QStringLiteral("OptColumn"));
    // Checked before the toggled handlers are connected, so OptColumn_Click does not run here; the
    // boxes below are created with the same defaults it would set.
    OptColumn->setChecked(true);
    OptRow = new QRadioButton(QStringLiteral("目标数据源按行排"), this);
    OptRow->setObjectName(QStringLiteral("OptRow"));
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("起始行："), this);
    TSRow = new TextBox(QStringLiteral("002"), this);
    TSRow->setObjectName(QStringLiteral("TSRow"));
    UpDown1 = new UpDown(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("起始列："), this);
    TSColumn = new TextBox(QStringLiteral("001"), this);
    TSColumn->setObjectName(QStringLiteral("TSColumn"));
    UpDown2 = new UpDown(this);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    Label4 = label(QStringLiteral("Label4"), QStringLiteral("共导入连续"), this);
    TTotalRC = new TextBox(QStringLiteral("1"), this);
    TTotalRC->setObjectName(QStringLiteral("TTotalRC"));
    UpDown3 = new UpDown(this);
    UpDown3->setObjectName(QStringLiteral("UpDown3"));
    LRC = label(QStringLiteral("LRC"), QStringLiteral("列。"), this);
    Label6 =
        label(QStringLiteral("Label6"),
              QStringLiteral(
                  "警告：务必根据打开的数据源电子表格中存在的目标数据的情况正确指定目标源数据所在的表以及起"
                  "始单元格所在的起始行/列,以及行列数，错误或随意指定的，将会出错或忽略。"),
              this);
    Label10 =
        label(QStringLiteral("Label10"),
              QStringLiteral(
                  "注意有效数据区域单元格数和行/列顺序最好要与列表中的文件数及前后顺序一一对应方能准确匹"
                  "配更名，否则出错；如未匹配对应，此时请先按一一对应的顺序编辑好源文件后再行指定导入。 注"
                  "意：在程序执行中，切记不要关闭打开的电子表格，程序执行完毕后会自动关闭它。"),
              this);
    Label5 =
        label(QStringLiteral("Label5"),
              QStringLiteral(
                  "如需将源内容附加在文件名首/尾，请勾选相应项；阅读完毕用法及注意事项后请单击此处以启用["
                  "导入数据并返回]按钮。"),
              this);
    QPalette red = Label5->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label5->setPalette(red);
    for (CaptionLabel* l : {Label6, Label10, Label5})
        l->setWordWrap(true);

    m_preview = new SheetPreviewModel(book, this);
    SheetView = new SheetTableView([this] { m_services.beep(); }, this);
    SheetView->setObjectName(QStringLiteral("SheetView"));
    SheetView->setModel(m_preview);
    SheetView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SheetView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    auto* top = new QGridLayout;
    top->addWidget(Label3, 0, 0);
    top->addWidget(ComboSheets, 0, 1);
    top->addWidget(OptColumn, 0, 2);
    top->addWidget(OptRow, 0, 3);
    top->addWidget(CmdDone, 0, 4);
    auto* numbers = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, TSRow, UpDown1, Label2, TSColumn, UpDown2,
                                                      Label4, TTotalRC, UpDown3, LRC})
        numbers->addWidget(w);
    numbers->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{ChFtoJ2, ChBegin, ChEnd})
        numbers->addWidget(w);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(numbers);
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, Label10, Label5})
        v->addWidget(w);
    v->addWidget(SheetView, 1);
    resize(900, 600);

    wireNumberBox(TSRow, UpDown1, QStringLiteral("起始单元格所在的行数不能为空或0，请重新检查指定。"));
    wireNumberBox(TSColumn, UpDown2, QStringLiteral("起始单元格所在的列数不能为空或0，请重新检查指定。"));
    wireNumberBox(TTotalRC, UpDown3, QStringLiteral("有效数据源区域的行/列数不能为空或0，请重新检查指定。"));
    // Must follow wireNumberBox, which gives each spin button a maximum of 20.
    UpDown3->setMax(100);
    ImportBoxes::wireDirectionBox(ChFtoJ2);
    ImportBoxes::wireAttachBoxes(ChBegin, ChEnd, m_flags);
    // Switching the direction toggles both radio buttons; the test lets only the newly checked one
    // reset the boxes.
    connect(OptColumn, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptColumn_Click();
    });
    connect(OptRow, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptRow_Click();
    });
    connect(Label5, &CaptionLabel::clicked, this, [this] { CmdDone->setEnabled(true); });
    connect(CmdDone, &QPushButton::clicked, this, [this] { CmdDone_Click(); });
    // Connected before the sheet names are added, so the first sheet reaches the preview as soon
    // as it becomes the current entry.
    connect(ComboSheets, &QComboBox::currentTextChanged, this,
            [this](const QString& sheet) { m_preview->setSheet(sheet); });

    // The attach flags start false; the sheet list starts at the first sheet.
    m_flags.AttachBefore = m_flags.AttachAfter = false;
    ComboSheets->addItems(book.sheetNames());
    ComboSheets->setCurrentIndex(0);
}

FInputXls::~FInputXls() = default;

// Ties a box of up to three digits to its spin button in both directions. The range of 1 to 20
// limits the spin button only: a typed 150 stays in the box, and the box is what chosenRange
// reads.
void FInputXls::wireNumberBox(TextBox* box, UpDown* spin, const QString& refusal) {
    box->setMaxChars(3);
    box->setKeyFilter(TextBox::Digits);
    box->setBeeper([this] { m_services.beep(); });
    spin->setMin(1);
    spin->setMax(20);
    spin->setValue(1);
    spin->setIncrement(1);
    // The refusal text is captured by value because the handler runs long after this call has
    // returned.
    connect(box, &TextBox::validate, this, [this, box, refusal](bool* cancel) {
        // toInt() gives 0 for an empty box as well as for "0" or "000", so one test covers all of
        // them; "002" passes as 2.
        if (box->text().toInt() != 0) return;
        *cancel = true;
        m_services.msgBox(refusal, vb::OKOnly | vb::Critical, QStringLiteral("警告"));
        box->setText(QStringLiteral("1"));
        box->setFocus();
    });
    // The spin button follows a number typed into its box when the number lies within its range.
    connect(box, &QLineEdit::textChanged, spin, [spin](const QString& text) {
        const int n = text.toInt();
        if (n >= spin->min() && n <= spin->max()) spin->setValue(n);
    });
    connect(spin, &UpDown::upClick, this, [this, box, spin] {
        // Setting the text also fires textChanged, which hands the spin button the value it
        // already has. The beep below tells the user that the limit is reached.
        box->setText(QString::number(spin->value()));
        if (spin->value() == spin->max()) m_services.beep();
    });
    connect(spin, &UpDown::downClick, this, [this, box, spin] {
        box->setText(QString::number(spin->value()));
        if (spin->value() == spin->min()) m_services.beep();
    });
}

// By column the default start is row 2, column 1, with one column to read. The spin buttons follow
// through textChanged.
void FInputXls::OptColumn_Click() {
    TSRow->setText(QStringLiteral("002"));
    TSColumn->setText(QStringLiteral("001"));
    TTotalRC->setText(QStringLiteral("1"));
    LRC->setCaption(QStringLiteral("列。"));
}

// The mirror image for data laid out in rows: start at row 1, column 2, with one row to read.
void FInputXls::OptRow_Click() {
    TSRow->setText(QStringLiteral("001"));
    TSColumn->setText(QStringLiteral("002"));
    TTotalRC->setText(QStringLiteral("1"));
    LRC->setCaption(QStringLiteral("行。"));
}

SheetRange FInputXls::chosenRange() const {
    // Leading zeros do not matter: "002" becomes 2. The last number counts columns or rows,
    // depending on the layout.
    return {ComboSheets->currentText(), TSRow->text().toInt(), TSColumn->text().toInt(),
            OptColumn->isChecked() ? SheetLayout::ByColumn : SheetLayout::ByRow, TTotalRC->text().toInt()};
}

void FInputXls::CmdDone_Click() {
    m_services.msgBox(
        QStringLiteral("如果每一文件名由同一行不连续多列或同一列不连续多行的源内容组合而成，\r\n"
                       "则需要分多次导入和更名(同时勾选附加)才能完成。"),
        vb::OKOnly | vb::Information, QStringLiteral("消息"));
    // The walk runs without returning to the event loop, so the dialog stays up meanwhile.
    const SheetRange range = chosenRange();
    FileListModel& list = m_grid.list();
    // Row 0 of the list is not a file, hence the minus one: with 10 files expected and 8 list
    // rows, at most 7 names are written.
    const int last = std::min(m_fileCount, list.rows() - 1);
    const std::optional<QStringList> names = ReadSheetNames(m_book, range, last);
    // No result is treated as an empty start cell. The list and ImportDone stay untouched on this
    // path.
    if (!names) {
        const QString empty = QStringLiteral("起始单元格为空，请检查后重新指定，再执行导入操作。");
        // By column the user may give up; by row the dialog simply stays for another try.
        if (range.layout == SheetLayout::ByRow) {
            m_services.msgBox(empty, vb::OKOnly | vb::Exclamation, QStringLiteral("警告"));
        } else if (m_services.msgBox(empty, vb::RetryCancel | vb::Exclamation, QStringLiteral("警告")) ==
                   vb::Cancel) {
            closeAfterImport(QDialog::Rejected);
        }
        return;
    }

    const ScriptMapping mapping = ScriptMappingOfBox(ChFtoJ2->isChecked(), ChFtoJ2->text());
    // Has to be read before the dialog closes, because done() clears the attach flags.
    const AttachPlacement placement = AttachPlacementOf(m_flags);
    // With 5 names for 7 files, rows 1 to 5 are written and the other two keep their names.
    const int written = std::min(int(names->size()), last);
    for (int row = 1; row <= written; ++row) {
        QString& name = list.entry(row)[ColCurName];
        // Built from the name already in the row, so repeated imports with an attach box ticked
        // add to the earlier result.
        name = PlaceImportedName(name, names->at(row - 1), mapping, placement, ValueTrim::BeforeRemoval);
    }
    // With nothing written the range would run from 1 to 0, so no change is announced.
    if (written > 0) list.rowsChanged(1, written);
    m_flags.ImportDone = true;

    QString done = QStringLiteral("数据源导入完毕。如果发现导入的数据源某记录跟列表原文件错位，\r\n"
                                  "请先按原文件列表的顺序来对应编辑调整好源数据顺序后再导入，\r\n");
    done += range.layout == SheetLayout::ByColumn
                ? QStringLiteral("或者用“上/下移动”按钮调整好原文件列表的顺序后再重新导入，\r\n"
                                 "或者用“上/下移动”按钮再配合勾选“只调整新文件名列”来调整顺序。")
                : QStringLiteral("或者用“上/下移”动按钮调整好原文件列表的顺序后再重新导入。");
    m_services.msgBox(done, vb::OKOnly | vb::Information, QStringLiteral("消息——xls数据源导入完毕"));
    closeAfterImport(QDialog::Accepted);
}

// Shared by the finished import and the cancelled one: both reset the grid's row and column
// selection before the dialog closes.
void FInputXls::closeAfterImport(int result) {
    m_grid.setRow(1);
    m_grid.setColSel(4);
    done(result);
}

// Cleared before the base class closes the dialog, so code that continues after it no longer sees
// a placement chosen here. CmdDone_Click has applied the flags by then.
void FInputXls::done(int result) {
    // Every close clears the attach flags.
    m_flags.AttachBefore = m_flags.AttachAfter = false;
    QDialog::done(result);
}

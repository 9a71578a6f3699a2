/*
 * Runs the import dialog for an Access file, with every read going through one AccessReader. The
 * connect button opens the file and lists its tables; loading a table then fills the field list,
 * the record count and the preview; the import itself takes its values from ImportValue. Preview
 * and import each keep their own blocks of values, which are dropped when the table changes.
 * readerBusy_ is held during requests so that a preview timer cannot start a second one inside the
 * first. A failure while connecting or loading a table goes through ConnectFailed, which puts the
 * dialog back to its unconnected state.
 */
#include "sources/finputmdb.h"

#include "platform/kit.h"
#include "platform/services.h"
#include "sources/accessheader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int CompactTwips = 2020;
constexpr int TallTwips = 4650;
// Longer field lists are cut to this many entries before they reach the combo box and the preview.
constexpr int MostFields = 101;
// Records asked of the reader at a time: by the preview, and by the import walk.
constexpr qint64 PreviewBlock = 256;
// Larger than a preview block because the walk goes through records in sequence: with full
// answers, 20000 records take three requests.
constexpr qint64 WalkBlock = 8192;
// A preview block asked for while another request waits for its answer is asked again this much later.
constexpr int PreviewRetryMs = 50;

// A key typed into a locked box beeps.
void beepWhenLocked(TextBox* box, Services& services) {
    box->keyPressHook = [box, &services](QKeyEvent* event) {
        // Keys that carry no text, such as the arrows, stay silent.
        if (box->locked() && !event->text().isEmpty()) services.beep();
        return false;
    };
}
} // namespace

// Only builds and wires the controls; the file is not opened before CmdCon is pressed. Controls
// placed below but not created here, such as CmdPut, TxtStartNo and DataGrid1, come from the base
// class.
FInputMdb::FInputMdb(Services& services, ImportFlags& flags, FileGrid& grid, int fileCount,
                     const QString& path, std::unique_ptr<AccessReader> reader, QWidget* parent)
    : TableImportDialog(services, flags, grid, fileCount, QStringLiteral("Label6"), QStringLiteral("Label7"),
                        parent),
      reader_(std::move(reader)) {
    setObjectName(QStringLiteral("FInputMdb"));
    setWindowTitle(QStringLiteral("匹配源导入——mdb数据库"));
    auto label = [this](const char* name, const QString& caption) {
        auto* l = new CaptionLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // The table and field lists are as wide as their longest name (widenToItems).
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        widenToItems(c);
        return c;
    };
    auto textBox = [this](const char* name, const QString& text, int maxChars) {
        auto* t = new TextBox(text, this);
        t->setObjectName(QString::fromLatin1(name));
        t->setMaxChars(maxChars);
        t->setLocked(true);
        beepWhenLocked(t, services_);
        return t;
    };
    Label1 = label("Label1", QStringLiteral("数据表来源："));
    LMdbSource = label("LMdbSource", QString());
    LMdbSource->setWordWrap(true);
    CmdCon = new QPushButton(QStringLiteral("连接数据库(&C)"), this);
    CmdCon->setObjectName(QStringLiteral("CmdCon"));
    Label8 = label("Label8", QStringLiteral("访问数据库用户名："));
    TUserID = textBox("TUserID", QStringLiteral("默认"), 30);
    Label9 = label("Label9", QStringLiteral("访问数据库密码："));
    TLoginPWD = textBox("TLoginPWD", QString(), 20);
    TLoginPWD->setEchoMode(QLineEdit::Password);
    Label2 = label("Label2", QStringLiteral("导入何表："));
    Combo1 = combo("Combo1");
    Label3 = label("Label3", QStringLiteral("导入何字段："));
    Combo2 = combo("Combo2");
    Label4 = label("Label4", QStringLiteral("导入起始号："));
    Label5 = label("Label5", QStringLiteral("源中总记录数："));

    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0);
    g->addWidget(LMdbSource, 0, 1, 1, 6);
    g->addWidget(CmdCon, 0, 7);
    g->addWidget(Label8, 1, 0);
    g->addWidget(TUserID, 1, 1, 1, 2);
    g->addWidget(Label9, 1, 3);
    g->addWidget(TLoginPWD, 1, 4, 1, 2);
    g->addWidget(ChBegin, 1, 6);
    g->addWidget(ChEnd, 1, 7);
    g->addWidget(Label2, 2, 0);
    g->addWidget(Combo1, 2, 1, 1, 2);
    g->addWidget(Label3, 2, 3);
    g->addWidget(Combo2, 2, 4, 1, 2);
    g->addWidget(CmdPut, 2, 7);
    g->addWidget(Label4, 3, 0);
    g->addWidget(TxtStartNo, 3, 1);
    g->addWidget(UpDown1, 3, 2);
    g->addWidget(Label5, 3, 3);
    g->addWidget(LRecMaxCounts, 3, 4);
    g->addWidget(ChFtoJ2, 3, 7);
    g->addWidget(filesLabel_, 4, 0, 1, 4, Qt::AlignRight);
    g->addWidget(remainingLabel_, 4, 4, 1, 4);
    g->addWidget(DataGrid1, 5, 0, 1, 8);
    g->setRowStretch(5, 1);
    resize(twipsToPx(9150), twipsToPx(1560));

    // The dialog opens on the chosen file, with the connect button ready.
    LMdbSource->setCaption(path);
    connect(CmdCon, &QPushButton::clicked, this, [this] { CmdCon_Click(); });
    connect(CmdPut, &QPushButton::clicked, this, [this] { CmdPut_Click(); });
    // activated fires for a choice by the user, not for setCurrentIndex, so filling the list in
    // CmdCon_Click does not load a table by itself. A table that fails to load here ends the whole
    // connection, as it does while connecting.
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (!Combo1_Click()) ConnectFailed(Failure::Unreadable);
    });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    CmdCon->setFocus();
}

FInputMdb::~FInputMdb() = default;

// Connected is set only after the first table has loaded completely, so a failure on the way
// leaves the button usable for another attempt.
void FInputMdb::CmdCon_Click() {
    if (Connected) return;
    // Combo1_Click sets the same flag again below; its rollback restores true, so the flag stays
    // set until this method returns.
    const QScopedValueRollback busy(readerBusy_, true);
    // A failed open and a failed table listing both end as nullopt, reported as Unreadable; an
    // empty list means the file was read but offers no tables.
    const std::optional<QStringList> tables =
        reader_->open(LMdbSource->caption()) ? reader_->tableNames() : std::nullopt;
    if (!tables || tables->isEmpty()) {
        ConnectFailed(tables ? Failure::NoTables : Failure::Unreadable);
        return;
    }
    TLoginPWD->setLocked(true);
    Combo1->clear();
    Combo1->addItems(*tables);
    Combo1->setCurrentIndex(0);
    // Called directly because setting the index in code does not emit activated.
    if (!Combo1_Click()) {
        ConnectFailed(Failure::Unreadable);
        return;
    }
    if (RecordCount > 0) Combo1->setFocus();
    Connected = true;
    CmdCon->setEnabled(false);
}

// Clears everything taken from the reader before any message box appears, since a message box runs
// its own event loop. The causes are then tested in order: a reader that cannot start, no tables,
// a header without a password, and last the password request.
void FInputMdb::ConnectFailed(Failure failure) {
    reader_->close();
    Connected = false;
    CmdCon->setEnabled(true);
    Combo1->clear();
    Combo2->clear();
    // With no current table and no cached blocks, preview requests still waiting on a timer find
    // no match in FetchPreviewBlock and drop out.
    table_ = -1;
    RecordCount = 0;
    previewBlocks_.clear();
    preview_->reset();
    LRecMaxCounts->setCaption(QString());
    remainingLabel_->setCaption(QString());
    CmdPut->setEnabled(false);
    TxtStartNo->setLocked(true);
    UpDown1->setEnabled(false);
    // A reader that cannot run fails every file: asking for a password would send the user astray.
    const QString unstartable = reader_->unstartableReader();
    if (!unstartable.isEmpty()) {
        services_.msgBox(QStringLiteral("无法启动Access数据库读取程序：\r\n") + unstartable +
                             QStringLiteral("\r\n该程序文件缺失或无法运行，请重新安装本程序后再试。"),
                         vb::OKOnly | vb::Critical, QStringLiteral("错误"));
        return;
    }
    if (failure == Failure::NoTables) {
        services_.msgBox(QStringLiteral("数据库中没有可供导入的数据表。"), vb::OKOnly | vb::Information,
                         QStringLiteral("提醒"));
        return;
    }
    // The password is asked for only when the file's header says the database has one: a damaged
    // file, or one that is no Access database, is told as such.
    if (!AccessHeader::fileHasPassword(LMdbSource->caption())) {
        services_.msgBox(QStringLiteral("数据库连接未成功！该文件已损坏，或者不是Access数据库。\r\n"
                                        "请重新检查指定的数据源文件。"),
                         vb::OKOnly | vb::Information, QStringLiteral("提醒"));
        return;
    }
    services_.msgBox(QStringLiteral("数据库连接未成功！请检查是否需要密码访问或输入了正确的访问密码。\r\n"
                                    "如果不知或忘记了密码，可以下载“Pellowick”获知密码后重试。"),
                     vb::OKOnly | vb::Information, QStringLiteral("提醒"));
    PasswordMode = true;
    TLoginPWD->setLocked(false);
    TLoginPWD->clear();
    TLoginPWD->setFocus();
}

// Loads the table selected in Combo1. On false the state is only partly replaced, for example
// table_ already names the new table, so the caller must follow with ConnectFailed.
bool FInputMdb::Combo1_Click() {
    const QScopedValueRollback busy(readerBusy_, true);
    SetHeightTwips(CompactTwips);
    TxtStartNo->setText(QStringLiteral("1"));
    // The combo box was filled in the order of tableNames(), so its index is also the reader's
    // table index.
    table_ = Combo1->currentIndex();
    // Both caches hold values of the previous table and would otherwise be shown or imported as
    // values of this one.
    previewBlocks_.clear();
    walkBlockStart_ = -1;
    std::optional<QStringList> fields = reader_->fieldNames(table_);
    if (!fields || fields->isEmpty()) return false;
    if (fields->size() > MostFields) fields->resize(MostFields);
    // Asks for zero rows from record 1: only the record count of the answer is used.
    const ReadResult<AccessReader::Rows> counted = reader_->rows(table_, 0, 1, 0);
    if (!counted) return false;
    RecordCount = counted->count;
    Combo2->clear();
    Combo2->addItems(*fields);
    preview_->reset(*fields, RecordCount,
                    [this](qint64 record, int field) { return PreviewValue(record, field); });
    Combo2->setCurrentIndex(0);
    Combo2_Click();
    LRecMaxCounts->setCaption(QString::number(RecordCount) + QStringLiteral("条，"));
    const bool any = RecordCount >= 1;
    CmdPut->setEnabled(any);
    TxtStartNo->setLocked(!any);
    UpDown1->setEnabled(any);
    if (any) {
        CmdPut->setFocus();
        ShowRemaining();
    }
    // The upper limit is one past the last record: 40 records give 41, which CmdPut_Click then
    // refuses. The count is 64-bit, so it is capped before the conversion to int.
    UpDown1->setMax(any ? int(std::min<qint64>(RecordCount + 1, INT_MAX)) : 1);
    // Up to ten records the height follows the content: 3 records give 2020 + 50 twips plus four
    // grid rows. From 11 records on it is fixed.
    SetHeightTwips(RecordCount > 10 ? TallTwips : CompactTwips + 50 + GridRowTwips() * int(RecordCount + 1));
    Combo2->setFocus();
    return true;
}

// The walk block holds values of one field only, so a new field invalidates it. Preview blocks can
// stay, because their key includes the field.
void FInputMdb::Combo2_Click() {
    TxtStartNo->setFocus();
    if (CmdPut->isEnabled()) CmdPut->setFocus();
    walkBlockStart_ = -1;
}

void FInputMdb::CmdPut_Click() {
    if (!StartBoxAccepted()) return;
    // StartNumber() counts from 1, so a start equal to RecordCount still imports the last record.
    if (StartNumber() > RecordCount) {
        services_.msgBox(QStringLiteral("没有可导入的源数据，请重新检查导入起始号。"),
                         vb::OKOnly | vb::Exclamation, QStringLiteral("提醒"));
        TxtStartNo->setText(QStringLiteral("1"));
        return;
    }
    RunImport(ValueTrim::None, false,
              QStringLiteral("数据源导入完毕。如果发现导入的数据源某记录跟列表原文件错位，\r\n"
                             "请先按原文件列表的顺序来对应编辑调整好源数据顺序后再导入，\r\n"
                             "或者用“上/下移动”按钮调整好原文件列表的顺序后再重新导入（\r\n"
                             "如果本机未安装MS Access应用程序，需运行Office安装程序重新\r\n"
                             "添加它，否则只能调整文件列表中的顺序来匹配源中的顺序）\r\n"
                             "或者用“上/下移动”按钮再配合勾选“只调整新文件名列”来调整顺序。"),
              QStringLiteral("消息"));
}

// The table list is empty before a connection and after ConnectFailed, so there is nothing to
// count then.
bool FInputMdb::ShowsRemaining() const {
    return !Combo1->currentText().isEmpty();
}

// Returns the value of a record counted from 0, reading a new block when the current one does not
// cover it. A block starts at the record asked for, not at a multiple of its size: a walk starting
// at record 99 gets records 99 to 8290 if the answer is full. A shorter answer just leads to an
// earlier next request.
std::optional<QString> FInputMdb::ImportValue(qint64 record) {
    if (walkBlockStart_ < 0 || record < walkBlockStart_ ||
        record >= walkBlockStart_ + walkBlock_.values.size()) {
        const QScopedValueRollback busy(readerBusy_, true);
        const ReadResult<AccessReader::Rows> rows =
            reader_->rows(table_, Combo2->currentIndex(), record + 1, WalkBlock);
        // Marks the block as invalid before the checks, so that a failed request cannot leave an
        // old block in use.
        walkBlockStart_ = -1;
        if (!rows) return WalkStops(record, rows.failure());
        // The request succeeded but returned nothing at this position, so the record counted
        // earlier is no longer there.
        if (rows->values.isEmpty()) return WalkStops(record, WalkStop::RecordGone);
        walkBlock_ = *rows;
        walkBlockStart_ = record;
    }
    const qsizetype at = record - walkBlockStart_;
    // unreadable must be sorted ascending and holds positions within the block, not record
    // numbers: in a block starting at 8192, record 9000 is looked up as 808.
    if (std::binary_search(walkBlock_.unreadable.cbegin(), walkBlock_.unreadable.cend(), at))
        return WalkStops(record, WalkStop::ValueUnreadable);
    return walkBlock_.values[at];
}

// A value that cannot be read never becomes a name: the walk stops before its record, and says why.
std::optional<QString> FInputMdb::WalkStops(qint64 record, std::variant<WalkStop, ReadFailure> reason) {
    QString text;
    if (const ReadFailure* failure = std::get_if<ReadFailure>(&reason)) {
        // There is no default branch: a new ReadFailure value needs its own case, or the notice
        // stays empty.
        switch (*failure) {
        case ReadFailure::Refused:
            text = QStringLiteral("源中第%1条记录所在的数据表无法读取（数据库可能已损坏），导入在此停止。");
            break;
        case ReadFailure::Ended:
            text = QStringLiteral("读取源中第%1条记录时，Access数据库读取程序意外退出（数据库可能已损坏），"
                                  "导入在此停止。");
            break;
        case ReadFailure::OverLimit:
            text = QStringLiteral("读取源中第%1条记录时，Access数据库读取程序超出了内存或处理器时间的上限"
                                  "而被终止（数据库可能已损坏），导入在此停止。");
            break;
        case ReadFailure::TimedOut:
            text = QStringLiteral("读取源中第%1条记录时，Access数据库读取程序长时间没有应答而被终止，"
                                  "导入在此停止。");
            break;
        case ReadFailure::Garbled:
            text = QStringLiteral("读取源中第%1条记录时，Access数据库读取程序的应答无法识别而被终止，"
                                  "导入在此停止。");
            break;
        case ReadFailure::NotOpen:
            text = QStringLiteral("读取源中第%1条记录时，Access数据库读取程序已不在运行，导入在此停止。");
            break;
        }
    } else if (std::get<WalkStop>(reason) == WalkStop::RecordGone) {
        text = QStringLiteral("源中第%1条记录已不存在（数据库可能在导入期间被改动），导入在此停止。");
    } else {
        text = QStringLiteral("源中第%1条记录的该字段值无法读取（数据库可能已损坏），导入在此停止。");
    }
    // Records count from 0 in the code and from 1 in the notice, so record 0 is reported as 1.
    return StopWalk(text.arg(record + 1));
}

// Answers from the cache at once, without waiting for the reader. Record 600 lies in block 2 (600
// / 256) at position 88 (600 % 256).
QString FInputMdb::PreviewValue(qint64 record, int field) {
    // A block not read yet is asked for once control is back in the event loop, never while the
    // grid paints (the reader lets paint events through while it works); the grid then shows it.
    const QPair<int, qint64> key{field, record / PreviewBlock};
    const auto block = previewBlocks_.constFind(key);
    if (block == previewBlocks_.constEnd()) {
        // The empty list marks the block as requested, so repeated paints do not queue it again,
        // and its cells read as blank meanwhile. If the request fails the entry stays, and the
        // block remains blank until the cache is cleared.
        previewBlocks_.insert(key, QStringList());
        // The table is captured by value so that the timer can tell whether another table has been
        // chosen since.
        QTimer::singleShot(0, this, [this, key, table = table_] { FetchPreviewBlock(key, table); });
        return QString();
    }
    const qint64 at = record % PreviewBlock;
    return at < block->size() ? block->at(at) : QString();
}

// The reader lets timers run while it waits for an answer, so a block may come due in the middle of
// another request: it is then asked for once that request is answered.
void FInputMdb::FetchPreviewBlock(QPair<int, qint64> key, int table) {
    // Drops a request whose table is no longer current or whose cache entry has been cleared.
    if (table != table_ || !previewBlocks_.contains(key)) return;
    if (readerBusy_) {
        QTimer::singleShot(PreviewRetryMs, this, [this, key, table] { FetchPreviewBlock(key, table); });
        return;
    }
    const QScopedValueRollback busy(readerBusy_, true);
    // Block 2 begins at record 512, which the reader knows as 513.
    const qint64 first = key.second * PreviewBlock;
    const ReadResult<AccessReader::Rows> rows = reader_->rows(table_, key.first, first + 1, PreviewBlock);
    // Checked again because timers can run during the request, so the table or the cache may have
    // changed before the answer arrived.
    if (table != table_ || !previewBlocks_.contains(key) || !rows) return;
    previewBlocks_[key] = rows->values;
    preview_->valuesChanged(first, first + rows->values.size() - 1, key.first);
}

void FInputMdb::done(int result) {
    reader_->close();
    TableImportDialog::done(result);
}

#pragma once
// FInputMdb: the import of new names from one field of a table in an Access file. The file is read
// by an AccessReader (in the program, a reader process per opened file): CmdCon lists the user
// tables and shows the first; each table choice lists its fields and its record count; the
// preview asks for records as they come into view; CmdPut writes the chosen field of the records
// from the start number into the list, and stops at a value the reader cannot read with a notice
// that says why (the value, its table, or the reader that stopped) and how many rows were filled. A file that
// cannot be read gives a notice: the password notice, unlocking the password box, when its header says it has
// a password, else that it is damaged or no Access database; pressing CmdCon again retries.

#include "sources/accessreader.h"
#include "sources/tableimportdialog.h"

#include <QHash>

#include <memory>
#include <variant>

class QComboBox;

class FInputMdb final : public TableImportDialog {
public:
    // path is the chosen source (LFSource); fileCount the listed files the import may fill.
    FInputMdb(Services& services, ImportFlags& flags, FileGrid& grid, int fileCount, const QString& path,
              std::unique_ptr<AccessReader> reader, QWidget* parent = nullptr);
    ~FInputMdb() override;
    Q_DISABLE_COPY_MOVE(FInputMdb)

    CaptionLabel* Label1 = nullptr;
    CaptionLabel* LMdbSource = nullptr;
    QPushButton* CmdCon = nullptr;
    CaptionLabel* Label8 = nullptr;
    TextBox* TUserID = nullptr;
    CaptionLabel* Label9 = nullptr;
    TextBox* TLoginPWD = nullptr;
    CaptionLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    CaptionLabel* Label3 = nullptr;
    QComboBox* Combo2 = nullptr;
    CaptionLabel* Label4 = nullptr;
    CaptionLabel* Label5 = nullptr;

    bool Connected = false;
    bool PasswordMode = false;

    void CmdCon_Click();
    void CmdPut_Click();
    // The table handler; false when the chosen table's fields or records cannot be read.
    bool Combo1_Click();
    void Combo2_Click();

protected:
    // Closing the dialog, however it closes, also ends the reader process.
    void done(int result) override;

private:
    bool ShowsRemaining() const override;
    std::optional<QString> ImportValue(qint64 record) override;
    enum class Failure { Unreadable, NoTables };
    // The notice of a failed attempt; the dialog goes back to before the connection. The password is
    // asked for when the file's header says it has one; a reader that could not be started, a file
    // that is damaged or no Access database, or one without user tables is told as such.
    void ConnectFailed(Failure failure);
    // Why the walk stops other than a failed request.
    enum class WalkStop { ValueUnreadable, RecordGone };
    // Stops the walk at a record with the notice of its reason.
    std::optional<QString> WalkStops(qint64 record, std::variant<WalkStop, ReadFailure> reason);
    // The value of a record of a field for the preview ("" when it cannot be read).
    QString PreviewValue(qint64 record, int field);
    void FetchPreviewBlock(QPair<int, qint64> key, int table);

    std::unique_ptr<AccessReader> reader_;
    int table_ = -1;
    // Blocks of values already read: the preview's by field and block, and the walk's current one.
    QHash<QPair<int, qint64>, QStringList> previewBlocks_;
    AccessReader::Rows walkBlock_;
    qint64 walkBlockStart_ = -1;
    bool readerBusy_ = false; // a request is waiting for its answer
};

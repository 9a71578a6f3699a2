#pragma once
// What the Access and dBase import dialogs share: the attach and direction boxes, the start box
// with its spinner and its checks, the count labels, the read-only preview of the chosen table,
// and the import walk that writes one field of consecutive records into the list's current names.
// Each dialog builds its own controls around these and reads its own table.

#include "sources/importrules.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>

#include <functional>
#include <optional>

class CaptionLabel;
class FileGrid;
class QCheckBox;
class QPushButton;
class Services;
class TextBox;
class UpDown;

// A table shown without being read in full: the values are asked for as rows come into view.
class PreviewModel final : public QAbstractTableModel {
public:
    using ValueOf = std::function<QString(qint64 record, int field)>;
    using QAbstractTableModel::QAbstractTableModel;
    // Shows `records` records of the named fields; nothing once reset without fields.
    void reset(QStringList fields = {}, qint64 records = 0, ValueOf valueOf = {});
    // The values of records first..last of a field can now be read.
    void valuesChanged(qint64 first, qint64 last, int field);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList fields_;
    qint64 records_ = 0;
    ValueOf valueOf_;
};

// The preview grid: the table only shows records; any attempt to edit a cell beeps.
class PreviewGrid final : public QTableView {
public:
    PreviewGrid(std::function<void()> beeper, QWidget* parent);

    // Every column at least as wide as its field name.
    void fitColumnsToHeaders();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    std::function<void()> beeper_;
};

class TableImportDialog : public QDialog {
public:
    Q_DISABLE_COPY_MOVE(TableImportDialog)

    QCheckBox* ChBegin = nullptr;
    QCheckBox* ChEnd = nullptr;
    QCheckBox* ChFtoJ2 = nullptr;
    QPushButton* CmdPut = nullptr;
    TextBox* TxtStartNo = nullptr;
    UpDown* UpDown1 = nullptr;
    CaptionLabel* LRecMaxCounts = nullptr;
    PreviewGrid* DataGrid1 = nullptr;

    // The start number: the number the start box begins with.
    qint64 StartNumber() const;

protected:
    // filesLabel and remainingLabel are the object names of the labels "列表中共有…" and "还剩…".
    TableImportDialog(Services& services, ImportFlags& flags, FileGrid& grid, int fileCount,
                      const QString& filesLabel, const QString& remainingLabel, QWidget* parent);

    // Whether the start box's changes update the remaining count (a table is shown).
    virtual bool ShowsRemaining() const = 0;
    // The value of record `record` (from 0) of the chosen field for the import walk; nullopt stops
    // the walk (the table can no longer be read): return StopWalk(why).
    virtual std::optional<QString> ImportValue(qint64 record) = 0;
    // Stops the walk before the record ImportValue was asked for; `reason` is the notice's sentence
    // (ending "导入在此停止。"), to which the walk adds how many rows it filled.
    std::nullopt_t StopWalk(const QString& reason);

    // "还剩", the records from the start number to the last, "条可供导入。"
    void ShowRemaining();
    // The record count the labels and checks work with.
    qint64 RecordCount = 0;
    // Sets the dialog's height, given in twips.
    void SetHeightTwips(int twips);
    // The preview's row height in twips.
    int GridRowTwips() const;

    // The two notices around the walk and the walk itself: rows 1, 2, … of the list get the values
    // of records start, start + 1, … (as many as both have), placed with the dialog's boxes; then
    // row 1 becomes the current row. doneTitle and doneText are the closing notice of a walk that
    // ran to its end; a walk that stopped closes with the notice of why, and how many rows it filled,
    // instead. Returns the number of rows written. Sets ImportDone when a row was written, or
    // always when alwaysDone.
    int RunImport(ValueTrim trim, bool alwaysDone, const QString& doneText, const QString& doneTitle);

    Services& services_;
    ImportFlags& flags_;
    CaptionLabel* filesLabel_ = nullptr;
    CaptionLabel* remainingLabel_ = nullptr;
    PreviewModel* preview_ = nullptr;

    // The attach flags are cleared whichever way the dialog closes.
    void done(int result) override;
    // Runs the start box's leave check when the focus is still in it; false when it refused.
    bool StartBoxAccepted();

private:
    void TxtStartNo_Change();
    void TxtStartNo_Validate(bool& Cancel);
    void UpDown1_Click(bool up);
    bool eventFilter(QObject* watched, QEvent* event) override;

    FileGrid& grid_;
    int fileCount_ = 0;
    QString stopReason_; // why the walk stopped
};

// A number in a label: one leading space when it is not negative, the minus sign in its place
// otherwise.
QString LabelNumber(qint64 n);

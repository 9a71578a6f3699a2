#pragma once
// FInputXls: the spreadsheet import dialog. It shows the sheets of a workbook that is already read
// into memory, a read-only preview of the chosen sheet (row numbers, column letters), and the
// range the names come from: start row and column, by column or by row, and how many neighbouring
// cells make one name. CmdDone writes the names into the current names of rows 1 to at most
// fileCount and sets ImportDone; every way of closing the dialog clears the attach flags.

#include "sources/importrules.h"
#include "sources/sheetwalk.h"

#include <QDialog>

#include <array>

class CaptionLabel;
class FileGrid;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTableView;
class Services;
class SheetPreviewModel;
class TextBox;
class UpDown;

class FInputXls final : public QDialog {
public:
    // The attach flags become false, ComboSheets lists book's sheets with the first chosen. book and
    // grid must outlive the dialog.
    FInputXls(ImportFlags& flags, const Workbook& book, FileGrid& grid, int fileCount, Services& services,
              QWidget* parent = nullptr);
    ~FInputXls() override;
    Q_DISABLE_COPY_MOVE(FInputXls)

    // Every close clears the attach flags.
    void done(int result) override;

    CaptionLabel* Label3 = nullptr;
    QComboBox* ComboSheets = nullptr;
    QPushButton* CmdDone = nullptr;
    QCheckBox* ChFtoJ2 = nullptr;
    QCheckBox* ChBegin = nullptr;
    QCheckBox* ChEnd = nullptr;
    QRadioButton* OptColumn = nullptr;
    QRadioButton* OptRow = nullptr;
    CaptionLabel* Label1 = nullptr;
    TextBox* TSRow = nullptr;
    UpDown* UpDown1 = nullptr;
    CaptionLabel* Label2 = nullptr;
    TextBox* TSColumn = nullptr;
    UpDown* UpDown2 = nullptr;
    CaptionLabel* Label4 = nullptr;
    TextBox* TTotalRC = nullptr;
    UpDown* UpDown3 = nullptr;
    CaptionLabel* LRC = nullptr;
    CaptionLabel* Label6 = nullptr;
    CaptionLabel* Label10 = nullptr;
    CaptionLabel* Label5 = nullptr;
    // The preview of the sheet chosen in ComboSheets, in place of the spreadsheet program's window.
    QTableView* SheetView = nullptr;

private:
    void CmdDone_Click();
    void OptColumn_Click();
    void OptRow_Click();
    // The range of the import as the controls give it now.
    SheetRange chosenRange() const;
    // Grid row 1 current, the selection to column 4; then the dialog closes.
    void closeAfterImport(int result);
    // A box with its spin button: digits only, three at most, never left empty or 0.
    void wireNumberBox(TextBox* box, UpDown* spin, const QString& refusal);

    ImportFlags& m_flags;
    const Workbook& m_book;
    FileGrid& m_grid;
    int m_fileCount;
    Services& m_services;
    SheetPreviewModel* m_preview = nullptr;
};

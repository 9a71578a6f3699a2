#pragma once
// FInputDBF: the import of new names from one field of a dBase / FoxPro table (.dbf). The table is
// read once, read-only, when CmdOK is pressed; the preview shows its records as they come into
// view; CmdPut writes the chosen field of the records from the start number into the list.

#include "sources/dbftable.h"
#include "sources/tableimportdialog.h"

class QComboBox;

class FInputDBF final : public TableImportDialog {
public:
    // path is the chosen source (LFSource); fileCount the listed files the import may fill.
    FInputDBF(Services& services, ImportFlags& flags, FileGrid& grid, int fileCount, const QString& path,
              QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FInputDBF)

    CaptionLabel* lblStep3 = nullptr;
    CaptionLabel* LDBFSource = nullptr;
    QPushButton* CmdOK = nullptr;
    CaptionLabel* Label1 = nullptr;
    CaptionLabel* Label2 = nullptr;
    CaptionLabel* Label3 = nullptr;
    QComboBox* Combo1 = nullptr;

    bool ConnectTried = false;

    // The notice of a table file larger than the reader reads.
    static QString TooLargeNotice();

    void CmdOK_Click();
    void CmdPut_Click();
    void Combo1_Click();

private:
    void ShowMemoNotice();
    bool ShowsRemaining() const override { return opened_; }
    std::optional<QString> ImportValue(qint64 record) override;

    DbfTable table_;
    bool opened_ = false;
};

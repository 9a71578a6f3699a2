#pragma once
// The program's own folder chooser "指定目录": a volume list, a folder list and the chosen folder.
// The label starts at the data folder; a click on a folder in the list puts its full path there.
// Whichever way the dialog closes (either button, Escape or the close box), the label's caption is
// the result.

#include <QDialog>

class CaptionLabel;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class FDir : public QDialog {
    Q_OBJECT
public:
    // dataFolder: the label's first caption; startFolder: where the volume and folder lists start
    // (the process's current folder).
    FDir(const QString& dataFolder, const QString& startFolder, QWidget* parent = nullptr);

    // The label's caption: the folder chosen so far. OK accepts the dialog, Cancel and the close
    // box reject it; the caller applies the folder only when it was accepted.
    QString chosenFolder() const;
    // The folder the folder list shows.
    QString listedFolder() const { return m_listedFolder; }

    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    CaptionLabel* LDir = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;

private:
    void Drive1_Change();
    void Dir1_Click();
    void Dir1_DblClick(const QListWidgetItem* item);
    void CmdOK_Click();
    void CmdCancel_Click();

    void fillDrives(const QString& startFolder);
    // Lists the folder's ancestors and subfolders; false (and the list unchanged) when the folder
    // cannot be listed.
    bool setDirPath(const QString& folder);

    QString m_listedFolder;
    int m_shownDrive = -1; // the volume the lists show; a failed change goes back to it
};

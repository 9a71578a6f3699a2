#pragma once
// The separator dialog "修改数字与文件名间的分隔符", shown at the start of every number-series run.
// It edits the separator between the serial and the name and previews the first listed file's new
// name with it. Its three buttons store the separator: "指定" stores and previews, "确定" stores,
// previews, waits 2 seconds so the preview can be read, and closes; "默认" stores the variant's
// default ("_" for a new base name, nothing for a kept name). The close box closes without storing.
// The dialog cannot cancel the run that opened it.

#include "modes/number_series/numberseries.h"

#include <QDialog>
#include <QString>
#include <optional>

class CaptionLabel;
class QComboBox;
class QPushButton;
class Services;
class TextBox;

class FNumbSplit final : public QDialog {
    Q_OBJECT
public:
    // What the dialog reads of the number tab when it loads.
    struct TabValues {
        NumberNaming naming = NumberNaming::BaseName;
        SerialPlace place = SerialPlace::Last;
        QString newFileText; // TNewFile: the base name or the prefix
        QString series;      // TSeries as it reads
        QString firstName;   // ColOrgName of grid row 1 (empty with no file listed)
    };

    FNumbSplit(Services& services, const TabValues& values, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FNumbSplit)

    // The separator the last button pressed stored during this opening; none when no button was
    // pressed (the caller keeps its separator then).
    std::optional<QString> storedSeparator() const { return m_stored; }

    // How long "确定" shows the stored preview before the dialog closes.
    static constexpr int ConfirmWaitMs = 2000;

    CaptionLabel* Label1 = nullptr;
    TextBox* TSpacer = nullptr;
    QComboBox* Combo1 = nullptr;
    CaptionLabel* Label2 = nullptr;
    CaptionLabel* Label3 = nullptr;
    QPushButton* CmdSet = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;

public slots:
    // The close box and Escape: ignored during the wait of "确定".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void TSpacer_GotFocus();
    void TSpacer_Validate();
    void Combo1_Click(int index);
    void CmdOK_Click();
    void CmdSet_Click();
    void CmdCancel_Click();

    // Label3 from TSpacer's text and the tab's values.
    void showPreview();
    void focusSpecify();

    Services& m_services;
    TabValues m_values;
    QString m_previewPrefix; // the prefix the kept-name preview puts in front
    std::optional<QString> m_stored;
    bool m_waiting = false; // "确定" has stored and waits to close
};

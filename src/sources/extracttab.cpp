// The extract tab: the run that renames each listed text file after one of its lines, and the
// tab's controls (the line choice, its number boxes and the join box).

#include "sources/sourcespart.h"

#include "app/programvalues.h"
#include "app/tabsetuphelpers.h"
#include "engine/renamedecision.h"
#include "filelist/fileentry.h"
#include "filelist/filegrid.h"
#include "platform/diskname.h"
#include "platform/paintduringrun.h"
#include "platform/textbox.h"
#include "platform/textcodec.h"
#include "sources/extractrule.h"
#include "sources/textencoding.h"

#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QProgressBar>
#include <QRadioButton>

namespace {

// The contents of a regular file (a link to one too); nothing when it cannot be read or holds more
// than the largest text file read whole (*tooLarge then set). Anything else (a folder, a FIFO) is
// never opened, so the run cannot hang on it.
std::optional<QByteArray> readRegularFile(const QString& path, bool* tooLarge) {
    QFile file;
    if (!DiskName::openForReading(file, path)) return std::nullopt;
    FileReadError error = FileReadError::None;
    std::optional<QByteArray> bytes = ReadWholeFile(file, MaxTextFileBytes, &error);
    *tooLarge = error == FileReadError::TooLarge;
    return bytes;
}

// The lines of a listed text file after it has been brought into the program's text form: a file
// with a signature is converted in place first (it stays converted whatever happens to its row).
// When a due conversion could not be written (a full disk, a file that may not be replaced), the
// signature is still there: *unconverted is set, and the lines are read as the conversion would
// have left them, never from the raw bytes. A file the converters leave as it stands on purpose (a
// dot-file, one too large, contents that would lose characters) is not counted. Nothing when the
// file cannot be read; *tooLarge tells when that is because it is larger than a text file read whole.
std::optional<QStringList> readLinesConverted(const QString& path, const QString& dataFolder,
                                              bool* unconverted, bool* tooLarge) {
    std::optional<QByteArray> bytes = readRegularFile(path, tooLarge);
    const bool due = bytes && !DiskName::isHiddenName(path) && ConvertedTextBytes(*bytes);
    if (bytes && TextEncodingOfBytes(*bytes) != EncodingAnsi) {
        ConvertTextFileToAnsi(path, dataFolder);
        bytes = readRegularFile(path, tooLarge);
    }
    if (!bytes) return std::nullopt;
    const bool signatureLeft = TextEncodingOfBytes(*bytes) != EncodingAnsi;
    *unconverted = due && signatureLeft;
    return SplitTextLines(signatureLeft ? DecodeTextFileBytes(*bytes) : TextCodec::decode(*bytes));
}

// The number in a number box (digits only; an empty box is 0).
qint64 lineNumberOf(const QString& text) {
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

void SourcesPart::CmdTxtRename_Click() {
    ExtractSuccess = 0;
    ProcCount = FileCount;
    ExtractSettings settings;
    for (int i = 0; i < 4; ++i)
        if (OptName[size_t(i)]->isChecked()) settings.choice = ExtractChoice(i);
    if (settings.choice == ExtractChoice::NthNonBlankFromTop)
        settings.n = lineNumberOf(TNameLineNo[0]->text());
    if (settings.choice == ExtractChoice::NthFromBottom) settings.n = lineNumberOf(TNameLineNo[1]->text());
    if (ticked(ChAppend))
        settings.join = ChAppend->text() == QStringLiteral("附加在前") ? ExtractJoin::LineFirst
                                                                       : ExtractJoin::OldNameFirst;
    const QString dataFolder = programValues().DataFolder;

    FileListModel& list = MSFlexGrid1->list();
    const int last = std::min(ProcCount, list.rows() - 1);
    int sameNameCounter = 1;  // not used: the run has no name-conflict policy
    int unconvertedFiles = 0; // files whose signature could not be rewritten
    for (int row = 1; row <= last; ++row) {
        ProgressBar1->setValue(int(double(row) / ProcCount * 100));
        FileEntry& entry = list.entry(row);
        const QString ext = entry[ColOrgExt].mid(1);
        const QString diskName = entry.onDisk(entry[ColOrgName] + ext);
        const QString path = FullPathOf(entry[ColPath], diskName);
        bool unconverted = false;
        bool tooLarge = false;
        const std::optional<QStringList> lines =
            readLinesConverted(path, dataFolder, &unconverted, &tooLarge);
        if (unconverted) ++unconvertedFiles;
        const ExtractOutcome outcome =
            lines ? ExtractNewName(*lines, settings, entry[ColPath], entry[ColOrgName])
                  : ExtractOutcome{ExtractOutcome::Fail, tooLarge ? ExtractFailTooLarge : ExtractFailRename};
        if (outcome.kind == ExtractOutcome::Fail) {
            entry[ColInfo] = outcome.text;
        } else if (outcome.kind == ExtractOutcome::NewName) {
            const RowRenameOutcome renamed =
                renameUnderConflictPolicy(entry[ColPath], diskName, outcome.text, ext, ConflictPolicy::None,
                                          ConflictTrigger::NoPolicy, sameNameCounter);
            if (renamed.renamed()) {
                entry[ColCurName] = renamed.finalName;
                ++ExtractSuccess;
            } else {
                entry[ColInfo] = ExtractFailRename;
            }
        }
        PaintDuringRun(row == 1);
    }
    list.rowsChanged(1, last);
    // The rows tell how each file was renamed; the contents left as they were are told here, once,
    // before the rename command's closing message.
    if (unconvertedFiles > 0) {
        services().msgBox(
            QStringLiteral("有%1个文本文件未能转换为本机编码（磁盘已满或文件无法写入），其内容保持原样！")
                .arg(unconvertedFiles),
            vb::OKOnly | vb::Exclamation, QStringLiteral("提醒"));
    }
}

void SourcesPart::ChAppend_Click() {
    const bool checked = ticked(ChAppend);
    ChAppend->setText(AppendCaptionAfterClick(checked, ChAppend->text()));
    setControlTag(ChAppend, checked ? QStringLiteral("1") : QStringLiteral("2"));
}

void SourcesPart::OptName_Click(int Index) {
    if (Index != 2 && Index != 3) return;
    TextBox* box = TNameLineNo[size_t(Index - 2)];
    box->setText(QStringLiteral("3"));
    box->setSelection(0, 5);
    TabSetup::trySetFocus(box, IsLoading);
}

void SourcesPart::TNameLineNo_KeyPress(int /*Index*/, int& KeyAscii) {
    if (KeyAscii < '0' || KeyAscii > '9') {
        KeyAscii = 0;
        services().beep();
    }
}

void SourcesPart::TNameLineNo_Validate(int /*Index*/, bool& /*Cancel*/) {
    for (TextBox* box : TNameLineNo)
        if (lineNumberOf(box->text()) == 0) box->setText(QStringLiteral("3"));
}

void SourcesPart::connectExtractControls() {
    for (int i = 0; i < 4; ++i)
        connect(OptName[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) OptName_Click(i);
        });
    for (int i = 0; i < 2; ++i) {
        TextBox* box = TNameLineNo[size_t(i)];
        // Every key that types a character (Backspace and Enter too) goes through the key filter;
        // arrows and Delete do not.
        box->keyPressHook = [this, i](QKeyEvent* event) {
            const QString typed = event->text();
            if (typed.isEmpty() || typed.at(0) == QChar(0x7F)) return false;
            int key = typed.at(0).unicode();
            TNameLineNo_KeyPress(i, key);
            return key == 0;
        };
        box->setPasteAllowed(false);
        connect(box, &TextBox::validate, this, [this, i](bool* cancel) { TNameLineNo_Validate(i, *cancel); });
    }
    connect(ChAppend, &QCheckBox::toggled, this, [this] { ChAppend_Click(); });
}

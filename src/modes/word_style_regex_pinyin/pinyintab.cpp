// The pinyin mode of the style tab: names or text-file contents to Hanyu Pinyin. The frame's boxes
// become ConvertToPinYin's arguments; the preview converts the first ten names, the conversion
// (run by the tab's rename command) renames every listed file or converts every listed text file,
// over the source or into a "_转换" copy. Documents of a word processor are not converted: there is
// no word processor, so their box stays disabled.

#include "app/frename.h"
#include "engine/enginepart.h"
#include "filelist/filelistpart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include "filelist/fileentry.h"
#include "modes/word_style_regex_pinyin/pinyinoptions.h"
#include "modes/word_style_regex_pinyin/textfilerow.h"
#include "modes/word_style_regex_pinyin/textlines.h"
#include "pinyin/pinyinreader.h"
#include "platform/fileops.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

WordStyleRegexPinyinPart::WordStyleRegexPinyinPart(FRename& window) : PartBase(window) {}
// Defined here, where pinyinreader.h is included, because destroying the owned PinyinReader needs
// its complete type.
WordStyleRegexPinyinPart::~WordStyleRegexPinyinPart() = default;

namespace {

// These are positions in CmbSeparatorItems; reordering the items there means changing these
// numbers too.
constexpr int NoSeparator = 0;    // "无"
constexpr int SpaceSeparator = 2; // "空格"

} // namespace

// Loads the reader on first use and keeps it for later calls. If its constructor throws,
// m_pinyinReader stays null, the user is told, and the next call tries again; callers must
// therefore check for null.
PinyinReader* WordStyleRegexPinyinPart::pinyinReader() {
    if (!m_pinyinReader) {
        try {
            m_pinyinReader = std::make_unique<PinyinReader>();
        } catch (const std::exception&) {
            services().msgBox(QStringLiteral("汉字拼音读音表无法载入，本功能暂不可用！"),
                              vb::OKOnly | vb::Critical, QStringLiteral("消息"));
        }
    }
    return m_pinyinReader.get();
}

// Enters name mode: tones off, no separator, and the text and document boxes cleared and locked.
// The preview button is available only in this mode, and overwriting is locked because it concerns
// file contents.
void WordStyleRegexPinyinPart::OptFilename_Click() {
    CmdHtoPYPre->setEnabled(true);
    setTicked(ChShowNotation, false);
    setTicked(ChOnlyPy, false);
    CmbSeparator->setCurrentIndex(NoSeparator);
    for (QCheckBox* box : {ChHtoPYTxt, ChHtoPYDoc}) {
        box->setEnabled(false);
        setTicked(box, false);
    }
    for (QCheckBox* box : {ChSeperator, ChShowNotation, ChShowInitialOnly, ChShowOnlyOneChar})
        box->setEnabled(true);
    ChOverWr->setEnabled(false);
}

// Enters contents mode. Tone marks are ticked and locked because PinyinArgsFor keeps them for
// contents whatever the box says, and the initials boxes are locked because contents never become
// initials. Overwriting starts unticked, so replacing a source file takes a deliberate tick.
void WordStyleRegexPinyinPart::OptDocument_Click() {
    CmdHtoPYPre->setEnabled(false);
    setTicked(ChShowNotation, true);
    setTicked(ChOnlyPy, false);
    CmbSeparator->setCurrentIndex(SpaceSeparator);
    ChHtoPYTxt->setEnabled(false);
    setTicked(ChHtoPYTxt, true);
    // Documents need a word processor, which this program never finds: their box stays off.
    if (window().WordInstalled == QLatin1String("Yes")) ChHtoPYDoc->setEnabled(true);
    setTicked(ChHtoPYDoc, false);
    setTicked(ChSeperator, true);
    ChSeperator->setEnabled(false);
    // Set once more after ChSeperator is ticked, since that box's handler writes the list's index
    // as well.
    CmbSeparator->setCurrentIndex(SpaceSeparator);
    ChShowNotation->setEnabled(false);
    setTicked(ChShowNotation, true);
    ChShowInitialOnly->setEnabled(false);
    ChShowOnlyOneChar->setEnabled(false);
    ChOverWr->setEnabled(true);
    setTicked(ChOverWr, false);
}

// While ticked, the file filter is held at *.txt, so the list offers the files this mode converts.
// Unticking only unlocks the filter; the text *.txt stays in it.
void WordStyleRegexPinyinPart::ChHtoPYTxt_Click() {
    if (ticked(ChHtoPYTxt)) {
        CmbFileFilter->setEditText(QStringLiteral("*.txt"));
        fileList().CmbFileFilter_Change();
        CmbFileFilter->setEnabled(false);
    } else {
        CmbFileFilter->setEnabled(true);
    }
    CmbFileFilter->lineEdit()->setCursorPosition(0);
}

void WordStyleRegexPinyinPart::ChHtoPYDoc_Click() {
    if (ticked(ChHtoPYDoc)) {
        // Cleared before the filter is disabled: ChHtoPYTxt_Click enables the filter for an
        // unticked box, so the other order could leave it unlocked.
        setTicked(ChHtoPYTxt, false);
        CmbFileFilter->setEditText(QStringLiteral("*.doc"));
        fileList().CmbFileFilter_Change();
        CmbFileFilter->setEnabled(false);
        Label23[1]->setCaption(QStringLiteral("密码："));
    } else {
        // Enabled before ChHtoPYTxt is ticked, because that box's handler sets *.txt and locks the
        // filter again; the text box is the fallback whenever the document box is cleared.
        CmbFileFilter->setEnabled(true);
        setTicked(ChHtoPYTxt, true);
        Label23[1]->setCaption(QStringLiteral("替换："));
    }
    CmbFileFilter->lineEdit()->setCursorPosition(0);
}

// The list serves only while the box is ticked; every change of the box takes the list back to the
// mode's own separator, so that an unticked box leaves no separator of the user's in names.
void WordStyleRegexPinyinPart::ChSeperator_Click() {
    CmbSeparator->setEnabled(ticked(ChSeperator));
    CmbSeparator->setCurrentIndex(OptFilename->isChecked() ? NoSeparator : SpaceSeparator);
}

// This handler and the next two make three boxes exclude each other. Each acts only when its own
// box becomes ticked, so clearing the others ends there instead of looping. All three may be
// clear: names then become whole syllables without tones.
void WordStyleRegexPinyinPart::ChShowNotation_Click() {
    if (!ticked(ChShowNotation)) return;
    setTicked(ChShowInitialOnly, false);
    setTicked(ChShowOnlyOneChar, false);
}

void WordStyleRegexPinyinPart::ChShowInitialOnly_Click() {
    if (!ticked(ChShowInitialOnly)) return;
    setTicked(ChShowNotation, false);
    setTicked(ChShowOnlyOneChar, false);
}

void WordStyleRegexPinyinPart::ChShowOnlyOneChar_Click() {
    if (!ticked(ChShowOnlyOneChar)) return;
    setTicked(ChShowNotation, false);
    setTicked(ChShowInitialOnly, false);
}

void WordStyleRegexPinyinPart::ChOnlyPy_Click() {
    // The warning is for contents only, where dropping every character without a reading would
    // delete digits and punctuation from the text. Unticking returns here too, so the untick after
    // Cancel asks nothing further.
    if (!OptDocument->isChecked() || !ticked(ChOnlyPy)) return;
    const int answer =
        services().msgBox(QStringLiteral("勾选此则转换后仅保留汉字的拼音，汉字及其他字符如：\r\n数字、字母、"
                                         "符号、标点等一律被删除掉！要继续吗？"),
                          vb::OKCancel | vb::Exclamation | vb::DefaultButton2, QStringLiteral("消息"));
    if (answer == vb::Cancel) setTicked(ChOnlyPy, false);
}

// Asks before the source files may be overwritten, with No as the default button; No takes the
// tick back, and PinyinTextFileStep then writes copies.
void WordStyleRegexPinyinPart::ChOverWr_Click() {
    if (!ticked(ChOverWr)) return;
    const int answer =
        services().msgBox(QStringLiteral("覆盖原文件？(请做好备份)"),
                          vb::YesNo | vb::Critical | vb::DefaultButton2, QStringLiteral("消息"));
    if (answer == vb::No) setTicked(ChOverWr, false);
}

namespace {

PinyinBoxes boxesOf(const QCheckBox* onlyPy, const QCheckBox* notation, const QCheckBox* initials,
                    const QCheckBox* oneChar, const QComboBox* separator) {
    PinyinBoxes boxes;
    boxes.ChOnlyPy = ticked(onlyPy) ? 1 : 0;
    boxes.ChShowNotation = ticked(notation) ? 1 : 0;
    boxes.ChShowInitialOnly = ticked(initials) ? 1 : 0;
    boxes.ChShowOnlyOneChar = ticked(oneChar) ? 1 : 0;
    // Read even while the list is disabled. ChSeperator_Click makes this work by putting the list
    // back to the mode's own separator at every change of its box.
    boxes.separatorItem = separator->currentText();
    return boxes;
}

// A name's pinyin; a name whose pinyin is only blanks keeps its own name.
QString pinyinName(PinyinReader& reader, const QString& name, const PinyinArgs& args) {
    // Blank results come mainly from ChOnlyPy: a name such as 2024 has no readings, so every
    // character is dropped and the pinyin is empty. Without the fallback the file would be left
    // with nothing but its extension.
    const QString pinyin = ConvertToPinYin(reader, name, args);
    return pinyin.trimmed().isEmpty() ? name : pinyin;
}

} // namespace

void WordStyleRegexPinyinPart::CmdHtoPYPre_Click() {
    if (FileCount == 0) {
        services().beep();
        return;
    }
    PinyinReader* reader = pinyinReader();
    if (!reader) return;
    // Uses the same target and boxes as the name branch of CmdHtoPYDo_Click, so the preview
    // matches the run as long as the boxes stay as they are. The run computes its names afresh and
    // does not read the previewed ones.
    const PinyinArgs args =
        PinyinArgsFor(PinyinTarget::Name,
                      boxesOf(ChOnlyPy, ChShowNotation, ChShowInitialOnly, ChShowOnlyOneChar, CmbSeparator));
    // Rows count from 1. Each name is built from ColOrgName, so a second preview replaces the
    // first instead of converting its pinyin again.
    for (int i = 1; i <= std::min(FileCount, 10); ++i)
        MSFlexGrid1->setTextMatrix(i, ColCurName,
                                   pinyinName(*reader, MSFlexGrid1->textMatrix(i, ColOrgName), args));
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    services().msgBox(QStringLiteral("汉字转拼音更名预览完毕！\r\n如果效果满意，稍后即可【更名】。"),
                      vb::OKOnly | vb::Information, QStringLiteral("消息"));
}

// Converts the text file of one row. The caller must have obtained the reader through
// pinyinReader() first, because m_pinyinReader is dereferenced here without a check.
void WordStyleRegexPinyinPart::PinyinTextFileStep(int Row, const PinyinArgs& Args) {
    const TextFileTarget target = ticked(ChOverWr) ? TextFileTarget::Source : TextFileTarget::Copy;
    PinyinReader& reader = *m_pinyinReader;
    // The lambdas hold references to the reader and Args, so they must not outlive this call.
    // Characters are read in the context of one line only; a word broken across two lines is not
    // read as a word.
    const QString reason = ConvertTextFileRow(
        MSFlexGrid1->list().entry(Row), target,
        [&reader, &Args](const QString& text) {
            return MapTextLines(
                text, [&reader, &Args](const QString& line) { return ConvertToPinYin(reader, line, Args); });
        },
        EmptyTextFile::Skip);
    // An empty reason means there is nothing to report, and the row's ColInfo keeps what it holds.
    if (!reason.isEmpty()) MSFlexGrid1->setTextMatrix(Row, ColInfo, reason);
}

void WordStyleRegexPinyinPart::CmdHtoPYDo_Click() {
    const FileOps::FolderBatch batch; // the run renames name after name in the same folders
    PinyinReader* reader = pinyinReader();
    // No early return when the reader is missing: the steps after this block must run in that case
    // too, or the rename button and the cursor would not be restored.
    if (reader) {
        const PinyinBoxes boxes =
            boxesOf(ChOnlyPy, ChShowNotation, ChShowInitialOnly, ChShowOnlyOneChar, CmbSeparator);
        const bool names = OptFilename->isChecked();
        // Boxes and mode are read once before the loop, so every row is converted with the same
        // arguments.
        const PinyinArgs args = PinyinArgsFor(names ? PinyinTarget::Name : PinyinTarget::TextLine, boxes);
        // Documents are never chosen: their box stays disabled without a word processor.
        const bool textFiles = !names && ticked(ChHtoPYTxt);
        for (int i = 1; i <= ProcCount; ++i) {
            if (names) {
                const QString orgName = MSFlexGrid1->textMatrix(i, ColOrgName);
                // What remains after the first character is joined directly to both the old and
                // the new name; no dot is added, and the extension itself is never converted.
                const QString ext = MSFlexGrid1->textMatrix(i, ColOrgExt).mid(1);
                const QString pinyin = pinyinName(*reader, orgName, args);
                // Never replaces a file; a taken or illegal name fails the row.
                const int error = FileOps::renameInFolder(MSFlexGrid1->textMatrix(i, ColPath),
                                                          MSFlexGrid1->list().onDisk(i, orgName + ext),
                                                          pinyin + ext, FileOps::Entry::FileOrLink);
                // After a failed rename the cell shows the original name, so the list keeps
                // matching the file on disk.
                MSFlexGrid1->setTextMatrix(i, ColCurName, error == FileOps::NoError ? pinyin : orgName);
                if (error != FileOps::NoError)
                    MSFlexGrid1->setTextMatrix(i, ColInfo, QStringLiteral("更名失败"));
            } else if (textFiles) {
                PinyinTextFileStep(i, args);
            }
            engine().AdvanceRunProgress(i);
        }
        services().msgBox(QStringLiteral("处理完毕！"), vb::OKOnly | vb::Information, QStringLiteral("消息"));
    }
    CmdReName->setEnabled(true);
    ProgressBar1->setValue(0);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setTopRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    form().unsetCursor();
    // Contents mode ends with the filter locked again, as ChHtoPYTxt_Click leaves it while text
    // files are chosen.
    if (OptDocument->isChecked()) {
        CmbFileFilter->setEnabled(false);
        CmbFileFilter->lineEdit()->setCursorPosition(0);
    }
}

void WordStyleRegexPinyinPart::connectPinyinControls() {
    // toggled fires for both radio buttons when the mode changes, once with false and once with
    // true; the test lets only the mode being entered set up the frame.
    connect(OptFilename, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptFilename_Click();
    });
    connect(OptDocument, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptDocument_Click();
    });
    // toggled also reports changes made by code, not just by clicks, so these handlers can run
    // nested inside one another and must cope with a box that another handler has just cleared.
    connect(ChHtoPYTxt, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChHtoPYTxt_Click);
    connect(ChHtoPYDoc, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChHtoPYDoc_Click);
    connect(ChSeperator, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChSeperator_Click);
    connect(ChShowNotation, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChShowNotation_Click);
    connect(ChShowInitialOnly, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChShowInitialOnly_Click);
    connect(ChShowOnlyOneChar, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChShowOnlyOneChar_Click);
    connect(ChOnlyPy, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChOnlyPy_Click);
    connect(ChOverWr, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChOverWr_Click);
    connect(CmdHtoPYPre, &QPushButton::clicked, this, &WordStyleRegexPinyinPart::CmdHtoPYPre_Click);
    connect(CmdHtoPYDo, &QPushButton::clicked, this, &WordStyleRegexPinyinPart::CmdHtoPYDo_Click);
}

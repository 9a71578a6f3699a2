// The handlers of the number tab that the list, the tab set-up and the tab's own boxes set off:
// the naming variant, serial first, descending order, zero-padding, numbered text files, and the
// start, step and width boxes.

#include "filelist/filelistpart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "modes/number_series/numberseriespart.h"

#include "app/programvalues.h"
#include "filelist/fileentry.h"
#include "modes/number_series/numberseries.h"
#include "platform/numbertext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

// The ceiling of the start spinners' ranges.
constexpr int SerialCeiling = int(SeriesCeiling);

const QString ErrorTitle = QStringLiteral("错误");

// Ctrl+V (with whatever other modifiers) locks the box with a beep, so the paste does nothing; any
// other key going down unlocks it. With refuseTyping every typed character is dropped with a beep.
void lockAgainstCtrlV(const NumberSeriesPart& part, TextBox* box, bool refuseTyping) {
    // The hook stays in the box and holds the part by reference, so the part must live as long as
    // the box can receive keys. Backspace and the arrow keys carry no printable text and pass even
    // with refuseTyping.
    box->keyPressHook = [&part, box, refuseTyping](QKeyEvent* event) {
        const bool paste = event->key() == Qt::Key_V && (event->modifiers() & Qt::ControlModifier);
        box->setLocked(paste);
        const bool typed = refuseTyping && !event->text().isEmpty() && event->text()[0].isPrint();
        if (paste || typed) part.services().beep();
        return paste || typed;
    };
}

// Sets a spinner's value when it lies within the spinner's range; true when it did.
bool setWithinRange(UpDown* spinner, int value) {
    // A value outside the range leaves the spinner untouched, so a caller that needs both step
    // spinners equal has to look at the result, as UpDownLargeStep_UpClick does.
    if (value < spinner->min() || value > spinner->max()) return false;
    spinner->setValue(value);
    return true;
}

} // namespace

// Switches between zero-padding and the base-name variant, which exclude each other. While padding
// is on, the step caption holds the number of the digit group to work on and the name box holds
// the replacement for a zero value. In the renamed state the tick is taken back, which runs this
// handler again for the unticked box.
void NumberSeriesPart::ChNum_Click() {
    if (ticked(ChNum) && inRenamedState()) {
        setTicked(ChNum, false);
        services().beep();
        return;
    }
    if (ticked(ChNum)) {
        // Has to come before the caption and the texts below: unticking runs
        // ChckNewFileName_Click, which writes its own caption and placeholder into Label32 and
        // TNewFile.
        setTicked(ChckNewFileName, false);
        Label32->setCaption(QStringLiteral("0值用此来替换："));
        services().msgBox(QStringLiteral("请在编号位数中指定位数；如果文件名中有多组数字，\r\n"
                                         "请在增量中指定作用于第几组数字，如文件名中无数字，\r\n"
                                         "则此指定无效，如指定值过大，则作用于文件名中的最末一组数字；\r\n"
                                         "如果该数为0值，则用“0值用此来替换”中的内容来替换该0值。"),
                          vb::OKOnly | vb::Information, QStringLiteral("消息"));
        setTicked(ChFold[4], false);
        TNewFile->setText(QStringLiteral("400"));
        LStep->setCaption(QStringLiteral("2"));
        // Written after the step, because LStep_Change may raise a width that is not 0; this order
        // leaves the width at 3.
        TNoBits->setText(QStringLiteral("3"));
        ChckDown->setEnabled(false);
        setTicked(ChckDown, false);
        ChTxt->setEnabled(false);
        setTicked(ChTxt, false);
    } else {
        ChTxt->setEnabled(true);
        // If this changes the box, ChckNewFileName_Click runs and sets the state of ChckDown, so
        // just ChTxt is enabled here. When that handler itself unticked ChNum, the box is already
        // ticked and the chain ends.
        setTicked(ChckNewFileName, true);
        TNewFile->setText(controlTag(TNewFile));
        LStep->setCaption(QStringLiteral("1"));
        TNoBits->setText(QStringLiteral("0"));
    }
    addDeleteReplace().MSFlexGrid1_SelChange();
}

// Serial first cannot be combined with zero-padding or text files. A refused tick is undone with a
// beep, and the nested run for the unticked box refreshes the sample.
void NumberSeriesPart::ChckBegin_Click() {
    if (ticked(ChckBegin) && (ticked(ChNum) || ticked(ChTxt))) {
        services().beep();
        setTicked(ChckBegin, false);
        return;
    }
    const QString first = MSFlexGrid1->textMatrix(1, ColOrgName);
    if (!first.isEmpty())
        setPreviewText(NumberSeriesSample(ticked(ChckNewFileName), ticked(ChckBegin), TSeries->text(),
                                          TNewFile->text(), first, false));
    addDeleteReplace().MSFlexGrid1_SelChange();
}

// Turns descending order on or off and moves the start to fit. Like serial first, it is refused
// while zero-padding or text files are on.
void NumberSeriesPart::ChckDown_Click() {
    if (ticked(ChckDown) && (ticked(ChNum) || ticked(ChTxt))) {
        services().beep();
        setTicked(ChckDown, false);
        return;
    }
    LStep->setCaption(QStringLiteral("1"));
    if (!MSFlexGrid1->textMatrix(1, ColOrgName).isEmpty()) {
        if (ticked(ChckNewFileName)) {
            // Base names are numbered in ascending order only.
            setTicked(ChckDown, false);
        } else {
            const bool down = ticked(ChckDown);
            // The limits leave room for one serial per file. With 20 files, descending starts at
            // 20 or more, so a step of 1 ends at 20 - 19 = 1; ascending starts at most 20 below
            // the ceiling, so a step of 1 stays under it.
            for (UpDown* spinner : {UpDownNoStart, UpDownNoStartLargeChange}) {
                spinner->setMax(down ? SerialCeiling : SerialCeiling - FileCount);
                spinner->setMin(down ? FileCount : 0);
            }
            // This write runs TSeries_Change, which locks the step spinners when a descending
            // start equals the file count.
            TSeries->setText(down ? QString::number(FileCount) : QStringLiteral("0"));
            const int start = ReadLeadingInt(TSeries->text());
            UpDownNoStart->setValue(start);
            UpDownNoStartLargeChange->setValue(start);
            TSeries->setText(NumberSeriesNormalForm(TSeries->text(), TNoBits->text()));
        }
    }
    // Ascending order has no such lock, so a lock left over from descending order is lifted here.
    if (!ticked(ChckDown)) {
        UpDownStep->setEnabled(true);
        UpDownLargeStep->setEnabled(true);
    }
    addDeleteReplace().MSFlexGrid1_SelChange();
}

// Switches between a new base name with a serial and text added to the original name. The other
// options go back to their defaults first, and their handlers run nested; the captions, the length
// limit and the sample are written after that, so they hold.
void NumberSeriesPart::ChckNewFileName_Click() {
    const bool on = ticked(ChckNewFileName);
    if (on && inRenamedState()) {
        setTicked(ChckNewFileName, false);
        services().beep();
        return;
    }
    // Runs ChNum_Click for the unticked box. That handler ticks ChckNewFileName, which is already
    // ticked, so no further signal follows and the two handlers do not call each other endlessly.
    if (on) setTicked(ChNum, false);
    setTicked(ChckBegin, false);
    setTicked(ChckDown, false);
    LStep->setCaption(QStringLiteral("1"));
    if (on) {
        TNewFile->setText(BaseNamePlaceholder);
        // ChTxt_Click gives the rename button its usual caption back when this changes the box.
        setTicked(ChTxt, false);
    } else {
        CmdUp->setEnabled(false);
        CmdDown->setEnabled(false);
    }
    ChckDown->setEnabled(!on);
    UpDownStep->setEnabled(true);
    UpDownLargeStep->setEnabled(true);
    if (on) {
        TNewFile->setText(BaseNamePlaceholder);
        TNewFile->setMaxChars(200);
        Label32->setCaption(QStringLiteral("指定新文件名："));
        // Called directly because QLineEdit reports no change when the placeholder was already in
        // the box, and the sample has to be rebuilt for the new variant anyway.
        TNewFile_Change();
    } else {
        // Added text may have 20 characters, a base name 200. The lower limit is set before the
        // placeholder goes in.
        TNewFile->setMaxChars(20);
        TNewFile->setText(PrefixPlaceholder);
        Label32->setCaption(QStringLiteral("指定附加内容："));
        TSeries_Change();
    }
    addDeleteReplace().MSFlexGrid1_SelChange();
}

// Turns the rename button into the button that creates text files, and back. In the renamed state
// it redirects the folder shown in LDir for the time being, since CreateNumberedTextFiles builds
// its target path from that caption.
void NumberSeriesPart::ChTxt_Click() {
    const bool on = ticked(ChTxt);
    if (inRenamedState()) {
        // The list and its undo stay; the text files go to the data folder meanwhile.
        if (on) {
            ProgressBar1->setValue(0);
            // The tag saves the folder before the caption changes; unticking the box in the
            // renamed state restores it from there.
            setControlTag(LDir, LDir->caption());
            const QString data = programValues().DataFolder;
            // If the data folder is already the one shown, a folder below it is used, so the
            // target differs from the current folder in either case.
            LDir->setCaption(LDir->caption() == data ? data + QStringLiteral("/新建文件夹") : data);
        } else {
            ProgressBar1->setValue(100);
            LDir->setCaption(controlTag(LDir));
        }
    } else if (FileCount != 0) {
        fileList().CmbFileFilter_Change();
    }
    TxtNo->setText(QStringLiteral("100"));
    if (on) {
        // Comes before the base text is written, because ChckNewFileName_Click puts its own
        // placeholder into TNewFile.
        setTicked(ChckNewFileName, false);
        // Four characters cover the whole of "100", so the first digit typed replaces it.
        TxtNo->setSelection(0, 4);
        TxtNo->setFocus();
        TNewFile->setText(QStringLiteral("新建文本文件"));
        // Creating text files needs no rows in the list, so the button is enabled even when the
        // list is empty.
        CmdReName->setEnabled(true);
        CmdReName->setText(QStringLiteral("新建(&R)"));
    } else {
        TNewFile->setText(BaseNamePlaceholder);
        CmdReName->setText(QStringLiteral("更名(&R)"));
        // Renaming does need rows, and names not yet renamed; otherwise the button goes off again.
        if (MSFlexGrid1->textMatrix(1, ColOrgName).isEmpty() || inRenamedState())
            CmdReName->setEnabled(false);
    }
}

// Raises the digit width when the serials outgrow it, and does not lower it. With start 1, 50
// files and step 2 the bound is 1 + 50 * 2 = 101, so a width of 2 becomes 3. The bound lies one
// step past the last serial, here 99. Descending serials fall from the start and are left out.
void NumberSeriesPart::LStep_Change() {
    const double start = ReadLeadingNumber(TSeries->text());
    const double step = ReadLeadingNumber(LStep->caption());
    // The product is formed in double because the file count times a large step can exceed the
    // range of int.
    const int need = DigitsOf(qint64(start + double(FileCount) * step));
    const int width = ReadLeadingInt(TNoBits->text());
    if (!ticked(ChckDown) && width < need) {
        UpDownNoBits->setMin(need);
        // A natural width stays natural.
        if (width != 0) TNoBits->setText(QString::number(need));
    }
    addDeleteReplace().MSFlexGrid1_SelChange();
}

void NumberSeriesPart::TNewFile_Change() {
    // With "400" in the box the hint reads 123-0.txt to 123-400.txt. The early return leaves the
    // name sample and the row preview as they are.
    if (ticked(ChNum)) {
        // The example of the zero replacement goes to the hint panel only.
        StatusBar2->setPanelText(1, QStringLiteral("如123-0.txt改为123-") + TNewFile->text() +
                                        QStringLiteral(".txt"));
        return;
    }
    setPreviewText(NumberSeriesSample(ticked(ChckNewFileName), ticked(ChckBegin), TSeries->text(),
                                      TNewFile->text(), MSFlexGrid1->textMatrix(1, ColOrgName)));
    addDeleteReplace().MSFlexGrid1_SelChange();
}

// Brings the serial to the new width. The start spinners also call this directly after writing
// TSeries, since the width box itself has not changed then.
void NumberSeriesPart::TNoBits_Change() {
    TSeries->setText(NumberSeriesNormalForm(TSeries->text(), TNoBits->text()));
    // Zero-padding needs a width, so choosing 0 switches it off. ChNum_Click then writes "0"
    // again, which changes nothing and so does not come back here.
    if (TNoBits->text() == QStringLiteral("0")) setTicked(ChNum, false);
    addDeleteReplace().MSFlexGrid1_SelChange();
}

// The nested runs end because setting an unchanged text sends no signal. This relies on the normal
// form of a normal form being the same text; a change to NumberSeriesNormalForm has to keep that.
void NumberSeriesPart::TSeries_Change() {
    // Writing the normal form runs this handler once more, nested, for the new text.
    TSeries->setText(NumberSeriesNormalForm(TSeries->text(), TNoBits->text()));

    const bool baseName = ticked(ChckNewFileName);
    const QString first = MSFlexGrid1->textMatrix(1, ColOrgName);
    // A base name can be shown without any file, while the other variant needs the first original
    // name.
    if (baseName || !first.isEmpty())
        setPreviewText(
            NumberSeriesSample(baseName, ticked(ChckBegin), TSeries->text(), TNewFile->text(), first));
    else
        setPreviewText(QStringLiteral("此处显示文件列表中第一个文件名的更名样式预览"));

    if (ticked(ChckDown)) {
        const int start = ReadLeadingInt(TSeries->text());
        // With 20 files descending from 20, step 1 ends at 1 but step 2 would reach 20 - 38 = -18,
        // so the step is held at 1. A higher start leaves room and frees the spinners.
        if (start == FileCount) {
            UpDownStep->setEnabled(false);
            UpDownLargeStep->setEnabled(false);
            LStep->setCaption(QStringLiteral("1"));
        } else if (start > FileCount) {
            UpDownStep->setEnabled(true);
            UpDownLargeStep->setEnabled(true);
        }
    }
    addDeleteReplace().MSFlexGrid1_SelChange();
}

// ---- Naming options ---------------------------------------------------------------------------

void NumberSeriesPart::ChckNewFileName_Validate() {
    const bool on = ticked(ChckNewFileName);
    if (FileCount >= 1) {
        // The sample leaves out serial-first and the prefix.
        if (on) {
            TNewFile->setText(BaseNamePlaceholder);
            setPreviewText(TNewFile->text() + u'_' + TSeries->text());
        } else {
            TNewFile->setText(PrefixPlaceholder);
            setPreviewText(MSFlexGrid1->textMatrix(1, ColOrgName) + u'_' + TSeries->text());
        }
    }
    if (!on) {
        CmdUp->setEnabled(false);
        CmdDown->setEnabled(false);
    }
}

void NumberSeriesPart::TNewFile_GotFocus() {
    TNewFile->selectAll();
}

// Refuses forbidden characters in both variants and an empty text for a base name; added text may
// be empty. An empty base is replaced by the placeholder, while a text with forbidden characters
// stays in the box for the user to correct.
void NumberSeriesPart::TNewFile_Validate(bool& Cancel) {
    const QString text = TNewFile->text();
    const bool forbidden =
        std::any_of(text.begin(), text.end(), [](QChar c) { return TextBox::isForbiddenNameChar(c); });
    const bool emptyBase = text.isEmpty() && ticked(ChckNewFileName);
    if (!forbidden && !emptyBase) return;
    if (emptyBase) {
        services().msgBox(QStringLiteral("应指定新文件名的基准。"), vb::OKOnly | vb::Critical, ErrorTitle);
        TNewFile->setText(BaseNamePlaceholder);
    } else {
        services().msgBox(QStringLiteral("含有禁用字符：/\\:*?\"<>|，请检查更正！"),
                          vb::OKOnly | vb::Critical, ErrorTitle);
    }
    // Cancel goes back to the sender through the pointer of the validate signal; the focus returns
    // with the text selected, so typing replaces it.
    Cancel = true;
    TNewFile->selectAll();
    TNewFile->setFocus();
}

bool NumberSeriesPart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ChckNewFileName && event->type() == QEvent::FocusOut) {
        // The focus moving to another control of the window, not the window losing activation.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup must not count as leaving, since the
        // check would overwrite the text in TNewFile.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ChckNewFileName_Validate();
    }
    // The event is merely observed; returning false lets the check box handle its own focus
    // change.
    return false;
}

// ---- Focus hand-off ---------------------------------------------------------------------------

void NumberSeriesPart::TSeries_GotFocus() {
    // Passes the focus to the spinner, so the arrow keys go there. If the spinner is disabled the
    // focus stays, and the key hook still drops typed characters.
    if (UpDownNoStart->isEnabled()) UpDownNoStart->setFocus();
}

void NumberSeriesPart::TNoBits_GotFocus() {
    if (UpDownNoBits->isEnabled()) UpDownNoBits->setFocus();
}

// ---- Start spinners ---------------------------------------------------------------------------

void NumberSeriesPart::UpDownNoStart_DownClick() {
    TSeries->setText(QString::number(UpDownNoStart->value()));
    UpDownNoStartLargeChange->setValue(UpDownNoStart->value());
    TNoBits_Change();
    if (UpDownNoStart->value() == UpDownNoStart->min()) services().beep();
}

void NumberSeriesPart::UpDownNoStart_UpClick() {
    if (UpDownNoStart->value() == UpDownNoStart->max()) services().beep();
    TSeries->setText(QString::number(UpDownNoStart->value()));
    UpDownNoStartLargeChange->setValue(UpDownNoStart->value());
    TNoBits_Change();
}

void NumberSeriesPart::UpDownNoStartLargeChange_DownClick() {
    if (UpDownNoStartLargeChange->value() == UpDownNoStartLargeChange->min()) services().beep();
    TSeries->setText(QString::number(UpDownNoStartLargeChange->value()));
    UpDownNoStart->setValue(UpDownNoStartLargeChange->value());
    TNoBits_Change();
}

void NumberSeriesPart::UpDownNoStartLargeChange_UpClick() {
    if (UpDownNoStartLargeChange->value() == UpDownNoStartLargeChange->max()) services().beep();
    TSeries->setText(QString::number(UpDownNoStartLargeChange->value()));
    UpDownNoStart->setValue(UpDownNoStartLargeChange->value());
    TNoBits_Change();
}

// ---- Width spinner ----------------------------------------------------------------------------

void NumberSeriesPart::UpDownNoBits_DownClick() {
    const int least = std::max(DigitsOf(qint64(ReadLeadingNumber(TSeries->text()))), DigitsOf(FileCount));
    UpDownNoBits->setMin(least);
    const int width = ReadLeadingInt(TNoBits->text());
    if (width > 0 && width == least) {
        TNoBits->setText(QStringLiteral("0"));
    } else if (width > 0 && UpDownNoBits->value() != least) {
        TNoBits->setText(QString::number(UpDownNoBits->value()));
    } else if (width > 0) {
        TNoBits->setText(QString::number(least));
        services().beep();
    } else {
        services().beep();
    }
}

void NumberSeriesPart::UpDownNoBits_UpClick() {
    const int least = std::max(DigitsOf(qint64(ReadLeadingNumber(TSeries->text()))), DigitsOf(FileCount));
    UpDownNoBits->setMin(least);
    if (ReadLeadingInt(TNoBits->text()) != 0) {
        TNoBits->setText(QString::number(UpDownNoBits->value()));
    } else {
        // Leaving the natural width goes straight to the least usable one, 3 for 120 files, and
        // the spinner is set to match so that the next click continues from there.
        TNoBits->setText(QString::number(least));
        UpDownNoBits->setValue(least);
    }
    if (UpDownNoBits->value() == UpDownNoBits->max()) services().beep();
}

// ---- Step spinners ----------------------------------------------------------------------------

int NumberSeriesPart::StepMaximum() const {
    const SeriesOrder order = ticked(ChckDown) ? SeriesOrder::Descending : SeriesOrder::Ascending;
    const qint64 start = qint64(ReadLeadingNumber(TSeries->text()));
    // The clamp keeps the result within int; a maximum of 0 means that no step fits, as the step
    // spinners start at 1.
    return int(std::clamp<qint64>(SeriesStepMaximum(start, FileCount, order), 0, SeriesCeiling));
}

namespace {

// An up click has moved the value before the new maximum is set: a value past it comes back to it.
void setStepMaximum(UpDown* spinner, int maximum) {
    spinner->setMax(maximum);
    // If the click moved the value to 50 and the maximum is now 49, it returns to 49. A maximum
    // below the spinner's minimum is not applied to the value, which would then leave the range.
    if (maximum >= spinner->min() && spinner->value() > maximum) spinner->setValue(maximum);
}

} // namespace

void NumberSeriesPart::UpDownStep_DownClick() {
    const int value = UpDownStep->value();
    LStep->setCaption(QString::number(value));
    // The coarse spinner follows at multiples of its increment: with an increment of 100, a step
    // of 300 moves it and 299 does not.
    if (value % UpDownLargeStep->increment() == 0) setWithinRange(UpDownLargeStep, value);
    if (value == UpDownStep->min()) services().beep();
}

void NumberSeriesPart::UpDownStep_UpClick() {
    // Has to come before the value is read, because the new maximum can pull the value back.
    setStepMaximum(UpDownStep, StepMaximum());
    const int value = UpDownStep->value();
    if (value == UpDownStep->max()) services().beep();
    LStep->setCaption(QString::number(value));
    if (value % UpDownLargeStep->increment() == 0) setWithinRange(UpDownLargeStep, value);
}

void NumberSeriesPart::UpDownLargeStep_DownClick() {
    const int value = UpDownLargeStep->value();
    LStep->setCaption(QString::number(value));
    // The fine spinner may have a narrower range from an earlier up click; it then keeps its value
    // while the caption shows the coarse one.
    setWithinRange(UpDownStep, value);
    if (value == UpDownLargeStep->min()) services().beep();
}

void NumberSeriesPart::UpDownLargeStep_UpClick() {
    setStepMaximum(UpDownLargeStep, StepMaximum());
    const int value = UpDownLargeStep->value();
    // The fine spinner's maximum is set by its own up click, so it can lie below the coarse value.
    // With a fine maximum of 49, a coarse value of 101 does not fit, and both spinners and the
    // caption go back to 1.
    if (setWithinRange(UpDownStep, value)) {
        LStep->setCaption(QString::number(value));
    } else {
        UpDownStep->setValue(1);
        UpDownLargeStep->setValue(1);
        LStep->setCaption(QStringLiteral("1"));
    }
    // Tests the value read before a possible reset to 1, so the beep reflects the click itself.
    if (value == UpDownLargeStep->max()) services().beep();
}

// ---- Wiring -----------------------------------------------------------------------------------

void NumberSeriesPart::connectControls() {
    // The toggled signal also fires when code changes a box, which clicked does not; the handlers
    // rely on this to switch each other's options off.
    connect(ChNum, &QCheckBox::toggled, this, &NumberSeriesPart::ChNum_Click);
    connect(ChckBegin, &QCheckBox::toggled, this, &NumberSeriesPart::ChckBegin_Click);
    connect(ChckDown, &QCheckBox::toggled, this, &NumberSeriesPart::ChckDown_Click);
    connect(ChckNewFileName, &QCheckBox::toggled, this, &NumberSeriesPart::ChckNewFileName_Click);
    connect(ChTxt, &QCheckBox::toggled, this, &NumberSeriesPart::ChTxt_Click);
    connect(LStep, &CaptionLabel::captionChanged, this, &NumberSeriesPart::LStep_Change);
    connect(TNewFile, &QLineEdit::textChanged, this, &NumberSeriesPart::TNewFile_Change);
    connect(TNoBits, &QLineEdit::textChanged, this, &NumberSeriesPart::TNoBits_Change);
    connect(TSeries, &QLineEdit::textChanged, this, &NumberSeriesPart::TSeries_Change);

    ChckNewFileName->installEventFilter(this);
    TNewFile->setKeyFilter(TextBox::FileNameChars);
    lockAgainstCtrlV(*this, TNewFile, false);
    // The serial refuses typing altogether and is changed through the spinners; the name box above
    // refuses just the paste key.
    lockAgainstCtrlV(*this, TSeries, true);
    TxtNo->setKeyFilter(TextBox::Digits);
    connect(TNewFile, &TextBox::gotFocus, this, &NumberSeriesPart::TNewFile_GotFocus);
    connect(TNewFile, &TextBox::doubleClicked, this, &NumberSeriesPart::TNewFile_GotFocus);
    // The validate signal carries a pointer, so TNewFile_Validate can refuse to let the focus go.
    // The count box ignores it, because TxtNo_Validate corrects the text itself.
    connect(TNewFile, &TextBox::validate, this, [this](bool* cancel) { TNewFile_Validate(*cancel); });
    connect(TxtNo, &TextBox::validate, this, [this](bool*) { TxtNo_Validate(); });
    connect(TSeries, &TextBox::gotFocus, this, &NumberSeriesPart::TSeries_GotFocus);
    connect(TNoBits, &TextBox::gotFocus, this, &NumberSeriesPart::TNoBits_GotFocus);

    // The spinners are wired by click direction, because an up click and a down click treat the
    // limits, the beep and the step maximum differently.
    connect(UpDownNoStart, &UpDown::downClick, this, &NumberSeriesPart::UpDownNoStart_DownClick);
    connect(UpDownNoStart, &UpDown::upClick, this, &NumberSeriesPart::UpDownNoStart_UpClick);
    connect(UpDownNoStartLargeChange, &UpDown::downClick, this,
            &NumberSeriesPart::UpDownNoStartLargeChange_DownClick);
    connect(UpDownNoStartLargeChange, &UpDown::upClick, this,
            &NumberSeriesPart::UpDownNoStartLargeChange_UpClick);
    connect(UpDownNoBits, &UpDown::downClick, this, &NumberSeriesPart::UpDownNoBits_DownClick);
    connect(UpDownNoBits, &UpDown::upClick, this, &NumberSeriesPart::UpDownNoBits_UpClick);
    connect(UpDownStep, &UpDown::downClick, this, &NumberSeriesPart::UpDownStep_DownClick);
    connect(UpDownStep, &UpDown::upClick, this, &NumberSeriesPart::UpDownStep_UpClick);
    connect(UpDownLargeStep, &UpDown::downClick, this, &NumberSeriesPart::UpDownLargeStep_DownClick);
    connect(UpDownLargeStep, &UpDown::upClick, this, &NumberSeriesPart::UpDownLargeStep_UpClick);
}

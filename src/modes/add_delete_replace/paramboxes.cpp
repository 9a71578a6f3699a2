// The parameter boxes of the add, delete and replace tabs: typing rules, checks and spinners.
// The change handlers of the boxes (normalising, clamping, coupling, row-1 preview) live in
// modehandlers.cpp; this file wires the typing rules, the focus-leave checks and the spinners.

#include "modes/add_delete_replace/adddeletereplacepart.h"

#include "filelist/fileentry.h"
#include "platform/numbertext.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <algorithm>

namespace {

const QString ErrorTitle = QStringLiteral("错误");
const QString ForbiddenMessage = QStringLiteral("含有禁用字符如/\\:*?\"<>|等，请检查更正！");
const QString AddPlaceholder = QStringLiteral("在此输入待添加的内容");
const QString DeletePlaceholder = QStringLiteral("在此输入待删除的内容");
const QString ReplacePlaceholder = QStringLiteral("在此输入待替换的内容");

bool hasForbiddenChar(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return TextBox::isForbiddenNameChar(c); });
}

// Ctrl+V (with whatever other modifiers) locks the box with a beep, so the paste does nothing;
// any other key going down unlocks it before the key takes effect. ctrlVBeeps: the beeps of one
// Ctrl+V (the find box also beeps for the character typed while it is locked).
void lockAgainstCtrlV(AddDeleteReplacePart* w, TextBox* box, int ctrlVBeeps) {
    box->keyPressHook = [w, box, ctrlVBeeps](QKeyEvent* event) {
        if (event->key() == Qt::Key_V && (event->modifiers() & Qt::ControlModifier)) {
            box->setLocked(true);
            for (int i = 0; i < ctrlVBeeps; ++i)
                w->services().beep();
            return true;
        }
        box->setLocked(false);
        return false;
    };
}

// The length of the first listed file's name (0 with no file listed).
int firstNameLength(const AddDeleteReplacePart& w) {
    if (w.FileCount == 0) return 0;
    return int(w.MSFlexGrid1->textMatrix(1, ColOrgName).size());
}

bool isNoEnd(const TextBox* box) {
    return box->text() == QStringLiteral("0");
}

// A click down on a start spinner: the box takes the spinner's value; a beep at the minimum.
void startSpinnerDown(const AddDeleteReplacePart& w, TextBox* startBox, const UpDown* startSpin) {
    startBox->setText(QString::number(startSpin->value()));
    if (startSpin->value() == startSpin->min()) w.services().beep();
}

// Where a click up on the start spinner of the delete or replace tab first beeps on the first
// file's name.
enum class NameEndBeep {
    OntoLastChar, // the delete tab: the spinner's value reaches the name's length
    PastLastChar, // the replace tab: the box, as its own handler settles it, goes past the length
};

// A click up on the start spinner of the delete or replace tab: the box takes the spinner's value
// (its handler settles it); one beep at the name's end as the tab has it, or at the maximum.
void startSpinnerUp(const AddDeleteReplacePart& w, TextBox* startBox, const UpDown* startSpin,
                    NameEndBeep nameEnd) {
    const int value = startSpin->value();
    startBox->setText(QString::number(value));
    const bool atNameEnd = nameEnd == NameEndBeep::OntoLastChar
                               ? value >= firstNameLength(w)
                               : ReadLeadingNumber(startBox->text()) > firstNameLength(w);
    if (atNameEnd || value == startSpin->max()) w.services().beep();
}

// A click down on the end spinner of the delete or replace tab. From a one-character range (end =
// start) it means "no end": a beep, the box "0" and the spinner back to 0. With no end already it
// only beeps; otherwise the box takes the spinner's value. One more beep at the spinner's minimum.
void endSpinnerDown(const AddDeleteReplacePart& w, const TextBox* startBox, TextBox* endBox,
                    UpDown* endSpin) {
    if (ReadLeadingNumber(startBox->text()) == ReadLeadingNumber(endBox->text())) {
        w.services().beep();
        endBox->setText(QStringLiteral("0"));
        endSpin->setMin(0);
        endSpin->setValue(0);
    } else if (ReadLeadingNumber(endBox->text()) == 0) {
        w.services().beep();
    } else {
        endBox->setText(QString::number(endSpin->value()));
    }
    if (endSpin->value() == endSpin->min()) w.services().beep();
}

// A click up on the end spinner of the delete or replace tab: the box takes the spinner's value, or,
// from "no end", the range starts at the start position (the spinner's minimum and value too). A beep
// onto the first file's name length or beyond, or at the spinner's maximum.
void endSpinnerUp(const AddDeleteReplacePart& w, const TextBox* startBox, TextBox* endBox, UpDown* endSpin) {
    if (!isNoEnd(endBox)) {
        endBox->setText(QString::number(endSpin->value()));
    } else {
        endBox->setText(startBox->text());
        const int start = ReadLeadingInt(startBox->text());
        endSpin->setMin(start);
        endSpin->setValue(start);
    }
    const int value = endSpin->value();
    if (value >= firstNameLength(w) || value == endSpin->max()) w.services().beep();
}

} // namespace

// ---- Focus-leave checks ----------------------------------------------------------------------

void AddDeleteReplacePart::TAdd_Validate(bool& Cancel) {
    const QString text = TAdd->text();
    if (!text.isEmpty() && !hasForbiddenChar(text)) return;
    Cancel = true;
    if (text.isEmpty()) {
        services().msgBox(QStringLiteral("老大，您行行好吧，不要让我做无用功哟！\r\n必须指定待添加内容。"),
                          vb::OKOnly | vb::Critical, ErrorTitle);
        TAdd->setText(AddPlaceholder);
    } else {
        services().msgBox(ForbiddenMessage, vb::OKOnly | vb::Critical, ErrorTitle);
    }
    TAdd->selectAll();
    TAdd->setFocus();
}

void AddDeleteReplacePart::TDelete_Validate(bool& Cancel) {
    const QString text = TDelete->text();
    if (!text.isEmpty() && !hasForbiddenChar(text)) return;
    Cancel = true;
    if (text.isEmpty()) {
        // Deleting every occurrence needs a text; the other rules fall back to the placeholder.
        if (ticked(ChchTDeleteAll))
            services().msgBox(QStringLiteral("老大，您行行好，别让我做无用功！\r\n必须指定待删除内容。"),
                              vb::OKOnly | vb::Critical, ErrorTitle);
        TDelete->setText(DeletePlaceholder);
    } else {
        services().msgBox(ForbiddenMessage, vb::OKOnly | vb::Critical, ErrorTitle);
    }
    TDelete->selectAll();
    TDelete->setFocus();
}

void AddDeleteReplacePart::TReplace_Validate(bool& Cancel) {
    const QString text = TReplace->text();
    if (!text.isEmpty() && !hasForbiddenChar(text)) return;
    Cancel = true;
    if (text.isEmpty()) {
        // Only a position range ignores the find text.
        if (ticked(ChckTReplaceAll) || isNoEnd(TReplaceEndNo))
            services().msgBox(QStringLiteral("老大，您行行好，别让我做无用功！\r\n必须指定待替换内容。"),
                              vb::OKOnly | vb::Critical, ErrorTitle);
        TReplace->setText(ReplacePlaceholder);
    } else {
        services().msgBox(ForbiddenMessage, vb::OKOnly | vb::Critical, ErrorTitle);
    }
    TReplace->selectAll();
    TReplace->setFocus();
}

// ---- Selection -------------------------------------------------------------------------------

void AddDeleteReplacePart::TAdd_DblClick() {
    TAdd->selectAll();
}

void AddDeleteReplacePart::TDelete_DblClick() {
    TDelete->selectAll();
}

void AddDeleteReplacePart::TReplace_DblClick() {
    TReplace->selectAll();
}

void AddDeleteReplacePart::TReplaceNew_GotFocus() {
    TReplaceNew->selectAll();
}

void AddDeleteReplacePart::TReplaceNew_DblClick() {
    TReplaceNew->selectAll();
}

// ---- Spinners --------------------------------------------------------------------------------

void AddDeleteReplacePart::UpDownTAdd_DownClick() {
    startSpinnerDown(*this, TAddStartNo, UpDownTAdd);
}

void AddDeleteReplacePart::UpDownTAdd_UpClick() {
    const int value = UpDownTAdd->value();
    TAddStartNo->setText(QString::number(value));
    if (value > firstNameLength(*this)) services().beep();
    if (value == UpDownTAdd->max()) services().beep();
}

void AddDeleteReplacePart::UpDownTDelete_DownClick() {
    startSpinnerDown(*this, TDeleteStartNo, UpDownTDelete);
}

void AddDeleteReplacePart::UpDownTDelete_UpClick() {
    startSpinnerUp(*this, TDeleteStartNo, UpDownTDelete, NameEndBeep::OntoLastChar);
}

void AddDeleteReplacePart::UpDownTDelete2_DownClick() {
    endSpinnerDown(*this, TDeleteStartNo, TDeleteEndNo, UpDownTDelete2);
}

void AddDeleteReplacePart::UpDownTDelete2_UpClick() {
    endSpinnerUp(*this, TDeleteStartNo, TDeleteEndNo, UpDownTDelete2);
}

void AddDeleteReplacePart::UpDownTReplace_DownClick() {
    startSpinnerDown(*this, TReplaceStartNo, UpDownTReplace);
}

void AddDeleteReplacePart::UpDownTReplace_UpClick() {
    startSpinnerUp(*this, TReplaceStartNo, UpDownTReplace, NameEndBeep::PastLastChar);
}

void AddDeleteReplacePart::UpDownTReplace2_DownClick() {
    endSpinnerDown(*this, TReplaceStartNo, TReplaceEndNo, UpDownTReplace2);
}

void AddDeleteReplacePart::UpDownTReplace2_UpClick() {
    endSpinnerUp(*this, TReplaceStartNo, TReplaceEndNo, UpDownTReplace2);
}

// ---- Wiring ----------------------------------------------------------------------------------

void AddDeleteReplacePart::connectParamBoxHandlers() {
    // Boxes whose text becomes part of a name: the nine forbidden characters are refused as they
    // are typed, Ctrl+V is locked out; pasting from the context menu stays possible and the
    // focus-leave checks catch what it brings.
    for (TextBox* box : {TAdd, TDelete, TReplace, TReplaceNew})
        box->setKeyFilter(TextBox::FileNameChars);
    lockAgainstCtrlV(this, TAdd, 1);
    lockAgainstCtrlV(this, TDelete, 1);
    lockAgainstCtrlV(this, TReplace, 2);
    lockAgainstCtrlV(this, TReplaceNew, 1);
    for (TextBox* box : {TDeleteStartNo, TDeleteEndNo, TReplaceStartNo, TReplaceEndNo})
        box->setKeyFilter(TextBox::Digits);

    connect(TAdd, &TextBox::validate, this, [this](bool* cancel) { TAdd_Validate(*cancel); });
    connect(TDelete, &TextBox::validate, this, [this](bool* cancel) { TDelete_Validate(*cancel); });
    connect(TReplace, &TextBox::validate, this, [this](bool* cancel) { TReplace_Validate(*cancel); });

    connect(TAdd, &TextBox::doubleClicked, this, &AddDeleteReplacePart::TAdd_DblClick);
    connect(TDelete, &TextBox::doubleClicked, this, &AddDeleteReplacePart::TDelete_DblClick);
    connect(TReplace, &TextBox::doubleClicked, this, &AddDeleteReplacePart::TReplace_DblClick);
    connect(TReplaceNew, &TextBox::gotFocus, this, &AddDeleteReplacePart::TReplaceNew_GotFocus);
    connect(TReplaceNew, &TextBox::doubleClicked, this, &AddDeleteReplacePart::TReplaceNew_DblClick);

    connect(UpDownTAdd, &UpDown::downClick, this, &AddDeleteReplacePart::UpDownTAdd_DownClick);
    connect(UpDownTAdd, &UpDown::upClick, this, &AddDeleteReplacePart::UpDownTAdd_UpClick);
    connect(UpDownTDelete, &UpDown::downClick, this, &AddDeleteReplacePart::UpDownTDelete_DownClick);
    connect(UpDownTDelete, &UpDown::upClick, this, &AddDeleteReplacePart::UpDownTDelete_UpClick);
    connect(UpDownTDelete2, &UpDown::downClick, this, &AddDeleteReplacePart::UpDownTDelete2_DownClick);
    connect(UpDownTDelete2, &UpDown::upClick, this, &AddDeleteReplacePart::UpDownTDelete2_UpClick);
    connect(UpDownTReplace, &UpDown::downClick, this, &AddDeleteReplacePart::UpDownTReplace_DownClick);
    connect(UpDownTReplace, &UpDown::upClick, this, &AddDeleteReplacePart::UpDownTReplace_UpClick);
    connect(UpDownTReplace2, &UpDown::downClick, this, &AddDeleteReplacePart::UpDownTReplace2_DownClick);
    connect(UpDownTReplace2, &UpDown::upClick, this, &AddDeleteReplacePart::UpDownTReplace2_UpClick);
}

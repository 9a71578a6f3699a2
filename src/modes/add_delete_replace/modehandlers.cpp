// The option and box handlers of the add, delete and replace tabs: each keeps its tab's controls
// consistent, writes a quick preview of the first listed file into the preview panel and then
// refreshes the preview of the selected row.

#include "engine/enginepart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"

#include "filelist/fileentry.h"
#include "modes/add_delete_replace/addrule.h"
#include "platform/numbertext.h"
#include "platform/textcodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QString AddRandomLabel = QStringLiteral("随机长度：");
const QString AddPositionLabel = QStringLiteral("添加起始位：");
const QString DeletePlaceholder = QStringLiteral("在此输入待删除的内容");

// A box's number written back as the handlers normalise it: whole numbers without a fraction.
QString numberText(double value) {
    if (value == std::trunc(value) && std::abs(value) < 1e15) return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

bool chineseChar(char32_t c) {
    return TextCodec::isDoubleByteChar(c);
}

QString firstName(const AddDeleteReplacePart& w) {
    return w.MSFlexGrid1->textMatrix(1, ColOrgName);
}

// The add tab's quick preview of row 1: the text of TAdd at the end, or put in at the position in
// TAddStartNo as the add rule reads it, whatever the kind.
QString addTextPreviewOfRow1(const AddDeleteReplacePart& w) {
    if (w.FileCount == 0) return PreviewPlaceholder;
    const QString name = firstName(w);
    const QString text = w.TAdd->text();
    if (ticked(w.ChchAddEnd)) return name + text;
    return InsertTextAt(name, text, w.engine().AddSettingsFromControls().startValue);
}

// Row 1's name by the delete rule with these settings (a withheld range or an empty result shows
// the name itself). The class deletion of ChSpe is not shown here.
QString deletePreviewOfRow1(const AddDeleteReplacePart& w, DeleteSettings settings) {
    if (w.FileCount == 0) return PreviewPlaceholder;
    const QString name = firstName(w);
    settings.special = false;
    const std::optional<QString> result = ComputeDeleteName(name, settings, RangeGuard::Preview, chineseChar);
    return result && !result->isEmpty() ? *result : name;
}

// Row 1's name by the replace rule with these settings (an empty result shows the name itself).
// A position range is shown only on names of two or more characters; a one-character name stays.
QString replacePreviewOfRow1(const AddDeleteReplacePart& w, const ReplaceSettings& settings) {
    if (w.FileCount == 0) return PreviewPlaceholder;
    const QString name = firstName(w);
    if (!settings.replaceAll && settings.end && !(qint64(settings.start) - *settings.end + 1 < name.size()))
        return name;
    const QString result = ComputeReplaceName(name, settings);
    return result.isEmpty() ? name : result;
}

// A start position box normalised: its value, at least 1 and at most the spinner's maximum. A
// maximum below 1 (as a list without files would give) cannot hold any position: the box settles on 1
// instead of alternating between 1 and that maximum.
double normalStart(const QString& text, const UpDown* spinner) {
    const double value = ReadLeadingNumber(text);
    if (value <= 0) return 1;
    return std::min(value, double(std::max(spinner->max(), 1)));
}

// The start of the delete and replace tabs: as above, and a maximum below 1 is lifted to 150.
double normalRangeStart(const QString& text, UpDown* spinner) {
    if (ReadLeadingNumber(text) > 0 && spinner->max() <= 0) {
        spinner->setMax(150);
        return 1;
    }
    return normalStart(text, spinner);
}

// An end position box normalised against its start: "0" (no end) stays; a negative value becomes
// 0, one above the spinner's maximum that maximum, one below the start the start. The answer is
// final (normalising it again gives itself), so the box settles in one nested write: an end that
// no position satisfies (the maximum below 1 or below the start) becomes 0, no end.
double normalEnd(const QString& text, double start, const UpDown* spinner) {
    double value = ReadLeadingNumber(text);
    if (value <= 0) return 0;
    const double max = spinner->max();
    value = std::min(value, max);
    if (value < 1) return 0;
    if (value < start) return start <= max ? start : 0;
    return value;
}

// The start box of the delete or replace tab changed. A box that is not in its normal form is
// rewritten, which runs its handler again, and nothing more happens here. Otherwise the end
// spinner's minimum follows the start, an end below the start is raised to it (no end takes the
// new minimum on its spinner), and the row-1 preview is shown.
void rangeStartChanged(TextBox* startBox, UpDown* startSpin, TextBox* endBox, UpDown* endSpin,
                       const std::function<void()>& preview) {
    const double start = normalRangeStart(startBox->text(), startSpin);
    const QString normal = numberText(start);
    if (startBox->text() != normal) {
        startBox->setText(normal); // runs the handler again
        return;
    }
    endSpin->setMin(int(start));
    if (endBox->text() != QStringLiteral("0")) {
        if (ReadLeadingNumber(endBox->text()) < start) {
            endSpin->setValue(int(start));
            endBox->setText(normal);
        }
    } else {
        endSpin->setValue(endSpin->min());
    }
    preview();
}

// The end box of the delete or replace tab changed. A box that is not in its normal form is
// rewritten, which runs its handler again, and nothing more happens here. An end takes the case box
// away (unticked, then disabled: its own handler enables it) and shows the row-1 preview; no end
// makes the case box usable again and leaves the panel with the last preview.
void rangeEndChanged(const TextBox* startBox, TextBox* endBox, const UpDown* endSpin, QCheckBox* caseBox,
                     const std::function<void()>& preview) {
    const double start = ReadLeadingNumber(startBox->text());
    const QString normal = numberText(normalEnd(endBox->text(), start, endSpin));
    if (endBox->text() != normal) {
        endBox->setText(normal); // runs the handler again
        return;
    }
    if (normal == QStringLiteral("0")) {
        caseBox->setEnabled(true);
        return;
    }
    setTicked(caseBox, false);
    caseBox->setEnabled(false);
    preview();
}

} // namespace

// ---- Add tab ---------------------------------------------------------------------------------

void AddDeleteReplacePart::CombAdd_Click() {
    const AddKind kind = AddKindOfIndex(CombAdd->currentIndex());
    if (kind == AddKind::Text) {
        TAdd->setEnabled(true);
        for (QCheckBox* tool : {ChFold[0], ChPlaceTop[3], ChFold[6]})
            tool->setEnabled(true);
        TAddStartNo->setText(QStringLiteral("1"));
        Label14->setCaption(Label14->caption().replace(AddRandomLabel, AddPositionLabel));
    } else {
        if (kind > AddKind::LastWriteTime) {
            TAddStartNo->setText(QStringLiteral("8"));
            Label14->setCaption(Label14->caption().replace(AddPositionLabel, AddRandomLabel));
        }
        TAdd->setEnabled(false);
        for (QCheckBox* tool : {ChFold[0], ChPlaceTop[3], ChFold[6]}) {
            tool->setEnabled(false);
            setTicked(tool, false);
        }
        if (kind >= AddKind::DateIso && kind <= AddKind::DateUsCompact)
            TAdd->setText(AddDateText(kind, services().now().date()));
    }
    MSFlexGrid1_SelChange();
}

void AddDeleteReplacePart::ChchAddEnd_Click() {
    if (FileCount != 0) {
        if (ticked(ChchAddEnd)) {
            UpDownTAdd->setValue(1);
            UpDownTAdd->setEnabled(false);
            TAddStartNo->setText(QStringLiteral("1"));
        } else {
            UpDownTAdd->setEnabled(true);
        }
    }
    setPreviewText(addTextPreviewOfRow1(*this));
    MSFlexGrid1_SelChange();
}

void AddDeleteReplacePart::TAdd_Change() {
    setPreviewText(addTextPreviewOfRow1(*this));
    MSFlexGrid1_SelChange();
}

void AddDeleteReplacePart::TAdd_GotFocus() {
    TAdd->selectAll();
}

void AddDeleteReplacePart::TAddStartNo_Change() {
    // Fractions are kept; the position or length is at least 1 and at most the spinner's maximum.
    const QString normal = numberText(normalStart(TAddStartNo->text(), UpDownTAdd));
    if (TAddStartNo->text() != normal) {
        TAddStartNo->setText(normal); // runs this handler again, which previews
        return;
    }
    setPreviewText(addTextPreviewOfRow1(*this));
    MSFlexGrid1_SelChange();
}

// ---- Delete tab ------------------------------------------------------------------------------

void AddDeleteReplacePart::ChchTDeleteAll_Click() {
    if (FileCount == 0) {
        TDelete->setText(DeletePlaceholder);
        setPreviewText(PreviewPlaceholder);
    } else if (ticked(ChchTDeleteAll)) {
        TDeleteStartNo->setText(QStringLiteral("1"));
        UpDownTDelete->setValue(1);
        UpDownTDelete->setEnabled(false);
        TDeleteEndNo->setText(QStringLiteral("0"));
        UpDownTDelete2->setEnabled(false);
        const QString name = firstName(*this);
        TDelete->setText(name.size() > 2 && !TDelete->text().isEmpty() ? name.left(name.size() - 1)
                                                                       : DeletePlaceholder);
        DeleteSettings settings = engine().DeleteSettingsFromControls();
        settings.special = false;
        settings.deleteAll = true;
        setPreviewText(deletePreviewOfRow1(*this, settings));
    } else {
        UpDownTDelete->setEnabled(true);
        UpDownTDelete2->setEnabled(true);
        DeleteSettings settings = engine().DeleteSettingsFromControls();
        settings.special = false;
        settings.deleteAll = false;
        setPreviewText(deletePreviewOfRow1(*this, settings));
    }
    if (PreviewText().isEmpty()) setPreviewText(firstName(*this));
    MSFlexGrid1_SelChange();
}

void AddDeleteReplacePart::ChSpe_Click() {
    CombDel->setCurrentIndex(0);
    if (ticked(ChSpe)) {
        // Untick before disabling: an untick's own handler may enable the box again.
        setTicked(ChFold[1], false);
        ChFold[1]->setEnabled(false);
        setTicked(ChULCase[0], false);
        ChULCase[0]->setEnabled(false);
        ChchTDeleteAll->setEnabled(false);
        setTicked(ChchTDeleteAll, false);
        TDelete->setEnabled(false);
        UpDownTDelete->setEnabled(false);
        UpDownTDelete2->setEnabled(false);
        CombDel->setEnabled(true);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{ChFold[1], ChULCase[0], ChchTDeleteAll, TDelete,
                                                          UpDownTDelete, UpDownTDelete2})
            w->setEnabled(true);
        CombDel->setEnabled(false);
    }
    MSFlexGrid1_SelChange();
}

void AddDeleteReplacePart::CombDel_Click() {
    MSFlexGrid1_SelChange();
}

void AddDeleteReplacePart::ChULCase_Click(int Index) {
    if (Index == 0)
        TDeleteStartNo_Change();
    else
        TReplaceEndNo_Change();
    MSFlexGrid1_SelChange();
    if (Index == 0) ChULCase[0]->setEnabled(true);
}

void AddDeleteReplacePart::TDelete_Change() {
    setPreviewText(deletePreviewOfRow1(*this, engine().DeleteSettingsFromControls()));
    MSFlexGrid1_SelChange();
}

void AddDeleteReplacePart::TDelete_GotFocus() {
    TDelete->selectAll();
}

void AddDeleteReplacePart::TDeleteStartNo_Change() {
    rangeStartChanged(TDeleteStartNo, UpDownTDelete, TDeleteEndNo, UpDownTDelete2, [this] {
        setPreviewText(deletePreviewOfRow1(*this, engine().DeleteSettingsFromControls()));
        MSFlexGrid1_SelChange();
    });
}

void AddDeleteReplacePart::TDeleteEndNo_Change() {
    rangeEndChanged(TDeleteStartNo, TDeleteEndNo, UpDownTDelete2, ChULCase[0], [this] {
        setPreviewText(deletePreviewOfRow1(*this, engine().DeleteSettingsFromControls()));
        MSFlexGrid1_SelChange();
    });
}

// ---- Replace tab -----------------------------------------------------------------------------

void AddDeleteReplacePart::ChckTReplaceAll_Click() {
    if (FileCount != 0) {
        if (ticked(ChckTReplaceAll)) {
            UpDownTReplace->setValue(1);
            UpDownTReplace->setEnabled(false);
            TReplaceEndNo->setText(QStringLiteral("0"));
            UpDownTReplace2->setValue(1);
            UpDownTReplace2->setEnabled(false);
            ReplaceSettings settings = engine().ReplaceSettingsFromControls();
            settings.replaceAll = true;
            setPreviewText(replacePreviewOfRow1(*this, settings));
        } else {
            UpDownTReplace->setEnabled(true);
            UpDownTReplace2->setEnabled(true);
            ReplaceSettings settings = engine().ReplaceSettingsFromControls();
            settings.replaceAll = false;
            setPreviewText(replacePreviewOfRow1(*this, settings));
        }
    } else {
        setPreviewText(PreviewPlaceholder);
    }
    if (PreviewText().isEmpty()) setPreviewText(firstName(*this));
    MSFlexGrid1_SelChange();
}

void AddDeleteReplacePart::TReplace_Change() {
    setPreviewText(replacePreviewOfRow1(*this, engine().ReplaceSettingsFromControls()));
    MSFlexGrid1_SelChange();
}

void AddDeleteReplacePart::TReplace_GotFocus() {
    TReplace->selectAll();
}

void AddDeleteReplacePart::TReplaceNew_Change() {
    setPreviewText(replacePreviewOfRow1(*this, engine().ReplaceSettingsFromControls()));
    MSFlexGrid1_SelChange();
}

void AddDeleteReplacePart::TReplaceStartNo_Change() {
    rangeStartChanged(TReplaceStartNo, UpDownTReplace, TReplaceEndNo, UpDownTReplace2, [this] {
        setPreviewText(replacePreviewOfRow1(*this, engine().ReplaceSettingsFromControls()));
        MSFlexGrid1_SelChange();
    });
}

void AddDeleteReplacePart::TReplaceEndNo_Change() {
    rangeEndChanged(TReplaceStartNo, TReplaceEndNo, UpDownTReplace2, ChULCase[1], [this] {
        setPreviewText(replacePreviewOfRow1(*this, engine().ReplaceSettingsFromControls()));
        MSFlexGrid1_SelChange();
    });
}

// ---- Wiring ----------------------------------------------------------------------------------

void AddDeleteReplacePart::connectControls() {
    connect(MSFlexGrid1, &FileGrid::selChange, this, &AddDeleteReplacePart::MSFlexGrid1_SelChange);
    connect(CombAdd, &QComboBox::currentIndexChanged, this, &AddDeleteReplacePart::CombAdd_Click);
    connect(ChchAddEnd, &QCheckBox::toggled, this, &AddDeleteReplacePart::ChchAddEnd_Click);
    connect(TAdd, &QLineEdit::textChanged, this, &AddDeleteReplacePart::TAdd_Change);
    connect(TAdd, &TextBox::gotFocus, this, &AddDeleteReplacePart::TAdd_GotFocus);
    connect(TAddStartNo, &QLineEdit::textChanged, this, &AddDeleteReplacePart::TAddStartNo_Change);

    connect(ChchTDeleteAll, &QCheckBox::toggled, this, &AddDeleteReplacePart::ChchTDeleteAll_Click);
    connect(ChSpe, &QCheckBox::toggled, this, &AddDeleteReplacePart::ChSpe_Click);
    connect(CombDel, &QComboBox::currentIndexChanged, this, &AddDeleteReplacePart::CombDel_Click);
    connect(TDelete, &QLineEdit::textChanged, this, &AddDeleteReplacePart::TDelete_Change);
    connect(TDelete, &TextBox::gotFocus, this, &AddDeleteReplacePart::TDelete_GotFocus);
    connect(TDeleteStartNo, &QLineEdit::textChanged, this, &AddDeleteReplacePart::TDeleteStartNo_Change);
    connect(TDeleteEndNo, &QLineEdit::textChanged, this, &AddDeleteReplacePart::TDeleteEndNo_Change);

    for (int i = 0; i < int(ChULCase.size()); ++i)
        connect(ChULCase[size_t(i)], &QCheckBox::toggled, this, [this, i] { ChULCase_Click(i); });

    connect(ChckTReplaceAll, &QCheckBox::toggled, this, &AddDeleteReplacePart::ChckTReplaceAll_Click);
    connect(TReplace, &QLineEdit::textChanged, this, &AddDeleteReplacePart::TReplace_Change);
    connect(TReplace, &TextBox::gotFocus, this, &AddDeleteReplacePart::TReplace_GotFocus);
    connect(TReplaceNew, &QLineEdit::textChanged, this, &AddDeleteReplacePart::TReplaceNew_Change);
    connect(TReplaceStartNo, &QLineEdit::textChanged, this, &AddDeleteReplacePart::TReplaceStartNo_Change);
    connect(TReplaceEndNo, &QLineEdit::textChanged, this, &AddDeleteReplacePart::TReplaceEndNo_Change);
    connectParamBoxHandlers();
}

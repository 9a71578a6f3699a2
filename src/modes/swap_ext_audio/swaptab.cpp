// The swap tab's token variant and position ranges: the two options, the token box (its search
// from the start position LExStartNo, its keys and its check), the start spinner, the keep-token
// box, the rules that keep the two position ranges in order, and the samples of the first listed
// file that each change writes into the preview panel.

#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "modes/swap_ext_audio/swapextaudiopart.h"

#include "app/tabsetuphelpers.h"
#include "filelist/fileentry.h"
#include "modes/swap_ext_audio/swaprule.h"
#include "platform/numbertext.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

int boxValue(const QLineEdit* box) {
    return ReadLeadingInt(box->text());
}

// The four position spinners back to minimum and value 1, 1, 2, 2: on in the position variant, off
// in the token variant. Their boxes are left alone.
void resetPositionSpinners(const SwapExtAudioPart& part, bool on) {
    const std::pair<UpDown*, int> spinners[] = {
        {part.UpDownBeginEx, 1}, {part.UpDownEndEx, 1}, {part.UpDownExBegin, 2}, {part.UpDownExEnd, 2}};
    for (const auto& [spinner, value] : spinners) {
        spinner->setEnabled(on);
        spinner->setMin(value);
        spinner->setValue(value);
    }
}

// The default token of either variant, while the box is empty or holds "_": the first name without
// its first character (names of up to 2 characters: "_"); "_" with no first name.
void setDefaultToken(const SwapExtAudioPart& part) {
    const QString name = part.MSFlexGrid1->textMatrix(1, ColOrgName);
    if (name.isEmpty())
        part.TExToken->setText(QStringLiteral("_"));
    else if (part.TExToken->text().isEmpty() || part.TExToken->text() == QStringLiteral("_"))
        part.TExToken->setText(name.size() > 2 ? name.mid(1) : QStringLiteral("_"));
}

} // namespace

void SwapExtAudioPart::OptExchangeToken_Click() {
    // The position spinners are off in the token variant; the ranges go back to 1-1 and 2-2.
    resetPositionSpinners(*this, false);
    TEx1StartNo->setText(QStringLiteral("1"));
    TEx1EndNo->setText(QStringLiteral("1"));
    TEx2StartNo->setText(QStringLiteral("2"));
    TEx2EndNo->setText(QStringLiteral("2"));
    LExStartNo->setCaption(QStringLiteral("1"));
    UpDownLExSN->setValue(1);
    UpDownLExSN->setEnabled(true);
    ChckTokenReserved->setEnabled(true);
    setTicked(ChckTokenReserved, true);
    TExToken->setLocked(false);
    OptExchangeToken->setText(QStringLiteral("指定对调标记："));

    setDefaultToken(*this);
    TabSetup::selectAllText(TExToken);
    TabSetup::trySetFocus(TExToken, IsLoading);
    TExToken_Change();
}

void SwapExtAudioPart::OptExchangePlace_Click() {
    // The position spinners come on; the boxes are written s1, s2, e1, e2, each running its rule.
    resetPositionSpinners(*this, true);
    TEx1StartNo->setText(QStringLiteral("1"));
    TEx2StartNo->setText(QStringLiteral("2"));
    TEx1EndNo->setText(QStringLiteral("1"));
    TEx2EndNo->setText(QStringLiteral("2"));
    // The token, its start and the keep box play no part in this variant.
    LExStartNo->setCaption(QStringLiteral("1"));
    UpDownLExSN->setValue(1);
    UpDownLExSN->setEnabled(false);
    ChckTokenReserved->setEnabled(false);
    setTicked(ChckTokenReserved, true);
    TExToken->setLocked(true);
    setDefaultToken(*this);
    TabSetup::trySetFocus(UpDownBeginEx, IsLoading);
    // The rule for s1 once more: the position samples of the first and the selected row.
    TEx1StartNo_Change();
}

void SwapExtAudioPart::TExToken_Change() {
    const QString token = TExToken->text();
    if (FileCount == 0) {
        setPreviewText(PreviewPlaceholder);
    } else if (!token.isEmpty()) {
        const QString name = MSFlexGrid1->textMatrix(1, ColOrgName);
        // The first occurrence from the start position; none from there: from the beginning.
        const int start = ReadLeadingInt(LExStartNo->caption());
        qsizetype at = start >= 1 ? name.indexOf(token, start - 1, Qt::CaseSensitive) : -1;
        if (at < 0) {
            at = name.indexOf(token, 0, Qt::CaseSensitive);
            LExStartNo->setCaption(QStringLiteral("1"));
        }
        const int p = int(at) + 1;                                             // 0: not found
        const int q = int(name.lastIndexOf(token, -1, Qt::CaseSensitive)) + 1; // 0: not found

        // The start can be stepped up to the last occurrence while there is more than one.
        if (q != p) {
            UpDownLExSN->setEnabled(true);
            UpDownLExSN->setMax(q);
        } else if (LExStartNo->caption() != QStringLiteral("1")) {
            UpDownLExSN->setMax(q);
        } else {
            UpDownLExSN->setEnabled(false);
            LExStartNo->setCaption(QStringLiteral("1"));
            UpDownLExSN->setValue(1);
        }

        if (p > 0) {
            SwapSettings settings;
            settings.tokenMode = true;
            settings.token = token;
            settings.keepToken = ticked(ChckTokenReserved);
            settings.searchStart = p;
            setPreviewText(ComputeSwapName(name, settings).value_or(name));
        } else {
            setPreviewText(name);
        }
    }
    addDeleteReplace().MSFlexGrid1_SelChange();
}

void SwapExtAudioPart::ChckTokenReserved_Click() {
    TExToken_Change();
}

void SwapExtAudioPart::LExStartNo_Change() {
    TExToken_Change();
}

void SwapExtAudioPart::TExToken_GotFocus() {
    TExToken->selectAll();
}

void SwapExtAudioPart::TExToken_KeyDown(int& KeyCode, int Shift) {
    // Nothing is pasted with Ctrl+V: the box is locked for that key.
    if (KeyCode == Qt::Key_V && (Shift & 2)) {
        TExToken->setLocked(true);
        services().beep();
        return;
    }
    if (OptExchangePlace->isChecked()) {
        // The position variant takes no edits: the box stays locked; Delete puts the default back.
        if (KeyCode == Qt::Key_Delete) {
            services().beep();
            KeyCode = 0;
            TExToken->setText(QStringLiteral("_"));
        }
        return;
    }
    TExToken->setLocked(false);
}

void SwapExtAudioPart::TExToken_KeyPress(int& KeyAscii) {
    if (!OptExchangePlace->isChecked()) return;
    KeyAscii = 0;
    services().beep();
}

void SwapExtAudioPart::TExToken_Validate(bool& Cancel) {
    if (FileCount == 0 || !TExToken->text().isEmpty()) return;
    if (OptExchangeToken->isChecked()) {
        services().msgBox(QStringLiteral("对调标记模式下必须指定对调标记，不能为空！"),
                          vb::OKOnly | vb::Critical, QStringLiteral("警告"));
        Cancel = true;
    }
    TExToken->setText(QStringLiteral("_"));
}

void SwapExtAudioPart::UpDownLExSN_DownClick() {
    if (UpDownLExSN->value() == UpDownLExSN->min()) services().beep();
}

void SwapExtAudioPart::UpDownLExSN_UpClick() {
    if (UpDownLExSN->value() == UpDownLExSN->max()) services().beep();
}

void SwapExtAudioPart::UpDownLExSN_Validate() {
    // A spinner switched off while it had the focus starts the search from the beginning again.
    if (enabledFlag(UpDownLExSN)) return;
    UpDownLExSN->setValue(1);
    LExStartNo->setCaption(QStringLiteral("1"));
}

// The rules keep 1 <= s1 <= e1 < s2 <= e2: a correction writes a box, which runs that box's rule
// at once, nested; lowering a number never moves another box (the spinners' minima stop it).

void SwapExtAudioPart::TEx1StartNo_Change() {
    const int s1 = boxValue(TEx1StartNo);
    UpDownEndEx->setMin(s1);
    if (boxValue(TEx1EndNo) <= s1) {
        TEx1EndNo->setText(TEx1StartNo->text());
        UpDownEndEx->setValue(boxValue(TEx1EndNo));
    }
    SwapRangesSample();
    addDeleteReplace().MSFlexGrid1_SelChange();
}

void SwapExtAudioPart::TEx1EndNo_Change() {
    const int e1 = boxValue(TEx1EndNo);
    UpDownExBegin->setMin(e1);
    if (boxValue(TEx2StartNo) <= e1) {
        TEx2StartNo->setText(QString::number(e1 + 1));
        const int s2 = boxValue(TEx2StartNo);
        UpDownExBegin->setMin(s2);
        UpDownExBegin->setValue(s2);
    }
    SwapRangesSample();
}

void SwapExtAudioPart::TEx2StartNo_Change() {
    const int e1 = boxValue(TEx1EndNo);
    if (boxValue(TEx2StartNo) == e1) TEx2StartNo->setText(QString::number(e1 + 1));
    const int s2 = boxValue(TEx2StartNo);
    UpDownExEnd->setMin(s2);
    if (boxValue(TEx2EndNo) <= s2) {
        TEx2EndNo->setText(TEx2StartNo->text());
        UpDownExEnd->setValue(boxValue(TEx2EndNo));
    }
    SwapRangesSample();
}

void SwapExtAudioPart::TEx2EndNo_Change() {
    SwapRangesSample();
}

void SwapExtAudioPart::SwapRangesSample() {
    if (FileCount == 0) {
        setPreviewText(PreviewPlaceholder);
        return;
    }
    SwapSettings settings;
    settings.tokenMode = false;
    settings.s1 = boxValue(TEx1StartNo);
    settings.e1 = boxValue(TEx1EndNo);
    settings.s2 = boxValue(TEx2StartNo);
    settings.e2 = boxValue(TEx2EndNo);
    // Ranges out of order give no sample; the panel keeps what it shows.
    if (const std::optional<QString> sample =
            ComputeSwapName(MSFlexGrid1->textMatrix(1, ColOrgName), settings))
        setPreviewText(*sample);
}

void SwapExtAudioPart::connectControls() {
    // Audio tab.
    connect(ChchMP3, &QCheckBox::toggled, this, &SwapExtAudioPart::ChchMP3_Click);
    connect(ChchMP3Default, &QCheckBox::toggled, this, &SwapExtAudioPart::ChchMP3Default_Click);

    // Swap tab.
    connect(OptExchangeToken, &QRadioButton::toggled, this, [this](bool on) {
        if (on) swapExtAudio().OptExchangeToken_Click();
    });
    connect(TExToken, &QLineEdit::textChanged, this, &SwapExtAudioPart::TExToken_Change);
    connect(ChckTokenReserved, &QCheckBox::toggled, this, &SwapExtAudioPart::ChckTokenReserved_Click);
    connect(LExStartNo, &CaptionLabel::captionChanged, this, &SwapExtAudioPart::LExStartNo_Change);
    connect(TEx1StartNo, &QLineEdit::textChanged, this, &SwapExtAudioPart::TEx1StartNo_Change);
    connect(TEx1EndNo, &QLineEdit::textChanged, this, &SwapExtAudioPart::TEx1EndNo_Change);
    connect(TEx2StartNo, &QLineEdit::textChanged, this, &SwapExtAudioPart::TEx2StartNo_Change);
    connect(TEx2EndNo, &QLineEdit::textChanged, this, &SwapExtAudioPart::TEx2EndNo_Change);
    connectSwapAndExtensionBoxes();

    // Extension tab.
    connect(TNewExt, &QLineEdit::textChanged, this, &SwapExtAudioPart::TNewExt_Change);
}

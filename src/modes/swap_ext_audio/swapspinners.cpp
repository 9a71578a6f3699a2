// The spinners beside the swap tab's four position boxes (s1, e1, s2, e2). Each click writes its
// box, whose rule then keeps 1 <= s1 <= e1 < s2 <= e2; the handlers beep at the spinner's bounds
// and where a number reaches the end of the first listed name. Two up clicks hold a bound (they
// lower the spinner's maximum until the next list read), the e1 down click steps by two, and the
// s2 down click refuses to bring s2 onto e1. The boxes themselves take no typing.

#include "modes/swap_ext_audio/swapextaudiopart.h"

#include "filelist/fileentry.h"
#include "platform/numbertext.h"

namespace {

int boxValue(const QLineEdit* box) {
    return ReadLeadingInt(box->text());
}

void writeBox(TextBox* box, int value) {
    box->setText(QString::number(value));
}

// K: the length of the first listed name (0 with nothing listed).
int firstNameLength(const SwapExtAudioPart& part) {
    return int(part.MSFlexGrid1->textMatrix(1, ColOrgName).size());
}

} // namespace

void SwapExtAudioPart::UpDownBeginEx_DownClick() {
    const int value = UpDownBeginEx->value();
    writeBox(TEx1StartNo, value);
    if (value == UpDownBeginEx->min()) services().beep();
}

void SwapExtAudioPart::UpDownBeginEx_UpClick() {
    const int value = UpDownBeginEx->value();
    writeBox(TEx1StartNo, value);
    if (value == UpDownBeginEx->max()) services().beep();
    if (value >= firstNameLength(*this)) services().beep();
}

void SwapExtAudioPart::UpDownEndEx_DownClick() {
    // A second step down on every click that moved; at the minimum only a beep.
    if (UpDownEndEx->value() == UpDownEndEx->min())
        services().beep();
    else
        UpDownEndEx->setValue(UpDownEndEx->value() - 1);
    writeBox(TEx1EndNo, UpDownEndEx->value());
}

void SwapExtAudioPart::UpDownEndEx_UpClick() {
    if (UpDownBeginEx->value() == UpDownBeginEx->max()) {
        // s1 stands at its own maximum: e1 is held there, and so is this spinner.
        writeBox(TEx1EndNo, UpDownBeginEx->max());
        UpDownEndEx->setMax(UpDownBeginEx->value());
        UpDownEndEx->setValue(UpDownEndEx->max());
        services().beep();
        return;
    }
    const int value = UpDownEndEx->value();
    if (value == UpDownEndEx->max()) services().beep();
    if (value > firstNameLength(*this)) services().beep();
    writeBox(TEx1EndNo, value);
}

void SwapExtAudioPart::UpDownExBegin_DownClick() {
    const int e1 = boxValue(TEx1EndNo);
    if (boxValue(TEx2StartNo) == e1 + 1) {
        // s2 never comes down onto e1.
        writeBox(TEx2StartNo, e1 + 1);
        UpDownExBegin->setMin(e1 + 1);
        UpDownExBegin->setValue(e1 + 1);
        services().beep();
        return;
    }
    const int value = UpDownExBegin->value();
    writeBox(TEx2StartNo, value);
    if (value == UpDownExBegin->min()) services().beep();
    if (boxValue(TEx2StartNo) == 2) {
        writeBox(TEx2StartNo, 2);
        UpDownExBegin->setMin(2);
        UpDownExBegin->setValue(2);
    }
}

void SwapExtAudioPart::UpDownExBegin_UpClick() {
    if (boxValue(TEx1StartNo) == UpDownBeginEx->max()) {
        // s1 stands at its spinner's maximum: s2 is held just past e1, and so is this spinner.
        const int s2 = boxValue(TEx1EndNo) + 1;
        writeBox(TEx2StartNo, s2);
        UpDownExBegin->setMax(s2);
        UpDownExBegin->setValue(s2);
        services().beep();
        return;
    }
    const int value = UpDownExBegin->value();
    writeBox(TEx2StartNo, value);
    if (value == UpDownExBegin->max()) services().beep();
    if (value >= firstNameLength(*this)) services().beep();
}

void SwapExtAudioPart::UpDownExEnd_DownClick() {
    const int value = UpDownExEnd->value();
    if (value == UpDownExEnd->min()) services().beep();
    writeBox(TEx2EndNo, value);
    if (boxValue(TEx2EndNo) == 2) {
        writeBox(TEx2EndNo, 2);
        UpDownExEnd->setMin(2);
        UpDownExEnd->setValue(2);
    }
}

void SwapExtAudioPart::UpDownExEnd_UpClick() {
    const int value = UpDownExEnd->value();
    if (value == UpDownExEnd->max()) services().beep();
    if (value >= firstNameLength(*this)) services().beep();
    writeBox(TEx2EndNo, value);
}

// The position boxes are read-only: every typed key only beeps.
void SwapExtAudioPart::TEx1StartNo_KeyPress(int& KeyAscii) {
    KeyAscii = 0;
    services().beep();
}

void SwapExtAudioPart::TEx1EndNo_KeyPress(int& KeyAscii) {
    TEx1StartNo_KeyPress(KeyAscii);
}

void SwapExtAudioPart::TEx2StartNo_KeyPress(int& KeyAscii) {
    TEx1StartNo_KeyPress(KeyAscii);
}

void SwapExtAudioPart::TEx2EndNo_KeyPress(int& KeyAscii) {
    TEx1StartNo_KeyPress(KeyAscii);
}

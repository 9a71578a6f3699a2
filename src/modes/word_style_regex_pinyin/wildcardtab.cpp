// The Word wildcard tab's expression boxes and its three script options. Every change of an
// expression turns the next preview back into a trial and decides whether the preview button can
// be used; the three options exclude each other and each untick reverses the direction a box names.

#include "app/desktopopen.h"
#include "app/programvalues.h"
#include "filelist/fileentry.h"
#include "modes/word_style_regex_pinyin/wildcardrule.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <utility>

namespace {

// buildWildcardTab gives CmdTPFPre this same caption at the start. The handlers below write it
// back when an expression changes or a script option is ticked, so the two literals have to agree.
const QString TrialPreview = QStringLiteral("试预览");

// "繁→简" becomes "简→繁" and back.
void reverseDirection(QCheckBox* box) {
    // Only this one text is compared, so any other caption turns into "繁→简". A box alternates
    // properly only if it starts with exactly one of the two captions.
    const QString toSimplified = QStringLiteral("繁→简");
    box->setText(box->text() == toSimplified ? QStringLiteral("简→繁") : toSimplified);
}

// The leading decimal digits of text from index at (at most `most` of them); 0 when there is none.
int leadingNumber(const QString& text, qsizetype at, qsizetype most, qsizetype* digits = nullptr) {
    int value = 0;
    qsizetype n = 0;
    while (n < most && at + n < text.size() && text[at + n] >= u'0' && text[at + n] <= u'9') {
        // A value below 100000000 takes one more digit, so the result is at most 999999999 and
        // fits an int. Digits beyond that no longer change the value but are still counted in n.
        if (value < 100000000) value = value * 10 + (text[at + n].unicode() - u'0');
        ++n;
    }
    if (digits) *digits = n;
    return value;
}

} // namespace

void WordStyleRegexPinyinPart::UpdateWildcardOK() {
    // A wildcard in either box is enough. The flag is only raised here, so the change handlers
    // clear it first; otherwise a wildcard since deleted would still count.
    if (ContainsWildcardCharacter(TReplace2->text() + TReplaceNew2->text())) WildcardOK = true;
}

// The flag is cleared before the validation, which raises it again if a wildcard is left. While
// ChJtoF is ticked the validation returns at once, so the flag stays false and the preview is
// switched off.
void WordStyleRegexPinyinPart::TReplace2_Change() {
    WildcardOK = false;
    CmdTPFPre->setText(TrialPreview);
    bool cancel = false;
    TReplace2_Validate(cancel);
    if (!TReplace2->text().isEmpty() && WildcardOK) {
        // With no files listed, or SSTab1 disabled, the button keeps the state it had.
        if (enabledFlag(SSTab1) && FileCount != 0) CmdTPFPre->setEnabled(true);
    } else {
        CmdTPFPre->setEnabled(false);
    }
}

// Validation may rewrite the box, and a changed text fires this handler again from inside that
// call. The nested run finishes first and leaves WildcardOK for the final text, which the outer
// run then reads. A refused reference leaves the flag false and so disables the preview. Unlike
// the find box's handler, this one does not ask for a find text.
void WordStyleRegexPinyinPart::TReplaceNew2_Change() {
    WildcardOK = false;
    CmdTPFPre->setText(TrialPreview);
    bool cancel = false;
    TReplaceNew2_Validate(cancel);
    if (WildcardOK) {
        if (enabledFlag(SSTab1) && FileCount != 0) CmdTPFPre->setEnabled(true);
    } else {
        CmdTPFPre->setEnabled(false);
    }
}

// Wired to toggled, so it runs for ticking and unticking alike. Ticking and then unticking a box
// that reads "繁→简" leaves it reading "简→繁", the direction its next tick stands for.
void WordStyleRegexPinyinPart::ChFtoJ_Click() {
    if (ticked(ChFtoJ)) {
        CmdTPFPre->setText(TrialPreview);
        setTicked(ChJtoF, false);
        setTicked(ChFJ, false);
    } else {
        reverseDirection(ChFtoJ);
    }
    bool cancel = false;
    // This comes after the tick branch has cleared ChJtoF, because the validation does nothing
    // while that box is ticked. It refreshes the insert buttons and may raise WildcardOK, but
    // leaves CmdTPFPre as it is.
    TReplace2_Validate(cancel);
}

void WordStyleRegexPinyinPart::ChFJ_Click() {
    if (ticked(ChFJ)) {
        CmdTPFPre->setText(TrialPreview);
        setTicked(ChFtoJ, false);
        setTicked(ChJtoF, false);
    } else {
        reverseDirection(ChFJ);
    }
    bool cancel = false;
    TReplace2_Validate(cancel);
}

void WordStyleRegexPinyinPart::ChJtoF_Click() {
    if (ticked(ChJtoF)) {
        CmdTPFPre->setText(TrialPreview);
        setTicked(ChFtoJ, false);
        setTicked(ChFJ, false);
        // Plain script conversion of the names: the expressions are emptied and ignored.
        CmdTPFPre->setEnabled(false);
        CmdTPFHelp->setEnabled(false);
        // Emptying a filled box fires its change handler, which disables CmdTPFPre because no
        // wildcard is found. The button must therefore be enabled after both boxes are cleared, or
        // the script conversion could not be previewed.
        TReplace2->setText(QString());
        TReplaceNew2->setText(QString());
        TReplace2->setLocked(true);
        TReplaceNew2->setLocked(true);
        CmdTPFPre->setEnabled(true);
    } else {
        reverseDirection(ChJtoF);
        CmdTPFPre->setEnabled(true);
        CmdTPFHelp->setEnabled(true);
        if (TReplace2->text().isEmpty()) CmdReName->setEnabled(false);
        TReplace2->setLocked(false);
        TReplaceNew2->setLocked(false);
        // Back to wildcard renaming: the preview waits for an expression with a wildcard.
        CmdTPFPre->setEnabled(false);
    }
}

void WordStyleRegexPinyinPart::CmdFind_Click(int Index) {
    // The position is the button index: the order has to match findCaptions in buildWildcardTab,
    // and the count the eleven CmdFind buttons. A token added in only one place would make buttons
    // insert something other than their caption shows.
    static const QStringList tokens{QStringLiteral("?"),   QStringLiteral("[-]"), QStringLiteral("<"),
                                    QStringLiteral(">"),   QStringLiteral("()"),  QStringLiteral("[!]"),
                                    QStringLiteral("{,}"), QStringLiteral("@"),   QStringLiteral("*"),
                                    QStringLiteral("^s"),  QStringLiteral("\\")};
    if (Index < 0 || Index >= tokens.size()) {
        TReplace2->setCursorPosition(TReplace2->cursorPosition());
        return;
    }
    InsertWildcardToken(TReplace2, tokens[Index]);
}

void WordStyleRegexPinyinPart::CmdRepl_Click(int Index) {
    // The inserted reference is always to the first group; for another group the digit is edited
    // by hand. The insertion counts as a change, so TReplaceNew2_Change validates it straight
    // away.
    if (Index == 0)
        InsertWildcardToken(TReplaceNew2, QStringLiteral("\\1"));
    else if (Index == 1)
        InsertWildcardToken(TReplaceNew2, QStringLiteral("^&"));
    else
        services().beep(); // the third button is only a note
}

void WordStyleRegexPinyinPart::InsertWildcardToken(TextBox* Box, const QString& Token) {
    const QString text = Box->text();
    // The caret may stand at either end of a selection, so the selection's start is taken instead.
    // Both numbers are read before setText, which moves the caret and drops the selection. With
    // "bc" selected in "abcd", the token "?" gives "a" + "?" + "d" and the caret goes to 2.
    const int caret = Box->hasSelectedText() ? Box->selectionStart() : Box->cursorPosition();
    const int selected = Box->hasSelectedText() ? int(Box->selectedText().size()) : 0;
    Box->setText(text.left(caret) + Token + text.mid(caret + selected));
    Box->setCursorPosition(caret + int(Token.size()));
}

void WordStyleRegexPinyinPart::TReplace2_GotFocus() {
    // The frames are swapped on gaining focus and not hidden on losing it, so an insert button can
    // still be clicked after the focus has left the box.
    FrmFind->setVisible(true);
    FrmRep->setVisible(false);
    ShowHint(QStringLiteral("可采用Ctrl+V粘贴内容；待查找内容不能为空，否则无法执行预览功能。"));
}

void WordStyleRegexPinyinPart::TReplaceNew2_GotFocus() {
    ShowHint(QStringLiteral("可采用Ctrl+V粘贴内容。"));
    FrmRep->setVisible(true);
    FrmFind->setVisible(false);
    const QString f = TReplace2->text();
    QString bars = f;
    // Backslashes become bars so that an escaped "\(" can be counted as "|(".
    bars.replace(u'\\', u'|');
    const qsizetype open = f.count(u'('), close = f.count(u')');
    const qsizetype escapedOpen = bars.count(QStringLiteral("|(")),
                    escapedClose = bars.count(QStringLiteral("|)"));
    // Escaped brackets are taken off before the two sides are compared: "(a)\(" has 2 - 1 opening
    // and 1 - 0 closing, so the button is enabled. TReplace2_Validate sets the same button by a
    // stricter test, and whichever ran last decides.
    CmdRepl[0]->setEnabled(!f.isEmpty() && open > 0 && close > 0 &&
                           open - escapedOpen == close - escapedClose);
    CmdRepl[1]->setEnabled(!f.isEmpty());
}

void WordStyleRegexPinyinPart::TReplace2_DblClick() {
    TReplace2->selectAll();
}

void WordStyleRegexPinyinPart::TReplaceNew2_DblClick() {
    TReplaceNew2->selectAll();
}

void WordStyleRegexPinyinPart::TReplace2_LostFocus() {
    // The clean-up is only for an expression the preview cannot take yet; once the button is
    // enabled the text stays as typed. If cleaning alters the text, the change handler judges it
    // anew.
    if (TReplace2->text().isEmpty() || enabledFlag(CmdTPFPre)) return;
    TReplace2->setText(CleanWildcardExpression(TReplace2->text(), WildcardBackslashSet::FindBox));
}

void WordStyleRegexPinyinPart::TReplaceNew2_LostFocus() {
    if (TReplaceNew2->text().isEmpty() || enabledFlag(CmdTPFPre)) return;
    TReplaceNew2->setText(CleanWildcardExpression(TReplaceNew2->text(), WildcardBackslashSet::ReplaceBox));
}

// Cancel is never set, so this box does not object to its content. With ChJtoF ticked the
// expressions play no part, and neither the buttons nor WildcardOK are touched.
void WordStyleRegexPinyinPart::TReplace2_Validate(bool& /*Cancel*/) {
    if (ticked(ChJtoF)) return;
    const QString f = TReplace2->text();
    // "(*)-a" enables the group button, while an escaped bracket anywhere disables it.
    // TReplaceNew2_Validate reads this state to decide whether references are allowed at all.
    CmdRepl[0]->setEnabled(f.contains(u'(') && f.contains(u')') && !f.contains(QStringLiteral("\\(")) &&
                           !f.contains(QStringLiteral("\\)")));
    if (MSFlexGrid1->holdsFile(1) && f.isEmpty()) CmdReName->setEnabled(false);
    CmdRepl[1]->setEnabled(!f.isEmpty());
    UpdateWildcardOK();
}

// Reduces the replace text to references the find expression can satisfy. Every write that alters
// the text comes back here through TReplaceNew2_Change, and the chain ends because each write
// shortens the text and an unchanged one fires nothing. Only the two-digit refusal sets Cancel.
void WordStyleRegexPinyinPart::TReplaceNew2_Validate(bool& Cancel) {
    if (ticked(ChJtoF)) return;
    // The preview's own rewritten expressions are written back as they are.
    if (WritingBackExpressions) {
        UpdateWildcardOK();
        return;
    }
    QString r = TReplaceNew2->text();
    if (!enabledFlag(CmdRepl[0]) && !r.isEmpty()) {
        // A reference of two digits, 11 or more, is refused.
        for (qsizetype p = r.indexOf(u'\\'); p >= 0; p = r.indexOf(u'\\', p + 2)) {
            // "\12" reads as 12 and is refused, "\10" passes. The search goes on two places after
            // each backslash, so the second one of "\\" does not start a reference.
            if (leadingNumber(r, p + 1, 2) >= 11) {
                services().msgBox(QStringLiteral("替换为内容中含有非法的“\\n”样式的通配符表达式，请删除之。"),
                                  vb::OKOnly | vb::Information, QStringLiteral("消息"));
                Cancel = true;
                TReplaceNew2->setSelection(int(p), 2);
                TReplaceNew2->setFocus();
                return;
            }
        }
        // References the find expression cannot satisfy go, one at a time; each write validates
        // again, so this ends when none is left.
        for (int n = 1; n <= 10; ++n) {
            const QString token = QStringLiteral("\\") + QString::number(n);
            if (const qsizetype at = r.indexOf(token); at >= 0) {
                // The return leaves the rest to the nested run. From "\1-\2" this write leaves
                // "-\2", whose own change removes "\2" and leaves "-".
                TReplaceNew2->setText(r.remove(at, 2));
                return;
            }
        }
    }
    const QString f = TReplace2->text();
    const qsizetype open = f.count(u'('), close = f.count(u')');
    r = TReplaceNew2->text();
    if (open + close == 0) {
        // No group at all: every backslash goes with the character after it.
        for (qsizetype p = r.indexOf(u'\\'); p >= 0; p = r.indexOf(u'\\', p))
            r.remove(p, 2);
    } else {
        // The number of bracket pairs is the highest reference kept: with "(*)-(*)" as the find
        // text, "\2\1\3" becomes "\2\1".
        const int groups = int(std::min(open, close));
        // Passes repeat until the length stays the same, since a removal can join a kept reference
        // to later digits. With one pair, "\1\052" first becomes "\12", which only the next pass
        // sees as 12 and removes.
        for (qsizetype before = -1; before != r.size();) {
            before = r.size();
            for (qsizetype p = r.indexOf(u'\\'); p >= 0;) {
                qsizetype digits = 0;
                const int x = leadingNumber(r, p + 1, r.size(), &digits);
                // Without a digit after the backslash x is 0 and d is 1, so the backslash and its
                // following character are stepped over together and "\\" stays whole.
                const qsizetype d = std::max<qsizetype>(1, QString::number(x).size());
                if (x > groups) {
                    r.remove(p, 1 + d);
                    p = r.indexOf(u'\\', p);
                } else {
                    p = r.indexOf(u'\\', p + 1 + d);
                }
            }
        }
    }
    TReplaceNew2->setText(r);
    // A lone backslash at the end has nothing to refer to, so "ab\" becomes "ab". A closing "\\"
    // stays, as does a text that begins with a backslash. The box is read again each round because
    // the write may have set off further changes.
    for (QString t = TReplaceNew2->text();
         t.endsWith(u'\\') && !t.endsWith(QStringLiteral("\\\\")) && !t.startsWith(u'\\');
         t = TReplaceNew2->text())
        TReplaceNew2->setText(t.chopped(1));
    UpdateWildcardOK();
}

void WordStyleRegexPinyinPart::CmdTPFHelp_Click() {
    // The help file beside the program; when nothing opens it, the help page itself.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/帮助.chm");
    if (!QFileInfo::exists(path)) {
        OpenHelpPage(services(), &form());
        return;
    }
    OpenOnDesktopOr(services(), &form(), path, [this] { OpenHelpPage(services(), &form()); });
}

void WordStyleRegexPinyinPart::CmdHelpRex_Click() {
    CmdTPFHelp_Click();
}

// A key typed into a locked box beeps (the locked box ignores it).
void WordStyleRegexPinyinPart::TReplace2_KeyPress(int /*KeyAscii*/) {
    if (TReplace2->locked()) services().beep();
}

void WordStyleRegexPinyinPart::TReplaceNew2_KeyPress(int /*KeyAscii*/) {
    if (TReplaceNew2->locked()) services().beep();
}

// Run this once, after the build functions have made the controls: the key hooks are written
// through the pointers, and a second run would make the handlers fire twice.
void WordStyleRegexPinyinPart::connectControls() {
    // Word wildcard tab.
    connect(TReplace2, &QLineEdit::textChanged, this, &WordStyleRegexPinyinPart::TReplace2_Change);
    connect(TReplaceNew2, &QLineEdit::textChanged, this, &WordStyleRegexPinyinPart::TReplaceNew2_Change);
    connect(ChFtoJ, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChFtoJ_Click);
    connect(ChFJ, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChFJ_Click);
    connect(ChJtoF, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChJtoF_Click);
    for (int i = 0; i < int(CmdFind.size()); ++i)
        connect(CmdFind[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdFind_Click(i); });
    for (int i = 0; i < int(CmdRepl.size()); ++i)
        connect(CmdRepl[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdRepl_Click(i); });
    connect(TReplace2, &TextBox::gotFocus, this, &WordStyleRegexPinyinPart::TReplace2_GotFocus);
    connect(TReplaceNew2, &TextBox::gotFocus, this, &WordStyleRegexPinyinPart::TReplaceNew2_GotFocus);
    connect(TReplace2, &TextBox::doubleClicked, this, &WordStyleRegexPinyinPart::TReplace2_DblClick);
    connect(TReplaceNew2, &TextBox::doubleClicked, this, &WordStyleRegexPinyinPart::TReplaceNew2_DblClick);
    connect(TReplace2, &TextBox::lostFocus, this, &WordStyleRegexPinyinPart::TReplace2_LostFocus);
    connect(TReplaceNew2, &TextBox::lostFocus, this, &WordStyleRegexPinyinPart::TReplaceNew2_LostFocus);
    // The signal hands over a pointer, so a Cancel set by the handler reaches the box that emitted
    // it.
    connect(TReplace2, &TextBox::validate, this, [this](bool* cancel) { TReplace2_Validate(*cancel); });
    connect(TReplaceNew2, &TextBox::validate, this, [this](bool* cancel) { TReplaceNew2_Validate(*cancel); });
    // A typed character reaches the box's key-press handler; the key itself goes on unchanged.
    using KeyPress = void (WordStyleRegexPinyinPart::*)(int);
    const std::pair<TextBox*, KeyPress> keyPressHandlers[] = {
        {TReplace2, &WordStyleRegexPinyinPart::TReplace2_KeyPress},
        {TReplaceNew2, &WordStyleRegexPinyinPart::TReplaceNew2_KeyPress},
        {TS, &WordStyleRegexPinyinPart::TS_KeyPress},
        {TR, &WordStyleRegexPinyinPart::TR_KeyPress}};
    for (const auto& entry : keyPressHandlers)
        entry.first->keyPressHook = [this, handler = entry.second](QKeyEvent* event) {
            const QString typed = event->text();
            // Arrow keys bring no text and Backspace only a control character, so neither reaches
            // the handlers.
            if (!typed.isEmpty() && typed[0].isPrint()) (this->*handler)(typed[0].unicode());
            return false;
        };
    connect(CmdTPFHelp, &QPushButton::clicked, this, &WordStyleRegexPinyinPart::CmdTPFHelp_Click);
    connect(CmdHelpRex, &QPushButton::clicked, this, &WordStyleRegexPinyinPart::CmdHelpRex_Click);
    connect(CmdTPFPre, &QPushButton::clicked, this, &WordStyleRegexPinyinPart::CmdTPFPre_Click);
    connect(CmdRename2, &QPushButton::clicked, this, &WordStyleRegexPinyinPart::CmdRename2_Click);

    // Style and regex tab.
    for (int i = 0; i < int(OptFStyle.size()); ++i)
        connect(OptFStyle[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // Choosing another option toggles two buttons, the one left and the one chosen; only
            // the chosen one may run the handler.
            if (on) wordStyleRegexPinyin().OptFStyle_Click(i);
        });
    for (int i = 0; i < int(ChBJ.size()); ++i)
        connect(ChBJ[size_t(i)], &QCheckBox::toggled, this,
                [this, i] { wordStyleRegexPinyin().ChBJ_Click(i); });
    connect(ChHanToPY, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChHanToPY_Click);
    connect(ChRex, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChRex_Click);
    connect(TS, &QLineEdit::textChanged, this, &WordStyleRegexPinyinPart::TS_Change);
    connectRegexAndPinyinControls();
}

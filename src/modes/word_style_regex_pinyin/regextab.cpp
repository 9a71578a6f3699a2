// The regular-expression mode of the style tab: the preview that writes each listed file's new name
// into ColCurName (one of five rules, or with the numeral style and no regex mode, the first Chinese
// numeral to digits), the option boxes that exclude each other, and the wiring of those controls.

#include "engine/enginepart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include "engine/rowbatch.h"
#include "filelist/fileentry.h"
#include "modes/word_style_regex_pinyin/chinesenumeral.h"
#include "modes/word_style_regex_pinyin/regexrule.h"
#include "platform/chinesescript.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

void WordStyleRegexPinyinPart::CmdRex_Click() {
    if (IsBusy) {
        services().beep();
        return;
    }
    // With the regex mode on, the regex rules apply whatever style is selected.
    const bool numeral = !ticked(ChRex) && OptFStyle[6]->isChecked();
    const bool numberRule = ticked(ChRnd[0]) || ticked(ChRnd[1]);
    if (!numeral && (!MSFlexGrid1->holdsFile(1) || (TS->text().isEmpty() && !numberRule))) {
        services().beep();
        return;
    }
    RegexRuleSettings settings;
    if (ticked(ChRnd[0]))
        settings.rule = RegexRule::LeadingNumber;
    else if (ticked(ChRnd[1]))
        settings.rule = RegexRule::TrailingNumber;
    else if (ticked(ChFirst[0]))
        settings.rule = RegexRule::FirstMatch;
    else if (ticked(ChFirst[1]))
        settings.rule = RegexRule::LastMatch;
    settings.pattern = TS->text();
    settings.replacement = TR->text();
    settings.caseSensitive = ticked(ChRexCase);
    const RegexNameRule rule(settings); // compiled once for the whole preview
    if (!numeral && !rule.isValid()) {
        services().msgBox(QStringLiteral("正则表达式语法错误，请修正后重试！"), vb::OKOnly | vb::Critical,
                          QStringLiteral("消息"));
        TS->setSelection(0, int(TS->text().size()));
        TS->setFocus();
        ProgressBar1->setValue(0);
        return;
    }

    IsBusy = true;
    form().setEnabled(false);
    int rows = FileCount;
    if (numeral && services().msgBox(
                       QStringLiteral("即将预览，是——预览列表中前面10个文件(推荐)，否——预览全部(耗时)"),
                       vb::YesNo | vb::Information | vb::DefaultButton1, QStringLiteral("消息")) == vb::Yes)
        rows = std::min(rows, 10);
    const bool convertScript = !numeral && ticked(ChRexFJ);
    const ScriptDirection direction = ScriptDirectionOfCaption(ChRexFJ->text());
    ProcCount = FileCount;
    RowBatch batch(MSFlexGrid1->list(), rows);
    for (int i = 1; i <= rows; ++i) {
        const QString name = MSFlexGrid1->textMatrix(i, ColOrgName);
        // Every visited row starts from its own name: an earlier preview's result never stays.
        QString newName = name;
        if (numeral)
            newName = ReplaceFirstChineseNumeral(name);
        else if (const std::optional<QString> result = rule.newName(name))
            newName = *result;
        if (convertScript) newName = MapChineseScript(newName, direction);
        MSFlexGrid1->setTextMatrix(i, ColCurName, newName);
        batch.rowDone(i);
        engine().AdvanceRunProgress(i);
    }
    batch.finish();
    form().setEnabled(true);
    services().msgBox(QStringLiteral("预览完毕！如果预览结果符合预期，\r\n稍候即可进行更名！"),
                      vb::OKOnly | vb::Information, QStringLiteral("消息"));
    setControlTag(CmdRex, QStringLiteral("1"));
    CmdRename2->setEnabled(true);
    ProgressBar1->setValue(0);
    IsBusy = false;
}

void WordStyleRegexPinyinPart::ChRnd_Click(int Index) {
    if (ticked(ChRnd[size_t(Index)])) {
        setTicked(ChRnd[size_t(1 - Index)], false);
        for (QCheckBox* box : {ChFirst[0], ChFirst[1], ChRexCase})
            setTicked(box, false);
        // The number rules use their own pattern and no replacement.
        TS->setText(QString());
        TS->setEnabled(false);
        TR->setText(QString());
        TR->setEnabled(false);
        CmdRex->setEnabled(MSFlexGrid1->holdsFile(1));
    } else {
        CmdRex->setEnabled(false);
        TR->setEnabled(true);
        TS->setEnabled(true);
        TS->setFocus();
    }
}

void WordStyleRegexPinyinPart::ChFirst_Click(int Index) {
    if (!ticked(ChFirst[size_t(Index)])) return;
    setTicked(ChFirst[size_t(1 - Index)], false);
    setTicked(ChRnd[0], false);
    setTicked(ChRnd[1], false);
}

void WordStyleRegexPinyinPart::ChRexCase_Click() {
    if (ticked(ChRexCase) && (ticked(ChRnd[0]) || ticked(ChRnd[1]))) {
        services().beep();
        setTicked(ChRexCase, false);
    }
}

void WordStyleRegexPinyinPart::ChRexFJ_Click() {
    if (ticked(ChRexFJ)) return;
    ChRexFJ->setText(ChRexFJ->text() == QStringLiteral("简→繁") ? QStringLiteral("繁→简")
                                                                : QStringLiteral("简→繁"));
}

// A key typed into a locked pattern box beeps (the locked box ignores it).
void WordStyleRegexPinyinPart::TS_KeyPress(int /*KeyAscii*/) {
    if (TS->locked()) services().beep();
}

void WordStyleRegexPinyinPart::TR_KeyPress(int /*KeyAscii*/) {
    if (TR->locked()) services().beep();
}

void WordStyleRegexPinyinPart::connectRegexAndPinyinControls() {
    connect(CmdRex, &QPushButton::clicked, this, &WordStyleRegexPinyinPart::CmdRex_Click);
    for (int i = 0; i < 2; ++i) {
        connect(ChRnd[size_t(i)], &QCheckBox::toggled, this, [this, i] { ChRnd_Click(i); });
        connect(ChFirst[size_t(i)], &QCheckBox::toggled, this, [this, i] { ChFirst_Click(i); });
    }
    connect(ChRexCase, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChRexCase_Click);
    connect(ChRexFJ, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChRexFJ_Click);
    connectPinyinControls();
}

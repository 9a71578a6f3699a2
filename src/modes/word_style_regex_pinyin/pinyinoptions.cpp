/*
 * Turns the state of the pinyin frame's boxes into one PinyinArgs: the separator item becomes its
 * text, then the target decides whether tones and initials count.
 */
#include "modes/word_style_regex_pinyin/pinyinoptions.h"

using namespace Qt::StringLiterals;

QStringList CmbSeparatorItems() {
    return {u"无"_s,     u"'"_s, u"空格"_s, u"|"_s, u"\uFF02"_s, u"\u3003"_s, u"#"_s,     u"$"_s,
            u"%"_s,      u"*"_s, u":"_s,    u"/"_s, u"\\"_s,     u">"_s,      u"-"_s,     u"\u2014\u2014"_s,
            u"\u2014"_s, u"_"_s, u"="_s,    u"."_s, u","_s,      u"\uFF0C"_s, u"\u3002"_s};
}

QString PinyinSeparatorOf(const QString& item) {
    if (item == u"无") return {};
    if (item == u"空格") return QStringLiteral(" ");
    return item;
}

PinyinArgs PinyinArgsFor(PinyinTarget target, const PinyinBoxes& boxes) {
    PinyinArgs args;
    args.onlyPinyin = boxes.ChOnlyPy != 0;
    args.separator = PinyinSeparatorOf(boxes.separatorItem);
    // Returning here leaves initials and oneLetter false, so ticked initials boxes have no effect
    // on contents or on names that keep their tones.
    if (target != PinyinTarget::Name || boxes.ChShowNotation != 0) {
        args.keepTones = true;
        return args;
    }
    // One letter is a form of initials: ChShowOnlyOneChar alone must set both flags, because
    // GetPinYin consults OnlyOneChar only through initialOf.
    args.initials = boxes.ChShowInitialOnly != 0 || boxes.ChShowOnlyOneChar != 0;
    args.oneLetter = boxes.ChShowOnlyOneChar != 0;
    return args;
}

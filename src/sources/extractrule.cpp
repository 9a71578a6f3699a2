/*
 * Turns the lines of a text file into a proposed new name. ExtractNewName works out how many
 * characters the folder leaves, hands the lines to a forward or a backward search, and joins the
 * old name only to a result that is a new name. Nothing is kept between calls, and each failure
 * comes back as text in the outcome.
 */
#include "sources/extractrule.h"

#include "platform/codepoints.h"
#include "sources/importrules.h"

#include <algorithm>

namespace {

bool isBlank(const QString& line) {
    for (const QChar c : line)
        if (c != u' ') return false;
    return true;
}

// The line cut to the cut length and cleaned.
QString cutAndClean(const QString& line, qint64 cut) {
    // Cutting comes first, so characters lost in cleaning are not made up from beyond the cut:
    // with a cut of 4, "a:bcd" gives "abc".
    return RemoveForbiddenNameChars(CutText(line, cut));
}

// The outcome of a line that was taken: nothing left fails, the old name leaves the row.
ExtractOutcome takeLine(const QString& cleaned, const QString& oldName, const QString& failText) {
    if (cleaned.isEmpty()) return {ExtractOutcome::Fail, failText};
    if (cleaned == oldName) return {ExtractOutcome::Leave, QString()};
    return {ExtractOutcome::NewName, cleaned};
}

ExtractOutcome pickForward(const QStringList& lines, qint64 wanted, qint64 cut, const QString& oldName) {
    qint64 count = 0;
    for (const QString& line : lines) {
        // The || stops at a blank line, so count rises for non-blank lines only: with wanted 2,
        // the lines "a", "", "b" give "b". The line reached is final, even if cleaning leaves
        // nothing of it.
        if (isBlank(line) || ++count < wanted) continue;
        return takeLine(cutAndClean(line, cut), oldName, ExtractFailInvalid);
    }
    return {ExtractOutcome::Fail, ExtractFailInvalid};
}

// Searches upwards from line start (0-based) for a usable line.
ExtractOutcome pickBackward(const QStringList& lines, qsizetype start, qint64 cut, const QString& oldName,
                            const QString& noneText) {
    if (lines.size() == 1 && cutAndClean(lines[0], cut).isEmpty())
        return {ExtractOutcome::Fail, ExtractFailEmpty};
    // An empty list ends here too, since its start is -1 or 0.
    if (start < 0 || start >= lines.size()) return {ExtractOutcome::Fail, ExtractFailInvalid};
    for (qsizetype i = start; i >= 0; --i) {
        const QString cleaned = cutAndClean(lines[i], cut);
        if (!cleaned.isEmpty()) return takeLine(cleaned, oldName, noneText);
    }
    return {ExtractOutcome::Fail, noneText};
}

} // namespace

QString CutText(const QString& text, qint64 maxLength) {
    return text.left(codePointCut(text, qsizetype(maxLength)));
}

ExtractOutcome ExtractNewName(const QStringList& lines, const ExtractSettings& settings,
                              const QString& folder, const QString& oldName) {
    const qint64 cut = 250 - qint64(folder.size());
    if (cut <= 0) return {ExtractOutcome::Fail, ExtractFailInvalid};
    ExtractOutcome picked;
    switch (settings.choice) {
    case ExtractChoice::FirstNonBlank:
        picked = pickForward(lines, 1, cut, oldName);
        break;
    case ExtractChoice::NthNonBlankFromTop:
        picked = settings.n < 1 ? ExtractOutcome{ExtractOutcome::Fail, ExtractFailInvalid}
                                : pickForward(lines, settings.n, cut, oldName);
        break;
    case ExtractChoice::LastNonBlank:
        picked = pickBackward(lines, lines.size() - 1, cut, oldName, ExtractFailInvalid);
        break;
    case ExtractChoice::NthFromBottom: {
        // With 5 lines, N = 2 starts at index 3. N below 1 gives the line count, which
        // pickBackward refuses as out of range; N above the line count goes negative and is held
        // at -1 before the narrowing cast.
        const qint64 start = settings.n < 1 ? qint64(lines.size()) : qint64(lines.size()) - settings.n;
        picked =
            pickBackward(lines, qsizetype(std::max<qint64>(start, -1)), cut, oldName, ExtractFailNoUsable);
        break;
    }
    }
    // The comparison with the old name was made on the line alone, so a line equal to it leaves
    // the row untouched even when joining is chosen.
    if (picked.kind != ExtractOutcome::NewName || settings.join == ExtractJoin::LineAlone) return picked;

    // The old name takes its share of the room: a folder of 100 and an old name of 30 leave 120
    // characters for the line.
    const qint64 joinCut = cut - qint64(oldName.size());
    if (joinCut <= 0) return {ExtractOutcome::Fail, ExtractFailInvalid};
    const QString line = CutText(picked.text, joinCut);
    picked.text = settings.join == ExtractJoin::OldNameFirst ? oldName + u' ' + line : line + u' ' + oldName;
    return picked;
}

QString AppendCaptionAfterClick(bool checked, const QString& caption) {
    return TwoSidedCaptionAfterClick(checked, caption, QStringLiteral("附加在前"),
                                     QStringLiteral("附加在后"));
}

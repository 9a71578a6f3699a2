/*
 * Works out the new name of one folder from its present name and a rule's settings, touching no
 * disk, and turns the text of a size box into a byte limit. Each folder rule answers Rename with a
 * name, Leave or Fail; the folder run attempts only the first on disk and marks only the last as
 * failed. Size text goes through SizeValue for its number, and SizeLimitBytes turns megabytes into
 * bytes.
 */
#include "tools/folderrules.h"

#include <cmath>
#include <limits>

namespace {

FolderNameResult renameTo(QString name) {
    return {FolderOutcome::Rename, std::move(name)};
}

const FolderNameResult Leave{FolderOutcome::Leave, {}};
const FolderNameResult Fail{FolderOutcome::Fail, {}};

Qt::CaseSensitivity sensitivity(bool caseSensitive) {
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

FolderNameResult FolderAddName(const QString& name, const AddSettings& settings) {
    AddSettings plain = settings;
    plain.kind = AddKind::Text;
    // Text only: no source is ever read, so one set serves every folder (making one per call
    // would look up the system time zone, three file-system calls, for every folder).
    static const AddSources unused;
    // When the rule gives no new name, the answer is still Rename, with the old name.
    return renameTo(ComputeAddName(name, QString(), plain, unused).value_or(name));
}

FolderNameResult FolderDeleteName(const QString& name, const DeleteSettings& settings) {
    const Qt::CaseSensitivity cs = sensitivity(settings.caseSensitive);
    QString result;
    if (settings.deleteAll) {
        result = ReplaceRule::replaceAll(name, settings.text, QString(), cs);
    } else if (!settings.end) {
        if (settings.start < 1) return Fail;
        result = ReplaceRule::replaceFirstFrom(name, settings.start, settings.text, QString(), cs);
    } else {
        if (settings.start < 1 || *settings.end < 0) return Fail;
        result = ReplaceRule::replaceRange(name, settings.start, *settings.end, QString());
    }
    // A folder named exactly like the deleted text is left alone. Other empty results, such as a
    // range over the whole name, go on as Rename with an empty name.
    if (result == name || (result.isEmpty() && name == settings.text)) return Leave;
    return renameTo(std::move(result));
}

// Unlike deletion, an unchanged name is not turned into Leave here.
FolderNameResult FolderReplaceName(const QString& name, const ReplaceSettings& settings) {
    const Qt::CaseSensitivity cs = sensitivity(settings.caseSensitive);
    if (settings.replaceAll)
        return renameTo(ReplaceRule::replaceAll(name, settings.findText, settings.replacement, cs));
    if (!settings.end) {
        if (settings.start < 1) return Fail;
        return renameTo(
            ReplaceRule::replaceFirstFrom(name, settings.start, settings.findText, settings.replacement, cs));
    }
    if (settings.start < 1 || *settings.end < 0) return Fail;
    return renameTo(ReplaceRule::replaceRange(name, settings.start, *settings.end, settings.replacement));
}

FolderNameResult FolderSwapName(const QString& name, const SwapSettings& settings) {
    SwapSettings fromStart = settings;
    fromStart.searchStart = 1;
    if (settings.tokenMode) {
        // At least three characters must remain beside the token: with a 5-character name, a token
        // of 2 goes on and one of 3 leaves the folder.
        if (settings.token.isEmpty() || settings.token.size() >= name.size() - 2) return Leave;
        const std::optional<QString> swapped = ComputeSwapName(name, fromStart);
        return swapped ? renameTo(*swapped) : Leave;
    }
    const std::optional<QString> swapped = ComputeSwapName(name, fromStart);
    return swapped ? renameTo(*swapped) : Fail;
}

bool SizeKeyAccepted(QChar key, const QString& text) {
    if (key.unicode() >= u'0' && key.unicode() <= u'9') return true;
    if (key.unicode() == 8) return true;
    return key == u'.' && !text.contains(u'.');
}

// Reads the leading unsigned number and ignores the rest: " 12.5MB" gives 12.5, "1.2.3" gives 1.2,
// "-3" gives 0.
double SizeValue(const QString& text) {
    const auto digit = [&](qsizetype i) { return i < text.size() && text[i] >= u'0' && text[i] <= u'9'; };
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype begin = i;
    while (digit(i))
        ++i;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (digit(i))
            ++i;
    }
    bool ok = false;
    const double value = QStringView(text).mid(begin, i - begin).toDouble(&ok);
    return ok ? value : 0.0; // "" and a lone "." are no number
}

QString NormalizedSizeText(const QString& text) {
    const double value = SizeValue(text);
    if (value == 0) return QStringLiteral("1");
    return QString::number(value, 'g', 15);
}

qint64 SizeLimitBytes(double megabytes) {
    const double bytes = std::floor(megabytes * 1048576.0);
    // The negated test also catches NaN; converting a double beyond the qint64 range would be
    // undefined. 1.5 megabytes passes and gives 1572864.
    if (!(bytes < 9.2e18)) return std::numeric_limits<qint64>::max();
    return qint64(bytes);
}

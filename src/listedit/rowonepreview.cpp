#include "listedit/rowonepreview.h"

#include "app/formstate.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A position or length box as a whole number of characters.
qsizetype valueOf(const QString& box) {
    const double v = std::nearbyint(ReadLeadingNumber(box));
    constexpr double limit = double(std::numeric_limits<int>::max());
    return qsizetype(std::clamp(v, -limit, limit));
}

// The first k characters (none for k below 1).
QString left(const QString& n, qsizetype k) {
    return k <= 0 ? QString() : n.left(k);
}

// The characters from the 1-based position start on, at most length of them (all with length -1);
// a start below 1 counts from the first character, a negative length takes none.
QString mid(const QString& n, qsizetype start, qsizetype length = -1) {
    if (length < -1) return QString();
    return n.mid(std::max<qsizetype>(start, 1) - 1, length);
}

// Every occurrence of find replaced, letters compared without case; an empty find changes nothing.
QString replaceAll(QString n, const QString& find, const QString& with) {
    return find.isEmpty() ? n : n.replace(find, with, Qt::CaseInsensitive);
}

QString replaceFirst(const QString& n, const QString& find, const QString& with) {
    const qsizetype at = find.isEmpty() ? -1 : n.indexOf(find, 0, Qt::CaseInsensitive);
    return at < 0 ? n : n.left(at) + with + n.mid(at + find.size());
}

// The delete and replace preview: every occurrence, a range (end not "0"), or the first occurrence
// from the start position on.
QString rangeOrOccurrence(const QString& n, bool all, const QString& find, const QString& with,
                          const QString& startBox, const QString& endBox, RebuildVariant variant) {
    if (all) return replaceAll(n, find, with);
    qsizetype s = valueOf(startBox);
    if (endBox != u"0") return left(n, s - 1) + with + mid(n, valueOf(endBox) + 1);
    if (variant == RebuildVariant::RemoveCommand) s = std::min(s, n.size());
    s = std::max<qsizetype>(s, 1);
    return left(n, s - 1) + replaceFirst(mid(n, s), find, with);
}

QString numberPreview(const QString& n, const RowOneBoxes& b) {
    if (b.ChckNewFileName) return b.TNewFile + u'_' + b.TSeries;
    if (b.ChckBegin) return b.TSeries + u'_' + n;
    return n + u'_' + b.TSeries;
}

QString addPreview(const QString& n, const RowOneBoxes& b, RebuildVariant variant) {
    if (b.ChchAddEnd) return n + b.TAdd;
    const qsizetype end = variant == RebuildVariant::RemoveCommand ? n.size() : n.size() + 1;
    const qsizetype p = std::min(valueOf(b.TAddStartNo), end);
    return left(n, p - 1) + b.TAdd + mid(n, p);
}

QString swapPreview(const QString& n, const RowOneBoxes& b) {
    if (b.OptExchangeToken) {
        const QString& t = b.TExToken;
        const qsizetype at = t.isEmpty() ? -1 : n.indexOf(t);
        if (at < 0) return n;
        return n.mid(at + t.size()) + (b.ChckTokenReserved ? t : QString()) + n.left(at);
    }
    const qsizetype s1 = valueOf(b.TEx1StartNo), e1 = valueOf(b.TEx1EndNo);
    const qsizetype s2 = valueOf(b.TEx2StartNo), e2 = valueOf(b.TEx2EndNo);
    return left(n, s1 - 1) + mid(n, s2, e2 - s2 + 1) + mid(n, e1 + 1, s2 - e1 - 1) + mid(n, s1, e1 - s1 + 1) +
           mid(n, e2 + 1);
}

} // namespace

BoxRewrite RowOneBoxRewrite(int renameMode, const QString& n) {
    switch (renameMode) {
    case ModeReplace:
        return {RewrittenBox::TReplace, n.left(n.size() - 1)};
    case ModeDelete:
        return {RewrittenBox::TDelete, n.left(n.size() - 1)};
    case ModeSwap:
        return {RewrittenBox::TExToken, n.size() > 2 ? n.mid(1, n.size() - 2) : QStringLiteral("_")};
    default:
        return {};
    }
}

std::optional<QString> RowOnePreviewText(int renameMode, const QString& n, const RowOneBoxes& b,
                                         RebuildVariant variant) {
    switch (renameMode) {
    case ModeNumber:
        return numberPreview(n, b);
    case ModeExtension:
        return n + b.TNewExt.mid(1);
    case ModeReplace:
        return rangeOrOccurrence(n, b.ChckTReplaceAll, b.TReplace, b.TReplaceNew, b.TReplaceStartNo,
                                 b.TReplaceEndNo, variant);
    case ModeDelete:
        return rangeOrOccurrence(n, b.ChchTDeleteAll, b.TDelete, QString(), b.TDeleteStartNo, b.TDeleteEndNo,
                                 variant);
    case ModeAdd:
        return addPreview(n, b, variant);
    case ModeSwap:
        return swapPreview(n, b);
    default:
        return std::nullopt;
    }
}

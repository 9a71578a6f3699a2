#include "sources/dbfcodepage.h"

#include "platform/textcodec.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

struct MarkCodePage {
    quint8 mark;
    int codePage;
};

// The published code-page marks of dBase, FoxPro and Visual FoxPro tables. 0x57 ("ANSI") is left
// out on purpose: it stands for whatever the writing system's ANSI code page was.
constexpr MarkCodePage Marks[] = {
    {0x01, 437},  {0x02, 850},  {0x03, 1252},  {0x04, 10000}, {0x08, 865},   {0x09, 437},  {0x0A, 850},
    {0x0B, 437},  {0x0D, 437},  {0x0E, 850},   {0x0F, 437},   {0x10, 850},   {0x11, 437},  {0x12, 850},
    {0x13, 932},  {0x14, 850},  {0x15, 437},   {0x16, 850},   {0x17, 865},   {0x18, 437},  {0x19, 437},
    {0x1A, 850},  {0x1B, 437},  {0x1C, 863},   {0x1D, 850},   {0x1F, 852},   {0x22, 852},  {0x23, 852},
    {0x24, 860},  {0x25, 850},  {0x26, 866},   {0x37, 850},   {0x40, 852},   {0x4D, 936},  {0x4E, 949},
    {0x4F, 950},  {0x50, 874},  {0x58, 1252},  {0x59, 1252},  {0x64, 852},   {0x65, 866},  {0x66, 865},
    {0x67, 861},  {0x68, 895},  {0x69, 620},   {0x6A, 737},   {0x6B, 857},   {0x6C, 863},  {0x78, 950},
    {0x79, 949},  {0x7A, 936},  {0x7B, 932},   {0x7C, 874},   {0x7D, 1255},  {0x7E, 1256}, {0x86, 737},
    {0x87, 852},  {0x88, 857},  {0x96, 10007}, {0x97, 10029}, {0x98, 10006}, {0xC8, 1250}, {0xC9, 1251},
    {0xCA, 1254}, {0xCB, 1253}, {0xCC, 1257},
};

struct CodePageName {
    int codePage;
    const char* name;
};

// Decoder names of the code pages that need more than "cp" and the number: the Windows forms of the
// East Asian code pages (ICU's "cp949" and "cp950" are IBM's variants), the Macintosh ones, and the
// common numbers a .cpg file may give.
constexpr CodePageName Names[] = {
    {874, "windows-874"},   {932, "windows-31j"},      {936, "GBK"},
    {949, "windows-949"},   {950, "windows-950"},      {10000, "macintosh"},
    {10006, "x-mac-greek"}, {10007, "x-mac-cyrillic"}, {10029, "x-mac-centraleurroman"},
    {20866, "KOI8-R"},      {21866, "KOI8-U"},         {20932, "EUC-JP"},
    {20936, "GB2312"},      {51949, "EUC-KR"},         {54936, "GB18030"},
    {65001, "UTF-8"},
};

// Code pages of the published marks for which no decoder exists here.
constexpr int Undecodable[] = {620, 895};

bool isUtf8Name(QByteArrayView name) {
    return name.compare("UTF-8", Qt::CaseInsensitive) == 0 || name.compare("UTF8", Qt::CaseInsensitive) == 0;
}

bool isGb18030Name(QByteArrayView name) {
    return name.compare("GB18030", Qt::CaseInsensitive) == 0;
}

// True when Qt has a decoder of that name that leaves ASCII as it is (so not UTF-16, UTF-32 or EBCDIC).
bool decodable(const QByteArray& name) {
    if (isUtf8Name(name) || isGb18030Name(name)) return true;
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid()) return false;
    constexpr char Probe[] = "Az09 _.-";
    return QString(decoder(QByteArrayView(Probe))) == QLatin1StringView(Probe);
}

} // namespace

int DbfCodePage::codePageOfMark(int mark) {
    const auto* found = std::find_if(std::begin(Marks), std::end(Marks),
                                     [mark](const MarkCodePage& m) { return m.mark == mark; });
    return found == std::end(Marks) ? 0 : found->codePage;
}

QByteArray DbfCodePage::encodingOfCodePage(int codePage) {
    if (codePage <= 0 ||
        std::find(std::begin(Undecodable), std::end(Undecodable), codePage) != std::end(Undecodable))
        return {};
    const auto* found = std::find_if(std::begin(Names), std::end(Names),
                                     [codePage](const CodePageName& n) { return n.codePage == codePage; });
    if (found != std::end(Names)) return found->name;
    if (codePage >= 1250 && codePage <= 1258) return "windows-" + QByteArray::number(codePage);
    if (codePage >= 28591 && codePage <= 28606) return "ISO-8859-" + QByteArray::number(codePage - 28590);
    return "cp" + QByteArray::number(codePage); // the DOS pages: ICU knows cp437, cp850, cp866 ...
}

QByteArray DbfCodePage::encodingOfCpg(QByteArrayView contents) {
    if (contents.startsWith("\xEF\xBB\xBF")) contents = contents.sliced(3);
    const qsizetype end = std::find_if(contents.begin(), contents.end(),
                                       [](char c) { return c == '\r' || c == '\n' || c == '\0'; }) -
                          contents.begin();
    const QByteArray name = contents.first(end).trimmed().toByteArray();
    if (name.isEmpty() || name.size() > 40) return {}; // no character-set name is longer
    if (isUtf8Name(name)) return "UTF-8";

    // The ISO 8859 parts as GIS programs write them: "8859_1", "88595", "ISO8859-15".
    const QString text = QString::fromLatin1(name);
    static const QRegularExpression Iso8859(QStringLiteral(R"(^(?:ISO[ _-]?)?8859[ _-]?(\d{1,2})$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = Iso8859.match(text); m.hasMatch())
        return "ISO-8859-" + m.captured(1).toLatin1();
    // A code-page number, alone or after a word that says what kind it is.
    static const QRegularExpression Number(
        QStringLiteral(R"(^(?:(?:ANSI|OEM|CP|MS|IBM|WINDOWS)[ _-]?)?(\d{3,5})$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = Number.match(text); m.hasMatch())
        return encodingOfCodePage(m.captured(1).toInt());
    // "SYSTEM", "ANSI" and "OEM" name the writing system's code page, which is not known here.
    for (const char* unknown : {"SYSTEM", "ANSI", "OEM"})
        if (name.compare(unknown, Qt::CaseInsensitive) == 0) return {};
    return name;
}

QByteArray DbfCodePage::resolve(int mark, std::optional<QByteArrayView> cpg) {
    if (QByteArray byMark = encodingOfCodePage(codePageOfMark(mark)); !byMark.isEmpty() && decodable(byMark))
        return byMark;
    if (cpg)
        if (QByteArray byFile = encodingOfCpg(*cpg); !byFile.isEmpty() && decodable(byFile)) return byFile;
    return {};
}

DbfTextDecoder::DbfTextDecoder(const QByteArray& encoding) : encoding_(encoding) {
    if (encoding.isEmpty()) {
        kind_ = Kind::ProgramRule;
    } else if (isUtf8Name(encoding)) {
        kind_ = Kind::Utf8;
    } else if (isGb18030Name(encoding)) {
        kind_ = Kind::Gb18030;
    } else {
        decoder_ = QStringDecoder(encoding.constData());
        kind_ = decoder_.isValid() ? Kind::Named : Kind::ProgramRule;
        if (kind_ == Kind::ProgramRule) encoding_.clear();
    }
}

QString DbfTextDecoder::decode(QByteArrayView bytes) const {
    switch (kind_) {
    case Kind::ProgramRule:
        return TextCodec::decode(bytes);
    case Kind::Utf8:
        return QString::fromUtf8(bytes);
    case Kind::Gb18030:
        return TextCodec::decodeGb18030(bytes);
    case Kind::Named:
        break;
    }
    // A multi-byte character cut off at the end would stay silently in the decoder's state; a space
    // after the value (never part of a character in these character sets) completes it as U+FFFD.
    decoder_.resetState();
    QString text = decoder_(bytes);
    text += QString(decoder_(QByteArrayView(" ", 1)));
    if (text.endsWith(u' ')) text.chop(1);
    // For some byte sequences ICU writes SUB (U+001A) instead of U+FFFD; a table never holds SUB as text.
    text.replace(QChar(0x1A), QChar(QChar::ReplacementCharacter));
    return text;
}

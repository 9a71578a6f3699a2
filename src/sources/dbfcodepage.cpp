/*
 * Settles which character set a table's text is in, then decodes with it. The resolve function
 * asks the table's mark first and the .cpg contents second, and passes a name on only when
 * TextCodec has a decoder for it. DbfTextDecoder turns that name into one of four ways of
 * decoding, fixed once in its constructor. An empty name means "none" all the way through: a
 * lookup that finds nothing gives it, and a decoder built from it follows the program's own rule.
 */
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

bool isUtf8Name(QByteArrayView name) {
    return name.compare("UTF-8", Qt::CaseInsensitive) == 0 || name.compare("UTF8", Qt::CaseInsensitive) == 0;
}

bool isGb18030Name(QByteArrayView name) {
    return name.compare("GB18030", Qt::CaseInsensitive) == 0;
}

} // namespace

int DbfCodePage::codePageOfMark(int mark) {
    // A mark that is not in the table, such as 0 or 0x57, gives 0, which no entry uses as its code
    // page.
    const auto* found = std::find_if(std::begin(Marks), std::end(Marks),
                                     [mark](const MarkCodePage& m) { return m.mark == mark; });
    return found == std::end(Marks) ? 0 : found->codePage;
}

QByteArray DbfCodePage::encodingOfCpg(QByteArrayView contents) {
    // A UTF-8 byte order mark left in place would become part of the name, and none of the
    // comparisons below would match.
    if (contents.startsWith("\xEF\xBB\xBF")) contents = contents.sliced(3);
    // Only the first line counts: "UTF-8\r\n" gives end = 5. With no line break or zero byte the
    // whole contents are the name.
    const qsizetype end = std::find_if(contents.begin(), contents.end(),
                                       [](char c) { return c == '\r' || c == '\n' || c == '\0'; }) -
                          contents.begin();
    const QByteArray name = contents.first(end).trimmed().toByteArray();
    if (name.isEmpty() || name.size() > 40) return {}; // no character-set name is longer
    if (isUtf8Name(name)) return "UTF-8";

    // The ISO 8859 parts as GIS programs write them: "8859_1", "88595", "ISO8859-15".
    const QString text = QString::fromLatin1(name);
    // This has to be tried before the plain number: "88595" is ISO 8859 part 5 here, but its five
    // digits would also match as code page 88595.
    static const QRegularExpression Iso8859(QStringLiteral(R"(^(?:ISO[ _-]?)?8859[ _-]?(\d{1,2})$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = Iso8859.match(text); m.hasMatch())
        return "ISO-8859-" + m.captured(1).toLatin1();
    // A code-page number, alone or after a word that says what kind it is.
    static const QRegularExpression Number(
        QStringLiteral(R"(^(?:(?:ANSI|OEM|CP|MS|IBM|WINDOWS)[ _-]?)?(\d{3,5})$)"),
        QRegularExpression::CaseInsensitiveOption);
    // "ANSI 1251", "CP1251" and "1251" all capture 1251; at most five digits are taken, so toInt
    // cannot overflow.
    if (const QRegularExpressionMatch m = Number.match(text); m.hasMatch())
        return TextCodec::codePageEncoding(m.captured(1).toInt());
    // "SYSTEM", "ANSI" and "OEM" name the writing system's code page, which is not known here.
    for (const char* unknown : {"SYSTEM", "ANSI", "OEM"})
        if (name.compare(unknown, Qt::CaseInsensitive) == 0) return {};
    // Any other name goes out as it was written, with no check that a decoder exists; resolve
    // makes that check.
    return name;
}

QByteArray DbfCodePage::resolve(int mark, std::optional<QByteArrayView> cpg) {
    const QByteArray byMark = TextCodec::codePageEncoding(codePageOfMark(mark));
    // A mark whose code page cannot be decoded does not end the search; the .cpg file still gets
    // its turn.
    if (!byMark.isEmpty() && TextCodec::isDecodable(byMark)) return byMark;
    if (cpg)
        if (QByteArray byFile = encodingOfCpg(*cpg); !byFile.isEmpty() && TextCodec::isDecodable(byFile))
            return byFile;
    return {};
}

DbfTextDecoder::DbfTextDecoder(const QByteArray& encoding) {
    if (encoding.isEmpty()) {
        kind_ = Kind::ProgramRule;
    } else if (isUtf8Name(encoding)) {
        kind_ = Kind::Utf8;
    } else if (isGb18030Name(encoding)) {
        kind_ = Kind::Gb18030;
    } else if (auto named = std::make_unique<const TextCodec::NamedDecoder>(encoding); named->isValid()) {
        // Kind::Named is set only along with a valid decoder, because decode uses named_ without
        // testing it. An encoding that cannot be opened keeps the default, ProgramRule.
        kind_ = Kind::Named;
        named_ = std::move(named);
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
    return named_->decode(bytes);
}

#pragma once
// The character set of a dBase / FoxPro table's text, and decoding it.
//
// The first of these that names a character set this program can decode decides:
// 1. the table's code-page mark (header byte 29, the language-driver id), by the published list of
//    marks: DOS, Windows and Macintosh code pages. Marks 0 ("none"), 0x57 ("the system's ANSI code
//    page", which names no particular one) and marks not in the list name none; marks of code pages
//    that have no decoder here (620 Mazovia, 895 Kamenický) name none that can be decoded;
// 2. a .cpg file beside the table (the GIS convention): a character-set name ("UTF-8", "GBK", "BIG5",
//    "ISO-8859-1") or a code-page number ("1251", "ANSI 1251", "CP936", "88591");
// 3. the program's own rule: UTF-8 when the bytes are valid UTF-8, else GB18030.
// Decoding goes through TextCodec's named decoders (Qt's, ICU-backed); only character sets that keep
// ASCII as it is are taken, since field names and numbers are plain ASCII in every table.

#include "platform/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace DbfCodePage {

// The Windows code-page number a code-page mark names; 0 when it names none.
int codePageOfMark(int mark);

// The decoder name that the contents of a .cpg file give; empty when they name none.
QByteArray encodingOfCpg(QByteArrayView contents);

// The character set that decides for a table with this mark and .cpg contents (nothing when there is
// no .cpg file); empty for the program's own rule.
QByteArray resolve(int mark, std::optional<QByteArrayView> cpg);

} // namespace DbfCodePage

// Decodes the text of one table: one decoder, opened once, used for every value.
class DbfTextDecoder final {
public:
    // encoding: a name that DbfCodePage::resolve gave; empty for the program's own rule.
    explicit DbfTextDecoder(const QByteArray& encoding = {});

    // The text of bytes; a byte sequence the character set does not hold, also one cut off at the
    // end, gives U+FFFD.
    QString decode(QByteArrayView bytes) const;

private:
    enum class Kind { ProgramRule, Utf8, Gb18030, Named };
    Kind kind_ = Kind::ProgramRule;
    std::unique_ptr<const TextCodec::NamedDecoder> named_;
};

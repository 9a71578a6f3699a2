// Reading picks UTF-8 or GB18030 by the bytes (a file's contents also UTF-16 by its signature,
// refused when some bytes do not decode); writing gives UTF-8 with CR LF; double-byte
// characters are those GBK writes in two bytes.
#include "platform/textcodec.h"

#include <QtTest>

// Feeds TextCodec byte and text tables with the expected answers next to them. Qt Test runs a slot
// once per row of the _data slot named after it, so a new case is a new row and the checking slots
// stay short. Two ways of reading are set against each other: decode gives text whatever the bytes
// are and marks what it can't read with U+FFFD, while decodeFileContents gives no text at all.
// Several byte strings stand in both tables to pin that difference. The slots share no state and
// can run in any order.
class TestTextCodec : public QObject {
    Q_OBJECT

private slots:
    // The utf8 column is the expected isValidUtf8 answer for the raw bytes, signature included.
    // Where it is false, the text column holds the GB18030 reading of the same bytes.
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("a.jpg\r\n") << true << "a.jpg\r\n";
        QTest::newRow("UTF-8 Chinese")
            << QByteArray("\xe4\xb8\xad\xe6\x96\x87") << true << QStringLiteral("中文");
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xef\xbb\xbf\xe4\xb8\xad") << true << QStringLiteral("中");
        QTest::newRow("UTF-8 four bytes") << QByteArray("\xf0\x9f\x98\x80") << true << QStringLiteral("😀");
        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("GBK Chinese") << QByteArray("\xd6\xd0\xce\xc4") << false << QStringLiteral("中文");
        QTest::newRow("GBK mixed") << QByteArray("IMG_\xd5\xd5\xc6\xac.jpg") << false
                                   << QStringLiteral("IMG_照片.jpg");
        // 81 30 81 30 is the lowest four-byte code of GB18030 and stands for U+0080, the first
        // code point after ASCII.
        QTest::newRow("GB18030 four bytes")
            << QByteArray("\x81\x30\x81\x30") << false << QStringLiteral("\u0080");
        // C0 AF would give 0x2F, a slash, if the two payloads were simply joined. UTF-8 demands
        // the shortest form, so the check has to fail and the bytes become one GB18030 pair.
        QTest::newRow("overlong slash is not UTF-8")
            << QByteArray("\xc0\xaf") << false << QStringLiteral("\u8721");
        // The bytes carry the value 0xD800, a surrogate, which UTF-8 may not hold. As GB18030, ED
        // A0 is a pair and the left-over 80 becomes U+FFFD.
        QTest::newRow("surrogate is not UTF-8")
            << QByteArray("\xed\xa0\x80") << false << QStringLiteral("\u980E\uFFFD");
        // The payload is 0x110000, one more than the last code point. GB18030 pairs F4 with 90 and
        // marks the two remaining 80 bytes one by one.
        QTest::newRow("past U+10FFFF is not UTF-8")
            << QByteArray("\xf4\x90\x80\x80") << false << QStringLiteral("\u9B6B\uFFFD\uFFFD");
        // The third byte of the character is missing, yet E4 B8 happens to be a good GB18030 pair.
        // The outcome is a wrong character without any U+FFFD to show for it.
        QTest::newRow("UTF-8 cut at the end")
            << QByteArray("a\xe4\xb8") << false << QStringLiteral("a\u6D93");
        QTest::newRow("GB cut at the end") << QByteArray("a\x81") << false << QStringLiteral("a\uFFFD");
        // FF cannot start a GB18030 character, so it is replaced by itself and the z after it must
        // survive.
        QTest::newRow("invalid byte marked, rest read")
            << QByteArray("a\xffz") << false << QStringLiteral("a\uFFFDz");
    }
    // Validity and text are checked on the same bytes, so a row fails if the chosen encoding and
    // the reported one drift apart.
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, text);
        QCOMPARE(TextCodec::isValidUtf8(bytes), utf8);
        QCOMPARE(TextCodec::decode(bytes), text);
    }

    // Rows with decodes false carry an empty QString that is never compared; it merely fills the
    // column.
    void decodeFileContents_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("line ends kept, no last one")
            << QByteArray("a\r\nb\nc\rd") << true << QStringLiteral("a\r\nb\nc\rd");
        QTest::newRow("blank lines and spaces kept")
            << QByteArray(" \n\n\r\n ") << true << QStringLiteral(" \n\n\r\n ");
        QTest::newRow("UTF-8 signature dropped")
            << QByteArray("\xEF\xBB\xBF\xE4\xB8\xAD\n") << true << QStringLiteral("中\n");
        QTest::newRow("UTF-8 signature alone") << QByteArray("\xEF\xBB\xBF") << true << QString();
        // The signature counts as one just at the start. Further on, the same three bytes are the
        // character U+FEFF and stay in the text.
        QTest::newRow("signature not at the start kept")
            << QByteArray("a\xEF\xBB\xBF") << true << QStringLiteral("a\uFEFF");
        // A file may hold U+FFFD itself, so failure cannot be told by searching the decoded text
        // for that character. The literal is split because an "a" straight after \xBD would be
        // read as another hex digit.
        QTest::newRow("U+FFFD written in the file is text") << QByteArray("\xEF\xBF\xBD"
                                                                          "a")
                                                            << true << QStringLiteral("\uFFFDa");
        // The length is given because the zero bytes would otherwise end the array early. The last
        // unit is 2D 4E, written as "-N", which is 0x4E2D in little-endian order.
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE"
                                                "a\0\r\0\n\0-N",
                                                10)
                                  << true << QStringLiteral("a\r\n\u4E2D");
        // D83D DE00 is the surrogate pair of U+1F600: 0x10000 + 0x3D * 0x400 + 0x200.
        QTest::newRow("UTF-16BE, surrogate pair")
            << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00\0\r", 8) << true << QStringLiteral("😀\r");
        QTest::newRow("UTF-16 signature alone") << QByteArray("\xFF\xFE") << true << QString();
        QTest::newRow("UTF-16 second signature kept")
            << QByteArray("\xFE\xFF\xFE\xFF") << true << QStringLiteral("\uFEFF");
        // After the signature come one full unit and a single byte, half a unit, so the whole text
        // is refused and not just its tail.
        QTest::newRow("UTF-16LE odd length") << QByteArray("\xFF\xFE"
                                                           "a\0b",
                                                           5)
                                             << false << QString();
        QTest::newRow("UTF-16BE odd length") << QByteArray("\xFE\xFF\0", 3) << false << QString();
        // The last unit is 3D D8, little-endian for D83D, a high surrogate with nothing left to
        // pair with.
        QTest::newRow("UTF-16 lone high surrogate last") << QByteArray("\xFF\xFE"
                                                                       "a\0\x3D\xD8",
                                                                       6)
                                                         << false << QString();
        QTest::newRow("UTF-16 high surrogate before a letter")
            << QByteArray("\xFE\xFF\xD8\x3D\0a", 6) << false << QString();
        QTest::newRow("UTF-16 lone low surrogate")
            << QByteArray("\xFE\xFF\xDE\x00\0a", 6) << false << QString();
        QTest::newRow("GB18030") << QByteArray("\xD6\xD0\xCE\xC4\r\n") << true << QStringLiteral("中文\r\n");
        QTest::newRow("GB18030 four bytes")
            << QByteArray("\x81\x30\x81\x30") << true << QStringLiteral("\u0080");
        // Refusal depends on GB18030 failing too. The cut character forms a valid pair there, so
        // this damaged UTF-8 is still accepted, as in decode.
        QTest::newRow("UTF-8 cut at the end reads as GB18030")
            << QByteArray("a\xE4\xB8") << true << QStringLiteral("a\u6D93");
        // decode reads these same bytes as "a", U+FFFD, "z"; for a file's contents one bad byte is
        // enough to give no text.
        QTest::newRow("neither UTF-8 nor GB18030") << QByteArray("a\xFFz") << false << QString();
        QTest::newRow("GB18030 cut at the end") << QByteArray("\xD6\xD0\x81") << false << QString();
        QTest::newRow("lone byte 0x80") << QByteArray("ab\x80") << false << QString();
    }
    // Presence is compared before the text, so a refused row ends there and an accepted one is
    // also checked character by character.
    void decodeFileContents() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, decodes);
        const std::optional<QString> text = TextCodec::decodeFileContents(bytes);
        QCOMPARE(text.has_value(), decodes);
        if (text) QTEST(*text, "text");
    }

    // One decoder serves many texts: whether a text decoded cleanly is told by its own bytes, not by
    // a text decoded before it.
    void namedDecoderJudgesEachText() {
        const TextCodec::NamedDecoder decoder("GBK");
        QVERIFY(decoder.isValid());
        // Cut texts stand before clean ones on purpose. If the D6 left over from the second text
        // were carried into the third, it would pair with CE and leave C4 alone, turning a clean
        // text into a failed one.
        const QList<QPair<QByteArray, bool>> texts = {
            {"\xD6\xD0", true}, {"a\xD6", false}, {"\xCE\xC4", true}, {"ab\x81", false}, {"ok", true}};
        for (const auto& [bytes, clean] : texts) {
            // Starts as the opposite of the expected answer, so a decode that leaves the flag
            // untouched fails the comparison.
            bool decoded = !clean;
            decoder.decode(bytes, &decoded);
            QCOMPARE(decoded, clean);
        }
    }

    // Any line break, LF, CR or CR LF, comes out as CR LF, and a text without a final break does
    // not gain one.
    void encode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF") << "a\nb\n" << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF kept") << "a\r\nb" << QByteArray("a\r\nb");
        QTest::newRow("lone CR") << "a\rb" << QByteArray("a\r\nb");
        // The input is LF, CR LF, CR: three breaks, hence six bytes. Taking the middle CR and LF
        // separately would give four.
        QTest::newRow("blank lines") << "\n\r\n\r" << QByteArray("\r\n\r\n\r\n");
        QTest::newRow("Chinese, no BOM") << QStringLiteral("中") << QByteArray("\xe4\xb8\xad");
    }
    void encode() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TextCodec::encode(text), bytes);
    }

    // Unlike encode, a break follows every entry, the last included. An empty entry is a bare CR
    // LF, and an empty list gives no bytes rather than one blank line.
    void encodeLines() {
        QCOMPARE(TextCodec::encodeLines({QStringLiteral("旧名"), QString(), QStringLiteral("b")}),
                 QByteArray("\xe6\x97\xa7\xe5\x90\x8d\r\n\r\nb\r\n"));
        QCOMPARE(TextCodec::encodeLines({}), QByteArray());
    }

    // Legacy tag text: a value (whole) or a fixed-width field, GB18030 unless UTF-8 with a
    // multi-byte sequence, never ending in U+FFFD.
    void decodeTag_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value"); // decodeTagText
        QTest::addColumn<QString>("field"); // decodeTagField
        QTest::newRow("ASCII") << QByteArray("Song 1") << QStringLiteral("Song 1")
                               << QStringLiteral("Song 1");
        QTest::newRow("GBK") << QByteArray("\xd6\xd0\xce\xc4") << QStringLiteral("中文")
                             << QStringLiteral("中文");
        // The NUL is kept in a whole value but ends a fixed-width field, whose remainder is
        // left-over filling. The length 8 keeps the bytes after the NUL in the array.
        QTest::newRow("UTF-8, junk after the NUL")
            << QByteArray("\xe4\xb8\xad\0junk", 8) << QStringLiteral("中\0junk") << QStringLiteral("中");
        QTest::newRow("two-byte GB18030 cut")
            << QByteArray("ab\xd6") << QStringLiteral("ab") << QStringLiteral("ab");
        // Three of the four bytes are there. The unfinished character goes as a whole; its second
        // byte, 30, must not turn up as the digit 0.
        QTest::newRow("four-byte GB18030 cut")
            << QByteArray("a\x81\x30\x81") << QStringLiteral("a") << QStringLiteral("a");
        // The two readings part here. The value is not valid UTF-8, so it is read as GB18030:
        // pairs E4 B8 and AD E6, with the lone 96 dropped. The field has one complete multi-byte
        // sequence, so it stays UTF-8 and loses just its cut end.
        QTest::newRow("UTF-8 cut after a multi-byte sequence")
            << QByteArray("\xe4\xb8\xad\xe6\x96") << QStringLiteral("\u6D93\uE15F") << QStringLiteral("中");
        QTest::newRow("a cut UTF-8 start alone reads as GB18030")
            << QByteArray("a\xe4\xb8") << QStringLiteral("a\u6D93") << QStringLiteral("a\u6D93");
    }
    void decodeTag() {
        QFETCH(QByteArray, bytes);
        QTEST(TextCodec::decodeTagText(bytes), "value");
        QTEST(TextCodec::decodeTagField(bytes), "field");
    }

    // The answer follows the GBK table and not a code point range: e acute and the middle dot lie
    // below U+0100 and take two bytes, while Hangul lies far above and has no GBK code.
    void doubleByte_data() {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<bool>("doubleByte");
        QTest::newRow("ASCII letter") << uint('A') << false;
        QTest::newRow("ASCII control") << uint(0x09) << false;
        QTest::newRow("Han") << uint(0x4E2D) << true;
        QTest::newRow("rare Han in GBK") << uint(0x9F98) << true;
        QTest::newRow("full-width comma") << uint(0xFF0C) << true;
        QTest::newRow("ideographic space") << uint(0x3000) << true;
        QTest::newRow("pinyin e acute") << uint(0x00E9) << true;
        QTest::newRow("middle dot") << uint(0x00B7) << true;
        QTest::newRow("Greek alpha") << uint(0x03B1) << true;
        QTest::newRow("euro sign, one byte") << uint(0x20AC) << false;
        QTest::newRow("Hangul, not in GBK") << uint(0xD55C) << false;
        QTest::newRow("no-break space, not in GBK") << uint(0x00A0) << false;
        // GBK has no characters beyond U+FFFF. GB18030 does write this one, but in four bytes, so
        // it is not double-byte either.
        QTest::newRow("Han extension B, outside GBK") << uint(0x20000) << false;
        QTest::newRow("surrogate") << uint(0xD800) << false;
    }
    void doubleByte() {
        QFETCH(uint, codePoint);
        QFETCH(bool, doubleByte);
        QCOMPARE(TextCodec::isDoubleByteChar(char32_t(codePoint)), doubleByte);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"

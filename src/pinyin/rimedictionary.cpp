/*
 * Walks the file's bytes line by line and hands out views into them, copying no text. The
 * constructor reads lines up to "..." to learn which column holds which field, then keeps the
 * unread remainder in rest_. Each call of next takes up there, cuts lines at their tabs until one
 * gives a usable entry, and stores the new remainder. open_ links the two: it turns true only when
 * the header has ended and names both text and code, and false once the last line is read.
 */
#include "pinyin/rimedictionary.h"

#include "platform/textcodec.h"

#include <cstring>

namespace {

// Where byte c first stands in text, -1 when nowhere.
qsizetype find(QByteArrayView text, char c) {
    // An empty view may hold a null pointer, which memchr must not be given even for zero bytes.
    if (text.isEmpty()) return -1;
    const void* at = std::memchr(text.data(), c, std::size_t(text.size()));
    return at ? static_cast<const char*>(at) - text.data() : -1;
}

enum class Column { Text, Code, Weight, Other };

QByteArrayView trimmedRight(QByteArrayView line) {
    // Dropping the \r makes files with CRLF line ends read the same; dropping tabs takes empty
    // last fields away.
    while (!line.isEmpty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.chop(1);
    return line;
}

QByteArrayView trimmed(QByteArrayView text) {
    text = trimmedRight(text);
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    return text;
}

Column columnNamed(QByteArrayView name) {
    name = trimmed(name);
    // At least two characters, or a lone quote would count as its own closing quote and the length
    // below would be -1.
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
        name = name.sliced(1, name.size() - 2);
    if (name == "text") return Column::Text;
    if (name == "code") return Column::Code;
    if (name == "weight") return Column::Weight;
    return Column::Other;
}

// Reads the file line by line; each line without its line break and trailing white space.
class Lines {
public:
    explicit Lines(QByteArrayView file) : rest_(file) {}
    bool next(QByteArrayView& line) {
        if (done_) return false;
        const qsizetype end = find(rest_, '\n');
        // The last line has no line break after it; a file that ends in a line break yields one
        // more, empty line.
        if (end < 0) {
            line = trimmedRight(rest_);
            done_ = true;
        } else {
            line = trimmedRight(rest_.first(end));
            rest_ = rest_.sliced(end + 1);
        }
        return true;
    }

    // What is left after the lines read so far, and whether the last line has been read.
    QByteArrayView rest() const { return done_ ? QByteArrayView() : rest_; }
    bool atEnd() const { return done_; }

private:
    QByteArrayView rest_;
    bool done_ = false;
};

// The columns the header names ("columns:" followed by "- name" lines, or "columns: [a, b]"),
// or the default text, code, weight. Leaves the lines after the header's "..." line; false when
// the file has no such line.
bool readHeader(Lines& lines, QList<Column>& columns) {
    columns = {Column::Text, Column::Code, Column::Weight};
    bool inColumns = false;
    QList<Column> named;
    QByteArrayView line;
    while (lines.next(line)) {
        if (line == "...") {
            // An empty list, such as "columns: []", keeps the default columns.
            if (!named.isEmpty()) columns = named;
            return true;
        }
        if (inColumns) {
            const QByteArrayView item = trimmed(line);
            if (item.startsWith('-')) {
                named << columnNamed(item.sliced(1));
                continue;
            }
            // Any other line ends the list, even an empty one, and is still tested below as a
            // "columns:" line itself.
            inColumns = false;
        }
        if (line.startsWith("columns:")) {
            const QByteArrayView value = trimmed(line.sliced(8));
            if (value.isEmpty()) {
                inColumns = true;
                named.clear();
            } else if (value.startsWith('[') && value.endsWith(']')) {
                named.clear();
                QByteArrayView list = value.sliced(1, value.size() - 2);
                while (!list.isEmpty()) {
                    // For "text, code" the first round takes "text" and leaves " code", whose
                    // space columnNamed trims.
                    const qsizetype comma = list.indexOf(',');
                    named << columnNamed(comma < 0 ? list : list.first(comma));
                    list = comma < 0 ? QByteArrayView() : list.sliced(comma + 1);
                }
            }
        }
    }
    return false;
}

} // namespace

RimeDictionary::RimeDictionary(QByteArrayView file) : rest_(file) {
    QList<Column> columns;
    Lines lines(file);
    if (!readHeader(lines, columns)) return;
    // A column named twice counts where it first stands; one not named gives -1, which no column
    // number in next equals.
    textColumn_ = columns.indexOf(Column::Text);
    codeColumn_ = columns.indexOf(Column::Code);
    weightColumn_ = columns.indexOf(Column::Weight);
    columnCount_ = columns.size();
    if (textColumn_ < 0 || codeColumn_ < 0) return;
    rest_ = lines.rest();
    open_ = true;
}

bool RimeDictionary::next(RimeEntry& entry) {
    // This reader lives for one call only, so the end of the file is remembered in open_, not in
    // it.
    Lines lines(rest_);
    QByteArrayView line;
    while (open_ && lines.next(line)) {
        if (line.isEmpty()) continue;
        if (comments_ && line.startsWith('#')) {
            if (line.startsWith("# no comment")) comments_ = false;
            continue;
        }
        QByteArrayView text, code, weight;
        QByteArrayView rest = line;
        // A null rest means the last field has been taken, so a line with fewer fields than
        // columns stops early and leaves its weight empty.
        for (qsizetype column = 0; column < columnCount_ && !rest.isNull(); ++column) {
            const qsizetype tab = find(rest, '\t');
            const QByteArrayView field = tab < 0 ? rest : rest.first(tab);
            if (column == textColumn_)
                text = field;
            else if (column == codeColumn_)
                code = field;
            else if (column == weightColumn_)
                weight = field;
            rest = tab < 0 ? QByteArrayView() : rest.sliced(tab + 1);
        }
        if (text.isEmpty() || code.isEmpty() || !TextCodec::isValidUtf8(text)) continue;
        entry = {text, code, weight};
        rest_ = lines.rest();
        open_ = !lines.atEnd();
        return true;
    }
    open_ = false;
    return false;
}

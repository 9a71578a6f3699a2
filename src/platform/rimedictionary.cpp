#include "platform/rimedictionary.h"

#include "platform/textcodec.h"

#include <cstring>

namespace {

// Where byte c first stands in text, -1 when nowhere.
qsizetype find(QByteArrayView text, char c) {
    if (text.isEmpty()) return -1;
    const void* at = std::memchr(text.data(), c, std::size_t(text.size()));
    return at ? static_cast<const char*>(at) - text.data() : -1;
}

enum class Column { Text, Code, Other };

QByteArrayView trimmedRight(QByteArrayView line) {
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
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
        name = name.sliced(1, name.size() - 2);
    if (name == "text") return Column::Text;
    if (name == "code") return Column::Code;
    return Column::Other;
}

// Reads the file line by line; each line without its line break and trailing white space.
class Lines {
public:
    explicit Lines(QByteArrayView file) : rest_(file) {}
    bool next(QByteArrayView& line) {
        if (done_) return false;
        const qsizetype end = find(rest_, '\n');
        if (end < 0) {
            line = trimmedRight(rest_);
            done_ = true;
        } else {
            line = trimmedRight(rest_.first(end));
            rest_ = rest_.sliced(end + 1);
        }
        return true;
    }

private:
    QByteArrayView rest_;
    bool done_ = false;
};

// The columns the header names ("columns:" followed by "- name" lines, or "columns: [a, b]"),
// or the default text, code, weight. Leaves the lines after the header's "..." line; false when
// the file has no such line.
bool readHeader(Lines& lines, QList<Column>& columns) {
    columns = {Column::Text, Column::Code, Column::Other};
    bool inColumns = false;
    QList<Column> named;
    QByteArrayView line;
    while (lines.next(line)) {
        if (line == "...") {
            if (!named.isEmpty()) columns = named;
            return true;
        }
        if (inColumns) {
            const QByteArrayView item = trimmed(line);
            if (item.startsWith('-')) {
                named << columnNamed(item.sliced(1));
                continue;
            }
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

QList<RimeEntry> ReadRimeDictionary(QByteArrayView file) {
    QList<RimeEntry> entries;
    Lines lines(file);
    QList<Column> columns;
    if (!readHeader(lines, columns)) return entries;
    const qsizetype textColumn = columns.indexOf(Column::Text);
    const qsizetype codeColumn = columns.indexOf(Column::Code);
    if (textColumn < 0 || codeColumn < 0) return entries;

    bool comments = true;
    QByteArrayView line;
    while (lines.next(line)) {
        if (line.isEmpty()) continue;
        if (comments && line.startsWith('#')) {
            if (line.startsWith("# no comment")) comments = false;
            continue;
        }
        QByteArrayView text, code;
        QByteArrayView rest = line;
        for (qsizetype column = 0; column < columns.size() && !rest.isNull(); ++column) {
            const qsizetype tab = find(rest, '\t');
            const QByteArrayView field = tab < 0 ? rest : rest.first(tab);
            if (column == textColumn) text = field;
            else if (column == codeColumn) code = field;
            rest = tab < 0 ? QByteArrayView() : rest.sliced(tab + 1);
        }
        if (text.isEmpty() || code.isEmpty() || !TextCodec::isValidUtf8(text)) continue;
        entries.append({text, code});
    }
    return entries;
}

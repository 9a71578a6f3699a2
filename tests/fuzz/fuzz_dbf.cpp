// The table-file reader over any bytes, with a memo file and a .cpg file beside the table: open, then
// read every value of every record.
//
// An input that begins "DBF+" carries the three files: a flags byte (bit 0: there is a memo file,
// bit 1: it is an .fpt, else a .dbt; bit 2: there is a .cpg file), the .cpg's length (1 byte), the
// memo file's length (2 bytes, little-endian), then the .cpg, the memo file and the table; lengths
// past the end are cut to what is there. Any other input is a table alone.
#include "sources/dbftable.h"

#include <cstddef>
#include <cstdint>

namespace {

DbfTable::Companions takeCompanions(QByteArrayView& input) {
    DbfTable::Companions companions;
    if (!input.startsWith("DBF+") || input.size() < 8) return companions;
    const quint8 flags = quint8(input[4]);
    const qsizetype cpgLength = quint8(input[5]);
    const qsizetype memoLength = quint8(input[6]) | quint8(input[7]) << 8;
    input = input.sliced(8);
    const QByteArrayView cpg = input.first(std::min(cpgLength, input.size()));
    input = input.sliced(cpg.size());
    const QByteArrayView memo = input.first(std::min(memoLength, input.size()));
    input = input.sliced(memo.size());
    if (flags & 0x01) companions.memo = memo.toByteArray();
    companions.foxProMemo = flags & 0x02;
    if (flags & 0x04) companions.codePage = cpg.toByteArray();
    return companions;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    const DbfTable::Companions companions = takeCompanions(input);
    DbfTable table;
    if (!table.load(input.toByteArray(), companions)) return 0;
    table.fieldNames();
    (void)table.memoState();
    for (qsizetype r = 0; r < table.recordCount(); ++r)
        for (int f = 0; f < table.fieldCount(); ++f)
            table.value(r, f);
    return 0;
}

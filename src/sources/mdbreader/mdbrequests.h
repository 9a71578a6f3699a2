#pragma once
// The request handling of quillora-mdb-reader, the one piece of the program that links libmdb. It
// runs in a process of its own because libmdb crashes and hangs on damaged files; the program talks
// to it through MdbReaderClient (mdbreaderclient.h), which describes the framed format.
//
// Tables are the user tables of the catalog (system tables left out; the catalog is read without
// libmdb's reading of the objects' property blocks), sorted by name ignoring case; "filled" counts
// those that hold a record, fetching one record of each, and is refused when none does and the file
// is damaged (a table's definition unreadable, or records a definition counts, the catalog's too,
// not there). Fields are the columns the reader can give in column order, at most 101: a column of a
// type it does not know is left out, and so is a calculated one whose result type (named by the
// table's property block) it does not read or cannot learn, or whose definition says Yes/No. Table
// and field names are given as stored. Rows are fetched one after the other and only those asked for
// are read, from the bytes the file stores (accessvalue.h), a calculated column's result as a column
// of its result type: text as stored (Jet 3 in the header's code page), numbers with at most 15
// significant digits (single-precision ones with 7), "1E+20"; currency and decimals exact without
// trailing zeros; "True"/"False"; dates "yyyy-MM-dd" plus " H:mm:ss" when the time is not midnight
// (Access 2019 extended dates with their fraction of a second); binary, OLE and
// attachment fields "". A NULL reads "". A value whose bytes cannot be read (damaged, a date outside
// the years 100 to 9999, a memo over 64 KiB) is answered as such ("-"), never as text.

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace MdbRequests {

// Whether this is a build with AddressSanitizer, whose shadow memory alone takes more address space
// than the reader's memory ceiling: its reader runs without the ceiling.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool AddressSanitizer = true;
#else
inline constexpr bool AddressSanitizer = false;
#endif
#else
inline constexpr bool AddressSanitizer = false;
#endif

struct Database;

struct DatabaseDeleter {
    void operator()(Database* database) const;
};
using DatabasePtr = std::unique_ptr<Database, DatabaseDeleter>;

// Opens a database read-only; nullptr when libmdb cannot open it.
DatabasePtr openFile(const char* path);
// The same over bytes in memory, which must outlive the database.
DatabasePtr openBuffer(QByteArray& bytes);

// The framed answer to one request line (without its line end).
QByteArray answer(Database& database, QByteArrayView request);

// From now on the process exits at once with `status` when one of its ceilings stops it: the soft
// limit of processor time (SIGXCPU) or an allocation that fails under the address-space limit (in
// GLib, which libmdb allocates through, or in C++), instead of being killed by the signal or aborting.
void exitAtLimits(int status);

} // namespace MdbRequests

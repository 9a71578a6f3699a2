#pragma once
// What the first page of an Access file says before the database is opened: whether it has a
// database password. Read by the program itself (a few bytes at fixed places, no length from the
// file), so that a file the reader cannot open is told apart: one that asks for its password, and
// one that is damaged or no Access database.
//
// The page begins with a signature ("Standard Jet DB" or "Standard ACE DB" at 4) and the version at
// 0x14 (0 Jet 3, 1 Jet 4, 2 and later Access 2007 and later). Its block from 0x18 on (126 bytes in
// Jet 3, 128 later) is masked with the keystream of RC4 under a fixed key. Inside it: the encoding
// key at 0x3e (4 bytes), the password at 0x42 (Jet 3: 20 bytes; later 40 bytes of UTF-16, further
// masked with the database's creation date, the double at 0x72: its whole days as four
// little-endian bytes, repeated) and, without a password, zeros under those masks. Access 2007 and
// later encrypt a database that has a password, which a nonzero encoding key says.

#include <QByteArrayView>
#include <QString>

namespace AccessHeader {

// The bytes of the file's start that the check reads: up to the masked block's end.
inline constexpr qsizetype Size = 0x98;

// True when the bytes begin an Access file whose header says the database has a password: the
// password under its masks is not all zeros, or (Access 2007 and later) the encoding key is not.
// False for anything else, bytes that are no Access header or too short included.
bool hasPassword(QByteArrayView firstBytes);

// The same for the file at path; false when it cannot be read.
bool fileHasPassword(const QString& path);

} // namespace AccessHeader

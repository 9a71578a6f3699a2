#pragma once
// The MD5 or SHA-1 digest of a file's contents as uppercase hexadecimal, for the checksum names.

#include <QString>
#include <QtGlobal>

// How the callers name the algorithm.
inline constexpr quint32 CalgMd5 = 0x8003;
inline constexpr quint32 CalgSha1 = 0x8004;

// Error numbers of a failed digest, as the handlers test them.
enum HashFileError : int {
    HashOk = 0,
    HashBadAlgorithm = 5,  // neither CalgMd5 nor CalgSha1
    HashCryptoFailed = 51, // the digest library failed
    HashReadFailed = 57,   // the file broke off while it was read
    HashNotFound = 53,     // no regular file at the path, or a hidden one (its name begins with ".")
    HashAccessDenied = 70, // the file may not be opened
    HashOpenFailed = 75,   // the file could not be opened for another reason
};

struct HashFileResult {
    QString digest;     // 32 (MD5) or 40 (SHA-1) uppercase hexadecimal digits; empty on failure
    int error = HashOk; // a HashFileError
    bool ok() const { return error == HashOk; }
};

// Reads the file in blocks of 1 MiB, holding one block at a time; the file is never changed.
HashFileResult HashFile(const QString& path, quint32 algorithm);

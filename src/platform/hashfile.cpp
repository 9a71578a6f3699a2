/*
 * Computes the MD5 or SHA-1 digest of one regular file as uppercase hex. Algorithm and path are
 * checked before the file is opened, then its contents pass through one OpenSSL context; any
 * failure returns an empty string with an error code.
 */
#include "platform/hashfile.h"

#include "platform/diskname.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <memory>
#include <openssl/evp.h>

namespace {

constexpr qint64 BlockSize = 1 << 20;

struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

HashFileResult failure(int error) {
    return {QString(), error};
}

} // namespace

HashFileResult HashFile(const QString& path, quint32 algorithm) {
    const EVP_MD* md = algorithm == CalgMd5 ? EVP_md5() : algorithm == CalgSha1 ? EVP_sha1() : nullptr;
    if (!md) return failure(HashBadAlgorithm);

    // A hidden file (a dot-name) counts as not found, as a regular file's absence does.
    if (DiskName::isHiddenName(path) || !DiskName::isRegularFile(path)) return failure(HashNotFound);

    QFile file;
    // The errno left by the open picks the code, so no other call may come between them.
    if (!DiskName::openForReading(file, path))
        return failure(errno == EACCES ? HashAccessDenied : HashOpenFailed);

    const std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1) return failure(HashCryptoFailed);

    QByteArray block(BlockSize, Qt::Uninitialized);
    // Reading in blocks of 1 MiB keeps memory use constant for files of any size.
    for (;;) {
        const qint64 got = file.read(block.data(), BlockSize);
        if (got < 0) return failure(HashReadFailed);
        if (got == 0) break;
        if (EVP_DigestUpdate(ctx.get(), block.constData(), size_t(got)) != 1)
            return failure(HashCryptoFailed);
    }

    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), value, &length) != 1) return failure(HashCryptoFailed);
    // Each digest byte becomes two hex digits: 32 characters for MD5, 40 for SHA-1.
    return {
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(value), int(length)).toHex().toUpper()),
        HashOk};
}

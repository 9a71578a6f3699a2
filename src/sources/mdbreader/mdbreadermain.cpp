// quillora-mdb-reader <file>: opens an Access database read-only and answers requests, one line
// each on standard input, with framed answers on standard output (see mdbreaderclient.h). Exit status
// 1 when the file cannot be opened. libmdb's own messages are discarded: standard output and error
// point to /dev/null, and the answers go to a private copy of the original standard output.
//
// Before libmdb reads a byte the reader limits itself. libmdb loops while it allocates on some
// damaged files (fuzzing found its readers of property blocks and of long values doing so, 2.6 GB in
// 10 seconds; the reader no longer lets it read property blocks): the address space is capped, so
// that such a file ends the reader at once (an allocation fails and the process exits) instead of
// eating the machine's memory until the client's time limit. The ceiling is four times the file's
// size, at least 256 MiB (the reader and its libraries map about 50 MiB, and a sound file needs a
// few more) and at most 2 GiB. The processor time of opening and of each request is capped as well
// (20 seconds, past the client's own time limit), so that a reader whose client is gone never spins
// on; no core file is written when a limit ends it, and the reader then exits with
// MdbReaderClient::OverLimitStatus, so that the program can say why it stopped. Under
// AddressSanitizer (QUILLORA_SANITIZE) the address space is not capped: its shadow memory alone
// reserves terabytes of it.
#include "sources/mdbreader/mdbrequests.h"
#include "sources/mdbreaderclient.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr rlim_t MiB = 1024 * 1024;
constexpr rlim_t CeilingFloor = 256 * MiB;
constexpr rlim_t CeilingCap = 2048 * MiB;
constexpr rlim_t CeilingPerFileByte = 4;
constexpr rlim_t CpuSecondsPerRequest = 20;

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, p, size_t(left));
        if (written <= 0) return false;
        p += written;
        left -= written;
    }
    return true;
}

// Lowers (or raises up to the hard limit) the soft limit of a resource; the hard limit stays, so the
// reader can give each request its own share of processor time.
bool setSoftLimit(int resource, rlim_t value) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0) return false;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? value : std::min(value, limit.rlim_max);
    return setrlimit(resource, &limit) == 0;
}

rlim_t memoryCeiling(const char* path) {
    struct stat info {};
    const rlim_t size = stat(path, &info) == 0 && info.st_size > 0 ? rlim_t(info.st_size) : 0;
    return std::clamp(size > CeilingCap / CeilingPerFileByte ? CeilingCap : size * CeilingPerFileByte,
                      CeilingFloor, CeilingCap);
}

// The processor time used so far, rounded up, plus one request's share.
bool allowOneRequest() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return false;
    const rlim_t used = rlim_t(usage.ru_utime.tv_sec) + rlim_t(usage.ru_stime.tv_sec) + 1;
    return setSoftLimit(RLIMIT_CPU, used + CpuSecondsPerRequest);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const int answers = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (answers < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0) return 2;
    close(null);
    MdbRequests::exitAtLimits(MdbReaderClient::OverLimitStatus);
    if (!setSoftLimit(RLIMIT_CORE, 0) || !allowOneRequest()) return 2;
    if (!MdbRequests::AddressSanitizer && !setSoftLimit(RLIMIT_AS, memoryCeiling(argv[1]))) return 2;

    MdbRequests::DatabasePtr database = MdbRequests::openFile(argv[1]);
    if (!database || !writeAll(answers, "ready\n")) return 1;
    std::string line;
    int c;
    while ((c = std::getchar()) != EOF) {
        if (c != '\n') {
            if (line.size() < 256) line += char(c);
            continue;
        }
        if (!allowOneRequest()) return 2;
        if (!writeAll(answers,
                      MdbRequests::answer(*database, QByteArrayView(line.data(), qsizetype(line.size())))))
            return 1;
        line.clear();
    }
    return 0;
}

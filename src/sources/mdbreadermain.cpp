// quillora-mdb-reader <file>: opens an Access database read-only and answers requests, one line
// each on standard input, with framed answers on standard output (see mdbreaderclient.h). Exit status
// 1 when the file cannot be opened. libmdb's own messages are discarded: standard output and error
// point to /dev/null, and the answers go to a private copy of the original standard output.
#include "sources/mdbrequests.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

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

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const int answers = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (answers < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0) return 2;
    close(null);

    MdbRequests::DatabasePtr database = MdbRequests::openFile(argv[1]);
    if (!database || !writeAll(answers, "ready\n")) return 1;
    std::string line;
    int c;
    while ((c = std::getchar()) != EOF) {
        if (c != '\n') {
            if (line.size() < 256) line += char(c);
            continue;
        }
        if (!writeAll(answers, MdbRequests::answer(*database, QByteArrayView(line.data(), qsizetype(line.size())))))
            return 1;
        line.clear();
    }
    return 0;
}

// quillora_readerprobe <program folder> <database>: finds the Access reader as a program in
// <program folder> finds it, starts it on the database through the program's own client, and
// prints the reader's path and then the database's tables, one a line. Exit status 1 when the
// reader cannot be started or the tables cannot be read. The install and package tests run it
// against an installed or unpacked tree.

#include "sources/mdbreaderclient.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) return 2;
    const QString reader = MdbReaderClient::readerProgram(args[1]);
    QTextStream out(stdout);
    out << reader << '\n';
    MdbReaderClient client(reader);
    const std::optional<QStringList> tables = client.open(args[2]) ? client.tableNames() : std::nullopt;
    if (!tables) return 1;
    for (const QString& table : *tables)
        out << table << '\n';
    return 0;
}

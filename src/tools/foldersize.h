#pragma once
// Measuring the subfolders of one folder against a size limit, for the mark-by-size tool.
//
// A subfolder's size is the sum of the byte sizes (64-bit) of the regular files anywhere below it.
// Entries are looked at with lstat semantics: a symbolic link is never followed and adds nothing,
// so a link loop cannot trap the walk, and a subfolder that is itself a link is not measured at
// all. A subtree with an entry that cannot be read (a folder that cannot be opened or listed, a
// file whose size cannot be read) is not measured either: its true size is unknown. The walk stops
// as soon as the sum passes the limit. Nothing is written.

#include <QString>
#include <QtGlobal>

enum class FolderSizeCheck {
    WithinLimit, // at most limitBytes
    OverLimit,   // more than limitBytes (the walk stopped there)
    NotMeasured, // no folder of that name (a link, a file, gone), or something below could not be read
};

class SubfolderSizer {
public:
    // Opens folder once; every check measures a name inside it.
    explicit SubfolderSizer(const QString& folder);
    ~SubfolderSizer();
    Q_DISABLE_COPY_MOVE(SubfolderSizer)

    // False when the folder could not be opened (every check is then NotMeasured).
    bool ok() const { return m_fd >= 0; }

    FolderSizeCheck check(const QString& name, qint64 limitBytes) const;

private:
    int m_fd = -1;
};

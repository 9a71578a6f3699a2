/*
 * Builds a folder dialog whose label, volume list and folder list are kept in step by a few
 * handlers. The constructor captions the label and fills both lists before it connects any signal,
 * so the label still shows the data folder when the dialog opens. After that, moving through the
 * folder list writes the label, while a double-click or another volume lists a new folder through
 * setDirPath, which leaves the label alone. The two lists share m_shownDrive, the volume to return
 * to when a new one cannot be listed.
 */
#include "filelist/fdir.h"

#include "filelist/folderlisting.h"
#include "platform/captionlabel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Compares whole path components: "/run/media" is under "/run", but "/running" is not. The root
// needs its own case because adding a slash to it would give "//", which no clean path starts
// with.
bool isUnder(const QString& path, const QString& folder) {
    if (folder == QLatin1String("/")) return path.startsWith(QLatin1Char('/'));
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Volumes a person would pick: the root, block devices, network and user mounts; never the
// kernel's own trees.
bool usefulVolume(const QStorageInfo& v) {
    const QString root = v.rootPath();
    // The root is turned down here because fillDrives already puts it first in the list itself.
    if (!v.isValid() || !v.isReady() || root == QLatin1String("/")) return false;
    for (const char* system : {"/proc", "/sys", "/dev", "/snap"}) {
        if (isUnder(root, QLatin1String(system))) return false;
    }
    if (isUnder(root, QStringLiteral("/run")) && !isUnder(root, QStringLiteral("/run/media"))) return false;
    const QByteArray type = v.fileSystemType();
    // The "nfs" prefix also covers "nfs4". The dot in "fuse." asks for a named subtype such as
    // "fuse.sshfs"; a plain "fuse" type passes only with a device under "/dev/".
    return v.device().startsWith("/dev/") || type.startsWith("nfs") || type == "cifs" || type == "smb3" ||
           type.startsWith("fuse.");
}

QString indent(int depth) {
    return QString(depth * 2, QLatin1Char(' '));
}

} // namespace

FDir::FDir(const QString& dataFolder, const QString& startFolder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FDir"));
    setWindowTitle(QStringLiteral("指定目录"));

    LDir = new CaptionLabel(QString(), this);
    LDir->setObjectName(QStringLiteral("LDir"));
    LDir->setWordWrap(true);
    LDir->setFrameShape(QFrame::StyledPanel);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setSelectionMode(QAbstractItemView::SingleSelection);
    CmdOK = new QPushButton(QStringLiteral("确  定"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setDefault(true);
    CmdCancel = new QPushButton(QStringLiteral("取  消"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LDir);
    layout->addWidget(Drive1);
    layout->addWidget(Dir1, 1);
    layout->addLayout(buttons);
    resize(360, 420);

    // The label shows the data folder; the lists start at the current folder.
    LDir->setCaption(dataFolder);
    fillDrives(startFolder);

    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    // A click (also on the entry already current) or moving the current entry by key.
    connect(Dir1, &QListWidget::itemClicked, this, [this] { Dir1_Click(); });
    // A mouse click on another row fires this signal as well as itemClicked; the second run only
    // writes the same caption again.
    connect(Dir1, &QListWidget::currentRowChanged, this, [this] { Dir1_Click(); });
    connect(Dir1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Dir1_DblClick(item); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
}

QString FDir::chosenFolder() const {
    return LDir->caption();
}

void FDir::fillDrives(const QString& startFolder) {
    QStringList roots{QStringLiteral("/")};
    QStringList labels{QStringLiteral("/")};
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
    for (const QStorageInfo& v : volumes) {
        // A root path that is mounted more than once gets a single entry.
        if (!usefulVolume(v) || roots.contains(v.rootPath())) continue;
        roots.append(v.rootPath());
        labels.append(v.name().isEmpty() ? v.rootPath()
                                         : QStringLiteral("%1 [%2]").arg(v.rootPath(), v.name()));
    }

    // The start folder, or its nearest ancestor that can be listed.
    QString folder = startFolder.isEmpty() ? QDir::currentPath() : QDir::cleanPath(startFolder);
    // The ancestor walk below ends at "/", which a relative path would never reach: its parents
    // end at ".".
    if (!folder.startsWith(QLatin1Char('/')))
        folder = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    // The longest matching root wins, starting from "/", which holds every absolute path. With
    // roots "/", "/mnt" and "/mnt/usb", the folder "/mnt/usb/a" moves drive from 0 to 1 and then
    // to 2.
    int drive = 0;
    for (int i = 1; i < roots.size(); ++i) {
        if (isUnder(folder, roots[i]) && roots[i].size() > roots[drive].size()) drive = i;
    }

    const QSignalBlocker blocker(Drive1);
    for (int i = 0; i < roots.size(); ++i)
        Drive1->addItem(labels[i], roots[i]);
    Drive1->setCurrentIndex(drive);
    m_shownDrive = drive;

    while (!setDirPath(folder)) {
        if (folder == QLatin1String("/")) break;
        folder = QFileInfo(folder).path();
    }
}

bool FDir::setDirPath(const QString& folder) {
    const QString path = QDir::cleanPath(folder);
    const FolderFiles subfolders = FolderListing::listSubfolders(path);
    // Returning before the list is cleared keeps the old entries and m_listedFolder valid after a
    // failure.
    if (!subfolders.ok) return false;

    // Clearing and refilling change the current row; unblocked, that would run Dir1_Click and
    // overwrite the chosen folder in the label.
    const QSignalBlocker blocker(Dir1);
    Dir1->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The path from the root down to the folder, then the folder's subfolders one step further in.
    QStringList chain{QStringLiteral("/")};
    // "/srv/data" gives the chain "/", "/srv", "/srv/data" at depths 0 to 2, so its subfolders are
    // indented by depth 3, six spaces.
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        chain.append(FullPathOf(chain.last(), part));
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString name = depth == 0 ? chain[0] : DiskName::shown(QFileInfo(chain[depth]).fileName());
        auto* item = new QListWidgetItem(open, indent(depth) + name, Dir1);
        // The row text is indented and meant for display, so handlers take the real path from this
        // role.
        item->setData(Qt::UserRole, chain[depth]);
    }
    // Taken before the subfolders are appended, while the last row is still the listed folder
    // itself.
    QListWidgetItem* current = Dir1->item(Dir1->count() - 1);
    for (const QString& name : subfolders.names) {
        if (name.startsWith(QLatin1Char('.'))) // hidden folders, as desktop folder lists keep them
            continue;
        auto* item = new QListWidgetItem(closed, indent(int(chain.size())) + DiskName::shown(name), Dir1);
        item->setData(Qt::UserRole, FullPathOf(path, name));
    }
    Dir1->setCurrentItem(current);
    Dir1->scrollToItem(current);
    m_listedFolder = path;
    return true;
}

void FDir::Drive1_Change() {
    const int index = Drive1->currentIndex();
    const QString root = Drive1->itemData(index).toString();
    if (index >= 0 && !root.isEmpty() && setDirPath(root)) {
        m_shownDrive = index;
        return;
    }
    // The volume cannot be opened: both lists stay on the previous one.
    const QSignalBlocker blocker(Drive1);
    // With signals blocked, putting the old index back does not run this handler again.
    Drive1->setCurrentIndex(m_shownDrive);
}

void FDir::Dir1_Click() {
    const QListWidgetItem* item = Dir1->currentItem();
    if (item) LDir->setCaption(item->data(Qt::UserRole).toString());
}

// Refilling the list deletes the clicked item, so its path is read out before setDirPath starts
// and the item is not used afterwards.
void FDir::Dir1_DblClick(const QListWidgetItem* item) {
    // Opening a folder moves the list there; the label keeps what the click wrote.
    if (item) setDirPath(item->data(Qt::UserRole).toString());
}

void FDir::CmdOK_Click() {
    accept();
}

void FDir::CmdCancel_Click() {
    reject();
}

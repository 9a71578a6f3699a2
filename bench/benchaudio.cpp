// The audio cases: a folder of mp3 files whose artist and title lie in their tags (half in an
// ID3v2 tag in UTF-16, half in an ID3v1 tag in GBK), the audio run of tab 3 over them, the same
// names made by a loop of TagLib reads and renameat2, and the tab's row preview.

#include "benchcases.h"

#include "app/frename.h"
#include "engine/enginepart.h"
#include "fakeservices.h"
#include "filelist/filelistpart.h"
#include "id3bytes.h"
#include "platform/mediadetails.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>

#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tfilestream.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

QString madeName(int i) {
    return u"曲目%1.mp3"_s.arg(i, 6, 10, QLatin1Char('0'));
}
QString artistOf(int i) {
    return u"歌手%1"_s.arg(i);
}
QString titleOf(int i) {
    return u"歌名%1"_s.arg(i);
}

QByteArray contentsOf(int i) {
    using namespace id3bytes;
    const QByteArray audio = mpegFrames(1);
    if (i % 2 == 0)
        return v2Tag(frame("TIT2", text(1, titleOf(i))) + frame("TPE1", text(1, artistOf(i))), 64) + audio;
    return audio + v1Tag(gbk(titleOf(i)), gbk(artistOf(i)), "");
}

double secondsOf(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

QString audioNewName(int i) {
    return titleOf(i) + u"—"_s + artistOf(i) + u".mp3"_s;
}

bool makeAudioFolder(const QString& path, int n) {
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path)) return false;
    for (int i = 0; i < n; ++i) {
        QFile f(path + u'/' + madeName(i));
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(contentsOf(i)) < 0) return false;
    }
    return true;
}

QString checkAudioFolder(const QString& path, int n, bool renamed) {
    const QStringList present = QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (present.size() != n) return u"%1 files instead of %2"_s.arg(present.size()).arg(n);
    for (int i = 0; i < n; ++i) {
        const QString name = renamed ? audioNewName(i) : madeName(i);
        QFile f(path + u'/' + name);
        if (!f.open(QIODevice::ReadOnly)) return u"missing "_s + name;
        if (f.readAll() != contentsOf(i)) return u"contents changed: "_s + name;
    }
    return {};
}

// Read the tags through TagLib as the program's provider does (read-only stream, no audio
// properties, the same text handlers) and rename with renameat2, the title first.
int audioBaseline(const QString& folder, int expected) {
    SystemMediaDetails(); // the same legacy tag-text handlers
    std::vector<std::string> names;
    const QByteArray dir = QFile::encodeName(folder);
    if (DIR* d = opendir(dir.constData())) {
        while (const dirent* e = readdir(d))
            if (e->d_type == DT_REG && std::string_view(e->d_name).ends_with(".mp3"))
                names.push_back(e->d_name);
        closedir(d);
    }
    if (int(names.size()) != expected) return failed(u"found %1 of %2"_s.arg(names.size()).arg(expected));
    std::sort(names.begin(), names.end());
    const int dfd = open(dir.constData(), O_RDONLY | O_DIRECTORY);
    QElapsedTimer t;
    t.start();
    for (const std::string& n : names) {
        const std::string path = dir.toStdString() + '/' + n;
        TagLib::FileStream stream(path.c_str(), true);
        const TagLib::FileRef file(&stream, false);
        const TagLib::Tag* tag = file.isNull() ? nullptr : file.tag();
        if (!tag) return failed(u"no tag in "_s + QString::fromStdString(n));
        const std::string to = tag->title().to8Bit(true) + "—" + tag->artist().to8Bit(true) + ".mp3";
        if (renameat2(dfd, n.c_str(), dfd, to.c_str(), RENAME_NOREPLACE) != 0) {
            close(dfd);
            return failed(u"renameat2 failed"_s);
        }
    }
    const double s = secondsOf(t);
    close(dfd);
    return report(s, peakResidentKiB(), 0);
}

int audioGuiStep(FRename& w, FakeServices& services, const QString& step, int expected) {
    // Tab 3 lists the "*.mp3" files; the three-button question's Cancel gives title—artist.
    w.SSTab1->setCurrentIndex(3);
    w.fileList().CmdReadFiles_Click();
    QApplication::processEvents();
    if (w.FileCount != expected) return failed(u"read listed %1 of %2"_s.arg(w.FileCount).arg(expected));
    setTicked(w.ChchMP3Default, false);
    QElapsedTimer t;
    if (step == u"audio-preview") {
        // One click on the order box: the row preview of the selected row, up to the repaint.
        std::vector<double> times;
        for (int i = 0; i < 9; ++i) {
            t.start();
            w.ChchMP3->click();
            QApplication::processEvents();
            times.push_back(secondsOf(t));
        }
        if (w.PreviewText() != artistOf(0) + u"-"_s + titleOf(0))
            return failed(u"preview \"%1\""_s.arg(w.PreviewText()));
        std::sort(times.begin(), times.end());
        return report(times[times.size() / 2], peakResidentKiB(), 0);
    }
    services.onMsgBox = [](const FakeServices::MsgCall& call) {
        return call.title == u"消息"_s ? int(vb::Cancel) : int(vb::No);
    };
    t.start();
    w.engine().CmdReName_Click();
    QApplication::processEvents();
    const double s = secondsOf(t);
    if (w.SuccessCount != expected || !w.inRenamedState())
        return failed(u"renamed %1 of %2"_s.arg(w.SuccessCount).arg(expected));
    return report(s, peakResidentKiB(), 0);
}

} // namespace bench

// The TagLib media-details provider. TagLib's string handlers and debug listener are process-wide;
// they are installed once, when the provider is first asked for.

#include "platform/mediadetails.h"

#include "platform/diskname.h"
#include "platform/textcodec.h"

#include <QStringEncoder>

#include <taglib/fileref.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/tag.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tfilestream.h>

namespace {

TagLib::String fromQString(const QString& text) {
    return TagLib::String(text.toStdWString());
}

QString toQString(const TagLib::String& text) {
    return QString::fromStdWString(text.toWString());
}

QByteArrayView bytesOf(const TagLib::ByteVector& data) {
    return QByteArrayView(data.data(), qsizetype(data.size()));
}

// Latin-1 tag text as taggers write it: GB18030, or UTF-8 (TextCodec::decodeTagText).
class LegacyId3v1Handler final : public TagLib::ID3v1::StringHandler {
public:
    TagLib::String parse(const TagLib::ByteVector& data) const override {
        // A fixed-width field; blanks after the text are padding.
        return fromQString(TextCodec::decodeTagField(bytesOf(data)).trimmed());
    }
    TagLib::ByteVector render(const TagLib::String& s) const override {
        QStringEncoder encoder("GB18030");
        const QByteArray bytes = encoder.encode(toQString(s));
        return TagLib::ByteVector(bytes.constData(), unsigned(bytes.size()));
    }
};

// One value of an ID3v2 text in encoding 0.
class LegacyId3v2Handler final : public TagLib::ID3v2::Latin1StringHandler {
public:
    TagLib::String parse(const TagLib::ByteVector& data) const override {
        return fromQString(TextCodec::decodeTagText(bytesOf(data)));
    }
};

class SilentDebugListener final : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String&) override {}
};

class TagLibMediaDetails final : public MediaDetailsProvider {
public:
    TagLibMediaDetails() {
        TagLib::ID3v1::Tag::setStringHandler(&m_id3v1);
        TagLib::ID3v2::Tag::setLatin1StringHandler(&m_id3v2);
        TagLib::setDebugListener(&m_silent);
    }

    MediaDetails detailsOf(const QString& path) override {
        // Only regular files: opening a pipe or a device would wait or read forever.
        if (!DiskName::isRegularFile(path)) return {};
        const QByteArray encoded = DiskName::toBytes(path);
        TagLib::FileStream stream(encoded.constData(), true);
        if (!stream.isOpen()) return {};
        const TagLib::FileRef file(&stream, false);
        const TagLib::Tag* tag = file.isNull() ? nullptr : file.tag();
        if (!tag) return {};
        return {toQString(tag->artist()), toQString(tag->title()), toQString(tag->album()), tag->track()};
    }

private:
    LegacyId3v1Handler m_id3v1;
    LegacyId3v2Handler m_id3v2;
    SilentDebugListener m_silent;
};

} // namespace

MediaDetailsProvider& SystemMediaDetails() {
    static TagLibMediaDetails provider;
    return provider;
}

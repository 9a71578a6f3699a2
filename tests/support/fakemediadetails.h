#pragma once
// The test double of the media-details provider: it answers per path from what the test set, and
// knows nothing of any other path. Every question is counted per path.

#include "platform/mediadetails.h"

#include <QHash>

class FakeMediaDetails final : public MediaDetailsProvider {
public:
    void set(const QString& path, const MediaDetails& details) { m_details.insert(path, details); }
    MediaDetails detailsOf(const QString& path) override {
        ++asked[path];
        return m_details.value(path);
    }
    QHash<QString, int> asked;

private:
    QHash<QString, MediaDetails> m_details;
};

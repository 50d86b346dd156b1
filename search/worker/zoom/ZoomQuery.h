#pragma once
// One query in prefix notation (PQF), parsed once when it is made. The terms
// go to the toolkit as UTF-8 in NFC, the form catalogue records carry, so an
// accented term matches the records' accented words.
#include <QString>
#include <yaz/zoom.h>

namespace quillo::huntworker {

class ZoomQuery {
public:
    ZoomQuery();
    ~ZoomQuery();
    ZoomQuery(const ZoomQuery&) = delete;
    ZoomQuery& operator=(const ZoomQuery&) = delete;

    QString Class() const { return QStringLiteral("ZoomQuery"); }
    const QString& QueryString() const { return queryString_; }
    qint32 QueryType() const { return 0; }

    // Parses `text`: an empty text, or one the toolkit refuses, raises 103.
    void SetPrefixQuery(const QString& text);
    ZOOM_query Handle() const { return handle_; }

private:
    ZOOM_query handle_ = nullptr;
    QString queryString_{};
};

}  // namespace quillo::huntworker

#pragma once
// One record of a result set, in the forms the toolkit gives: its syntax
// name, its rendering as text, its database name and its raw bytes. A record
// holds its result set, so it never points into freed memory.
#include <QByteArray>
#include <QString>
#include <yaz/zoom.h>

#include <memory>
#include <variant>

namespace quillo::huntworker {

class ZoomResultSet;

// The form asked of the toolkit for a record's rendering: MARC records come as
// UTF-8 whether they are MARC-8 or UTF-8 (the leader says which).
inline constexpr const char* kZoomRenderForm = "render;charset=marc8,utf-8";
// The text of a rendering in that form: UTF-8 read and put in NFC, so an
// accented letter is one character, as users type it.
QString zoomRenderingText(const char* bytes, int length);

// Raw-data kinds of `RawData`.
enum ZoomRawKind : int {
    kZoomRawLength = -1,
    kZoomRawText = 0,
    kZoomRawAddress = 3,
    kZoomRawString = 8,
    kZoomRawBytes = 8209,
};

// What `RawData` gives: the length, a text, the bytes, or the address of the
// toolkit's data (64 bits wide here).
using ZoomRawValue = std::variant<qint32, qintptr, QString, QByteArray>;

class ZoomRecord {
public:
    ZoomRecord(std::shared_ptr<ZoomResultSet> set, ZOOM_record handle);

    QString Class() const { return QStringLiteral("ZoomRecord"); }

    QString GetRecordSyntax() const;  // "USmarc", "SUTRS", ...
    QString RenderRecord() const;     // the empty text when the toolkit renders none
    QString Database() const;
    // The raw record by `kind` (a ZoomRawKind), which is updated to the kind
    // given: -1 the length; 0 or 8 a text (kind 8); 8209 the bytes and a
    // closing zero; 3 the address. With no length known, the address (kind 3).
    // Any other kind raises 111.
    ZoomRawValue RawData(int& kind) const;

    ZOOM_record Handle() const { return handle_; }

private:
    std::shared_ptr<ZoomResultSet> set_;
    ZOOM_record handle_ = nullptr;
};

}  // namespace quillo::huntworker

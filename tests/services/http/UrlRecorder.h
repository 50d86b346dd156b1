#pragma once
// Takes the place of the desktop's browser in tests: records every URL that
// QDesktopServices is asked to open for the schemes it is installed for.
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace quillo::http::test {

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlRecorder(const QStringList& schemes) : schemes_(schemes)
    {
        for (const QString& scheme : schemes_)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override
    {
        for (const QString& scheme : schemes_)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }

private:
    QStringList schemes_;
};

}  // namespace quillo::http::test

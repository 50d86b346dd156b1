#pragma once
// Answers the error dialogs of the error-report library from a script, and
// reads the report package they lead to, for tests that go through a real
// failure and report:
//
//     DialogScript script({rirDoDumpVariable, rirIgnoreLine});  // Report Error, then Ignore
//     failingProcedure();
//     const QByteArray text = zipEntry(script.reportFiles.value(1), "Error for .txt");
#include "errors/ErrorHandlerForm.h"
#include "platform/forms/ControlEvents.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <functional>

#include <zip.h>

namespace quillo::errors::test {

// Answers the error dialogs that come up, in order: 8 presses "Report
// Error", 3 to 6 the answer buttons.
class DialogScript : public QObject {
public:
    explicit DialogScript(QList<int> answers) : answers_(std::move(answers))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        timer_.start();
    }
    QList<bool> reportModes;
    QStringList reportFiles;
    QStringList messages;  // the error message each answered form showed
    // Runs once for each showing before it is answered; false puts the
    // answer off to the next round.
    std::function<bool(ErrorHandlerForm*)> beforeAnswer;

private:
    void step()
    {
        auto* form = qobject_cast<ErrorHandlerForm*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible() || answers_.isEmpty())
            return;
        if (beforeAnswer && form != seen_) {
            seen_ = form;
            if (!beforeAnswer(form))
                return;
        }
        seen_ = nullptr;
        const int answer = answers_.takeFirst();
        reportModes.append(form->isReportMode());
        reportFiles.append(form->reportFile());
        messages.append(form->lblErrorString->text());
        if (answer == rirDoDumpVariable)
            forms::press(form->cmdSendMail);
        else
            forms::press(form->cmdAction(answer));
    }
    QList<int> answers_;
    QTimer timer_;
    ErrorHandlerForm* seen_ = nullptr;
};

// One entry of a zip archive (empty when missing); `names` receives the
// names of all entries.
inline QByteArray zipEntry(const QString& archive, const QString& name, QStringList* names = nullptr)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    if (names)
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
            names->append(QString::fromUtf8(zip_get_name(zip, i, 0)));
    QByteArray data;
    if (zip_file_t* f = zip_fopen(zip, name.toUtf8().constData(), 0)) {
        char buffer[4096];
        zip_int64_t n;
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
            data.append(buffer, qsizetype(n));
        zip_fclose(f);
    }
    zip_close(zip);
    return data;
}

}  // namespace quillo::errors::test

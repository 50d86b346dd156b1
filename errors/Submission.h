#pragma once
// Where reports go and what the service's reply means.
//
// The service's base address depends on the machine setting "internal":
// not a number or 0 the public site, 1 its staging folder, 2 the internal
// staging server, any other number none. The three addresses are machine
// settings themselves ("ServiceAddress", "StagingAddress",
// "InternalStagingAddress"), whose defaults all use https.
#include <QList>
#include <QPair>
#include <QString>

namespace quillo::errors {

inline const char* const kDefaultServiceAddress = "https://www.quillopaper.com/";
inline const char* const kDefaultStagingAddress = "https://www.quillopaper.com/staging/";
inline const char* const kDefaultInternalStagingAddress = "https://quillo-internal/QuilloPaper/staging/";

QString baseAddress();
// The base address followed by "support.cfm?backend=1".
QString supportAddress();
// "InstallerName" without its extension when it has exactly one ".".
QString installerName();
// The base address, the installer name and ".exe".
QString downloadAddress();

// The automation's numeric test of a text.
bool isNumericText(const QString& text);

// Form fields of a post, in the order they are sent.
using FormFields = QList<QPair<QString, QString>>;

// The fields of a post, in the order the service expects them.
FormFields postFields(const QString& name, const QString& email, const QString& subject, const QString& message,
                      bool isEditing);

// What a reply of the service means.
enum class ReplyKind {
    Received,      // "ok", exactly
    NewVersion,    // a number: received, and a newer version exists
    NoConnection,  // empty
    Refused,       // any other text: the reason
};
ReplyKind classifyReply(const QString& reply);

// The two status lines the report form shows for a reply (joined by "\n"),
// and whether "Send Report" may be pressed again.
QString replyStatus(const QString& reply);
bool canSendAgain(const QString& reply);

// Posts the fields (and the file, when named) to `site` through a new HTTP
// client and returns the reply; empty when the client is missing or fails.
QString postToService(const QString& site, const FormFields& fields, const QString& fileName);
// Opens an address in the web browser through a new HTTP client.
void browse(const QString& address);

// The new-version offer for a reply that is a version number.
QString newVersionTitle();
QString newVersionText(const QString& newVersion);

}  // namespace quillo::errors

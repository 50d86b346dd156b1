#pragma once
// What a reference record needs of the reference library's controller and
// of the reference model of the current kind: the current style's part
// templates and its field renderings, the controller's own default part
// templates (fixed options, whatever the style), and the date patterns of
// the current kind. The controller and the model implement these.
#include "platform/automation/Object.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class IKwRefModel {
public:
    virtual ~IKwRefModel() = default;
    // The part template of whichType parses str (written back as the
    // template leaves it) with previousStr, and renders as plain text.
    virtual QString formatStr(qint16 whichType, QString& str, bool isFootnote, const QString& previousStr,
                              bool shortenedVersion) = 0;
    // A record's author field (str) read by the author template as stored
    // names (IAuthorTemplate::ParseStored) and rendered as plain text; ""
    // for a style without an author template.
    virtual QString formatAuthorField(QString& str, bool isFootnote, bool shortenedVersion) = 0;
    // The current style's part template of a field type code (shared).
    virtual ObjectPtr outputTemplate(qint16 whichType) = 0;
    // A typed access or publication date in the kind's pattern.
    virtual QString FormatDate(const QString& str, bool isAccessDate, bool useDefaults) = 0;
};

class IKwRefController {
public:
    virtual ~IKwRefController() = default;
    // The model of the current kind; null before a kind is current.
    virtual std::shared_ptr<IKwRefModel> model() = 0;
    // The controller's own part template of a code 0 to 11 (8 is 0's object).
    virtual ObjectPtr DefaultOutputTemplate(qint16 whichType) = 0;
};

}  // namespace quillo::reference

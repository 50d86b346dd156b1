#pragma once
// Application-wide state that Word keeps for the user rather than per
// document: the browse target, the automatic captions, the caption labels
// and list galleries (the engine's, saved here), the normal template's
// language and the add-ins a user installed. Each
// value is kept per user in the registry store (under "Quillo Paper\Word"),
// so that what a command changes is there at the next start and a user can
// see and reset it; nothing is changed silently for good.
#include "platform/automation/Object.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quillo::host {

// The per-user store of these values.
QString userWordSetting(const QString& key, const QString& defaultValue = {});
void saveUserWordSetting(const QString& key, const QString& value);
void deleteUserWordSetting(const QString& key);

// Word's WdBrowseTarget.
enum WdBrowseTarget : int {
    wdBrowsePage = 1,
    wdBrowseSection = 2,
    wdBrowseComment = 3,
    wdBrowseFootnote = 4,
    wdBrowseEndnote = 5,
    wdBrowseField = 6,
    wdBrowseTable = 7,
    wdBrowseGraphic = 8,
    wdBrowseHeading = 9,
    wdBrowseEdit = 10,
    wdBrowseFind = 11,
    wdBrowseGoTo = 12,
};

// Application.Browser: what the browse buttons step through.
class Browser : public Object {
public:
    int Target() const;
    // Word's error 4608 for a value that is no browse target.
    void setTarget(int target);
};
using BrowserPtr = std::shared_ptr<Browser>;

// Application.AutoCaptions: the object types Word captions by itself when
// they are inserted. Only the switch matters here: CancelAutoInsert turns
// every automatic caption off.
class AutoCaption : public Object {
public:
    explicit AutoCaption(QString name) : name_(std::move(name)) {}
    QString Name() const { return name_; }
    bool AutoInsert() const;
    void setAutoInsert(bool on);
    QString CaptionLabel() const;
    void setCaptionLabel(const QString& label);

private:
    QString name_;
};
using AutoCaptionPtr = std::shared_ptr<AutoCaption>;

class AutoCaptions : public Object {
public:
    int Count() const;
    AutoCaptionPtr Item(int index) const;
    AutoCaptionPtr Item(const QString& name) const;
    void CancelAutoInsert();
    static QStringList objectTypes();
};
using AutoCaptionsPtr = std::shared_ptr<AutoCaptions>;

}  // namespace quillo::host

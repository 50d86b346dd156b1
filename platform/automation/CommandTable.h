#pragma once
// Dispatch by name for the places that called a member through IDispatch by
// its name (`Execute(command)`). The table holds exactly the commands that
// were added, compared without regard to case; anything else is VB's error
// 438, which the caller sees.
#include "platform/automation/Error.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace quillo {

class CommandTable {
public:
    using Handler = std::function<QVariant(const QVariantList& args)>;

    explicit CommandTable(QString owner = {}) : owner_(std::move(owner)) {}

    // Adds or replaces a command.
    void add(const QString& name, Handler handler);
    bool contains(const QString& name) const { return handlers_.contains(name.toCaseFolded()); }
    QStringList names() const;

    // Runs the named command; throws Error 438 for a name not in the table.
    QVariant run(const QString& name, const QVariantList& args = {}) const;

private:
    QString owner_;
    QHash<QString, std::pair<QString, Handler>> handlers_;
};

}  // namespace quillo

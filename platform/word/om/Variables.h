#pragma once
// Word's document Variables and Variable: named texts a document carries
// along, kept in w:docVars of the settings part.
// Example: doc->Variables()->Add("Style", "Turabian"); doc->Variables()->Item("Style")->Value()
#include "platform/word/om/Word.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace quillo::word {

class Variable : public Object {
public:
    Variable(DocumentPtr doc, QString name) : doc_(std::move(doc)), name_(std::move(name)) {}
    QString Name() const { return name_; }
    // Word's error 5825 when the variable does not exist.
    QString Value() const;
    // Creates the variable when it does not exist.
    void setValue(const QString& value);
    int Index() const;
    void Delete();

private:
    DocumentPtr doc_;
    QString name_;
};

// Document variables, kept in w:docVars of the settings part and listed in
// alphabetical order of their names (case ignored), as Word lists them.
class Variables : public Object {
public:
    explicit Variables(DocumentPtr doc) : doc_(std::move(doc)) {}
    int Count() const;
    VariablePtr Item(int index) const;
    // A variable by name (case ignored); its Value fails until it is set.
    VariablePtr Item(const QString& name) const;
    // Word's error 5903 when the name exists.
    VariablePtr Add(const QString& name, const QString& value = {});
    QStringList names() const;

    // Engine side: the settings part's variables.
    static std::vector<std::pair<QString, QString>> read(Document& doc);
    static void write(Document& doc, const QString& name, const std::optional<QString>& value);

private:
    DocumentPtr doc_;
};

}  // namespace quillo::word

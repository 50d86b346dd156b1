#pragma once
// Word's Styles and Style: the document's styles (the styles part), by local
// name, by Word's built-in number or by 1-based index.
// Example: doc->Styles()->Add("Block Quote")->setBaseStyle("Normal")
#include "platform/word/om/Word.h"

#include <QString>

namespace quillo::word {

class Style : public Object {
public:
    Style(DocumentPtr doc, QString styleId) : doc_(std::move(doc)), id_(std::move(styleId)) {}
    QString NameLocal() const;
    void setNameLocal(const QString& name);
    // WdStyleType: 1 paragraph, 2 character, 3 table, 4 list.
    int Type() const;
    bool BuiltIn() const;
    StylePtr BaseStyle() const;
    void setBaseStyle(const QString& name);
    StylePtr NextParagraphStyle() const;
    void setNextParagraphStyle(const QString& name);
    FontPtr Font() const;
    ParagraphFormatPtr ParagraphFormat() const;
    // The list template linked to the style; nullptr when none (Lists.cpp).
    std::shared_ptr<word::ListTemplate> ListTemplate() const;
    int ListLevelNumber() const;
    // Links the style to a level of a list template (a gallery's is copied
    // into the document first); nullptr takes the style out of any list.
    void LinkToListTemplate(const std::shared_ptr<word::ListTemplate>& listTemplate, int listLevelNumber = 1);
    bool NoSpaceBetweenParagraphsOfSameStyle() const;
    void setNoSpaceBetweenParagraphsOfSameStyle(bool v);
    void Delete();

    QString styleId() const { return id_; }
    bool isEqual(const StylePtr& o) const { return o && o->id_ == id_ && o->doc_ == doc_; }

private:
    DocumentPtr doc_;
    QString id_;
};

class Styles : public Object {
public:
    explicit Styles(DocumentPtr doc) : doc_(std::move(doc)) {}
    int Count() const;
    StylePtr Item(int index) const;
    // By local name (case ignored), or a built-in number given as text ("-2").
    StylePtr Item(const QString& name) const;
    // A built-in style by Word's number (-1 Normal, -2 Heading 1, -35 Caption, ...).
    StylePtr builtin(int number) const;
    // Type 1 paragraph, 2 character. Word's error 5173-like refusal when the name exists.
    StylePtr Add(const QString& name, int type = 1);

private:
    DocumentPtr doc_;
};

}  // namespace quillo::word

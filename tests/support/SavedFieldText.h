#pragma once
// The text of a saved document.xml read as Word reads its fields: every
// w:t in document order, each with whether it stands in a field's result
// (between the field's "separate" and "end" w:fldChar marks, or inside a
// w:fldSimple) and its run's look. Read with pugixml straight from the XML,
// not through the engine that wrote it.
//
//     const test::SavedText saved = test::savedText(package.part("word/document.xml"));
//     EXPECT_EQ(saved.inResults, "2");               // all the field results hold
//     EXPECT_TRUE(saved.piecesHolding("!").front().outside());
#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <vector>

namespace quillo::test {

struct SavedPiece {
    QString text;
    int resultDepth = 0;  // how many field results it stands in
    bool raised = false;  // w:vertAlign superscript
    QString style;        // w:rStyle, empty for none
    bool outside() const { return resultDepth == 0; }
};

struct SavedText {
    std::vector<SavedPiece> pieces;
    QString inResults;  // the texts of the pieces in field results, joined
    QString outside;    // the other texts, joined
    bool wellFormed = false;
    std::vector<SavedPiece> piecesHolding(const QString& needle) const
    {
        std::vector<SavedPiece> out;
        for (const SavedPiece& p : pieces)
            if (p.text.contains(needle))
                out.push_back(p);
        return out;
    }
};

namespace detail {

// Walks the body's elements in document order; `fields` holds, per open
// field, whether its result has begun.
inline void walkSaved(const pugi::xml_node& node, std::vector<bool>& fields, int simple, SavedText& out)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        const QString name = QString::fromUtf8(c.name());
        if (name == QLatin1String("w:fldChar")) {
            const QString type = QString::fromUtf8(c.attribute("w:fldCharType").value());
            if (type == QLatin1String("begin"))
                fields.push_back(false);
            else if (type == QLatin1String("separate") && !fields.empty())
                fields.back() = true;
            else if (type == QLatin1String("end") && !fields.empty())
                fields.pop_back();
        } else if (name == QLatin1String("w:t")) {
            int depth = simple;
            for (bool inResult : fields)
                depth += inResult ? 1 : 0;
            // A text inside a field's code is no text of the page.
            bool inCode = false;
            for (bool inResult : fields)
                inCode = inCode || !inResult;
            if (inCode)
                continue;
            SavedPiece p;
            p.text = QString::fromUtf8(c.text().get());
            p.resultDepth = depth;
            const pugi::xml_node rPr = c.parent().child("w:rPr");
            p.raised =
                QString::fromUtf8(rPr.child("w:vertAlign").attribute("w:val").value()) == QLatin1String("superscript");
            p.style = QString::fromUtf8(rPr.child("w:rStyle").attribute("w:val").value());
            (depth > 0 ? out.inResults : out.outside) += p.text;
            out.pieces.push_back(p);
        } else if (name == QLatin1String("w:fldSimple")) {
            walkSaved(c, fields, simple + 1, out);
        } else if (name != QLatin1String("w:instrText") && name != QLatin1String("w:rPr") &&
                   name != QLatin1String("w:pPr")) {
            walkSaved(c, fields, simple, out);
        }
    }
}

}  // namespace detail

inline SavedText savedText(const QByteArray& documentXml)
{
    SavedText out;
    pugi::xml_document xml;
    out.wellFormed = bool(xml.load_buffer(documentXml.constData(), size_t(documentXml.size())));
    std::vector<bool> fields;
    detail::walkSaved(xml.child("w:document").child("w:body"), fields, 0, out);
    return out;
}

}  // namespace quillo::test

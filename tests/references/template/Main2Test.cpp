// The template library's entry class: one new, initialised part template
// per field type code, new whole-reference templates, and a clear error for
// a code without a template.
#include "platform/automation/ObjectFactory.h"
#include "references/FormattedString.h"
#include "references/template/Main2.h"
#include "references/template/OutputTemplateAuthor.h"
#include "references/template/OutputTemplateCitation.h"
#include "references/template/OutputTemplateEdition.h"
#include "references/template/OutputTemplateKeywords.h"
#include "references/template/OutputTemplateModel.h"
#include "references/template/OutputTemplateMultiVol.h"
#include "references/template/OutputTemplatePage.h"
#include "references/template/OutputTemplatePublisher.h"
#include "references/template/OutputTemplateSeries.h"
#include "references/template/OutputTemplateTitle.h"
#include "references/template/OutputTemplateYear.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;
using quillo::reference::FormattedString;
using quillo::test::FakeErrorReport;

TEST(TemplateFactory, EachCodeGivesItsTemplateInitialisedWithTheCallersText)
{
    registerQuilloTemplate(ObjectFactory::instance());
    auto factory = ObjectFactory::instance().require<reference::IPartTemplateFactory>(
        QStringLiteral("QuilloTemplate.Main2"), QStringLiteral("QuilloTemplate"));
    FakeErrorReport::Installation fake;
    auto is = [&](qint16 code, auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        return std::dynamic_pointer_cast<T>(factory->build(code, std::make_shared<FormattedString>())) != nullptr;
    };
    EXPECT_TRUE(is(0, (OutputTemplateAuthor*)nullptr));
    EXPECT_TRUE(is(8, (OutputTemplateAuthor*)nullptr));
    for (qint16 code : {1, 2, 3})
        EXPECT_TRUE(is(code, (OutputTemplateTitle*)nullptr)) << code;
    EXPECT_TRUE(is(4, (OutputTemplatePublisher*)nullptr));
    EXPECT_TRUE(is(5, (OutputTemplateYear*)nullptr));
    EXPECT_TRUE(is(6, (OutputTemplatePage*)nullptr));
    EXPECT_TRUE(is(7, (OutputTemplateEdition*)nullptr));
    EXPECT_TRUE(is(9, (OutputTemplateMultiVol*)nullptr));
    EXPECT_TRUE(is(10, (OutputTemplateSeries*)nullptr));
    EXPECT_TRUE(fake->questions.isEmpty());

    // The title template renders into the formatted text it was given.
    auto formatted = std::make_shared<FormattedString>();
    auto title = std::dynamic_pointer_cast<OutputTemplateTitle>(factory->build(3, formatted));
    ASSERT_NE(title, nullptr);
    title->Reset({.useItalicFont = true,
                  .squareBracketsForTranslation = true,
                  .sentenceCapitalization = false,
                  .capitalizeHyphenatedWord = true,
                  .BookAndArticleRule = QString(),
                  .SupportPeriodicalTypes = false,
                  .supportBookTypes = false});
    title->setTitle(QStringLiteral("the war"));
    EXPECT_EQ(title->toString(), QStringLiteral("The War"));
    EXPECT_EQ(formatted->toString(), QStringLiteral("The War"));

    // The keywords editor passes no formatted text.
    auto keywords = std::dynamic_pointer_cast<OutputTemplateKeywords>(factory->build(11, nullptr));
    ASSERT_NE(keywords, nullptr);
    QString text = QStringLiteral("modern poetry");
    keywords->Parse(text);
    EXPECT_EQ(keywords->toString(), QStringLiteral("modern,poetry"));

    // Two calls, two objects, not initialised.
    auto a = factory->buildModelTemplate();
    auto b = factory->buildModelTemplate();
    EXPECT_NE(std::dynamic_pointer_cast<OutputTemplateModel>(a), nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(factory->build(6, nullptr), factory->build(6, nullptr));
    EXPECT_TRUE(fake->questions.isEmpty());

    // Codes with an editor only, unassigned ones and others: nothing, and a clear error.
    fake->answers = QList<qint16>(6, rirIgnoreLine);
    for (qint16 code : {12, 13, 14, 15, 16, -1}) {
        const qsizetype before = fake->questions.size();
        EXPECT_EQ(factory->build(code, std::make_shared<FormattedString>()), nullptr) << code;
        ASSERT_EQ(fake->questions.size(), before + 1) << code;
        EXPECT_TRUE(fake->questions.last().description.contains(QString::number(code))) << code;
    }
}

TEST(TemplateFactory, FieldTypeTableNamesTheTemplateOfEachCode)
{
    const auto& table = reference::kFieldTypeCodes;
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i].code, qint16(i));
    EXPECT_STREQ(table[8].partTemplate, "OutputTemplateAuthor");
    EXPECT_STREQ(table[8].tagKey, "editor");
    EXPECT_STREQ(table[11].tagKey, "v4_keywords");
    EXPECT_EQ(table[3].editor, nullptr);
    for (qint16 code : {12, 13, 14, 15, 16})
        EXPECT_EQ(table[size_t(code)].partTemplate, nullptr) << code;
    EXPECT_STREQ(table[14].editor, "NewspaperTitleForm");
}

TEST(TemplateFactory, CitationTemplateIsMadeUninitialised)
{
    FakeErrorReport::Installation fake;
    template_::Main2 factory;
    const auto made = factory.buildCitationTemplate();
    auto citation = std::dynamic_pointer_cast<template_::OutputTemplateCitation>(made);
    ASSERT_NE(citation, nullptr);
    EXPECT_NE(factory.buildCitationTemplate(), made);
    // Not initialised: a render has no engine, reported through the layer.
    EXPECT_EQ(citation->toString(nullptr, false, false), QString());
    ASSERT_FALSE(fake->questions.isEmpty());
    EXPECT_EQ(fake->questions.front().number, 91);
}

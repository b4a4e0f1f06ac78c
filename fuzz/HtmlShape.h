#pragma once

#include "FuzzCheck.h"
#include "WebAddress.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <gumbo.h>

// What an HTML5 parser makes of a page: the element and attribute names, the link
// targets and the cells of each table row, for comparing a page with the template and
// its cells with the table's.
struct HtmlShape
{
    QSet<QString> elements;
    QSet<QString> attributes;
    QStringList links;       // every href and src value, entities decoded
    QList<QStringList> rows; // per tr, the text of each of its td and th children
    QList<bool> groupRows;   // per tr, whether it is a group row (class "group")

    static HtmlShape of(const QByteArray &html)
    {
        HtmlShape shape;
        GumboOutput *output =
            gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), size_t(html.size()));
        shape.walk(output->root);
        gumbo_destroy_output(&kGumboDefaultOptions, output);
        return shape;
    }

    // Element and attribute names all come from the template's own set; every link is
    // empty or an http(s) address.
    void checkWithin(const HtmlShape &allowed) const
    {
        for (const QString &name : elements) {
            if (!allowed.elements.contains(name))
                qWarning().noquote() << "element not in the template:" << name;
            FUZZ_CHECK(allowed.elements.contains(name));
        }
        for (const QString &name : attributes) {
            if (!allowed.attributes.contains(name))
                qWarning().noquote() << "attribute not in the template:" << name;
            FUZZ_CHECK(allowed.attributes.contains(name));
        }
        for (const QString &link : links) {
            if (!link.isEmpty() && !isWebAddress(link))
                qWarning().noquote() << "link:" << link;
            FUZZ_CHECK(link.isEmpty() || isWebAddress(link));
        }
    }

private:
    // The text of a node and its descendants, character references decoded.
    static QString textOf(const GumboNode *node)
    {
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
            node->type == GUMBO_NODE_CDATA)
            return QString::fromUtf8(node->v.text.text);
        if (node->type != GUMBO_NODE_ELEMENT)
            return {};
        QString text;
        for (unsigned i = 0; i < node->v.element.children.length; ++i)
            text += textOf(static_cast<const GumboNode *>(node->v.element.children.data[i]));
        return text;
    }

    void walk(const GumboNode *node)
    {
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            return;
        const GumboElement &element = node->v.element;
        QString name = QString::fromUtf8(gumbo_normalized_tagname(element.tag));
        if (element.tag == GUMBO_TAG_UNKNOWN) {
            GumboStringPiece original = element.original_tag;
            gumbo_tag_from_original_text(&original);
            name = QStringLiteral("?") + QString::fromUtf8(original.data, qsizetype(original.length));
        }
        elements.insert(name);
        bool group = false;
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
            const QString attributeName = QString::fromUtf8(attribute->name);
            attributes.insert(attributeName);
            if (attributeName == QStringLiteral("href") || attributeName == QStringLiteral("src"))
                links.append(QString::fromUtf8(attribute->value));
            if (attributeName == QStringLiteral("class") && qstrcmp(attribute->value, "group") == 0)
                group = true;
        }
        if (element.tag == GUMBO_TAG_TR) {
            QStringList cells;
            for (unsigned i = 0; i < element.children.length; ++i) {
                const auto *child = static_cast<const GumboNode *>(element.children.data[i]);
                if (child->type == GUMBO_NODE_ELEMENT &&
                    (child->v.element.tag == GUMBO_TAG_TD || child->v.element.tag == GUMBO_TAG_TH))
                    cells.append(textOf(child));
            }
            rows.append(cells);
            groupRows.append(group);
        }
        for (unsigned i = 0; i < element.children.length; ++i)
            walk(static_cast<const GumboNode *>(element.children.data[i]));
    }
};

// A text as Gumbo gives it back: line breaks as LF, and the control characters and
// noncharacters that it takes for invalid as U+FFFD.
inline QString parsedText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QString parsed;
    for (const char32_t c : text.toUcs4()) {
        const bool invalid = (c >= 0x1 && c <= 0x8) || c == 0xB || (c >= 0xE && c <= 0x1F) ||
                             (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) ||
                             (c & 0xFFFE) == 0xFFFE;
        parsed += invalid ? QString(QChar(0xFFFD)) : QString::fromUcs4(&c, 1);
    }
    return parsed;
}

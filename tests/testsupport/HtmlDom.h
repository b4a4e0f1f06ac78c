#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <gumbo.h>

#include <functional>
#include <memory>

// A page as an HTML5 parser (gumbo) reads it: elements with their attributes and children, for
// tests that look into a page the way a browser sees it.
struct HtmlElement
{
    QString tag;
    QHash<QString, QString> attributes; // entities decoded
    QList<std::shared_ptr<HtmlElement>> children;
    QString text; // every text inside it, in order, without the markup

    QString attribute(const QString &name) const { return attributes.value(name); }

    // Every element inside it (itself included) that the test accepts, in document order.
    QList<const HtmlElement *> all(const std::function<bool(const HtmlElement &)> &accepted) const
    {
        QList<const HtmlElement *> found;
        if (accepted(*this))
            found.append(this);
        for (const auto &child : children)
            found += child->all(accepted);
        return found;
    }
    QList<const HtmlElement *> all(const QString &tagName) const
    {
        return all([&tagName](const HtmlElement &element) { return element.tag == tagName; });
    }
    // The first element inside it with this id; none when no element has it.
    const HtmlElement *byId(const QString &id) const
    {
        const QList<const HtmlElement *> found =
            all([&id](const HtmlElement &element) { return element.attribute(QStringLiteral("id")) == id; });
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    static HtmlElement parse(const QByteArray &html)
    {
        GumboOutput *output =
            gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), size_t(html.size()));
        HtmlElement root = of(output->root->v.element);
        gumbo_destroy_output(&kGumboDefaultOptions, output);
        return root;
    }

private:
    static HtmlElement of(const GumboElement &element)
    {
        HtmlElement shown;
        shown.tag = QString::fromUtf8(gumbo_normalized_tagname(element.tag));
        if (element.tag == GUMBO_TAG_UNKNOWN) {
            GumboStringPiece original = element.original_tag;
            gumbo_tag_from_original_text(&original);
            shown.tag = QString::fromUtf8(original.data, qsizetype(original.length)).toLower();
        }
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
            shown.attributes.insert(QString::fromUtf8(attribute->name), QString::fromUtf8(attribute->value));
        }
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto *child = static_cast<const GumboNode *>(element.children.data[i]);
            if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE) {
                auto inner = std::make_shared<HtmlElement>(of(child->v.element));
                shown.text += inner->text;
                shown.children.append(std::move(inner));
            } else if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
                       child->type == GUMBO_NODE_CDATA) {
                shown.text += QString::fromUtf8(child->v.text.text);
            }
        }
        return shown;
    }
};

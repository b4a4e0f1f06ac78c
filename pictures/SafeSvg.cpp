/*
 * Rewrites an SVG in two passes over the same bytes. survey reads the document to its end without
 * writing anything, and either gives a reason to refuse it or collects the ids of the elements
 * that contain a use element. rewritten then copies the document token by token and leaves out
 * what may not stay. The passes cannot be merged, because a use may come before the element it
 * names.
 */
#include "SafeSvg.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace {

// Names are compared as written, prefix included, because both readers run with namespace
// processing off; the suffix tests catch a form such as svg:script.
bool isDropped(QStringView element)
{
    return element == u"image" || element == u"script" || element == u"foreignObject" ||
           element.endsWith(u":image") || element.endsWith(u":script") || element.endsWith(u":foreignObject");
}

bool isUse(QStringView element)
{
    return element == u"use" || element.endsWith(u":use");
}

// Matches the plain href and a prefixed one such as xlink:href.
bool isReference(QStringView attribute)
{
    return attribute == u"href" || attribute.endsWith(u":href");
}

// "#id" of a reference within the document; empty for any other.
QString localTarget(QStringView reference)
{
    const QStringView trimmed = reference.trimmed();
    // "#a" gives "a"; a lone "#" and "other.svg#a" both give the empty string, which the callers
    // take as no local target.
    return trimmed.startsWith(u'#') && trimmed.size() > 1 ? trimmed.sliced(1).toString() : QString();
}

QString referenceOf(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (isReference(attribute.qualifiedName()))
            return attribute.value().toString();
    }
    return {};
}

// The first pass: the ids of the elements that hold a <use>, or the reason to refuse the document.
struct Survey
{
    // Filled from the ids of all open ancestors, so an outer group counts even when the use lies
    // several levels down.
    QSet<QString> holdingUse;
    QString refusal;
};

Survey survey(const QByteArray &svg)
{
    Survey result;
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(false);
    // One entry for each open element, empty where it has no id, so that the list's size is also
    // the nesting depth and each end tag removes exactly its own entry.
    QStringList openIds;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty()) {
                result.refusal = u"an SVG that declares entities"_s;
                return result;
            }
            break;
        case QXmlStreamReader::StartElement:
            // Element 20000 still passes and 20001 is refused; likewise an element inside 199 open
            // ones passes and one inside 200 does not.
            if (++elements > SafeSvg::MaxElements || openIds.size() >= SafeSvg::MaxDepth) {
                result.refusal = u"an SVG too large to draw"_s;
                return result;
            }
            if (isUse(reader.qualifiedName())) {
                for (const QString &id : std::as_const(openIds)) {
                    if (!id.isEmpty())
                        result.holdingUse.insert(id);
                }
            }
            // Added after the use check, so that a use does not count as holding itself.
            openIds.append(reader.attributes().value(u"id"_s).toString());
            break;
        case QXmlStreamReader::EndElement:
            openIds.removeLast();
            break;
        default:
            break;
        }
    }
    // The reader also counts as at its end after an error, so the loop alone does not tell a
    // complete document from a broken one.
    if (reader.hasError())
        result.refusal = u"an SVG that does not parse"_s;
    return result;
}

// Copies one start element's attributes but the references that leave the document.
void writeAttributes(QXmlStreamWriter &writer, const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (isReference(attribute.qualifiedName()) && localTarget(attribute.value()).isEmpty())
            continue;
        writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    }
}

// Skips the element the reader is at, with everything inside it.
void skipElement(QXmlStreamReader &reader)
{
    // The element's start tag is already read, hence 1. The loop stops after the matching end tag,
    // so the caller never sees an end without a start it has written.
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        depth += token == QXmlStreamReader::StartElement ? 1 : token == QXmlStreamReader::EndElement ? -1 : 0;
    }
}

QByteArray rewritten(const QByteArray &svg, const QSet<QString> &holdingUse)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    QXmlStreamReader reader(svg);
    // With processing off, namespace declarations arrive as ordinary attributes and are copied
    // with the others.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = reader.qualifiedName();
            // A use of an element that itself holds one would multiply: ten uses of a group of ten
            // uses draw a hundred copies.
            const bool badUse =
                isUse(name) && holdingUse.contains(localTarget(referenceOf(reader.attributes())));
            const bool unreferencedUse =
                isUse(name) && localTarget(referenceOf(reader.attributes())).isEmpty();
            if (isDropped(name) || badUse || unreferencedUse) {
                skipElement(reader);
                break;
            }
            writer.writeStartElement(name.toString());
            writeAttributes(writer, reader.attributes());
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // CDATA is written back as CDATA, other text is escaped again by the writer.
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            // The declaration, the document type, comments and processing instructions stay out.
            break;
        }
    }
    return out;
}

} // namespace

std::variant<QByteArray, QString> SafeSvg::rewrite(const QByteArray &svg)
{
    const Survey surveyed = survey(svg);
    if (!surveyed.refusal.isEmpty())
        return surveyed.refusal;
    return rewritten(svg, surveyed.holdingUse);
}

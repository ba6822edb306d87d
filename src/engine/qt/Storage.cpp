/*
 * Implements XML parsing, MD5 and Base64 on top of Qt, converting between standard strings and
 * Qt's types at the border.
 */
#include "engine/qt/Convert.h"
#include "engine/storage/Codecs.h"
#include "engine/storage/Xml.h"

#include <QCryptographicHash>
#include <QXmlStreamReader>
#include <fmt/core.h>

namespace veruvu {

namespace {

// Expects the reader on a start tag and leaves it on the matching end tag. Nested calls consume
// their children's end tags, so the one that stops the loop is its own.
XmlElement readElement(QXmlStreamReader& reader, int depth) {
    constexpr int kDeepestNesting = 64;
    XmlElement element{reader.name().toString().toStdString()};
    for (const auto& attribute : reader.attributes())
        element.attributes[attribute.name().toString().toStdString()] =
            attribute.value().toString().toStdString();
    // The raised error makes atEnd true, which ends the loops of all outer calls too; parseXml
    // then drops the partial tree.
    if (depth > kDeepestNesting)
        reader.raiseError("nested too deeply");
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters() && !reader.isWhitespace())
            element.text += reader.text().toString().toStdString();
    }
    return element;
}

} // namespace

// Reading stops at the root's end tag. The error text is written only on failure.
std::optional<XmlElement> parseXml(std::string_view document, std::string* error) {
    QXmlStreamReader reader(toBytes(document));
    auto root = reader.readNextStartElement() ? std::optional(readElement(reader, 0)) : std::nullopt;
    if (!reader.hasError())
        return root;
    if (error)
        *error = fmt::format("line {}: {}", reader.lineNumber(), reader.errorString().toStdString());
    return std::nullopt;
}

std::string MD5String(std::string_view text) {
    return QCryptographicHash::hash(toBytes(text), QCryptographicHash::Md5).toHex().toStdString();
}

std::string encodeBase64(std::string_view bytes) {
    return toBytes(bytes).toBase64().toStdString();
}

// Characters outside the Base64 alphabet are skipped, not reported.
std::string decodeBase64(std::string_view text) {
    return QByteArray::fromBase64(toBytes(text)).toStdString();
}

} // namespace veruvu

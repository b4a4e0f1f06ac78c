#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// A compound document file (OLE2, version 3 with 512-byte sectors) holding one stream, as an
// Excel 97-2003 workbook keeps its "Workbook" stream.
class CompoundFileWriter
{
public:
    // False when the device took not all of it.
    static bool write(QIODevice &device, const QString &streamName, const QByteArray &stream);
};

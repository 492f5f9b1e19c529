/*
 * Reads a scanner's port up to a carriage return and reduces text to its digits.
 */
#include "retail/kasa/CitacBarKoda.h"

#include <QIODevice>

namespace zorel::kasa {

// An idle port holds the caller for about 300 × 10 ms = 3 s with the default values.
QString ProcitajDoKrajaReda(QIODevice& port, int prolaza, int cekanjeMs) {
    QByteArray procitano;
    for (int i = 0; i < prolaza; ++i) {
        if (port.bytesAvailable() <= 0) port.waitForReadyRead(cekanjeMs);
        procitano += port.readAll();
        const qsizetype kraj = procitano.indexOf('\r');
        if (kraj >= 0) return QString::fromLatin1(procitano.left(kraj));
    }
    return {};
}

QString SamoCifre(const QString& tekst) {
    QString cifre;
    for (const QChar c : tekst)
        if (c >= u'0' && c <= u'9') cifre += c;
    return cifre;
}

}  // namespace zorel::kasa

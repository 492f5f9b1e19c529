// The exchange files: SQLite files standing in for the Access ones, one per document, in the
// Access folder (strAccessPath). A new file starts as a copy of the template "Prenos.mdb" of
// that folder, or empty when there is none; a table the file lacks is made from the columns of
// the first rows written into it. Values pass as they are, Null stays Null.
#pragma once
#include "data/RecordSet.h"

#include <QSqlDatabase>
#include <QString>

namespace zorel::access {

// The Access folder, ending with the separator.
QString Folder();
// The document's file: the folder, the kind's prefix, the ordinal and ".mdb".
QString FajlDokumenta(const QString& prefiks, int redBr);

// One connection to one file, closed when the object ends.
class Veza {
  public:
    Veza();
    ~Veza();
    Veza(const Veza&) = delete;
    Veza& operator=(const Veza&) = delete;

    // Opens the file (made when missing); Greska when it cannot be opened.
    void Otvori(const QString& putanja);
    // A new file at `putanja` from the template (an existing one is replaced), then opened.
    void NoviIzSablona(const QString& putanja);
    void Zatvori();
    bool otvorena() const;
    QSqlDatabase db() const;
    const QString& ime() const { return ime_; }

    // The current row of `izvor` appended to the file's table: the columns both have (the
    // table made with all of the source's when the file lacks it).
    void DodajRed(const RecordSet& izvor, const QString& tabela);
    // The write-once routine: the first row of `izvor` appended unless the table already holds
    // a row whose `kljuc` equals `vrednost`; with no key or a value of 0 or less it is always
    // appended. Nothing for an empty source.
    void UpisiRedAkoNema(const RecordSet& izvor, const QString& tabela, const QString& kljuc,
                         qint64 vrednost);

  private:
    QStringList kolone(const QString& tabela, const RecordSet& izvor);
    QString ime_;
};

}  // namespace zorel::access

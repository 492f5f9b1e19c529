// The exchange files: SQLite files standing in for the Access ones, one per document, in the
// Access folder (strAccessPath). A new file starts as a copy of the template: "Prenos.mdb" of
// that folder, or, when there is none, one made once from this database's catalogue with every
// user table and column (no keys, indexes or references). A table the file lacks is made from
// the columns of the first rows written into it. Values pass as they are, Null stays Null.
#pragma once
#include "data/RecordSet.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <memory>
#include <utility>

namespace zorel::access {

// The Access folder, ending with the separator.
QString Folder();
// The document's file: the folder, the kind's prefix, the ordinal and ".mdb".
QString FajlDokumenta(const QString& prefiks, int redBr);

// The template a new file is copied from: "Prenos.mdb" of the Access folder when it is there,
// else the one made from the catalogue of the database in use (made once per database).
QString Sablon();

// One connection to one file, closed when the object ends.
class Veza {
  public:
    Veza();
    ~Veza();
    Veza(const Veza&) = delete;
    Veza& operator=(const Veza&) = delete;

    // Opens the file (made when missing); Greska when it cannot be opened.
    void Otvori(const QString& putanja);
    // A new file from the template, opened; it is written under a temporary name and becomes
    // `putanja` (replacing the file there) only at Zavrsi. A new file not finished when the
    // connection closes is deleted, so a failed export leaves the earlier file as it was.
    void NoviIzSablona(const QString& putanja);
    // The new file complete: renamed onto its name and opened there; its full path.
    QString Zavrsi();
    void Zatvori();
    bool otvorena() const;
    QSqlDatabase db() const;
    const QString& ime() const { return ime_; }

    // The current row of `izvor` appended to the file's table: the columns both have (the
    // table made with all of the source's when the file lacks it), but those of `bez`.
    void DodajRed(const RecordSet& izvor, const QString& tabela, const QStringList& bez = {});
    // The write-once routine: the first row of `izvor` appended unless the table already holds
    // a row whose `kljuc` equals `vrednost`; with no key or a value of 0 or less it is always
    // appended. Nothing for an empty source.
    void UpisiRedAkoNema(const RecordSet& izvor, const QString& tabela, const QString& kljuc,
                         qint64 vrednost);

  private:
    QStringList kolone(const QString& tabela, const RecordSet& izvor);
    QString ime_;
    QString novi_, privremeni_;  // the new file's name and where it is written until Zavrsi
};

// This database's catalogue as the generic row copies read it, read once while the catalogue
// stays (Sql::generacijaKataloga): every table and column name they put in SQL comes from here.
class KatalogBaze {
  public:
    // The user table of that name as the catalogue spells it; Greska for one it lacks.
    QString Tabela(const QString& ime);
    // The first column of its primary key; Greska when it has none.
    QString Kljuc(const QString& tabela);
    // Its columns in their order, without those that hold secrets.
    QStringList Kolone(const QString& tabela);
    // Those the database numbers itself.
    QStringList Numerisane(const QString& tabela);
    // Its references to parent tables in the catalogue's order: the column and the parent.
    QVector<std::pair<QString, QString>> Roditelji(const QString& tabela);
    QStringList KorisnickeTabele();

  private:
    struct Opis {
        QString ime, kljuc;
        QStringList kolone, numerisane;
        QVector<std::pair<QString, QString>> roditelji;
    };
    struct Podaci;
    void procitaj();
    Opis opis(const QString& ime);
    // Shared by the objects on one database while its catalogue stays.
    std::shared_ptr<Podaci> podaci_;
};

}  // namespace zorel::access

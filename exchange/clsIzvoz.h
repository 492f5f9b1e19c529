// clsIzvoz: single documents into exchange files of their own (AccessFajl), one file per
// document: its header row, its line rows and the code-list rows they refer to, with this
// database's ids as they are. An object serves one document; its file stays open until it
// ends.
#pragma once
#include "exchange/AccessFajl.h"

#include <QSet>
#include <QString>

namespace zorel {

class clsIzvoz {
  public:
    access::Veza conAccess;
    // Whether an export replaces its document's file when it is there (the user said so).
    bool blnPrepisi = false;
    // When the file was there and not to be replaced: the question to put to the user (its
    // title and text), which is empty otherwise.
    QString strNaslovPitanja, strPitanje;

    // Opens the file whose full path the Access path setting holds.
    void UspostaviVezu();
    // Opens the file a caller chose; the Access folder setting stays as it is.
    void UspostaviVezu(const QString& fajl);
    // Row lngId of this database's table strIme into the open file, the rows it refers to first
    // (depth first), keys as they are; a row the file has under that key is updated. Each row
    // once per call, so a row referring to itself or a cycle of tables stops there. A row this
    // database lacks writes nothing. Names come from this database's catalogue (the columns the
    // file's table has too), values are bound. Greska when the file lacks a table.
    void Access_IzveziTabelu(const QString& strIme, int lngId);
    // Every row of every user table of this database deleted from the open file; Greska naming
    // a table the file lacks.
    void Access_IsprazniBazu();
    // The outgoing invoice into "Izlazni_Racun_<ordinal>.mdb" of the Access folder: the full
    // path; "" when that file existed and blnPrepisi is not set (then nothing is written and
    // strPitanje asks whether to replace it). Failures raise Greska; the file is not left.
    // Header, the firm with its legal person, the buyer with its place and country, lines with
    // their articles, groups, producers and books (as a receipt's), countries of origin, units
    // and serial numbers with their movement.
    QString Access_IzveziIzlazniRacun(int lngZirId);
    // The incoming invoice into "Ulazni_Racun_<ordinal>.mdb" the same way: header, supplier with
    // its place and country, items with their articles and groups (once per item), each
    // article's producer and book record with its language, script, equipment and publisher,
    // and the publisher's and the producer's places and countries.
    QString Access_IzveziUlazniRacun(int lngZurId);
    // The transfer into "Prenosnica_<ordinal>.mdb" the same way: header, items with their
    // articles, groups and units; the bookshop kind also with each line's wholesale selling
    // price, the article's producer, its book record with language, script, equipment and
    // publisher, and the publisher's and the producer's places and countries.
    QString Access_IzveziPrenosnicu(int lngZprenId);
    QString Access_IzveziPrenosnicuZaKnjizare(int lngZprenId);
    // The return to a supplier into "Povratnica_Dobavljacu_<ordinal>.mdb" the same way: header,
    // supplier with its place and country, items with their articles and groups (once per
    // item).
    QString Access_IzveziPovratnicuDobavljacu(int lngZupId);
    // The internal receipt into "Interna_Prijemnica_<ordinal>.mdb" the same way: header, lines
    // with their articles, groups and units, each code-list row once.
    QString Access_IzveziInternuPrijemnicu(int lngZipId);
    // The internal dispatch into "Interna_Otpremnica_<ordinal>.mdb" the same way.
    QString Access_IzveziInternuOtpremnicu(int lngZioId);
    // The goods receipt into "Prijemnica_<ordinal>.mdb" the same way: header, supplier with
    // its place and country, lines with their articles and groups (once per line), each
    // article's producer and book record with its language, script, equipment and publisher,
    // and the publisher's and the producer's places and countries.
    QString Access_IzveziPrijemnicu(int lngZupId);

  protected:
    access::KatalogBaze katalog_;
    void izveziRed(const QString& tabela, qint64 id, QSet<QString>& poseceni);
    // The kind's file: "" when it is there and not to be replaced (the question left in
    // strNaslovPitanja and strPitanje), else the path of a new file from the template, opened.
    QString noviFajl(const QString& prefiks, int redBr, const QString& naslov,
                     const QString& pitanje);
    // The line's article with the columns the file's "Roba" has, and its group when it has one.
    void upisiRobu(int robId);
    // The article's unit, once per file.
    void upisiJedinicu(int robId);
    // The legal person of the header row `zaglavlje`.`kljuc` = id with its place and country,
    // and its natural person, each written once per file.
    void upisiPartnera(const QString& zaglavlje, const QString& kljuc, int id);
    QString prenosnica(int lngZprenId, bool knjige);
    struct InterniDokument;
    // The internal document `id` (its header loaded in `zaglavlje`) into its file.
    QString interniDokument(int id, const RecordSet& zaglavlje, const InterniDokument& v);
    // The article's producer, its book with language, script, equipment and publisher, the
    // publisher's and the producer's places, then their countries, each once per file.
    void upisiProizvodjacaIKnjigu(int robId);
};

}  // namespace zorel

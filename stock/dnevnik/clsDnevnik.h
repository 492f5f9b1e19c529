// clsDnevnik: the stock posting journal (table Dnevnik), one row per document posted to stock,
// numbered per firm and calendar year. The properties hold one row; rsLista the journal of a
// year. Every member runs on cnBaza, so inside a posting transaction its work is part of it.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace zorel {

class clsDnevnik {
  public:
    clsDnevnik();
    ~clsDnevnik();
    clsDnevnik(const clsDnevnik&) = delete;
    clsDnevnik& operator=(const clsDnevnik&) = delete;

    int lngDnevID = 0;
    int lngDokId = 0;
    int lngRedBr = 0;
    QDateTime datDatum;  // invalid: not set
    QString strDok;
    QString strOpis;
    int lngIdent = 0;
    bool blnKnj = false;
    bool blnKnjFin = false;
    int lngKorKnjId = 0;
    QString strKorisnickoIme;
    QDate dtDatumSys;
    QTime tmVremeSys;

    RecordSet rsLista;  // the journal of one year (NapuniListu); empty when created

    // A new row in the properties: the next ordinal of the firm in the year of datDatum (the
    // current year when it is not set), posted, the signed-in user, today and now.
    bool PostaviInicijalneVrednosti();
    // Loads one row (with its user's name) into the properties; false when it does not exist.
    bool PostaviSvojstva(int lngDnevID);
    // The firm's journal of one year with Ulaz, Opis and Kor_Korisnicko_Ime, by Dnev_Red_Br.
    // A failure shows "Gre{ka pri osve`avanju." and keeps the previous list.
    bool NapuniListu(int lngGodina);
    // The row's id; 0 when the check refused; -1 on a database error (no message).
    int Izmeni(int lngDnevID);
    bool Brisi(int lngDnevID);
    // Gives the firm's rows of the year the ordinals 1, 2, ... in the order of the ids, in one
    // transaction under the journal lock: a row that is posted, gone or of another year fails
    // the whole renumbering, which is reported; the old ordinals stay then.
    bool Preslozi(int lngGodina, const QList<int>& redosled);
    // The new row's id; 0 when the check refused; -1 on a database error (no message).
    int Dodaj();
    // The active firm's row of a document: its id, 0 when none, -1 (after "Duplirano
    // knji`enje") when there are several.
    int NadjiDnevID(int lngDokId, int lngIdent);
    // The journal number of a document's row; 0 when it has none.
    int DajRedniBrojKnjizenja(const QString& strDok, int lngIdent);

    // May the document be posted with this date (invalid or the zero date: today)? False after
    // the error message of the refusal. Writes nothing.
    // `neproknjizenih`: the firm's unposted rows of the year, when the caller has just counted
    // them under the year's lock.
    bool ProveraZaKnjizenje(const QString& strDok, int lngIdent,
                            const QDateTime& dtDatumZaKnjizenje,
                            std::optional<int> neproknjizenih = std::nullopt);
    // True when the firm has no unposted row in the year of the date.
    bool ProveraZaKnjizenje_Jednostavna(const QString& strDok, int lngIdent,
                                        const QDateTime& dtDatumZaKnjizenje);
    // May the document be unposted? Service mode: always; "JEDNOSMERNO KNJIZENJE": never;
    // otherwise its posted row must be followed by no posted row of the year.
    bool ProveraZaRasknjizavanje(const QString& strDok, int lngIdent,
                                 const QDateTime& dtDatumZaKnjizenje);
    // The document's row as ProveraZaRasknjizavanje reads it first, for Sql::unapred.
    void citajZaRasknjizavanje(const QString& strDok, int lngIdent);

    // Writes the document's row: a new one with the next number of the year of dtDatum (or
    // lngDnevRedBr when above 0), or the existing one marked posted again, keeping its number,
    // date and description. False when the document has several rows or the write failed.
    bool ProknjiziUDnevnik(const QString& strOznakaDokumenta, int lngDokumentId, int lngRedBr,
                           const QDateTime& dtDatum, int lngDnevRedBr);
    // PostgreSQL, in a posting's transaction: the document's new row as dodajNovi writes it,
    // sent without waiting for it; for a document whose code has a type and that has no row
    // yet (known to the caller under the year's lock). Its failure, or no row written, fails
    // the transaction where it is sent. False when the year's lock failed.
    bool ProknjiziUDnevnikBezCekanja(const QString& strOznakaDokumenta, int lngDokumentId,
                                     int lngRedBr, const QDateTime& dtDatum, int lngDnevRedBr);
    // Marks the document's row unposted; false when it has no row or several.
    bool RasknjiziIzDnevnika(const QString& strOznakaDokumenta, int lngDokumentId);

    // Post again / unpost through the class registered for the exact code (Knjizenje.h);
    // false for a code nobody registered.
    bool ProknjiziDokument(QString& strDok, int& lngIdent);
    bool RasknjiziDokument(QString& strDok, int& lngIdent);

  private:
    bool proveriSvojstva();
    // A new row's number after the year's last one (Null: none), posted, by the signed-in user,
    // today and now.
    void postaviNovi(const QVariant& poslednji);
    // The members' work without their error rules: failures reach the caller as Greska, so a
    // check inside a posting refuses on any failed read.
    bool ucitaj(int lngDnevID);
    // The document's rows by its code, read.
    RecordSet citajDokument(const QString& strDok, int lngIdent);
    // The document's row by its code, loaded: its id, 0 when it has none, -1 when several.
    int ucitajDokument(const QString& strDok, int lngIdent);
    bool postavi(const RecordSet& rs);
    int nadjiRed(int lngDokId, int lngIdent);
    // The document's row among `redova` rows, `prvi` the first: its id, 0 when none, -1 (said)
    // when several.
    static int jedinRed(int redova, const QVariant& prvi);
    int neproknjizenih(int godina);
    // The document's new row when its code has a type and it has no row yet: the row's id, or 0
    // when nothing was written.
    int dodajNovi(const QString& oznaka, int dokumentId, int redBrDokumenta,
                  const QDateTime& dtDatum, int dnevRedBr);
    // The document whose row an unposting check loaded and allowed, in which transaction: its
    // unposting in the same transaction takes the row as loaded.
    struct Provereno {
        quint64 transakcija = 0;
        QString dok;
        int ident = 0;
    } provereno_;
};

}  // namespace zorel

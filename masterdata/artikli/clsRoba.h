// clsRoba: the articles of a firm (table Roba) and their extra barcodes (Bar_Kodovi).
// Writes go through bound statements on cnBaza (or the transfer connection), the barcodes
// through their procedures. Truth values cross as true/false; the table holds -1/0.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "masterdata/artikli/Artikal.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <vector>

class QSqlDatabase;

namespace zorel {

// The condition of the article lists, in place of a WHERE text: every value is bound. Always
// narrowed to the active firm. The callers' conditions are " Where Rob_Aktivna = 1 ",
// " Where Tr_Oznaka = 'USL'" and " Where Tr_Oznaka <> 'INV'".
struct UslovRobe {
    bool samoAktivne = false;  // Rob_Aktivna = 1
    QString tipOznaka;         // Tr_Oznaka = this, when not empty
    QString tipOznakaIzuzeta;  // Tr_Oznaka <> this, when not empty
    // The selection of the articles register (0: any).
    int trId = 0;
    int plIdProizvodjac = 0;
    int grpId = 0;
    bool bezKnjiga = false;     // books of the book catalogue left out
    int planTroskova = 2;       // 0 only articles of a cost plan, 1 only the others, 2 any
    int komId = 0;              // the firm read; 0: the active firm
    bool prikazNaKasi = false;  // Rob_Prikaz_Na_Kasi set
    bool prazan() const {
        return !samoAktivne && !prikazNaKasi && tipOznaka.isEmpty() && tipOznakaIzuzeta.isEmpty() &&
               trId == 0 && plIdProizvodjac == 0 && grpId == 0 && !bezKnjiga && planTroskova == 2 &&
               komId == 0;
    }
    bool operator==(const UslovRobe&) const = default;
};

// A row of the workbook import: supplier code, name and euro price (Null when the cell is not
// a number, is negative or is past what a price holds).
struct RedUvozaRobe {
    int red = 0;  // the sheet's row number
    QString sifraDobavljaca;
    QString naziv;
    QVariant cenaEur;
};

class clsRoba : public Artikal {
  public:
    clsRoba();
    ~clsRoba();
    clsRoba(const clsRoba&) = delete;
    clsRoba& operator=(const clsRoba&) = delete;

    // The columns of Roba are the record's (Artikal); Null ids read as -1.
    int lngRobId = 0;

    // ---- Names of the links, filled by the loads
    QString strGrupa;
    QString strKategorija;
    QString strJmNaziv;
    QString strJmOznaka;
    double dblStopa = 0;  // Por_Stopa; -1 when the article has no tax rate
    QString strPorez;
    QString strTipRobe;
    QString strOznakaTipaRobe;
    QString strProizvodjac;
    QString strFLProizvodjac;
    QString strKonto;
    QString strKontoNaziv;
    QString strDrzavaPorekla;

    // ---- Record sets
    RecordSet rsLista;
    RecordSet rsTipRobe;
    RecordSet rsBarKodovi;
    RecordSet rsBarKod;
    RecordSet rsEkoZ;
    RecordSet rsEkoS;
    RecordSet rsJedno;  // the row of the last PostaviSvojstva, with the names of the links

    // Every Tipovi_Roba row by Tr_Sifra into rsTipRobe; the argument is ignored.
    void NapuniListuTipovaRobe(const QString& strUslov = {});
    // Clears the properties and proposes the next code of the firm (unless the caller sets its
    // own: `predloziSifru` false); false on failure.
    bool PostaviInicijalneVrednosti(bool predloziSifru = true);
    // Full load with the names of the links; an article without a type is not found.
    bool PostaviSvojstva(int lngRobId, bool blnNaServeru = false);
    // Load with tax, type and unit; keeps category, account and the other names.
    bool PostaviSvojstvaZaMaloprodaju(int lngRobId);
    // Load of the Roba columns only (not category and account).
    bool PostaviElementarnaSvojstva(int lngRobId);

    // Lists into rsLista, in code order; a failure shows "Gre{ka pri osve`avanju." (title
    // "Roba") and keeps the previous list.
    void NapuniListu(const UslovRobe& uslov = {}, bool blnNaServeru = false);
    void NapuniListuZaPorudzbuZaBrem(int lngZlgId, int lngGodina);
    void NapuniListuZaPopis(const UslovRobe& uslov = {});
    void NapuniListuZaIzbor(const UslovRobe& uslov = {});
    // The article chooser's list (F_Roba_Izbor): only the columns it shows and searches and
    // those its choice gives back (with the type's mark, the tax rate and the unit), the same
    // rows as NapuniListu. The last list read is kept for the next call with the same firm,
    // condition and database, while the change stamp of its tables stays (one read).
    void NapuniListuZaIzborRobe(const UslovRobe& uslov = {});

    // The row's Rob_Id; 0 refused by the checks (message shown), -1 when the write failed.
    int Izmeni(int lngRobId);
    // False when the delete failed, without a message.
    bool Brisi(int lngRobId);
    // The new Rob_Id; 0 refused, -1 when the write failed. Pharmacy ("FARM"): an empty stock
    // position in every active non-consignment location of the active firm.
    int Dodaj(bool blnNaServeru = false);

    bool ImaPorez(int lngRobId);
    bool ImaSifreDobavljaca();
    bool ImaStareSifre();
    int DajPorId(int lngRobId);  // -1 when none
    // The Por_Id of each of the articles, by Rob_Id, in one read; an article without a rate (or
    // missing) is left out. Greska on an error.
    QHash<int, int> DajPorIde(const QList<int>& robIds);

    // Look-ups: the first matching Rob_Id, -1 when none.
    int DajRobIdPoSifri(const QString& strSifra, bool blnZaPrenos = false, int srv_lngKomId = 0);
    // Rob_Bar_Kod of the firm's articles only.
    int DajRobIdPoBarkodu(const QString& strBarKod);
    int DajRobIdPoNazivu(const QString& strNaziv, int lngGrpId = 0);
    // By the one key given; a barcode is searched in Rob_Bar_Kod and Bk_Kod.
    int DajRobId(const QString& strSifra, const QString& strStaraSifra, const QString& strBarKod);
    int DajRobIdPoSifriDobavljaca(const QString& strSifraDobavljaca, int lngGrpId = 0);
    // The cash register's look-up over the articles of every firm by the one key given (the
    // first when more are): -1 for none, the one id, or kViseRoba when several articles carry
    // it (the screen then lets the user pick the stock position: IzborRobeZaKasu.h). A
    // database error is raised to the caller.
    static constexpr int kViseRoba = -2;
    int DajRobIdZaKasu(const QString& strSifra, const QString& strStaraSifra,
                       const QString& strBarKod);

    // The price list of a stock location (only articles with stock when asked; group 0: all)
    // and the hospitality list into rsLista; a failure keeps the previous list, silently.
    void IzlistajCenovnik(int lngZlgId, bool blnSamoSaKolicinama, int lngGrpId);
    void IzlistajCenovnikZaKafic();
    // Asks what to list (the location chooser for 0, stock or not, all groups or one) and shows
    // or prints rptCenovnik.
    void OdstampajCenovnik(int lngZlgId = 0);

    // Eco-tax lists of the active firm over Q_Eko_S (EkoKolicine), the days inclusive: totals
    // per article into rsEkoZ, one article's totals per day into rsEkoS. A failure shows
    // "Gre{ka pri osve`avanju." and keeps the previous list.
    void NapuniEkoZ(const QDateTime& dtOd, const QDateTime& dtDo);
    void NapuniEkoS(int lngRobId, const QDateTime& dtOd, const QDateTime& dtDo);

    // ---- Catalogue copy, workbook import and the transfer look-ups
    // Copies the articles of the firm lngKomIdIzvor of this database into the active firm;
    // an article whose code the active firm has is skipped, so a second run adds nothing. The
    // number of articles added.
    int KopiranjeSifarnika(int lngKomIdIzvor);
    // Asks for the workbook and the group, then imports the first sheet's rows.
    void UvozRobeIzExcela();
    // The rows from the sheet's second row down to the first without a name; a price cell that
    // is not a number (ProveraUvoza: finite, not negative, within a price's range) leaves its
    // row out (nothing created or changed), the rows named at the end.
    static std::vector<RedUvozaRobe> RedoviSveske(const std::vector<std::vector<QVariant>>& list);
    // Matches each row by supplier code, else by name (within the group when above 0), updates
    // its euro price or creates it. The rows left out, by sheet row; -1 in front after an
    // error (nothing stays).
    QVector<int> UveziRedove(const std::vector<RedUvozaRobe>& redovi, int lngGrpId);
    int NadjiRobIdUAgenciji(int Srv_lngRobId, const QString& srv_strSifra);
    int NadjiRobIdUPoslovnojJedinici(int Srv_lngRobId, const QString& srv_strSifra);
    int NadjiRobIdKodAkvizitera(const QString& strSifra, int lngBrojKesaUSetu);

    // Extra barcodes, through the s_Bar_Kodovi_* procedures.
    bool BrisiBarKod(int lngBkId);
    void IzlistajBarKodove(int lngRobId);
    void VidiBarKod(int lngBkId);
    int DodajBarKod(int lngRobId, const QString& strKod);  // the new Bk_Id, 0 on failure
    bool IzmeniBarKod(int lngBkId, const QString& strKod);

  private:
    // The checks of Dodaj and Izmeni in order; false after showing the message.
    bool Proveri();
    // The record from the row; category and account only when `sveVeze`.
    void CitajKolone(const RecordSet& rs, bool sveVeze);
    // False after showing the failure (cilj as it was).
    bool NapuniIz(RecordSet& cilj, const QString& sql, const UslovRobe& uslov, bool naServeru,
                  const QString& naslov);

    DBAccess dba_;
};

namespace masterdata::artikli {
// The change stamp of the tables the chooser's list reads, with its triggers (a step of each
// connection).
void napraviOznakuIzbora(const QSqlDatabase& db);
}  // namespace masterdata::artikli

}  // namespace zorel

// clsSir: the outgoing invoice line (Si_Rac). It proposes the next line ordinal, adds, changes
// and deletes a line (its tax and value computed on every save, the invoice's revenue line of
// its group, its stored totals and its serial-number movement kept in step, all in one
// transaction that joins the caller's), loads one line or an invoice's lines, sums an invoice's
// values and keeps a line's allotment to work orders; plus the small lookups of invoicing and the
// turnover lists of the sales exports. A line of an invoice posted to stock is only ever given its
// average price.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/StanjeBaze.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

namespace zorel {

class clsSir {
  public:
    clsSir();
    ~clsSir();
    clsSir(const clsSir&) = delete;
    clsSir& operator=(const clsSir&) = delete;

    // ---- Properties. Ids read as -1 for Null; the names are loaded by PostaviSvojstva only.
    int lngSirId = 0, lngZirId = 0, lngRobId = 0;
    int lngTrId = 0;  // the article's goods type
    int lngPorId = -1, lngZnlId = -1, lngTvId = -1, lngTmId = -1;
    int lngRedBr = 0;
    QString strOpis;
    double dblKolicina = 0, dblCena = 0, dblRabat = 0, dblPorez = 0, dblVrednost = 0,
           dblProsCen = 0;
    bool blnPoklon = false;
    QString strSifra, strStaraSifra, strSifraDob, strRoba, strBarKod, strJm;
    double dblStopa = 0;
    bool blnImaPorez = false;
    double dblPredefRabat = 0;
    QString strTr, strVozilo, strMotor, strBrojNaloga, strISBN;
    double dblRasporedjeno = 0;
    QString strSerBr;

    RecordSet rsLista;   // the last list
    RecordSet rsNalozi;  // the work-order allotments

    // A new line of the invoice: the next ordinal, no article, rate or work order, zero amounts;
    // lngZirId, lngTvId, lngTmId and blnPoklon keep what they held. False on an error.
    bool PostaviInicijalneVrednosti(int lngZirId);
    bool PostaviSvojstva(int lngSirId);
    bool PostaviElementarnaSvojstva(int lngSirId);
    // The invoice's lines by ordinal into rsLista; strUslov does not narrow them. A failure
    // shows "Gre{ka pri osve`avanju." and keeps the list.
    // False when the list could not be read (reported; rsLista keeps what it held).
    bool NapuniListu(int lngZirId, const QString& strUslov = {});
    // The same for a print: only what a print draws of the lines (s_Si_Rac_Lista_Stampa).
    bool NapuniListuZaStampu(int lngZirId);
    // Reads every line of the invoice at once (on PostgreSQL locked for the caller's
    // transaction); until ZaboraviProcitane, PostaviSvojstva of those lines answers from it. A
    // line's entry goes when the line is changed or deleted. False on an error (nothing kept);
    // ids, when given, receives the lines' ids by ordinal.
    // The invoice's flags are read with them (locked too) and serve the changes of those lines
    // that keep their article and rate. On SQLite, inside a transaction, the lines of this
    // invoice that NapuniListu last read stand for the read while nothing was written since.
    bool ProcitajStavkeRacuna(int lngZirId, std::vector<int>* ids = nullptr);
    void ZaboraviProcitane();
    // Touches the revenue group of every line of the invoice in line order: the open batch
    // rebuilds them at its end, without one they are rebuilt now. False on an error (inside a
    // transaction it fails it).
    bool DodirniPrihodeRacuna(int lngZirId);
    bool RobaVecPostojiNaRacunu(int lngZirId, int lngRobId);
    // Saves the properties over the line with its tax and value; the id, -1 when the invoice
    // (lngZirId) is posted to stock or on an error (nothing written then).
    int Izmeni(int lngSirId);
    // False when the invoice is posted or on an error (nothing removed then).
    bool Brisi(int lngSirId);
    // A line of the invoice from the properties; the new Sir_Id, -1 when the invoice is posted
    // or on an error (nothing written then).
    int Dodaj(int lngZirId);
    // A line of the invoice from the properties, written with the next UpisiOdlozene: checked
    // and computed as Dodaj does; false (nothing kept) where Dodaj would refuse it.
    bool Odlozi(int lngZirId);
    // The lines put off by Odlozi written in one statement (a few for many lines), each then
    // as Dodaj leaves it (serial-number movement, revenue group, activity rows); their ids in
    // order, lngSirId the last. Greska on an error (inside a transaction it fails it).
    std::vector<int> UpisiOdlozene();
    double SumirajVrednosti(int lngZirId);
    // Every line's tax and value again from its rate and the invoice's tax flag (no tax without
    // it), with the revenue lines and the stored totals; inside the caller's transaction, Greska
    // on an error.
    static void PreracunajPorez(int lngZirId);
    // Writes dblProsCen alone into the line, posted or not; the id, -1 on an error.
    int IzmeniProsecnuCenu(int lngSirId);
    // Writes each line's average (Sir_Id, price) alone, posted or not: on PostgreSQL in one
    // statement, in a transaction sent with the next statement waited for (a missing line fails
    // the transaction there). False when a line is missing or on an error.
    static bool IzmeniProsecneCene(const std::vector<std::pair<int, double>>& cene);
    // The line's invoice; a missing line raises Greska.
    int DajZirID(int lngSirId);
    // So_Rabat of the article on the latest delivery note into the consignment location; 0
    // when none.
    double DajRabatSaKomisioneOtpremnice(int lngZlgIdKomision, int lngRobId);

    // ---- Work-order allotments
    void IzlistajNalogePoStavci(int lngSirId);
    // The buyer's work orders still to deliver, and those this line delivers, with this line's
    // allotment of each.
    void IzlistajNalogeZaIzbor(int lngPlId, int lngSirId);
    // The new Sirn_Id; 0 after the error report.
    int DodajNalogPoStavci(int lngZnlId, int lngSirId, double dblKolicina);
    // False when the change failed (reported).
    bool IzmeniNalogPoStavci(int lngSirnId, double dblKolicina);
    // False when the delete failed.
    bool BrisiNalogPoStavci(int lngSirnId);

    // Rebuilds a revenue line from the goods lines: the line's group with lngSirId above 0,
    // else the invoice's group (lngTrId, lngPorId). Errors are ignored; inside a transaction
    // they fail it.
    void FormirajPrihode(int lngSirId, int lngZirId, int lngTrId, int lngPorId);

    // ---- Turnover of the active firm's invoices dated from dtOd to dtDo, into rsLista.
    void IzlistajPrometZaDadezari(int lngPlId, const QDateTime& dtOd, const QDateTime& dtDo);
    void IzlistajPrometZaIMS(const QDateTime& dtOd, const QDateTime& dtDo);
    void IzlistajRobuZaIMS(const QDateTime& dtOd, const QDateTime& dtDo);
    void IzlistajKupceZaIMS(const QDateTime& dtOd, const QDateTime& dtDo);

  private:
    bool ucitaj(int lngSirId, bool sveKolone);
    bool napuniListu(const QString& procedura, int lngZirId);
    // Every stored column from the properties (tax and value as they stand).
    void upisiKolone(RecordSet& rs, int lngZirId) const;
    void izlistaj(const char* clan, const QString& procedura, const QDateTime& dtOd,
                  const QDateTime& dtDo, int lngPlId = 0);
    // Dodaj's reads and computation: the line's columns, goods type and rate; false when the
    // invoice is posted.
    struct NovaStavka {
        Sql::Vezivanja kolone;
        int trId = 0, porId = 0;
        double kolicina = 0;
    };
    bool pripremiNovu(int lngZirId, NovaStavka& n);
    // What follows a new line's insert.
    void posleUpisa(int sirId, int lngZirId, const NovaStavka& n);
    DBAccess dba_;
    std::vector<NovaStavka> odlozene_;
    int odlozeneRacuna_ = 0;
    RecordSet procitane_;
    QHash<int, RecordSet::Bookmark> procitaniRedovi_;
    int procitanRacun_ = 0;  // the invoice whose flags were read with its lines
    bool procitanProknjizen_ = false, procitanImaPorez_ = false;
    quint64 procitanaTransakcija_ = 0;  // the transaction the lines were read in
    // The last NapuniListu on SQLite, as read, with the database's mark just after it.
    RecordSet lista_;
    int listaRacuna_ = 0;
    StanjeBaze listaStanje_;
};

}  // namespace zorel

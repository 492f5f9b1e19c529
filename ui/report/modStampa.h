// modStampa: printing of lists through the generic list layout rptLista (with the firm's name
// and address, title, description lines, totals, signatures, print date, page numbers and
// logo), documents printed with their header fields as description lines, the firm's legal
// footer, the font-size change of a layout and the program's current printer.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izvestaj.h"

#include <QDate>
#include <QPrinterInfo>
#include <functional>
#include <memory>

class QTableView;

namespace zorel::report {
class StranicaModel;
}

namespace zorel::modStampa {

// The active firm's legal footer; "" when the firm shows no registered capital.
inline QString strPodnozjeFirme;

// The empty description-line set: Rbr (32-bit integer), Labela (text 150), Tekst (text 170).
RecordSet NoviRsLabele();
// The description lines with (labela, tekst) put first and every line numbered again from 1.
RecordSet SaPrvomLinijom(const RecordSet& linije, const QString& labela, const QString& tekst);
// The description lines of a register's selection: row 1 `labela` with the partner's name when
// one is chosen (`naziv` not empty), row 2 "Za razdoblje:" with " Od: " and "  Do: " and each
// date set ("dd.mm.yyyy"), when either is.
RecordSet LinijeSelekcije(const QString& labela, const QString& naziv, const QDate& od,
                          const QDate& do_);

// A grid column's alignment (0 left, 1 right, 2 centre, 3 general) as the layout's.
report::Poravnanje PoravnanjeIzGrida(int poravnanje);

// What a list print takes besides its rows and columns, with the defaults almost every caller
// passes.
struct ParametriListe {
    QString naslov;
    RecordSet labele;      // description lines; a closed or empty set shows none
    QString sume;          // fields of the columns that get a total (list 5)
    bool pregled = true;   // the report viewer; false: straight to the printer
    QString izostavi;      // fields left out of the print (list 7)
    QString prazne;        // fields whose cells stay empty (list 8)
    int orijentacija = 0;  // 2 landscape, else portrait
    bool nule = true;      // print zero numbers
    QString potpisLevo1 = QStringLiteral("x");
    QString potpisDesno1 = QStringLiteral("x");
    QString potpisDesno2 = QStringLiteral("x");
    QString potpisDesno3 = QStringLiteral("x");
    bool datumStampe = true;
    bool odvojiGrid = true;  // kept for the callers; a column list is never bound
    bool logo = false;
    int decimala = 2;
    QString kolicine;       // quantities not named "Kolicin": printed as typed, their totals too
    int velicinaFonta = 0;  // of the data fields; 0 keeps the layout's
    QString napomena;
    bool izborStampaca = false;
};

// rptLista set up for the rows and columns (every step of the list print but the output);
// nullptr when the list has no rows.
std::shared_ptr<report::StranicaModel> NapraviListu(const RecordSet& rs,
                                                    const modRs::KoloneGrida& grid,
                                                    const ParametriListe& p);

// Prints the list into the viewer Izv_Opsti (modal) or straight to the printer. An empty list
// prints nothing. The list's set is left on its first row.
void StampajListu(RecordSet& rs, const modRs::KoloneGrida& grid, const ParametriListe& p);
// The same with the arguments in their customary order.
void StampajListu(RecordSet& rs, const modRs::KoloneGrida& grid, const QString& naslov,
                  const RecordSet& labele, const QString& sume, bool pregled = true,
                  const QString& izostavi = {}, const QString& prazne = {}, int orijentacija = 0,
                  bool nule = true, const QString& potpisLevo1 = QStringLiteral("x"),
                  const QString& potpisDesno1 = QStringLiteral("x"),
                  const QString& potpisDesno2 = QStringLiteral("x"),
                  const QString& potpisDesno3 = QStringLiteral("x"), bool datumStampe = true,
                  bool odvojiGrid = true, bool logo = false, int decimala = 2,
                  int velicinaFonta = 0, const QString& napomena = {}, bool izborStampaca = false);
void StampajListu(RecordSet& rs, const QTableView* grid, const QString& naslov,
                  const RecordSet& labele, const QString& sume, bool pregled = true,
                  const QString& izostavi = {}, const QString& prazne = {}, int orijentacija = 0,
                  bool nule = true, const QString& potpisLevo1 = QStringLiteral("x"),
                  const QString& potpisDesno1 = QStringLiteral("x"),
                  const QString& potpisDesno2 = QStringLiteral("x"),
                  const QString& potpisDesno3 = QStringLiteral("x"), bool datumStampe = true,
                  bool odvojiGrid = true, bool logo = false, int decimala = 2,
                  int velicinaFonta = 0, const QString& napomena = {}, bool izborStampaca = false);
void StampajListu(RecordSet& rs, const QTableView* grid, const ParametriListe& p);

// A laid-out report straight to that printer, one copy, without a dialog or the viewer.
bool StampajBezDijaloga(report::StranicaModel& model, const QString& stampac);

// A document: the header record's fields (by the header columns' fields, in column order) as
// description lines with their type's suffix, then the note; the items as the table.
void NapuniLabeleFiltera(const RecordSet& zaglavlje, RecordSet& stavke,
                         const modRs::KoloneGrida& gridZaglavlja,
                         const modRs::KoloneGrida& gridStavki, const QString& naslov,
                         const QString& sume, const QString& izostavi, bool datumStampe,
                         const QString& napomena, const QString& potpisLevo1,
                         const QString& potpisDesno1, bool logo, const QString& potpisDesno2,
                         int decimala, bool pregled, const QString& potpisDesno3,
                         bool nekoristi = false);
void NapuniLabeleFiltera(const RecordSet& zaglavlje, RecordSet& stavke,
                         const QTableView* gridZaglavlja, const QTableView* gridStavki,
                         const QString& naslov, const QString& sume, const QString& izostavi,
                         bool datumStampe, const QString& napomena, const QString& potpisLevo1,
                         const QString& potpisDesno1, bool logo, const QString& potpisDesno2,
                         int decimala, bool pregled, const QString& potpisDesno3,
                         bool nekoristi = false);
// The description lines of one document, the one builder of its print and its export: a line
// for each visible header column whose field has a value in the header record, in column
// order, then "Napomena:" with the note when there is one. For the print the caption takes
// ": " and the value its type's suffix; for the export (zaIzvoz) both stay as they are. A
// visible column whose field the record lacks stops the print (Greska) and is passed over by
// the export.
RecordSet LabeleDokumenta(const RecordSet& zaglavlje, const modRs::KoloneGrida& gridZaglavlja,
                          const QString& napomena, bool zaIzvoz = false);

// The active firm's own legal person (its s_PL_Vidi row: Pl_Naziv, Pl_Adresa,
// Mes_Postanski_Broj, MES_NAZIV, ...), or an empty set when it cannot be read.
RecordSet PravnoLiceFirme();
// Writes the firm's name and "address, postcode place" from PravnoLiceFirme into the
// layout's txtNaziv and txtAdresa.
void UpisiFirmu(report::Izvestaj& r);

// Builds strPodnozjeFirme from the active firm's legal person.
void PostaviPodnozjeFirme();

// "address, postcode place" of a letterhead, an empty part left out with its comma.
QString SpojiAdresu(const QString& adresa, const QString& postanskiBroj, const QString& mesto);

// Every text and field of the layout whose size equals `od` gets `na`, and its height grows by
// 23 × na / od twips, rounded.
void PromeniVelicinuFonta(report::Izvestaj& izvestaj, double od, double na);

// The program's current printer (its device name): the system's default until one is set.
QString TrenutniStampac();
// Makes the installed printer of that device name current; false for an empty name, true
// otherwise (a name that is not installed leaves the current printer as it was).
bool PostaviStampac(const QString& imeUredjaja);
// Lets the user choose a printer (the printer chooser); the current printer when none chosen.
QPrinterInfo IzaberiStampac();

// Hooks: how a printer is chosen (installed by the printer-chooser form; the default shows the
// system's print dialog through the modal handler), how a model reaches a printer without a
// dialog, and the translation of a layout into another language.
using IzborStampaca = std::function<QPrinterInfo()>;
IzborStampaca postaviIzborStampaca(IzborStampaca f);
using Stampanje = std::function<bool(report::StranicaModel& model, const QString& stampac)>;
void postaviStampanje(Stampanje f);
using Prevod = std::function<void(report::Izvestaj& izvestaj, int jzId)>;
Prevod postaviPrevodIzvestaja(Prevod f);

}  // namespace zorel::modStampa

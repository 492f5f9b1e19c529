// The outgoing invoice register's lists without widgets: the selection kept between openings,
// the row test, the header list built from the invoice query or from one loaded invoice, the
// item record set with its descriptions and display rate, the revenue structure and the
// price-levelling view of an invoice.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZir;
class clsSir;

// The register's selection. The criteria outlive the window; the dates, the four options and
// the address choice are reset at every opening.
struct SelekcijaRacuna {
    QDateTime dtOd, dtDo;  // invalid: no bound
    int lngPlId = 0, lngFlIdAkv = 0, lngZlgId = 0, lngNplId = 0, lngUgoId = 0;
    int lngPjKomitentaId = 0;  // -1: invoices without an issuing unit
    QString strPL, strFl, strZlg, strNpl, strUgo, strPjKomitentaNaziv;
    int bytPorez = 3, bytProknjizeno = 3, bytKomisionaRoba = 2, bytPokloni = 2;
    bool blnInostrani = false, blnPrikazatiAdrese = false;
    int lngRbrOd = 0, lngRbrDo = 0;
};

namespace IrLista {

// The selection of the register for as long as the program runs.
SelekcijaRacuna& zapamcena();
// The opening defaults: from 1 January of this year, no end, every invoice (the business kind
// "FARM": those not posted to stock), no addresses.
void PostaviPodrazumevanuSelekciju(SelekcijaRacuna& s);

// 0 (or none) counts as 1.
double Kurs(const QVariant& kurs);

// An empty header list with its fields.
RecordSet NovaLista();
// The query row (clsZir::NapuniListu) against the selection; an opening invoice or customer
// order decides alone.
bool RacunUSelekciji(const RecordSet& red, const SelekcijaRacuna& s, int lngZirId, int lngZiporId);
// Every passing query row from the current one on, amounts divided by the row's rate when
// `devize`; the cursor ends on the last row.
RecordSet NapuniListu(RecordSet& upit, const SelekcijaRacuna& s, int lngZirId, int lngZiporId,
                      bool devize);
// One row from the loaded invoice: `dodavanje` keeps ids that are not above 0 as they are
// (the add), else they are empty (the rewrite). Neither RuC nor Zuo_Br_Dok is in it.
RecordSet RedIzRacuna(const clsZir& z, bool devize, bool dodavanje);

// The item record set: an empty one, the description of a line, the price with tax.
RecordSet NoveStavke();
QString OpisStavke(const QString& naziv, const QString& sifraDob, const QString& staraSifra);
// The name, ":" and the supplier's code when there is one; the name alone under "KRESIN".
QString NazivSaSifromDobavljaca(const QString& naziv, const QString& sifraDob);
double CenaSaPDV(double cena, double rabat, double stopa, double kurs);
// The lines of clsSir::rsLista from its current row on, amounts divided by `kurs`.
RecordSet NapuniStavke(RecordSet& linije, double kurs);
// One row from the loaded line.
RecordSet RedStavke(const clsSir& s, double kurs);
// The same row's values in the item set's field order.
QVector<QVariant> VrednostiStavke(const clsSir& s, double kurs);

// The description lines of the selection (F_Ir_Lista.OpisFiltera), appended to `labele` (a
// modStampa::NoviRsLabele set) numbered on from its last line: the location, the buyer (under
// `labelaKupca`), the salesperson, the payment method, the period, the tax and the posted
// options that are set.
void OpisFiltera(const SelekcijaRacuna& s, RecordSet& labele,
                 const QString& labelaKupca = QStringLiteral("Kupac:"));
// The service-billing register's description lines, each with its own Rbr: the location (1),
// the legal person (3), the payment method (4), the period (5), the tax (6), the posted option
// (7) and the series (8, always).
void OpisFilteraUsluga(const SelekcijaRacuna& s, RecordSet& labele);

// Revenue by goods type of the firm's invoices dated od..doDatuma (both days in), narrowed by
// the posted option (1 posted, 2 not posted, 3 all): "Naziv", "Vrednost".
RecordSet StrukturaPrihoda(const QDateTime& od, const QDateTime& doDatuma, int bytProknjizeno);

// The levelling printout of an invoice: header and line sets in the levelling register's
// fields, the title and the columns left out. `stampati` false: nothing to print.
struct Nivelacija {
    bool stampati = false;
    RecordSet zaglavlje, stavke;
    QString naslov, izostavi;
};
struct RacunNivelacije {
    int zirId = 0, zlgId = 0, redBr = 0;
    QString zlgNaziv;
    QVariant datum, proknjizeno, proknjizenoFin;
};
// The invoice's first levelling when its location keeps selling prices, else the view computed
// from its lines.
Nivelacija NivelacijaRacuna(const RacunNivelacije& r);

}  // namespace IrLista
}  // namespace zorel

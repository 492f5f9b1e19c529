/*
 * Turns the flat list of outgoing invoices, where an invoice with several revenue lines takes
 * several rows, into the book's view with one row per invoice. NapuniKnjigu sorts the list, lets
 * ProveriSelekciju drop what the selection excludes, and sums the lines of each invoice. A refresh
 * takes another path: Red reads one invoice, RedoviKnjige many at once, and both build the row in
 * RedIzRacuna. The two paths share the layout of NoviSkup and the derived amounts of zavrsiRedIR,
 * so a change to a column has to be followed in both.
 */
#include "sales/knjiga/KnjigaIzlaznih.h"

#include "core/modStandardneFunkcije.h"
#include "sales/knjiga/Kolone.h"
#include "sales/knjiga/clsPrihodi.h"
#include "sales/knjiga/clsZirKnjiga.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace zorel {

// Sets the defaults: the current calendar year, the three-way flags at 2 so that they exclude
// nothing, and blnStatus at true so that a chosen lngSrId selects its own invoices. The other
// filter fields are not touched here and keep what they had.
void SelekcijaKnjigeIR::postaviPocetne(const QDate& danas) {
    bytKomisionaRoba = bytPokloni = bytZalog = bytPlaceno = bytReeksport = 2;
    dtOd = QDate(danas.year(), 1, 1).startOfDay();
    dtDo = QDate(danas.year(), 12, 31).startOfDay();
    lngPlId = 0;
    strPlNaziv.clear();
    blnStatus = true;
}

namespace knjigaIzlaznih {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

// The view's fields, in their order.
enum Pv {
    // These values are used directly as field indices in setValue, so their order must match
    // kPoljaKnjigeIR entry for entry. A new field goes into both at the same place, before
    // vBrojPolja.
    vZirId,
    vRedBr,
    vBrDok,
    vPlNaziv,
    vDatum,
    vValuta,
    vVrednost,
    vStopa,
    vPorez,
    vPlaceno,
    vZirRazlika,
    vRazlika,
    vObrVrednost,
    vObrPorez,
    vPlId,
    vFlId,
    vSrId,
    vUgoId,
    vOjId,
    vSrOznaka,
    vOjOznaka,
    vProknjizeno,
    vInostrani,
    vPozicija,
    vBrojPrihoda,
    vAvans,
    vBezPoreza,
    vOdobreno,
    vAvansniPorez,
    vVrednostDev,
    vPlacenoDev,
    vOdobrenoDev,
    vRazlikaDev,
    vValOznaka,
    vPjRedBr,
    vPoklon,
    vTirOznaka,
    vReeksport,
    vZalog,
    vDeponent,
    vBrojPolja
};

struct PoljeKnjigeIR {
    const char* ime;
    int tip, velicina;
};
constexpr int kCeo = AdoTip::adInteger, kBroj = AdoTip::adDouble, kTekst = AdoTip::adVarWChar,
              kDatumPolja = AdoTip::adDate, kLog = AdoTip::adBoolean;
// The array has a fixed size, so an extra entry fails to compile, but a forgotten one does not:
// the last entry would be left with a null name.
constexpr PoljeKnjigeIR kPoljaKnjigeIR[vBrojPolja] = {
    {"Zir_ID", kCeo, 4},
    {"Zir_Red_Br", kCeo, 4},
    {"Zir_Br_Dok", kTekst, 15},
    {"Pl_Naziv", kTekst, 150},
    {"Zir_Datum", kDatumPolja, 8},
    {"Zir_Valuta", kDatumPolja, 8},
    {"Zir_Vrednost", kBroj, 8},
    {"Por_Stopa", AdoTip::adVarChar, 50},
    {"Zir_Porez", kBroj, 8},
    {"Zir_Placeno", kBroj, 8},
    {"Zir_Razlika", kBroj, 8},
    {"Razlika", kBroj, 8},
    {"Obracunska_Vrednost", kBroj, 8},
    {"Obracunska_Vrednost_Poreza", kBroj, 8},
    {"Pl_ID", kCeo, 4},
    {"Fl_ID", kCeo, 4},
    {"Sr_ID", kCeo, 4},
    {"Ugo_ID", kCeo, 4},
    {"Oj_ID", kCeo, 4},
    {"Sr_Oznaka", kTekst, 5},
    {"Oj_Oznaka", kTekst, 5},
    {"Zir_Proknjizeno_Fin", kLog, 2},
    {"Inostrani", kLog, 2},
    {"Por_Pozicija", kTekst, 3},
    {"Broj_Prihoda", kCeo, 4},
    {"Iznos_Avansa", kBroj, 8},
    {"Vrednost_Bez_Poreza", kBroj, 8},
    {"Odobreno", kBroj, 8},
    {"Iznos_Avansnog_Poreza", kBroj, 8},
    {"Zir_Vrednost_Dev", kBroj, 8},
    {"Zir_Placeno_Dev", kBroj, 8},
    {"Odobreno_Dev", kBroj, 8},
    {"Razlika_Dev", kBroj, 8},
    {"Val_Oznaka", kTekst, 15},
    {"Pj_Red_Br", kTekst, 5},
    {"Poklon", kLog, 2},
    {"Tir_Oznaka", kTekst, 15},
    {"Zir_Reeksport", kLog, 2},
    {"Zir_Zalog", kLog, 2},
    {"Deponent", kTekst, 250},
};

// The book list's columns read here.
enum Pl {
    // Indices into kKoloneListeIR, with the same rule of equal order. They are not positions in
    // the list itself; RedListeIR finds those by name, so the query may return its columns in any
    // order.
    lZirId,
    lRedBr,
    lBrDok,
    lDatum,
    lValuta,
    lVrednost,
    lPorez,
    lKurs,
    lProknjizeno,
    lReeksport,
    lZalog,
    lPoklon,
    lImaPorez,
    lPlId,
    lFlId,
    lOjId,
    lSrId,
    lUgoId,
    lTirId,
    lNplId,
    lPorId,
    lPjKomitenta,
    lAkviziter,
    lNaziv,
    lPib,
    lPodId,
    lSrOznaka,
    lOjOznaka,
    lTirOznaka,
    lValOznaka,
    lPjRedBr,
    lStopa,
    lPozicija,
    lInostrani,
    lBrojPrihoda,
    lPlaceno,
    lPlacenoDev,
    lZatvoreno,
    lOdobreno,
    lDeponent,
    lKomision,
    lIrpPorId,
    lIrpStopa,
    lIrpPozicija,
    lIpIznos,
    lIpPorez,
    lBrojKolona
};
constexpr const char* kKoloneListeIR[lBrojKolona] = {
    "Zir_Id",
    "Zir_Red_Br",
    "Zir_Br_Dok",
    "Zir_Datum",
    "Zir_Valuta",
    "Zir_Vrednost",
    "Zir_Porez",
    "Zir_Kurs",
    "Zir_Proknjizeno_Fin",
    "Zir_Reeksport",
    "Zir_Zalog",
    "Zir_Poklon",
    "Zir_Ima_Porez",
    "Pl_Id",
    "Fl_Id",
    "Oj_Id",
    "Sr_Id",
    "Ugo_Id",
    "Tir_Id",
    "Npl_Id",
    "Por_Id",
    "Pj_Id_Komitenta",
    "Fl_Id_Akviziter",
    "Naziv",
    "PIB",
    "Pod_Id",
    "Sr_Oznaka",
    "Oj_Oznaka",
    "Tir_Oznaka",
    "Val_Oznaka",
    "Pj_Red_Br",
    "Por_Stopa",
    "Por_Pozicija",
    "INOSTRANI",
    "Broj_Prihoda",
    "Zir_Placeno",
    "Zir_Placeno_Dev",
    "Zatvoreno",
    "Odobreno",
    "Deponent",
    "Komision",
    "irp_Por_Id",
    "Irp_Por_Stopa",
    "irp_Por_Pozicija",
    "Ip_Iznos",
    "Ip_Porez",
};

// The list's columns by index, resolved once; a missing column reads as empty.
class RedListeIR {
  public:
    // Holds a reference, so the record set must outlive this object. The reads follow its cursor:
    // after each MoveNext the same object gives the new row's values, and the names are looked up
    // just once for the whole loop.
    explicit RedListeIR(const RecordSet& rs) : rs_(rs) {
        for (int i = 0; i < lBrojKolona; ++i)
            ind_[i] = rs.indeksPolja(QLatin1String(kKoloneListeIR[i]));
    }
    QVariant v(Pl k) const { return ind_[k] < 0 ? QVariant() : rs_.value(ind_[k]); }
    double broj(Pl k) const { return DajBrojPolja(v(k)); }
    int id(Pl k) const { return int(broj(k)); }
    // Trimmed, so a text of blanks alone counts as empty, which the pledge filter on Deponent
    // relies on.
    QString tekst(Pl k) const { return DajTekstPolja(v(k)).trimmed(); }
    bool logicko(Pl k) const { return DajLogickoPolja(v(k)); }

  private:
    const RecordSet& rs_;
    std::array<int, lBrojKolona> ind_{};
};

// Qt's default number format drops trailing zeros: 20.0 becomes "20" and 7.5 stays "7.5".
QString tekstStopeIR(double stopa) { return QString::number(stopa); }

// The number's label depends on plId: a positive one gives "Name,PIB:123", any other
// "Name,JMBG:123".
QString kupacIR(const QString& naziv, int plId, const QString& pib) {
    return naziv + (plId > 0 ? S(",PIB:") : S(",JMBG:")) + pib;
}

// The value that stands for no date is turned into null, so the grid shows an empty cell for it.
QVariant datumIR(const QVariant& d) {
    return d.isNull() || knjiga::JeNultiDatum(d.toDateTime()) ? QVariant() : d;
}

// The derived columns of a row from its value, tax and advances; the currency columns with a
// rate only.
struct ZavrsetakIR {
    double vrednost = 0, porez = 0, avans = 0, odobreno = 0, kurs = 0, placenoDev = 0;
};
// The advance carries tax in proportion to the invoice. With a value of 1200, tax of 200 and an
// advance of 600, the advance tax is 600 / 1200 * 200 = 100, the value without tax 1000, and the
// remaining value and tax are 600 and 100. A value of zero gives zero instead of a division by it.
void zavrsiRedIR(RecordSet& rs, const ZavrsetakIR& z) {
    const double avansniPorez = z.vrednost == 0 ? 0.0 : z.avans / z.vrednost * z.porez;
    rs.setValue(vAvansniPorez, avansniPorez);
    rs.setValue(vBezPoreza, z.vrednost == 0 ? 0.0 : z.vrednost - z.porez);
    rs.setValue(vObrVrednost, z.vrednost - z.avans);
    rs.setValue(vObrPorez, z.porez - avansniPorez);
    // With a rate of 120, a value of 1200 is 10 in the currency and an approved 240 is 2; with 3
    // already paid in the currency, 5 remain. The paid amount arrives in the currency and is not
    // divided. Without a rate the four fields stay unset.
    if (z.kurs != 0) {
        const double dev = z.vrednost / z.kurs, odobrenoDev = z.odobreno / z.kurs;
        rs.setValue(vVrednostDev, dev);
        rs.setValue(vPlacenoDev, z.placenoDev);
        rs.setValue(vOdobrenoDev, odobrenoDev);
        rs.setValue(vRazlikaDev, dev - z.placenoDev - odobrenoDev);
    }
}

}  // namespace

// Finds the invoices that have at least one revenue line at the given rate. It needs a pass of its
// own because a row of the list shows one line and says nothing about the invoice's other lines.
// It walks a clone, so the caller's position is kept.
QSet<int> RacuniSaStopom(const RecordSet& lista, int porId) {
    QSet<int> ids;
    if (porId <= 0 || !lista.IsOpen()) return ids;
    RecordSet l = lista.Clone();
    const RedListeIR r(l);
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        if (r.id(lBrojPrihoda) != 0 && r.id(lIrpPorId) == porId) ids.insert(r.id(lZirId));
    return ids;
}

// Judges the current row of `red`; all the conditions must hold. For the id filters zero means not
// in use. `saStopom` must come from RacuniSaStopom for the same list and the same lngPorId, or
// invoices with revenue lines are judged wrongly.
bool ProveriSelekciju(const RecordSet& red, const SelekcijaKnjigeIR& sel,
                      const QSet<int>& saStopom) {
    const RedListeIR r(red);
    if (sel.lngPlId > 0 && r.id(lPlId) != sel.lngPlId) return false;
    // This filter has three states: a positive id asks for that very one, -1 asks for rows that
    // have none, and 0 lets everything through.
    if (sel.lngPjKomitentaId > 0 && r.id(lPjKomitenta) != sel.lngPjKomitentaId) return false;
    if (sel.lngPjKomitentaId == -1 && r.id(lPjKomitenta) != 0) return false;
    if (sel.lngOjId > 0 && r.id(lOjId) != sel.lngOjId) return false;
    // blnStatus turns the filter round: when true, the invoices with the chosen status stay; when
    // false, all except those.
    if (sel.lngSrId > 0 && (r.id(lSrId) == sel.lngSrId) != sel.blnStatus) return false;
    if (sel.lngUgoId > 0 && r.id(lUgoId) != sel.lngUgoId) return false;
    if (sel.lngTirId > 0 && r.id(lTirId) != sel.lngTirId) return false;
    // Both bounds are inclusive, and each works alone. A bound holding the value for no date
    // counts as open.
    if (sel.dtOd.isValid() || sel.dtDo.isValid()) {
        const QDateTime d = r.v(lDatum).toDateTime();
        if (sel.dtOd.isValid() && !knjiga::JeNultiDatum(sel.dtOd) && d < sel.dtOd) return false;
        if (sel.dtDo.isValid() && !knjiga::JeNultiDatum(sel.dtDo) && d > sel.dtDo) return false;
    }
    if (sel.lngPodId > 0 && r.id(lPodId) != sel.lngPodId) return false;
    if (sel.lngFlIdProdavca > 0 && r.id(lAkviziter) != sel.lngFlIdProdavca) return false;
    if (sel.lngNplId > 0 && r.id(lNplId) != sel.lngNplId) return false;
    if (sel.strPDV == QLatin1String("sa") && !r.logicko(lImaPorez)) return false;
    if (sel.strPDV == QLatin1String("bez") && r.logicko(lImaPorez)) return false;
    if (r.logicko(lInostrani) != sel.blnInostrani) return false;
    if (sel.lngPorId > 0) {
        // An invoice without revenue lines is judged by its own rate. One with lines passes as a
        // whole if any line has the rate; NapuniKnjigu then leaves the other lines out of the
        // sums.
        if (r.id(lBrojPrihoda) == 0 ? r.id(lPorId) != sel.lngPorId
                                    : !saStopom.contains(r.id(lZirId)))
            return false;
    }
    // Three-way flags: 1 yes, 0 no, 2 either; an empty value passes both.
    const auto dvojno = [](int byt, const QVariant& v, bool da) {
        return byt == 2 || v.isNull() || (byt == 1) == da;
    };
    if (!dvojno(sel.bytKomisionaRoba, r.v(lKomision), r.broj(lKomision) == 0)) return false;
    if (!dvojno(sel.bytPokloni, r.v(lPoklon), r.logicko(lPoklon))) return false;
    // Goes by the Deponent text and not by the pledge flag: 1 keeps the rows that have one, 0
    // those that don't.
    if (sel.bytZalog != 2 && r.tekst(lDeponent).isEmpty() == (sel.bytZalog == 1)) return false;
    if (sel.bytPlaceno != 2) {
        const double placeno = DajBrojPolja2(r.v(lPlaceno));
        const double duguje = DajBrojPolja2(r.v(lVrednost)) - DajBrojPolja2(r.v(lOdobreno));
        // An invoice counts as paid when the payments cover its value less what was approved: for
        // a value of 1000 and 100 approved, 900 is enough. The small tolerance keeps rounding in
        // the doubles from making a settled invoice look open.
        if ((placeno >= duguje - 1e-9) != (sel.bytPlaceno == 1)) return false;
    }
    if (sel.bytReeksport != 2 && r.logicko(lReeksport) != (sel.bytReeksport == 1)) return false;
    return true;
}

RecordSet NoviSkup() {
    QVector<PoljeDefinicija> p;
    p.reserve(vBrojPolja);
    for (const PoljeKnjigeIR& x : kPoljaKnjigeIR)
        p.push_back({QLatin1String(x.ime), x.tip, x.velicina});
    return RecordSet::napravi(p);
}

// Walks the sorted list once and keeps one row open at a time. The first accepted list row of an
// invoice opens it and fills the header fields, further rows just add to the sums, and `zavrsi`
// writes them when the next invoice begins or the list ends. A closed list gives an empty set with
// all its columns.
RecordSet NapuniKnjigu(const RecordSet& lista, const SelekcijaKnjigeIR& sel) {
    RecordSet rs = NoviSkup();
    if (!lista.IsOpen()) return rs;
    RecordSet l = lista.Clone();
    // The grouping compares each row just with the one before, so the rows of an invoice must
    // stand together; unsorted, an invoice could appear twice. Ip_Id, where the list has it, also
    // fixes the order in which the rates are joined.
    l.setSort(l.indeksPolja(S("Ip_Id")) >= 0 ? S("Zir_Id, Ip_Id") : S("Zir_Id"));
    const QSet<int> saStopom = RacuniSaStopom(l, sel.lngPorId);
    const RedListeIR r(l);
    const bool poStopi = sel.lngPorId > 0;
    int poslednji = 0;
    QString stope;
    ZavrsetakIR z;
    bool otvoren = false;
    // Completes the open row. The sums are known only after the invoice's last line, so they can't
    // be written when the row is opened. The `otvoren` flag makes the call harmless before the
    // first invoice.
    const auto zavrsi = [&] {
        if (!otvoren) return;
        rs.setValue(vStopa, stope);
        rs.setValue(vVrednost, z.vrednost);
        rs.setValue(vPorez, z.porez);
        rs.setValue(vAvans, z.avans);
        zavrsiRedIR(rs, z);
        rs.Update();
        otvoren = false;
    };
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        if (!ProveriSelekciju(l, sel, saStopom)) continue;
        const int zirId = r.id(lZirId);
        const bool prihodi = r.id(lBrojPrihoda) != 0;
        const double celaVrednost = r.broj(lVrednost);
        const bool uFilteru = !poStopi || r.id(lIrpPorId) == sel.lngPorId;
        // The closed advance belongs to the whole invoice and is spread over its lines by amount:
        // 600 closed on an invoice of 1200 gives a line of 400 a share of 200. With a rate filter,
        // just the shares of the matching lines are added up.
        const double udeoAvansa =
            celaVrednost == 0 ? 0.0 : r.broj(lZatvoreno) * r.broj(lIpIznos) / celaVrednost;
        if (zirId != poslednji || !otvoren) {
            zavrsi();
            poslednji = zirId;
            otvoren = true;
            rs.AddNew();
            rs.setValue(vZirId, zirId);
            rs.setValue(vRedBr, r.v(lRedBr));
            rs.setValue(vBrDok, r.v(lBrDok));
            rs.setValue(vTirOznaka, r.v(lTirOznaka));
            rs.setValue(vDatum, r.v(lDatum));
            rs.setValue(vValuta, r.v(lValuta));
            rs.setValue(vPlId, r.v(lPlId));
            rs.setValue(vFlId, r.v(lFlId));
            rs.setValue(vOjId, r.v(lOjId));
            rs.setValue(vSrId, r.v(lSrId));
            rs.setValue(vUgoId, r.v(lUgoId));
            rs.setValue(vSrOznaka, r.v(lSrOznaka));
            rs.setValue(vOjOznaka, r.v(lOjOznaka));
            rs.setValue(vProknjizeno, r.logicko(lProknjizeno));
            rs.setValue(vInostrani, r.logicko(lInostrani));
            rs.setValue(vBrojPrihoda, r.id(lBrojPrihoda));
            rs.setValue(vReeksport, r.logicko(lReeksport));
            rs.setValue(vZalog, r.logicko(lZalog));
            rs.setValue(vPlNaziv, kupacIR(r.tekst(lNaziv), r.id(lPlId), r.tekst(lPib)));
            // The balances from the invoice's whole value, whatever the tax filter.
            const double placeno = r.broj(lPlaceno), odobreno = r.broj(lOdobreno);
            rs.setValue(vPlaceno, placeno);
            // With a value of 1200, 700 paid and 200 approved, Zir_Razlika is 500 and Razlika,
            // which also takes off the approved amount, is 300.
            rs.setValue(vZirRazlika, celaVrednost - placeno);
            rs.setValue(vOdobreno, odobreno);
            rs.setValue(vRazlika, celaVrednost - placeno - odobreno);
            const int pj = r.id(lPjRedBr);
            rs.setValue(vPjRedBr, pj != 0 ? QString::number(pj) : QString());
            rs.setValue(vDeponent, r.tekst(lDeponent));
            rs.setValue(vPoklon, r.broj(lPoklon) != 0);
            rs.setValue(vValOznaka, sel.blnInostrani ? r.tekst(lValOznaka) : S("rsd"));
            // Starts the sums afresh for the new invoice. Approved amount, rate and currency
            // payment are taken once, from this first row, as they belong to the invoice and would
            // be multiplied if added for each line.
            z = {0, 0, 0, odobreno, r.broj(lKurs), r.broj(lPlacenoDev)};
            stope.clear();
            // Three cases for the first row: without revenue lines the header's own amounts count;
            // with a line that passes the rate filter, that line's amounts; with a line that
            // doesn't, the row opens with zero sums and an empty rate, for later lines to fill.
            if (!prihodi) {
                stope = r.v(lStopa).isNull() ? QString() : tekstStopeIR(r.broj(lStopa));
                rs.setValue(vPozicija, r.v(lPozicija));
                z.vrednost = celaVrednost;
                z.porez = r.broj(lPorez);
                z.avans = r.broj(lZatvoreno);
            } else if (uFilteru) {
                stope = tekstStopeIR(r.broj(lIrpStopa));
                rs.setValue(vPozicija, r.v(lIrpPozicija));
                z.vrednost = r.broj(lIpIznos);
                z.porez = r.broj(lIpPorez);
                z.avans = udeoAvansa;
            } else {
                rs.setValue(vPozicija, QString());
            }
        } else if (uFilteru) {
            // A further revenue line of the same invoice.
            const QString st = tekstStopeIR(r.broj(lIrpStopa));
            // The rates are joined in line order and repeats are kept: lines at 20, 10 and 20 give
            // "20,10,20". The text is still empty if the invoice's first line did not pass the
            // filter, and then no comma is put in front.
            stope = stope.isEmpty() ? st : stope + QLatin1Char(',') + st;
            z.vrednost += r.broj(lIpIznos);
            z.porez += r.broj(lIpPorez);
            z.avans = celaVrednost == 0 ? 0.0 : z.avans + udeoAvansa;
        }
    }
    // No further invoice follows the last one to close it, so it is completed here; without this
    // call its row would lack the sums and its Update.
    zavrsi();
    // The rows were made in the order of the invoice ids; the book is read by its running number.
    // The cursor is left on the highest number.
    rs.setSort(S("Zir_Red_Br"));
    if (rs.RecordCount() > 0) rs.MoveLast();
    return rs;
}

// Gathers the revenue lines by invoice id, in the order of the list and without any selection.
// Invoices that have no lines get no entry in the result, so a lookup must allow for that.
knjigaAvansa::Prihodi PrihodiIzListe(const RecordSet& lista) {
    knjigaAvansa::Prihodi h;
    if (!lista.IsOpen()) return h;
    RecordSet l = lista.Clone();
    const RedListeIR r(l);
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        if (r.id(lBrojPrihoda) == 0 || r.v(lIpIznos).isNull()) continue;
        h[r.id(lZirId)].push_back({r.id(lIrpPorId), r.broj(lIrpStopa), r.broj(lIpIznos),
                                   r.broj(lIpPorez), r.tekst(lIrpPozicija)});
    }
    return h;
}

// Builds a one-row set in the view's layout from an invoice already loaded. `stari` must stand on
// the row being replaced, as some fields are copied from it; for a new row it may be closed, and
// those fields then stay unset unless the code below sets them.
RecordSet RedIzRacuna(const clsZirKnjiga& k, bool inostrani, const QString& stope,
                      const RecordSet& stari) {
    RecordSet rs = NoviSkup();
    rs.AddNew();
    // What a refresh keeps.
    if (stari.IsOpen() && stari.AbsolutePosition() > 0)
        for (const Pv p :
             {vZirRazlika, vTirOznaka, vInostrani, vBrojPrihoda, vReeksport, vPozicija, vDeponent})
            rs.setValue(p, stari.value(QLatin1String(kPoljaKnjigeIR[p].ime)));
    rs.setValue(vZirId, k.lngZirId);
    rs.setValue(vRedBr, k.lngRedBr);
    rs.setValue(vBrDok, k.strBrdok);
    rs.setValue(vPlNaziv, kupacIR(k.strPL, k.lngPlId, k.strPIB));
    rs.setValue(vDatum, k.datDatum.isValid() ? datumIR(k.datDatum) : QVariant());
    rs.setValue(vValuta, k.datValuta.isValid() ? datumIR(k.datValuta) : QVariant());
    rs.setValue(vVrednost, k.dblVrednost);
    rs.setValue(vPorez, k.dblPorez);
    // With revenue lines the caller's joined rates are shown; the header's single rate counts just
    // for an invoice without them.
    rs.setValue(vStopa, k.lngBrojPrihoda != 0 ? stope : tekstStopeIR(k.dblStopa));
    rs.setValue(vPlaceno, k.dblZirPlaceno);
    rs.setValue(vOdobreno, k.dblOdobreno);
    rs.setValue(vRazlika, k.dblVrednost - k.dblZirPlaceno - k.dblOdobreno);
    rs.setValue(vPlId, k.lngPlId);
    rs.setValue(vFlId, k.lngFlId);
    rs.setValue(vOjId, k.lngOjId);
    rs.setValue(vSrId, k.lngSrId);
    rs.setValue(vUgoId, k.lngUgoId);
    rs.setValue(vSrOznaka, k.strStatusOznaka);
    rs.setValue(vOjOznaka, k.strOJOznaka);
    rs.setValue(vPjRedBr, k.lngPjRedBr != 0 ? QString::number(k.lngPjRedBr) : QString());
    rs.setValue(vProknjizeno, k.blnProknjizenoFin);
    rs.setValue(vAvans, k.dblZatvoreno);
    rs.setValue(vValOznaka, inostrani ? k.strValutaOznaka : S("rsd"));
    rs.setValue(vPoklon, k.blnPoklon);
    rs.setValue(vZalog, k.blnZalog);
    // The order follows the members of ZavrsetakIR: value, tax, advance, approved, rate, currency
    // payment. All are doubles, so two swapped by mistake would still compile.
    zavrsiRedIR(rs, {k.dblVrednost, k.dblPorez, k.dblZatvoreno, k.dblOdobreno, k.dblKurs,
                     k.dblZirPlacenoDev});
    rs.Update();
    rs.MoveFirst();
    return rs;
}

// Reads a single invoice for a refresh. An id below 1, or an invoice that can't be loaded, returns
// a default RecordSet, which is how the caller learns that there is no row. The rates are read
// just when the invoice has revenue lines.
RecordSet Red(int zirId, bool inostrani, const RecordSet& stari) {
    clsZirKnjiga k;
    if (zirId < 1 || !k.PostaviSvojstva(zirId)) return RecordSet();
    QStringList stope;
    if (k.lngBrojPrihoda != 0) {
        clsPrihodi p;
        p.Izlistaj(zirId);
        if (p.rsLista.IsOpen())
            for (RecordSet l = p.rsLista.Clone(); !l.Eof(); l.MoveNext())
                stope << tekstStopeIR(DajBrojPolja(l.value(S("Por_Stopa"))));
    }
    return RedIzRacuna(k, inostrani, stope.join(QLatin1Char(',')), stari);
}

// Reads the headers and rates of all the given invoices in two calls and keeps them for red(), so
// that refreshing many rows needs no query per row. An empty list reads nothing.
RedoviKnjige::RedoviKnjige(const QList<int>& zirIds, bool inostrani) : inostrani_(inostrani) {
    if (zirIds.isEmpty()) return;
    try {
        RecordSet z = clsZirKnjiga::IzlistajSvojstva(zirIds);
        const RecordSet p = clsPrihodi::StopeRacuna(zirIds);
        // The fields are taken by position: the invoice id first, then the rate. Each invoice
        // collects its rates in the order they arrive.
        for (RecordSet l = p.Clone(); !l.Eof(); l.MoveNext())
            stope_[l.value(0).toInt()] << tekstStopeIR(DajBrojPolja(l.value(1)));
        const int id = z.indeksPolja(S("Zir_Id"));
        for (z.MoveFirst(); !z.Eof(); z.MoveNext())
            mesta_.insert(z.value(id).toInt(), z.bookmark());
        zaglavlja_ = std::move(z);
    } catch (const std::exception&) {
        // A failed read is not passed on. With no places kept, red() finds no invoice and returns
        // a default RecordSet for each id; rates already collected do no harm, since they are
        // looked up only after the place is found.
        mesta_.clear();
    }
}

// Gives the same row as Red, but from what the constructor read, so a change made in the database
// after that is not seen.
RecordSet RedoviKnjige::red(int zirId, const RecordSet& stari) const {
    const auto m = mesta_.constFind(zirId);
    if (m == mesta_.cend()) return RecordSet();
    // Positions a clone, because the method is const and the stored headers serve every later
    // call.
    RecordSet z = zaglavlja_.Clone();
    z.setBookmark(*m);
    clsZirKnjiga k;
    k.PostaviIzReda(z);
    const QStringList stope = k.lngBrojPrihoda != 0 ? stope_.value(zirId) : QStringList();
    return RedIzRacuna(k, inostrani_, stope.join(QLatin1Char(',')), stari);
}

}  // namespace knjigaIzlaznih
}  // namespace zorel

#undef S

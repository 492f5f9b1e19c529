/*
 * Turns query results and loaded objects into the recordsets that the pre-invoice registers show,
 * and does the selection and price arithmetic around them. A recordset is created with fixed
 * fields, gets its rows by position and is then closed for loading, so the values in a dodajRed
 * call must follow the order of the definitions. NapuniZaglavlja joins the linked invoices of a
 * pre-invoice into one row, while NapuniZaglavljaDevize keeps a row per query row and can divide
 * by the rate, which is why SumePoValutama counts by id. Nothing is remembered between calls, but
 * the functions that take a query move its cursor.
 */
#include "sales/predracuni/ListaPredracuna.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/forma/StavkeRegistra.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include "data/Tekst.h"

namespace zorel::PredracunLista {
namespace {

using namespace modStandardneFunkcije;

// A field the query does not have reads as an empty value instead of failing, so one row builder
// can serve queries with different columns.
QVariant poljeListe(const RecordSet& rs, const char* polje) {
    const int i = rs.indeksPolja(QLatin1String(polje));
    return i < 0 ? QVariant() : rs.value(i);
}
int ceoListe(const RecordSet& rs, const char* polje) {
    return int(DajBrojPolja(poljeListe(rs, polje)));
}
// Ids of 0 or less mean no link and become null; 7 stays 7.
QVariant idListe(const QVariant& x) {
    return x.isNull() || DajBrojPolja(x) <= 0 ? QVariant() : QVariant(int(DajBrojPolja(x)));
}
// A date up to and including NultiDan stands for no date and becomes null, so the grid shows an
// empty cell and not a meaningless day.
QVariant datumListe(const QVariant& x) {
    const QDateTime d = DajDatumPolja(x);
    return !d.isValid() || d.date() <= NultiDan() ? QVariant() : QVariant(d);
}
// True is -1, as in ADO and Visual Basic booleans, so code that tests for 1 would miss it.
QVariant istinaListe(bool b) { return b ? -1 : 0; }
// The two names are trimmed and joined without a separator, so the result reads properly when only
// one of them is filled.
QString kupacListe(const QString& pl, const QString& fl) { return pl.trimmed() + fl.trimmed(); }

// The ordinal appended to a joined list when above 0 and not in it yet.
void dodajRedniBroj(QString& lista, int rbr) {
    if (rbr <= 0) return;
    const QString t = QString::number(rbr);
    // Whole parts are compared, not the text: 1 is still added to "12,5", which a plain substring
    // search would take as already present. Adding 5 to that list leaves it unchanged.
    if (lista.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(t)) return;
    if (!lista.isEmpty()) lista += QLatin1Char(',');
    lista += t;
}

}  // namespace

// The default selection is the whole current year with no limit on partner, lager or payment
// method, as far as this function sets it.
SelekcijaRacuna PocetnaSelekcija() {
    SelekcijaRacuna sel;
    const int godina = Sat::danas().year();
    sel.dtOd = QDateTime(QDate(godina, 1, 1), QTime(0, 0));
    // Midnight at the start of the last day is enough, since ZadovoljavaSelekciju compares dates
    // without their times.
    sel.dtDo = QDateTime(QDate(godina, 12, 31), QTime(0, 0));
    // The tax test acts only on 1 and 2, so 3 lets taxed and untaxed pre-invoices through.
    sel.bytPorez = 3;
    return sel;
}

// A row must pass every condition that is set. An id of 0 or less in the selection sets no
// condition, and neither does an invalid date.
bool ZadovoljavaSelekciju(const RecordSet& red, const SelekcijaRacuna& sel) {
    if (sel.lngPlId > 0 && ceoListe(red, "Pl_Id") != sel.lngPlId) return false;
    if (sel.lngZlgId > 0 && ceoListe(red, "Zlg_Id") != sel.lngZlgId) return false;
    if (sel.lngNplId > 0 && ceoListe(red, "Npl_Id") != sel.lngNplId) return false;
    const QDate d = DajDatumPolja(poljeListe(red, "Zipr_Datum")).date();
    // Both ends of the period belong to it: a pre-invoice dated on the day of dtOd or dtDo is
    // kept.
    if (sel.dtOd.isValid() && d < sel.dtOd.date()) return false;
    if (sel.dtDo.isValid() && d > sel.dtDo.date()) return false;
    const bool porez = DajLogickoPolja(poljeListe(red, "Zipr_Ima_Porez"));
    // 1 keeps only taxed pre-invoices and 2 only untaxed ones.
    if (sel.bytPorez == 1 && !porez) return false;
    if (sel.bytPorez == 2 && porez) return false;
    return true;
}

// NapuniZaglavlja and RedIzPredracuna fill these fields by position, and NovaListaDevize derives
// its own from them. A field added, removed or moved here has to be followed in the row builders
// of both lists.
RecordSet NovaLista() {
    return RecordSet::napravi({{s("Zipr_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID"), AdoTip::adInteger, 4},
                               {s("Mag_ID"), AdoTip::adInteger, 4},
                               {s("Pl_ID"), AdoTip::adInteger, 4},
                               {s("Fl_ID"), AdoTip::adInteger, 4},
                               {s("Npl_ID"), AdoTip::adInteger, 4},
                               {s("Zipr_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 100},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 100},
                               {s("Zipr_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Kupac"), AdoTip::adVarWChar, 100},
                               {s("Zipr_Datum"), AdoTip::adDate, 8},
                               {s("Zipr_Valuta"), AdoTip::adDate, 8},
                               {s("Zipr_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zipr_Ima_Porez"), AdoTip::adBoolean, 1},
                               {s("Zir_Br_Dok"), AdoTip::adVarWChar, 250},
                               {s("Zim_Br_Dok"), AdoTip::adVarWChar, 250},
                               {s("Zipr_Napomena"), AdoTip::adVarWChar, 250}});
}

// The query may return several rows for one pre-invoice, one for each linked invoice, and they are
// merged into one. Rows for 10 with ordinal 3, 10 with ordinal 4 and 11 with none become 10 with
// "3,4" and 11 with null. This relies on the rows of a pre-invoice standing next to each other.
RecordSet NapuniZaglavlja(RecordSet& upit, const SelekcijaRacuna& sel) {
    RecordSet rs = NovaLista();
    const int kZir = rs.indeksPolja(s("Zir_Br_Dok"));
    const int kZim = rs.indeksPolja(s("Zim_Br_Dok"));
    // Rows wait here and not in rs, because their joined ordinals are known only when the next
    // pre-invoice begins.
    QVector<QVector<QVariant>> redovi;
    QString zir, zim;
    // The joined ordinals go into the last row once its pre-invoice's rows end.
    const auto zavrsi = [&] {
        // The first call comes before any row exists and has nothing to complete.
        if (redovi.isEmpty()) return;
        redovi.last()[kZir] = zir.isEmpty() ? QVariant() : QVariant(zir);
        redovi.last()[kZim] = zim.isEmpty() ? QVariant() : QVariant(zim);
    };
    if (upit.IsOpen() && upit.RecordCount() > 0) {
        // The query's fields looked up once; one it lacks reads as empty.
        const auto k = [&](const char* polje) { return upit.indeksPolja(QLatin1String(polje)); };
        const int iId = k("Zipr_Id"), iZlg = k("Zlg_Id"), iMag = k("Mag_Id"), iPl = k("Pl_Id"),
                  iFl = k("Fl_Id"), iNpl = k("Npl_Id"), iRbr = k("Zipr_Red_Br"),
                  iZlgNaziv = k("Zlg_Naziv"), iMagNaziv = k("Mag_Naziv"), iBr = k("Zipr_Br_Dok"),
                  iPlNaziv = k("Pl_Naziv"), iFlNaziv = k("Fl_Naziv"), iDatum = k("Zipr_Datum"),
                  iValuta = k("Zipr_Valuta"), iVrednost = k("Zipr_Vrednost"),
                  iPorez = k("Zipr_Ima_Porez"), iNapomena = k("Zipr_Napomena"),
                  iZir = k("Zir_Red_Br"), iZim = k("Zim_Red_Br");
        const auto v = [&](int i) { return i < 0 ? QVariant() : upit.value(i); };
        int poslednji = 0;
        for (upit.MoveFirst(); !upit.Eof(); upit.MoveNext()) {
            // Skipped before the id is looked at, so a rejected row neither starts a new
            // pre-invoice nor adds an ordinal.
            if (!ZadovoljavaSelekciju(upit, sel)) continue;
            const int id = int(DajBrojPolja(v(iId)));
            // A new id closes the previous row and starts the next; with the same id only the
            // ordinals below are collected.
            if (id != poslednji) {
                zavrsi();
                poslednji = id;
                zir.clear();
                zim.clear();
                // The two empty values stand where kZir and kZim point and are filled later by
                // zavrsi.
                redovi.push_back(
                    {id, idListe(v(iZlg)), idListe(v(iMag)), idListe(v(iPl)), idListe(v(iFl)),
                     idListe(v(iNpl)), v(iRbr), DajTekstPolja(v(iZlgNaziv)),
                     DajTekstPolja(v(iMagNaziv)), DajTekstPolja(v(iBr)),
                     kupacListe(DajTekstPolja(v(iPlNaziv)), DajTekstPolja(v(iFlNaziv))),
                     datumListe(v(iDatum)), datumListe(v(iValuta)), DajBrojPolja(v(iVrednost)),
                     istinaListe(DajLogickoPolja(v(iPorez))), QVariant(), QVariant(),
                     DajTekstPolja(v(iNapomena))});
            }
            dodajRedniBroj(zim, int(DajBrojPolja(v(iZim))));
            dodajRedniBroj(zir, int(DajBrojPolja(v(iZir))));
        }
        // No change of id follows the last pre-invoice, so its ordinals have to be written here.
        zavrsi();
    }
    for (QVector<QVariant>& r : redovi) rs.dodajRed(std::move(r));
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet RedIzPredracuna(const clsIzlazniPredracun& z) {
    // Without the invoice ordinals, so that a rewritten row keeps them.
    auto polja = NovaLista().definicije();
    // The remaining 16 fields must match the 16 values below in order. Names are compared without
    // regard to case.
    polja.removeIf([](const PoljeDefinicija& d) {
        return d.ime.compare(QLatin1String("Zir_Br_Dok"), Qt::CaseInsensitive) == 0 ||
               d.ime.compare(QLatin1String("Zim_Br_Dok"), Qt::CaseInsensitive) == 0;
    });
    RecordSet rs = RecordSet::napravi(polja);
    const auto datum = [](const QDateTime& d) {
        return !d.isValid() || d.date() <= NultiDan() ? QVariant() : QVariant(d);
    };
    rs.dodajRed({z.lngZiprId, idListe(z.lngZlgId), idListe(z.lngMagId), idListe(z.lngPlId),
                 idListe(z.lngFlId), idListe(z.lngNplId), z.lngRedBr, z.strLager, z.strMagacin,
                 z.strBrdok, kupacListe(z.strPL, z.strFl), datum(z.datDatum), datum(z.datValuta),
                 z.dblVrednost, istinaListe(z.blnImaPorez), modFont::WinUUnicode(z.strNapomena)});
    rs.zavrsiUcitavanje();
    // Loading leaves no promise about the cursor, so it is put on the only row for the caller to
    // read.
    rs.MoveFirst();
    return rs;
}

// NapuniStavke and RedStavke both add their values in this order, so a change here concerns both.
RecordSet NoveStavke() {
    return RecordSet::napravi({{s("Sipr_ID"), AdoTip::adInteger, 4},
                               {s("Rob_ID"), AdoTip::adInteger, 4},
                               {s("Por_ID"), AdoTip::adInteger, 4},
                               {s("Sipr_Red_Br"), AdoTip::adInteger, 4},
                               {s("Rob_Sifra"), AdoTip::adVarWChar, 10},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                               {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                               {s("Sipr_Kolicina"), AdoTip::adDouble, 8},
                               {s("Sipr_Cena"), AdoTip::adDouble, 8},
                               {s("Sipr_Rabat"), AdoTip::adDouble, 8},
                               {s("Por_Stopa"), AdoTip::adInteger, 4},
                               {s("Sipr_Porez"), AdoTip::adDouble, 8},
                               {s("Sipr_Vrednost"), AdoTip::adDouble, 8},
                               {s("Sipr_Cena_PDV"), AdoTip::adDouble, 8},
                               {s("Rob_Ima_Porez"), AdoTip::adBoolean, 1},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 150}});
}

// Goes through the invoice list's function, so an item's name is put together the same way on
// pre-invoices and invoices.
QString NazivStavke(const QString& naziv, const QString& sifraDob) {
    return IrLista::NazivSaSifromDobavljaca(naziv, sifraDob);
}

// A closed or empty query gives an open recordset with the same fields and no rows.
RecordSet NapuniStavke(RecordSet& l) {
    RecordSet rs = NoveStavke();
    if (l.IsOpen() && l.RecordCount() > 0)
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            const double cena = DajBrojPolja(poljeListe(l, "Sipr_Cena"));
            const double rabat = DajBrojPolja(poljeListe(l, "Sipr_Rabat"));
            // The Por_Stopa field is an integer and receives the whole part, while CenaSaPDV gets
            // the rate uncut.
            const double stopa = DajBrojPolja(poljeListe(l, "Por_Stopa"));
            rs.dodajRed({poljeListe(l, "Sipr_Id"), poljeListe(l, "Rob_Id"),
                         idListe(poljeListe(l, "Por_Id")), poljeListe(l, "Sipr_Red_Br"),
                         DajTekstPolja(poljeListe(l, "Rob_Sifra")),
                         NazivStavke(DajTekstPolja(poljeListe(l, "Rob_Naziv")),
                                     DajTekstPolja(poljeListe(l, "Rob_Sifra_Dob"))),
                         DajTekstPolja(poljeListe(l, "Jm_Oznaka")),
                         DajBrojPolja(poljeListe(l, "Sipr_Kolicina")), cena, rabat, int(stopa),
                         DajBrojPolja(poljeListe(l, "Sipr_Porez")),
                         DajBrojPolja(poljeListe(l, "Sipr_Vrednost")),
                         IrLista::CenaSaPDV(cena, rabat, stopa, 1),
                         istinaListe(DajLogickoPolja(poljeListe(l, "Rob_Ima_Porez"))),
                         DajTekstPolja(poljeListe(l, "Zlg_Naziv"))});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// Builds from a loaded item the same row that NapuniStavke builds from the query, so one row can
// be replaced without reading the list again.
RecordSet RedStavke(const clsIzlazniPredracunStavke& st) {
    RecordSet rs = NoveStavke();
    rs.dodajRed({st.lngSiprId, st.lngRobId, idListe(st.lngPorId), st.lngRedBr, st.strSifra,
                 NazivStavke(st.strRoba, st.strSifraDob), st.strJm, st.dblKolicina, st.dblCena,
                 st.dblRabat, int(st.dblStopa), st.dblPorez, st.dblVrednost,
                 IrLista::CenaSaPDV(st.dblCena, st.dblRabat, st.dblStopa, 1),
                 istinaListe(st.blnImaPorez), st.strLager});
    rs.zavrsiUcitavanje();
    rs.MoveFirst();
    return rs;
}

// Suggests the price from the lager's own stock record and falls back to the price from the picker
// when there is no lager, it cannot be loaded, it does not use sale prices, or it has no record
// for the goods.
double PredlozenaCena(int zlgId, int robId, double cenaIzbora, double stopa) {
    clsZLG zlg;
    if (zlgId <= 0 || !zlg.PostaviSvojstva(zlgId) || !zlg.blnProdCen) return cenaIzbora;
    clsSLG slg;
    const int slgId = slg.DajSlgID(zlgId, robId);
    if (slgId < 1 || !slg.PostaviSvojstva(slgId)) return cenaIzbora;
    // For wholesale the stored sale price is returned unchanged; only the retail branch below
    // takes tax out.
    if (zlg.blnVeleprodaja) return slg.dblProdCen;
    // Takes out the tax contained in a retail price: 120 at 20 % gives 120 - 20 * 120 / 120 = 100.
    return slg.dblProdCen - stopa * slg.dblProdCen / (100 + stopa);
}

std::optional<double> CenaIzCeneSaPDV(double cenaSaPDV, double rabat, double stopa) {
    // At a discount of 100 % any price leads to 0, so there is no single answer and the division
    // would be by zero. The tolerance catches values that miss 100 by a rounding error.
    if (std::fabs(100 - rabat) < 1e-9) return std::nullopt;
    // Removes the tax first and then undoes the discount: 108 with a discount of 10 and a rate of
    // 20 becomes 90 and then 100.
    return cenaSaPDV * 100 / (100 + stopa) * 100 / (100 - rabat);
}

std::optional<std::vector<double>> PomereniRabati(const std::vector<double>& rabati,
                                                  double razlika) {
    // The result is a new list and the input stays as it is. A difference of 3 turns 5 and 10 into
    // 8 and 13.
    std::vector<double> novi;
    novi.reserve(rabati.size());
    for (double r : rabati) {
        // One discount above 100 rejects the whole shift, so callers never get a partly shifted
        // list: 5 and 98 with a difference of 3 give no result. The small margin keeps an exact
        // 100 from failing through rounding.
        if (r + razlika > 100 + 1e-9) return std::nullopt;
        novi.push_back(r + razlika);
    }
    return novi;
}

// ---- The register with dinar and currency views

double KursPrikaza(const QVariant& kurs) {
    const double k = DajBrojPolja(kurs);
    // Callers divide by this value, so 0 must not get through: 12000 with a rate of 0 stays 12000.
    return k > 0 ? k : 1;
}

// The wholesale list's fields without the payment method, the retail ordinals and the note,
// with the currency's.
RecordSet NovaListaDevize() {
    // Built from NovaLista, so a field added there appears here as well and shifts the positions
    // used by the two Devize row builders.
    QVector<PoljeDefinicija> polja;
    for (const PoljeDefinicija& d : NovaLista().definicije()) {
        const QString i = d.ime.toUpper();
        if (i == QLatin1String("NPL_ID") || i == QLatin1String("ZIM_BR_DOK") ||
            i == QLatin1String("ZIPR_NAPOMENA"))
            continue;
        // Placed directly before the invoice number; both row builders put an empty value in this
        // position.
        if (i == QLatin1String("ZIR_BR_DOK"))
            polja.push_back({s("Zuo_Br_Dok"), AdoTip::adVarWChar, 15});
        polja.push_back(d);
    }
    polja.push_back({s("Val_Oznaka"), AdoTip::adVarWChar, 15});
    polja.push_back({s("Zipr_Kurs"), AdoTip::adDouble, 8});
    return RecordSet::napravi(polja);
}

// Unlike NapuniZaglavlja this merges nothing: a pre-invoice linked to two invoices gives two rows
// with the same full amount. Whoever sums the list has to count by Zipr_ID.
RecordSet NapuniZaglavljaDevize(RecordSet& upit, const SelekcijaRacuna& sel, bool devize) {
    RecordSet rs = NovaListaDevize();
    if (upit.IsOpen() && upit.RecordCount() > 0) {
        // The query's fields looked up once; one it lacks reads as empty.
        const char* imena[] = {"Zipr_Kurs",   "Zipr_Vrednost",  "Zir_Br_Dok", "Zim_Br_Dok",
                               "Zipr_Id",     "Zlg_Id",         "Mag_Id",     "Pl_Id",
                               "Fl_Id",       "Zipr_Red_Br",    "Zlg_Naziv",  "Mag_Naziv",
                               "Zipr_Br_Dok", "Pl_Naziv",       "Fl_Naziv",   "Zipr_Datum",
                               "Zipr_Valuta", "Zipr_Ima_Porez", "Val_Oznaka"};
        // The positions are found once for the whole query, not once per row. A name the query
        // does not have is stored with a negative position, which v turns into an empty value.
        QHash<QByteArray, int> indeksi;
        for (const char* i : imena) indeksi.insert(i, upit.indeksPolja(QLatin1String(i)));
        for (upit.MoveFirst(); !upit.Eof(); upit.MoveNext()) {
            if (!ZadovoljavaSelekciju(upit, sel)) continue;
            const auto v = [&](const char* p) {
                const int i = indeksi.value(p, -1);
                return i < 0 ? QVariant() : upit.value(i);
            };
            // The row keeps the rate as stored, even when it is 0; the replacement by 1 happens
            // only where something is divided.
            const double kurs = DajBrojPolja(v("Zipr_Kurs"));
            // With a rate of 117.2 an amount of 11720 shows as 100 in the currency view and stays
            // 11720 in the dinar view.
            const double vrednost =
                DajBrojPolja(v("Zipr_Vrednost")) / (devize ? KursPrikaza(kurs) : 1);
            // The invoice's number, else the retail invoice's that the row links.
            QString racun = DajTekstPolja(v("Zir_Br_Dok"));
            if (racun.isEmpty()) racun = DajTekstPolja(v("Zim_Br_Dok"));
            rs.dodajRed({int(DajBrojPolja(v("Zipr_Id"))),
                         int(std::max(0.0, DajBrojPolja(v("Zlg_Id")))), idListe(v("Mag_Id")),
                         idListe(v("Pl_Id")), idListe(v("Fl_Id")), v("Zipr_Red_Br"),
                         DajTekstPolja(v("Zlg_Naziv")), DajTekstPolja(v("Mag_Naziv")),
                         DajTekstPolja(v("Zipr_Br_Dok")),
                         QString(DajTekstPolja(v("Pl_Naziv")).trimmed() +
                                 DajTekstPolja(v("Fl_Naziv")).trimmed()),
                         datumListe(v("Zipr_Datum")), datumListe(v("Zipr_Valuta")), vrednost,
                         DajLogickoPolja(v("Zipr_Ima_Porez")) ? -1 : 0, QVariant(),
                         racun.isEmpty() ? QVariant() : QVariant(racun),
                         DajTekstPolja(v("Val_Oznaka")), kurs});
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// Gives a single pre-invoice the same fields, order and division as NapuniZaglavljaDevize, so that
// a refreshed row fits into the list.
RecordSet RedIzPredracunaDevize(const clsIzlazniPredracun& z, bool devize) {
    RecordSet rs = NovaListaDevize();
    const auto datum = [](const QDateTime& d) {
        return datumListe(d.isValid() ? QVariant(d) : QVariant());
    };
    // A missing lager is kept as 0, as in the list, while the other links become null through
    // idListe.
    rs.dodajRed({z.lngZiprId, std::max(0, z.lngZlgId), idListe(z.lngMagId), idListe(z.lngPlId),
                 idListe(z.lngFlId), z.lngRedBr, z.strLager, z.strMagacin, z.strBrdok,
                 QString(z.strPL.trimmed() + z.strFl.trimmed()), datum(z.datDatum),
                 datum(z.datValuta), z.dblVrednost / (devize ? KursPrikaza(z.dblKurs) : 1),
                 z.blnImaPorez ? -1 : 0, QVariant(),
                 z.strBrDokRacuna.isEmpty() ? QVariant() : QVariant(z.strBrDokRacuna),
                 z.strValOznaka, z.dblKurs});
    rs.zavrsiUcitavanje();
    rs.MoveFirst();
    return rs;
}

// The order differs from NoveStavke, so rows of the two cannot be exchanged by position. Por_Stopa
// is a double here and keeps its decimals.
RecordSet NoveStavkeDevize() {
    return RecordSet::napravi({{s("Sipr_Red_Br"), AdoTip::adInteger, 4},
                               {s("Sipr_Opis"), AdoTip::adVarWChar, 300},
                               {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                               {s("Sipr_Kolicina"), AdoTip::adDouble, 8},
                               {s("Sipr_Cena"), AdoTip::adDouble, 8},
                               {s("Por_Stopa"), AdoTip::adDouble, 8},
                               {s("Sipr_Porez"), AdoTip::adDouble, 8},
                               {s("Sipr_Vrednost"), AdoTip::adDouble, 8},
                               {s("Rob_Ima_Porez"), AdoTip::adBoolean, 1},
                               {s("Sipr_ID"), AdoTip::adInteger, 4},
                               {s("Rob_ID"), AdoTip::adInteger, 4},
                               {s("Por_ID"), AdoTip::adInteger, 4},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                               {s("Sipr_Rabat"), AdoTip::adDouble, 8},
                               {s("Rob_Sifra"), AdoTip::adVarWChar, 10}});
}

// Price, tax and value are divided by kurs; quantity, discount and tax rate are not money and stay
// as stored. kurs must not be 0, so pass 1 or a result of KursPrikaza.
RecordSet NapuniStavkeDevize(RecordSet& l, double kurs, int* prelomi) {
    RecordSet rs = NoveStavkeDevize();
    int najvise = 0;
    if (l.IsOpen() && l.RecordCount() > 0)
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            const auto v = [&](const char* p) { return poljeListe(l, p); };
            const QString opis = DajTekstPolja(v("Sipr_Opis"));
            // Keeps the maximum and not a sum, since one row height has to suit the longest
            // description.
            najvise = std::max(najvise, StavkeRegistra::prelomi(opis));
            rs.dodajRed({v("Sipr_Red_Br"), opis, DajTekstPolja(v("Jm_Oznaka")),
                         DajBrojPolja(v("Sipr_Kolicina")), DajBrojPolja(v("Sipr_Cena")) / kurs,
                         DajBrojPolja(v("Por_Stopa")), DajBrojPolja(v("Sipr_Porez")) / kurs,
                         DajBrojPolja(v("Sipr_Vrednost")) / kurs,
                         DajLogickoPolja(v("Rob_Ima_Porez")) ? -1 : 0, v("Sipr_Id"), v("Rob_Id"),
                         idListe(v("Por_Id")), DajTekstPolja(v("Rob_Naziv")),
                         DajBrojPolja(v("Sipr_Rabat")), DajTekstPolja(v("Rob_Sifra"))});
        }
    rs.zavrsiUcitavanje();
    // The count is optional; a caller that only needs the rows, as for printing, passes no
    // pointer.
    if (prelomi) *prelomi = najvise;
    return rs;
}

// Rows of 100 EUR for id 1, the same again for id 1, 500 din for id 2 and 50 EUR for id 3 give EUR
// 150 and din 500. The currencies come in the order in which they first appear.
std::vector<std::pair<QString, double>> SumePoValutama(const RecordSet& redovi) {
    std::vector<std::pair<QString, double>> sume;
    if (!redovi.IsOpen()) return sume;
    QSet<int> vidjeni;
    // Walks a clone, so the recordset passed in, which is const here, is not the one being stepped
    // through.
    for (RecordSet r = redovi.Clone(); !r.Eof(); r.MoveNext()) {
        const int id = int(DajBrojPolja(poljeListe(r, "Zipr_ID")));
        // The list has a row per linked invoice, each with the full amount, so only the first row
        // of an id is added.
        if (vidjeni.contains(id)) continue;
        vidjeni.insert(id);
        const QString valuta = DajTekstPolja(poljeListe(r, "Val_Oznaka"));
        const double v = DajBrojPolja(poljeListe(r, "Zipr_Vrednost"));
        // A plain search through the pairs suits the few currencies of a list and keeps their
        // order, which a hash would lose.
        auto it = std::find_if(sume.begin(), sume.end(),
                               [&](const auto& p) { return p.first == valuta; });
        if (it == sume.end())
            sume.emplace_back(valuta, v);
        else
            it->second += v;
    }
    return sume;
}

}  // namespace zorel::PredracunLista

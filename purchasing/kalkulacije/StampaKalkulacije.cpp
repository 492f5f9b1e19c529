/*
 * Prepares and prints the calculations of incoming invoices and receipts: wholesale, import and
 * retail. Each print loads its document by id and returns without printing when the id is below 1
 * or the load fails. The document's flags select the pricing rules, the Linije functions turn the
 * loaded rows into the report's table, and the finished report goes to okvirStampe::Predaj.
 * Amounts travel as Br, an optional number, so a Null in the source reaches the page as an empty
 * cell instead of a zero.
 */
#include "purchasing/kalkulacije/StampaKalkulacije.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/knjige/clsTK.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "purchasing/Opcije.h"
#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"
#include "purchasing/kalkulacije/rptKalkulacije.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"
#include "sales/prijemnice/clsZak.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/prenosnice/rptPrenosnica.h"
#include "ui/report/StranicaModel.h"

#include <optional>
#include "data/Tekst.h"

namespace zorel::kalkulacijaUR {
namespace {

using namespace AdoTip;
using okvirStampe::Datum;
using okvirStampe::Postavi;
using okvirStampe::Prikazi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

// A number of the row; empty for Null, so that what is computed from it stays empty.
using Br = std::optional<double>;
Br broj(const RecordSet& rs, const char* polje) {
    const QVariant v = rs.value(s(polje));
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return modStandardneFunkcije::DajBrojPolja(v);
}
// The result is empty as soon as one operand is. With quantity 5 and no price, the value is empty,
// not 0.
Br operator*(Br a, Br b) { return a && b ? Br(*a * *b) : std::nullopt; }
Br operator-(Br a, Br b) { return a && b ? Br(*a - *b) : std::nullopt; }
// The divisor is a plain number and is not checked for zero; callers pass 100 or a divisor already
// raised to at least 1.
Br operator/(Br a, double b) { return a ? Br(*a / b) : std::nullopt; }
// Back to a table value: an empty number becomes an invalid QVariant, which the row stores as
// having no value.
QVariant v(Br b) { return b ? QVariant(*b) : QVariant(); }
// The factor that adds tax to an amount: rate 20 gives 1.2. A missing rate gives an empty factor,
// not 1, so the amounts multiplied by it are empty too.
Br saPDV(Br stopa) { return stopa ? Br(1 + *stopa / 100) : std::nullopt; }

// The article's name for a calculation line: with ":" and its old code, or instead with its
// supplier's code in brackets, by the two settings.
QString nazivRobe(const RecordSet& st) {
    const Sesija& se = sesija();
    const QString naziv = UYu(Tekst(st, "Rob_Naziv"));
    const QString stara = Tekst(st, "Rob_Stara_Sifra"), dob = Tekst(st, "Rob_Sifra_Dob");
    // Tested first, so when both settings are on and both codes exist, only the supplier's code is
    // shown.
    if (se.blnIRSifraDob && !dob.isEmpty()) return naziv + s(" (") + dob + u')';
    if (se.blnIRStaraSifra && !stara.isEmpty()) return naziv + u':' + stara;
    return naziv;
}

struct Dobavljac {
    QString naziv, staraSifra, mesto;
};
// Yields blank texts when the id is below 1, the read fails or no row comes back; callers join the
// fields into the heading without further checks.
Dobavljac dobavljac(int plId) {
    Dobavljac d;
    clsPravnaLica_BUS pl;
    if (plId < 1 || !pl.Vidi(plId) || pl.rsJedno.RecordCount() == 0) return d;
    d.naziv = UYu(Tekst(pl.rsJedno, "Pl_Naziv"));
    d.staraSifra = UYu(Tekst(pl.rsJedno, "Pl_Stara_Sifra"));
    d.mesto = UYu(Tekst(pl.rsJedno, "MES_NAZIV"));
    return d;
}

// A receipt's supplier: the legal person, or the natural person's place without an old code.
Dobavljac dobavljacPrijemnice(const clsZak& z) {
    // The legal person wins when both ids are set. For a natural person naziv stays blank, so the
    // receipt heading takes its name from nazivDobavljacaPrijemnice instead.
    if (z.lngPlId > 0) return dobavljac(z.lngPlId);
    Dobavljac d;
    clsFizickaLica_BUS fl;
    if (z.lngFlId > 0 && fl.Vidi(z.lngFlId) && fl.rsJedno.RecordCount() > 0) {
        fl.rsJedno.MoveFirst();
        d.mesto = UYu(Tekst(fl.rsJedno, "MES_NAZIV"));
    }
    return d;
}
// The receipt's supplier as the register lists it, with its kind.
QString nazivDobavljacaPrijemnice(const clsZak& z) {
    return z.lngPlId > 0 ? s("PL:") + z.strPL : s("FL:") + z.strFl;
}

QString pibFirme() {
    const stampaIR::Firma f = stampaIR::UcitajFirmu();
    return Tekst(f.pl, "Pl_PIB").trimmed();
}
// Reads the tax number whose firm gets its calculations numbered by the document's ordinal. A
// failed query counts as no such number, so the print goes on with the usual numbering.
QString pibSaRbr() {
    try {
        return modStandardneFunkcije::DajTekstPolja(
                   Sql::skalar(modBaza::cnBaza(),
                               s("SELECT Par_Vrednost FROM Parametri WHERE Par_Naziv = :n"),
                               {{s("n"), kParametarPIB}}))
            .trimmed();
    } catch (const std::exception&) {
        return QString();
    }
}

QString broj4(double d) { return report::formatirajBroj(d, s("##,##0.0000")); }
QString broj2(double d) { return report::formatirajBroj(d, s("##,##0.00")); }

}  // namespace

// The frame shared by the invoice and receipt wholesale prints; the caller adds dates, heading
// text and the tax subreport. saPravilom switches on the numbering rule tied to the firm's tax
// number.
report::Izvestaj IzgledVeleprodaje(const RecordSet& troskovi, const QString& lager, int rbrKalk,
                                   int redBr, bool saPravilom) {
    report::Izvestaj r = rptKalkulacije::rptUlaznaVLPKalkulacija();
    Prikazi(r, "secZavisniTroskovi", troskovi.RecordCount() > 0);
    Postavi(r, "txtLager", UYu(lager));
    const QString pib = saPravilom ? pibSaRbr() : QString();
    // The test for an empty parameter comes first because otherwise a firm without a tax number
    // would match a missing parameter.
    const bool uvekRbr = !pib.isEmpty() && pib == pibFirme();
    // With rbrKalk 7 and redBr 31 the print shows 7, or 31 for the firm matched above. With
    // rbrKalk 0 it shows 31 in both cases.
    Postavi(r, "txtBroj", QString::number(rbrKalk > 0 && !uvekRbr ? rbrKalk : redBr));
    r.postaviPodatke(s("Subreport1"), troskovi);
    return r;
}

// 31 December 2009 is still the old layout and 1 January 2010 the new one. An invalid date has
// year 0 and so counts as old.
bool StaraVarijanta(const QDateTime& datumKnjizenja) { return datumKnjizenja.date().year() < 2010; }

// Option 2 with a rate of 117.5 divides amounts by 117.5. Another option, or a rate of 1 or less,
// gives 1, which leaves amounts unchanged and rules out division by zero.
double Delilac(int opcija, double kurs) { return opcija == 2 && kurs > 1 ? kurs : 1; }

// Computes cost, margin and selling price for each line under one of three schemes: the old
// layout, the new one with selling prices, and the new one where goods leave at cost. The values
// of a row are added by position, so their order must follow the definition below.
RecordSet LinijeVeleprodaje(const RecordSet& stavke, const Uslovi& u) {
    RecordSet t = RecordSet::napravi({{s("Red_Br"), adInteger, 4},
                                      {s("Rob_Sifra"), adVarWChar, 25},
                                      {s("Rob_Naziv"), adVarWChar, 250},
                                      {s("Jm_Oznaka"), adVarWChar, 15},
                                      {s("Kolicina"), adDouble, 8},
                                      {s("Nab_Cena"), adDouble, 8},
                                      {s("Nabavna_Vrednost"), adDouble, 8},
                                      {s("Rabat"), adDouble, 8},
                                      {s("Zav_Tr"), adDouble, 8},
                                      {s("Neto_Cena"), adDouble, 8},
                                      {s("Neto_Vrednost"), adDouble, 8},
                                      {s("RUC"), adDouble, 8},
                                      {s("Prod_Cena"), adDouble, 8},
                                      {s("Prod_Vrednost"), adDouble, 8},
                                      {s("Prod_Cena_Bez_PDV"), adDouble, 8},
                                      {s("Prod_Vrednost_Bez_PDV"), adDouble, 8}});
    RecordSet st = stavke.Clone();
    int rb = 0;
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        const Br kol = broj(st, "Kolicina"), neto = broj(st, "Neto_Cen"),
                 prod = broj(st, "Prod_Cen"), stopa = broj(st, "Por_Stopa");
        const bool odbija = modStandardneFunkcije::DajLogickoPolja(st.value(s("Odbija_PDV")));
        // Without deductible VAT the tax is part of the cost.
        const bool bezPoreza = !u.racunPDV || (odbija && u.firmaUPDV);
        // For net price 100 and rate 20 on an invoice with VAT, the cost is 100 when the line
        // deducts VAT and the firm is in the VAT system, otherwise 120. On an invoice without VAT
        // it stays 100 whatever the line says.
        const Br netoCena = bezPoreza ? neto : saPDV(stopa) * neto;
        const Br netoVred = netoCena * kol;
        Br prodCena, prodVred, prodBez, prodVredBez, ruc;
        // The old layout has a single selling price, so prodBez and prodVredBez stay empty. The
        // document's own selling prices go before the price list; with neither, the selling price
        // equals the cost.
        if (u.stara) {
            if (u.prodajneCene) {
                prodCena = prod;
            } else if (u.cenovnik) {
                prodCena = broj(st, "Rob_Cena");
            } else {
                prodCena = netoCena;
            }
            prodVred = u.prodajneCene || u.cenovnik ? prodCena * kol : netoVred;
            ruc = prodVred - netoVred;
        } else if (u.prodajneCene) {
            // Here Prod_Cen is the price without VAT, and the margin is taken on that side. Price
            // 150, quantity 10 and cost 100 give a value of 1500 and a margin of 500; at rate 20 a
            // firm in the VAT system prints 180 and 1800, another firm 150 and 1500.
            prodBez = prod;
            prodVredBez = prod * kol;
            ruc = prodVredBez - netoVred;
            prodCena = u.firmaUPDV ? prod * saPDV(stopa) : prod;
            prodVred = u.firmaUPDV ? prodVredBez * saPDV(stopa) : prodVredBez;
        } else {
            // Without selling prices the goods are sold at cost, with VAT added on top for a firm
            // in the system. The margin is set to a plain 0, so it prints even when the cost is
            // empty.
            prodCena = u.firmaUPDV ? netoCena * saPDV(stopa) : netoCena;
            prodVred = u.firmaUPDV ? netoVred * saPDV(stopa) : netoVred;
            prodBez = netoCena;
            prodVredBez = netoVred;
            ruc = 0.0;
        }
        // With unicode set, the name and unit are taken as stored: UYu is not applied and
        // nazivRobe adds no codes.
        const QString naziv = u.unicode ? Tekst(st, "Rob_Naziv") : nazivRobe(st),
                      jm = u.unicode ? Tekst(st, "Jm_Oznaka") : UYu(Tekst(st, "Jm_Oznaka"));
        // Texts are cut to the widths declared for their fields. Nab_Cen, Rabat and Zav_Tr pass
        // through unchanged, while the purchase value is computed here.
        t.dodajRed({++rb, Tekst(st, "Rob_Sifra").left(25), naziv.left(250), jm.left(15), v(kol),
                    st.value(s("Nab_Cen")), v(broj(st, "Nab_Cen") * kol), st.value(s("Rabat")),
                    st.value(s("Zav_Tr")), v(netoCena), v(netoVred), v(ruc), v(prodCena),
                    v(prodVred), v(prodBez), v(prodVredBez)});
    }
    t.zavrsiUcitavanje();
    return t;
}

// Lists the cost rows with the invoice's ordinal, number, date and supplier shown on its first row
// and blank on the following ones. A new invoice is recognised by a document number different from
// the row before, so its rows must arrive next to each other.
RecordSet LinijeTroskova(const RecordSet& troskovi, bool saIznosom, bool datumKnjizenja,
                         double delilac) {
    QVector<PoljeDefinicija> polja{
        {s("Zur_Red_Br"), adInteger, 4},     {s("Zur_Br_Dok"), adVarWChar, 30},
        {s("Zur_Datum"), adDate, 8},         {s("Pl_Naziv"), adVarWChar, 100},
        {s("Tur_Naziv"), adVarWChar, 100},   {s("Vrednost"), adDouble, 8},
        {s("Por_Stopa"), adDouble, 8},       {s("Porez"), adDouble, 8},
        {s("Tur_Odbija_PDV"), adVarWChar, 1}};
    // The optional Iznos column is the last one; the row below appends its value under the same
    // condition, and the two must stay in step.
    if (saIznosom) polja.push_back({s("Iznos"), adDouble, 8});
    RecordSet t = RecordSet::napravi(polja);
    RecordSet z = troskovi.Clone();
    QString prethodni;
    bool prvi = true;
    // Repeats the lower bound of 1, so a caller passing 0 gets undivided amounts.
    const double d = delilac > 1 ? delilac : 1;
    for (z.MoveFirst(); z.IsOpen() && !z.Eof(); z.MoveNext()) {
        const QString brDok = Tekst(z, "Zur_Br_Dok");
        // prvi is needed because a first row with an empty document number would equal the initial
        // prethodni and lose its heading cells.
        const bool nov = prvi || brDok != prethodni;
        prvi = false;
        QVector<QVariant> red{
            nov ? z.value(s("Zur_Red_Br")) : QVariant(),
            nov ? QVariant(brDok) : QVariant(),
            nov ? z.value(s(datumKnjizenja ? "Zur_Datum_Knjizenja" : "Zur_Datum")) : QVariant(),
            nov ? QVariant(UYu(Tekst(z, "Pl_Naziv"))) : QVariant(),
            UYu(Tekst(z, "Tur_NAZIV")),
            v(broj(z, "Vrednost") / d),
            z.value(s("Por_Stopa")),
            v(broj(z, "Porez") / d),
            modStandardneFunkcije::DajLogickoPolja(z.value(s("Tur_Odbija_PDV"))) ? s("*")
                                                                                 : QString()};
        if (saIznosom) red.push_back(v(broj(z, "Iznos") / d));
        if (nov) prethodni = brDok;
        t.dodajRed(red);
    }
    t.zavrsiUcitavanje();
    return t;
}

// Builds the import lines, with every price and value divided by the same divisor while quantities
// stay as they are. The caller passes 1 for amounts in dinars.
RecordSet LinijeUvoza(const RecordSet& stavke, double delilac) {
    RecordSet t = RecordSet::napravi({{s("Red_Br"), adInteger, 4},
                                      {s("Rob_Sifra"), adVarWChar, 5},
                                      {s("Rob_Naziv"), adVarWChar, 250},
                                      {s("Jm_Oznaka"), adVarWChar, 10},
                                      {s("Kolicina"), adDouble, 8},
                                      {s("Nab_Cena"), adDouble, 8},
                                      {s("Nabavna_Vrednost"), adDouble, 8},
                                      {s("Zav_Tr"), adDouble, 8},
                                      {s("Neto_Cena"), adDouble, 8},
                                      {s("Neto_Vrednost"), adDouble, 8}});
    const double d = delilac > 1 ? delilac : 1;
    RecordSet st = stavke.Clone();
    int rb = 0;
    for (st.MoveFirst(); st.IsOpen() && !st.Eof(); st.MoveNext()) {
        const QString sifra = Tekst(st, "Rob_Sifra");
        // The whole code is put before the name, since the code column keeps only its first five
        // characters.
        QString naziv = sifra + u':' + UYu(Tekst(st, "Rob_Naziv"));
        const QString stara = Tekst(st, "Rob_Stara_Sifra");
        if (sesija().blnIRStaraSifra && !stara.isEmpty()) naziv += s(" (") + stara + u')';
        const Br kol = broj(st, "Sur_Kolicina"), nab = broj(st, "Sur_Nab_Cen"),
                 rab = broj(st, "Sur_Rabat"), neto = broj(st, "Sur_Neto_Cen");
        // The percentage left after the discount. Price 200, discount 10 and quantity 5 give 90,
        // then 90 * 200 / 100 = 180 for the price and 90 * 1000 / 100 = 900 for the value. A Null
        // discount leaves both cells empty.
        const Br posleRabata = rab ? Br(100 - *rab) : std::nullopt;
        t.dodajRed({++rb, sifra.left(5), naziv.left(250), UYu(Tekst(st, "Jm_Oznaka")).left(10),
                    v(kol), v(posleRabata * nab / 100 / d), v(posleRabata * (nab * kol) / 100 / d),
                    v(broj(st, "Sur_Zav_Tr") / d), v(neto / d), v(neto * kol / d)});
    }
    t.zavrsiUcitavanje();
    return t;
}

namespace {
// The common body of the retail line tables: naziv builds the name from the current row and jmUYu
// decides whether the unit goes through UYu. Amounts are copied without arithmetic, in the order
// of PoljaLinije. An unopened source gives a table without rows.
RecordSet linijeMaloprodaje(const RecordSet& kalkulacija, const NazivLinije& naziv, bool jmUYu) {
    RecordSet t = RecordSet::napravi(rptPrenosnica::PoljaLinije());
    RecordSet k = kalkulacija.Clone();
    int rb = 0;
    for (k.MoveFirst(); k.IsOpen() && !k.Eof(); k.MoveNext()) {
        const QString jm = Tekst(k, "Jm_Oznaka");
        t.dodajRed({++rb, Tekst(k, "Rob_Sifra").left(5), naziv(k).left(250),
                    (jmUYu ? UYu(jm) : jm).left(15), k.value(s("Kolicina")),
                    k.value(s("Pros_Cena")), k.value(s("Nabavna_Vrednost")), k.value(s("RuC")),
                    k.value(s("Por_Stopa")), k.value(s("Porez")), k.value(s("Prod_Cena")),
                    k.value(s("Prodajna_Vrednost"))});
    }
    t.zavrsiUcitavanje();
    return t;
}
}  // namespace

RecordSet LinijeMaloprodaje(const RecordSet& kalkulacija, bool saSiframa) {
    return linijeMaloprodaje(
        kalkulacija,
        [saSiframa](const RecordSet& k) {
            return saSiframa ? nazivRobe(k) : UYu(Tekst(k, "Rob_NAZIV"));
        },
        true);
}

// For callers that build the name themselves; the unit is then left as stored.
RecordSet LinijeMaloprodajeNazvane(const RecordSet& kalkulacija, const NazivLinije& naziv) {
    return linijeMaloprodaje(kalkulacija, naziv, false);
}

// Prints an invoice's wholesale calculation. The posting date, not the invoice date, picks the
// layout, and that choice also decides the Iznos column, the numbering rule, the date in the
// heading and the tax breakdown.
void Veleprodajna(int zurId) {
    clsZur z;
    if (zurId < 1 || !z.PostaviSvojstva(zurId)) return;
    const bool stara = StaraVarijanta(z.datDatumKnjizenja);
    Uslovi u;
    u.firmaUPDV = stampaIR::FirmaUPDV();
    u.racunPDV = z.blnPDV;
    u.prodajneCene = z.blnProdCen;
    u.stara = stara;
    // The user is asked only when the old layout has no selling prices of its own. Answer 2 takes
    // the price list; any other answer leaves the selling price at cost.
    if (stara && !z.blnProdCen)
        u.cenovnik =
            purchasing::IzaberiOpciju("Po nabavnoj ceni", "Po prodajnoj iz cenovnika") == 2;
    const Dobavljac d = dobavljac(z.lngPlId);

    clsZavisniTroskovi zt;
    zt.IzlistajZaStampu(zurId);
    const RecordSet troskovi = LinijeTroskova(zt.rsLista, !stara);
    clsSur sur;
    sur.NapuniListuZaKalkulaciju(zurId);
    const RecordSet linije = LinijeVeleprodaje(sur.rsLista, u);

    report::Izvestaj r = IzgledVeleprodaje(troskovi, z.strLager, z.lngRbrKalk, z.lngRedBr, !stara);
    Postavi(r, "txtDatum", Datum(Sat::sada()));
    Postavi(r, "txtDatDok", Datum(z.datDatumKnjizenja));
    QString osnov = s("Ulazni ra~un rbr. ") + QString::number(z.lngRedBr) + s(", br.dok. ") +
                    z.strBrdok + (stara ? QString() : s(", Datum: ") + Datum(z.datDatum)) +
                    s(", ") + d.naziv;
    if (!d.staraSifra.isEmpty()) osnov += s(" (") + d.staraSifra + u')';
    Postavi(r, "txtOsnov", osnov + s(", ") + d.mesto);
    clsPorez porez;
    if (!stara) porez.SpecifikacijaPoDokumentu(s("UR"), zurId);
    // The old layout gets an empty record set here, so its breakdown has no rows.
    r.postaviPodatke(s("Subreport2"), stara ? RecordSet() : porez.rsLista);
    okvirStampe::Predaj(r.slozi(linije), true);
}

// Prints an import calculation in dinars or in the foreign currency. One divisor, fixed before the
// tables are built, goes to both the costs and the goods, so the two tables are in the same
// currency.
void Uvozna(int zurId) {
    clsZur z;
    if (zurId < 1 || !z.PostaviSvojstva(zurId)) return;
    const Dobavljac d = dobavljac(z.lngPlId);
    const double delilac =
        Delilac(purchasing::IzaberiOpciju("U dinarima", "U devizama"), z.dblKurs);

    clsZavisniTroskovi zt;
    zt.IzlistajZaStampu(zurId);
    RecordSet troskovi = LinijeTroskova(zt.rsLista, true, true, delilac);
    // Remembered before the filler row is added; afterwards the count would no longer be 0 and the
    // costs section would be shown.
    const bool ima = troskovi.RecordCount() > 0;
    if (!ima) {
        // The filler must have ten values, matching the table that LinijeTroskova builds with its
        // Iznos column.
        troskovi.dodajRed({QVariant(), QVariant(), QVariant(), s("-"), s("-"), QVariant(),
                           QVariant(), QVariant(), QVariant(), QVariant()});
        troskovi.zavrsiUcitavanje();
    }
    clsSur sur;
    int id = zurId;
    sur.NapuniListu(id);
    const RecordSet linije = LinijeUvoza(sur.rsLista, delilac);

    report::Izvestaj r = rptKalkulacije::rptUvoz();
    Prikazi(r, "secZavisniTroskovi", ima);
    Postavi(r, "txtKurs", broj4(z.dblKurs));
    Postavi(r, "txtValuta", z.strValuta);
    Postavi(r, "txtIznosDin", broj2(z.dblVrednost));
    // The heading shows both amounts whichever option was chosen. A value of 11750 at rate 117.5
    // gives 100; a rate of 0 is replaced by 1, which repeats the dinar amount.
    Postavi(r, "txtIznosDev", broj2(z.dblVrednost / (z.dblKurs == 0 ? 1 : z.dblKurs)));
    Postavi(r, "txtLager", UYu(z.strLager));
    Postavi(r, "txtBroj", QString::number(z.lngRedBr));
    Postavi(r, "txtDatum", Datum(Sat::sada()));
    Postavi(r, "txtDatDok", Datum(z.datDatumKnjizenja));
    Postavi(r, "txtOsnov",
            s("Ulazni ra~un rbr. ") + QString::number(z.lngRedBr) + s(", br.dok. ") + z.strBrdok +
                s(", ") + d.naziv + s(", ") + d.mesto);
    r.postaviPodatke(s("Subreport1"), troskovi);
    okvirStampe::Predaj(r.slozi(linije), true);
}

// Prints an invoice's retail calculation. The lines come from the same loader the browser uses,
// with the invoice id in the first place and 0 for the other four.
void Maloprodajna(int zurId) {
    clsZur z;
    if (zurId < 1 || !z.PostaviSvojstva(zurId)) return;
    clsUlaznaKalkulacija k;
    k.IzlistajStavke(zurId, 0, 0, 0, 0);
    const RecordSet linije = LinijeMaloprodaje(k.rsSlista);
    const Dobavljac d = dobavljac(z.lngPlId);

    report::Izvestaj r = rptPrenosnica::napravi();
    Postavi(r, "txtLager", z.strLager);
    Postavi(r, "txtBroj", QString::number(z.lngRbrKalk));
    Postavi(r, "txtDatum", Datum(Sat::sada()));
    Postavi(r, "txtDatDok", Datum(z.datDatumKnjizenja));
    QString osnov = s("Ulazni ra~un rbr. ") + QString::number(z.lngRedBr) + s(", br.dok. ") +
                    z.strBrdok + s(", Datum:") + Datum(z.datDatum) + s("; ") + d.naziv;
    // Only for this line of business is a book number looked up, and only when the invoice and its
    // posting fall in the same year. In other cases tk is 0 and the heading gets no number.
    if (sesija().strVrstaDelatnosti.compare(s("KNJIZARA"), Qt::CaseInsensitive) == 0) {
        // The invoice's row is dated by its posting date, in the book of its date's year.
        const int tk = z.datDatumKnjizenja.date().year() == z.datDatum.date().year()
                           ? clsTK::PolozajReda(z.lngZlgId, z.datDatumKnjizenja.date(), true,
                                                s("UR br. ") + QString::number(z.lngRedBr) + u',')
                           : 0;
        if (tk >= 1) osnov += s("; TK broj: ") + QString::number(tk);
    }
    Postavi(r, "txtOsnov", osnov);
    clsPorez porez;
    porez.SpecifikacijaPoDokumentu(s("UR"), zurId);
    r.postaviPodatke(s("Subreport1"), porez.rsLista);
    okvirStampe::Predaj(r.slozi(linije), true);
}

// Adjusts a receipt's loaded lines to the location's price rules before printing. Quantity,
// purchase price, purchase value and rate are kept in each case; only the margin, tax and selling
// amounts can change.
RecordSet LinijeMaloprodajePrijemnice(const RecordSet& kalkulacija, const UsloviMP& u) {
    RecordSet t = RecordSet::napravi(rptPrenosnica::PoljaLinije());
    RecordSet k = kalkulacija.Clone();
    int rb = 0;
    for (k.MoveFirst(); k.IsOpen() && !k.Eof(); k.MoveNext()) {
        const Br stopa = broj(k, "Por_Stopa"), pros = broj(k, "Pros_Cena"),
                 nab = broj(k, "Nabavna_Vrednost");
        Br ruc = broj(k, "RuC"), porez = broj(k, "Porez"), cena = broj(k, "Prod_Cena"),
           vred = broj(k, "Prodajna_Vrednost");
        if (u.prodajneCene) {
            // For a location that is not retail, from 2010 on, the loaded price has the tax added:
            // 100 at rate 20 prints 120. Margin and tax stay as loaded, and other locations with
            // selling prices keep all their loaded amounts.
            if (!u.maloprodaja && u.od2010) {
                cena = saPDV(stopa) * cena;
                vred = saPDV(stopa) * vred;
            }
        } else {
            // Without selling prices the purchase amounts are used. Price 100, value 1000 and rate
            // 20 give 120, 1200 and tax 200 for a firm in the VAT system; outside it they give
            // 100, 1000 and tax 0.
            cena = u.firmaUPDV ? saPDV(stopa) * pros : pros;
            vred = u.firmaUPDV ? saPDV(stopa) * nab : nab;
            ruc = 0.0;
            porez = u.firmaUPDV ? stopa * nab / 100 : Br(0.0);
        }
        t.dodajRed({++rb, Tekst(k, "Rob_Sifra").left(5), Tekst(k, "Rob_NAZIV").left(250),
                    Tekst(k, "Jm_Oznaka").left(15), k.value(s("Kolicina")), v(pros), v(nab), v(ruc),
                    v(stopa), v(porez), v(cena), v(vred)});
    }
    t.zavrsiUcitavanje();
    return t;
}

// Loads the receipt just to read its wholesale flag; the chosen print takes the id and loads the
// receipt again.
void KalkulacijaPrijemnice(int zupId) {
    clsZak z;
    if (zupId < 1 || !z.PostaviSvojstva(zupId)) return;
    if (z.blnVeleprodaja)
        VeleprodajnaPrijemnice(zupId);
    else
        MaloprodajnaPrijemnice(zupId);
}

// The receipt's counterpart of Veleprodajna: same line table and frame, but with the numbering
// rule switched on regardless of date and the print dated by the day of receipt.
void VeleprodajnaPrijemnice(int zupId) {
    clsZak z;
    if (zupId < 1 || !z.PostaviSvojstva(zupId)) return;
    Uslovi u;
    u.firmaUPDV = stampaIR::FirmaUPDV();
    u.racunPDV = z.blnPDV;
    u.prodajneCene = z.blnProdajnaCena;
    const Dobavljac d = dobavljacPrijemnice(z);

    // The costs are asked for invoice 0: a receipt has no cost invoices of its own.
    clsZavisniTroskovi zt;
    zt.IzlistajZaStampu(0);
    const RecordSet troskovi = LinijeTroskova(zt.rsLista, true);
    clsSak sak;
    sak.NapuniListuZaKalkulaciju(zupId);
    const RecordSet linije = LinijeVeleprodaje(sak.rsLista, u);

    report::Izvestaj r = IzgledVeleprodaje(troskovi, z.strLager, z.lngRbrKalk, z.lngRedBr, true);
    Postavi(r, "txtDatum", Datum(Sat::sada()));
    Postavi(r, "txtDatDok", Datum(z.datDatumPrijema));
    // The supplier's name comes from the receipt with its PL: or FL: mark, while d adds only the
    // old code and the place.
    QString osnov = s("Prijemnica rbr. ") + QString::number(z.lngRedBr) + s(", br.dok. ") +
                    z.strBrdok + s(", Datum: ") + Datum(z.datDatum) + s(", ") +
                    UYu(nazivDobavljacaPrijemnice(z));
    if (!d.staraSifra.isEmpty()) osnov += s(" (") + d.staraSifra + u')';
    Postavi(r, "txtOsnov", osnov + s(", ") + d.mesto);
    clsPorez porez;
    porez.SpecifikacijaPoDokumentu(s("PRI"), zupId);
    r.postaviPodatke(s("Subreport2"), porez.rsLista);
    okvirStampe::Predaj(r.slozi(linije), true);
}

// Prints a receipt's retail calculation. Unlike the wholesale print, it takes the selling-price
// flag from the stock location, not from the receipt.
void MaloprodajnaPrijemnice(int zupId) {
    clsZak z;
    if (zupId < 1 || !z.PostaviSvojstva(zupId)) return;
    clsZLG zlg;
    zlg.PostaviSvojstva(z.lngZlgId);
    clsUlaznaKalkulacija k;
    // The receipt id belongs in the fifth place, as Zup_Id does in the browser's list of ids.
    k.IzlistajStavke(0, 0, 0, 0, zupId);
    const RecordSet linije =
        LinijeMaloprodajePrijemnice(k.rsSlista, {.prodajneCene = zlg.blnProdCen,
                                                 .maloprodaja = zlg.blnMaloprodaja,
                                                 .od2010 = z.datDatum.date().year() >= 2010,
                                                 .firmaUPDV = stampaIR::FirmaUPDV()});

    report::Izvestaj r = rptPrenosnica::napravi();
    Postavi(r, "txtLager", z.strLager);
    Postavi(r, "txtBroj", QString::number(z.lngRbrKalk));
    Postavi(r, "txtDatum", Datum(Sat::sada()));
    Postavi(r, "txtDatDok", Datum(z.datDatumPrijema));
    Postavi(r, "txtOsnov",
            s("Prijemnica rbr. ") + QString::number(z.lngRedBr) + s(", br.dok. ") + z.strBrdok +
                s(", ") + UYu(nazivDobavljacaPrijemnice(z)) + s(", datum: ") + Datum(z.datDatum));
    // The retail calculation prints no tax breakdown.
    clsPorez porez;
    porez.SpecifikacijaPoDokumentu(s("PRI"), 0);
    r.postaviPodatke(s("Subreport1"), porez.rsLista);
    Prikazi(r, "secPorezi", false);
    okvirStampe::Predaj(r.slozi(linije), true);
}

}  // namespace zorel::kalkulacijaUR

/*
 * Prints the price calculations of transfers, internal dispatches and internal receipts on the
 * layouts shared with other printouts. Each print loads its document's header into a local
 * document object, turns the items into report lines, fills the layout's named objects and hands
 * the laid-out report over for output. The retail prints go through maloprodajniIzgled and
 * predajMaloprodajnu; the wholesale ones reshape their items with ulazVeleprodaje, so that the
 * purchase calculation's line builder can compute them, and then use veleprodajniIzgled. Registruj
 * makes the prints reachable by document code. A document whose header cannot be read prints
 * nothing.
 */
#include "purchasing/kalkulacije/StampaPrenosa.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/knjige/clsTK.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "purchasing/kalkulacije/StampaKalkulacije.h"
#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/dokumenti/RegistarDokumenta.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/prenosnice/rptPrenosnica.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

namespace zorel::kalkulacijaPrenosa {
namespace {

using okvirStampe::Broj;
using okvirStampe::Datum;
using okvirStampe::Postavi;
using okvirStampe::Prikazi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

// Cuts the fraction off instead of rounding; it is used for ids, ordinals and calculation numbers,
// which are whole.
int ceoPrenosa(const RecordSet& rs, const char* polje) { return int(Broj(rs, polje)); }
QDateTime datumPrenosa(const RecordSet& rs, const char* polje) {
    return rs.value(s(polje)).toDateTime();
}
bool logickoPrenosa(const RecordSet& rs, const char* polje) {
    return modStandardneFunkcije::DajLogickoPolja(rs.value(s(polje)));
}

// The document's header row (rsZJedno on its first row), closed when it cannot be read.
template <class Dokument>
bool procitajPrenos(Dokument& d, int id) {
    // An id below 1 stands for no document and is turned away before the database is asked.
    if (id < 1) return false;
    d.Vidi(id);
    if (!d.rsZJedno.IsOpen() || d.rsZJedno.RecordCount() == 0) return false;
    // Callers read the fields of rsZJedno directly after this returns true, so the cursor has to
    // stand on a row here.
    d.rsZJedno.MoveFirst();
    return true;
}

// The retail layout fed in Unicode, with the header texts common to the three prints.
report::Izvestaj maloprodajniIzgled(const QString& lager, const QString& broj,
                                    const QDateTime& datum, const QString& osnov) {
    report::Izvestaj r = rptPrenosnica::napravi();
    // With the report's own conversion off, texts that need UYu must pass through it one by one.
    // The location is converted here; the caller hands over broj and osnov ready to print, with
    // UYu already applied to the database parts of osnov.
    r.poljaUYu = false;
    Postavi(r, "txtLager", UYu(lager));
    Postavi(r, "txtBroj", broj);
    // txtDatum carries the moment of printing, txtDatDok the date of the document.
    Postavi(r, "txtDatum", Datum(Sat::sada()));
    Postavi(r, "txtDatDok", Datum(datum));
    Postavi(r, "txtOsnov", osnov);
    return r;
}

// The tax breakdown of the code (id 0) in its subreport, never printed on these calculations.
void predajMaloprodajnu(report::Izvestaj& r, const QString& kod, const RecordSet& linije) {
    clsPorez porez;
    porez.SpecifikacijaPoDokumentu(kod, 0);
    r.postaviPodatke(s("Subreport1"), porez.rsLista);
    // Sections and subreport data have to be set before slozi, because that call lays out the
    // report that is handed on.
    Prikazi(r, "secPorezi", false);
    okvirStampe::Predaj(r.slozi(linije), true);
}

// The place of the document's row in its location's trade book (0 when none): the book's row
// of a document is dated by the document.
int tkBroj(int zlgId, const QDateTime& datum, const QString& prefiks) {
    return clsTK::PolozajReda(zlgId, datum.date(), true, prefiks);
}

// A document's items in the columns the wholesale line builder reads: the quantity, the
// purchase price (as the purchase and the net price) and the selling price of the line.
RecordSet ulazVeleprodaje(const RecordSet& stavke, const char* kolicina, const char* cena,
                          const char* prodCena) {
    using namespace AdoTip;
    // Rows are added by position, so the values in dodajRed must keep the order of these columns.
    // Rabat, Zav_Tr and Rob_Cena stay empty rather than 0, since these documents supply no
    // discount, dependent cost or price-list price.
    RecordSet t = RecordSet::napravi({{s("Rob_Sifra"), adVarWChar, 25},
                                      {s("Rob_Naziv"), adVarWChar, 250},
                                      {s("Jm_Oznaka"), adVarWChar, 15},
                                      {s("Kolicina"), adDouble, 8},
                                      {s("Nab_Cen"), adDouble, 8},
                                      {s("Rabat"), adDouble, 8},
                                      {s("Zav_Tr"), adDouble, 8},
                                      {s("Neto_Cen"), adDouble, 8},
                                      {s("Prod_Cen"), adDouble, 8},
                                      {s("Por_Stopa"), adDouble, 8},
                                      {s("Odbija_PDV"), adBoolean, 1},
                                      {s("Rob_Cena"), adDouble, 8}});
    // The loop moves the cursor of a clone, as the caller's set comes in as const.
    RecordSet st = stavke.Clone();
    for (st.MoveFirst(); st.IsOpen() && !st.Eof(); st.MoveNext())
        t.dodajRed({Tekst(st, "Rob_Sifra"), Tekst(st, "Rob_NAZIV"), Tekst(st, "Jm_Oznaka"),
                    st.value(s(kolicina)), st.value(s(cena)), QVariant(), QVariant(),
                    st.value(s(cena)), st.value(s(prodCena)), st.value(s("Por_Stopa")), false,
                    QVariant()});
    t.zavrsiUcitavanje();
    return t;
}

// Callers fill this by position in braces, so a new or moved field changes every such call. vrsta
// is a bare pointer without a default and must point to text that outlives the print, as the
// literals passed here do. brDok is given as stored, because veleprodajniIzgled trims and converts
// it.
struct VeleprodajaPrenosa {
    RecordSet linije;
    QString lager;
    int rbrKalk = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    const char* vrsta;  // "Prenosnica rbr. ", "Interna prijemnica rbr. "
};

// The wholesale layout over the lines with an empty dependent-cost list.
report::Izvestaj veleprodajniIzgled(const VeleprodajaPrenosa& v) {
    // A set without columns or rows is enough: with no rows to go through, the cost lines come out
    // empty and the layout hides their section.
    RecordSet bezTroskova = RecordSet::napravi({});
    bezTroskova.zavrsiUcitavanje();
    const RecordSet troskovi = kalkulacijaUR::LinijeTroskova(bezTroskova, true);
    // The closing false switches off the rule for the firm named by the tax number setting, so the
    // calculation number is printed when it is above 0 and the ordinal otherwise. With rbrKalk 0
    // and redBr 15 the number is 15.
    report::Izvestaj r =
        kalkulacijaUR::IzgledVeleprodaje(troskovi, v.lager, v.rbrKalk, v.redBr, false);
    r.poljaUYu = false;
    Postavi(r, "txtDatum", Datum(Sat::sada()));
    Postavi(r, "txtDatDok", Datum(v.datum));
    Postavi(r, "txtOsnov",
            s(v.vrsta) + QString::number(v.redBr) + s(", br.dok. ") + UYu(v.brDok.trimmed()));
    return r;
}

// The internal dispatch a receipt came from: its ordinal, number and dispatching location.
struct OtpremnicaPrijemnice {
    int redBr = 0;
    QString brDok, lager;
};
// Takes the first dispatch by Zio_Id when several point to the same receipt. The left join keeps a
// dispatch whose location is not found, with lager empty. With no dispatch redBr stays 0, which
// the caller reads as none.
OtpremnicaPrijemnice otpremnicaPrijemnice(int zipId) {
    OtpremnicaPrijemnice o;
    const RecordSet rs = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT o.Zio_Red_Br, o.Zio_Br_Dok, l.Zlg_Naziv FROM Zint_Otp o LEFT JOIN Zag_Lag l ON "
          "l.Zlg_Id = o.Zlg_Id WHERE o.Zip_Id = :z ORDER BY o.Zio_Id"),
        {{s("z"), zipId}});
    if (rs.Eof()) return o;
    o.redBr = ceoPrenosa(rs, "Zio_Red_Br");
    o.brDok = Tekst(rs, "Zio_Br_Dok");
    o.lager = Tekst(rs, "Zlg_Naziv");
    return o;
}

}  // namespace

// For the type MARVOK, in any letter case, the group comes first and the item name follows on a
// new line. For other types the old code is appended after a colon, so name Sveska with old code
// 123 gives Sveska:123, and an empty old code leaves the bare name. The text is returned as
// stored, for a layout fed in Unicode.
QString NazivPrenosa(const RecordSet& k, const QString& tipIR) {
    const QString naziv = Tekst(k, "Rob_NAZIV");
    if (tipIR.compare(s("MARVOK"), Qt::CaseInsensitive) == 0)
        // The line break as the engine draws one (a carriage return draws as a blank).
        return Tekst(k, "Grp_NAZIV") + s("; \n") + naziv;
    const QString stara = Tekst(k, "Rob_Stara_Sifra");
    return stara.isEmpty() ? naziv : naziv + u':' + stara;
}

// Computes the dispatch's retail lines from the selling price without VAT. For quantity 10,
// purchase price 80, selling price 100 and rate 20: purchase value 800, price with VAT 120, value
// 1200, tax 1200 * 20 / 120 = 200, and margin 1200 - 200 - 800 = 200. At rate 0 the tax is 0 and
// the margin is the plain difference.
RecordSet LinijeInterneOtpremnice(const RecordSet& stavke) {
    RecordSet t = RecordSet::napravi(rptPrenosnica::PoljaLinije());
    RecordSet st = stavke.Clone();
    int rb = 0;
    for (st.MoveFirst(); st.IsOpen() && !st.Eof(); st.MoveNext()) {
        const double kol = Broj(st, "Sio_Kolicina"), cena = Broj(st, "Sio_Cena"),
                     stopa = Broj(st, "Por_Stopa");
        const double nab = cena * kol;
        const double prodCena = Broj(st, "Prodajna_Cena_Bez_PDV") * (100 + stopa) / 100;
        const double vred = prodCena * kol;
        const double porez = vred * stopa / (100 + stopa);
        // The value order must match rptPrenosnica::PoljaLinije. The code is cut to 5 characters,
        // the name to 250 and the unit to 15.
        t.dodajRed({++rb, Tekst(st, "Rob_Sifra").left(5), Tekst(st, "Rob_NAZIV").left(250),
                    Tekst(st, "Jm_Oznaka").left(15), kol, cena, nab, vred - porez - nab, stopa,
                    porez, prodCena, vred});
    }
    t.zavrsiUcitavanje();
    return t;
}

// Chooses the wholesale or retail print by the receiving location. The refusal of a transfer that
// belongs to a collective one is made only here, so calling either print directly bypasses it.
void KalkulacijaPrenosnice(int zprenId) {
    clsPrenosnica p;
    if (!procitajPrenos(p, zprenId)) return;
    if (ceoPrenosa(p.rsZJedno, "Zp_Red_Br") > 0)
        return void(modOpsti::PrikaziPoruku(2, 2, s("Prenosnica"),
                                            s("Ova prenosnica je deo zbirne prenosnice!")));
    if (logickoPrenosa(p.rsZJedno, "Ponor_Veleprodaja"))
        VeleprodajnaPrenosnice(zprenId);
    else
        MaloprodajnaPrenosnice(zprenId);
}

void MaloprodajnaPrenosnice(int zprenId) {
    clsPrenosnica p;
    if (!procitajPrenos(p, zprenId)) return;
    const RecordSet& z = p.rsZJedno;
    const int rbrKalk = ceoPrenosa(z, "Zpren_Rbr_Kalk");
    const QString redBr = Tekst(z, "Zpren_Red_Br").trimmed();
    const QDateTime datum = datumPrenosa(z, "Zpren_Datum");
    clsUlaznaKalkulacija k;
    // The position of the id tells IzlistajStavke which document is meant: second for a transfer,
    // fourth for an internal receipt, with the others 0.
    k.IzlistajStavke(0, zprenId, 0, 0, 0);
    const QString tip = sesija().strTipIR;
    const RecordSet linije = kalkulacijaUR::LinijeMaloprodajeNazvane(
        k.rsSlista, [&tip](const RecordSet& red) { return NazivPrenosa(red, tip); });
    // The book is that of the receiving location, and the prefix has to agree with the description
    // under which the book shows a transfer, which uses the ordinal.
    const int tk = tkBroj(ceoPrenosa(z, "Zlg_Id_Ponor"), datum, s("Pren. br. ") + redBr);

    QString osnov = s("Prenosnica rbr. ") + redBr + s(", br.dok. ") +
                    UYu(Tekst(z, "Zpren_Br_Dok")) + s(", Datum:") + Datum(datum) +
                    s("; Iz lagera: ") + UYu(Tekst(z, "LagerIzvor"));
    // Only the activity KNJIZARA gets the trade book number on a transfer, and only when a row was
    // found, as 0 means none.
    if (sesija().strVrstaDelatnosti.compare(s("KNJIZARA"), Qt::CaseInsensitive) == 0 && tk >= 1)
        osnov += s("; TK broj: ") + QString::number(tk);
    report::Izvestaj r = maloprodajniIzgled(
        Tekst(z, "LagerPonor"), rbrKalk >= 1 ? QString::number(rbrKalk) : redBr, datum, osnov);
    predajMaloprodajnu(r, s("PREN"), linije);
}

void VeleprodajnaPrenosnice(int zprenId) {
    clsPrenosnica p;
    if (!procitajPrenos(p, zprenId)) return;
    const RecordSet& z = p.rsZJedno;
    // Fills rsSlista, which ulazVeleprodaje reads below; the header z stays a reference into the
    // same object p.
    p.IzlistajStavke(zprenId);
    kalkulacijaUR::Uslovi u;
    u.firmaUPDV = stampaIR::FirmaUPDV();
    u.racunPDV = false;  // the purchase price is the cost as it is
    u.prodajneCene = logickoPrenosa(z, "Zlg_Prod_Cen");
    u.unicode = true;
    const RecordSet linije = kalkulacijaUR::LinijeVeleprodaje(
        ulazVeleprodaje(p.rsSlista, "Spren_Kolicina", "Spren_Pros_Cena", "Spren_Prod_Cena"), u);
    report::Izvestaj r =
        veleprodajniIzgled({linije, Tekst(z, "LagerPonor"), ceoPrenosa(z, "Zpren_Rbr_Kalk"),
                            ceoPrenosa(z, "Zpren_Red_Br"), Tekst(z, "Zpren_Br_Dok"),
                            datumPrenosa(z, "Zpren_Datum"), "Prenosnica rbr. "});
    Prikazi(r, "secPorezi", false);
    okvirStampe::Predaj(r.slozi(linije), true);
}

void MaloprodajnaInterneOtpremnice(int zioId) {
    clsInternaOtpremnica o;
    if (!procitajPrenos(o, zioId)) return;
    o.IzlistajStavke(zioId);
    // Unlike the other prints, a dispatch without items prints nothing at all.
    if (!o.rsSlista.IsOpen() || o.rsSlista.RecordCount() == 0) return;
    const RecordSet& z = o.rsZJedno;
    report::Izvestaj r =
        maloprodajniIzgled(Tekst(z, "Zlg_Naziv"), s(" "), datumPrenosa(z, "Zio_Datum"),
                           s("Interna otpremnica rbr. ") + Tekst(z, "Zio_Red_Br") +
                               s(", br.dok. ") + UYu(Tekst(z, "Zio_Br_Dok")));
    Postavi(r, "txtNaslov", s("Kalkulacija cena"));
    Postavi(r, "txtProdVred", s("Prodajna cena bez PDV"));
    // The column headed as the selling price without VAT shows the price field in place of the
    // value field; the value's total is hidden too, so that no sum of values stands under a column
    // of prices.
    Prikazi(r, "fldProdVredBezPDV", false);
    Prikazi(r, "fldProdVredBezPDVSum", false);
    Prikazi(r, "fldProdCenBezPDV", true);
    predajMaloprodajnu(r, s("INOTP"), LinijeInterneOtpremnice(o.rsSlista));
}

void MaloprodajnaInternePrijemnice(int zipId) {
    clsInternaPrijemnica p;
    if (!procitajPrenos(p, zipId)) return;
    const RecordSet& z = p.rsZJedno;
    const QDateTime datum = datumPrenosa(z, "Zip_Datum");
    clsUlaznaKalkulacija k;
    k.IzlistajStavke(0, 0, 0, zipId, 0);
    const RecordSet linije = kalkulacijaUR::LinijeMaloprodajeNazvane(
        k.rsSlista, [](const RecordSet& red) { return Tekst(red, "Rob_NAZIV"); });
    // Here the prefix is built from the document number, not from the ordinal as for a transfer.
    const int tk = tkBroj(ceoPrenosa(z, "Zlg_Id"), datum,
                          s("Interna prijemnica br. ") + Tekst(z, "Zip_Br_Dok").trimmed());

    const OtpremnicaPrijemnice o = otpremnicaPrijemnice(zipId);
    QString osnov;
    // A receipt that came from a dispatch cites the dispatch as its basis, with the issuing
    // location if known; otherwise it cites itself.
    if (o.redBr != 0) {
        osnov = s("Interna otpremnica rbr. ") + QString::number(o.redBr) + s(", br.dok. ") +
                UYu(o.brDok) + s("; ");
        if (!o.lager.isEmpty()) osnov += s("Izlazni lager: ") + UYu(o.lager);
    } else {
        osnov = s("Interna prijemnica rbr. ") + Tekst(z, "Zip_Red_Br") + s(", br.dok. ") +
                UYu(Tekst(z, "Zip_Br_Dok"));
    }
    if (tk >= 1) osnov += s("; TK broj: ") + QString::number(tk);
    report::Izvestaj r = maloprodajniIzgled(
        Tekst(z, "Zlg_Naziv"), QString::number(ceoPrenosa(z, "Zip_Rbr_Kalk")), datum, osnov);
    predajMaloprodajnu(r, s("INPRI"), linije);
}

void VeleprodajnaInternePrijemnice(int zipId) {
    clsInternaPrijemnica p;
    if (!procitajPrenos(p, zipId)) return;
    const RecordSet& z = p.rsZJedno;
    const QDateTime datum = datumPrenosa(z, "Zip_Datum");
    // The document's own date decides: 31 December 2009 gives the older form, 1 January 2010 the
    // current one. An empty date has year 0 and so also takes the older form.
    const bool stara = datum.date().year() < 2010;
    p.IzlistajStavke(zipId);
    kalkulacijaUR::Uslovi u;
    u.firmaUPDV = stampaIR::FirmaUPDV();
    u.racunPDV = false;
    // The older form takes the selling price as it is at every location.
    u.prodajneCene = stara || logickoPrenosa(z, "Zlg_Prod_Cen");
    u.stara = stara;
    u.unicode = true;
    const RecordSet linije = kalkulacijaUR::LinijeVeleprodaje(
        ulazVeleprodaje(p.rsSlista, "Sip_Kolicina", "Sip_Cena", "Sip_Prod_Cena"), u);
    report::Izvestaj r = veleprodajniIzgled(
        {linije, Tekst(z, "Zlg_Naziv"), ceoPrenosa(z, "Zip_Rbr_Kalk"), ceoPrenosa(z, "Zip_Red_Br"),
         Tekst(z, "Zip_Br_Dok"), datum, "Interna prijemnica rbr. "});
    // The tax breakdown is loaded and shown only in the current form and for a VAT payer. It is
    // read for this receipt's id, unlike the retail prints, which pass 0.
    const bool porezi = !stara && u.firmaUPDV;
    if (porezi) {
        clsPorez porez;
        porez.SpecifikacijaPoDokumentu(s("INPRI"), zipId);
        r.postaviPodatke(s("Subreport2"), porez.rsLista);
    }
    Prikazi(r, "secPorezi", porezi);
    okvirStampe::Predaj(r.slozi(linije), true);
}

// PREN needs one entry because KalkulacijaPrenosnice picks the form itself. INPRI has two: the
// retail print under the default kind and the wholesale one under kVeleprodajnaKalkulacija, so
// there the choice lies with whoever asks the register.
void Registruj() {
    RegistarDokumenta::registrujKalkulaciju(s("PREN"), KalkulacijaPrenosnice);
    RegistarDokumenta::registrujKalkulaciju(s("INOTP"), MaloprodajnaInterneOtpremnice);
    RegistarDokumenta::registrujKalkulaciju(s("INPRI"), MaloprodajnaInternePrijemnice);
    RegistarDokumenta::registrujKalkulaciju(s("INPRI"), VeleprodajnaInternePrijemnice,
                                            RegistarDokumenta::kVeleprodajnaKalkulacija);
}

}  // namespace zorel::kalkulacijaPrenosa

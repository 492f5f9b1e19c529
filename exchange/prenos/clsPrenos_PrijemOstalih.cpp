// The receivers of book letters, daily takings, bank statements and retail invoices. Each reads
// and maps the whole record first, then writes the local document through its owner (the letter
// through clsPismo, the others through the writer their owners register by code), inside the
// taking-in's transaction: a failure leaves nothing behind.
#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "exchange/prenos/TekstoviSlanja.h"
#include "exchange/prenos/clsPrenos.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "sales/pisma/clsPismo.h"
#include "stock/dokumenti/DokumentZaSlanje.h"
#include "stock/lokacije/clsZLG.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace zorel {

namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kIzvorOstalih = QStringLiteral("BUS.Prijem");

double brojOstalih(const RecordSet& rs, const char* k) { return DajBrojPolja(rs.value(s(k))); }
int ceoOstalih(const RecordSet& rs, const char* k) { return int(brojOstalih(rs, k)); }
QString tekstOstalih(const RecordSet& rs, const char* k) { return DajTekstPolja(rs.value(s(k))); }
QDateTime danOstalih(const RecordSet& rs, const char* k) { return rs.value(s(k)).toDateTime(); }
double centOstalih(double x) { return ZaokruziNaParno(x, 2); }

// Returns the error instead of throwing it, so that the throw stands visibly at the place of
// failure.
Greska greskaOstalih(const char* gde) {
    return Greska(kIzvorOstalih, s(gde) + s(": prijem nije uspeo."));
}

// One income and expense line as these receivers read it, Null as 0, amounts to the cent.
struct StavkaPrijema {
    // redBr is the ordinal of the invoice a letter's line refers to. It is read from
    // Pr_Nabavna_Vrednost, which carries no purchase value for these receivers.
    int turId, trId, porId, plId, redBr;
    double iznos, duguje, potrazuje, dugujePorez, potrazujePorez;
};

// Amounts are rounded here once, so the receivers pass them on as they are. The ordinal goes
// through lround because a double such as 41.9999999 would be cut to 41 by a cast, while rounding
// gives 42.
std::vector<StavkaPrijema> stavkePrijema(RecordSet& rs) {
    if (!rs.IsOpen()) throw greskaOstalih("Lista prihoda i rashoda");
    std::vector<StavkaPrijema> v;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        v.push_back({ceoOstalih(rs, "Tur_Id"), ceoOstalih(rs, "Tr_Id"), ceoOstalih(rs, "Por_Id"),
                     ceoOstalih(rs, "Pl_Id"),
                     int(std::lround(brojOstalih(rs, "Pr_Nabavna_Vrednost"))),
                     centOstalih(brojOstalih(rs, "Pr_Iznos")),
                     centOstalih(brojOstalih(rs, "Pr_Duguje_Iznos")),
                     centOstalih(brojOstalih(rs, "Pr_Potrazuje_Iznos")),
                     centOstalih(brojOstalih(rs, "Pr_Duguje_Porez")),
                     centOstalih(brojOstalih(rs, "Pr_Potrazuje_Porez"))});
    return v;
}

// The owner's writer of the code; none registered is a failure.
int upisiKodVlasnika(const QString& kod, const dokumenti::DokumentZaSlanje& d) {
    // The writers are found by code at run time, so the code given here has to match the one the
    // owner registered.
    const dokumenti::PisacPrijema* p = dokumenti::pisacPrijema(kod);
    if (!p) throw greskaOstalih("pisacPrijema");
    const int id = (*p)(d);
    if (id < 1) throw greskaOstalih("pisacPrijema");
    return id;
}

}  // namespace

// Invoices are looked up before the letter is added, then the letter is written, then its links,
// which need its id. Amounts stand either in the letter itself or in the links, not in both.
int clsPrenos::PrenesiPismo() {
    const RecordSet& z = rsZJedno;
    const int pl = partnerPrijema(ceoOstalih(z, "Pl_Id"));
    IzlistajPrihodRashod(zprnId_);
    const std::vector<StavkaPrijema> l = stavkePrijema(rsPRLista);
    const QString brDok = tekstOstalih(z, "Zprn_Dok_Br_Dok");
    if (l.empty()) {
        porukaPrijema(s("PIS - ") + brDok);
        return 0;
    }
    // The letter carries the amounts itself when its one line names no cost or goods type (-1
    // is the sender's "no cost type").
    const bool sam = l.size() == 1 && l.front().turId <= 0 && l.front().trId == 0;
    // A link waiting for the letter's id. x points into the receiver's line list, which must
    // therefore stay unchanged until the links are written.
    struct Veza {
        bool izlazni;
        int racunId;
        const StavkaPrijema* x;
    };
    std::vector<Veza> veze;
    if (!sam) {
        clsZirKnjiga izlazne;
        clsZurKnjiga ulazne;
        // The flag selects the book in which the ordinal is searched. A negative answer is a
        // failed look-up. Zero means the invoice has not been taken in yet: the user is told which
        // one and the whole letter is refused, so invoices have to be taken in before the letters
        // that name them.
        const auto nadji = [&](bool izlazni, const StavkaPrijema& x) {
            const int id = izlazni ? izlazne.NadjiIdPoRednomBroju(x.redBr)
                                   : ulazne.NadjiIdPoRednomBroju(x.redBr);
            if (id < 0) throw greskaOstalih("NadjiIdPoRednomBroju");
            if (id == 0) {
                porukaPrijema(s(izlazni ? "Izlazni ra~un br. " : "Uzlazni ra~un br. ") +
                                  prenos::brojSaRazmakom(x.redBr) + s(" nije prenet."),
                              s("Pisma"));
                throw PrijemOdbijen{};
            }
            veze.push_back({izlazni, id, &x});
        };
        for (const StavkaPrijema& x : l) {
            // The side of the amount tells the book: duguje refers to an outgoing invoice,
            // potrazuje to an incoming one. A line with 120 and 0 gives one outgoing link, a line
            // with both amounts gives two links with the same ordinal, and a line with neither
            // gives none.
            if (x.duguje != 0) nadji(true, x);
            if (x.potrazuje != 0) nadji(false, x);
        }
    }
    const StavkaPrijema& prva = l.front();
    clsPismo pismo;
    // The arguments are positional with many zeros among them. Tax id, amounts and taxes come from
    // the first line when it is the letter's sole content; otherwise they are 0 here.
    const int id = pismo.Dodaj(
        sesija().lngKomId, pl, 0, 0, 0, 0, 0, sam ? prva.porId : 0, 0, 0,
        ceoOstalih(z, "Zprn_Dok_Red_Br"), brDok, danOstalih(z, "Zprn_Dok_Datum"),
        danOstalih(z, "Zprn_Dok_Datum_Knjizenja"), danOstalih(z, "Zprn_Dok_Datum_Valute"),
        sam ? prva.duguje : 0, sam ? prva.potrazuje : 0, QString(), napomenaPrijema(),
        ceoOstalih(z, "Zprn_Ima_Porez") != 0, false, sam ? prva.dugujePorez : 0,
        sam ? prva.potrazujePorez : 0);
    // The class said why (a taken number, an error).
    if (id < 1) throw PrijemOdbijen{};
    // An outgoing link takes the duguje pair and an incoming one the potrazuje pair; only the
    // incoming one needs a cost type, mapped by tipPrijema.
    for (const Veza& v : veze) {
        const StavkaPrijema& x = *v.x;
        const int r =
            v.izlazni ? pismo.DodajIr(id, v.racunId, x.trId, x.porId, x.duguje, x.dugujePorez, 0)
                      : pismo.DodajUr(id, v.racunId, tipPrijema(x.turId), x.trId, x.porId,
                                      x.potrazuje, x.potrazujePorez);
        // As with the letter itself, a refused link ends the unit, and the rollback also removes
        // the letter and the links already added.
        if (r < 1) throw PrijemOdbijen{};
    }
    return id;
}

// The location is taken from rsSlista before anything else is listed. The record's note travels as
// the control number.
int clsPrenos::PrenesiPazar() {
    const RecordSet& z = rsZJedno;
    const int lager = lagerIzVrednosti();
    IzlistajPrihodRashod(zprnId_);
    const std::vector<StavkaPrijema> l = stavkePrijema(rsPRLista);
    if (l.empty()) {
        porukaPrijema(s("PAZ - ") + tekstOstalih(z, "Zprn_Dok_Br_Dok"));
        return 0;
    }
    // Only the first line makes the row.
    return upisiKodVlasnika(s("PAZ"), {.zlgId = lager,
                                       .trId = l.front().trId,
                                       .porId = l.front().porId,
                                       .nplId = ceoOstalih(z, "Npl_Id"),
                                       .redBr = ceoOstalih(z, "Zprn_Dok_Red_Br"),
                                       .kontrolniBroj = napomenaPrijema(),
                                       .datum = danOstalih(z, "Zprn_Dok_Datum"),
                                       .vrednost = l.front().iznos});
}

// Takes in a statement for one of the firm's own accounts. The account number comes from the
// record's additional data, and the lines become rows in their original order.
int clsPrenos::PrenesiIzvod() {
    const RecordSet& z = rsZJedno;
    IzlistajPrihodRashod(zprnId_);
    const std::vector<StavkaPrijema> l = stavkePrijema(rsPRLista);
    if (l.empty()) {
        porukaPrijema(s("I - ") + tekstOstalih(z, "Zprn_Dok_Br_Dok"));
        return 0;
    }
    // Refills rsSlista, so the values listed by the dispatch are gone from here on.
    IzlistajDodatnePodatke(zprnId_);
    if (!rsSlista.IsOpen()) throw greskaOstalih("IzlistajDodatnePodatke");
    // The first row whose field is TR supplies the number; without one it stays empty.
    QString tr;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        if (tekstOstalih(rsSlista, "Dp_Polje").trimmed() == QLatin1String("TR")) {
            tr = tekstOstalih(rsSlista, "Dp_Vrednost").trimmed();
            break;
        }
    // The firm's own account of that number; none: nothing to take in, silently.
    const RecordSet& firma = clsKomitent::deljeni().rsJedno;
    // A missing column is treated as a failure, so that it cannot pass for a firm without an id.
    if (!firma.IsOpen() || firma.Eof() || firma.indeksPolja(s("Pl_Id")) < 0)
        throw greskaOstalih("clsKomitent");
    clsTekuciRacun racuni;
    racuni.Izlistaj(ceoOstalih(firma, "Pl_Id"), 0);
    RecordSet& r = racuni.rsLista;
    if (!r.IsOpen() || r.indeksPolja(s("Tr_Broj")) < 0) throw greskaOstalih("clsTekuciRacun");
    int trId = 0;
    // Compares whole trimmed numbers and stops at the first match.
    for (r.MoveFirst(); !r.Eof() && trId == 0; r.MoveNext())
        if (tekstOstalih(r, "Tr_Broj").trimmed() == tr) trId = ceoOstalih(r, "Tr_Id");
    if (trId < 1) return 0;

    // Named initializers must follow the order in which the structure declares its members, so a
    // new one cannot be put just anywhere.
    dokumenti::DokumentZaSlanje d{.trId = trId,
                                  .redBr = ceoOstalih(z, "Zprn_Dok_Red_Br"),
                                  .brDok = tekstOstalih(z, "Zprn_Dok_Br_Dok"),
                                  .napomena = napomenaPrijema(),
                                  .datum = danOstalih(z, "Zprn_Dok_Datum")};
    for (const StavkaPrijema& x : l) {
        // A partner without PIB is none (its own message); a failed look-up fails.
        const int pl = x.plId > 0 ? pravnaLica().NadjiPlIdUAgenciji(x.plId) : 0;
        // partnerPrijema would not do here, because it throws on 0, while a statement row may
        // stand without a partner.
        if (pl < 0) throw greskaOstalih("NadjiPlIdUAgenciji");
        d.redovi.push_back({.plId = pl, .duguje = x.duguje, .potrazuje = x.potrazuje});
    }
    return upisiKodVlasnika(s("I"), d);
}

// Maps the partner, unit, payments, articles and locations into one document and hands it to the
// writer at the end. An unknown article refuses the whole invoice, where PrenesiIzlazniRacun
// leaves out just the line.
int clsPrenos::PrenesiMaloprodajniRacun() {
    const RecordSet& z = rsZJedno;
    dokumenti::DokumentZaSlanje d{.plId = partnerPrijema(ceoOstalih(z, "Pl_Id")),
                                  .pjId = jedinicaPrijema(),
                                  .brDok = tekstOstalih(z, "Zprn_Dok_Br_Dok"),
                                  .napomena = napomenaPrijema(),
                                  .datum = danOstalih(z, "Zprn_Dok_Datum")};
    IzlistajDodatnePodatke(zprnId_);
    if (!rsSlista.IsOpen()) throw greskaOstalih("IzlistajDodatnePodatke");
    QHash<QString, QString> podaci;  // the first value of each field
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext()) {
        const QString polje = tekstOstalih(rsSlista, "Dp_Polje").trimmed();
        // The test is needed because insert would replace an earlier value with a later one.
        if (!podaci.contains(polje)) podaci.insert(polje, tekstOstalih(rsSlista, "Dp_Vrednost"));
    }
    d.vpkId = int(podaci.value(s("VPK")).trimmed().toDouble());
    d.smrId = int(podaci.value(s("Status")).trimmed().toDouble());
    // The payment fields are named "1" to "4", and the name is itself the payment kind's id. A
    // missing or empty field adds no payment.
    for (int npl = 1; npl <= 4; ++npl) {
        const QString tekst = podaci.value(QString::number(npl));
        if (!tekst.isEmpty())
            d.placanja.push_back(
                {.nplId = npl, .iznos = centOstalih(prenos::iznosIzTeksta(tekst))});
    }

    IzlistajRobu(zprnId_);
    if (!rsRobe.IsOpen()) throw greskaOstalih("IzlistajRobu");
    clsRoba roba;
    clsZLG lageri;
    // Both tables are members, so later invoices of the same object reuse them. zavrsiJedinicu
    // does not touch them: what is entered here stays even when the unit is rolled back.
    QHash<QString, std::pair<int, int>>& artikli = artikliPrijema_;
    QHash<int, int>& lokacije = lageriPrijema_;
    for (rsRobe.MoveFirst(); !rsRobe.Eof(); rsRobe.MoveNext()) {
        const QString sifra = tekstOstalih(rsRobe, "Stvr_Sifra");
        // Entered only after both look-ups succeeded, so a code found in the table has its article
        // id and tax id.
        if (!artikli.contains(sifra)) {
            const int robId = roba.DajRobIdPoSifri(sifra, false, 0);
            if (robId < 1) {
                porukaPrijema(s("Roba sa {ifrom ") + sifra + s(" ne postoji!"));
                throw PrijemOdbijen{};
            }
            if (!roba.PostaviSvojstvaZaMaloprodaju(robId))
                throw greskaOstalih("PostaviSvojstvaZaMaloprodaju");
            artikli.insert(sifra, {robId, roba.lngPorId});
        }
        const int rb = ceoOstalih(rsRobe, "Stvr_Lager");
        if (!lokacije.contains(rb)) {
            const int zlg = lageri.NadjiZlgIdPoRednomBroju(rb, false, 0);
            // Zero is a failed look-up. A negative answer means no such location and is stored as
            // 0: for -1 the table gets 0, and further rows with that ordinal need no new look-up.
            if (zlg == 0) throw greskaOstalih("NadjiZlgIdPoRednomBroju");
            lokacije.insert(rb, std::max(zlg, 0));
        }
        const auto [robId, porId] = artikli.value(sifra);
        // Quantity and price go on as read; only the payments were rounded to the cent.
        d.redovi.push_back({.kolicina = brojOstalih(rsRobe, "Stvr_Kol_Izl"),
                            .prodCena = brojOstalih(rsRobe, "Stvr_Prod_Cena"),
                            .robId = robId,
                            .zlgId = lokacije.value(rb),
                            .porId = porId});
    }
    return upisiKodVlasnika(s("MPR"), d);
}

}  // namespace zorel

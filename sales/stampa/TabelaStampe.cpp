/*
 * Collects invoice lines as plain lists of values and turns them into a record set when one is
 * asked for. Goods rows come from IzStavke or IzStavkeUValuti and go in through Dodaj, which
 * DodajAvanse also uses for the negative advance rows. Each list follows the column order fixed in
 * the constructor. skup rebuilds the whole set when rows were added or changed since the last
 * call, so it is best called once the rows are complete.
 */
#include "sales/stampa/TabelaStampe.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/report/Izvestaj.h"

#include <algorithm>
#include <cmath>
#include "data/Tekst.h"

namespace zorel::stampaIR {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

QVariant poljeTabelaStampe(const RecordSet& rs, const char* ime) {
    // A column the list does not have reads as Null, so lists with different fields can share the
    // same code.
    const int i = rs.indeksPolja(s(ime));
    return i < 0 ? QVariant() : rs.value(i);
}

QString uYu(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

}  // namespace

// 10 pieces at 100 less 10 % give 90 × 1000 / 100 = 900. Nothing is rounded here.
double Osnovica(double cena, double kolicina, double rabat) {
    return (100 - rabat) * (cena * kolicina) / 100;
}

TabelaStampe::TabelaStampe(bool redBrCeo, bool serije, bool sifra)
    : serije_(serije), sifra_(sifra) {
    using namespace AdoTip;
    // Dodaj fills these by position and DopuniPoslednji takes Opis as index 1, so a column moved
    // here has to move there too.
    QVector<PoljeDefinicija> polja{{s("Red_Br"), redBrCeo ? adInteger : adDouble, redBrCeo ? 4 : 8},
                                   {s("Opis"), adVarChar, 500},
                                   {s("Kolicina"), adDouble, 8},
                                   {s("JM"), adVarChar, 15},
                                   {s("Cena"), adDouble, 8},
                                   {s("Rabat"), adDouble, 8},
                                   {s("Osnovica"), adDouble, 8},
                                   {s("Stopa"), adDouble, 8},
                                   {s("Porez"), adDouble, 8},
                                   {s("Vrednost"), adDouble, 8},
                                   {s("Pak"), adVarChar, 10}};
    if (serije)
        for (const PoljeDefinicija& p : {PoljeDefinicija{s("Sb_Broj"), adVarChar, 50},
                                         PoljeDefinicija{s("Sb_Rok_Vazenja"), adDate, 8},
                                         PoljeDefinicija{s("Sb_Broj_Certifikata"), adVarChar, 50}})
            polja.append(p);
    // Sifra follows the batch columns when both are on, the order in which Dodaj appends them.
    if (sifra) polja.append({s("Sifra"), adVarChar, 15});
    rs_ = RecordSet::napravi(polja);
}

Red TabelaStampe::IzStavke(const RecordSet& st) {
    // The fields' places, looked up again only for a set of other fields.
    enum { kRedBr, kNaziv, kKolicina, kJm, kCena, kRabat, kStopa, kPorez, kVrednost };
    // The names stand in the order of the enum above, which indexes the places found for them.
    thread_local MestaPolja mesta({s("Sir_Red_Br"), s("Rob_NAZIV"), s("Sir_Kolicina"),
                                   s("Jm_Oznaka"), s("Sir_Cena"), s("Sir_Rabat"), s("Por_Stopa"),
                                   s("Sir_Porez"), s("Sir_Vrednost")});
    const std::vector<int>& m = mesta.u(st);
    const auto polje = [&](int k) {
        return m[size_t(k)] < 0 ? QVariant() : st.value(m[size_t(k)]);
    };
    Red r;
    r.redBr = DajBrojPolja(polje(kRedBr));
    r.opis = uYu(DajTekstPolja(polje(kNaziv)));
    r.kolicina = DajBrojPolja(polje(kKolicina));
    r.jm = uYu(polje(kJm).toString());
    const double cena = DajBrojPolja(polje(kCena));
    const double rabat = DajBrojPolja(polje(kRabat));
    r.cena = cena;
    r.rabat = rabat;
    r.stopa = DajBrojPolja(polje(kStopa));
    // The base is calculated, while tax and value are taken as stored, so the three need not add
    // up to the last digit.
    r.osnovica = Osnovica(cena, r.kolicina, rabat);
    r.porez = DajBrojPolja(polje(kPorez));
    r.vrednost = DajBrojPolja(polje(kVrednost));
    return r;
}

Red TabelaStampe::IzStavkeUValuti(const RecordSet& st, double delilac, bool neto) {
    Red r = IzStavke(st);
    const double rabat = r.rabat.toDouble();
    // delilac must not be zero. A price of 1200 less 10 % with a divisor of 100 becomes 10.8 net
    // or 12 gross.
    const double cena =
        neto ? (100 - rabat) * r.cena.toDouble() / 100 / delilac : r.cena.toDouble() / delilac;
    r.cena = cena;
    // Both ways give the same base: for 10 pieces, 10.8 × 10 = 108 and 90 × 12 × 10 / 100 = 108.
    // The net price already holds the discount, so it must not be taken off again.
    r.osnovica = neto ? cena * r.kolicina : (100 - rabat) * cena * r.kolicina / 100;
    r.porez /= delilac;
    r.vrednost /= delilac;
    return r;
}

Red PrimerRobe() {
    Red a;
    a.redBr = 1;
    a.opis = s("Vijak M8");
    a.kolicina = 10;
    a.jm = s("kom");
    a.cena = 100.0;
    a.rabat = 10.0;
    a.stopa = 20;
    a.osnovica = 900;
    a.porez = 180;
    a.vrednost = 1080;
    return a;
}

Red PrimerAvansa() {
    Red v;
    v.opis = kAvansniRacun + s("0001/26");
    v.stopa = 20;
    v.vrednost = -120;
    v.porez = -20;
    v.osnovica = -100;
    return v;
}

RecordSet& TabelaStampe::skup() {
    // The count alone would miss a changed description, so the methods that alter a row also reset
    // uSkupu_ to 0.
    if (uSkupu_ < redovi_.size() || rs_.RecordCount() != int(redovi_.size())) {
        RecordSet novi = RecordSet::napravi(rs_.definicije());
        novi.rezervisi(int(redovi_.size()));
        for (const auto& red : redovi_) novi.dodajRed(red);
        novi.zavrsiUcitavanje();
        rs_ = std::move(novi);
        uSkupu_ = redovi_.size();
    }
    return rs_;
}

void TabelaStampe::Dodaj(const Red& r) {
    // Longer texts than the columns hold are cut, never refused.
    redovi_.push_back({r.redBr, r.opis.left(500), r.bezKolicine ? QVariant() : QVariant(r.kolicina),
                       r.jm.left(15), r.cena, r.rabat, r.osnovica, r.stopa, r.porez, r.vrednost,
                       r.pak.isNull() ? QVariant() : QVariant(r.pak.toString().left(10))});
    // The certificate column has no source of its own here and stays Null.
    if (serije_)
        redovi_.back() << (r.sbBroj.isEmpty() ? QVariant() : QVariant(r.sbBroj.left(50))) << r.sbRok
                       << QVariant();
    if (sifra_) redovi_.back() << QVariant(r.sifra.left(15));
}

void TabelaStampe::DodajPrazan() {
    redovi_.emplace_back(rs_.definicije().size());
    uSkupu_ = 0;
}

void TabelaStampe::DopuniPoslednji(const QString& tekst) {
    if (redovi_.empty()) return;
    QVariant& opis = redovi_.back()[1];
    opis = QString(opis.toString() + tekst).left(500);
    // The number of rows has not changed, so without this reset an already built set would keep
    // the old text.
    uSkupu_ = 0;
}

double TabelaStampe::DodajAvanse(RecordSet& avansi, bool saDatumom, const DoradaAvansa& dorada) {
    const bool imaZastavicu = avansi.indeksPolja(s("Zia_Ima_Porez")) >= 0;
    // The amount closed: of an outgoing invoice Zira_Iznos, of a retail invoice Zima_Iznos.
    const char* zatvoreno = avansi.indeksPolja(s("Zira_Iznos")) >= 0 ? "Zira_Iznos" : "Zima_Iznos";
    double suma = 0;
    if (!avansi.IsOpen()) return suma;
    for (avansi.MoveFirst(); !avansi.Eof(); avansi.MoveNext()) {
        Red r;
        r.opis = kAvansniRacun + DajTekstPolja(poljeTabelaStampe(avansi, "Zia_Br_Dok"));
        if (saDatumom)
            r.opis += s(", Datum: ") +
                      poljeTabelaStampe(avansi, "Zia_Datum").toDateTime().toString(s("dd.MM.yyyy"));
        r.stopa = DajBrojPolja(poljeTabelaStampe(avansi, "Por_Stopa"));
        // The sign is turned so that the advance lowers the sums over the table.
        r.vrednost = -DajBrojPolja(poljeTabelaStampe(avansi, "Zia_Vrednost"));
        const bool bezPoreza =
            imaZastavicu && !DajLogickoPolja(poljeTabelaStampe(avansi, "Zia_Ima_Porez"));
        // The tax is contained in the amount: -120 at 20 % gives 20 × -120 / 120 = -20 and leaves
        // a base of -100. Without tax the whole -120 is the base.
        r.porez = bezPoreza ? 0 : r.stopa * r.vrednost / (100 + r.stopa);
        r.osnovica = r.vrednost - r.porez;
        // The hook runs before Dodaj, so its changes are printed, but the sum below is read from
        // the list and does not follow them.
        if (dorada) dorada(r, avansi);
        Dodaj(r);
        suma += DajBrojPolja(poljeTabelaStampe(avansi, zatvoreno));
    }
    return suma;
}

}  // namespace zorel::stampaIR

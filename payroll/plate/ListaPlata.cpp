/*
 * Turns rows of a salary source into rows of an in-memory display list and tests them against the
 * register's selection. Nova creates the columns from two tables, and redListePlata supplies the
 * values by position, so the tables and that function must change together. Napuni walks a copy of
 * the source, asks prolazi when a selection is given and appends through Dodaj; Jedan makes a
 * single line with the same row builder. Whether a list is the register's or the period's is read
 * from its columns, so Dodaj needs no flag for it.
 */
#include "payroll/plate/ListaPlata.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"

#include <array>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// One leading column of the list. `samoRegistar` marks those that the period's list does not have;
// for text columns `velicina` is also the length to which redListePlata cuts the value.
struct PoljeListe {
    const char* ime;
    int tip;
    int velicina;
    bool samoRegistar;
};

constexpr PoljeListe kPoljaListe[] = {
    {"Plt_Id", AdoTip::adInteger, 4, true},          {"Rbr", AdoTip::adSmallInt, 2, false},
    {"Rad_Red_Br", AdoTip::adInteger, 4, false},     {"Fl_Prezime", AdoTip::adVarWChar, 50, false},
    {"Fl_Ime", AdoTip::adVarWChar, 30, false},       {"Fl_Puno_Ime", AdoTip::adVarWChar, 50, false},
    {"Fl_Jmbg", AdoTip::adVarWChar, 30, false},      {"Plt_Start", AdoTip::adInteger, 4, true},
    {"Plt_Zvanje", AdoTip::adDouble, 8, true},       {"Plt_Uslovi", AdoTip::adInteger, 4, true},
    {"Plt_Proknjizeno", AdoTip::adBoolean, 1, true}, {"Broj_Casova", AdoTip::adInteger, 4, false},
};

// The amounts copied from the source, in their order.
constexpr std::array<const char*, 11> kIznosiListePlata{
    "Bruto",   "Radnik_PIO",     "Radnik_Zdravstvo",     "Radnik_Nezaposleni",     "Porez", "Neto",
    "Ostatak", "Poslodavac_PIO", "Poslodavac_Zdravstvo", "Poslodavac_Nezaposleni", "Komore"};

// Plt_Id exists only in the register's layout, so its presence tells the two kinds apart.
bool jeRegistarListePlata(const RecordSet& lista) { return lista.indeksPolja(s("Plt_Id")) >= 0; }

// A truth column as stored (-1 / 0) or a number: Null as unknown.
QVariant poljeListePlata(const RecordSet& r, const char* ime) {
    // A column missing from the source reads as an invalid value instead of being asked for, so
    // sources with fewer columns can be used.
    return r.indeksPolja(QLatin1String(ime)) < 0 ? QVariant() : r.value(QLatin1String(ime));
}
// The values must come in exactly the order of the columns in Nova, with the register's extra ones
// at the same places.
QVector<QVariant> redListePlata(const RecordSet& izvor, double procenatKomora, bool registar,
                                const QVariant& rbr) {
    const auto v = [&](const char* k) { return poljeListePlata(izvor, k); };
    const auto tekst = [&](const char* k) { return DajTekstPolja(v(k)).trimmed(); };
    QVector<QVariant> r;
    if (registar) r << v("Plt_Id");
    r << rbr << v("Rad_Red_Br");
    const QString prezime = tekst("Fl_Prezime"), ime = tekst("Fl_Ime");
    // The full name is joined first and cut to 50 afterwards, so a long surname can push out part
    // of the first name.
    r << prezime.left(50) << ime.left(30) << QString(prezime + QLatin1Char(' ') + ime).left(50)
      << tekst("Fl_Jmbg").left(30);
    if (registar)
        r << v("Plt_Start") << v("Plt_Zvanje") << v("Plt_Uslovi")
          << DajLogickoPolja(v("Plt_Proknjizeno"));
    r << v("Broj_Casova");
    const double bruto = DajBrojPolja(v("Bruto"));
    // With a gross of 100000 and a percent of 0.5 this is 500. If the employer's three
    // contributions are 10000, 5000 and 1000, the last column becomes 116500.
    const double komore = bruto * procenatKomora / 100;
    // Stops one short of the end: Komore, the last name in the table, is calculated above and not
    // read from the source.
    for (size_t i = 0; i + 1 < kIznosiListePlata.size(); ++i)
        r << DajBrojPolja(v(kIznosiListePlata[i]));
    r << komore
      << bruto + DajBrojPolja(v("Poslodavac_PIO")) + DajBrojPolja(v("Poslodavac_Zdravstvo")) +
             DajBrojPolja(v("Poslodavac_Nezaposleni")) + komore;
    return r;
}

// A missing column gives 0, which can never equal a chosen id, so such a row fails that criterion.
int idPoljaListePlata(const RecordSet& r, const char* polje) {
    return r.indeksPolja(QLatin1String(polje)) < 0
               ? 0
               : int(DajBrojPolja0(r.value(QLatin1String(polje))));
}
// Null is neither zero nor non-zero for this pair of tests. A workplace with an unknown kind
// therefore passes both "proizvodna" and "neproizvodna".
bool jeNulaListePlata(const QVariant& v) { return !v.isNull() && v.isValid() && v.toDouble() == 0; }
bool nijeNulaListePlata(const QVariant& v) {
    return !v.isNull() && v.isValid() && v.toDouble() != 0;
}

}  // namespace

// The criteria are joined by "and", and the first one that fails ends the test. Only the four ids,
// strPro and strIsplata take part; the other texts do not.
bool SelekcijaPlata::prolazi(const RecordSet& r) const {
    for (const auto& [izabran, kolona] : {std::pair{lngOjId, "Oj_Id"},
                                          {lngRmId, "Rm_Id"},
                                          {lngSssId, "Sss_Id"},
                                          {lngBankId, "Bank_Id"}})
        if (izabran > 0 && idPoljaListePlata(r, kolona) != izabran) return false;
    const QVariant proizvodna = poljeListePlata(r, "Rm_Proizvodnja");
    if (strPro == QLatin1String("proizvodna") && jeNulaListePlata(proizvodna)) return false;
    if (strPro == QLatin1String("neproizvodna") && nijeNulaListePlata(proizvodna)) return false;
    const QVariant knjizica = poljeListePlata(r, "KNJIZICA");
    // "TR" needs an account and no KNJIZICA: a row with both set is left out here and kept under
    // "KNJIZICA".
    if (strIsplata == QLatin1String("TR") &&
        (nijeNulaListePlata(knjizica) || DajBrojPolja0(poljeListePlata(r, "Tekuci_Racun")) == 0))
        return false;
    if (strIsplata == QLatin1String("KNJIZICA") && DajBrojPolja0(knjizica) == 0) return false;
    if (strIsplata == QLatin1String("BLAGAJNA") &&
        DajBrojPolja0(poljeListePlata(r, "BLAGAJNA")) == 0)
        return false;
    return true;
}

namespace listaPlata {

// The names must match columns made by Nova. Ostatak is a column of the list but is not totalled.
QString Sume() {
    return s(
        "Bruto,Radnik_PIO,Radnik_Zdravstvo,Radnik_Nezaposleni,Porez,Neto,Poslodavac_PIO,"
        "Poslodavac_Zdravstvo,Poslodavac_Nezaposleni,Komore,Veliki_Bruto");
}

RecordSet Nova(bool registar) {
    QVector<PoljeDefinicija> p;
    for (const PoljeListe& f : kPoljaListe)
        if (registar || !f.samoRegistar) p.push_back({QLatin1String(f.ime), f.tip, f.velicina});
    for (const char* iznos : kIznosiListePlata)
        p.push_back({QLatin1String(iznos), AdoTip::adDouble, 8});
    p.push_back({s("Veliki_Bruto"), AdoTip::adDouble, 8});
    RecordSet rs = RecordSet::napravi(p);
    rs.zavrsiUcitavanje();
    return rs;
}

void Dodaj(RecordSet& lista, const RecordSet& izvor, double procenatKomora, int rbr) {
    lista.dodajRed(redListePlata(izvor, procenatKomora, jeRegistarListePlata(lista),
                                 rbr > 0 ? QVariant(rbr) : QVariant()));
}

RecordSet Napuni(const RecordSet& izvor, double procenatKomora, const SelekcijaPlata* sel) {
    RecordSet lista = Nova(sel != nullptr);
    if (!izvor.IsOpen()) return lista;
    // The copy has its own position and sort, so the caller's source stays on its row.
    RecordSet r = izvor.Clone();
    if (!sel) r.setSort(s("Rad_Red_Br"));
    int rbr = 0;
    // The number grows only for rows that pass: of three rows with the second rejected, the others
    // get 1 and 2. The register's numbers follow the source's order, so after the final sort they
    // need not ascend.
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        if (!sel || sel->prolazi(r)) Dodaj(lista, r, procenatKomora, ++rbr);
    lista.zavrsiUcitavanje();
    lista.setSort(s("Rad_Red_Br"));
    if (lista.RecordCount() > 0) lista.MoveFirst();
    return lista;
}

RecordSet Jedan(const RecordSet& izvor, double procenatKomora, const QVariant& rbr) {
    RecordSet lista = Nova(true);
    // Reads the source at its present position without moving it, so the caller must already stand
    // on the wanted row.
    if (izvor.IsOpen() && !izvor.Eof() && !izvor.BOF())
        lista.dodajRed(redListePlata(izvor, procenatKomora, true, rbr));
    lista.zavrsiUcitavanje();
    return lista;
}

}  // namespace listaPlata
}  // namespace zorel

/*
 * Turns the table of the three kinds into what the shared document code needs for each of them:
 * column and parameter names, field lists, table descriptions and SQL text. A lookup starts from a
 * KodKorekcije, which indexes kVrsteKorekcija, and the prefix found there is joined to a fixed
 * name ending. The field lists are built once, on first request, and handed out as spans over
 * static vectors. Nothing changes them afterwards, so the references and spans stay valid while
 * the program runs.
 */
#include "stock/korekcije/Korekcije.h"

#include "stock/trebovanja/Trebovanja.h"

#include <array>
#include <vector>

namespace zorel {
namespace {

using dokument::Mesto;
using VP = zapis::Vrsta;

// The order must be that of the KodKorekcije values, because lookups index with size_t(k) and
// compare no code: RASH is 2 and so takes the third entry, with the prefix "Zrh". Swapping two
// entries would send one kind's documents to another kind's tables.
const std::array<VrstaKorekcije, 3> kVrsteKorekcija{{
    {.kod = "MANJ",
     .zaglavlje = "Zag_Manjak",
     .z = "Zma",
     .stavke = "Stv_Manjak",
     .s = "Sma",
     .izvor = "BUS.Manjak",
     .naziv = "Manjak",
     .ulaz = false,
     .nivelacija = true,
     .bezLagera = false,
     .stavkeRashoda = false,
     .kir = true,
     .brisiDnevnik = true,
     .proveraRasknjizavanja = false},
    {.kod = "VIS",
     .zaglavlje = "Zag_Visak",
     .z = "Zvi",
     .stavke = "Stv_Visak",
     .s = "Svi",
     .izvor = "BUS.Visak",
     .naziv = "Visak",
     .ulaz = true,
     .nivelacija = false,
     .bezLagera = false,
     .stavkeRashoda = false,
     .kir = false,
     .brisiDnevnik = true,
     .proveraRasknjizavanja = false},
    {.kod = "RASH",
     .zaglavlje = "Zag_Rash",
     .z = "Zrh",
     .stavke = "Stv_Rash",
     .s = "Srh",
     .izvor = "BUS.Rashod",
     .naziv = "Rashod",
     .ulaz = false,
     .nivelacija = true,
     .bezLagera = true,
     .stavkeRashoda = true,
     .kir = true,
     .brisiDnevnik = false,
     .proveraRasknjizavanja = true},
}};

constexpr std::array<KodKorekcije, 3> kKodoviKorekcija{KodKorekcije::MANJ, KodKorekcije::VIS,
                                                       KodKorekcije::RASH};

// Lists the header record's fields for one kind: six common ones, the two write-off flags where
// the kind has them, the note, three state flags and two names for display. That makes 12 fields
// for "MANJ" and "VIS" and 14 for "RASH".
std::vector<dokument::Polje<Korekcija>> napraviPoljaKorekcije(const VrstaKorekcije& v) {
    using T = Korekcija;
    const auto k = [&](const char* r) { return trajnoIme(kolonaKorekcije(v, r)); };
    std::vector<dokument::Polje<T>> p{
        {.parametar = k("Id"),
         .kolona = k("_Id"),
         .vrsta = VP::Id,
         .clan = &T::id,
         .mesto = Mesto::Tabela},
        {.parametar = "ZlgId",
         .kolona = "Zlg_Id",
         .vrsta = VP::Id,
         .clan = &T::zlgId,
         .kontrola = "lblLag",
         .nazivClan = &T::zlgNaziv},
        {.parametar = "MagId",
         .kolona = "Mag_Id",
         .vrsta = VP::Id,
         .clan = &T::magId,
         .kontrola = "lblMagacin",
         .nazivClan = &T::magNaziv},
        {.parametar = "RedBr",
         .kolona = k("_Red_Br"),
         .vrsta = VP::Broj,
         .clan = &T::redBr,
         .kontrola = "txtRbr"},
        {.parametar = "BrDok",
         .kolona = k("_Br_Dok"),
         .vrsta = VP::Tekst,
         .sirina = 20,
         .clan = &T::brDok,
         .kontrola = "txtBrDok",
         .prikaz = dokument::Prikaz::Unicode},
        {.parametar = "Datum",
         .kolona = k("_Datum"),
         .vrsta = VP::Datum,
         .clan = &T::datum,
         .kontrola = "dtpDatum"},
    };
    // Only "RASH" sets stavkeRashoda. Without the test the other kinds would ask for names such as
    // Zma_Sa_Reversa, made from a column that belongs to write-offs alone.
    if (v.stavkeRashoda) {
        p.push_back({.parametar = "SaReversa",
                     .kolona = k("_Sa_Reversa"),
                     .vrsta = VP::Logicki,
                     .clan = &T::saReversa,
                     .kontrola = "chkSaReversa"});
        p.push_back({.parametar = "SaUpotrebe",
                     .kolona = k("_Sa_Upotrebe"),
                     .vrsta = VP::Logicki,
                     .clan = &T::saUpotrebe,
                     .kontrola = "chkSaUpotrebe"});
    }
    p.push_back({.parametar = "Napomena",
                 .kolona = k("_Napomena"),
                 .vrsta = VP::Tekst,
                 .sirina = 250,
                 .clan = &T::napomena,
                 .kontrola = "txtNapomena",
                 .prikaz = dokument::Prikaz::Unicode});
    // These flags get no parameter name, unlike the entered fields above. The three pairs must
    // share one type, a name with a bool member, or the braced list would not compile.
    for (auto [r, c] :
         {std::pair{"_Proknjizeno_Rob", &T::proknjizenoRob},
          std::pair{"_Proknjizeno_Fin", &T::proknjizenoFin}, std::pair{"_Storno", &T::storno}})
        p.push_back({.kolona = k(r), .vrsta = VP::Logicki, .clan = c, .mesto = Mesto::Tabela});
    for (auto [c, m] : {std::pair{"Zlg_Naziv", &T::zlgNaziv}, std::pair{"Mag_NAZIV", &T::magNaziv}})
        p.push_back({.kolona = c, .vrsta = VP::Tekst, .clan = m, .mesto = Mesto::Prikaz});
    return p;
}

// The same scheme for one line: 10 fields, or 12 for "RASH", which adds the requisition line and
// the loan line.
std::vector<dokument::Polje<StavkaKorekcije>> napraviPoljaStavkeKorekcije(const VrstaKorekcije& v) {
    using S = StavkaKorekcije;
    const auto k = [&](const char* r) { return trajnoIme(kolonaStavkeKorekcije(v, r)); };
    // A line holds its header's id under the header's prefix, so both prefixes are needed: for
    // "MANJ" the line's own key is Sma_Id and the link to the header is Zma_Id.
    const auto z = [&](const char* r) { return trajnoIme(kolonaKorekcije(v, r)); };
    std::vector<dokument::Polje<S>> p{
        {.parametar = k("Id"),
         .kolona = k("_Id"),
         .vrsta = VP::Id,
         .clan = &S::id,
         .mesto = Mesto::Tabela},
        {.parametar = z("Id"),
         .kolona = z("_Id"),
         .vrsta = VP::Id,
         .clan = &S::zId,
         .mesto = Mesto::Dodaj},
    };
    if (v.stavkeRashoda) {
        p.push_back({.parametar = "SitId", .kolona = "Sit_Id", .vrsta = VP::Id, .clan = &S::sitId});
        p.push_back({.parametar = "SrvId", .kolona = "Srv_Id", .vrsta = VP::Id, .clan = &S::srvId});
    }
    p.push_back(
        {.parametar = "RedBr", .kolona = k("_Red_Br"), .vrsta = VP::Broj, .clan = &S::redBr});
    p.push_back({.parametar = "RobId", .kolona = "Rob_Id", .vrsta = VP::Id, .clan = &S::robId});
    p.push_back({.parametar = "Kolicina",
                 .kolona = k("_Kolicina"),
                 .vrsta = VP::Broj,
                 .clan = &S::kolicina});
    p.push_back({.parametar = "Cena", .kolona = k("_Cena"), .vrsta = VP::Broj, .clan = &S::cena});
    p.push_back({.parametar = "ProdCena",
                 .kolona = k("_Prod_Cena"),
                 .vrsta = VP::Broj,
                 .clan = &S::prodCena});
    for (auto [c, m] : {std::pair{"Rob_Sifra", &S::robSifra}, std::pair{"Rob_NAZIV", &S::robNaziv},
                        std::pair{"Jm_Oznaka", &S::jmOznaka}})
        p.push_back({.kolona = c, .vrsta = VP::Tekst, .clan = m, .mesto = Mesto::Prikaz});
    return p;
}

}  // namespace

const VrstaKorekcije& vrstaKorekcije(KodKorekcije k) { return kVrsteKorekcija[size_t(k)]; }
std::span<const KodKorekcije> kodoviKorekcija() { return kKodoviKorekcija; }

QString kolonaKorekcije(const VrstaKorekcije& v, const char* ostatak) {
    return QLatin1String(v.z) + QLatin1String(ostatak);
}
QString kolonaStavkeKorekcije(const VrstaKorekcije& v, const char* ostatak) {
    return QLatin1String(v.s) + QLatin1String(ostatak);
}

// Works on its own copy of the text. {S} is the line table here and {P} the line prefix, while in
// the register's grid columns {S} is the line prefix. For "MANJ", "SELECT {Z}_Id FROM {H}" becomes
// "SELECT Zma_Id FROM Zag_Manjak".
QString sqlKorekcije(const VrstaKorekcije& v, QString t) {
    t.replace(QStringLiteral("{H}"), QLatin1String(v.zaglavlje));
    t.replace(QStringLiteral("{S}"), QLatin1String(v.stavke));
    t.replace(QStringLiteral("{Z}"), QLatin1String(v.z));
    t.replace(QStringLiteral("{P}"), QLatin1String(v.s));
    t.replace(QStringLiteral("{K}"), QLatin1String(v.kod));
    return t;
}

// The first call builds the lists of all three kinds, whichever was asked for, and later calls
// only index them. The array has to follow the order of kVrsteKorekcija, since the same code picks
// from both.
std::span<const dokument::Polje<Korekcija>> poljaKorekcije(KodKorekcije k) {
    static const std::array<std::vector<dokument::Polje<Korekcija>>, 3> p{
        napraviPoljaKorekcije(kVrsteKorekcija[0]), napraviPoljaKorekcije(kVrsteKorekcija[1]),
        napraviPoljaKorekcije(kVrsteKorekcija[2])};
    return p[size_t(k)];
}

std::span<const dokument::Polje<StavkaKorekcije>> poljaStavkeKorekcije(KodKorekcije k) {
    static const std::array<std::vector<dokument::Polje<StavkaKorekcije>>, 3> p{
        napraviPoljaStavkeKorekcije(kVrsteKorekcija[0]),
        napraviPoljaStavkeKorekcije(kVrsteKorekcija[1]),
        napraviPoljaStavkeKorekcije(kVrsteKorekcija[2])};
    return p[size_t(k)];
}

// Table name, key column and key parameter; for "VIS" these are Zag_Visak, Zvi_Id and ZviId.
dokument::Tabela tabelaKorekcije(KodKorekcije k) {
    const VrstaKorekcije& v = vrstaKorekcije(k);
    return {QLatin1String(v.zaglavlje), kolonaKorekcije(v, "_Id"), kolonaKorekcije(v, "Id")};
}

dokument::Tabela tabelaStavkiKorekcije(KodKorekcije k) {
    const VrstaKorekcije& v = vrstaKorekcije(k);
    return {QLatin1String(v.stavke), kolonaStavkeKorekcije(v, "_Id"),
            kolonaStavkeKorekcije(v, "Id")};
}

}  // namespace zorel

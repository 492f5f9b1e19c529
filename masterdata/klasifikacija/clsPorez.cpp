/*
 * Loads, checks and saves one tax rate, and sorts rates into zero, special and general classes.
 * The table kSvojstva ties columns to members: procitaj walks it to fill them and vrednosti walks
 * it to build the parameters of Dodaj and Izmeni. The class rule exists twice, as NajvisaPosebna
 * with Klasa in the program and as SqlKlasa in SQL, and the two must give the same answer. rsLista
 * is shared by the list of rates and the summary of a document, so the later call replaces the
 * earlier result.
 */
#include "masterdata/klasifikacija/clsPorez.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/Zapis.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "masterdata/klasifikacija/Sifarnici.h"
#include "masterdata/sifarnici/Sifarnik.h"

#include "data/Sql.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using namespace klasifikacija;
const QString kIzvorPorez = QStringLiteral("BUS.Porezi");
const QString kNaslovPorez = QStringLiteral("Porez");

// The properties by column: read from a row, saved as the rates' declaration types them.
using VrstaZapis = zapis::Vrsta;
using P = clsPorez;
// Reading and saving both loop over this table, so a column entered here takes part in both. The
// column names must also be in the rows read, as they are in the SELECT of kPorezi.
constexpr zapis::Kolona<clsPorez> kSvojstva[] = {
    {nullptr, "Por_Sifra", VrstaZapis::Tekst, 0, &P::strSifra},
    {nullptr, "Por_Stopa", VrstaZapis::Broj, 0, &P::dblStopa},
    {nullptr, "Por_Stopa_O", VrstaZapis::Broj, 0, &P::dblStopaO},
    {nullptr, "Por_Stopa_V", VrstaZapis::Broj, 0, &P::dblStopaV},
    {nullptr, "Por_Stopa_N", VrstaZapis::Broj, 0, &P::dblStopaN},
    {nullptr, "Por_Opis", VrstaZapis::Tekst, 0, &P::strOpis},
    {nullptr, "Por_Opis_O", VrstaZapis::Tekst, 0, &P::strOpisO},
    {nullptr, "Por_Opis_V", VrstaZapis::Tekst, 0, &P::strOpisV},
    {nullptr, "Por_Opis_N", VrstaZapis::Tekst, 0, &P::strOpisN},
    {nullptr, "Por_PDV", VrstaZapis::Logicki, 0, &P::blnPDV},
    {nullptr, "Por_Pozicija", VrstaZapis::Tekst, 0, &P::strPozicija},
    {nullptr, "Por_Fiskalna_Oznaka", VrstaZapis::Tekst, 0, &P::strFiskalnaOznaka},
};

}  // namespace

clsPorez::~clsPorez() {
    ZatvoriRs(rsLista);
    ZatvoriRs(rsJedno);
}

bool clsPorez::PostaviInicijalneVrednosti() {
    return tiho(kIzvorPorez, "PostaviInicijalneVrednosti", false, [&] {
        strSifra = DajSledecuSifru(QStringLiteral("Porezi"), QStringLiteral("Por_Sifra"), {}, 2,
                                   QString(), QString(), QStringLiteral("0"));
        dblStopa = dblStopaO = dblStopaV = dblStopaN = 0;
        strOpis.clear();
        strOpisO.clear();
        strOpisV.clear();
        strOpisN.clear();
        strFiskalnaOznaka.clear();
        blnPDV = false;
        return true;
    });
}

// The properties from the row the set stands on; false when there is none.
bool clsPorez::procitaj(const RecordSet& izvor) {
    RecordSet rs = izvor;
    // Checked before anything is assigned, so a missing rate keeps the properties and rsJedno of
    // the last one found.
    if (!rs.IsOpen() || rs.RecordCount() == 0) return false;
    rs.MoveFirst();
    rsJedno = rs;
    lngPorId = rs.value(QStringLiteral("Por_Id")).toInt();
    for (const auto& k : kSvojstva) zapis::postavi(*this, k, rs.value(QLatin1String(k.kolona)));
    return true;
}

bool clsPorez::PostaviSvojstva(int porId) {
    return tiho(kIzvorPorez, "PostaviSvojstva", false, [&] {
        return procitaj(
            dba_.RunSPReturnRS(QStringLiteral("s_Porezi_Vidi"), {ceo("@PorId", porId)}));
    });
}

bool clsPorez::PostaviSvojstvaPoStopi(double stopa) {
    return tiho(kIzvorPorez, "PostaviSvojstvaPoStopi", false, [&] {
        // Several rates may have the same value; the procedure orders them by Por_Id and procitaj
        // takes the first, so the lowest id wins.
        return procitaj(
            dba_.RunSPReturnRS(QStringLiteral("s_Porezi_Vidi_Po_Stopi"), {broj("@Stopa", stopa)}));
    });
}

// A failed read keeps the previous list.
int clsPorez::NapuniListu() {
    try {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Porezi_Lista"));
        // Thrown so that an unopened set takes the same path as a failed call: one message, and
        // rsLista is not assigned.
        if (!rs.IsOpen()) throw Greska(kIzvorPorez, QStringLiteral("NapuniListu"));
        rsLista = rs;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovPorez, QStringLiteral("Gre{ka pri osve`avanju."));
    }
    // The result is 0 after a failure too; the message is the only sign of it.
    return 0;
}

bool clsPorez::ProveriStopu(double stopa) {
    // Zero is a valid rate and passes; only a value below 0 is refused.
    if (stopa < 0) {
        modOpsti::PrikaziGresku(kNaslovPorez, QStringLiteral("Stopa je obavezna za unos!"));
        return false;
    }
    return true;
}

// Typed and cut as the rates' declaration says.
modOpsti::ListaParametara clsPorez::vrednosti() const {
    QVariantMap v;
    // The values are collected by column name, and parametriSnimanja turns them into parameters by
    // the declaration of Porezi.
    for (const auto& k : kSvojstva) v.insert(QLatin1String(k.kolona), zapis::vrednost(*this, k));
    return sifarnici::parametriSnimanja(klasifikacija::Porezi(), v);
}

int clsPorez::Izmeni(int porId) {
    if (!ProveriStopu(dblStopa)) return 0;
    return tiho(kIzvorPorez, "Izmeni", -1, [&] {
        modOpsti::ListaParametara l = vrednosti();
        l.prepend(ceo("@PorId", porId));
        // Gives the caller's id on success and -1 on failure, so 0 is left for a refused rate.
        return dba_.RunSP(QStringLiteral("s_Porezi_Izmeni"), l) ? porId : -1;
    });
}

bool clsPorez::Brisi(int porId) {
    return tiho(kIzvorPorez, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Porezi_Brisi"), {ceo("@PorId", porId)});
    });
}

int clsPorez::Dodaj() {
    if (!ProveriStopu(dblStopa)) return 0;
    return tiho(kIzvorPorez, "Dodaj", -1, [&] {
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Porezi_Dodaj"), vrednosti());
        return id > 0 ? id : -1;
    });
}

int clsPorez::DajStopu(int porId) {
    return tiho(kIzvorPorez, "DajStopu", 0, [&] {
        // Reads the row into a local set, so asking for a rate does not disturb the one loaded in
        // the properties.
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Porezi_Vidi"), {ceo("@PorId", porId)});
        if (!rs.IsOpen() || rs.RecordCount() == 0) return 0;
        rs.MoveFirst();
        return CelaStopa(rs.value(QStringLiteral("Por_Stopa")));
    });
}

int clsPorez::CelaStopa(const QVariant& stopa) {
    if (!stopa.isValid() || stopa.isNull()) return 0;
    // A half goes to the even neighbour: 8.5 gives 8 and 9.5 gives 10. The range is tested on the
    // rounded value, so 32767.4 still fits while 32767.5 becomes 32768 and throws.
    const double r = ZaokruziNaParno(stopa.toDouble(), 0);
    // The 16-bit result of the rate.
    if (r > std::numeric_limits<short>::max() || r < std::numeric_limits<short>::min())
        throw Greska(kIzvorPorez, QStringLiteral("DajStopu"));
    return int(r);
}

// A step in ten-thousandths, so both engines and the program compare the same whole numbers.
double clsPorez::NajvisaPosebna(const QList<double>& stope) {
    QList<double> p;
    // Zero and negative rates take no part in the steps, and a repeated rate is kept once, as it
    // would add a step of 0.
    for (const double x : stope)
        if (x > 0 && !p.contains(x)) p << x;
    std::sort(p.begin(), p.end());
    double najvisa = 0, najsiri = 0;
    // Starts at the second rate, so with fewer than two positive rates the loop does not run and
    // the result is 0. For 8, 10, 18 and 20 the steps are 20000, 80000 and 20000, and the widest
    // one leaves 10 as the highest special rate.
    for (qsizetype i = 1; i < p.size(); ++i) {
        const double korak = std::round((p[i] - p[i - 1]) * 10000);
        // The test lets a later equal step win: 10, 20 and 30 have two steps of 100000, and the
        // result is 20. SqlKlasa gets the same effect by ordering on k.Nize descending.
        if (korak >= najsiri) {
            najsiri = korak;
            najvisa = p[i - 1];
        }
    }
    return najvisa;
}

clsPorez::KlasaStope clsPorez::Klasa(double stopa, double najvisaPosebna) {
    // With a limit of 10, the rates 8 and 10 are special and 18 is general. A limit of 0 makes
    // every positive rate general.
    if (!(stopa > 0)) return KlasaStope::Nulta;
    return stopa <= najvisaPosebna ? KlasaStope::Posebna : KlasaStope::Opsta;
}

double clsPorez::NajvisaPosebna(const QSqlDatabase& db) {
    QList<double> stope;
    for (RecordSet rs = Sql::upit(db, QStringLiteral("SELECT Por_Stopa FROM Porezi")); !rs.Eof();
         rs.MoveNext())
        stope << rs.value(0).toDouble();
    return NajvisaPosebna(stope);
}

QString clsPorez::SqlKlasa(const QString& stopa) {
    // A Null rate is read as 0 and so falls into class 0, as Klasa does with a missing rate.
    const QString s = QStringLiteral("COALESCE(") + stopa + QStringLiteral(", 0)");
    // The lower rate of the widest step; none (Null) when there is no step.
    const QString najvisa = QStringLiteral(
        "(SELECT k.Nize FROM (SELECT px.Por_Stopa AS Nize, (SELECT MIN(py.Por_Stopa) FROM Porezi "
        "py WHERE py.Por_Stopa > px.Por_Stopa) AS Vise FROM Porezi px WHERE px.Por_Stopa > 0) k "
        "WHERE k.Vise IS NOT NULL ORDER BY ROUND((k.Vise - k.Nize) * 10000) DESC, k.Nize DESC "
        "LIMIT 1)");
    // When no step exists the subquery is Null, the second comparison is not true and ELSE gives
    // 2, which matches Klasa with a limit of 0. The numbers 0, 1 and 2 must stay equal to the
    // values of KlasaStope.
    return QStringLiteral("(CASE WHEN ") + s + QStringLiteral(" <= 0 THEN 0 WHEN ") + s +
           QStringLiteral(" <= ") + najvisa + QStringLiteral(" THEN 1 ELSE 2 END)");
}

int clsPorez::SpecifikacijaPoDokumentu(const QString& dok, int id) {
    RecordSet rs = tiho(kIzvorPorez, "SpecifikacijaPoDokumentu", RecordSet(), [&] {
        return dba_.RunSPReturnRS(
            QStringLiteral("s_Porezi_Specifikacija_Po_Dokumentu"),
            {parametri::tekstBezSecenja("@Dok", 5, dok, AdoTip::adVarChar), ceo("@Id", id)});
    });
    // Assigned without a test, unlike in NapuniListu: after an error rsLista is unopened, and rows
    // of another document do not remain.
    rsLista = rs;
    return 0;
}

}  // namespace zorel

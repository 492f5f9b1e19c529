/*
 * Builds the register of incoming invoices as a RecordSet with one row per invoice. upitKnjige,
 * registered by registrujListu, returns an invoice once per cost row, and NapuniKnjigu folds those
 * rows together; NapuniKnjiguIzListe instead starts from one row per invoice and gets the cost
 * rows from a callback. Both read fields through CitacKnjige, test them with prolaziSelekciju,
 * collect each invoice in a RedKnjige and finish in upisiRedove, which writes by position in the
 * column order of PraznaKnjiga.
 */
#include "purchasing/knjiga/KnjigaUlaznih.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/knjiga/UpitZurKnjiga.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsTroskovi.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <unordered_map>
#include <vector>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// The bounds of one date of the selection, as whole days.
void granice(QString& gde, Sql::Vezivanja& v, const char* kolona, const char* ime,
             const QDateTime& od, const QDateTime& do_) {
    // The upper bound is the start of the following day, so the last day counts whole: 1 to 31
    // March becomes >= 1 March 00:00 and < 1 April 00:00, and an invoice of 31 March 15:30 is in.
    // `ime` keeps the placeholders of the three dates apart (:DOd, :KOd, :POd). An invalid bound
    // adds no condition.
    const QString k = QLatin1String(kolona);
    const QString n = QLatin1String(ime);
    if (od.isValid()) {
        gde += s(" AND ") + k + s(" >= :") + n + s("Od");
        v.push_back({n + s("Od"), od.date().startOfDay()});
    }
    if (do_.isValid()) {
        gde += s(" AND ") + k + s(" < :") + n + s("Posle");
        v.push_back({n + s("Posle"), do_.date().addDays(1).startOfDay()});
    }
}

// All conditions stand inside the materialized part, so invoices are cut down and their computed
// columns worked out once, before the cost rows multiply them. The left join keeps an invoice
// without cost rows as a single row whose cost columns are null.
RecordSet upitKnjige(PozivProcedure& p) {
    const QSqlDatabase db = p.db();
    Sql::Vezivanja v{{s("Kom"), p.pInt(s("@KomId"))}};
    QString gde = s(" WHERE z.Kom_Id = :Kom");
    // An id of 0 or less means every invoice of the firm.
    if (const int zurId = p.pInt(s("@ZurId")); zurId > 0) {
        gde += s(" AND z.Zur_Id = :Zur");
        v.push_back({s("Zur"), zurId});
    }
    granice(gde, v, "z.Zur_Datum", "D", p.pDatum(s("@Od")), p.pDatum(s("@Do")));
    granice(gde, v, "z.Zur_Datum_Knjizenja", "K", p.pDatum(s("@OdKnj")), p.pDatum(s("@DoKnj")));
    granice(gde, v, "z.Zur_Datum_PDV", "P", p.pDatum(s("@OdPDV")), p.pDatum(s("@DoPDV")));
    using namespace purchasing::knjiga;
    const QString robni = robniZur(db);
    const QString korisnik = korisnikZur(db);
    // The invoices' columns once per invoice, then one row per cost row.
    return p.upit(
        s("WITH k AS MATERIALIZED (SELECT z.Zur_Id, z.Zur_Red_Br, z.Zur_Br_Dok, "
          "z.Zur_Delovodni_Broj, ") +
            brojPredracuna(db) +
            s(" AS Zupr_Br_Dok, z.Oj_Id, oj.Oj_Oznaka, z.Pl_Id, pl.Pl_Naziv, pl.Pl_PIB, "
              "m.MES_NAZIV AS Mes_Naziv, z.Fl_Id, ") +
            nazivFizickog() +
            s(" AS Fl_Naziv, pjd.Pj_Red_Br AS Pj_Red_Br_Dobavljaca, pjk.Pj_Red_Br AS "
              "Pj_Red_Br_Komitenta, z.Zur_Datum, z.Zur_Datum_Prijema, z.Zur_Valuta, "
              "z.Zur_Datum_Knjizenja, z.Zur_Datum_PDV, z.Zur_Proknjizeno_Fin, z.Zur_PDV, "
              "z.Zur_Obracunat_PDV, z.Zur_Reeksport, z.Zur_Ino, z.Zur_Ino AS INOSTRANI, "
              "v.Val_Oznaka, z.Zur_Kurs, z.Zur_Vrednost, z.Zur_Porez, ") +
            izracunateKolone(db, Odobreno::PoPismu) + s(", z.Zur_Ino_Osnovica, ") + robni +
            s(" AS Robni, z.Por_Id, por.Por_Stopa, tu.Tur_Oznaka, tu.Tur_Odbija_PDV, "
              "CASE WHEN tu.Tur_Odbija_PDV <> 0 THEN z.Zur_Vrednost ELSE 0 END AS "
              "Odbitna_Osnovica, CASE WHEN tu.Tur_Odbija_PDV <> 0 THEN z.Zur_Porez ELSE 0 END AS "
              "Odbitni_Porez, z.Znl_Id, ") +
            korisnik + s(" AS Kor_Id, z.Ugo_Id, z.Npl_Id, m.Pod_Id ") + izvorSaNazivima(false) +
            s(" LEFT JOIN Poslovne_Jedinice pjd ON pjd.Pj_Id = z.Pj_Id_Dobavljaca LEFT JOIN "
              "Poslovne_Jedinice pjk ON pjk.Pj_Id = z.Pj_Id_Komitenta") +
            gde +
            s(") SELECT k.*, t.Ut_Id, t.Por_Id AS tPor_Id, tp.Por_Stopa AS tPor_Stopa, "
              "ttu.Tur_Odbija_PDV AS tTur_Odbija_PDV, ttu.Tur_Oznaka AS Ttur_Oznaka, t.Tr_Id, "
              "tr.Tr_Oznaka, t.Ut_Iznos, t.Ut_Porez FROM k LEFT JOIN UR_Troskovi t ON t.Zur_Id = "
              "k.Zur_Id LEFT JOIN Porezi tp ON tp.Por_Id = t.Por_Id LEFT JOIN "
              "Tipovi_Ulaznih_Racuna ttu ON ttu.Tur_Id = t.Tur_Id LEFT JOIN Tipovi_Roba tr ON "
              "tr.Tr_Id = t.Tr_Id ORDER BY k.Zur_Red_Br, k.Zur_Id, t.Ut_Id"),
        v);
}

// A book row as the tests and builders read it: the list's row, a missing field read as empty,
// with `zamene` standing in for fields the list lacks (the one cost row of an invoice).
// `indeksi` keeps each name's position in the list once found (names are the code's literals).
using IndeksiKnjige = std::unordered_map<const char*, int>;
// Holds only references and pointers: the list, the replacements and the index map must outlive
// it, and it reads whichever row the list stands on. One index map belongs to one list, since
// positions differ between lists; a name not found is remembered as -1 and not searched again.
struct CitacKnjige {
    // The constructor is left implicit so that brojKnjige, tekst and the other helpers take a
    // plain RecordSet too.
    CitacKnjige(const RecordSet& red, const QHash<QString, QVariant>* z = nullptr,
                IndeksiKnjige* ind = nullptr)
        : r(red), zamene(z), indeksi(ind) {}
    QVariant operator()(const char* polje) const {
        // Names are lowercased for the lookup, so replacement keys must be inserted in lower case.
        if (zamene && !zamene->isEmpty())
            if (auto it = zamene->constFind(QString::fromLatin1(polje).toLower());
                it != zamene->cend())
                return *it;
        int i = -1;
        if (indeksi) {
            auto [it, nov] = indeksi->try_emplace(polje, -1);
            if (nov) it->second = r.indeksPolja(QLatin1String(polje));
            i = it->second;
        } else {
            i = r.indeksPolja(QLatin1String(polje));
        }
        return i < 0 ? QVariant() : r.value(i);
    }
    const RecordSet& r;
    const QHash<QString, QVariant>* zamene;
    IndeksiKnjige* indeksi;
};

double brojKnjige(const CitacKnjige& r, const char* polje) { return DajBrojPolja(r(polje)); }
bool istina(const CitacKnjige& r, const char* polje) { return DajLogickoPolja(r(polje)); }
QString tekst(const CitacKnjige& r, const char* polje) { return DajTekstPolja(r(polje)).trimmed(); }
// Cuts off decimals, so it suits ids and counts, not amounts.
int ceo(const CitacKnjige& r, const char* polje) { return int(brojKnjige(r, polje)); }

// A date bound on a day: an empty date fails a set bound.
bool uGranicama(const QVariant& datum, const QDateTime& od, const QDateTime& do_) {
    // Without bounds an invoice lacking the date passes too. Otherwise whole days are compared
    // with both ends included, the same range that granice gives the query.
    if (!od.isValid() && !do_.isValid()) return true;
    const QDateTime d = DajDatumPolja(datum);
    if (!d.isValid()) return false;
    if (od.isValid() && d.date() < od.date()) return false;
    return !(do_.isValid() && d.date() > do_.date());
}

// "da" and "sa" want the value true, "ne" and "bez" want it false; other text, the empty one
// included, does not filter.
bool daNe(const QString& izbor, bool vrednost) {
    if (izbor == QLatin1String("da") || izbor == QLatin1String("sa")) return vrednost;
    if (izbor == QLatin1String("ne") || izbor == QLatin1String("bez")) return !vrednost;
    return true;
}

// 2 takes both kinds, 1 only true; 0, like other numbers, takes only false.
bool bajt(int izbor, bool vrednost) { return izbor == 2 || (izbor == 1) == vrednost; }

// A cost row with a goods type counts as deductible even when no invoice type says so.
bool odbitanTrosak(const CitacKnjige& r) {
    return istina(r, "tTur_Odbija_PDV") || ceo(r, "Tr_Id") > 0;
}

// The cost row (or, without a split, the invoice) is taken by the rate and deductibility
// choices.
bool uzet(const CitacKnjige& r, const SelekcijaKnjigeUR& sel) {
    // With a split the rate and the deductibility come from the cost row, otherwise from the
    // invoice. If an invoice has rows at two rates and one is chosen, only the rows of that rate
    // add to its sums.
    const bool split = ceo(r, "Broj_Troskova") != 0;
    const int porId = ceo(r, split ? "tPor_Id" : "Por_Id");
    if (sel.lngPorId != 0 && porId != sel.lngPorId) return false;
    const bool odbitan = split ? odbitanTrosak(r) : istina(r, "Tur_Odbija_PDV");
    return sel.strOdbitniPDV.isEmpty() || daNe(sel.strOdbitniPDV, odbitan);
}

// Halves go away from zero: 0.125 gives 0.13 and -0.125 gives -0.13.
double dveDecimale(double x) { return std::round(x * 100) / 100; }

// Gives one spelling per rate, so that equal rates can be recognised by their text: the number 20
// and the text "20.00" both give "20", 7.5 gives "7.5", an empty rate "-", and text that is no
// number stays as it is.
QString stopaTekst(const QVariant& v) {
    // A whole rate reads back as the number it is; only other values go through their text.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong ||
        v.typeId() == QMetaType::Int) {
        const double d = v.toDouble();
        if (d == std::trunc(d) && std::abs(d) < 1e15) return QString::number(d);
    }
    const QString t = DajTekstPolja(v).trimmed();
    if (t.isEmpty()) return s("-");
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? QString::number(d) : t;
}

// The register's row of one invoice while it is built.
struct RedKnjige {
    QVariantList prvi;  // the copied columns, in the order of kolone()
    double vrednost = 0, porez = 0;
    // These stay null until a value is written, so the register can show an empty cell instead of
    // 0.
    QVariant placeno, odobreno, avansi, odbOsnovica, odbPorez, bezPoreza, pdv18, pdv8;
    QVariant vrDev, plDev, odDev, razDev;
    QVariant znlId, znlBrDok;
    // `odbija` holds "*" for deductible, "-" for not deductible, "x" for mixed, or nothing.
    QString turOznaka, porStopa, odbija;
    std::optional<double> vrednostRazlike;  // the remainder's value when not the shown one
    // Stays false when no cost row was taken; the remainder and the columns reduced by advances
    // are then left empty.
    bool imaIznose = false;
    bool reeksport = false;
    double inoOsnovica = 0;
};

// A null counts as 0, so the first addition turns an empty column into a number.
QVariant plus(const QVariant& a, double b) { return DajBrojPolja(a) + b; }

// A register row's copied columns and the whole invoice's values in its currency.
RedKnjige pocetakReda(const CitacKnjige& r) {
    const int zurId = ceo(r, "Zur_Id");
    const double ukupno = brojKnjige(r, "Zur_Vrednost");
    RedKnjige n;
    const int plId = ceo(r, "Pl_Id");
    QString naziv = tekst(r, "Fl_Naziv");
    // A company takes precedence over a person and is shown on three lines: name, tax number and
    // place.
    if (plId > 0) {
        naziv = tekst(r, "Pl_Naziv") + u'\n' + s("PIB:") + tekst(r, "Pl_PIB") + u'\n' +
                tekst(r, "Mes_Naziv");
    }
    const auto v = [&](const char* p) { return r(p); };
    // upisiRedove picks these by index, so a value inserted or moved here shifts the register's
    // columns unless the indexes there change with it.
    n.prvi = {zurId,
              v("Zur_Red_Br"),
              v("Zur_Br_Dok"),
              naziv,
              v("Zur_Datum"),
              v("Zur_Datum_Prijema"),
              v("Zur_Valuta"),
              v("Zupr_Br_Dok"),
              v("Pl_Id"),
              v("Fl_Id"),
              v("Oj_Id"),
              v("Oj_Oznaka"),
              istina(r, "Zur_Proknjizeno_Fin"),
              istina(r, "Zur_PDV"),
              istina(r, "Zur_Obracunat_PDV"),
              istina(r, "INOSTRANI"),
              ceo(r, "Broj_Troskova"),
              v("Zur_Datum_Knjizenja"),
              v("Zur_Datum_PDV"),
              v("Zur_Delovodni_Broj"),
              v("Pj_Red_Br_Dobavljaca"),
              v("Pj_Red_Br_Komitenta")};
    // Index 22. An invoice not marked foreign shows "rsd" whatever currency is stored with it.
    n.prvi.push_back(istina(r, "Zur_Ino") ? QVariant(tekst(r, "Val_Oznaka")) : QVariant(s("rsd")));
    // The whole invoice's values in its currency, even when only some rows are shown.
    if (const double kurs = brojKnjige(r, "Zur_Kurs"); kurs != 0) {
        // The paid amount is already in the currency and is not divided. With 11700 at a rate of
        // 117, 40 paid and 1170 approved: 100 - 40 - 10 leaves 50. Without a rate the four columns
        // stay empty, which also avoids dividing by 0.
        n.vrDev = ukupno / kurs;
        n.plDev = brojKnjige(r, "Zur_Placeno_Dev");
        n.odDev = brojKnjige(r, "Odobreno") / kurs;
        n.razDev = n.vrDev.toDouble() - n.plDev.toDouble() - n.odDev.toDouble();
    }
    n.znlId = r("Znl_Id");
    n.znlBrDok = r("Znl_Br_Dok");
    return n;
}

// The register's rows, in the order of PraznaKnjiga's columns; the list ends on its last row.
void upisiRedove(RecordSet& rsZ, const std::vector<RedKnjige>& redovi) {
    for (const RedKnjige& z : redovi) {
        const QVariant nista;
        QVariant razlika, avPorez, obrVr, obrPorez;
        if (z.imaIznose) {
            // `vrednostRazlike` replaces the shown value when that one covers only part of the
            // invoice while paid and approved cover all of it.
            razlika = z.vrednostRazlike.value_or(z.vrednost) - DajBrojPolja(z.placeno) -
                      DajBrojPolja(z.odobreno);
            const double av = DajBrojPolja(z.avansi);
            // The tax in the advances is taken in proportion: value 1200, tax 200 and advances 300
            // give 200 * 300 / 1200 = 50, leaving a value of 900 and a tax of 150. A value of 0
            // would divide by zero, so the advance tax is then 0.
            const double avp = z.vrednost == 0 ? 0 : z.porez * av / z.vrednost;
            avPorez = avp;
            obrVr = z.vrednost - av;
            obrPorez = z.porez - avp;
        }
        const auto& p = z.prvi;
        // Nothing checks names here: each value lands in the column at the same position in
        // PraznaKnjiga. Zur_Razlika and Npl_Id are written empty.
        rsZ.dodajRed({p[0],          p[1],
                      p[2],          p[3],
                      p[4],          p[5],
                      p[6],          z.vrednost,
                      z.porez,       z.porStopa.isEmpty() ? nista : QVariant(z.porStopa),
                      z.placeno,     nista,
                      razlika,       z.odbija.isEmpty() ? nista : QVariant(z.odbija),
                      z.odbOsnovica, z.odbPorez,
                      z.bezPoreza,   z.pdv18,
                      z.pdv8,        z.odobreno,
                      p[7],          p[8],
                      p[9],          p[10],
                      p[11],         z.turOznaka.isEmpty() ? nista : QVariant(z.turOznaka),
                      p[12],         p[13],
                      p[14],         p[15],
                      p[16],         p[17],
                      z.avansi,      avPorez,
                      obrVr,         obrPorez,
                      p[22],         z.vrDev,
                      z.odDev,       z.plDev,
                      z.razDev,      p[18],
                      p[19],         p[20],
                      p[21],         nista,
                      z.reeksport,   z.inoOsnovica,
                      z.znlId,       z.znlBrDok});
    }
    // Loading is closed once, after the last added row and before the position is moved; an empty
    // register has no row to move to.
    rsZ.zavrsiUcitavanje();
    if (rsZ.RecordCount() > 0) rsZ.MoveLast();
}

}  // namespace

namespace knjigaUlaznih {

// The order of columns is a contract with upisiRedove, so a new column goes in at the same place
// in both. The builders also return this set when their list is not open, so callers still get the
// columns.
RecordSet PraznaKnjiga() {
    const auto c = AdoTip::adInteger;
    const auto d = AdoTip::adDouble;
    const auto dt = AdoTip::adDate;
    const auto t = AdoTip::adVarWChar;
    const auto a = AdoTip::adVarChar;
    const auto b = AdoTip::adBoolean;
    return RecordSet::napravi({{s("Zur_ID"), c, 4},
                               {s("Zur_Red_Br"), c, 4},
                               {s("Zur_Br_Dok"), t, 30},
                               {s("Pl_Naziv"), t, 300},
                               {s("Zur_Datum"), dt, 8},
                               {s("Zur_Datum_Prijema"), dt, 8},
                               {s("Zur_Valuta"), dt, 8},
                               {s("Zur_Vrednost"), d, 8},
                               {s("Zur_Porez"), d, 8},
                               {s("Por_Stopa"), a, 40},
                               {s("Zur_Placeno"), d, 8},
                               {s("Zur_Razlika"), d, 8},
                               {s("Razlika"), d, 8},
                               {s("Tur_Odbija_PDV"), a, 1},
                               {s("Odbitna_Osnovica"), d, 8},
                               {s("Odbitni_Porez"), d, 8},
                               {s("Bez_Poreza"), d, 8},
                               {s("PDV_18"), d, 8},
                               {s("PDV_8"), d, 8},
                               {s("Odobreno"), d, 8},
                               {s("Zupr_Br_Dok"), t, 20},
                               {s("Pl_Id"), c, 4},
                               {s("Fl_Id"), c, 4},
                               {s("Oj_Id"), c, 4},
                               {s("Oj_Oznaka"), t, 60},
                               {s("Tur_Oznaka"), t, 160},
                               {s("Zur_Proknjizeno_Fin"), b, 1},
                               {s("Zur_PDV"), b, 1},
                               {s("Zur_Obracunat_PDV"), b, 1},
                               {s("Inostrani"), b, 1},
                               {s("Broj_Troskova"), c, 4},
                               {s("Zur_Datum_Knjizenja"), dt, 8},
                               {s("Iznos_Avansa"), d, 8},
                               {s("Iznos_Avansnog_Poreza"), d, 8},
                               {s("Obracunska_Vrednost"), d, 8},
                               {s("Obracunska_Vrednost_Poreza"), d, 8},
                               {s("Val_Oznaka"), a, 15},
                               {s("Zur_Vrednost_Dev"), d, 8},
                               {s("Odobreno_Dev"), d, 8},
                               {s("Zur_Placeno_Dev"), d, 8},
                               {s("Razlika_Dev"), d, 8},
                               {s("Zur_Datum_PDV"), dt, 8},
                               {s("Zur_Delovodni_Broj"), t, 30},
                               {s("Pj_Red_Br_Dobavljaca"), c, 4},
                               {s("Pj_Red_Br_Komitenta"), c, 4},
                               {s("Npl_Id"), c, 4},
                               {s("Zur_Reeksport"), b, 1},
                               {s("Zur_Ino_Osnovica"), d, 8},
                               {s("Znl_ID"), c, 4},
                               {s("Znl_Br_Dok"), t, 20}});
}

namespace {
bool prolaziSelekciju(const CitacKnjige& r, const SelekcijaKnjigeUR& sel) {
    // A choice of 0 means no choice for that field.
    const auto id = [&](int izbor, const char* polje) {
        return izbor == 0 || ceo(r, polje) == izbor;
    };
    if (!id(sel.lngPlId, "Pl_Id") || !id(sel.lngOjId, "Oj_Id") || !id(sel.lngZnlId, "Znl_Id") ||
        !id(sel.lngKorIdOdgLice, "Kor_Id") || !id(sel.lngUgoId, "Ugo_Id") ||
        !id(sel.lngNplId, "Npl_Id"))
        return false;
    if (!uGranicama(r("Zur_Datum"), sel.dtOd, sel.dtDo) ||
        !uGranicama(r("Zur_Datum_Knjizenja"), sel.dtOdKnj, sel.dtDoKnj) ||
        !uGranicama(r("Zur_Datum_PDV"), sel.dtOdPDV, sel.dtDoPDV))
        return false;
    // This one has no neutral value: a register holds either foreign or domestic invoices.
    if (istina(r, "Zur_Ino") != sel.blnInostrani) return false;
    if (!id(sel.lngPodId, "Pod_Id")) return false;
    if (!daNe(sel.strPDV, istina(r, "Zur_PDV"))) return false;
    if (!daNe(sel.strPDVIznos, brojKnjige(r, "Zur_Porez") != 0)) return false;
    const int troskova = ceo(r, "Broj_Troskova");
    // Only invoices with no cost row or with one can be decided here. With two or more the invoice
    // passes, and the builder later picks the rows that have the rate.
    if (sel.lngPorId > 0) {
        if (troskova == 0 && ceo(r, "Por_Id") != sel.lngPorId) return false;
        if (troskova == 1 && ceo(r, "tPor_Id") != sel.lngPorId) return false;
    }
    // The same split as for the rate: an invoice with several cost rows passes here whatever their
    // deductibility.
    if (!sel.strOdbitniPDV.isEmpty()) {
        if (troskova == 0 && !daNe(sel.strOdbitniPDV, istina(r, "Tur_Odbija_PDV"))) return false;
        if (troskova == 1 && !daNe(sel.strOdbitniPDV, odbitanTrosak(r))) return false;
    }
    if (sel.strObracunatPDV != QLatin1String("svi") &&
        !daNe(sel.strObracunatPDV, istina(r, "Zur_Obracunat_PDV")))
        return false;
    // Rounding to two decimals keeps tiny remainders of floating-point sums from making a settled
    // invoice look open: 99.999999 paid against 100 counts as 100.
    const double placeno = dveDecimale(brojKnjige(r, "Zur_Placeno"));
    const double ostatak =
        dveDecimale(brojKnjige(r, "Zur_Vrednost")) - dveDecimale(brojKnjige(r, "Odobreno"));
    // Settled means paid at least the value less the approved amount: 1000 with 100 approved needs
    // 900. Numbers other than 0 and 1 do not filter.
    if (sel.bytPlaceno == 1 && placeno < ostatak) return false;
    if (sel.bytPlaceno == 0 && placeno >= ostatak) return false;
    return bajt(sel.bytReeksport, istina(r, "Zur_Reeksport")) &&
           bajt(sel.bytVrsta, istina(r, "Robni"));
}
}  // namespace

// No replacements are given, so for an invoice with one cost row the record itself must carry
// tPor_Id, tTur_Odbija_PDV and Tr_Id; a missing one reads as empty.
bool ZadovoljavaSelekciju(const RecordSet& r, const SelekcijaKnjigeUR& sel) {
    return prolaziSelekciju(CitacKnjige(r), sel);
}

// `test` false skips the selection test of the invoice, but `sel` still decides which cost rows
// enter the sums.
RecordSet NapuniKnjigu(RecordSet lista, const SelekcijaKnjigeUR& sel, double opstaStopa,
                       bool test) {
    RecordSet rsZ = PraznaKnjiga();
    if (!lista.IsOpen()) return rsZ;
    // The rows of one invoice follow each other: by ordinal, then invoice (ordinals repeat).
    lista.setSort(s("Zur_Red_Br, Zur_Id"));
    std::vector<RedKnjige> redovi;
    int poslednji = 0;
    // The row test reads only the invoice's columns (the cost row's when it is the only one):
    // the rows of one invoice share its answer.
    int testiran = 0;
    bool prolazi = true;
    IndeksiKnjige indeksi;
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
        const CitacKnjige r(lista, nullptr, &indeksi);
        const int zurId = ceo(r, "Zur_Id");
        if (test) {
            // An id of 0 equals the starting value of `testiran`, so such rows are tested each
            // time instead of taking over an earlier answer.
            if (zurId != testiran || zurId == 0) {
                prolazi = prolaziSelekciju(r, sel);
                testiran = zurId;
            }
            if (!prolazi) continue;
        }
        const bool split = ceo(r, "Broj_Troskova") != 0;
        const double ukupno = brojKnjige(r, "Zur_Vrednost");
        // The part of the invoice this cost row carries, used to spread the amounts known only for
        // the whole invoice: a row of 250 in an invoice of 1000 has 0.25, so of 400 paid it gets
        // 100. A total of 0 gives a share of 0.
        const double udeo = split && ukupno != 0 ? brojKnjige(r, "Ut_Iznos") / ukupno : 0;
        // A change of id starts a new register row, which works only because the sort keeps the
        // rows of one invoice together. The test for an empty vector covers a first row with id 0.
        const bool novi = zurId != poslednji || redovi.empty();
        if (novi) redovi.push_back(pocetakReda(r));
        // The reference is taken anew in each pass because push_back may move the elements.
        RedKnjige& z = redovi.back();
        poslednji = zurId;
        z.reeksport = istina(r, "Zur_Reeksport");
        z.inoOsnovica = dveDecimale(brojKnjige(r, "Zur_Ino_Osnovica"));
        // The register row already exists at this point, so an invoice with no matching cost row
        // stays listed, with value and tax 0 and its paid and approved columns empty.
        if (!uzet(r, sel)) continue;
        z.imaIznose = true;
        // Without a split the invoice comes as a single row, so its amounts are assigned, not
        // added up.
        if (!split) {
            z.vrednost = ukupno;
            z.porez = brojKnjige(r, "Zur_Porez");
            z.placeno = brojKnjige(r, "Zur_Placeno");
            z.odobreno = brojKnjige(r, "Odobreno");
            z.avansi = brojKnjige(r, "Zatvoreno");
            const bool odbija = istina(r, "Tur_Odbija_PDV");
            const double odbPorez = brojKnjige(r, "Odbitni_Porez");
            if (odbPorez > 0 && odbija) {
                z.odbOsnovica = brojKnjige(r, "Odbitna_Osnovica");
                z.odbPorez = odbPorez;
                // PDV_18 takes the tax at the general rate and PDV_8 the tax at any other: with a
                // general rate of 20, tax at 20 goes to the first and tax at 10 to the second. The
                // exact comparison holds because OpstaStopa reads its value from the same rates
                // table.
                const bool opsta = DajBrojPolja(r("Por_Stopa")) == opstaStopa;
                z.pdv18 = opsta ? odbPorez : 0.0;
                z.pdv8 = opsta ? 0.0 : odbPorez;
            } else {
                z.odbOsnovica = 0.0;
                z.odbPorez = 0.0;
            }
            if (z.porez == 0) z.bezPoreza = z.vrednost;
            z.turOznaka = tekst(r, "Tur_Oznaka");
            z.porStopa = stopaTekst(r("Por_Stopa"));
            z.odbija = odbija ? s("*") : s("-");
            continue;
        }
        const double iznos = brojKnjige(r, "Ut_Iznos");
        const double porez = brojKnjige(r, "Ut_Porez");
        const bool odbitan = odbitanTrosak(r);
        z.vrednost += iznos;
        z.porez += porez;
        z.placeno = plus(z.placeno, brojKnjige(r, "Zur_Placeno") * udeo);
        z.odobreno = plus(z.odobreno, brojKnjige(r, "Odobreno") * udeo);
        z.avansi = plus(z.avansi, brojKnjige(r, "Zatvoreno") * udeo);
        // Unlike the branch without a split, the deductible columns stay empty, not 0, when no row
        // qualifies.
        if (porez > 0 && odbitan) {
            z.odbOsnovica = plus(z.odbOsnovica, iznos);
            z.odbPorez = plus(z.odbPorez, porez);
            // A missing rate must not pass for a rate of 0, which is what OpstaStopa gives when
            // its query fails.
            const bool opsta = DajBrojPolja(r("tPor_Stopa")) == opstaStopa &&
                               !DajTekstPolja(r("tPor_Stopa")).trimmed().isEmpty();
            z.pdv18 = plus(z.pdv18, opsta ? porez : 0.0);
            z.pdv8 = plus(z.pdv8, opsta ? 0.0 : porez);
        }
        // The tax of the whole invoice decides, and its whole value is assigned; adding it would
        // count it once per cost row.
        if (brojKnjige(r, "Zur_Porez") == 0) z.bezPoreza = ukupno;
        // Marks, each once, after a comma.
        for (const char* p : {"Ttur_Oznaka", "Tr_Oznaka"}) {
            const QString m = tekst(r, p);
            if (m.isEmpty() || z.turOznaka.contains(m)) continue;
            z.turOznaka += (z.turOznaka.isEmpty() ? QString() : s(",")) + m;
        }
        const QString stopa = stopaTekst(r("tPor_Stopa"));
        // Whole items are compared, so a rate of 2 is not taken as present in "20". Rows at 20, 10
        // and 20 give "20,10".
        if (!z.porStopa.split(u',').contains(stopa))
            z.porStopa += (z.porStopa.isEmpty() ? QString() : s(",")) + stopa;
        const QString oznaka = odbitan ? s("*") : s("-");
        // The first row sets the mark and a differing one turns it to "x", which then stays, since
        // it equals neither "*" nor "-".
        if (z.odbija.isEmpty())
            z.odbija = oznaka;
        else if (z.odbija != oznaka)
            z.odbija = s("x");
    }
    upisiRedove(rsZ, redovi);
    return rsZ;
}

// Expects one row per invoice and keeps the order of the list. PDV_18 and PDV_8 stay empty on this
// path.
RecordSet NapuniKnjiguIzListe(RecordSet lista, const SelekcijaKnjigeUR& sel,
                              const CitanjeTroskova& troskovi) {
    RecordSet rsZ = PraznaKnjiga();
    if (!lista.IsOpen()) return rsZ;
    std::vector<RedKnjige> redovi;
    IndeksiKnjige indeksi;
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
        // The count is needed before the replacements exist, so a reader without them is used
        // first.
        const int troskova = ceo(CitacKnjige(lista, nullptr, &indeksi), "Broj_Troskova");
        TroskoviKnjige t;
        // Invoices without cost rows cost no call, and an empty callback is allowed: the invoice
        // then has no rows to sum.
        if (troskova > 0 && troskovi)
            t = troskovi(ceo(CitacKnjige(lista, nullptr, &indeksi), "Zur_Id"));
        RecordSet& tr = t.troskovi;
        const bool imaTroskove = tr.IsOpen() && tr.RecordCount() > 0;
        // The row test reads the one cost row's rate and deductibility.
        QHash<QString, QVariant> zamene;
        // The list lacks the cost columns that prolaziSelekciju reads for an invoice with one cost
        // row, so that row supplies them. With more rows the test does not look at them.
        if (troskova == 1 && imaTroskove) {
            tr.MoveFirst();
            zamene.insert(s("tpor_id"), tr.value(s("Por_Id")));
            zamene.insert(s("ttur_odbija_pdv"), tr.value(s("Tur_Odbija_PDV")));
            zamene.insert(s("tr_id"), tr.value(s("Tr_Id")));
        }
        const CitacKnjige r(lista, &zamene, &indeksi);
        if (!prolaziSelekciju(r, sel)) continue;
        RedKnjige z = pocetakReda(r);
        z.imaIznose = true;
        z.reeksport = istina(r, "Zur_Reeksport");
        const double ukupno = brojKnjige(r, "Zur_Vrednost");
        z.vrednost = ukupno;
        // Paid and approved are not divided among cost rows here, so the remainder needs the whole
        // value. For an invoice of 1000, fully paid, with 400 at the chosen rate, the value shown
        // is 400 and the remainder 1000 - 1000 = 0, not -600.
        z.vrednostRazlike = ukupno;
        z.porez = brojKnjige(r, "Zur_Porez");
        z.turOznaka = tekst(r, "Tur_Oznaka");
        z.placeno = brojKnjige(r, "Zur_Placeno");
        z.odobreno = brojKnjige(r, "Odobreno");
        z.avansi = brojKnjige(r, "Zatvoreno");
        if (troskova == 0) {
            if (ceo(r, "Por_Id") != 0) z.porStopa = stopaTekst(r("Por_Stopa"));
            const bool odbija = istina(r, "Tur_Odbija_PDV");
            if (odbija) z.odbija = s("*");
            // A negative tax counts as deductible here too, while the cost rows below need a
            // positive one.
            const bool odbitno = z.porez != 0 && odbija;
            z.odbOsnovica = odbitno ? ukupno : 0.0;
            z.odbPorez = odbitno ? z.porez : 0.0;
            if (z.porez == 0) z.bezPoreza = ukupno;
        } else {
            // With a chosen rate the sums start again from 0 and take only matching cost rows;
            // otherwise the invoice's own value and tax stand.
            if (sel.lngPorId > 0) z.vrednost = z.porez = 0;
            double osnovica = 0, odbitni = 0, bez = 0;
            // Reads the row `tr` stands on at the moment of the call, so it must be positioned
            // first.
            const auto uzetTrosak = [&] {
                return sel.lngPorId == 0 || ceo(tr, "Por_Id") == sel.lngPorId;
            };
            // A record without a type name counts as deductible. The same rule serves the cost
            // rows and the type groups further down.
            const auto odbitan = [&](const CitacKnjige& c) {
                return istina(c, "Tur_Odbija_PDV") || tekst(c, "Tur_NAZIV").isEmpty();
            };
            if (imaTroskove && tr.RecordCount() == 1) {
                tr.MoveFirst();
                z.turOznaka = tekst(tr, "Tur_Oznaka") + tekst(tr, "Tr_Oznaka");
                if (uzetTrosak()) {
                    const double iznos = brojKnjige(tr, "Ut_Iznos");
                    const double pdv = brojKnjige(tr, "Ut_Porez");
                    z.porStopa = stopaTekst(tr.value(s("Por_Stopa")));
                    if (pdv > 0 && odbitan(tr)) {
                        osnovica = iznos;
                        odbitni = pdv;
                    }
                    if (pdv == 0) bez = iznos;
                    // The row's own amounts replace those of the invoice, even when no rate is
                    // chosen.
                    z.vrednost = iznos;
                    z.porez = pdv;
                }
            } else if (imaTroskove) {
                // The marks cover all cost rows, also those the chosen rate leaves out.
                z.turOznaka = OznakeTroskova(tr);
                QString stope;
                for (tr.MoveFirst(); !tr.Eof(); tr.MoveNext()) {
                    if (!uzetTrosak()) continue;
                    const double iznos = brojKnjige(tr, "Ut_Iznos");
                    const double pdv = brojKnjige(tr, "Ut_Porez");
                    if (pdv == 0) bez += iznos;
                    if (pdv > 0 && odbitan(tr)) {
                        osnovica += iznos;
                        odbitni += pdv;
                    }
                    // Repeated rates are kept, one per cost row taken, such as "20,20,10"; the
                    // leading comma is cut off after the loop.
                    stope += s(",") + stopaTekst(tr.value(s("Por_Stopa")));
                    // Without a chosen rate the value and tax already hold the invoice's totals,
                    // and adding the rows would double them.
                    if (sel.lngPorId > 0) {
                        z.vrednost += iznos;
                        z.porez += pdv;
                    }
                }
                z.porStopa = stope.mid(1);
            }
            z.odbOsnovica = osnovica;
            z.odbPorez = odbitni;
            z.bezPoreza = bez;
            // The deductibility mark of the cost-type groups.
            RecordSet& g = t.grupe;
            // No groups give "*". A single group gives "*" or nothing. Several give "*" when all
            // are deductible, nothing when none is, and "x" otherwise: two out of three give "x".
            int odbijaju = 0, grupa = 0;
            if (g.IsOpen())
                for (g.MoveFirst(); !g.Eof(); g.MoveNext(), ++grupa)
                    if (odbitan(g)) ++odbijaju;
            if (grupa == 0)
                z.odbija = s("*");
            else if (grupa == 1)
                z.odbija = odbijaju == 1 ? s("*") : QString();
            else
                z.odbija = odbijaju == 0 ? QString() : odbijaju == grupa ? s("*") : s("x");
        }
        // A chosen rate that matched no cost row leaves the value at the 0 set above, and the
        // invoice is left out of the register.
        if (z.vrednost == 0 && sel.lngPorId > 0) continue;
        redovi.push_back(std::move(z));
    }
    upisiRedove(rsZ, redovi);
    return rsZ;
}

// The callback runs two reads for each invoice that has cost rows, one for the rows and one for
// the type groups, so the time grows with the length of the list.
RecordSet ListaIzKnjige(const SelekcijaKnjigeUR& sel) {
    clsZurKnjiga k;
    k.NapuniListu(sel.lngPorId);
    return NapuniKnjiguIzListe(k.rsLista, sel, [](int zurId) {
        clsTroskovi t;
        t.Izlistaj(zurId, 0);
        t.IzlistajGrupnoPoTipovima(zurId);
        return TroskoviKnjige{t.rsLista, t.rsListaPoTipovima};
    });
}

QString OznakeTroskova(RecordSet troskovi) {
    QString oznaka;
    if (!troskovi.IsOpen()) return oznaka;
    for (troskovi.MoveFirst(); !troskovi.Eof(); troskovi.MoveNext()) {
        const QString deo = tekst(troskovi, "Tur_Oznaka") + tekst(troskovi, "Tr_Oznaka");
        const QString novi = oznaka.isEmpty() ? deo : oznaka + s(",") + deo;
        // The first mark is taken at any length; a later one only if the whole text stays within
        // 49 characters. One that does not fit is skipped whole, and a shorter one after it may
        // still go in: after 45 characters "ABCD" would make 50 and is left out, while "AB" makes
        // 48.
        if (oznaka.isEmpty() || novi.size() <= 49) oznaka = novi;
    }
    return oznaka;
}

// Only the firm, the invoice and the dates go to the query; the other choices in `sel` are left to
// prolaziSelekciju and uzet.
RecordSet KnjigaLista(const SelekcijaKnjigeUR& sel, int zurId) {
    try {
        return DBAccess().RunSPReturnRS(
            s("s_Zu_Rac_Knjiga_Lista"),
            {parametri::firma(), parametri::ceo("@ZurId", zurId),
             parametri::datum(s("@Od"), sel.dtOd), parametri::datum(s("@Do"), sel.dtDo),
             parametri::datum(s("@OdKnj"), sel.dtOdKnj), parametri::datum(s("@DoKnj"), sel.dtDoKnj),
             parametri::datum(s("@OdPDV"), sel.dtOdPDV),
             parametri::datum(s("@DoPDV"), sel.dtDoPDV)});
    } catch (const std::exception&) {
        // NapuniKnjigu turns a set that is not open into an empty register, so a failed query does
        // not stop the caller.
        return RecordSet();
    }
}

// The highest rate in the table is taken as the general one.
double OpstaStopa() {
    try {
        return DajBrojPolja(Sql::skalar(modBaza::cnBaza(), s("SELECT MAX(Por_Stopa) FROM Porezi")));
    } catch (const std::exception&) {
        // No positive rate equals 0, so NapuniKnjigu then puts the tax of such rates into PDV_8.
        return 0;
    }
}

// The dates narrow the query; NapuniKnjigu then tests the full selection, dates included.
RecordSet Lista(const SelekcijaKnjigeUR& sel) {
    clsZurKnjiga k;
    k.Izlistaj(sel.dtOd, sel.dtDo, sel.dtOdKnj, sel.dtDoKnj, sel.dtOdPDV, sel.dtDoPDV);
    return NapuniKnjigu(k.rsLista, sel, OpstaStopa());
}

RecordSet Red(int zurId, const SelekcijaKnjigeUR& sel) {
    // An id of 0 or less would make upitKnjige return the whole book instead of one invoice.
    if (zurId < 1) return PraznaKnjiga();
    // The query gets a default selection and the invoice test is off, so the invoice comes back
    // even if it no longer fits `sel`. The real `sel` still picks the cost rows, so the sums
    // follow the same rate and deductibility choices as in Lista.
    return NapuniKnjigu(KnjigaLista(SelekcijaKnjigeUR{}, zurId), sel, OpstaStopa(), false);
}

// The name must stay the same as the one KnjigaLista calls.
void registrujListu() {
    KatalogProcedura::registruj(s("s_Zu_Rac_Knjiga_Lista"),
                                [](PozivProcedure& p) { p.vratiSkup(upitKnjige(p)); });
}

}  // namespace knjigaUlaznih
}  // namespace zorel

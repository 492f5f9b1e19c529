/*
 * Stores interest calculations with their lines and payments through stored procedures, and
 * computes them. A run reads the header and the payments, cuts the time from the day after the due
 * date to the end date at month ends, payments and rate changes, and compounds the interest from
 * stretch to stretch. Its lines are gathered in memory and written only when all are known, inside
 * one transaction. Rates looked up on the way are cached for one run, or for a whole batch when a
 * customer's invoices are calculated together.
 */
#include "finance/kamate/clsObracunKamata.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "sales/knjiga/clsZirKnjiga.h"

#include <algorithm>
#include <cmath>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modOpsti::Prijavljeno;
using modOpsti::Tiho;
using modStandardneFunkcije::DajTekstPolja;
using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::logicki;
using parametri::tekst;

const QString kIzvorObracunKamata = QStringLiteral("BUS.Zaglavlja_Obracuna_Kamata");
const QString kNaslovKamata = QStringLiteral("Obracun kamata");

// The number's width: three digits, "/" and the year.
constexpr int kDuzinaBrojaKamata = 6;

// A run stopped before it wrote anything, its cause already shown.
struct Prekid {};
// A write of the run failed, already reported: the run is rolled back.
struct Neuspeh {};

// An invalid day stays invalid, so a missing date is not turned into a real one on its way to the
// database.
QDateTime danObracunKamata(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// A field's date; an empty one (Null, or the zero date) is invalid.
QDate datumPolja(const RecordSet& rs, const char* kolona) {
    const QVariant v = rs.value(QLatin1String(kolona));
    if (v.isNull() || !v.isValid()) return {};
    const QDate d = modStandardneFunkcije::DajDatumPolja(v).date();
    return d == modStandardneFunkcije::NultiDan() ? QDate() : d;
}

// A number as stored (Null as 0), unrounded: the run computes in full precision.
double iznosObracunKamata(const RecordSet& rs, const char* kolona) {
    const QVariant v = rs.value(QLatin1String(kolona));
    return v.isNull() ? 0 : v.toDouble();
}
// Ids and small codes are read through the double as well; Null gives 0, which means none.
int idObracunKamata(const RecordSet& rs, const char* kolona) {
    return int(std::lround(iznosObracunKamata(rs, kolona)));
}

// A payment link's date: that of its statement, its cash document or its set-off.
QDate datumUplate(const RecordSet& rs) {
    // The first valid date in this order wins. A column the record set does not have is skipped,
    // so the same function serves lists of different shape.
    for (const char* k : {"Ziz_Datum", "Zblg_Datum", "Zkp_Datum"}) {
        if (rs.indeksPolja(QLatin1String(k)) < 0) continue;
        const QDate d = datumPolja(rs, k);
        if (d.isValid()) return d;
    }
    return {};
}

// Names the debt whose payment links are read: an invoice, an instalment, or 0 for the one that
// does not apply.
RacuniUplate racun(int zirId, int rataId) {
    RacuniUplate r;
    r.zirId = zirId;
    r.rataId = rataId;
    return r;
}

// The header's parameters, shared by adding and changing so that both pass the same set. The list
// handed in already holds the first parameter: the firm when adding, the record's id when
// changing.
modOpsti::ListaParametara zaglavlje(modOpsti::ListaParametara l, int plId, int flId, int zirId,
                                    int rataId, int redBr, const QString& brDok,
                                    const QDateTime& dt, const QDateTime& racuna,
                                    const QDateTime& valute, const QDateTime& doDana, double dug,
                                    double placeno, double osnova, const QString& napomena,
                                    bool interni, int tip, double fiksna) {
    l << ceo(s("@PlId"), plId) << ceo(s("@FlId"), flId) << ceo(s("@ZirId"), zirId)
      << ceo(s("@RataId"), rataId) << ceo(s("@RedBr"), redBr)
      << tekst(s("@BrDok"), 15, brDok, AdoTip::adVarWChar) << datum(s("@Datum"), dt)
      << datum(s("@DatumRacuna"), racuna) << datum(s("@DatumValute"), valute)
      << datum(s("@DatumDo"), doDana) << broj(s("@Dugovanje"), dug) << broj(s("@Placeno"), placeno)
      << broj(s("@Osnova"), osnova) << tekst(s("@Napomena"), 150, napomena, AdoTip::adVarWChar)
      << logicki(s("@Interni"), interni) << ceo(s("@TipStope"), tip)
      << broj(s("@FiksnaStopa"), fiksna);
    return l;
}

// A line of the run, written once the whole run is computed.
struct Linija {
    // One of upl and uok names the payment shown on the line, and both are 0 when there is none.
    // redBr is 0 for the opening line and 1 for every stretch.
    int upl, uok, redBr;
    QString opis;
    QDate od, doD;
    double staro, novo;
    int dana;
    double stopa, uplata, faktor, kamata;
};

}  // namespace

// The running values of one run.
struct clsObracunKamata::Tok {
    // vlasnik is the owner part of the rate cache's keys: 0 for the general rates, else the
    // calculation's id.
    int zokId = 0, vlasnik = 0, godina = 0, mesec = 0, duzina = 0;
    // staro is the balance before the pending payment and novo the one after it, on which interest
    // runs. kamata is the interest of the last closed stretch, not yet in novo: whoever calls
    // zatvori has to add it.
    double staro = 0, novo = 0, kamata = 0;
    Uplata naCekanju;  // the payment recorded on the next line
    std::vector<Linija> linije;
};

clsObracunKamata::clsObracunKamata() = default;

clsObracunKamata::~clsObracunKamata() {
    for (RecordSet* rs : {&rsLista, &rsJedno, &rsStavke, &rsUplate})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

// The member is replaced only by an open set. After a failed read the earlier rows remain, so a
// caller that must not meet them empties the member first, as obracunaj does before Vidi.
void clsObracunKamata::Izlistaj(bool blnInterni) {
    Tiho(kIzvorObracunKamata, "Izlistaj", 0, [&] {
        RecordSet rs = dba_.RunSPReturnRS(s("s_Zaglavlja_Obracuna_Kamata_Lista"),
                                          {parametri::firma(), logicki(s("@Interni"), blnInterni)});
        if (rs.IsOpen()) rsLista = std::move(rs);
        return 0;
    });
}

void clsObracunKamata::Vidi(int lngZokId) {
    Tiho(kIzvorObracunKamata, "Vidi", 0, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(s("s_Zaglavlja_Obracuna_Kamata_Vidi"), {ceo(s("@ZokId"), lngZokId)});
        if (rs.IsOpen()) rsJedno = std::move(rs);
        return 0;
    });
}

void clsObracunKamata::IzlistajStavke(int lngZokId) {
    Tiho(kIzvorObracunKamata, "IzlistajStavke", 0, [&] {
        RecordSet rs =
            dba_.RunSPReturnRS(s("s_Stavke_Obracuna_Kamata_List"), {ceo(s("@ZokId"), lngZokId)});
        if (rs.IsOpen()) rsStavke = std::move(rs);
        return 0;
    });
}

void clsObracunKamata::IzlistajUplate(int lngZokId) {
    Tiho(kIzvorObracunKamata, "IzlistajUplate", 0, [&] {
        RecordSet rs = dba_.RunSPReturnRS(s("s_Uplate_OK_Lista"), {ceo(s("@ZokId"), lngZokId)});
        if (rs.IsOpen()) rsUplate = std::move(rs);
        return 0;
    });
}

// Ordinals run separately for each family and year; the family is stored as -1 for internal and 0
// for service calculations. zokId is the record being changed, 0 for a new one.
RedniBroj::Opseg clsObracunKamata::OpsegRednogBroja(bool interni, int godina, int zokId) {
    return {.tabela = s("Zaglavlja_Obracuna_Kamata"),
            .kolona = s("Zok_Red_Br"),
            .serija = {{s("Zok_Interni"), interni ? -1 : 0}},
            .kolonaDatuma = s("Zok_Datum"),
            .godina = godina,
            .kljuc = s("Zok_Id"),
            .id = zokId};
}

// The same scope for the document number. With sveGodine the date column is dropped, so the number
// is compared with those of all years. The lock is taken on the ordinal's scope without a record
// id, so ordinal and number of one family and year share a single lock.
RedniBroj::Opseg clsObracunKamata::OpsegBroja(bool interni, int godina, int zokId, bool sveGodine) {
    RedniBroj::Opseg o = OpsegRednogBroja(interni, godina, zokId);
    o.kolona = s("Zok_Br_Dok");
    if (sveGodine) o.kolonaDatuma.clear();
    o.zakljucaj = [r = OpsegRednogBroja(interni, godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// A number of six characters, such as 007/24: the counter fills what the year's suffix leaves.
QString clsObracunKamata::PredlogBroja(bool interni) {
    const std::vector<modStandardneFunkcije::Uslov> porodica{{s("Zok_Interni"), interni ? -1 : 0}};
    return modStandardneFunkcije::DajSledecuSifru(s("Zaglavlja_Obracuna_Kamata"), s("Zok_Br_Dok"),
                                                  porodica, kDuzinaBrojaKamata, QString(),
                                                  modStandardneFunkcije::SufiksGodine());
}

// Gives Dodaj its replacement when a proposed number has been taken in the meantime.
QString clsObracunKamata::SledeciBroj(bool interni) {
    const std::vector<modStandardneFunkcije::Uslov> porodica{{s("Zok_Interni"), interni ? -1 : 0}};
    return modStandardneFunkcije::DajSledecuSifru(
        s("Zaglavlja_Obracuna_Kamata"), s("Zok_Br_Dok"), porodica, kDuzinaBrojaKamata, QString(),
        modStandardneFunkcije::SufiksGodine(), s("0"), true);
}

// Returns the new id, or 0 after a refusal that was already shown. On success lngRedBr and
// strBrDok hold what was really stored, which may differ from what was passed in, so the caller
// should show these.
int clsObracunKamata::Dodaj(int lngPlId, int lngFlId, int lngZirId, int lngRataId, int redBr,
                            const QString& strBrdok, const QDateTime& dtDatum,
                            const QDateTime& dtDatumRacuna, const QDateTime& dtDatumValute,
                            const QDateTime& dtDatumDo, double dblDugovanje, double dblPlaceno,
                            double dblOsnova, const QString& strNapomena, bool blnInterni,
                            int intTipStope, double dblFiksnaStopa) {
    return Prijavljeno(kIzvorObracunKamata, "Dodaj", 0, [&] {
        try {
            const int godina = dtDatum.date().year();
            Transakcija t;
            // A taken ordinal gives way to the next free one (the dialog tells it).
            const int rb = RedniBroj::Uzmi(OpsegRednogBroja(blnInterni, godina), redBr);
            // Only a number left as proposed may be exchanged for another. One the user typed is
            // kept as it is, and if it is taken the adding is refused.
            const bool predlog = !strPredlozeniBrDok.isEmpty() && strBrdok == strPredlozeniBrDok;
            // The proposal is checked against all years, a typed number only within the year of
            // the calculation's date.
            const std::optional<QString> broj =
                RedniBroj::UzmiBroj(OpsegBroja(blnInterni, godina, 0, predlog), strBrdok, predlog,
                                    [&] { return SledeciBroj(blnInterni); });
            if (!broj) {
                t.Potvrdi();  // nothing written
                modOpsti::PrikaziGresku(kNaslovKamata, RedniBroj::PorukaDuplikataBroja());
                return 0;
            }
            const int id = dba_.RunSPReturnInteger(
                s("s_Zaglavlja_Obracuna_Kamata_Dodaj"),
                zaglavlje({parametri::firma()}, lngPlId, lngFlId, lngZirId, lngRataId, rb, *broj,
                          dtDatum, dtDatumRacuna, dtDatumValute, dtDatumDo, dblDugovanje,
                          dblPlaceno, dblOsnova, strNapomena, blnInterni, intTipStope,
                          dblFiksnaStopa));
            // Without an id the call ends before the commit, and the members keep their earlier
            // values.
            if (id <= 0) return id;
            t.Potvrdi();
            lngRedBr = rb;
            strBrDok = *broj;
            if (predlog) strPredlozeniBrDok = strBrDok;  // a replaced proposal is still one
            return id;
        } catch (const std::exception& e) {
            // Another workstation can still take the number between the check and the write. The
            // duplicate then comes back as an exception and is shown as a refusal; other errors go
            // on to Prijavljeno.
            if (!RedniBroj::JeDuplikat(e)) throw;
            modOpsti::PrikaziGresku(kNaslovKamata, RedniBroj::PorukaDuplikata(e));
            return 0;
        }
    });
}

// Returns true only when the change was written. obracunaj calls it too, to rewrite the base at
// the end of a run, so a refusal here also fails the run.
bool clsObracunKamata::Izmeni(int lngZokId, int lngPlId, int lngFlId, int lngZirId, int lngRataId,
                              int redBr, const QString& strBrdok, const QDateTime& dtDatum,
                              const QDateTime& dtDatumRacuna, const QDateTime& dtDatumValute,
                              const QDateTime& dtDatumDo, double dblDugovanje, double dblPlaceno,
                              double dblOsnova, const QString& strNapomena, bool blnInterni,
                              int intTipStope, double dblFiksnaStopa) {
    using namespace modStandardneFunkcije;
    // Cleared first, so that after a false result it tells a refused number (true) from a failed
    // write (false).
    blnOdbijeno = false;
    return Prijavljeno(kIzvorObracunKamata, "Izmeni", false, [&] {
        try {
            Transakcija t;
            // A changed ordinal or number, or one moved into another year or family, must be
            // free there.
            const RecordSet bio =
                Sql::upit(modBaza::cnBaza(),
                          s("SELECT Zok_Red_Br, Zok_Br_Dok, Zok_Datum, Zok_Interni FROM "
                            "Zaglavlja_Obracuna_Kamata WHERE Zok_Id = :Id"),
                          {{s("Id"), lngZokId}});
            bool pomerenRbr = false, pomerenBroj = false;
            if (!bio.Eof()) {
                const QDateTime bioDatum = DajDatumPolja(bio.value(s("Zok_Datum")));
                const int godina = dtDatum.date().year();
                // A move counts even when the number itself stays: number 7 of 2023 redated into
                // 2024 may meet another 7 there, so both values are checked again.
                const bool premesten = !bioDatum.isValid() || bioDatum.date().year() != godina ||
                                       DajLogickoPolja(bio.value(s("Zok_Interni"))) != blnInterni;
                pomerenRbr = premesten || int(DajBrojPolja(bio.value(s("Zok_Red_Br")))) != redBr;
                pomerenBroj = premesten || DajTekstPolja(bio.value(s("Zok_Br_Dok"))) != strBrdok;
                QString odbijeno;
                // The record's own id goes into both scopes, so that the record can be left out
                // when its values are looked for. An empty text means that the change is allowed.
                odbijeno = RedniBroj::OdbijenaIzmena(
                    OpsegRednogBroja(blnInterni, godina, lngZokId), pomerenRbr, redBr,
                    OpsegBroja(blnInterni, godina, lngZokId), pomerenBroj, strBrdok);
                if (!odbijeno.isEmpty()) {
                    t.Potvrdi();  // nothing written
                    blnOdbijeno = true;
                    modOpsti::PrikaziGresku(kNaslovKamata, odbijeno);
                    return false;
                }
            }
            if (!dba_.RunSP(s("s_Zaglavlja_Obracuna_Kamata_Izmeni"),
                            zaglavlje({ceo(s("@ZokId"), lngZokId)}, lngPlId, lngFlId, lngZirId,
                                      lngRataId, redBr, strBrdok, dtDatum, dtDatumRacuna,
                                      dtDatumValute, dtDatumDo, dblDugovanje, dblPlaceno, dblOsnova,
                                      strNapomena, blnInterni, intTipStope, dblFiksnaStopa)))
                return false;  // reported
            // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
            RedniBroj::OcistiPonovljene(QStringLiteral("Zaglavlja_Obracuna_Kamata"),
                                        QStringLiteral("Zok_Id"), lngZokId,
                                        {{pomerenRbr, QStringLiteral("Zok_Red_Br_Ponovljen")},
                                         {pomerenBroj, QStringLiteral("Zok_Br_Dok_Ponovljen")}});
            t.Potvrdi();
            return true;
        } catch (const std::exception& e) {
            // The checks above can be overtaken by another user's write; the duplicate the
            // database then reports counts as a refusal as well.
            if (!RedniBroj::JeDuplikat(e)) throw;
            blnOdbijeno = true;
            modOpsti::PrikaziGresku(kNaslovKamata, RedniBroj::PorukaDuplikata(e));
            return false;
        }
    });
}

bool clsObracunKamata::Brisi(int lngZokId) {
    return Tiho(kIzvorObracunKamata, "Brisi", false, [&] {
        return dba_.RunSP(s("s_Zaglavlja_Obracuna_Kamata_Brisi"), {ceo(s("@ZokId"), lngZokId)});
    });
}

// Returns the new line's id. A run takes 0 or less as a failed write and abandons all its lines.
// The description holds 50 characters, to which the run cuts its texts beforehand.
int clsObracunKamata::DodajStavku(int lngZokId, int lngUplId, int lngUokId, int lngRedBr,
                                  const QString& strOpis, const QDateTime& dtOd,
                                  const QDateTime& dtDo, double dblStanjeStaro,
                                  double dblStanjeNovo, int lngBrojDana, double dblKamatnaStopa,
                                  double dblUplata, double dblKonformnaStopa, double dblKamata) {
    return Prijavljeno(kIzvorObracunKamata, "Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(
            s("s_Stavke_Obracuna_Kamata_Dodaj"),
            {ceo(s("@ZokId"), lngZokId), ceo(s("@UplId"), lngUplId), ceo(s("@UokId"), lngUokId),
             ceo(s("@RedBr"), lngRedBr), tekst(s("@Opis"), 50, strOpis, AdoTip::adVarWChar),
             datum(s("@Od"), dtOd), datum(s("@Do"), dtDo), broj(s("@StanjeStaro"), dblStanjeStaro),
             broj(s("@StanjeNovo"), dblStanjeNovo), ceo(s("@BrojDana"), lngBrojDana),
             broj(s("@KamatnaStopa"), dblKamatnaStopa), broj(s("@Uplata"), dblUplata),
             broj(s("@KonformnaStopa"), dblKonformnaStopa), broj(s("@Kamata"), dblKamata)});
    });
}

bool clsObracunKamata::BrisiStavke(int lngZokId) {
    return Tiho(kIzvorObracunKamata, "BrisiStavke", false, [&] {
        return dba_.RunSP(s("s_Stavke_Obracuna_Kamata_Brisi_Sve"), {ceo(s("@ZokId"), lngZokId)});
    });
}

// These payments belong to the calculation itself, and a run reads them only when Zok_Interni is
// false; an internal calculation uses the payment links of its invoice or instalment. No run is
// started here, so the stored lines show the payment only after the next Obracunaj.
int clsObracunKamata::DodajUplatu(int lngZokId, const QDateTime& dtDatum, double dblIznos) {
    return Prijavljeno(kIzvorObracunKamata, "DodajUplatu", 0, [&] {
        return dba_.RunSPReturnInteger(
            s("s_Uplate_OK_Dodaj"),
            {ceo(s("@ZokId"), lngZokId), datum(s("@Datum"), dtDatum), broj(s("@Iznos"), dblIznos)});
    });
}

bool clsObracunKamata::IzmeniUplatu(int lngUokId, const QDateTime& dtDatum, double dblIznos) {
    return Prijavljeno(kIzvorObracunKamata, "IzmeniUplatu", false, [&] {
        return dba_.RunSP(
            s("s_Uplate_OK_Izmeni"),
            {ceo(s("@UokId"), lngUokId), datum(s("@Datum"), dtDatum), broj(s("@Iznos"), dblIznos)});
    });
}

bool clsObracunKamata::BrisiUplatu(int lngUokId) {
    return Tiho(kIzvorObracunKamata, "BrisiUplatu", false,
                [&] { return dba_.RunSP(s("s_Uplate_OK_Brisi"), {ceo(s("@UokId"), lngUokId)}); });
}

// The rate is a percentage for a whole month and is spread by exponent, not in proportion. At 2
// percent, 15 days of 30 give 1.02 to the power 0.5 less 1, about 0.00995, and all 30 days give
// 0.02. Two halves compounded therefore come to the full month again.
double clsObracunKamata::KonformniFaktor(double stopa, int dana, int duzinaMeseca) {
    // An empty stretch earns nothing, and a month length of 0 would divide by zero.
    if (dana <= 0 || duzinaMeseca <= 0) return 0;
    return std::pow(1 + stopa / 100, double(dana) / double(duzinaMeseca)) - 1;
}

// Sums what was paid up to and including the due date; payments without a date are left out. The
// run takes payments from the following day on, so with a due date of 10 March a payment of that
// day belongs here and one of 11 March to the run.
double clsObracunKamata::PlacenoDoValute(int lngZirId, int lngRataId, const QDateTime& dtValuta) {
    uplate_.IzlistajPoRacunu(racun(lngZirId, lngRataId));
    double placeno = 0;
    if (!uplate_.rsLista.IsOpen()) return 0;
    const QDate valuta = dtValuta.date();
    for (RecordSet u = uplate_.rsLista.Clone(); !u.Eof(); u.MoveNext()) {
        const QDate d = datumUplate(u);
        if (d.isValid() && d <= valuta) placeno += iznosObracunKamata(u, "Upl_Potrazuje");
    }
    return placeno;
}

// ---- the rate look-ups of a run

double clsObracunKamata::stopaMeseca(int zokId, int vlasnik, int godina, int mesec) {
    // The letters M, D and P keep the three kinds of look-up apart in one map. The owner keeps
    // agreed or fixed rates of one calculation from serving another, while owner 0 is shared.
    const QString k = QStringLiteral("M%1/%2/%3").arg(vlasnik).arg(godina).arg(mesec);
    const auto i = stope_.constFind(k);
    if (i != stope_.cend()) return *i;
    const double r = kamatneStope_.DajStopu(godina, mesec, zokId);
    stope_.insert(k, r);
    // A missing rate is remembered too, as the value that was returned, and is not looked up again
    // in the same run.
    return r;
}

double clsObracunKamata::stopaNaDan(int zokId, int vlasnik, int godina, int mesec, int d) {
    // The day as a date, so that day 0 of a month and the last of the one before are one key.
    const QDate datum = clsKamatneStope::Datum(godina, mesec, d);
    const QString k = QStringLiteral("D%1/%2").arg(vlasnik).arg(datum.toJulianDay());
    const auto i = stope_.constFind(k);
    if (i != stope_.cend()) return *i;
    const double r = kamatneStope_.DajStopuPoNovom(godina, mesec, d, zokId);
    stope_.insert(k, r);
    return r;
}

// The day in od..doD on which another rate starts. zatvori splits the stretch only for a result
// above 1.
int clsObracunKamata::danPromene(int zokId, int vlasnik, int godina, int mesec, int od, int doD) {
    const QString k =
        QStringLiteral("P%1/%2/%3/%4/%5").arg(vlasnik).arg(godina).arg(mesec).arg(od).arg(doD);
    auto i = stope_.constFind(k);
    if (i == stope_.cend())
        i = stope_.insert(k, kamatneStope_.DajDanPromeneStope(godina, mesec, od, doD, zokId));
    // The map holds doubles, so the day is rounded back to a whole number.
    return int(std::lround(*i));
}

// ---- the run

std::vector<clsObracunKamata::Uplata> clsObracunKamata::uplate(const RecordSet& z, int& bezDatuma) {
    // Collects the payments in order of date, from the payment links for an internal calculation
    // and from its own payments for a service one. Undated ones cannot be placed in time: they are
    // only counted, and the caller reports the number.
    std::vector<Uplata> r;
    bezDatuma = 0;
    if (modStandardneFunkcije::DajLogickoPolja(z.value(s("Zok_Interni")))) {
        uplate_.IzlistajPoRacunu(
            racun(idObracunKamata(z, "Zir_Id"), idObracunKamata(z, "Rata_Id")));
        if (uplate_.rsLista.IsOpen())
            for (RecordSet u = uplate_.rsLista.Clone(); !u.Eof(); u.MoveNext()) {
                const QDate d = datumUplate(u);
                if (!d.isValid()) {
                    ++bezDatuma;
                    continue;
                }
                r.push_back({idObracunKamata(u, "Upl_Id"), 0, idObracunKamata(u, "Siz_Id"), d,
                             iznosObracunKamata(u, "Upl_Potrazuje")});
            }
    } else {
        // Emptied first, because IzlistajUplate keeps the old set when its read fails and another
        // calculation's payments would then be used.
        rsUplate = RecordSet();
        IzlistajUplate(idObracunKamata(z, "Zok_Id"));
        if (rsUplate.IsOpen())
            for (RecordSet u = rsUplate.Clone(); !u.Eof(); u.MoveNext()) {
                const QDate d = datumPolja(u, "Uok_Datum");
                if (!d.isValid()) {
                    ++bezDatuma;
                    continue;
                }
                r.push_back(
                    {0, idObracunKamata(u, "Uok_Id"), 0, d, iznosObracunKamata(u, "Uok_Iznos")});
            }
    }
    // The run walks the payments forward once and relies on this order. The stable sort keeps
    // payments of one day in the order they were read.
    std::stable_sort(r.begin(), r.end(),
                     [](const Uplata& a, const Uplata& b) { return a.datum < b.datum; });
    return r;
}

void clsObracunKamata::napisi(Tok& t, int upl, int uok, const QString& opis, const QDate& od,
                              const QDate& doD, double staro, double novo, int dana, double stopa,
                              double uplata, double faktor, double kamata) {
    // The interest stored to the cent; the balances compound on it as computed.
    t.linije.push_back({upl, uok, 1, opis, od, doD, staro, novo, dana, stopa, uplata, faktor,
                        ZaokruziNaParno(kamata, 2)});
}

// The stretch d1..d2 of the month; split once at the day a new rate starts.
void clsObracunKamata::zatvori(Tok& t, int d1, int d2) {
    // Turns a day number of the current month into a date; the day before the first is day 0.
    const auto datum = [&](int d) { return clsKamatneStope::Datum(t.godina, t.mesec, d); };
    const auto stopa = [&](int d, int dana) {
        // The look-up comes before the check, so a stretch of no days may do without a rate.
        const double r = stopaNaDan(t.zokId, t.vlasnik, t.godina, t.mesec, d);
        // A stretch that earns interest needs its rate, like the month does.
        if (dana > 0 && r <= 0) {
            modOpsti::PrikaziPoruku(2, 2, s("Kamate"), s("Fali stopa!"));
            throw Prekid{};
        }
        return r;
    };
    // Interest only on a positive balance.
    const auto kamata = [](double faktor, double stanje) {
        // An overpaid debt earns no interest for the debtor: at a balance of -50 the result is 0.
        return stanje > 0 ? faktor * stanje : 0;
    };
    const Uplata& u = t.naCekanju;
    QString opis;
    double staro = t.novo, uplata = 0;
    if (u.uplId != 0) {
        uplate_.Vidi(u.uplId);
        const RecordSet& j = uplate_.rsJedna;
        opis = s("Izvod br. ");
        if (j.IsOpen() && !j.Eof())
            opis += DajTekstPolja(j.value(s("Ziz_Br_Dok"))) + s(" ") +
                    DajTekstPolja(j.value(s("Siz_Napomena")));
    } else if (u.uokId > 0) {
        opis = s("Uplata");
    }
    if (u.uplId != 0 || u.uokId > 0) {
        // The line that records a payment starts from the balance before it; other lines start
        // from the balance that bears the interest.
        staro = t.staro;
        uplata = u.iznos;
    }
    opis = opis.left(50);
    // An empty stretch, d2 before d1, has no rate change to look for.
    const int a = d2 >= d1 ? danPromene(t.zokId, t.vlasnik, t.godina, t.mesec, d1, d2) : 0;
    if (a > 1) {
        // With d1 = 1, d2 = 30 and a new rate from day 16, the first part has 15 days (1 to 15) at
        // the rate of day 15, the second 15 days (16 to 30) at the rate of day 16.
        const int dana1 = a - d1;
        const double r1 = stopa(a - 1, dana1);
        const double f1 = KonformniFaktor(r1, dana1, t.duzina);
        const double k1 = kamata(f1, t.novo);
        // The end is kept from falling before the start, so a part of no days still shows a proper
        // period.
        napisi(t, u.uplId, u.uokId, opis, datum(d1), datum(std::max(a - 1, d1)), staro, t.novo,
               dana1, r1, uplata, f1, k1);
        // The first part's interest joins the balance here, so the second part compounds on it.
        // The second part's own interest is only left in t.kamata, as in the case without a split.
        t.novo += k1;
        t.staro = t.novo;
        const int dana2 = d2 - a + 1;
        const double r2 = stopa(a, dana2);
        const double f2 = KonformniFaktor(r2, dana2, t.duzina);
        t.kamata = kamata(f2, t.novo);
        // The second line keeps the payment's ids but shows neither its text nor its amount, so
        // the payment is not counted twice.
        napisi(t, u.uplId, u.uokId, QString(), datum(a), datum(std::max(d2, a)), t.novo, t.novo,
               dana2, r2, 0, f2, t.kamata);
    } else {
        // Both ends count: days 16 to 30 are 15 days.
        const int dana = d2 - d1 + 1;
        const double f = KonformniFaktor(stopa(d2, dana), dana, t.duzina);
        // The rate shown is the one of the day before the stretch's end.
        const double prikazana = stopaNaDan(t.zokId, t.vlasnik, t.godina, t.mesec, d2 - 1);
        t.kamata = kamata(f, t.novo);
        napisi(t, u.uplId, u.uokId, opis, datum(d1), datum(std::max(d2, d1)), staro, t.novo,
               std::max(dana, 0), prikazana, uplata, f, t.kamata);
    }
    t.naCekanju.iznos = 0;
}

// Returns true or throws. Prekid may be thrown only before the first write, since Obracunaj
// commits on it; a failed write must throw Neuspeh, which rolls back.
bool clsObracunKamata::obracunaj(int zokId) {
    // Vidi keeps the previous record when its read fails; without this the run could compute
    // another calculation under this id.
    rsJedno = RecordSet();
    Vidi(zokId);
    const RecordSet z = rsJedno;
    if (!z.IsOpen() || z.Eof()) throw Prekid{};
    const bool interni = modStandardneFunkcije::DajLogickoPolja(z.value(s("Zok_Interni")));
    const int tip = idObracunKamata(z, "Zok_Tip_Stope");
    const double fiksna = iznosObracunKamata(z, "Zok_Fiksna_Stopa");
    const double dug = iznosObracunKamata(z, "Zok_Dugovanje"),
                 placeno = iznosObracunKamata(z, "Zok_Placeno");
    // The debt still open on the due date, the base on which interest starts.
    const double b0 = dug - placeno;
    const QDate valuta = datumPolja(z, "Zok_Datum_Valute");
    const QDate racuna = datumPolja(z, "Zok_Datum_Racuna");
    // The due date itself bears no interest: due on 31 March, the first day is 1 April.
    const QDate prvi = valuta.addDays(1), zadnji = datumPolja(z, "Zok_Datum_Do");
    int bezDatuma = 0;
    const std::vector<Uplata> sve = uplate(z, bezDatuma);
    // The user is told and the run goes on without these payments.
    if (bezDatuma > 0)
        modOpsti::PrikaziPoruku(
            2, 2, s("Kamate"),
            s("Uplata bez datuma nije uzeta u obra~un: ") + QString::number(bezDatuma));

    Tok t;
    t.zokId = zokId;
    // The general rates are everyone's: a batch reads each of them once.
    t.vlasnik = tip == 0 ? 0 : zokId;
    // For example, 1000 open from 1 April to 30 April at 2 percent, with 500 paid on 16 April.
    // Days 1 to 15 earn 9.95, the balance becomes 1009.95 and after the payment 509.95. Days 16 to
    // 30 earn 5.07, and the month ends at 515.02.
    t.staro = t.novo = b0;
    std::size_t sledeca = 0;
    // Without both dates there are no stretches; the run still succeeds and writes the opening
    // line alone.
    if (prvi.isValid() && zadnji.isValid()) {
        // Each pass starts on the first of a month, so adding a month never meets a missing day
        // such as the 31st.
        for (QDate m(prvi.year(), prvi.month(), 1); m <= zadnji; m = m.addMonths(1)) {
            t.godina = m.year();
            t.mesec = m.month();
            t.duzina = m.daysInMonth();
            // This rate only decides whether the month can be computed at all. The stretches look
            // up their own by day in zatvori, since it may change within the month.
            const double r = tip == 1 ? fiksna : stopaMeseca(zokId, t.vlasnik, t.godina, t.mesec);
            if (r <= 0) {
                modOpsti::PrikaziPoruku(2, 2, s("Kamate"), s("Fali stopa!"));
                throw Prekid{};
            }
            int d1 = m == QDate(prvi.year(), prvi.month(), 1) ? prvi.day() : 1;
            const int e = m == QDate(zadnji.year(), zadnji.month(), 1) ? zadnji.day() : t.duzina;
            // Happens when the end date lies before the first day in the same month: due on 10
            // March and calculated to 8 March, 11 to 8 is no stretch.
            if (e < d1) continue;
            const QDate kraj(t.godina, t.mesec, e);
            // The position is kept from month to month, so each payment is taken once and a later
            // one waits for its month.
            for (; sledeca < sve.size(); ++sledeca) {
                const Uplata& u = sve[sledeca];
                if (u.datum < QDate(t.godina, t.mesec, d1)) continue;  // part of Zok_Placeno
                if (u.datum > kraj) break;
                const int p = u.datum.day();
                bool zatvoreno = false;
                // The days before the payment are closed on the old balance, and the payment's day
                // already counts on the new one. A payment with a Siz_Id on the stretch's first
                // day still closes a stretch of no days, which writes the pending payment's line
                // before this one takes its place.
                if (p > d1 || u.sizId > 0) {
                    zatvori(t, d1, p - 1);
                    zatvoreno = true;
                }
                // The closed stretch's interest is added before the payment is taken off. If
                // nothing was closed, t.kamata still holds interest that was already added and
                // must not be added again.
                t.staro = t.novo + (zatvoreno ? t.kamata : 0);
                t.novo = t.staro - u.iznos;
                t.naCekanju = u;
                d1 = p;
            }
            // The rest of the month, which is the whole month when no payment falls in it.
            zatvori(t, d1, e);
            // The interest joins the balance at each month's end, so the next month is computed on
            // it. The amount is unrounded; only the stored line is rounded.
            t.novo += t.kamata;
            t.staro = t.novo;
            t.naCekanju = Uplata{};
        }
    }

    // The opening line, after the stretches.
    const int zirId = idObracunKamata(z, "Zir_Id");
    QString opis;
    QDate od;
    QDate doD = valuta;
    // An internal calculation is made for an invoice or, without one, for an instalment; a service
    // one refers to some other document.
    if (interni && zirId > 0) {
        opis = s("IR br. ") + DajTekstPolja(z.value(s("Zir_Br_Dok")));
        od = datumPolja(z, "Zir_Datum");
    } else if (interni) {
        opis = s("Rata ") + DajTekstPolja(z.value(s("Kre_Partija")));
        od = racuna;
    } else {
        opis = s("Dokument");
        od = racuna;
    }
    // Counts from the document's date through the due date, both included: 1 March to 10 March is
    // 10 days, as the first interest day is 11 March.
    const int dana = od.isValid() && prvi.isValid() ? int(od.daysTo(prvi)) : 0;
    // Shows the debt, what was paid by the due date and the base, without interest. Its ordinal 0
    // sets it before the stretches, though it is the last one gathered.
    t.linije.push_back({0, 0, 0, opis.left(50), od, doD, dug, b0, dana, 0, placeno, 0, 0});

    // Everything is known: the lines are replaced and the base rewritten.
    if (!BrisiStavke(zokId)) throw Neuspeh{};
    // The old lines are gone by now, so one that cannot be added has to fail the whole run; the
    // rollback brings the old ones back.
    for (const Linija& l : t.linije)
        if (DodajStavku(zokId, l.upl, l.uok, l.redBr, l.opis, danObracunKamata(l.od),
                        danObracunKamata(l.doD), l.staro, l.novo, l.dana, l.stopa, l.uplata,
                        l.faktor, l.kamata) <= 0)
            throw Neuspeh{};
    // The header goes back with the values it was read with. Only the base is derived anew, as
    // debt less paid.
    if (!Izmeni(zokId, idObracunKamata(z, "Pl_Id"), idObracunKamata(z, "Fl_Id"), zirId,
                idObracunKamata(z, "Rata_Id"), idObracunKamata(z, "Zok_Red_Br"),
                DajTekstPolja(z.value(s("Zok_Br_Dok"))),
                danObracunKamata(datumPolja(z, "Zok_Datum")), danObracunKamata(racuna),
                danObracunKamata(valuta), danObracunKamata(zadnji), dug, placeno, b0,
                DajTekstPolja(z.value(s("Zok_Napomena"))), interni, tip, fiksna))
        throw Neuspeh{};
    return true;
}

// Runs one calculation, alone or within the batch's transaction. False means that it was stopped
// or failed, and its earlier lines are then kept.
bool clsObracunKamata::Obracunaj(int lngZokId) {
    // Rates may have been edited since the last run, so a single run starts with an empty cache. A
    // batch clears it itself, before and after.
    if (!zadrziStope_) stope_.clear();
    try {
        Transakcija t;
        try {
            obracunaj(lngZokId);
        } catch (const Prekid&) {
            // Nothing was written: an enclosing unit goes on.
            t.Potvrdi();
            return false;
        } catch (...) {
            // Covers both a failed write and an unexpected error; the outer handlers then decide
            // whether anything is still to be reported.
            t.Odbaci();
            throw;
        }
        t.Potvrdi();
        return true;
    } catch (const Neuspeh&) {
        return false;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorObracunKamata, s("Obracunaj"));
        return false;
    }
}

// Makes an internal calculation for each listed invoice dated within the period, both ends
// included, and returns how many headers were added. dtDo has two uses: it is the last invoice
// date accepted and the day to which interest is computed.
int clsObracunKamata::ObracunajPoKupcu(int lngPlId, const QDateTime& dtOd, const QDateTime& dtDo) {
    clsZirKnjiga knjiga;
    knjiga.NapuniListuZaObracunKamata(0, lngPlId, 0);
    if (!knjiga.rsLista.IsOpen()) return 0;
    RecordSet racuni = knjiga.rsLista.Clone();
    // Ordinals and numbers are handed out along the loop, so they follow the order of the invoice
    // dates.
    racuni.setSort(s("Zir_Datum"));
    const QDate od = dtOd.date(), doD = dtDo.date();
    const QDateTime danas = danObracunKamata(Sat::danas());
    using modStandardneFunkcije::Uslov;
    const std::vector<Uslov> interni{{s("Zok_Interni"), -1}};
    int n = 0, redBr = 0, broj = 0, cifara = 0;
    const QString sufiks = modStandardneFunkcije::SufiksGodine();
    // The general rates stay read for the whole batch.
    struct Serija {
        clsObracunKamata& k;
        explicit Serija(clsObracunKamata& o) : k(o) {
            k.stope_.clear();
            k.zadrziStope_ = true;
        }
        // The destructor runs on every way out, errors included; otherwise later single runs would
        // go on using the batch's rates.
        ~Serija() {
            k.zadrziStope_ = false;
            k.stope_.clear();
        }
    } serija(*this);
    // The whole batch is one unit: a failed write undoes it all; a calculation stopped for a
    // missing rate has written nothing and keeps its header.
    try {
        Transakcija t;
        try {
            for (racuni.MoveFirst(); !racuni.Eof(); racuni.MoveNext()) {
                const QDate datum = datumPolja(racuni, "Zir_Datum");
                if (!datum.isValid() || datum < od || datum > doD) continue;
                const int zirId = idObracunKamata(racuni, "Zir_Id");
                const QDateTime valuta = danObracunKamata(datumPolja(racuni, "Zir_Valuta"));
                const double vrednost = iznosObracunKamata(racuni, "Zir_Vrednost");
                const double placeno = PlacenoDoValute(zirId, 0, valuta);
                // The first proposal from the family's numbers, the batch's own after it.
                if (redBr == 0) {
                    // Read only when the first suitable invoice turns up; a period without
                    // invoices asks for no numbers.
                    redBr = modStandardneFunkcije::DajSledeciBroj(s("Zaglavlja_Obracuna_Kamata"),
                                                                  s("Zok_Red_Br"), interni);
                    const QString prvi = modStandardneFunkcije::DajSledecuSifru(
                        s("Zaglavlja_Obracuna_Kamata"), s("Zok_Br_Dok"), interni, 6, QString(),
                        sufiks);
                    // The number is split into counter and suffix. From 012/24 with the suffix /24
                    // come 3 digits and the counter 12, and the next invoice gets 013/24.
                    cifara = int(prvi.size() - sufiks.size());
                    broj = prvi.left(cifara).toInt();
                } else {
                    ++redBr;
                    ++broj;
                }
                const QString brDok =
                    QString::number(broj).rightJustified(cifara, QLatin1Char('0')) + sufiks;
                // Dated today, with the invoice's own date and due date beside it. Tip 0 selects
                // the general rates, which is why one cache can serve the whole batch.
                const int zok = Dodaj(lngPlId, 0, zirId, 0, redBr, brDok, danas,
                                      danObracunKamata(datum), valuta, dtDo, vrednost, placeno,
                                      vrednost - placeno, QString(), true, 0, 0);
                if (zok <= 0) throw Neuspeh{};
                ++n;
                // The result is not looked at: a calculation without a rate stays as a header
                // without lines, counts in n, and can be run again later.
                Obracunaj(zok);
            }
        } catch (...) {
            t.Odbaci();
            throw;
        }
        t.Potvrdi();
        return n;
    } catch (const Neuspeh&) {
        // The batch was rolled back, so no calculation is reported as made.
        return 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorObracunKamata, s("ObracunajPoKupcu"));
        return 0;
    }
}

}  // namespace zorel

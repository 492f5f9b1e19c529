// Posting a transfer record's values straight into a local voucher through the code's scheme.
// Every line is computed first (the engine's matching rule, sums rounded to the cent after
// summing, the record's totals fixing the voucher's: a rounding difference goes to the largest
// line of the short side); a voucher without a line is not written. Voucher, lines and the
// record's posted mark then go in as one unit, the mark set under the row's lock just before the
// local commit and cleared again when that commit fails.
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "exchange/prenos/clsPrenos.h"
#include "ledger/knjizenje/FinansijskiMotor.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/nalozi/Numeracija.h"
#include "ledger/nalozi/clsSKN.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/lokacije/clsZLG.h"

#include <cmath>
#include <memory>
#include <vector>

namespace zorel {
namespace {

using ledger::knjizenje::LinijaSheme;
using ledger::knjizenje::Vrednost;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kIzvorKnjizenja = QStringLiteral("BUS.Prijem");

// The field is read as a number and its fraction dropped, so ids and flags are read the same way
// whatever numeric type the column has.
int ceoKnjizenja(const RecordSet& rs, const char* k) { return int(DajBrojPolja(rs.value(s(k)))); }
bool istinaKnjizenja(const RecordSet& rs, const char* k) {
    return DajBrojPolja(rs.value(s(k))) != 0;
}

// Leaves the line loop from inside its nested checks and ends the posting with 0 and no error
// report. It is not a std::exception, so it needs its own catch.
struct NeuspehKnjizenja {};
// Thrown by the commit hook when the record can no longer be marked. Having its own type keeps
// this case apart from real errors, which are reported.
struct OznacenKnjizenja {};

// One voucher line as computed: its raw sum kept for the record's totals.
struct LinijaNaloga {
    // plIdPrenos is the partner's id on the transfer side, mapped when the voucher is written and
    // pl asks for a partner. The two side flags are independent: a line with both set counts on
    // both sides.
    int konId = 0, plIdPrenos = 0;
    bool pl = false, dugovna = false, potrazna = false;
    double suma = 0, iznos = 0;
};

// The record fixes the totals: when its raw sums balance, the rounded lines are made to balance
// by moving the difference to the largest line of the short side.
void uravnotezi(std::vector<LinijaNaloga>& linije) {
    // Example: debit lines of 10.004 and 10.004 against a credit of 20.008 balance raw, but round
    // to 20.00 and 20.01. The difference is -0.01, debit is short, and the first debit line
    // becomes 10.01.
    double rawD = 0, rawP = 0, d = 0, p = 0;
    for (const LinijaNaloga& l : linije) {
        if (l.dugovna) rawD += l.suma, d += l.iznos;
        if (l.potrazna) rawP += l.suma, p += l.iznos;
    }
    // Raw sums half a cent or more apart are a real imbalance and not a matter of rounding, so the
    // lines stay as they are and the caller warns after posting.
    if (std::abs(rawD - rawP) >= 0.005) return;
    // Rounding removes the tiny remainders of binary addition, so the comparison with zero below
    // is reliable.
    const double razlika = ZaokruziNaParno(d - p, 2);
    if (razlika == 0) return;
    const bool kratkaDuguje = razlika < 0;
    LinijaNaloga* najveca = nullptr;
    for (LinijaNaloga& l : linije) {
        // A line that stands on both sides is passed over, since changing it would move both
        // totals and leave the difference as it was.
        const bool strana = kratkaDuguje ? (l.dugovna && !l.potrazna) : (l.potrazna && !l.dugovna);
        // The strict comparison keeps the first of several equally large lines. Sizes are compared
        // without sign, so a large negative line can be chosen too.
        if (strana && (!najveca || std::abs(l.iznos) > std::abs(najveca->iznos))) najveca = &l;
    }
    if (najveca) najveca->iznos = ZaokruziNaParno(najveca->iznos + std::abs(razlika), 2);
}

}  // namespace

// Loads the record and its values into rsZJedno and rsSlista, which the posting then reads, so
// both loads must come before it. A record already posted or transferred is refused here early;
// the test that decides between two simultaneous postings is the update just before the commit.
bool clsPrenos::ProknjizavanjeDokumentaUAgenciju(int lngZprnId, int srv_lngKomId,
                                                 bool blnOtvoriti) {
    Vidi(lngZprnId);
    if (!rsZJedno.IsOpen() || rsZJedno.Eof()) return false;
    if (istinaKnjizenja(rsZJedno, "Zprn_Proknjizeno") || istinaKnjizenja(rsZJedno, "Zprn_Preneto"))
        return false;
    IzlistajStavke(lngZprnId);
    if (!rsSlista.IsOpen()) return false;
    // The record's posting date goes in as the document date and the separate posting date is left
    // invalid, so both dates of the voucher come out the same.
    const int zkn =
        Proknjizi_U_Finansijsko(DajTekstPolja(rsZJedno.value(s("Dok_Oznaka"))).trimmed(), lngZprnId,
                                DajTekstPolja(rsZJedno.value(s("Zprn_Dok_Br_Dok"))),
                                rsZJedno.value(s("Zprn_Dok_Datum_Knjizenja")).toDateTime(), 0,
                                blnOtvoriti, QString(), QDateTime(), true, srv_lngKomId);
    if (zkn <= 0) return false;
    modOpsti::PrikaziObavestenje(s("Proknji`avanje izvr{eno!!!"), s("Prenos"));
    return true;
}

int clsPrenos::Proknjizi_U_Finansijsko(const QString& strDokOznaka, int lngZprnId,
                                       const QString& strBrDok, const QDateTime& datDatum,
                                       int lngZknId, bool blnOtvoriti, const QString& strSufiks,
                                       const QDateTime& datDatumKnjizenja,
                                       bool blnKnjizenjeIzPrenosa, int srv_lngKomId) {
    // Cleared first, so that a failed posting cannot leave the decision of an earlier one for the
    // caller to open.
    OdlukaKnjizenja = {};
    // This method writes new vouchers and does not add to an existing one: a given voucher id ends
    // it with 0.
    if (lngZknId != 0) return 0;
    // The dates fall back in a chain: the posting date to the document date, and the document date
    // to today at midnight.
    const QDateTime datum = datDatum.isValid() ? datDatum : QDateTime(Sat::danas(), QTime(0, 0));
    const QDateTime datumKnj = datDatumKnjizenja.isValid() ? datDatumKnjizenja : datum;
    const QString sufiks = strSufiks.trimmed();
    // Found document ids are kept between calls; one that was not found is looked up again next
    // time.
    int dokId = dokumentiPrijema_.value(strDokOznaka, 0);
    if (dokId < 1) {
        dokId = clsDokument().NadjiPoOznaci(strDokOznaka, false);
        if (dokId > 0) dokumentiPrijema_.insert(strDokOznaka, dokId);
    }
    clsShemeKnjizenja sheme;
    // The list of schemes is read once and then kept. The flag is set after the loop, so a list
    // that failed to load is tried again at the next call.
    if (!shemeUcitane_) {
        if (!sheme.Izlistaj() || !sheme.rsZlista.IsOpen()) return 0;
        RecordSet& z = sheme.rsZlista;
        // The first scheme listed for a document wins; later ones for the same document are passed
        // over.
        for (z.MoveFirst(); !z.Eof(); z.MoveNext())
            if (!sheme_.contains(ceoKnjizenja(z, "Dok_Id")))
                sheme_.insert(ceoKnjizenja(z, "Dok_Id"), ceoKnjizenja(z, "Zh_Id"));
        shemeUcitane_ = true;
    }
    // An unknown document and a document without a scheme both end up as 0 and get the same
    // message.
    const int zhId = dokId > 0 ? sheme_.value(dokId, 0) : 0;
    if (zhId < 1) {
        modOpsti::PrikaziGresku(s("Knji`enje"), s("[ema knji`enja nije definisana."));
        return 0;
    }
    if (!linijeSheme_.contains(zhId)) {
        if (!sheme.IzlistajStavke(zhId) || !sheme.rsSlista.IsOpen()) return 0;
        linijeSheme_.insert(zhId, sheme.rsSlista);
    }

    std::vector<Vrednost> vrednosti;
    // The values were loaded by the caller. If the set is not open the list stays empty, no line
    // gets an amount, and the posting ends with 0.
    if (rsSlista.IsOpen())
        for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext()) {
            Vrednost v;
            v.element = DajTekstPolja(rsSlista.value(s("Element")));
            v.iznos = DajBrojPolja(rsSlista.value(s("Vrednost")));
            v.plId = ceoKnjizenja(rsSlista, "Pl_Id");
            v.turId = ceoKnjizenja(rsSlista, "Tur_Id");
            v.trId = ceoKnjizenja(rsSlista, "Tr_Id");
            v.porId = ceoKnjizenja(rsSlista, "Por_Id");
            v.zlgId = ceoKnjizenja(rsSlista, "Zlg_Id");
            v.tracId = ceoKnjizenja(rsSlista, "Trac_Id");
            v.vbpId = ceoKnjizenja(rsSlista, "Vbp_Id");
            v.robId = ceoKnjizenja(rsSlista, "Rob_Id");
            vrednosti.push_back(v);
        }

    std::vector<LinijaNaloga> linije;
    try {
        clsKonta konta;
        clsZLG lageri;
        // A reference to the kept set, not a copy, so its cursor stays where the last posting left
        // it and MoveFirst is needed each time.
        RecordSet& sl = linijeSheme_[zhId];
        for (sl.MoveFirst(); !sl.Eof(); sl.MoveNext()) {
            LinijaSheme l;
            l.keNaziv = DajTekstPolja(sl.value(s("Ke_Naziv")));
            l.turId = ceoKnjizenja(sl, "Tur_Id");
            l.trId = ceoKnjizenja(sl, "Tr_Id");
            l.porId = ceoKnjizenja(sl, "Por_Id");
            l.zlgId = ceoKnjizenja(sl, "Zlg_Id");
            l.tracId = ceoKnjizenja(sl, "Trac_Id");
            l.vbpId = ceoKnjizenja(sl, "Vbp_Id");
            l.robId = ceoKnjizenja(sl, "Rob_Id");
            if (l.zlgId != 0 && blnKnjizenjeIzPrenosa) {
                // The sending firm's location of the same ordinal; none matches no value.
                if (!lageri.PostaviSvojstva(l.zlgId)) throw NeuspehKnjizenja{};
                // The scheme names a local location while the values carry the sending firm's ids,
                // so the location is translated through its ordinal. Zero means that the search
                // failed and stops the posting; a negative result means none was found and becomes
                // -1.
                const int naPrenosu =
                    lageri.NadjiZlgIdPoRednomBroju(lageri.lngRbr, true, srv_lngKomId);
                if (naPrenosu == 0) throw NeuspehKnjizenja{};
                l.zlgId = naPrenosu > 0 ? naPrenosu : -1;
            }
            LinijaNaloga n;
            n.konId = ceoKnjizenja(sl, "Kon_Id");
            n.pl = istinaKnjizenja(sl, "Sh_Pl");
            n.dugovna = istinaKnjizenja(sl, "Sh_Dugovna");
            n.potrazna = istinaKnjizenja(sl, "Sh_Potrazna");
            // With a suffix, a line that has a Tr_Id moves to the account whose code is its own
            // plus the suffix: 2040 with suffix 01 becomes 204001. A negative id leaves the line
            // on its original account, and 0 stops the posting.
            if (!sufiks.isEmpty() && l.trId != 0) {
                if (!konta.Vidi(n.konId) || !konta.rsJedno.IsOpen()) throw NeuspehKnjizenja{};
                if (!konta.rsJedno.Eof()) {
                    const int id = konta.DajId(
                        DajTekstPolja(konta.rsJedno.value(s("Kon_Konto"))).trimmed() + sufiks);
                    if (id == 0) throw NeuspehKnjizenja{};
                    if (id > 0) n.konId = id;
                }
            }
            // One scheme line gathers the values that match it into a single sum. It can carry one
            // partner, that of the last matching value.
            for (const Vrednost& v : vrednosti) {
                if (!ledger::knjizenje::pripada(l, v, strDokOznaka)) continue;
                n.suma += v.iznos;
                n.plIdPrenos = v.plId;
            }
            // Rounding the sum and not its parts keeps small amounts: 0.004 and 0.004 give 0.01,
            // where rounding each first would give 0. A line whose values cancel out, such as 5
            // and -5, is dropped.
            n.iznos = ZaokruziNaParno(n.suma, 2);
            if (n.iznos != 0) linije.push_back(n);
        }
    } catch (const NeuspehKnjizenja&) {
        return 0;
    }
    if (linije.empty()) return 0;
    uravnotezi(linije);

    int zknId = 0, redBr = 0;
    double duguje = 0, potrazuje = 0;
    try {
        const QSqlDatabase baza = modBaza::cnBaza();
        Transakcija t(baza);
        std::vector<clsSKN::NovaStavka> stavke;
        for (const LinijaNaloga& l : linije) {
            // The partner is mapped inside the transaction, and each way out of it reports to
            // zavrsiJedinicu whether the unit succeeded.
            const int pl = l.pl ? partnerPrijema(l.plIdPrenos) : 0;
            stavke.push_back({.konId = l.konId,
                              .plId = pl,
                              .duguje = l.dugovna ? l.iznos : 0,
                              .potrazuje = l.potrazna ? l.iznos : 0});
            duguje += l.dugovna ? l.iznos : 0;
            potrazuje += l.potrazna ? l.iznos : 0;
        }
        clsZKN_BUS zkn;
        // The numbering hands the voucher number to the callback, which stores it in redBr for the
        // warning below and returns the new voucher's id.
        zknId = NumeracijaNaloga::Dodaj(NumeracijaNaloga::Opseg::TekucaGodina, [&](int rb) {
            redBr = rb;
            return zkn.Dodaj(dokId, rb, strBrDok, datum, datumKnj, QString(), lngZprnId, 0);
        });
        if (zknId < 1) throw Greska(kIzvorKnjizenja, s("Nalog nije dodat."));
        // A smaller number of ids than lines means that the voucher is incomplete; throwing here
        // keeps it from being committed.
        if (clsSKN().DodajSve(zknId, stavke).size() != qsizetype(stavke.size()))
            throw Greska(kIzvorKnjizenja, s("Stavke naloga nisu dodate."));
        // Shared by the two hooks, so the rollback step clears the mark when this posting set it
        // and not when another one did.
        auto oznacen = std::make_shared<bool>(false);
        Transakcija::predPotvrdom(baza, [lngZprnId, oznacen] {
            // The conditions make the update itself the test: of two postings of the same record,
            // the second changes 0 rows and throws, which stops its voucher from being committed.
            const int n = Sql::izvrsi(
                modBaza::cnPrenos(),
                s("UPDATE Zag_Prenos SET Zprn_Proknjizeno = 1 WHERE Zprn_Id = :z AND "
                  "COALESCE(Zprn_Proknjizeno, 0) = 0 AND COALESCE(Zprn_Preneto, 0) = 0"),
                {{s("z"), lngZprnId}});
            if (n != 1) throw OznacenKnjizenja{};
            *oznacen = true;
        });
        Transakcija::posleOdbacivanja(baza, [lngZprnId, oznacen] {
            if (!*oznacen) return;
            // The mark was written on the other database, so rolling back the local transaction
            // does not undo it and it has to be cleared by a statement of its own.
            Sql::izvrsi(modBaza::cnPrenos(),
                        s("UPDATE Zag_Prenos SET Zprn_Proknjizeno = 0 WHERE Zprn_Id = :z"),
                        {{s("z"), lngZprnId}});
        });
        t.Potvrdi();
    } catch (const OznacenKnjizenja&) {
        // Someone else has posted or transferred the record meanwhile. This ends with 0 and
        // without an error report.
        zavrsiJedinicu(false);
        return 0;
    } catch (const std::exception& e) {
        zavrsiJedinicu(false);
        modOpsti::PrijaviGresku(e, kIzvorKnjizenja, s("Proknjizi_U_Finansijsko"));
        return 0;
    }
    zavrsiJedinicu(true);
    // Both totals were added up as binary fractions, so they are rounded again before being
    // compared for equality.
    duguje = ZaokruziNaParno(duguje, 2);
    potrazuje = ZaokruziNaParno(potrazuje, 2);
    // This is a warning and not a refusal: the voucher is already committed, and the user is told
    // its number and both totals.
    if (duguje != potrazuje)
        modOpsti::PrikaziPoruku(2, 2, s("Knji`enje"),
                                s("Nalog br. ") + QString::number(redBr) +
                                    s(" nije u ravnote`i: duguje ") +
                                    QString::number(duguje, 'f', 2) + s(", potra`uje ") +
                                    QString::number(potrazuje, 'f', 2) + s("."));
    // Set after a successful posting and on request, so a caller that finds a voucher id here can
    // open that voucher.
    if (blnOtvoriti) OdlukaKnjizenja = {.naslov = strDokOznaka, .zknId = zknId};
    return zknId;
}

}  // namespace zorel

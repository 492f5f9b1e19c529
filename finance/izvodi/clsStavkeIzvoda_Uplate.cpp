// The sums of clsStavkeIzvoda over payment links: exchange differences, a customer's unlinked
// money, an invoice's linked sum and last payment, the instalment payments of an order.
#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DatumPolja.h"
#include "data/OpstiPlan.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "finance/uplate/Zatvaranje.h"
#include "finance/uplate/clsUplate.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "masterdata/valute/clsKurs.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kNaslovStavkeIzvodaUplate = QStringLiteral("Stavke izvoda");
const QString kGreska = QStringLiteral("Gre{ka pri osve`avanju.");

using modStandardneFunkcije::DajBrojPolja;

// SUM over no rows gives SQL NULL, so the result goes through DajBrojPolja instead of being read
// as a number directly.
double suma(const QString& sql, const Sql::Vezivanja& v) {
    return DajBrojPolja(Sql::skalar(modBaza::cnBaza(), sql, v));
}

}  // namespace

// Loads the line into this object first, because the statement's id is then taken from lngZizId; a
// caller must not count on the fields it held before. A loan repaid from the account is left out.
double clsStavkeIzvoda::IzracunajKursnuRazliku(int sizId) {
    PostaviSvojstva(sizId);
    clsZaglavljeIzvoda z;
    z.PostaviSvojstva(lngZizId);
    return KursnaRazlika(sizId, lngZizId, z.dblKurs, false);
}

// Statement and rate come from the caller, so nothing is loaded into the object and a rate not yet
// saved can be tried.
double clsStavkeIzvoda::IzracunajKursnuRazlikuZaPrikaz(int sizId, int zizId, double kurs) {
    return KursnaRazlika(sizId, zizId, kurs, true);
}

// Each linked amount in the statement's currency (amount / K), valued at K less its
// document's rate, or the rate an exchange-difference calculation last applied to the invoice.
double clsStavkeIzvoda::KursnaRazlika(int sizId, int zizId, double K, bool zaPrikaz) {
    // A statement without a rate has no amount in its currency to value.
    if (!(K > 0)) return 0;
    clsUplate u;
    u.IzlistajPoIzvodu(sizId);
    if (!u.rsLista.IsOpen()) return 0;
    // Starting empty, with sviKursevi false, makes KursneRazlike look up an invoice's applied rate
    // when it first meets the invoice. A line without links has no entry in the result and so
    // gives 0.
    QHash<QPair<int, int>, double> kursevi;
    return KursneRazlike(u.rsLista, zizId, K, zaPrikaz, kursevi, false).value(sizId);
}

QHash<int, double> clsStavkeIzvoda::IzracunajKursneRazlikeZaPrikaz(int zizId, double K) {
    if (!(K > 0)) return {};
    RecordSet rs = DBAccess().RunSPReturnRS(s("s_Uplate_Lista_Po_Zaglavlju_Izvoda"),
                                            {parametri::ceo("@ZizId", zizId)});
    if (!rs.IsOpen()) return {};
    // The last applied rate of every invoice the links pay, in one read: the latest
    // exchange-difference calculation up to the statement's date (any, when it has none).
    QHash<QPair<int, int>, double> kursevi;
    try {
        QStringList delovi;
        Sql::Vezivanja v;
        for (const char* kolona : {"Zur_Id", "Zir_Id"}) {
            // n is the number of values bound so far: 0 in the first pass, 2 in the second. The
            // halves of the union therefore bind :I0, :S0 and :I2, :S2, and no name is bound
            // twice.
            const QString k = QLatin1String(kolona), n = QString::number(v.size());
            const bool ulazni = k == QLatin1String("Zur_Id");
            // The first two columns are the key of the rate map. The fixed zero keeps an incoming
            // invoice 7 and an outgoing invoice 7 from sharing a rate.
            delovi << s("SELECT ") + (ulazni ? s("s.Zur_Id, 0") : s("0, s.Zir_Id")) +
                          s(", z.Zokr_Kurs, z.Zokr_Datum, z.Zokr_Id FROM "
                            "Stv_Obracuni_Kursnih_Razlika s JOIN Zag_Obracuni_Kursnih_Razlika z "
                            "ON z.Zokr_Id = s.Zokr_Id JOIN Zag_Izv i ON i.Ziz_Id = :I") +
                          n +
                          s(" WHERE (i.Ziz_Datum IS NULL OR z.Zokr_Datum <= i.Ziz_Datum) AND s.") +
                          k + s(" IN (SELECT u.") + k +
                          s(" FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id WHERE "
                            "si.Ziz_Id = :S") +
                          n + s(")");
            v.push_back({s("I") + n, zizId});
            v.push_back({s("S") + n, zizId});
        }
        // Columns 4 and 5 are the calculation's date and id. The loop below relies on this order,
        // newest first and the higher id first within a date.
        RecordSet r = Sql::upitOpstimPlanom(
            modBaza::cnBaza(), delovi.join(s(" UNION ALL ")) + s(" ORDER BY 4 DESC, 5 DESC"), v);
        for (; !r.Eof(); r.MoveNext()) {
            const QPair<int, int> kljuc(r.value(0).toInt(), r.value(1).toInt());
            // The first row of an invoice wins: with rates of 30 June and 31 March, June's is kept
            // and March's passed over.
            if (kursevi.contains(kljuc)) continue;
            const double kurs = DajBrojPolja(r.value(2));
            // A newest rate that is not positive is stored as -1 rather than skipped, so that no
            // older calculation takes its place; the invoice is then valued at its own rate.
            kursevi.insert(kljuc, kurs > 0 ? kurs : -1.0);
        }
    } catch (const std::exception&) {
        // Rates gathered before the failure are dropped, and each invoice is asked for separately
        // through DajPoslednjiKurs.
        kursevi.clear();
        return KursneRazlike(rs, zizId, K, true, kursevi, false);
    }
    // With true, an invoice missing from the map counts as having no applied rate, and no query is
    // sent for it.
    return KursneRazlike(rs, zizId, K, true, kursevi, true);
}

// Cuts the partner's links into statements and sums each part with KursneRazlike, since both K and
// the date limit on applied rates change from statement to statement. If the links cannot be read
// the result is empty; if only the applied rates cannot, they are looked up one by one.
QHash<int, double> clsStavkeIzvoda::IzracunajKursneRazlikePartnera(int plId, int flId) {
    const QSqlDatabase db = modBaza::cnBaza();
    const Zatvaranje::Spojevi z =
        Zatvaranje::spojevi(db, {s("Zur"), s("Zir"), s("Kre"), s("Rata")}, Zatvaranje::Kurs);
    // The legal person wins when both ids are given. The same test on plId picks the bound value
    // and the condition of the second query, and all three must agree.
    const QString partner = plId > 0 ? s("si.Pl_Id = :P") : s("si.Fl_Id = :P");
    const Sql::Vezivanja v{{s("K"), sesija().lngKomId}, {s("P"), plId > 0 ? plId : flId}};
    RecordSet rs;
    try {
        rs = Sql::upitOpstimPlanom(
            db,
            s("SELECT u.Upl_Id, u.Siz_Id, COALESCE(u.Zur_Id, 0) AS Zur_Id, "
              "COALESCE(u.Zir_Id, 0) AS Zir_Id, u.Upl_Duguje, u.Upl_Potrazuje, "
              "zi.Ziz_Id AS Izvod_Id, zi.Ziz_Kurs AS Izvod_Kurs, zi.Ziz_Datum AS "
              "Izvod_Datum") +
                z.kolone +
                s(" FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = "
                  "u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id") +
                z.spojevi + s(" WHERE zi.Kom_Id = :K AND ") + partner +
                s(" ORDER BY zi.Ziz_Id, u.Siz_Id, u.Upl_Id"),
            v);
    } catch (const std::exception&) {
        return {};
    }
    // The applied rates of every invoice the links pay, latest first.
    struct Primenjen {
        QDateTime datum;
        double kurs;
    };
    // Holds an invoice's whole list of calculations, not just the newest, because statements of
    // different dates may need different ones.
    QHash<QPair<int, int>, QVector<Primenjen>> primenjeni;
    bool sviKursevi = true;
    try {
        QStringList delovi;
        Sql::Vezivanja vr;
        for (const char* kolona : {"Zur_Id", "Zir_Id"}) {
            const QString k = QLatin1String(kolona), n = QString::number(vr.size());
            vr.push_back({s("K") + n, v[0].vrednost});
            vr.push_back({s("P") + n, v[1].vrednost});
            const bool ulazni = k == QLatin1String("Zur_Id");
            delovi << s("SELECT DISTINCT ") + (ulazni ? s("s.Zur_Id, 0") : s("0, s.Zir_Id")) +
                          s(", z.Zokr_Kurs, z.Zokr_Datum, z.Zokr_Id FROM Uplate u JOIN Stv_Izv si "
                            "ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id JOIN "
                            "Stv_Obracuni_Kursnih_Razlika s ON s.") +
                          k + s(" = u.") + k +
                          s(" JOIN Zag_Obracuni_Kursnih_Razlika z ON z.Zokr_Id = s.Zokr_Id WHERE "
                            "zi.Kom_Id = :K") +
                          n + s(" AND ") + (plId > 0 ? s("si.Pl_Id = :P") : s("si.Fl_Id = :P")) + n;
        }
        RecordSet r = Sql::upitOpstimPlanom(
            db, delovi.join(s(" UNION ALL ")) + s(" ORDER BY 4 DESC, 5 DESC"), vr);
        // Appending in the query's order keeps each list newest first, which the search further
        // down depends on.
        for (; !r.Eof(); r.MoveNext())
            primenjeni[qMakePair(r.value(0).toInt(), r.value(1).toInt())].append(
                {r.value(3).isNull() ? QDateTime() : DatumPolja::DajDatumPolja(r.value(3)),
                 DajBrojPolja(r.value(2))});
    } catch (const std::exception&) {
        sviKursevi = false;
    }
    // Each statement's links apart, at its rate, with the rate last applied up to its date.
    QHash<int, double> razlike;
    const int iZiz = rs.indeksPolja(s("Izvod_Id")), iKurs = rs.indeksPolja(s("Izvod_Kurs")),
              iDatum = rs.indeksPolja(s("Izvod_Datum")), iZur = rs.indeksPolja(s("Zur_Id")),
              iZir = rs.indeksPolja(s("Zir_Id"));
    const QVector<PoljeDefinicija> polja = rs.definicije();
    const int n = rs.FieldCount();
    rs.MoveFirst();
    // Rows are ordered by statement, so each statement is one unbroken run; the inner loop copies
    // it to deo and leaves rs on the next statement's first row. Without that order a line split
    // over two runs would keep only the last sum, since the insert into razlike replaces.
    while (!rs.Eof()) {
        const int ziz = rs.value(iZiz).toInt();
        RecordSet deo = RecordSet::napravi(polja);
        for (; !rs.Eof() && rs.value(iZiz).toInt() == ziz; rs.MoveNext()) {
            QVector<QVariant> red(n);
            for (int i = 0; i < n; ++i) red[i] = rs.value(i);
            deo.dodajRed(std::move(red));
        }
        deo.zavrsiUcitavanje();
        const double K = DajBrojPolja(deo.value(iKurs));
        // The run is already consumed, so continue moves on to the next statement. Lines of a
        // statement without a rate are absent from the result, where IzracunajKursnuRazliku
        // returns 0.
        if (!(K > 0)) continue;
        const QVariant d = deo.value(iDatum);
        const QDateTime datum = d.isNull() ? QDateTime() : DatumPolja::DajDatumPolja(d);
        // A fresh map for each statement: an invoice paid in May and again in July may have a
        // different applied rate each time.
        QHash<QPair<int, int>, double> kursevi;
        if (sviKursevi)
            for (deo.MoveFirst(); !deo.Eof(); deo.MoveNext()) {
                const int zur = deo.value(iZur).toInt(), zir = deo.value(iZir).toInt();
                if (zur <= 0 && zir <= 0) continue;
                const QPair<int, int> k = zur > 0 ? qMakePair(zur, 0) : qMakePair(0, zir);
                double L = -1;
                // With calculations of 31 March and 30 June, a statement of 15 May takes March's.
                // An undated statement takes the newest, and an undated calculation can serve only
                // an undated statement.
                for (const Primenjen& p : primenjeni.value(k))
                    if (!datum.isValid() || (p.datum.isValid() && p.datum <= datum)) {
                        L = p.kurs > 0 ? p.kurs : -1.0;
                        break;
                    }
                kursevi.insert(k, L);
            }
        const QHash<int, double> r = KursneRazlike(deo, ziz, K, false, kursevi, sviKursevi);
        for (auto it = r.cbegin(); it != r.cend(); ++it) razlike.insert(it.key(), it.value());
    }
    return razlike;
}

QHash<int, double> clsStavkeIzvoda::KursneRazlike(RecordSet& rs, int zizId, double K, bool zaPrikaz,
                                                  QHash<QPair<int, int>, double>& kursevi,
                                                  bool sviKursevi) {
    clsKurs kurs;
    QHash<int, double> razlike;
    const auto kolona = [&](const char* k) { return rs.indeksPolja(QLatin1String(k)); };
    const int iSiz = kolona("Siz_Id"), iZur = kolona("Zur_Id"), iZir = kolona("Zir_Id"),
              iDug = kolona("Upl_Duguje"), iPot = kolona("Upl_Potrazuje"),
              iZurKurs = kolona("Zur_Kurs"), iZirKurs = kolona("Zir_Kurs"),
              iKreKurs = kolona("Kre_Kurs"), iRataKurs = kolona("Rata_Kurs");
    // A column the recordset lacks has a negative index and reads as 0, which switches off its
    // term below. Lists with different rate columns can thus share this method.
    const auto b = [&](int i) { return i < 0 ? 0.0 : DajBrojPolja(rs.value(i)); };
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const int zur = iZur < 0 ? 0 : rs.value(iZur).toInt();
        const int zir = iZir < 0 ? 0 : rs.value(iZir).toInt();
        double L = 0;
        if (zur > 0 || zir > 0) {
            // An invoice of both kinds is valued by the incoming one, as DajPoslednjiKurs does.
            const QPair<int, int> k = zur > 0 ? qMakePair(zur, 0) : qMakePair(0, zir);
            auto it = kursevi.constFind(k);
            // The answer is kept even when there is no rate, so an invoice with many links is
            // looked up once per map.
            if (it == kursevi.constEnd())
                it = kursevi.insert(k, sviKursevi ? -1.0 : kurs.DajPoslednjiKurs(zizId, zur, zir));
            L = *it;
        }
        // The entry is created at 0 for every link, so a line whose links have nothing to value is
        // still present. The reference holds because nothing else is added to razlike during the
        // pass.
        double& razlika = razlike[rs.value(iSiz).toInt()];
        const double dug = b(iDug), pot = b(iPot);
        // With K = 117 and R = 116, an amount of 11,700 is 100 in the statement's currency and
        // gives (117 - 116) * 100 = 100; an R above K gives a negative result. The callers turn
        // back a K that is not above 0, so the division holds.
        const auto deo = [&](double iznos, double R) { return (K - R) * (iznos / K); };
        const double zurKurs = b(iZurKurs), zirKurs = b(iZirKurs), kreKurs = b(iKreKurs),
                     rataKurs = b(iRataKurs);
        // The tests are independent, so one link may add several terms. An applied rate only
        // replaces the invoice's own positive rate; where that is missing, nothing is added.
        if (dug > 0 && zurKurs > 0) razlika += deo(dug, L > 0 ? L : zurKurs);
        if (pot > 0 && zirKurs > 0) razlika += deo(pot, L > 0 ? L : zirKurs);
        // Money received on a loan or an instalment is valued at that document's own rate; L plays
        // no part.
        if (pot > 0 && kreKurs > 0) razlika += deo(pot, kreKurs);
        if (pot > 0 && rataKurs > 0) razlika += deo(pot, rataKurs);
        if (zaPrikaz && dug > 0 && kreKurs > 0) razlika += deo(dug, L > 0 ? L : kreKurs);
    }
    return razlike;
}

// Money received less money linked, at the bank and in cash: 1,000 received with 600 linked, and
// 200 with 50 linked, give 1000 - 600 + 200 - 50 = 550. A failure shows a message and also returns
// 0.
double clsStavkeIzvoda::DajUkupanNepovezanIznosKupca(int plId, int flId) {
    // A negative id means none, and must become 0 to match what COALESCE makes of an empty partner
    // column. Both columns are compared, so a line carrying both partners is found only with both
    // ids.
    plId = std::max(plId, 0);
    flId = std::max(flId, 0);
    if (plId == 0 && flId == 0) return 0;
    try {
        const Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}, {s("Pl"), plId}, {s("Fl"), flId}};
        const QString izvod = s(" FROM Stv_Izv si INNER JOIN Zag_Izv z ON z.Ziz_Id = si.Ziz_Id");
        const QString blagajna =
            s(" FROM Stv_Blag sb INNER JOIN Zag_Blag b ON b.Zblg_Id = sb.Zblg_Id");
        const QString izvodUslov =
            s(" WHERE z.Kom_Id = :Kom AND COALESCE(si.Pl_Id, 0) = :Pl AND COALESCE(si.Fl_Id, 0) "
              "= :Fl");
        const QString blagajnaUslov =
            s(" WHERE b.Kom_Id = :Kom AND COALESCE(sb.Pl_Id, 0) = :Pl AND COALESCE(sb.Fl_Id, 0) "
              "= :Fl");
        // Received and linked sums need separate queries: joined to Uplate, a line of 1,000 with
        // two links would count as 2,000.
        const double a =
            suma(s("SELECT SUM(si.Siz_Potrazuje) AS Ukupno_Uplaceno") + izvod + izvodUslov, v);
        const double d = suma(s("SELECT SUM(u.Upl_Potrazuje) AS Ukupno_Povezano") + izvod +
                                  s(" INNER JOIN Uplate u ON u.Siz_Id = si.Siz_Id") + izvodUslov,
                              v);
        const double h =
            suma(s("SELECT SUM(sb.Sblg_Uplata) AS Ukupno_Uplaceno") + blagajna + blagajnaUslov, v);
        const double r =
            suma(s("SELECT SUM(u.Upl_Potrazuje) AS Ukupno_Povezano") + blagajna +
                     s(" INNER JOIN Uplate u ON u.Sblg_Id = sb.Sblg_Id") + blagajnaUslov,
                 v);
        return a - d + h - r;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovStavkeIzvodaUplate, kGreska);
        return 0;
    }
}

double clsStavkeIzvoda::DajUkupanPovezanIznosPoRacunu(int zirId) {
    if (zirId == 0) return 0;
    try {
        // Only the invoice is tested, so links from bank lines and from cash lines both count.
        return suma(s("SELECT SUM(Upl_Potrazuje) AS Ukupno_Povezano FROM Uplate WHERE Zir_Id = "
                      ":Id"),
                    {{s("Id"), zirId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovStavkeIzvodaUplate, kGreska);
        return 0;
    }
}

QDateTime clsStavkeIzvoda::DajDatumZadnjeUplatePoRacunu(int zirId) {
    // The same empty date answers for no invoice, no dated payment and an error.
    const QDateTime nula = modStandardneFunkcije::DajDatumPolja(QVariant());
    if (zirId == 0) return nula;
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const Sql::Vezivanja v{{s("Id"), zirId}};
        QVariant d = Sql::skalar(db,
                                 s("SELECT MAX(z.Ziz_Datum) AS Zadnji_Datum FROM Uplate u INNER "
                                   "JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id INNER JOIN Zag_Izv z "
                                   "ON z.Ziz_Id = si.Ziz_Id WHERE u.Zir_Id = :Id"),
                                 v);
        // MAX returns a row even when nothing matches, holding a null; that null sends the search
        // on to the cash register.
        if (d.isNull())
            d = Sql::skalar(db,
                            s("SELECT MAX(b.Zblg_Datum) AS Zadnji_Datum FROM Uplate u INNER JOIN "
                              "Stv_Blag sb ON sb.Sblg_Id = u.Sblg_Id INNER JOIN Zag_Blag b ON "
                              "b.Zblg_Id = sb.Zblg_Id WHERE u.Zir_Id = :Id"),
                            v);
        if (d.isNull()) return nula;
        return modStandardneFunkcije::DajDatumPolja(d).date().startOfDay();
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovStavkeIzvodaUplate, kGreska);
        return nula;
    }
}

void clsStavkeIzvoda::NapuniListuUplataZaStan(int ziporId) {
    try {
        // Table and key of the instalments come from CiljeviUplata. If the target is missing, the
        // throw ends in the handler below and rsLista keeps its former content.
        const CiljeviUplata::Cilj* rata = CiljeviUplata::cilj(s("Rata"));
        if (!rata) throw std::runtime_error("Rate");
        // Gives one row per link, so a statement line paying two instalments appears twice. NULLIF
        // turns a rate of 0 into a null amount instead of a division by zero.
        rsLista =
            Sql::upit(modBaza::cnBaza(),
                      s("SELECT si.Siz_Id, z.Ziz_Red_Br, z.Ziz_Br_Dok, z.Ziz_Datum, "
                        "z.Ziz_Kurs, u.Upl_Potrazuje / NULLIF(z.Ziz_Kurs, 0) AS Potrazuje_EUR, "
                        "z.Ziz_Gradjevinski, si.Siz_Napomena FROM Stv_Izv si INNER JOIN "
                        "Zag_Izv z ON z.Ziz_Id = si.Ziz_Id INNER JOIN Uplate u ON "
                        "u.Siz_Id = si.Siz_Id INNER JOIN ") +
                          rata->tabela + s(" r ON r.") + rata->kljuc + s(" = u.") + rata->kljuc +
                          s(" WHERE r.Zipor_Id = :Id ORDER BY z.Ziz_Red_Br"),
                      {{s("Id"), ziporId}})
                .Clone();
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovStavkeIzvodaUplate, kGreska);
    }
}

}  // namespace zorel

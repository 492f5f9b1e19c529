// The procedures of currencies, rates, exchange-difference calculations and interest rates
// beyond the generated five of the currency and interest-rate lists.
#include "core/Zaokruzi.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "masterdata/valute/IzvoriKursnihRazlika.h"

#include <QDateTime>
#include <QHash>

namespace zorel::masterdata::valute {
namespace {

using VrstaKursneRazlike = KursneRazlike::Vrsta;

// The domestic currency's mark: it has no rate of its own to fill in.
const QString kDomaca = QStringLiteral("din");

Sql::Vez vValuteProcedures(const char* ime, const QVariant& vrednost) {
    return {QLatin1String(ime), vrednost};
}
int ceoValuteProcedures(const PozivProcedure& p, const char* ime) {
    return p.pInt(QLatin1Char('@') + QLatin1String(ime));
}
double brojValuteProcedures(const PozivProcedure& p, const char* ime) {
    return p.pDouble(QLatin1Char('@') + QLatin1String(ime));
}
QString tekstValuteProcedures(const PozivProcedure& p, const char* ime) {
    return p.pText(QLatin1Char('@') + QLatin1String(ime));
}
QDateTime danValuteProcedures(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
// A date parameter as its day (midnight); rate rows are keyed by the day.
QDateTime danPar(const PozivProcedure& p, const char* ime) {
    return danValuteProcedures(p.pDatum(QLatin1Char('@') + QLatin1String(ime)).date());
}
// "@Output" only when there is a value: the scalar calls then give -1.
void izlazValuteProcedures(PozivProcedure& p, const QVariant& x) {
    if (x.isValid() && !x.isNull()) p.postaviIzlaz(x);
}
void nePostoji(const char* procedura, int n) {
    if (n == 0) throw Greska(QLatin1String(procedura), QStringLiteral("Zapis ne postoji."));
}

// ---- currencies

void valute() {
    // The lowest id with the mark, none when no currency has it.
    const auto poOznaci = [](PozivProcedure& p) {
        izlazValuteProcedures(
            p, p.skalar(QStringLiteral("SELECT MIN(Val_Id) FROM Valute WHERE Val_Oznaka = :o"),
                        {vValuteProcedures("o", tekstValuteProcedures(p, "Oznaka"))}));
    };
    KatalogProcedura::registruj(QStringLiteral("s_Valute_Daj_Po_Oznaci"), poOznaci);
    KatalogProcedura::registruj(QStringLiteral("s_Valute_Daj_Id"), poOznaci);
    // A currency that calculations or filled rates name stays; its unfilled rate rows go with it.
    KatalogProcedura::registruj(QStringLiteral("s_Valute_Brisi"), [](PozivProcedure& p) {
        const int id = ceoValuteProcedures(p, "ValId");
        const int n =
            p.skalar(
                 QStringLiteral(
                     "SELECT (SELECT COUNT(*) FROM Zag_Obracuni_Kursnih_Razlika WHERE Val_Id = :a) "
                     "+ (SELECT COUNT(*) FROM Kursna_Lista WHERE Val_Id = :b AND "
                     "(Kurs_Donji <> 0 OR Kurs_Srednji <> 0 OR Kurs_Gornji <> 0))"),
                 {vValuteProcedures("a", id), vValuteProcedures("b", id)})
                .toInt();
        if (n > 0)
            throw Greska(QStringLiteral("s_Valute_Brisi"),
                         QStringLiteral("Valuta se koristi, ne moze se obrisati."));
        p.izvrsi(QStringLiteral("DELETE FROM Kursna_Lista WHERE Val_Id = :id"),
                 {vValuteProcedures("id", id)});
        p.izvrsi(QStringLiteral("DELETE FROM Valute WHERE Val_Id = :id"),
                 {vValuteProcedures("id", id)});
    });
}

// ---- rates

const QString kKurs = QStringLiteral(
    "SELECT k.Kurs_Id, v.Val_Naziv AS Val_NAZIV, k.Kurs_Donji, k.Kurs_Srednji, k.Kurs_Gornji, "
    "k.Val_Id, "
    "k.Kurs_Datum FROM Kursna_Lista k JOIN Valute v ON v.Val_Id = k.Val_Id ");

// A rate of the currency with the mark on the day (lowest currency id first); none without a row.
void kursPoOznaci(PozivProcedure& p, const char* kolona) {
    izlazValuteProcedures(
        p, p.skalar(QStringLiteral(
                        "SELECT k.%1 FROM Kursna_Lista k JOIN Valute v ON v.Val_Id = k.Val_Id "
                        "WHERE v.Val_Oznaka = :o AND k.Kurs_Datum = :d ORDER BY v.Val_Id")
                        .arg(QLatin1String(kolona)),
                    {vValuteProcedures("o", tekstValuteProcedures(p, "Oznaka")),
                     vValuteProcedures("d", danPar(p, "Datum"))}));
}

void kursevi() {
    // Every currency gets its row for the day; rows already there stay as they are. The unique
    // index on (Val_Id, Kurs_Datum) with DO NOTHING keeps two users filling the same day at the
    // same moment from making a second row (the NOT EXISTS alone would not on the server).
    KatalogProcedura::registruj(QStringLiteral("s_Kurs_Ubaci"), [](PozivProcedure& p) {
        const QDateTime d = danPar(p, "Datum");
        p.izvrsi(
            QStringLiteral(
                "INSERT INTO Kursna_Lista (Val_Id, Kurs_Datum) SELECT v.Val_Id, :d1 FROM Valute v "
                "WHERE NOT EXISTS (SELECT 1 FROM Kursna_Lista k WHERE k.Val_Id = v.Val_Id "
                "AND k.Kurs_Datum = :d2) ON CONFLICT (Val_Id, Kurs_Datum) DO NOTHING"),
            {vValuteProcedures("d1", d), vValuteProcedures("d2", d)});
    });
    KatalogProcedura::registruj(QStringLiteral("s_Kurs_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            kKurs + QStringLiteral("WHERE k.Kurs_Datum = :d ORDER BY v.Val_Naziv, k.Kurs_Id"),
            {vValuteProcedures("d", danPar(p, "Datum"))}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Kurs_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kKurs + QStringLiteral("WHERE k.Kurs_Id = :id"),
                           {vValuteProcedures("id", ceoValuteProcedures(p, "KursId"))}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Kurs_Izmeni"), [](PozivProcedure& p) {
        nePostoji(
            "s_Kurs_Izmeni",
            p.izvrsi(QStringLiteral("UPDATE Kursna_Lista SET Kurs_Donji = :dn, Kurs_Srednji = :sr, "
                                    "Kurs_Gornji = :gr WHERE Kurs_Id = :id"),
                     {vValuteProcedures("dn", brojValuteProcedures(p, "Donji")),
                      vValuteProcedures("sr", brojValuteProcedures(p, "Srednji")),
                      vValuteProcedures("gr", brojValuteProcedures(p, "Gornji")),
                      vValuteProcedures("id", ceoValuteProcedures(p, "KursId"))}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Kurs_Daj_Po_Oznaci"),
                                [](PozivProcedure& p) { kursPoOznaci(p, "Kurs_Srednji"); });
    // The middle rates of a mark's currency over a period, the lowest currency id first on a
    // day (the one s_Kurs_Daj_Po_Oznaci gives).
    KatalogProcedura::registruj(QStringLiteral("s_Kurs_Lista_Po_Oznaci"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT k.Kurs_Datum, k.Kurs_Srednji FROM Kursna_Lista k "
                           "JOIN Valute v ON v.Val_Id = k.Val_Id WHERE v.Val_Oznaka "
                           "= :o AND k.Kurs_Datum >= :od AND k.Kurs_Datum <= :do "
                           "ORDER BY k.Kurs_Datum, v.Val_Id"),
            {vValuteProcedures("o", tekstValuteProcedures(p, "Oznaka")),
             vValuteProcedures("od", danPar(p, "Od")), vValuteProcedures("do", danPar(p, "Do"))}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Kurs_Daj_Gornji_Po_Oznaci"),
                                [](PozivProcedure& p) { kursPoOznaci(p, "Kurs_Gornji"); });
    // The days from 1 January of the day's year up to the day on which some foreign currency
    // has no middle rate above 0 (no row, Null or 0), one row per day; Kurs_Srednji holds how
    // many currencies lack it, so the totals window sums the missing rates.
    KatalogProcedura::registruj(QStringLiteral("s_Kurs_Lista_Nepopunjenih"), [](PozivProcedure& p) {
        const QDate doDana = danPar(p, "Datum").date();
        const QDate od(doDana.year(), 1, 1);
        const int valuta =
            p.skalar(QStringLiteral("SELECT COUNT(*) FROM Valute WHERE Val_Oznaka IS NULL OR "
                                    "Val_Oznaka <> :dom"),
                     {vValuteProcedures("dom", kDomaca)})
                .toInt();
        RecordSet popunjeni =
            p.upit(QStringLiteral(
                       "SELECT k.Kurs_Datum, COUNT(*) AS Broj FROM Kursna_Lista k JOIN Valute v ON "
                       "v.Val_Id = k.Val_Id "
                       "WHERE k.Kurs_Datum >= :od AND k.Kurs_Datum <= :do AND k.Kurs_Srednji > 0 "
                       "AND (v.Val_Oznaka IS NULL OR v.Val_Oznaka <> :dom) GROUP BY k.Kurs_Datum"),
                   {vValuteProcedures("od", danValuteProcedures(od)),
                    vValuteProcedures("do", danValuteProcedures(doDana)),
                    vValuteProcedures("dom", kDomaca)});
        QHash<QDate, int> brojValuteProcedures;
        for (popunjeni.MoveFirst(); !popunjeni.Eof(); popunjeni.MoveNext())
            brojValuteProcedures[popunjeni.value(0).toDateTime().date()] =
                popunjeni.value(1).toInt();
        RecordSet rs = RecordSet::napravi({{QStringLiteral("Kurs_Datum"), AdoTip::adDate, 8},
                                           {QStringLiteral("Kurs_Srednji"), AdoTip::adDouble, 8}});
        if (doDana.isValid() && valuta > 0)
            for (QDate d = od; d <= doDana; d = d.addDays(1))
                if (const int nema = valuta - brojValuteProcedures.value(d); nema > 0)
                    rs.dodajRed({danValuteProcedures(d), double(nema)});
        rs.zavrsiUcitavanje();
        p.vratiSkup(rs);
    });
}

// ---- exchange-difference calculations

const QString kZaglavlje = QStringLiteral(
    "SELECT z.Zokr_Id, z.Zokr_Red_Br, z.Zokr_Br_Dok, z.Zokr_Datum, z.Zokr_Napomena, z.Zokr_Kurs, "
    "z.Zokr_Proknjizeno_Fin, v.Val_Naziv AS Val_NAZIV, "
    "(SELECT COALESCE(SUM(s.Sokr_Duguje), 0) FROM Stv_Obracuni_Kursnih_Razlika s WHERE s.Zokr_Id = "
    "z.Zokr_Id) AS Duguje, "
    "(SELECT COALESCE(SUM(s.Sokr_Potrazuje), 0) FROM Stv_Obracuni_Kursnih_Razlika s WHERE "
    "s.Zokr_Id = z.Zokr_Id) "
    "AS Potrazuje, z.Val_Id, z.Kom_Id FROM Zag_Obracuni_Kursnih_Razlika z LEFT JOIN Valute v ON "
    "v.Val_Id = z.Val_Id ");

Sql::Vezivanja vrednostiZaglavlja(const PozivProcedure& p) {
    return {vValuteProcedures("ValId", ceoValuteProcedures(p, "ValId")),
            vValuteProcedures("RedBr", ceoValuteProcedures(p, "RedBr")),
            vValuteProcedures("BrDok", tekstValuteProcedures(p, "BrDok").left(8)),
            vValuteProcedures("Datum", p.pDatum(QStringLiteral("@Datum"))),
            vValuteProcedures("Kurs", brojValuteProcedures(p, "Kurs")),
            vValuteProcedures("Napomena", tekstValuteProcedures(p, "Napomena").left(150))};
}

// The lines with the partner's name and the invoices' ordinals from their owners' sources.
RecordSet stavkeValuteProcedures(const PozivProcedure& p, const QString& uslov,
                                 const Sql::Vezivanja& b) {
    RecordSet izvor = p.upit(QStringLiteral("SELECT s.Sokr_Id, s.Pl_Id, pl.Pl_Naziv, s.Zur_Id, "
                                            "s.Zir_Id, s.Sokr_Duguje, s.Sokr_Potrazuje "
                                            "FROM Stv_Obracuni_Kursnih_Razlika s LEFT JOIN "
                                            "Pravna_Lica pl ON pl.Pl_Id = s.Pl_Id WHERE ") +
                                 uslov + QStringLiteral(" ORDER BY s.Sokr_Id"),
                             b);
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Sokr_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Pl_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Pl_Naziv"), AdoTip::adVarWChar, 150},
                                       {QStringLiteral("Zur_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Zur_Red_Br"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Zir_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Zir_Red_Br"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Sokr_Duguje"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Sokr_Potrazuje"), AdoTip::adDouble, 8}});
    const auto redni = [&](VrstaKursneRazlike vr, const QVariant& id) {
        const KursneRazlike::Izvor* i = KursneRazlike::izvor(vr);
        return id.toInt() > 0 && i && i->redniBroj ? i->redniBroj(p.db(), id.toInt()) : QVariant();
    };
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        const QVariant zur = izvor.value(QStringLiteral("Zur_Id")),
                       zir = izvor.value(QStringLiteral("Zir_Id"));
        rs.dodajRed({izvor.value(QStringLiteral("Sokr_Id")), izvor.value(QStringLiteral("Pl_Id")),
                     izvor.value(QStringLiteral("Pl_Naziv")), zur,
                     redni(VrstaKursneRazlike::Ulazni, zur), zir,
                     redni(VrstaKursneRazlike::Izlazni, zir),
                     izvor.value(QStringLiteral("Sokr_Duguje")),
                     izvor.value(QStringLiteral("Sokr_Potrazuje"))});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

Sql::Vezivanja vrednostiStavke(const PozivProcedure& p) {
    return {vValuteProcedures("PlId", ceoValuteProcedures(p, "PlId")),
            vValuteProcedures("ZurId", ceoValuteProcedures(p, "ZurId")),
            vValuteProcedures("ZirId", ceoValuteProcedures(p, "ZirId")),
            vValuteProcedures("Duguje", brojValuteProcedures(p, "Duguje")),
            vValuteProcedures("Potrazuje", brojValuteProcedures(p, "Potrazuje"))};
}

// Making the lines of a calculation (header: firm, currency, day D, rate K):
// - every open invoice in the currency that a registered source gives for the firm on D;
// - each is revalued from the rate it was last carried at (the rate of the latest earlier
//   calculation of the firm with a line on it, else the invoice's own rate) to K; the
//   difference is the open amount times the change, rounded to 2 decimals;
// - an outgoing invoice (a claim) that gains goes to Duguje, one that loses to Potrazuje; an
//   incoming invoice (a debt) the other way round; no line for a difference of 0;
// - the lines made before, those naming an invoice, are replaced; lines without an invoice
//   (entered by hand) stay. A posted calculation is refused: its lines are in the ledger.
void napravi(PozivProcedure& p) {
    const int zokrId = ceoValuteProcedures(p, "ZokrId");
    RecordSet z =
        p.upit(QStringLiteral("SELECT Kom_Id, Val_Id, Zokr_Datum, Zokr_Kurs, Zokr_Proknjizeno_Fin "
                              "FROM Zag_Obracuni_Kursnih_Razlika WHERE Zokr_Id = :id"),
               {vValuteProcedures("id", zokrId)});
    const QString ime = QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Napravi");
    if (z.RecordCount() == 0) throw Greska(ime, QStringLiteral("Obracun ne postoji."));
    if (z.value(QStringLiteral("Zokr_Proknjizeno_Fin")).toInt() != 0)
        throw Greska(ime, QStringLiteral("Obracun je proknjizen."));
    const int komId = z.value(QStringLiteral("Kom_Id")).toInt();
    const int valId = z.value(QStringLiteral("Val_Id")).toInt();
    const QDateTime datum = z.value(QStringLiteral("Zokr_Datum")).toDateTime();
    const double kurs = z.value(QStringLiteral("Zokr_Kurs")).toDouble();

    p.izvrsi(QStringLiteral("DELETE FROM Stv_Obracuni_Kursnih_Razlika WHERE Zokr_Id = :id AND "
                            "(COALESCE(Zur_Id, 0) > 0 OR COALESCE(Zir_Id, 0) > 0)"),
             {vValuteProcedures("id", zokrId)});
    for (const VrstaKursneRazlike vr : {VrstaKursneRazlike::Ulazni, VrstaKursneRazlike::Izlazni}) {
        const KursneRazlike::Izvor* izv = KursneRazlike::izvor(vr);
        if (!izv || !izv->otvorene || valId <= 0) continue;
        const QString kolona =
            vr == VrstaKursneRazlike::Ulazni ? QStringLiteral("Zur_Id") : QStringLiteral("Zir_Id");
        const QString prethodni =
            QStringLiteral(
                "SELECT z.Zokr_Kurs FROM Stv_Obracuni_Kursnih_Razlika s JOIN "
                "Zag_Obracuni_Kursnih_Razlika z "
                "ON z.Zokr_Id = s.Zokr_Id WHERE s.%1 = :fak AND z.Kom_Id = :kom AND z.Zokr_Id <> "
                ":zokr AND "
                "(z.Zokr_Datum < :d1 OR (z.Zokr_Datum = :d2 AND z.Zokr_Id < :zokr2)) "
                "ORDER BY z.Zokr_Datum DESC, z.Zokr_Id DESC")
                .arg(kolona);
        RecordSet o = izv->otvorene(p.db(), komId, valId, datum);
        for (o.MoveFirst(); o.IsOpen() && !o.Eof(); o.MoveNext()) {
            const int id = o.value(QStringLiteral("Id")).toInt();
            const double iznos = o.value(QStringLiteral("Iznos")).toDouble();
            if (id <= 0 || iznos == 0) continue;
            const QVariant ranije = p.skalar(
                prethodni, {vValuteProcedures("fak", id), vValuteProcedures("kom", komId),
                            vValuteProcedures("zokr", zokrId), vValuteProcedures("d1", datum),
                            vValuteProcedures("d2", datum), vValuteProcedures("zokr2", zokrId)});
            const double staro =
                ranije.isNull() ? o.value(QStringLiteral("Kurs")).toDouble() : ranije.toDouble();
            double razlika = ZaokruziNaParno(iznos * (kurs - staro), 2);
            if (razlika == 0) continue;
            if (vr == VrstaKursneRazlike::Ulazni)
                razlika = -razlika;  // a debt that grows is a loss
            p.izvrsi(
                QStringLiteral(
                    "INSERT INTO Stv_Obracuni_Kursnih_Razlika (Zokr_Id, Pl_Id, Zur_Id, Zir_Id, "
                    "Sokr_Duguje, Sokr_Potrazuje) VALUES (:z, :pl, :zur, :zir, :d, :p)"),
                {vValuteProcedures("z", zokrId),
                 vValuteProcedures("pl", o.value(QStringLiteral("Pl_Id")).toInt()),
                 vValuteProcedures("zur", vr == VrstaKursneRazlike::Ulazni ? id : 0),
                 vValuteProcedures("zir", vr == VrstaKursneRazlike::Izlazni ? id : 0),
                 vValuteProcedures("d", razlika > 0 ? razlika : 0.0),
                 vValuteProcedures("p", razlika < 0 ? -razlika : 0.0)});
        }
    }
}

void kursneRazlike() {
    KatalogProcedura::registruj(
        QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Lista"), [](PozivProcedure& p) {
            p.vratiSkup(
                p.upit(kZaglavlje +
                           QStringLiteral("WHERE z.Kom_Id = :kom ORDER BY z.Zokr_Datum, z.Zokr_Id"),
                       {vValuteProcedures("kom", ceoValuteProcedures(p, "KomId"))}));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Vidi"), [](PozivProcedure& p) {
            p.vratiSkup(p.upit(kZaglavlje + QStringLiteral("WHERE z.Zokr_Id = :id"),
                               {vValuteProcedures("id", ceoValuteProcedures(p, "ZokrId"))}));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Dodaj"), [](PozivProcedure& p) {
            Sql::Vezivanja b = vrednostiZaglavlja(p);
            b.push_back(vValuteProcedures("KomId", ceoValuteProcedures(p, "KomId")));
            izlazValuteProcedures(
                p,
                p.skalar(
                    QStringLiteral(
                        "INSERT INTO Zag_Obracuni_Kursnih_Razlika (Kom_Id, Val_Id, Zokr_Red_Br, "
                        "Zokr_Br_Dok, Zokr_Datum, Zokr_Kurs, Zokr_Napomena, Zokr_Proknjizeno_Fin) "
                        "VALUES (:KomId, :ValId, :RedBr, :BrDok, :Datum, :Kurs, :Napomena, 0) "
                        "RETURNING Zokr_Id"),
                    b));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Izmeni"), [](PozivProcedure& p) {
            Sql::Vezivanja b = vrednostiZaglavlja(p);
            b.push_back(vValuteProcedures("id", ceoValuteProcedures(p, "ZokrId")));
            nePostoji("s_Zag_Obracuni_Kursnih_Razlika_Izmeni",
                      p.izvrsi(QStringLiteral(
                                   "UPDATE Zag_Obracuni_Kursnih_Razlika SET Val_Id = :ValId, "
                                   "Zokr_Red_Br = :RedBr, "
                                   "Zokr_Br_Dok = :BrDok, Zokr_Datum = :Datum, Zokr_Kurs = :Kurs, "
                                   "Zokr_Napomena = :Napomena WHERE Zokr_Id = :id"),
                               b));
        });
    // The lines go with their calculation.
    KatalogProcedura::registruj(
        QStringLiteral("s_Zag_Obracuni_Kursnih_Razlika_Brisi"), [](PozivProcedure& p) {
            const int id = ceoValuteProcedures(p, "ZokrId");
            p.izvrsi(QStringLiteral("DELETE FROM Stv_Obracuni_Kursnih_Razlika WHERE Zokr_Id = :id"),
                     {vValuteProcedures("id", id)});
            p.izvrsi(QStringLiteral("DELETE FROM Zag_Obracuni_Kursnih_Razlika WHERE Zokr_Id = :id"),
                     {vValuteProcedures("id", id)});
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Lista"), [](PozivProcedure& p) {
            p.vratiSkup(stavkeValuteProcedures(
                p, QStringLiteral("s.Zokr_Id = :id"),
                {vValuteProcedures("id", ceoValuteProcedures(p, "ZokrId"))}));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Vidi"), [](PozivProcedure& p) {
            p.vratiSkup(stavkeValuteProcedures(
                p, QStringLiteral("s.Sokr_Id = :id"),
                {vValuteProcedures("id", ceoValuteProcedures(p, "SokrId"))}));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Dodaj"), [](PozivProcedure& p) {
            Sql::Vezivanja b = vrednostiStavke(p);
            b.push_back(vValuteProcedures("ZokrId", ceoValuteProcedures(p, "ZokrId")));
            izlazValuteProcedures(
                p,
                p.skalar(
                    QStringLiteral(
                        "INSERT INTO Stv_Obracuni_Kursnih_Razlika (Zokr_Id, Pl_Id, Zur_Id, Zir_Id, "
                        "Sokr_Duguje, Sokr_Potrazuje) VALUES (:ZokrId, :PlId, :ZurId, :ZirId, "
                        ":Duguje, :Potrazuje) RETURNING Sokr_Id"),
                    b));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Izmeni"), [](PozivProcedure& p) {
            Sql::Vezivanja b = vrednostiStavke(p);
            b.push_back(vValuteProcedures("id", ceoValuteProcedures(p, "SokrId")));
            nePostoji(
                "s_Stv_Obracuni_Kursnih_Razlika_Izmeni",
                p.izvrsi(
                    QStringLiteral(
                        "UPDATE Stv_Obracuni_Kursnih_Razlika SET Pl_Id = :PlId, Zur_Id = :ZurId, "
                        "Zir_Id = :ZirId, Sokr_Duguje = :Duguje, Sokr_Potrazuje = :Potrazuje "
                        "WHERE Sokr_Id = :id"),
                    b));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Brisi"), [](PozivProcedure& p) {
            p.izvrsi(QStringLiteral("DELETE FROM Stv_Obracuni_Kursnih_Razlika WHERE Sokr_Id = :id"),
                     {vValuteProcedures("id", ceoValuteProcedures(p, "SokrId"))});
        });
    KatalogProcedura::registruj(QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Napravi"), napravi);
    // The rate of the latest calculation (by date, then id) with a line on the invoice, among
    // those dated not after the statement when its date is known.
    KatalogProcedura::registruj(
        QStringLiteral("s_Stv_Obracuni_Kursnih_Razlika_Daj_Poslednji_Kurs"), [](PozivProcedure& p) {
            const int zur = ceoValuteProcedures(p, "ZurId"), zir = ceoValuteProcedures(p, "ZirId");
            if (zur <= 0 && zir <= 0) return;
            QString sql =
                QStringLiteral(
                    "SELECT z.Zokr_Kurs FROM Stv_Obracuni_Kursnih_Razlika s JOIN "
                    "Zag_Obracuni_Kursnih_Razlika z ON z.Zokr_Id = s.Zokr_Id WHERE ") +
                (zur > 0 ? QStringLiteral("s.Zur_Id = :id") : QStringLiteral("s.Zir_Id = :id"));
            Sql::Vezivanja b{vValuteProcedures("id", zur > 0 ? zur : zir)};
            const QDateTime d = KursneRazlike::datumIzvoda(p.db(), ceoValuteProcedures(p, "ZizId"));
            if (d.isValid()) {
                sql += QStringLiteral(" AND z.Zokr_Datum <= :d");
                b.push_back(vValuteProcedures("d", d));
            }
            izlazValuteProcedures(
                p,
                p.skalar(sql + QStringLiteral(" ORDER BY z.Zokr_Datum DESC, z.Zokr_Id DESC"), b));
        });
}

// ---- interest rates

// Whose rows give a calculation's rates. With the calculations' table present its kind of rate
// decides (0 the general rates of owner 0, 1 its fixed rate, 2 its own rows); without it, or
// for owner 0, its own rows when it has any, else the general rates.
struct Vlasnik {
    int zokId = 0;
    bool fiksna = false;
    QVariant stopa;  // the fixed rate
};

Vlasnik vlasnik(const PozivProcedure& p, int zokId) {
    if (zokId <= 0) return {};
    if (!Sql::kolone(p.db(), QStringLiteral("Zaglavlja_Obracuna_Kamata")).isEmpty()) {
        RecordSet z = p.upit(
            QStringLiteral("SELECT Zok_Tip_Stope, Zok_Fiksna_Stopa FROM Zaglavlja_Obracuna_Kamata "
                           "WHERE Zok_Id = :id"),
            {vValuteProcedures("id", zokId)});
        if (z.RecordCount() > 0) {
            switch (z.value(0).toInt()) {
                case 1:
                    return {zokId, true, z.value(1)};
                case 2:
                    return {zokId};
                default:
                    return {};
            }
        }
    }
    const int n = p.skalar(QStringLiteral("SELECT COUNT(*) FROM Kamatne_Stope WHERE Zok_Id = :id"),
                           {vValuteProcedures("id", zokId)})
                      .toInt();
    return n > 0 ? Vlasnik{zokId} : Vlasnik{};
}

// The rate valid on the day: the latest row that starts on it or before.
QVariant stopaNaDan(const PozivProcedure& p, int zokId, const QDate& d) {
    return p.skalar(
        QStringLiteral("SELECT Ks_Stopa FROM Kamatne_Stope WHERE Zok_Id = :z AND Ks_Datum < :d "
                       "ORDER BY Ks_Datum DESC, Ks_Id DESC"),
        {vValuteProcedures("z", zokId), vValuteProcedures("d", danValuteProcedures(d.addDays(1)))});
}

// The look-ups of the rates; the five of the list are the declaration's.
void kamatneStope() {
    // The month's rate: the one valid on its first day, else the first that starts within it.
    KatalogProcedura::registruj(QStringLiteral("s_Kamatne_Stope_Daj_Stopu"), [](PozivProcedure& p) {
        const Vlasnik w = vlasnik(p, ceoValuteProcedures(p, "ZokId"));
        if (w.fiksna) return izlazValuteProcedures(p, w.stopa);
        const QDate prvi(ceoValuteProcedures(p, "Godina"), ceoValuteProcedures(p, "Mesec"), 1);
        if (!prvi.isValid()) return;
        QVariant s = stopaNaDan(p, w.zokId, prvi);
        if (s.isNull())
            s = p.skalar(
                QStringLiteral(
                    "SELECT Ks_Stopa FROM Kamatne_Stope WHERE Zok_Id = :z AND Ks_Datum >= :od "
                    "AND Ks_Datum < :do ORDER BY Ks_Datum, Ks_Id"),
                {vValuteProcedures("z", w.zokId),
                 vValuteProcedures("od", danValuteProcedures(prvi)),
                 vValuteProcedures("do", danValuteProcedures(prvi.addMonths(1)))});
        izlazValuteProcedures(p, s);
    });
    // The rate valid on "@Dtum" (the caller has carried the day into the right month).
    KatalogProcedura::registruj(QStringLiteral("s_Kamatne_Stope_Daj_Stopu_Po_Novom"),
                                [](PozivProcedure& p) {
                                    const Vlasnik w = vlasnik(p, ceoValuteProcedures(p, "ZokId"));
                                    if (w.fiksna) return izlazValuteProcedures(p, w.stopa);
                                    const QDate d = p.pDatum(QStringLiteral("@Dtum")).date();
                                    if (d.isValid())
                                        izlazValuteProcedures(p, stopaNaDan(p, w.zokId, d));
                                });
    // The first day after "@DanOd", up to "@DanDo", on which a row starts; when several start
    // within the stretch, the earliest.
    KatalogProcedura::registruj(
        QStringLiteral("s_Kamatne_Stope_Daj_Dan_Promene_Stope"), [](PozivProcedure& p) {
            const Vlasnik w = vlasnik(p, ceoValuteProcedures(p, "ZokId"));
            const QDate prvi(ceoValuteProcedures(p, "Godina"), ceoValuteProcedures(p, "Mesec"), 1);
            if (w.fiksna || !prvi.isValid()) return;
            const QDate od = prvi.addDays(ceoValuteProcedures(p, "DanOd")),
                        doDana = prvi.addDays(ceoValuteProcedures(p, "DanDo"));
            const QVariant d = p.skalar(
                QStringLiteral("SELECT Ks_Datum FROM Kamatne_Stope WHERE Zok_Id = :z AND "
                               "Ks_Datum >= :od AND Ks_Datum < :do ORDER BY Ks_Datum"),
                {vValuteProcedures("z", w.zokId), vValuteProcedures("od", danValuteProcedures(od)),
                 vValuteProcedures("do", danValuteProcedures(doDana))});
            if (d.isNull()) return;
            QDateTime dt = d.toDateTime();
            if (!dt.isValid())
                dt = QDateTime::fromString(d.toString().left(19),
                                           QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (dt.isValid()) p.postaviIzlaz(double(prvi.daysTo(dt.date()) + 1));
        });
}

}  // namespace

void registrujProcedure() {
    valute();
    kursevi();
    kursneRazlike();
    kamatneStope();
}

}  // namespace zorel::masterdata::valute

// The procedures of the depreciation calculations: the kinds, the headers with their lines'
// totals, the lines in four views and by account and unit over a period, the writers, posting,
// the latest lines of both books, and the activities a calculation walks.
#include "assets/obracun/procedures.h"
#include "assets/os/Stanje.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/ParametriProcedure.h"

#include <QHash>

#include <iterator>

namespace zorel::assets {
namespace {

#define S QStringLiteral

using namespace ParametriProcedure;

void regObracuna(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The headers with their kind and the totals of their lines (those `stavke` selects, a WHERE
// on Stavke_Obracuna_OS; empty: all).
QString zaglavljaOS(const char* stavke = "") {
    return S("SELECT z.Zoos_Id, z.Kom_Id, z.Vro_Id, z.Zoos_Rbr, z.Zoos_Br_Dok, z.Zoos_Datum, "
             "z.Zoos_Mesec, v.Vro_NAZIV, z.Zoos_Proknjizeno, z.Zoos_Napomena, "
             "z.Zoos_Prosecna_Plata, z.Zoos_Knjigovodstveni, z.Zoos_Poreski, "
             "COALESCE(t.Broj_Stavki, 0) AS Broj_Stavki, "
             "COALESCE(t.Nabavna_Vrednost, 0) AS Nabavna_Vrednost, "
             "COALESCE(t.Otpisana_Vrednost, 0) AS Otpisana_Vrednost, "
             "COALESCE(t.Amortizacija, 0) AS Amortizacija, "
             "COALESCE(t.Sadasnja_Vrednost, 0) AS Sadasnja_Vrednost "
             "FROM Zaglavlja_Obracuna_OS z LEFT JOIN Vrste_Obracuna_OS v ON v.Vro_Id = z.Vro_Id "
             "LEFT JOIN (SELECT Zoos_Id, COUNT(*) AS Broj_Stavki, "
             "SUM(Soos_Nabavna_Vrednost) AS Nabavna_Vrednost, "
             "SUM(Soos_Otpisana_Vrednost) AS Otpisana_Vrednost, "
             "SUM(Soos_Amortizacija) AS Amortizacija, "
             "SUM(Soos_Sadasnja_Vrednost) AS Sadasnja_Vrednost FROM Stavke_Obracuna_OS ") +
           QLatin1String(stavke) + S(" GROUP BY Zoos_Id) t ON t.Zoos_Id = z.Zoos_Id ");
}

// A line with its asset's names, account, unit and tax group (Null when none).
const char* const kStavke =
    "SELECT s.Soos_Id, s.Zoos_Id, s.Os_Id, s.Oj_Id, s.Soos_Rbr, s.Soos_Od, s.Soos_Do, "
    "s.Soos_Broj_Meseci, o.Os_Inventarni_Broj, o.Os_Naziv, s.Soos_Kolicina, "
    "s.Soos_Nabavna_Vrednost, s.Soos_Otpisana_Vrednost, s.Soos_Amortizacija, s.Soos_Stopa, "
    "s.Soos_Koef, s.Soos_Rev_Nabavne_Vrednosti, s.Soos_Rev_Otpisane_Vrednosti, "
    "s.Soos_Efekat_Revalorizacije, s.Soos_Sadasnja_Vrednost, s.Soos_Pocetni_Saldo, "
    "s.Soos_Pribavljena_Sredstva, s.Soos_Otudjena_Sredstva, k.Kon_Konto, oj.Oj_Sifra, "
    "s.Ampgr_Id, pg.Ampgr_Naziv, o.Ampgr_Id AS Poreska_Grupa "
    "FROM Stavke_Obracuna_OS s LEFT JOIN Osnovna_Sredstva o ON o.Os_Id = s.Os_Id "
    "LEFT JOIN Konta k ON k.Kon_Id = o.Kon_Id "
    "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = s.Oj_Id "
    "LEFT JOIN Amortizacione_Poreske_Grupe pg ON pg.Ampgr_Id = s.Ampgr_Id ";

const char* const kSume =
    "SUM(s.Soos_Nabavna_Vrednost) AS Nabavna_Vrednost, "
    "SUM(s.Soos_Otpisana_Vrednost) AS Otpisana_Vrednost, SUM(s.Soos_Amortizacija) AS Amortizacija, "
    "SUM(s.Soos_Rev_Nabavne_Vrednosti) AS Rev_Nabavne_Vrednosti, "
    "SUM(s.Soos_Rev_Otpisane_Vrednosti) AS Rev_Otpisane_Vrednosti, "
    "SUM(s.Soos_Efekat_Revalorizacije) AS Efekat_Revalorizacije, "
    "SUM(s.Soos_Sadasnja_Vrednost) AS Sadasnja_Vrednost ";

// The sums of one header's lines by `kljuc` (its code and name first).
Procedura zbirnaStavki(const char* kolone, const char* spoj, const char* grupa) {
    return [=](PozivProcedure& p) {
        p.vratiSkup(p.upit(S("SELECT ") + QLatin1String(kolone) + S(", ") + QLatin1String(kSume) +
                               S("FROM Stavke_Obracuna_OS s LEFT JOIN Osnovna_Sredstva o "
                                 "ON o.Os_Id = s.Os_Id ") +
                               QLatin1String(spoj) + S(" WHERE s.Zoos_Id = :ZOOSId GROUP BY ") +
                               QLatin1String(grupa) + S(" ORDER BY 1"),
                           {ceo(p, "ZOOSId")}));
    };
}

// The columns of a line as the writers bind them, by parameter.
struct KolonaStavkeOS {
    const char* kolona;
    const char* parametar;
    bool id = false;
    bool datum = false;
};
const KolonaStavkeOS kKoloneStavke[] = {
    {"Os_Id", "OsId", true},
    {"Oj_Id", "OjId", true},
    {"Soos_Rbr", "Rbr"},
    {"Soos_Od", "Od", false, true},
    {"Soos_Do", "Do", false, true},
    {"Soos_Nabavna_Vrednost", "NabavnaVrednost"},
    {"Soos_Otpisana_Vrednost", "OtpisanaVrednost"},
    {"Soos_Amortizacija", "Amortizacija"},
    {"Soos_Kolicina", "Kolicina"},
    {"Soos_Stopa", "Stopa"},
    {"Soos_Koef", "Koef"},
    {"Soos_Rev_Nabavne_Vrednosti", "RevNabavneVrednosti"},
    {"Soos_Rev_Otpisane_Vrednosti", "RevOtpisaneVrednosti"},
    {"Soos_Efekat_Revalorizacije", "EfekatRevalorizacije"},
    {"Soos_Sadasnja_Vrednost", "SadasnjaVrednost"},
    {"Soos_Pocetni_Saldo", "PocetniSaldo"},
    {"Soos_Pribavljena_Sredstva", "PribavljenaSredstva"},
    {"Soos_Otudjena_Sredstva", "OtudjenaSredstva"},
};

Sql::Vez vezaStavkeOS(const PozivProcedure& p, const KolonaStavkeOS& k) {
    if (k.id) return id(p, k.parametar);
    if (k.datum) return datum(p, k.parametar);
    if (QLatin1String(k.kolona) == QLatin1String("Soos_Rbr")) return ceo(p, k.parametar);
    if (QLatin1String(k.kolona) == QLatin1String("Soos_Kolicina"))
        return {QLatin1String(k.parametar), qRound(p.pDouble(QLatin1String(k.parametar)))};
    return broj(p, k.parametar);
}

Sql::Vezivanja zaglavljeOS(const PozivProcedure& p) {
    return {ceo(p, "VroId"),          ceo(p, "Rbr"),     tekst(p, "BrDok", 15),
            datum(p, "Mesec"),        datum(p, "Datum"), broj(p, "ProsecnaPlata"),
            tekst(p, "Napomena", 150)};
}

// The value, or the output for none.
void izlazIliOS(PozivProcedure& p, const QVariant& v, const QVariant& nista) {
    p.postaviIzlaz(v.isNull() ? nista : v);
}

// The latest tax line of an asset (group 0) or of a group (asset 0) of the firm.
const char* const kZadnjiPoreski =
    "FROM Stavke_Obracuna_OS s JOIN Zaglavlja_Obracuna_OS z ON z.Zoos_Id = s.Zoos_Id "
    "WHERE z.Kom_Id = :KomId AND z.Zoos_Poreski <> 0 AND ((:OsId > 0 AND s.Os_Id = :OsId) OR "
    "(:OsId <= 0 AND :AmpgrId > 0 AND s.Ampgr_Id = :AmpgrId AND s.Os_Id IS NULL)) "
    "ORDER BY s.Soos_Do DESC, s.Soos_Id DESC";

Sql::Vezivanja zadnjiPoreskiOS(const PozivProcedure& p) {
    return {ceo(p, "KomId"), ceo(p, "OsId"), ceo(p, "AmpgrId")};
}

QString prviOS(const char* kolona) { return S("SELECT ") + QLatin1String(kolona) + S(" "); }

// The activities (posted or not) of asset @OsId, or with @OsId 0 of every asset of firm
// @KomId, by asset and in date order, each with the status before and after it (the status walk
// of the asset's state) and its type's flags. A run over the firm may ask only the assets with
// an activity after the day @Posle, or with an activity of a tax type (@Poreska); each keeps
// all its activities.
void aktivnostiZaObracunOS(PozivProcedure& p) {
    const bool jedno = p.pInt(S("@OsId")) > 0;
    QString sredstva = jedno ? S("o.Os_Id = :OsId") : S("o.Kom_Id = :KomId");
    Sql::Vezivanja v{ceo(p, "OsId"), ceo(p, "KomId")};
    const QDateTime posle = p.pDatum(S("@Posle"));
    if (!jedno && posle.isValid()) {
        sredstva +=
            S(" AND o.Os_Id IN (SELECT x.Os_Id FROM Aktivnosti_OS x "
              "WHERE x.Aos_Datum >= :Posle)");
        v << Sql::Vez{S("Posle"), QDateTime(posle.date().addDays(1), QTime())};
    }
    if (!jedno && p.pInt(S("@Poreska")) != 0)
        sredstva +=
            S(" AND o.Os_Id IN (SELECT x.Os_Id FROM Aktivnosti_OS x "
              "JOIN Tipovi_Aktivnosti_OS tx ON tx.Taos_Id = x.Taos_Id "
              "WHERE tx.Taos_Poreski <> 0)");
    RecordSet rs = p.upit(
        S("SELECT a.Os_Id, a.Aos_Id, a.Aos_Datum, a.Aos_Vrednost, a.Aos_Kolicina, a.Taos_Id, "
          "t.Taos_Poreski, t.Taos_Nabavna_Vrednost, t.Taos_Amortizacija, "
          "t.Taos_Smanjuje_Kolicinu, zi.Zir_Vrednost, a.Oj_Id, a.Aos_Proknjizeno, "
          "o.Stos_Id AS Stos_Id_Pocetni "
          "FROM Aktivnosti_OS a JOIN Osnovna_Sredstva o ON o.Os_Id = a.Os_Id "
          "JOIN Tipovi_Aktivnosti_OS t ON t.Taos_Id = a.Taos_Id "
          "LEFT JOIN Zi_Rac zi ON zi.Zir_Id = a.Zir_Id WHERE ") +
            sredstva + S(" ORDER BY a.Os_Id, a.Aos_Datum, a.Aos_Id"),
        v);
    QVector<PoljeDefinicija> polja = rs.definicije();
    for (const char* ime :
         {"Stos_Id_Izvor", "Stos_Id_Ponor", "Izvor_Amortizacija", "Ponor_Amortizacija"})
        polja << PoljeDefinicija{QLatin1String(ime), AdoTip::adInteger, 4};
    RecordSet out = RecordSet::napravi(polja);
    if (rs.Eof()) {
        out.zavrsiUcitavanje();
        return p.vratiSkup(out);
    }
    // Each type's allowed change from a status (the first, as the state takes it).
    QHash<QPair<int, int>, int> promene;
    RecordSet m = p.upit(S("SELECT Taos_Id, Stos_Id_Izvor, Stos_Id_Ponor FROM "
                           "Moguce_Promene_Statusa ORDER BY Taos_Id, Stos_Id_Izvor, Mps_Id"),
                         {});
    for (; !m.Eof(); m.MoveNext()) {
        const QPair<int, int> k{m.value(0).toInt(), m.value(1).toInt()};
        if (!promene.contains(k)) promene.insert(k, m.value(2).toInt());
    }
    QHash<int, QVariant> amortizuje;
    RecordSet st = p.upit(S("SELECT Stos_Id, Stos_Amortizacija FROM Status_OS"), {});
    for (; !st.Eof(); st.MoveNext()) amortizuje.insert(st.value(0).toInt(), st.value(1));

    const auto status = [](int id) { return id > 0 ? QVariant(id) : QVariant(); };
    const int iOs = rs.indeksPolja(S("Os_Id")), iPocetni = rs.indeksPolja(S("Stos_Id_Pocetni")),
              iTip = rs.indeksPolja(S("Taos_Id"));
    int sredstvo = 0, tekuci = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        QVector<QVariant> red;
        for (int i = 0; i < rs.FieldCount(); ++i) red << rs.value(i);
        if (rs.value(iOs).toInt() != sredstvo) {
            sredstvo = rs.value(iOs).toInt();
            tekuci = rs.value(iPocetni).toInt();
        }
        const int izvor = tekuci;
        const int ponor = promene.value({rs.value(iTip).toInt(), izvor}, izvor);
        red << status(izvor) << status(ponor) << amortizuje.value(izvor) << amortizuje.value(ponor);
        out.dodajRed(std::move(red));
        tekuci = ponor;
    }
    out.zavrsiUcitavanje();
    p.vratiSkup(out);
}

}  // namespace

void registrujProcedureObracuna() {
    regObracuna("s_ZOOS_Lista_Vrsta", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(S("SELECT Vro_Id, Vro_NAZIV FROM Vrste_Obracuna_OS ORDER BY Vro_Id"), {}));
    });
    // The accounting headers (the book flag set), the tax headers, or both.
    regObracuna("s_ZOOS_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            zaglavljaOS() + S("WHERE z.Kom_Id = :KomId AND ((:Knjigovodstveni <> 0 AND "
                              "COALESCE(z.Zoos_Knjigovodstveni, 0) <> 0) OR (:Poreski <> 0 AND "
                              "COALESCE(z.Zoos_Poreski, 0) <> 0)) ORDER BY z.Zoos_Rbr, z.Zoos_Id"),
            {ceo(p, "KomId"), ceo(p, "Knjigovodstveni"), ceo(p, "Poreski")}));
    });
    const auto vidiZaglavlje = [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavljaOS("WHERE Zoos_Id = :ZoosId") + S("WHERE z.Zoos_Id = :ZoosId"),
                           {ceo(p, "ZoosId")}));
    };
    regObracuna("s_ZOOS_Vidi", vidiZaglavlje);
    regObracuna("s_Zaglavlja_Obracuna_OS_Vidi", vidiZaglavlje);
    regObracuna("s_ZOOS_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = zaglavljeOS(p);
        v << ceo(p, "KomId") << logicki(p, "Knjigovodstveni") << logicki(p, "Poreski");
        const QVariant id = p.skalar(
            S("INSERT INTO Zaglavlja_Obracuna_OS (Vro_Id, Zoos_Rbr, Zoos_Br_Dok, Zoos_Mesec, "
              "Zoos_Datum, Zoos_Prosecna_Plata, Zoos_Napomena, Kom_Id, Zoos_Knjigovodstveni, "
              "Zoos_Poreski, Zoos_Proknjizeno) VALUES (:VroId, :Rbr, :BrDok, :Mesec, :Datum, "
              ":ProsecnaPlata, :Napomena, :KomId, :Knjigovodstveni, :Poreski, 0) "
              "RETURNING Zoos_Id"),
            v);
        p.postaviIzlaz(id.isNull() ? QVariant(-1) : id);
    });
    regObracuna("s_ZOOS_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = zaglavljeOS(p);
        v << ceo(p, "ZoosId");
        p.izvrsi(S("UPDATE Zaglavlja_Obracuna_OS SET Vro_Id = :VroId, Zoos_Rbr = :Rbr, "
                   "Zoos_Br_Dok = :BrDok, Zoos_Mesec = :Mesec, Zoos_Datum = :Datum, "
                   "Zoos_Prosecna_Plata = :ProsecnaPlata, Zoos_Napomena = :Napomena "
                   "WHERE Zoos_Id = :ZoosId"),
                 v);
    });
    // The lines go with the header; a header an activity names stays (its key).
    regObracuna("s_ZOOS_Brisi", [](PozivProcedure& p) {
        p.izvrsi(S("DELETE FROM Stavke_Obracuna_OS WHERE Zoos_Id = :ZoosId"), {ceo(p, "ZoosId")});
        p.izvrsi(S("DELETE FROM Zaglavlja_Obracuna_OS WHERE Zoos_Id = :ZoosId"),
                 {ceo(p, "ZoosId")});
    });
    regObracuna("s_ZOOS_Proknjizi", [](PozivProcedure& p) {
        p.izvrsi(
            S("UPDATE Zaglavlja_Obracuna_OS SET Zoos_Proknjizeno = -1 WHERE Zoos_Id = :ZoosId"),
            {ceo(p, "ZoosId")});
    });
    regObracuna("s_ZOOS_Rasknjizi", [](PozivProcedure& p) {
        p.izvrsi(S("UPDATE Zaglavlja_Obracuna_OS SET Zoos_Proknjizeno = 0 WHERE Zoos_Id = :ZoosId"),
                 {ceo(p, "ZoosId")});
    });

    regObracuna("s_SOOS_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QLatin1String(kStavke) + S("WHERE s.Zoos_Id = :ZOOSId ORDER BY s.Soos_Rbr, s.Soos_Id"),
            {ceo(p, "ZOOSId")}));
    });
    regObracuna("s_SOOS_Lista_Po_Kontima",
                zbirnaStavki("k.Kon_Konto, k.Kon_Naziv", "LEFT JOIN Konta k ON k.Kon_Id = o.Kon_Id",
                             "k.Kon_Id, k.Kon_Konto, k.Kon_Naziv"));
    regObracuna("s_SOOS_Lista_Po_Grupama",
                zbirnaStavki("g.Amgr_Sifra, g.Amgr_Naziv",
                             "LEFT JOIN Amortizacione_Grupe g ON g.Amgr_Id = o.Amgr_Id",
                             "g.Amgr_Id, g.Amgr_Sifra, g.Amgr_Naziv"));
    regObracuna("s_SOOS_Lista_Po_OJ",
                zbirnaStavki("oj.Oj_Sifra, oj.Oj_Naziv",
                             "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = s.Oj_Id",
                             "oj.Oj_Id, oj.Oj_Sifra, oj.Oj_Naziv"));
    // The active firm's accounting lines of the calculations whose month falls in the period.
    regObracuna("s_SOOS_Lista_Po_Kontima_I_OJ_Periodicno", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            S("SELECT k.Kon_Id, k.Kon_Konto, k.Kon_Naziv, oj.Oj_Sifra, oj.Oj_Naziv, "
              "SUM(s.Soos_Nabavna_Vrednost) AS Nabavna_Vrednost, "
              "SUM(s.Soos_Otpisana_Vrednost) AS Otpisana_Vrednost, "
              "SUM(s.Soos_Amortizacija) AS Amortizacija, "
              "SUM(s.Soos_Sadasnja_Vrednost) AS Trenutna_Vrednost "
              "FROM Stavke_Obracuna_OS s JOIN Zaglavlja_Obracuna_OS z ON z.Zoos_Id = s.Zoos_Id "
              "LEFT JOIN Osnovna_Sredstva o ON o.Os_Id = s.Os_Id "
              "LEFT JOIN Konta k ON k.Kon_Id = o.Kon_Id "
              "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = s.Oj_Id "
              "WHERE z.Kom_Id = :KomId AND COALESCE(z.Zoos_Knjigovodstveni, 0) <> 0 "
              "AND z.Zoos_Mesec >= :Od AND z.Zoos_Mesec <= :Do "
              "GROUP BY k.Kon_Id, k.Kon_Konto, k.Kon_Naziv, s.Oj_Id, oj.Oj_Sifra, oj.Oj_Naziv "
              "ORDER BY k.Kon_Konto, oj.Oj_Sifra"),
            {ceo(p, "KomId"), datum(p, "Od"), datum(p, "Do")}));
    });
    const auto vidiStavku = [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavke) + S("WHERE s.Soos_Id = :SOOSId"),
                           {{S("SOOSId"), p.pInt(S("@SOOSId"))}}));
    };
    regObracuna("s_SOOS_Vidi", vidiStavku);
    regObracuna("s_Stavke_Obracuna_OS_Vidi", vidiStavku);
    // A run writes a line per asset: the statement's text is made once.
    regObracuna("s_SOOS_Dodaj", [](PozivProcedure& p) {
        static const QString sql = [] {
            QStringList kolone{S("Zoos_Id"), S("Ampgr_Id"), S("Soos_Broj_Meseci")};
            QStringList mesta{S(":ZoosId"), S(":AmpgrId"), S(":BrojMeseci")};
            for (const KolonaStavkeOS& k : kKoloneStavke) {
                kolone << QLatin1String(k.kolona);
                mesta << S(":") + QLatin1String(k.parametar);
            }
            QString r = S("INSERT INTO Stavke_Obracuna_OS (");
            r += kolone.join(S(", "));
            r += S(") VALUES (");
            r += mesta.join(S(", "));
            r += S(") RETURNING Soos_Id");
            return r;
        }();
        Sql::Vezivanja v{ceo(p, "ZoosId"), id(p, "AmpgrId"), ceo(p, "BrojMeseci")};
        v.reserve(3 + int(std::size(kKoloneStavke)));
        for (const KolonaStavkeOS& k : kKoloneStavke) v << vezaStavkeOS(p, k);
        const QVariant id = p.skalar(sql, v);
        p.postaviIzlaz(id.isNull() ? QVariant(-1) : id);
    });
    // The header, the tax group and the months stay.
    regObracuna("s_SOOS_Izmeni", [](PozivProcedure& p) {
        QStringList dodele;
        Sql::Vezivanja v{ceo(p, "SoosId")};
        for (const KolonaStavkeOS& k : kKoloneStavke) {
            dodele << QLatin1String(k.kolona) + S(" = :") + QLatin1String(k.parametar);
            v << vezaStavkeOS(p, k);
        }
        p.izvrsi(S("UPDATE Stavke_Obracuna_OS SET ") + dodele.join(S(", ")) +
                     S(" WHERE Soos_Id = :SoosId"),
                 v);
    });
    regObracuna("s_SOOS_Brisi_Stavke_Obracuna", [](PozivProcedure& p) {
        p.izvrsi(S("DELETE FROM Stavke_Obracuna_OS WHERE Zoos_Id = :ZoosId"), {ceo(p, "ZoosId")});
    });
    regObracuna("s_SOOS_Brisi", [](PozivProcedure& p) {
        p.izvrsi(S("DELETE FROM Stavke_Obracuna_OS WHERE Soos_Id = :SOOSId"),
                 {{S("SOOSId"), p.pInt(S("@SOOSId"))}});
    });
    // A line keeps no posted mark of its own: its header's is the one.
    const auto bezOznake = [](PozivProcedure& p) {
        p.skalar(S("SELECT Soos_Id FROM Stavke_Obracuna_OS WHERE Soos_Id = :SOOSId"),
                 {{S("SOOSId"), p.pInt(S("@SOOSId"))}});
    };
    regObracuna("s_SOOS_Proknjizi", bezOznake);
    regObracuna("s_SOOS_Rasknjizi", bezOznake);
    // The end of the asset's latest accounting line.
    regObracuna("s_SOOS_Datum_Zadnjeg_Obracuna", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            S("SELECT MAX(s.Soos_Do) FROM Stavke_Obracuna_OS s JOIN Zaglavlja_Obracuna_OS z "
              "ON z.Zoos_Id = s.Zoos_Id WHERE s.Os_Id = :OsId "
              "AND (z.Zoos_Poreski = 0 OR z.Zoos_Poreski IS NULL)"),
            {ceo(p, "OsId")}));
    });
    regObracuna("s_SOOS_Vrednost_Zadnjeg_Poreskog_Obracuna", [](PozivProcedure& p) {
        RecordSet r = p.upit(prviOS("s.Soos_Sadasnja_Vrednost") + QLatin1String(kZadnjiPoreski),
                             {ceo(p, "KomId"), {S("OsId"), 0}, ceo(p, "AmpgrId")});
        izlazIliOS(p, r.Eof() ? QVariant() : r.value(0), QVariant());
    });
    regObracuna("s_SOOS_Id_Zadnjeg_Poreskog_Obracuna", [](PozivProcedure& p) {
        RecordSet r =
            p.upit(prviOS("s.Soos_Id") + QLatin1String(kZadnjiPoreski), zadnjiPoreskiOS(p));
        izlazIliOS(p, r.Eof() ? QVariant() : r.value(0), QVariant());
    });
    regObracuna("s_SOOS_Datum_Zadnjeg_Poreskog_Obracuna", [](PozivProcedure& p) {
        RecordSet r =
            p.upit(prviOS("s.Soos_Do") + QLatin1String(kZadnjiPoreski), zadnjiPoreskiOS(p));
        izlazIliOS(p, r.Eof() ? QVariant() : r.value(0), QVariant());
    });
    regObracuna("s_SOOS_Daj_Id", [](PozivProcedure& p) {
        const QVariant v = p.skalar(S("SELECT MIN(Soos_Id) FROM Stavke_Obracuna_OS "
                                      "WHERE Zoos_Id = :ZoosId AND Os_Id = :OsId"),
                                    {ceo(p, "ZoosId"), ceo(p, "OsId")});
        izlazIliOS(p, v, QVariant());
    });

    regObracuna("s_Aktivnosti_OS_Lista_Za_Obracun", aktivnostiZaObracunOS);
    // The run over a firm reads at once what it would ask asset by asset: the end of each
    // asset's latest accounting line, and the state of every asset on a day per unit
    // (unrounded; Oj_Id 0 for none).
    // SQLite seeks each asset's lines newest first (IX_Stavke_Obracuna_OS_Kraj), so that the
    // lines are not read whole (an asset whose lines have no end: Null); PostgreSQL sums them
    // in one pass.
    regObracuna("s_SOOS_Datumi_Zadnjeg_Obracuna", [](PozivProcedure& p) {
        const QString sql =
            Dijalekt::motor(p.db()) == Dijalekt::Motor::PostgreSQL
                ? S("SELECT s.Os_Id, MAX(s.Soos_Do) AS Soos_Do FROM Stavke_Obracuna_OS s "
                    "WHERE s.Os_Id IS NOT NULL AND s.Zoos_Id IN (SELECT z.Zoos_Id FROM "
                    "Zaglavlja_Obracuna_OS z WHERE z.Kom_Id = :KomId AND "
                    "COALESCE(z.Zoos_Poreski, 0) = 0) GROUP BY s.Os_Id")
                : S("SELECT o.Os_Id, (SELECT s.Soos_Do FROM Stavke_Obracuna_OS s "
                    "CROSS JOIN Zaglavlja_Obracuna_OS z WHERE s.Os_Id = o.Os_Id "
                    "AND s.Soos_Do IS NOT NULL AND z.Zoos_Id = s.Zoos_Id "
                    "AND z.Kom_Id = :KomId AND COALESCE(z.Zoos_Poreski, 0) = 0 "
                    "ORDER BY s.Soos_Do DESC LIMIT 1) AS Soos_Do FROM Osnovna_Sredstva o");
        p.vratiSkup(p.upit(sql, {ceo(p, "KomId")}));
    });
    regObracuna("s_OS_Stanje_Za_Obracun", [](PozivProcedure& p) {
        const QDateTime d = p.pDatum(S("@Do"));
        p.vratiSkup(Sql::upitPosebnimPlanom(
            p.db(),
            stanje::sa(S("o.Kom_Id = :KomId")) +
                S("SELECT Os_Id, Oj_Id, Kolicina, Nab, Otp FROM stanje"),
            {ceo(p, "KomId"), {S("OjId"), 0}, {S("Do"), QDateTime(d.date(), QTime(23, 59, 59))}}));
    });
    // The posted location changes after the whole of @Posle up to the whole of @Do: the
    // assets whose state since a day the run cannot take from today's.
    regObracuna("s_OS_Promene_Za_Obracun", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(S("SELECT Os_Id, Plos_Datum FROM Promene_Lokacija_OS "
                     "WHERE Plos_Proknjizeno <> 0 AND Plos_Datum > :Posle "
                     "AND Plos_Datum <= :Do"),
                   {{S("Posle"), QDateTime(p.pDatum(S("@Posle")).date(), QTime(23, 59, 59))},
                    {S("Do"), QDateTime(p.pDatum(S("@Do")).date(), QTime(23, 59, 59))}}));
    });
    // The tax view of s_OS_Vidi_Poreski for the firm's assets of the groups of kind 1 (@Grupe
    // 1), of the other kinds (2; their run takes no status: without Stos_Id) or of both (3), on
    // the whole of @Do.
    regObracuna("s_OS_Poreski_Za_Obracun", [](PozivProcedure& p) {
        const QDateTime d = p.pDatum(S("@Do"));
        const int grupe = p.pInt(S("@Grupe"));
        const QString vrsta = grupe == 1   ? S(" AND g.Va_Id = 1")
                              : grupe == 2 ? S(" AND COALESCE(g.Va_Id, 0) <> 1")
                                           : QString();
        p.vratiSkup(Sql::upitPosebnimPlanom(
            p.db(),
            stanje::poreskiPogled(p.db(),
                                  S("o.Kom_Id = :KomId AND o.Ampgr_Id IN (SELECT g.Ampgr_Id "
                                    "FROM Amortizacione_Poreske_Grupe g WHERE g.Ampgr_Id > 0") +
                                      vrsta + S(")"),
                                  grupe != 2),
            {ceo(p, "KomId"), {S("Do"), QDateTime(d.date(), QTime(23, 59, 59))}}));
    });
    // The firm's assets with their tax group, in the calculation list's order.
    regObracuna("s_OS_Sredstva_Poreskih_Grupa", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(S("SELECT Os_Id, Ampgr_Id, Os_Datum_Nabavke, Os_Nabavna_Vrednost "
                             "FROM Osnovna_Sredstva WHERE Kom_Id = :KomId "
                             "ORDER BY Os_Red_Br, Os_Id"),
                           {ceo(p, "KomId")}));
    });
    // The firm's asset tax lines, each asset's latest first.
    regObracuna("s_SOOS_Poreski_Po_Sredstvima", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(S("SELECT s.Os_Id, s.Soos_Do, s.Soos_Otpisana_Vrednost, s.Soos_Amortizacija "
                     "FROM Stavke_Obracuna_OS s JOIN Zaglavlja_Obracuna_OS z "
                     "ON z.Zoos_Id = s.Zoos_Id WHERE z.Kom_Id = :KomId AND z.Zoos_Poreski <> 0 "
                     "AND s.Os_Id IS NOT NULL ORDER BY s.Os_Id, s.Soos_Do DESC, s.Soos_Id DESC"),
                   {ceo(p, "KomId")}));
    });
}

#undef S

}  // namespace zorel::assets

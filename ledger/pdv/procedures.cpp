// The procedures of VAT calculations (Zag_Obr_PDV, Stv_Obr_PDV) and the booking values of "PDV".
//
// Making the lines (s_Zag_Obr_PDV_Napravi_Stavke), in one transaction:
//  1. A posted calculation is refused ("Dokument je proknji`en"): its lines are what the ledger
//     holds. Its lines are deleted, so making them again replaces them.
//  2. Every VAT source registered with clsPorez::registrujPDV, in code order, gives the firm's
//     documents of the period (from the first day at midnight to before midnight after the last)
//     summed per rate. One line per code and rate: Sop_Dokument the code, Sop_Element
//     "PDV - OBRACUNATI POREZ" for output tax or "PDV - PRETHODNI POREZ" for input tax, followed by
//     the rate ("PDV - OBRACUNATI POREZ 20%"), the base and the tax rounded to 2 decimals,
//     Por_Id and the source's kind in Sop_Vrsta; within a code by rate. Lines whose base and tax
//     are 0 are kept (the register hides them).
//  3. Izlazni_Porez is the sum of the output lines' tax, Ulazni_Porez that of every other line.
//
// The return (s_Zag_Obr_PDV_Napuni_Prijavu), from the lines, with rates as Porezi holds them:
//  - output: a rate whose Por_Pozicija is "001" or "002" counts its base in T001 or T002, "003"
//    or "004" its base and tax in T003 or T004; any other rate above 0 is the general rate (T003)
//    when it is the highest VAT rate (Por_PDV) in Porezi and a special rate (T004) otherwise; a
//    line at 0 or without a rate counts in T002;
//  - input: import (kind 3) in T006, compensation paid to farmers (kind 4) in T007, the rest in
//    T008, each with base and tax.
//
// Booking values of "PDV" (one calculation): per rate "PDV - OBRACUNATI POREZ" with the output
// tax and "PDV - PRETHODNI POREZ" with the input tax (Por_Id set), and one "PDV - RAZLIKA" with
// the output tax less the input tax.
#include "ledger/pdv/procedures.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "masterdata/klasifikacija/clsPorez.h"

#include <cmath>
#include <map>

namespace zorel::ledger::pdv {
namespace {

const QString kIzvorPdvProcedures = QStringLiteral("Baza");
const QString kObracunati = QStringLiteral("PDV - OBRACUNATI POREZ");
const QString kPrethodni = QStringLiteral("PDV - PRETHODNI POREZ");
const QString kRazlika = QStringLiteral("PDV - RAZLIKA");

void regPdvProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

Sql::Vez ceoPdvProcedures(const PozivProcedure& p, const char* ime, const char* vez = nullptr) {
    return {QLatin1String(vez ? vez : ime), p.pInt(QLatin1Char('@') + QLatin1String(ime))};
}
Sql::Vez vez(const char* ime, const QVariant& v) { return {QLatin1String(ime), v}; }
QVariant datumPdvProcedures(const PozivProcedure& p, const char* ime) {
    const QDateTime d = p.pDatum(QLatin1Char('@') + QLatin1String(ime));
    return d.isValid() ? QVariant(d) : QVariant();
}

const QString kZaglavljePdvProcedures = QStringLiteral(
    "SELECT z.Zop_Id, z.Zop_Red_Br, z.Zop_Br_Dok, z.Zop_Datum_Od, z.Zop_Datum_Do, "
    "z.Zop_Datum_Obracuna, "
    "z.Zop_Napomena, "
    "COALESCE((SELECT SUM(s.Sop_Porez) FROM Stv_Obr_PDV s WHERE s.Zop_Id = z.Zop_Id AND "
    "s.Sop_Vrsta <> 1), 0) "
    "AS Ulazni_Porez, "
    "COALESCE((SELECT SUM(s.Sop_Porez) FROM Stv_Obr_PDV s WHERE s.Zop_Id = z.Zop_Id AND "
    "s.Sop_Vrsta = 1), 0) "
    "AS Izlazni_Porez, "
    "z.Zop_Proknjizeno_Fin FROM Zag_Obr_PDV z ");

const QString kStavke = QStringLiteral(
    "SELECT Sop_Id, Zop_Id, Sop_Red_Br, Sop_Dokument, Sop_Element, Sop_Osnovica, Sop_Porez, "
    "Por_Id, Sop_Vrsta "
    "FROM Stv_Obr_PDV ");

// The calculation's posted flag; Greska when there is no such calculation.
bool proknjizen(const PozivProcedure& p, int zopId) {
    const RecordSet rs =
        p.upit(QStringLiteral("SELECT Zop_Proknjizeno_Fin FROM Zag_Obr_PDV WHERE Zop_Id = :id"),
               {vez("id", zopId)});
    if (rs.RecordCount() == 0)
        throw Greska(kIzvorPdvProcedures, QStringLiteral("Obracun PDV ne postoji."));
    return rs.value(0).toInt() != 0;
}
void odbijProknjizen(const PozivProcedure& p, int zopId, const char* poruka) {
    if (proknjizen(p, zopId)) throw Greska(kIzvorPdvProcedures, QLatin1String(poruka));
}

// A line of a posted calculation is neither changed nor deleted.
void odbijProknjizenuStavku(const PozivProcedure& p, int sopId) {
    const QVariant zop = p.skalar(
        QStringLiteral("SELECT Zop_Id FROM Stv_Obr_PDV WHERE Sop_Id = :id"), {vez("id", sopId)});
    odbijProknjizen(p, zop.toInt(), "Obracun PDV je proknji`eno");
}

QString stopa(double s) {
    return QString::number(s, 'f', std::fabs(s - std::round(s)) < 1e-9 ? 0 : 2) + QLatin1Char('%');
}

struct IznosPdvProcedures {
    double osnovica = 0, porez = 0;
};

// One source's rows summed per rate (Null: no rate, key 0).
std::map<int, IznosPdvProcedures> poStopama(const RecordSet& rs) {
    std::map<int, IznosPdvProcedures> m;
    if (!rs.IsOpen()) return m;
    const int por = rs.indeksPolja(QStringLiteral("Por_Id"));
    const int osn = rs.indeksPolja(QStringLiteral("Osnovica"));
    const int izn = rs.indeksPolja(QStringLiteral("Iznos"));
    if (por < 0 || osn < 0 || izn < 0)
        throw Greska(kIzvorPdvProcedures,
                     QStringLiteral("Izvor PDV-a nema kolone Por_Id, Osnovica i Iznos."));
    RecordSet c = rs.Clone();
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
        IznosPdvProcedures& i = m[std::max(0, c.value(por).toInt())];
        i.osnovica += c.value(osn).toDouble();
        i.porez += c.value(izn).toDouble();
    }
    return m;
}

struct Stopa {
    double stopa = 0;
    QString pozicija;
    bool pdv = false;
};
std::map<int, Stopa> stope(const PozivProcedure& p) {
    std::map<int, Stopa> m;
    RecordSet rs =
        p.upit(QStringLiteral("SELECT Por_Id, Por_Stopa, Por_Pozicija, Por_PDV FROM Porezi"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        m[rs.value(0).toInt()] = {rs.value(1).toDouble(), rs.value(2).toString().trimmed(),
                                  rs.value(3).toInt() != 0};
    return m;
}

void napraviStavke(PozivProcedure& p) {
    const int zopId = p.pInt(QStringLiteral("@ZopId"));
    odbijProknjizen(p, zopId, "Dokument je proknji`en");
    const RecordSet z =
        p.upit(QStringLiteral(
                   "SELECT Kom_Id, Zop_Datum_Od, Zop_Datum_Do FROM Zag_Obr_PDV WHERE Zop_Id = :id"),
               {vez("id", zopId)});
    const int komId = z.value(0).toInt();
    const QDateTime od(modStandardneFunkcije::DajDatumPolja(z.value(1)).date(), QTime(0, 0));
    const QDateTime doDatuma(modStandardneFunkcije::DajDatumPolja(z.value(2)).date().addDays(1),
                             QTime(0, 0));
    p.izvrsi(QStringLiteral("DELETE FROM Stv_Obr_PDV WHERE Zop_Id = :id"), {vez("id", zopId)});
    if (!od.isValid() || !doDatuma.isValid()) return;

    const std::map<int, Stopa> porezi = stope(p);
    int rbr = 0;
    for (const auto& [kod, izvor] : clsPorez::izvoriPDV()) {
        if (!izvor.poStopama) continue;
        std::map<int, IznosPdvProcedures> sume =
            poStopama(izvor.poStopama(p.db(), komId, od, doDatuma));
        // Within a code by rate, then by the rate's id.
        std::vector<std::pair<int, IznosPdvProcedures>> redom(sume.begin(), sume.end());
        std::stable_sort(redom.begin(), redom.end(), [&](const auto& a, const auto& b) {
            const auto sa = porezi.find(a.first), sb = porezi.find(b.first);
            return (sa == porezi.end() ? -1 : sa->second.stopa) <
                   (sb == porezi.end() ? -1 : sb->second.stopa);
        });
        const bool izlazni = izvor.vrsta == clsPorez::VrstaPDV::Izlazni;
        for (const auto& [porId, iznos] : redom) {
            const auto s = porezi.find(porId);
            QString element = izlazni ? kObracunati : kPrethodni;
            if (s != porezi.end()) element += QLatin1Char(' ') + stopa(s->second.stopa);
            p.izvrsi(
                QStringLiteral(
                    "INSERT INTO Stv_Obr_PDV (Zop_Id, Sop_Red_Br, Sop_Dokument, Sop_Element, "
                    "Sop_Osnovica, Sop_Porez, Por_Id, Sop_Vrsta) VALUES (:z, :r, :d, :e, :o, :p, "
                    ":por, :v)"),
                {vez("z", zopId), vez("r", ++rbr), vez("d", kod.left(10)),
                 vez("e", element.left(100)), vez("o", ZaokruziNaParno(iznos.osnovica, 2)),
                 vez("p", ZaokruziNaParno(iznos.porez, 2)),
                 vez("por", s != porezi.end() ? QVariant(porId) : QVariant()),
                 vez("v", int(izvor.vrsta))});
        }
    }
}

const char* const kPoljaPrijave[] = {"T001", "T002",    "T003", "T003PDV", "T004", "T004PDV",
                                     "T006", "T006PDV", "T007", "T007PDV", "T008", "T008PDV"};

void napuniPrijavu(PozivProcedure& p) {
    const std::map<int, Stopa> porezi = stope(p);
    double opsta = 0;
    for (const auto& [id, s] : porezi)
        if (s.pdv) opsta = std::max(opsta, s.stopa);
    std::map<QString, double> t;
    RecordSet rs = p.upit(kStavke + QStringLiteral("WHERE Zop_Id = :id"),
                          {ceoPdvProcedures(p, "ZopId", "id")});
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const double osnovica = rs.value(QStringLiteral("Sop_Osnovica")).toDouble();
        const double porez = rs.value(QStringLiteral("Sop_Porez")).toDouble();
        const auto dodaj = [&](const char* red, bool saPorezom) {
            t[QLatin1String(red)] += osnovica;
            if (saPorezom) t[QLatin1String(red) + QStringLiteral("PDV")] += porez;
        };
        switch (rs.value(QStringLiteral("Sop_Vrsta")).toInt()) {
            case int(clsPorez::VrstaPDV::Uvoz):
                dodaj("T006", true);
                continue;
            case int(clsPorez::VrstaPDV::Nadoknada):
                dodaj("T007", true);
                continue;
            case int(clsPorez::VrstaPDV::Ulazni):
                dodaj("T008", true);
                continue;
            default:
                break;
        }
        const auto s = porezi.find(rs.value(QStringLiteral("Por_Id")).toInt());
        const QString pozicija = s == porezi.end() ? QString() : s->second.pozicija;
        if (pozicija == QLatin1String("001"))
            dodaj("T001", false);
        else if (pozicija == QLatin1String("002"))
            dodaj("T002", false);
        else if (pozicija == QLatin1String("003"))
            dodaj("T003", true);
        else if (pozicija == QLatin1String("004"))
            dodaj("T004", true);
        else if (s == porezi.end() || s->second.stopa <= 0)
            dodaj("T002", false);
        else if (s->second.stopa >= opsta)
            dodaj("T003", true);
        else
            dodaj("T004", true);
    }
    QVector<PoljeDefinicija> polja;
    QVector<QVariant> red;
    for (const char* ime : kPoljaPrijave) {
        polja.push_back({QLatin1String(ime), AdoTip::adDouble, 8});
        red.push_back(ZaokruziNaParno(t[QLatin1String(ime)], 2));
    }
    RecordSet prijava = RecordSet::napravi(polja);
    prijava.dodajRed(red);
    prijava.zavrsiUcitavanje();
    p.vratiSkup(std::move(prijava));
}

// The booking values of one calculation, read on the posting's connection.
KnjizneVrednosti::Vrednosti knjizneVrednosti(const QSqlDatabase& db, int zopId) {
    KnjizneVrednosti::Vrednosti v;
    RecordSet rs = Sql::upit(
        db,
        QStringLiteral(
            "SELECT Sop_Vrsta, Por_Id, SUM(Sop_Porez) FROM Stv_Obr_PDV WHERE Zop_Id = :id "
            "GROUP BY Sop_Vrsta, Por_Id ORDER BY Sop_Vrsta, Por_Id"),
        {vez("id", zopId)});
    std::map<int, double> izlazni, ulazni;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        auto& m = rs.value(0).toInt() == int(clsPorez::VrstaPDV::Izlazni) ? izlazni : ulazni;
        m[std::max(0, rs.value(1).toInt())] += rs.value(2).toDouble();
    }
    double razlika = 0;
    for (const auto& [porId, iznos] : izlazni) {
        KnjizneVrednosti::dodaj(v, {.element = kObracunati, .vrednost = iznos, .porId = porId});
        razlika += iznos;
    }
    for (const auto& [porId, iznos] : ulazni) {
        KnjizneVrednosti::dodaj(v, {.element = kPrethodni, .vrednost = iznos, .porId = porId});
        razlika -= iznos;
    }
    KnjizneVrednosti::dodaj(v, {.element = kRazlika, .vrednost = ZaokruziNaParno(razlika, 2)});
    return v;
}

}  // namespace

void registrujProcedure() {
    regPdvProcedures("s_Zag_Obr_PDV_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(kZaglavljePdvProcedures +
                       QStringLiteral("WHERE z.Kom_Id = :KomId ORDER BY z.Zop_Red_Br, z.Zop_Id"),
                   {ceoPdvProcedures(p, "KomId")}));
    });
    regPdvProcedures("s_Zag_Obr_PDV_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kZaglavljePdvProcedures + QStringLiteral("WHERE z.Zop_Id = :ZopId"),
                           {ceoPdvProcedures(p, "ZopId")}));
    });
    regPdvProcedures("s_Zag_Obr_PDV_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(QStringLiteral("INSERT INTO Zag_Obr_PDV (Kom_Id, Zop_Red_Br, "
                                               "Zop_Br_Dok, Zop_Datum_Od, Zop_Datum_Do, "
                                               "Zop_Datum_Obracuna, Zop_Napomena) VALUES (:KomId, "
                                               ":RedBr, :BrDok, :Od, :Do, :Obr, :Nap) "
                                               "RETURNING Zop_Id"),
                                {ceoPdvProcedures(p, "KomId"), ceoPdvProcedures(p, "RedBr"),
                                 vez("BrDok", p.pText(QStringLiteral("@BrDok")).left(20)),
                                 vez("Od", datumPdvProcedures(p, "DatumOd")),
                                 vez("Do", datumPdvProcedures(p, "DatumDo")),
                                 vez("Obr", datumPdvProcedures(p, "DatumObracuna")),
                                 vez("Nap", p.pText(QStringLiteral("@Napomena")).left(300))}));
    });
    // A calculation posted meanwhile is neither changed nor deleted, nor are its lines.
    regPdvProcedures("s_Zag_Obr_PDV_Izmeni", [](PozivProcedure& p) {
        const int id = p.pInt(QStringLiteral("@ZopId"));
        odbijProknjizen(p, id, "Dokument je proknji`en");
        p.izvrsi(QStringLiteral("UPDATE Zag_Obr_PDV SET Zop_Red_Br = :RedBr, Zop_Br_Dok = :BrDok, "
                                "Zop_Datum_Od = :Od, "
                                "Zop_Datum_Do = :Do, Zop_Datum_Obracuna = :Obr, Zop_Napomena = "
                                ":Nap WHERE Zop_Id = :id"),
                 {vez("id", id), ceoPdvProcedures(p, "RedBr"),
                  vez("BrDok", p.pText(QStringLiteral("@BrDok")).left(20)),
                  vez("Od", datumPdvProcedures(p, "DatumOd")),
                  vez("Do", datumPdvProcedures(p, "DatumDo")),
                  vez("Obr", datumPdvProcedures(p, "DatumObracuna")),
                  vez("Nap", p.pText(QStringLiteral("@Napomena")).left(300))});
    });
    regPdvProcedures("s_Zag_Obr_PDV_Brisi", [](PozivProcedure& p) {
        const int id = p.pInt(QStringLiteral("@ZopId"));
        odbijProknjizen(p, id, "Dokument je proknji`en");
        p.izvrsi(QStringLiteral("DELETE FROM Stv_Obr_PDV WHERE Zop_Id = :id"), {vez("id", id)});
        p.izvrsi(QStringLiteral("DELETE FROM Zag_Obr_PDV WHERE Zop_Id = :id"), {vez("id", id)});
    });
    regPdvProcedures("s_Stv_Obr_PDV_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(kStavke + QStringLiteral("WHERE Zop_Id = :id ORDER BY Sop_Red_Br, Sop_Id"),
                   {ceoPdvProcedures(p, "ZopId", "id")}));
    });
    regPdvProcedures("s_Stv_Obr_PDV_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kStavke + QStringLiteral("WHERE Sop_Id = :id"),
                           {ceoPdvProcedures(p, "SopId", "id")}));
    });
    regPdvProcedures("s_Stv_Obr_PDV_Dodaj", [](PozivProcedure& p) {
        const int zop = p.pInt(QStringLiteral("@ZopId"));
        odbijProknjizen(p, zop, "Obracun PDV je proknji`eno");
        p.postaviIzlaz(p.skalar(
            QStringLiteral("INSERT INTO Stv_Obr_PDV (Zop_Id, Sop_Red_Br, Sop_Dokument, "
                           "Sop_Element, Sop_Osnovica, "
                           "Sop_Porez) VALUES (:z, :RedBr, :d, :e, :o, :p) RETURNING Sop_Id"),
            {vez("z", zop), ceoPdvProcedures(p, "RedBr"),
             vez("d", p.pText(QStringLiteral("@Dokument")).left(10)),
             vez("e", p.pText(QStringLiteral("@Element")).left(100)),
             vez("o", ZaokruziNaParno(p.pDouble(QStringLiteral("@Osnovica")), 2)),
             vez("p", ZaokruziNaParno(p.pDouble(QStringLiteral("@Porez")), 2))}));
    });
    regPdvProcedures("s_Stv_Obr_PDV_Izmeni", [](PozivProcedure& p) {
        const int id = p.pInt(QStringLiteral("@SopId"));
        odbijProknjizenuStavku(p, id);
        p.izvrsi(
            QStringLiteral(
                "UPDATE Stv_Obr_PDV SET Sop_Red_Br = :RedBr, Sop_Dokument = :d, Sop_Element = :e, "
                "Sop_Osnovica = :o, Sop_Porez = :p WHERE Sop_Id = :id"),
            {vez("id", id), ceoPdvProcedures(p, "RedBr"),
             vez("d", p.pText(QStringLiteral("@Dokument")).left(10)),
             vez("e", p.pText(QStringLiteral("@Element")).left(100)),
             vez("o", ZaokruziNaParno(p.pDouble(QStringLiteral("@Osnovica")), 2)),
             vez("p", ZaokruziNaParno(p.pDouble(QStringLiteral("@Porez")), 2))});
    });
    regPdvProcedures("s_Stv_Obr_PDV_Brisi", [](PozivProcedure& p) {
        const int id = p.pInt(QStringLiteral("@SopId"));
        odbijProknjizenuStavku(p, id);
        p.izvrsi(QStringLiteral("DELETE FROM Stv_Obr_PDV WHERE Sop_Id = :id"), {vez("id", id)});
    });
    regPdvProcedures("s_Zag_Obr_PDV_Napravi_Stavke", napraviStavke);
    regPdvProcedures("s_Zag_Obr_PDV_Napuni_Prijavu", napuniPrijavu);
    dokumenti::registruj({.kod = QStringLiteral("PDV"), .knjizneVrednosti = knjizneVrednosti});
}

}  // namespace zorel::ledger::pdv

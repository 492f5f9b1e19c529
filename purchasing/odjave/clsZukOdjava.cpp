#include "purchasing/odjave/clsZukOdjava.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "purchasing/odjave/UpitiOdjave.h"

namespace zorel {
namespace {

using namespace purchasing::odjave;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kTabelaZuo = QStringLiteral("Zuk_Odjava");

void aktivnostZuo(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(kTabelaZuo, vrsta, sesija().lngKorId, id,
                                                   QString());
}

QVariant idIliNullZuo(int id) { return id > 0 ? QVariant(id) : QVariant(); }

// The firm's sign-offs dated in today's year: the join and the bindings of the scope.
const char* const kOpsegGodine =
    " FROM Zuk_Odjava z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id WHERE l.Kom_Id = :Kom AND "
    "z.Zuo_Dat_Dok >= :Od AND z.Zuo_Dat_Dok < :Do";

Sql::Vezivanja opsegGodine() {
    const int g = Sat::danas().year();
    return {{s("Kom"), sesija().lngKomId},
            {s("Od"), QDateTime(QDate(g, 1, 1), QTime(0, 0))},
            {s("Do"), QDateTime(QDate(g + 1, 1, 1), QTime(0, 0))}};
}

// The leading digits of a number as a count (0 for none).
qlonglong vodeciBrojZuo(const QString& t) {
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit()) ++n;
    return t.left(n).toLongLong();
}

Sql::Vezivanja poljaZaglavlja(const clsZukOdjava& z) {
    return {{s("Zlg"), z.lngZlgId},
            {s("Pl"), idIliNullZuo(z.lngPlId)},
            {s("Fl"), idIliNullZuo(z.lngFlId)},
            {s("RedBr"), z.lngRedBr},
            {s("BrDok"), z.strBrdok.left(30)},
            {s("Datum"), z.datDatum.isValid() ? QVariant(z.datDatum) : QVariant()},
            {s("Vrednost"), ZaokruziNaParno(z.dblVrednost, 2)},
            {s("Napomena"), z.strNapomena.isEmpty() ? QVariant() : QVariant(z.strNapomena)},
            {s("Rate"), z.blnRate ? -1 : 0}};
}

}  // namespace

bool clsZukOdjava::PostaviInicijalneVrednosti() {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const Sql::Vezivanja v = opsegGodine();
        lngRedBr = Sql::skalar(db, s("SELECT MAX(z.Zuo_Red_Br)") + QLatin1String(kOpsegGodine), v)
                       .toInt() +
                   1;
        // The number counts the same firm and year as the ordinal: the leading digits of the
        // numbers ending in the year's suffix.
        const QString sufiks = modStandardneFunkcije::SufiksGodine() + s("K");
        qlonglong maks = 0;
        RecordSet rs = Sql::upit(db, s("SELECT z.Zuo_Br_Dok") + QLatin1String(kOpsegGodine), v);
        for (; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
            const QString b = DajTekstPolja(rs.value(s("Zuo_Br_Dok"))).trimmed();
            if (b.size() > sufiks.size() && b.endsWith(sufiks, Qt::CaseInsensitive))
                maks = std::max(maks, vodeciBrojZuo(b));
        }
        strBrdok = QString::number(maks + 1).rightJustified(4, QLatin1Char('0')) + sufiks;
        lngZlgId = lngPlId = lngFlId = -1;
        datDatum = QDateTime(Sat::danas(), QTime(0, 0));
        dblVrednost = dblRabat = dblProdVrednost = 0;
        strNapomena = s("");
        strLager.clear();
        strPL.clear();
        strFl.clear();
        blnRate = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZukOdjava::PostaviSvojstva(int zuoId) {
    try {
        const RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                       QLatin1String(kZaglavljeOdjave) + s(" WHERE z.Zuo_Id = :Id"),
                                       {{s("Id"), zuoId}});
        if (!rs.IsOpen() || rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        lngZuoID = v("Zuo_Id").toInt();
        lngZlgId = v("Zlg_Id").toInt();
        lngPlId = v("Pl_Id").isNull() ? 0 : v("Pl_Id").toInt();
        lngFlId = v("Fl_Id").isNull() ? 0 : v("Fl_Id").toInt();
        strLager = DajTekstPolja(v("Zlg_Naziv"));
        lngRedBr = v("Zuo_Red_Br").toInt();
        strBrdok = DajTekstPolja(v("Zuo_Br_Dok"));
        strPL = DajTekstPolja(v("Pl_Naziv"));
        strFl = lngFlId > 0 ? DajTekstPolja(v("Fl_Naziv")) : QString();
        datDatum = v("Zuo_Dat_Dok").isNull() ? QDateTime() : v("Zuo_Dat_Dok").toDateTime();
        dblVrednost = DajBrojPolja(v("Zuo_Nabavna_Vrednost"));
        dblRabat = DajBrojPolja(v("Rabat"));
        dblProdVrednost = DajBrojPolja(v("Zuo_Prodajna_Vrednost"));
        strNapomena = DajTekstPolja(v("Zuo_Napomena"));
        blnRate = modStandardneFunkcije::DajLogickoPolja(v("Zuo_Rate"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsZukOdjava::NapuniListu() {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        rsLista =
            Sql::upit(db,
                      QLatin1String(kZaglavljeOdjave) + s(" WHERE l.Kom_Id = :Kom ORDER BY ") +
                          Dijalekt::godina(Dijalekt::motor(db), s("z.Zuo_Dat_Dok")) +
                          s(", z.Zuo_Red_Br, z.Zuo_Id"),
                      {{s("Kom"), sesija().lngKomId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Odjava"), s("Gre{ka pri osve`avanju."));
    }
}

RecordSet clsZukOdjava::RedListe(int zuoId) {
    try {
        return Sql::upit(modBaza::cnBaza(),
                         QLatin1String(kZaglavljeOdjave) + s(" WHERE z.Zuo_Id = :Id"),
                         {{s("Id"), zuoId}});
    } catch (const std::exception&) {
        return RecordSet();
    }
}

bool clsZukOdjava::ProveriPodatke() const {
    if (lngZlgId > 0) return true;
    Poruke::PrikaziPoruku(4, 4, s("Odjava"), s("Dobavlja~ je obavezan za unos!"));
    return false;
}

int clsZukOdjava::Dodaj() {
    if (!ProveriPodatke()) return 0;
    try {
        Transakcija t;
        const int id =
            Sql::skalar(modBaza::cnBaza(),
                        s("INSERT INTO Zuk_Odjava (Zlg_Id, Pl_Id, Fl_Id, Zuo_Red_Br, Zuo_Br_Dok, "
                          "Zuo_Dat_Dok, Zuo_Vrednost, Zuo_Napomena, Zuo_Rate) VALUES (:Zlg, :Pl, "
                          ":Fl, :RedBr, :BrDok, :Datum, :Vrednost, :Napomena, :Rate) RETURNING "
                          "Zuo_Id"),
                        poljaZaglavlja(*this))
                .toInt();
        if (id <= 0) throw Greska(kTabelaZuo, s("Dodaj"));
        aktivnostZuo(1, id);
        t.Potvrdi();
        lngZuoID = id;
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

int clsZukOdjava::Izmeni(int zuoId) {
    if (!ProveriPodatke()) return 0;
    try {
        Transakcija t;
        Sql::Vezivanja v = poljaZaglavlja(*this);
        v.push_back({s("Id"), zuoId});
        if (Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Zuk_Odjava SET Zlg_Id = :Zlg, Pl_Id = :Pl, Fl_Id = :Fl, "
                          "Zuo_Red_Br = :RedBr, Zuo_Br_Dok = :BrDok, Zuo_Dat_Dok = :Datum, "
                          "Zuo_Vrednost = :Vrednost, Zuo_Napomena = :Napomena, Zuo_Rate = :Rate "
                          "WHERE Zuo_Id = :Id"),
                        v) != 1)
            throw Greska(kTabelaZuo, s("Izmeni"));
        aktivnostZuo(2, zuoId);
        t.Potvrdi();
        return zuoId;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsZukOdjava::Brisi(int zuoId) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const Sql::Vezivanja id{{s("Id"), zuoId}};
        Transakcija t;
        Sql::izvrsi(db, s("DELETE FROM Suk_Odjava WHERE Zuo_Id = :Id"), id);
        if (Sql::izvrsi(db, s("DELETE FROM Zuk_Odjava WHERE Zuo_Id = :Id"), id) != 1)
            throw Greska(kTabelaZuo, s("Brisi"));
        aktivnostZuo(3, zuoId);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zorel
